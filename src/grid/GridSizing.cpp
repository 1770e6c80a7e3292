// Sizing rows and columns to their contents or to the window.

#include "grid/GridCtrl.h"
#include "grid/GridDrawing.h"
#include "grid/GridMeasure.h"

CGridCtrl::RowSpan CGridCtrl::autoSizeRows(UINT style) const {
    if (style == GVS_DEFAULT)
        style = m_nAutoSizeColumnStyle;
    return {(style & GVS_HEADER) ? 0 : m_nFixedRows, (style & GVS_DATA) ? m_nRows - 1 : m_nFixedRows - 1};
}

BOOL CGridCtrl::AutoSizeColumn(int column, UINT style, BOOL resetScroll) {
    if (column < 0 || column >= m_nCols || GetColumnWidth(column) <= 0 || !GetSafeHwnd())
        return FALSE;
    const GridMeasure pass(*this);
    CDC* measure = pass.context();
    if (!measure)
        return FALSE;
    const RowSpan rows = autoSizeRows(style);
    if (m_bVirtualMode)
        sendCacheHint({rows.first, column, rows.last, column});
    int width = 0;
    for (int row = rows.first; row <= rows.last; ++row)
        if (GetRowHeight(row) > 0)
            if (CGridCellBase* cell = GetCell(row, column))
                width = std::max<int>(width, cell->GetCellExtent(measure).cx);
    if (m_bVirtualMode)
        sendCacheHint({});
    m_columns.setSize(column, width);
    if (resetScroll)
        ResetScrollBars();
    return TRUE;
}

BOOL CGridCtrl::AutoSizeRow(int row, BOOL resetScroll) {
    if (row < 0 || row >= m_nRows || GetRowHeight(row) <= 0 || !GetSafeHwnd())
        return FALSE;
    const GridMeasure pass(*this);
    CDC* measure = pass.context();
    if (!measure)
        return FALSE;
    if (m_bVirtualMode)
        sendCacheHint({row, 0, row, m_nCols - 1});
    int height = 0;
    for (int column = 0; column < m_nCols; ++column)
        if (GetColumnWidth(column) > 0)
            if (CGridCellBase* cell = GetCell(row, column))
                height = std::max<int>(height, cell->GetCellExtent(measure).cy);
    if (m_bVirtualMode)
        sendCacheHint({});
    m_rows.setSize(row, height);
    if (resetScroll)
        ResetScrollBars();
    return TRUE;
}

void CGridCtrl::AutoSizeColumns(UINT style) {
    const GridMeasure pass(*this);
    for (int column = 0; column < m_nCols; ++column)
        if (GetColumnWidth(column) > 0)
            AutoSizeColumn(column, style, FALSE);
    ResetScrollBars();
}

void CGridCtrl::AutoSizeRows() {
    const GridMeasure pass(*this);
    for (int row = 0; row < m_nRows; ++row)
        if (GetRowHeight(row) > 0)
            AutoSizeRow(row, FALSE);
    ResetScrollBars();
}

void CGridCtrl::AutoSize(UINT style) {
    if (!GetSafeHwnd())
        return;
    const GridMeasure pass(*this);
    CDC* measure = pass.context();
    if (!measure)
        return;
    const RowSpan rows = autoSizeRows(style);
    if (m_bVirtualMode)
        sendCacheHint({rows.first, 0, rows.last, m_nCols - 1});
    for (int row = rows.first; row <= rows.last; ++row)
        if (GetRowHeight(row) > 0)
            m_rows.setSize(row, 1);
    for (int column = 0; column < m_nCols; ++column) {
        if (GetColumnWidth(column) <= 0)
            continue;
        m_columns.setSize(column, 0);
        for (int row = rows.first; row <= rows.last; ++row) {
            if (GetRowHeight(row) <= 0)
                continue;
            if (CGridCellBase* cell = GetCell(row, column)) {
                const CSize size = cell->GetCellExtent(measure);
                if (size.cx > GetColumnWidth(column))
                    m_columns.setSize(column, size.cx);
                if (size.cy > GetRowHeight(row))
                    m_rows.setSize(row, size.cy);
            }
        }
    }
    if (m_bVirtualMode)
        sendCacheHint({});
    ResetScrollBars();
    Refresh();
}

void CGridCtrl::AutoFill() {
    if (!GetSafeHwnd() || GetDefCellWidth() <= 0 || GetDefCellHeight() <= 0)
        return;
    const CRect client = clientRect();
    SetColumnCount(client.Width() / GetDefCellWidth() + 1);
    SetRowCount(client.Height() / GetDefCellHeight() + 1);
    SetFixedRowCount(1);
    SetFixedColumnCount(1);
    ExpandToFit(TRUE);
}

void CGridCtrl::expandToFit(bool vertical, BOOL expandFixed) {
    GridAxis& axis = vertical ? m_rows : m_columns;
    const int fixed = vertical ? m_nFixedRows : m_nFixedCols;
    if (axis.count() == 0 || (!expandFixed && axis.count() <= fixed))
        return;
    EnableScrollBars(vertical ? SB_VERT : SB_HORZ, FALSE);
    const int first = expandFixed ? 0 : fixed;
    int shown = 0;
    for (int line = first; line < axis.count(); ++line)
        shown += axis.size(line) > 0;
    if (shown == 0)
        return;
    const CRect client = clientRect();
    const int64_t spare = (vertical ? client.Height() : client.Width()) - axis.total();
    const int each = int(spare / shown);
    const int rest = int(spare > 0 ? spare % shown : (-spare) % shown);
    for (int line = first; line < axis.count(); ++line) {
        if (axis.size(line) <= 0)
            continue;
        int grown = axis.size(line) + each;
        if (line - first < rest)
            grown += spare > 0 ? 1 : -1;
        // A line narrower than the shrink is hidden, never given a negative size.
        axis.setSize(line, unsigned(std::max(grown, 0)));
    }
    Refresh();
    ResetScrollBars();
}

void CGridCtrl::ExpandColumnsToFit(BOOL expandFixed) {
    expandToFit(false, expandFixed);
}

void CGridCtrl::ExpandRowsToFit(BOOL expandFixed) {
    expandToFit(true, expandFixed);
}

void CGridCtrl::ExpandToFit(BOOL expandFixed) {
    ExpandColumnsToFit(expandFixed);
    ExpandRowsToFit(expandFixed);
    ExpandColumnsToFit(expandFixed);
    Refresh();
}

void CGridCtrl::ExpandLastColumn() {
    int last = m_nCols - 1;
    while (last >= 0 && GetColumnWidth(last) <= 0)
        --last;
    if (last <= 0)
        return;
    EnableScrollBars(SB_HORZ, FALSE);
    const int64_t spare = clientRect().Width() - GetVirtualWidth();
    if (spare >= 1) {
        m_columns.setSize(last, unsigned(GetColumnWidth(last) + spare));
        Refresh();
    }
    ResetScrollBars();
}
