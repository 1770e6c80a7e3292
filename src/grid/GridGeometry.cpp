// Where cells lie in the window: origins, rectangles, the hit test and the cells in view.

#include "grid/GridCtrl.h"

CRect CGridCtrl::clientRect() const {
    CRect rect;
    if (GetSafeHwnd())
        ::GetClientRect(GetSafeHwnd(), &rect);
    return rect;
}

CCellID CGridCtrl::GetTopleftNonFixedCell(BOOL forceRecalculation) {
    if (m_idTopLeftCell.IsValid() && !forceRecalculation)
        return m_idTopLeftCell;
    m_idTopLeftCell.col = m_columns.firstScrolledIn(m_nFixedCols, GetScrollPos32(SB_HORZ));
    m_idTopLeftCell.row = m_rows.firstScrolledIn(m_nFixedRows, GetScrollPos32(SB_VERT));
    return m_idTopLeftCell;
}

BOOL CGridCtrl::GetCellOrigin(int row, int column, LPPOINT origin) {
    if (!IsValid(row, column))
        return FALSE;
    CCellID topLeft;
    if (row >= m_nFixedRows || column >= m_nFixedCols) {
        topLeft = GetTopleftNonFixedCell();
        if ((row >= m_nFixedRows && row < topLeft.row) || (column >= m_nFixedCols && column < topLeft.col))
            return FALSE;
    }
    origin->x = column < m_nFixedCols ? long(m_columns.before(column))
                                      : GetFixedColumnWidth() + long(m_columns.span(topLeft.col, column - 1));
    origin->y =
        row < m_nFixedRows ? long(m_rows.before(row)) : GetFixedRowHeight() + long(m_rows.span(topLeft.row, row - 1));
    return TRUE;
}

BOOL CGridCtrl::GetCellRect(int row, int column, LPRECT rect) {
    CPoint origin;
    if (!rect || !GetCellOrigin(row, column, &origin))
        return FALSE;
    *rect = CRect(origin.x, origin.y, origin.x + GetColumnWidth(column) - 1, origin.y + GetRowHeight(row) - 1);
    return TRUE;
}

BOOL CGridCtrl::GetCellRangeRect(const CCellRange& range, LPRECT rect) {
    CPoint topLeft, bottomRight;
    if (!rect || !GetCellOrigin(range.GetMinRow(), range.GetMinCol(), &topLeft) ||
        !GetCellOrigin(range.GetMaxRow(), range.GetMaxCol(), &bottomRight))
        return FALSE;
    *rect = CRect(topLeft.x, topLeft.y, bottomRight.x + GetColumnWidth(range.GetMaxCol()) - 1,
                  bottomRight.y + GetRowHeight(range.GetMaxRow()) - 1);
    return TRUE;
}

BOOL CGridCtrl::GetTextRect(int row, int column, LPRECT rect) {
    CGridCellBase* cell = GetCell(row, column);
    if (!cell || !GetCellRect(row, column, rect))
        return FALSE;
    return cell->GetTextRect(rect);
}

CCellID CGridCtrl::GetCellFromPt(CPoint point, BOOL allowFixedCells) {
    const CCellID topLeft = GetTopleftNonFixedCell();
    CCellID cell;
    if (!allowFixedCells && !IsValid(topLeft))
        return cell;
    const auto lineAt = [&](const GridAxis& axis, int fixed, int first, int position, int fixedSize) {
        if (position < 0)
            return -1;
        if (position < fixedSize) {
            if (!allowFixedCells)
                return -1;
            const int line = axis.lineAt(position);
            return line < fixed ? line : -1;
        }
        const int line = axis.lineAt(position - fixedSize + axis.before(first));
        return line < axis.count() ? line : -1;
    };
    cell.col = lineAt(m_columns, m_nFixedCols, topLeft.col, point.x, GetFixedColumnWidth());
    cell.row = lineAt(m_rows, m_nFixedRows, topLeft.row, point.y, GetFixedRowHeight());
    return cell;
}

BOOL CGridCtrl::IsCellVisible(int row, int column) {
    if (!GetSafeHwnd() || !IsValid(row, column))
        return FALSE;
    const CCellID topLeft = GetTopleftNonFixedCell();
    if ((row >= m_nFixedRows && row < topLeft.row) || (column >= m_nFixedCols && column < topLeft.col))
        return FALSE;
    const CRect client = clientRect();
    const int64_t x = column < m_nFixedCols ? m_columns.before(column)
                                            : GetFixedColumnWidth() + m_columns.span(topLeft.col, column - 1);
    const int64_t y = row < m_nFixedRows ? m_rows.before(row) : GetFixedRowHeight() + m_rows.span(topLeft.row, row - 1);
    return x < client.right && y < client.bottom;
}

CCellRange CGridCtrl::GetVisibleNonFixedCellRange(LPRECT rect, BOOL forceRecalculation) {
    const CRect client = clientRect();
    const CCellID topLeft = GetTopleftNonFixedCell(forceRecalculation);
    // The last line added until the sum reaches the client's edge, and that sum clipped to the edge.
    const auto lastInView = [](const GridAxis& axis, int first, int fixedSize, int edge, int64_t& sum) {
        int last = std::max(first, axis.firstReaching(edge - fixedSize + axis.before(first)));
        if (last >= axis.count())
            last = axis.count() - 1;
        sum = std::min<int64_t>(edge, fixedSize + axis.span(first, last));
        if (first >= axis.count())
            sum = fixedSize;
        return last;
    };
    int64_t bottom = 0, right = 0;
    const int maxRow = lastInView(m_rows, topLeft.row, GetFixedRowHeight(), client.bottom, bottom);
    const int maxColumn = lastInView(m_columns, topLeft.col, GetFixedColumnWidth(), client.right, right);
    if (rect)
        *rect = CRect(0, 0, int(right), int(bottom));
    return {topLeft.row, topLeft.col, maxRow, maxColumn};
}

CCellRange CGridCtrl::GetUnobstructedNonFixedCellRange(BOOL forceRecalculation) {
    const CRect client = clientRect();
    CCellRange range = GetVisibleNonFixedCellRange(nullptr, forceRecalculation);
    const CCellID topLeft = GetTopleftNonFixedCell();
    if (range.GetMaxRow() > 0 && GetFixedRowHeight() + m_rows.span(topLeft.row, range.GetMaxRow()) > client.bottom)
        range.SetMaxRow(range.GetMaxRow() - 1);
    if (range.GetMaxCol() > 0 && GetFixedColumnWidth() + m_columns.span(topLeft.col, range.GetMaxCol()) > client.right)
        range.SetMaxCol(range.GetMaxCol() - 1);
    return range;
}

CSize CGridCtrl::GetTextExtent(int row, int column, LPCTSTR text) {
    CGridCellBase* cell = GetCell(row, column);
    return cell ? cell->GetTextExtent(text) : CSize();
}

// Sizes ------------------------------------------------------------------------------------------------------------

BOOL CGridCtrl::SetRowHeight(int row, int height) {
    if (row < 0 || row >= m_nRows || height < 0)
        return FALSE;
    m_rows.setSize(row, height);
    ResetScrollBars();
    return TRUE;
}

BOOL CGridCtrl::SetColumnWidth(int column, int width) {
    if (column >= m_nCols || width < 0)
        return FALSE;
    if (column < 0)
        m_columns.setAll(width);
    else
        m_columns.setSize(column, width);
    ResetScrollBars();
    return TRUE;
}

void CGridCtrl::SetDefCellWidth(int width) {
    for (CGridDefaultCell* cell : {&m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef})
        cell->SetWidth(width);
}

void CGridCtrl::SetDefCellHeight(int height) {
    for (CGridDefaultCell* cell : {&m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef})
        cell->SetHeight(height);
}

void CGridCtrl::SetDefCellMargin(int margin) {
    for (CGridDefaultCell* cell : {&m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef})
        cell->SetMargin(margin);
}
