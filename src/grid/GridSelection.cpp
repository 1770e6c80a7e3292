// The focus cell and the selection of cells, rows and columns.

#include "grid/GridCtrl.h"
#include "grid/GridDrawing.h"

// Keeps the focus cell and the selected cells, and repaints cells whose state changes. OnSelecting
// picks a method by mouse mode; SelectCells, SelectColumns and SelectRows span a block, as a rule
// between m_SelectionStartCell and the given cell, and pass it to SetSelectedRange. That method
// clears the old selection, brings back the cells in m_PrevSelectedCellMap and then marks the new
// block. Selection is read from the cell states, or from m_SelectedCellMap in virtual mode. Fixed
// cells are kept out of both focus and selection by raising rows and columns to the first one that
// is not fixed.
void CGridCtrl::EnableSelection(BOOL enable) {
    // Has to run while selection may still be on: once it is off, SetSelectedRange returns at once
    // and the old cells would stay marked.
    ResetSelectedRange();
    m_bEnableSelection = enable;
    ResetSelectedRange();
}

void CGridCtrl::SetListMode(BOOL enable) {
    ResetSelectedRange();
    SetSortColumn(-1);
    m_bListMode = enable;
    SetFixedRowSelection(FALSE);
    Refresh();
}

// With selection disabled the answer is FALSE, whatever the cell's state says.
BOOL CGridCtrl::IsCellSelected(int row, int column) const {
    if (!m_bEnableSelection)
        return FALSE;
    if (m_bVirtualMode)
        return m_SelectedCellMap.contains(selectionKey(row, column));
    return (GetItemState(row, column) & GVIS_SELECTED) != 0;
}

// The smallest block around all selected cells, which may contain unselected ones: cells 2,3 and
// 5,1 give rows 2 to 5 and columns 1 to 3.
CCellRange CGridCtrl::GetSelectedCellRange() const {
    // Starts inside out, so the first cell sets all four bounds. With nothing selected the range
    // is returned in this form, its minimums above its maximums.
    CCellRange range(m_nRows, m_nCols, -1, -1);
    for (const auto& [key, cell] : m_SelectedCellMap) {
        range.SetMinRow(std::min(range.GetMinRow(), cell.row));
        range.SetMinCol(std::min(range.GetMinCol(), cell.col));
        range.SetMaxRow(std::max(range.GetMaxRow(), cell.row));
        range.SetMaxCol(std::max(range.GetMaxCol(), cell.col));
    }
    return range;
}

// Moves the focus and answers the cell that had it before. Setting the same cell again does
// nothing.
CCellID CGridCtrl::SetFocusCell(CCellID cell) {
    if (cell == m_idCurrentCell)
        return m_idCurrentCell;
    const CCellID previous = m_idCurrentCell;
    // -1 stands for no cell and is kept. Otherwise a fixed row becomes the first body row: with
    // two fixed rows, row 0 turns into row 2.
    if (cell.row != -1)
        cell.row = std::max(cell.row, m_nFixedRows);
    if (cell.col != -1)
        cell.col = std::max(cell.col, m_nFixedCols);
    // Stored before the redraws, so that drawing code that asks for the focus cell finds the new
    // one.
    m_idCurrentCell = cell;

    // Redraws the headings of a cell only in the direction that changed: moving down a column
    // touches the two row headings but no column heading.
    const auto redrawHeadings = [&](const CCellID& of, const CCellID& other) {
        if (!m_bTrackFocusCell)
            return;
        if (of.col != other.col)
            for (int row = 0; row < m_nFixedRows; ++row)
                RedrawCell(row, of.col);
        if (of.row != other.row)
            for (int column = 0; column < m_nFixedCols; ++column)
                RedrawCell(of.row, column);
    };
    if (IsValid(previous)) {
        SetItemState(previous.row, previous.col, GetItemState(previous.row, previous.col) & ~GVIS_FOCUSED);
        RedrawCell(previous);
        redrawHeadings(previous, cell);
    }
    if (IsValid(cell)) {
        SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GVIS_FOCUSED);
        RedrawCell(cell);
        redrawHeadings(cell, previous);
    }
    return previous;
}

void CGridCtrl::SetSelectedRange(const CCellRange& range, BOOL forceRepaint, BOOL selectCells) {
    SetSelectedRange(range.GetMinRow(), range.GetMinCol(), range.GetMaxRow(), range.GetMaxCol(), forceRepaint,
                     selectCells);
}

// With selectCells set, the block replaces the current selection; without it, the block is only
// taken out of the selection. Bounds of -1 select nothing, which ResetSelectedRange uses to clear
// everything.
void CGridCtrl::SetSelectedRange(int minRow, int minColumn, int maxRow, int maxColumn, BOOL forceRepaint,
                                 BOOL selectCells) {
    if (!m_bEnableSelection)
        return;
    const ScopedWaitCursor wait;
    // A forced repaint draws at once through this one device context; otherwise the cells are only
    // marked for the next paint.
    std::optional<CClientDC> dc;
    if (forceRepaint && GetSafeHwnd())
        dc.emplace(this);
    const CCellRange visible = GetSafeHwnd() ? GetVisibleNonFixedCellRange() : CCellRange();
    const auto repaint = [&](int row, int column) {
        if (!visible.IsValid() || !visible.InRange(row, column))
            return;
        if (dc)
            RedrawCell(row, column, &*dc);
        else
            InvalidateCellRect(row, column);
    };
    // Lifts bounds out of the fixed cells but leaves negative ones alone, so that an empty range
    // stays empty.
    const auto raise = [](int& bound, int fixed) {
        if (bound >= 0)
            bound = std::max(bound, fixed);
    };
    raise(minRow, m_nFixedRows);
    raise(maxRow, m_nFixedRows);
    raise(minColumn, m_nFixedCols);
    raise(maxColumn, m_nFixedCols);
    const CCellRange range(minRow, minColumn, maxRow, maxColumn);

    if (selectCells) {
        // The old cells are moved out first, so the loop walks its own map whatever happens to the
        // member meanwhile.
        const auto old = std::exchange(m_SelectedCellMap, {});
        for (const auto& [key, cell] : old) {
            if (!IsValid(cell))
                continue;
            SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) & ~GVIS_SELECTED);
            // Cells that are also in the new range are not repainted here: they are marked again
            // further down and repainted there, once.
            if (!range.InRange(cell))
                repaint(cell.row, cell.col);
        }
        if (!(m_bListMode && m_bSingleRowSelection)) {
            if (minRow < 0)
                return;
            // Brings back the cells selected earlier, so they stay selected while a new block
            // grows or shrinks. In list mode with single row selection this is skipped, since only
            // one row may be selected.
            if (minColumn >= 0 && maxRow >= 0 && maxColumn >= 0) {
                for (const auto& [key, cell] : m_PrevSelectedCellMap) {
                    if (!IsValid(cell))
                        continue;
                    SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GVIS_SELECTED);
                    repaint(cell.row, cell.col);
                }
            }
        }
    }

    if (IsValid(range)) {
        for (int row = minRow; row <= maxRow; ++row)
            for (int column = minColumn; column <= maxColumn; ++column) {
                const bool selected = IsCellSelected(row, column);
                // Cells already in the wanted state are skipped, which saves their repaint.
                if (selected == bool(selectCells))
                    continue;
                const UINT state = GetItemState(row, column);
                SetItemState(row, column, selectCells ? state | GVIS_SELECTED : state & ~GVIS_SELECTED);
                repaint(row, column);
            }
    }
}

// The cells kept from before are dropped first, so that nothing can bring them back. Afterwards no
// cell is selected and none has the focus.
void CGridCtrl::ResetSelectedRange() {
    m_PrevSelectedCellMap.clear();
    if (!m_SelectedCellMap.empty()) // with nothing selected there is nothing to clear
        SetSelectedRange(-1, -1, -1, -1, FALSE, TRUE);
    SetFocusCell(-1, -1);
}

void CGridCtrl::SelectAllCells() {
    if (!m_bEnableSelection)
        return;
    SetSelectedRange(m_nFixedRows, m_nFixedCols, m_nRows - 1, m_nCols - 1);
}

void CGridCtrl::SelectCells(CCellID cell, BOOL forceRepaint, BOOL selectCells) {
    if (!m_bEnableSelection || !IsValid(cell) || IsCellFixed(cell.row, cell.col))
        return;
    // The start cell may lie on any side of the given one: a start at 5,2 and a cell at 3,4 select
    // rows 3 to 5 and columns 2 to 4.
    SetSelectedRange(std::min(m_SelectionStartCell.row, cell.row), std::min(m_SelectionStartCell.col, cell.col),
                     std::max(m_SelectionStartCell.row, cell.row), std::max(m_SelectionStartCell.col, cell.col),
                     forceRepaint, selectCells);
}

// Selects whole columns without their headings. The cell may be in a heading row, as only its
// column counts; a fixed column is refused.
void CGridCtrl::SelectColumns(CCellID cell, BOOL forceRepaint, BOOL selectCells) {
    if (!m_bEnableSelection || !IsValid(cell) || cell.col < m_nFixedCols)
        return;
    if (m_bSingleColSelection)
        SetSelectedRange(m_nFixedRows, cell.col, m_nRows - 1, cell.col, forceRepaint, selectCells);
    else
        SetSelectedRange(m_nFixedRows, std::min(m_SelectionStartCell.col, cell.col), m_nRows - 1,
                         std::max(m_SelectionStartCell.col, cell.col), forceRepaint, selectCells);
}

void CGridCtrl::SelectRows(CCellID cell, BOOL forceRepaint, BOOL selectCells) {
    if (!m_bEnableSelection || !IsValid(cell) || cell.row < m_nFixedRows)
        return;
    // Single row selection takes effect only in list mode; otherwise the rows from the start cell
    // to this one are selected.
    if (m_bListMode && m_bSingleRowSelection)
        SetSelectedRange(cell.row, m_nFixedCols, cell.row, m_nCols - 1, forceRepaint, selectCells);
    else
        SetSelectedRange(std::min(m_SelectionStartCell.row, cell.row), m_nFixedCols,
                         std::max(m_SelectionStartCell.row, cell.row), m_nCols - 1, forceRepaint, selectCells);
}

// Each mode replaces the selection and leaves the repainting to the next paint.
void CGridCtrl::OnSelecting(const CCellID& cell) {
    if (!m_bEnableSelection)
        return;
    switch (m_MouseMode) {
    case MOUSE_SELECT_ALL: SelectAllCells(); break;
    case MOUSE_SELECT_COL: SelectColumns(cell, FALSE, TRUE); break;
    case MOUSE_SELECT_ROW: SelectRows(cell, FALSE, TRUE); break;
    case MOUSE_SELECT_CELLS: SelectCells(cell, FALSE, TRUE); break;
    default: break;
    }
}

// Finds the next cell after `start` that has one of the wanted states; `start` itself is never the
// answer and is not changed. If nothing matches, a default cell is returned.
CCellID CGridCtrl::GetNextItem(CCellID& start, int flags) const {
    const auto matches = [&](int row, int column) {
        const UINT state = GetItemState(row, column);
        // Only the low five bits of the flags are compared directly with the state; the modified
        // flag is tested on its own.
        return (state & flags & 0x1F) != 0 || ((flags & GVNI_MODIFIED) && (state & GVIS_MODIFIED));
    };
    const int firstRow = m_nFixedRows, firstColumn = m_nFixedCols;
    // Reads on row by row like text: after 3,5 come 3,6 and the rest of row 3, then row 4 from the
    // first body column.
    if ((flags & GVNI_ALL) == GVNI_ALL) {
        int row = start.row <= 0 ? firstRow : start.row;
        int column = start.col <= 0 ? firstColumn : start.col + 1;
        for (; row < m_nRows; ++row, column = firstColumn)
            for (; column < m_nCols; ++column)
                if (matches(row, column))
                    return {row, column};
        return {};
    }
    // Unlike the search above, every row starts at the same column: after 3,5 the search in row 4
    // begins at column 6, and nothing left of that is looked at.
    if ((flags & GVNI_AREA) == GVNI_AREA) {
        const int fromColumn = start.col <= 0 ? firstColumn : start.col + 1;
        for (int row = start.row <= 0 ? firstRow : start.row; row < m_nRows; ++row)
            for (int column = fromColumn; column < m_nCols; ++column)
                if (matches(row, column))
                    return {row, column};
        return {};
    }
    // The directions stay within the start cell's own row or column and find the nearest match. If
    // several are given, the first one tested here wins.
    if (flags & GVNI_ABOVE) {
        for (int row = start.row - 1; row >= firstRow; --row)
            if (matches(row, start.col))
                return {row, start.col};
    } else if (flags & GVNI_BELOW) {
        for (int row = start.row + 1; row < m_nRows; ++row)
            if (matches(row, start.col))
                return {row, start.col};
    } else if (flags & GVNI_TOLEFT) {
        for (int column = start.col - 1; column >= firstColumn; --column)
            if (matches(start.row, column))
                return {start.row, column};
    } else if (flags & GVNI_TORIGHT) {
        for (int column = start.col + 1; column < m_nCols; ++column)
            if (matches(start.row, column))
                return {start.row, column};
    }
    return {};
}
