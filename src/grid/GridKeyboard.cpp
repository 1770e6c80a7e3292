// The keyboard: moving the focus cell, selecting with Shift and scrolling along.

#include "grid/GridCtrl.h"

namespace {

bool keyHeld(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

} // namespace

UINT CGridCtrl::OnGetDlgCode() {
    UINT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (m_bHandleTabKey && !keyHeld(VK_CONTROL))
        code |= DLGC_WANTTAB;
    return code;
}

void CGridCtrl::OnSysKeyDown(UINT key, UINT repeat, UINT flags) {
    CWnd::OnSysKeyDown(key, repeat, flags);
}

void CGridCtrl::OnKeyUp(UINT key, UINT repeat, UINT flags) {
    CWnd::OnKeyUp(key, repeat, flags);
}

// Shift+Tab: the previous visible column, or the last one of the previous visible row.
void CGridCtrl::moveBack(const CCellID& focus, CCellID& next, UINT& horizontal, UINT& vertical, bool& wrapped) {
    const int firstRow = m_nFixedRows, firstColumn = m_nFixedCols, lastColumn = m_nCols - 1;
    if (const int column = m_columns.visibleFrom(focus.col - 1, -1, firstColumn, lastColumn); column >= 0) {
        next.col = column;
        horizontal = SB_LINELEFT;
    } else if (focus.row > firstRow) {
        if (const int row = m_rows.visibleFrom(focus.row - 1, -1, firstRow, m_nRows - 1); row >= 0) {
            const int last = m_columns.visibleFrom(lastColumn, -1, firstColumn, lastColumn);
            next = CCellID(row, last >= 0 ? last : lastColumn);
            wrapped = true;
            vertical = SB_LINEUP;
        }
    }
}

void CGridCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (!IsValid(m_idCurrentCell)) {
        CWnd::OnKeyDown(key, repeat, flags);
        return;
    }
    const bool control = keyHeld(VK_CONTROL);
    const bool shift = keyHeld(VK_SHIFT);
    if (control) {
        switch (key) {
        case 'A': OnEditSelectAll(); break;
        case 'X': OnEditCut(); break;
        case VK_INSERT:
        case 'C': OnEditCopy(); break;
        case 'V': OnEditPaste(); break;
        default: break;
        }
    }
    if (shift && key == VK_INSERT) {
        OnEditPaste();
        CWnd::OnKeyDown(key, repeat, flags);
        return;
    }

    const int firstRow = m_nFixedRows, firstColumn = m_nFixedCols;
    const int lastRow = m_nRows - 1, lastColumn = m_nCols - 1;
    const CCellID focus = m_idCurrentCell;
    CCellID next = focus;
    UINT horizontal = 0, vertical = 0; // the scroll that brings the next cell into view, or that was done
    bool scrolledHorizontally = false, scrolledVertically = false;
    bool wrapped = false;
    const auto visibleRow = [&](int from, int step, int low) { return m_rows.visibleFrom(from, step, low, lastRow); };
    const auto visibleColumn = [&](int from, int step, int low) {
        return m_columns.visibleFrom(from, step, low, lastColumn);
    };
    const auto send = [&](UINT message, UINT code) { ::SendMessageW(GetSafeHwnd(), message, code, 0); };

    const bool tab = key == VK_TAB;
    const bool backTab = tab && shift;
    switch (key) {
    case VK_DELETE: CutSelectedText(); break;
    case VK_DOWN:
        if (const int row = visibleRow(focus.row + 1, 1, firstRow); row >= 0)
            next.row = row;
        vertical = SB_LINEDOWN;
        break;
    case VK_UP:
        if (focus.row > firstRow)
            if (const int row = visibleRow(focus.row - 1, -1, firstRow); row >= 0)
                next.row = row;
        vertical = SB_LINEUP;
        break;
    case VK_RIGHT:
        if (const int column = visibleColumn(focus.col + 1, 1, firstColumn); column >= 0)
            next.col = column;
        horizontal = SB_LINERIGHT;
        break;
    case VK_LEFT:
        if (const int column = visibleColumn(focus.col - 1, -1, firstColumn); column >= 0)
            next.col = column;
        horizontal = SB_LINELEFT;
        break;
    case VK_TAB:
        CWnd::OnKeyDown(key, repeat, flags);
        if (backTab)
            moveBack(focus, next, horizontal, vertical, wrapped);
        else if (const int column = visibleColumn(focus.col + 1, 1, firstColumn); column >= 0) {
            next.col = column;
            horizontal = SB_LINERIGHT;
        } else if (focus.row < lastRow) {
            if (const int row = visibleRow(focus.row + 1, 1, firstRow); row >= 0) {
                const int column = visibleColumn(firstColumn, 1, firstColumn);
                next = CCellID(row, column >= 0 ? column : firstColumn);
                wrapped = true;
                vertical = SB_LINEDOWN;
            }
        }
        break;
    case VK_NEXT: {
        const CCellID before = GetTopleftNonFixedCell();
        send(WM_VSCROLL, SB_PAGEDOWN);
        scrolledVertically = true;
        const int moved = GetTopleftNonFixedCell().row - before.row;
        next.row = moved == 0 || focus.row + moved > lastRow ? lastRow : focus.row + moved;
        break;
    }
    case VK_PRIOR: {
        const CCellID before = GetTopleftNonFixedCell();
        send(WM_VSCROLL, SB_PAGEUP);
        scrolledVertically = true;
        const int moved = before.row - GetTopleftNonFixedCell().row;
        next.row = moved == 0 || focus.row - moved < firstRow ? firstRow : focus.row - moved;
        break;
    }
    case VK_HOME: {
        if (control) {
            send(WM_VSCROLL, SB_TOP);
            scrolledVertically = true;
            next.row = firstRow;
        }
        send(WM_HSCROLL, SB_LEFT);
        scrolledHorizontally = true;
        next.col = firstColumn;
        while (next.col < lastColumn && GetColumnWidth(next.col) <= 0)
            ++next.col;
        while (next.row < lastRow && GetRowHeight(next.row) <= 0)
            ++next.row;
        break;
    }
    case VK_END: {
        if (control) {
            send(WM_VSCROLL, SB_BOTTOM);
            scrolledVertically = true;
            next.row = lastRow;
        }
        send(WM_HSCROLL, SB_RIGHT);
        scrolledHorizontally = true;
        next.col = lastColumn;
        while (next.col > firstColumn + 1 && GetColumnWidth(next.col) <= 0)
            --next.col;
        while (next.row > firstRow + 1 && GetRowHeight(next.row) <= 0)
            --next.row;
        break;
    }
    case VK_F2: OnEditCell(focus.row, focus.col, CPoint(-1, -1), 1); break;
    default: CWnd::OnKeyDown(key, repeat, flags); break;
    }
    if (next == focus)
        return;

    if (m_MouseMode == MOUSE_NOTHING) {
        m_PrevSelectedCellMap.clear();
        m_MouseMode = m_bListMode ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS;
        if (!shift || tab)
            m_SelectionStartCell = next;
        SendMessageToParent(next.row, next.col, GVN_SELCHANGING);
        OnSelecting(next);
        SendMessageToParent(next.row, next.col, GVN_SELCHANGED);
        m_MouseMode = MOUSE_NOTHING;
    }
    SetFocusCell(next);

    if (!IsCellVisible(next)) {
        if (horizontal && !wrapped) {
            send(WM_HSCROLL, horizontal);
            scrolledHorizontally = true;
        }
        if (vertical) {
            send(WM_VSCROLL, vertical);
            scrolledVertically = true;
        }
        if (wrapped) {
            SetScrollPos32(SB_HORZ, backTab ? m_nHScrollMax : 0);
            scrolledHorizontally = true;
        }
        EnsureVisible(next);
        ::InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
    }
    EnsureVisible(next);
    if (scrolledHorizontally)
        send(WM_HSCROLL, SB_ENDSCROLL);
    if (scrolledVertically)
        send(WM_VSCROLL, SB_ENDSCROLL);
}
