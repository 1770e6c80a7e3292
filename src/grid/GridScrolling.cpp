// Scroll bars with 32-bit positions, the scroll messages and bringing a cell into view.

#include "grid/GridCtrl.h"

// Keeps the scroll bars in step with the size of the grid and turns scroll messages into new
// positions and repaints. ResetScrollBars decides which bars are needed and stores their maximums,
// which scrollLines then uses as bounds. Positions count pixels of the part that is not fixed,
// while a line scroll moves by the size of one row or column. EnsureVisible sends the same scroll
// messages a user would cause, but sets m_bScrollingIntoView so that scrollLines leaves the
// repainting to it. Changing a position or a range also resets the column of m_idTopLeftCell to
// -1.
void CGridCtrl::EnableScrollBars(int bar, BOOL enable) {
    const auto follow = [&](int which, int bit) {
        // Acts only on a change, because showing or hiding a bar resizes the client area and
        // brings a size message. The bit is kept even without a window; hiding the horizontal bar
        // turns a state of 0x3 into 0x2.
        if (bool(m_nBarState & bit) != bool(enable)) {
            if (GetSafeHwnd())
                ::ShowScrollBar(GetSafeHwnd(), which, enable);
            m_nBarState = enable ? m_nBarState | bit : m_nBarState & ~bit;
        }
    };
    if (bar == SB_HORZ || bar == SB_BOTH)
        follow(SB_HORZ, 0x1);
    if (bar == SB_VERT || bar == SB_BOTH)
        follow(SB_VERT, 0x2);
}

// Works out which bars are needed, then their ranges and page sizes. It does nothing while drawing
// is off, there is no window or the client area is empty.
void CGridCtrl::ResetScrollBars() {
    m_idTopLeftCell.col = -1;
    if (!m_bAllowDraw || !GetSafeHwnd())
        return;
    CRect rect = clientRect();
    if (rect.IsRectEmpty())
        return;
    // The client area leaves out bars already shown. Their room is added back, so the decision
    // starts as if there were none and does not depend on the present state.
    if (IsVisibleVScroll())
        rect.right += GetSystemMetrics(SM_CXVSCROLL) + GetSystemMetrics(SM_CXBORDER);
    if (IsVisibleHScroll())
        rect.bottom += GetSystemMetrics(SM_CYHSCROLL) + GetSystemMetrics(SM_CYBORDER);
    rect.left += GetFixedColumnWidth();
    rect.top += GetFixedRowHeight();
    // The fixed cells fill the window, so there is nothing to scroll and both bars go.
    if (rect.left >= rect.right || rect.top >= rect.bottom) {
        EnableScrollBars(SB_BOTH, FALSE);
        return;
    }
    int visibleHeight = rect.bottom - GetFixedRowHeight();
    int visibleWidth = rect.right - GetFixedColumnWidth();
    const int64_t scrollHeight = GetVirtualHeight() - GetFixedRowHeight();
    const int64_t scrollWidth = GetVirtualWidth() - GetFixedColumnWidth();
    // Each bar takes room from the other. With 400 by 300 pixels free, contents of 395 by 310 and
    // bars of 17, the vertical bar is needed; that leaves a width of 383, so the horizontal one is
    // needed too. The height is tested again after the horizontal bar has taken its share.
    bool vertical = visibleHeight < scrollHeight;
    if (vertical)
        visibleWidth -= GetSystemMetrics(SM_CXVSCROLL);
    const bool horizontal = visibleWidth < scrollWidth;
    if (horizontal) {
        visibleHeight -= GetSystemMetrics(SM_CYHSCROLL);
        vertical = visibleHeight < scrollHeight;
    }
    EnableScrollBars(SB_VERT, vertical);
    // The range starts at 0 and includes its end, hence the minus one. For contents of 1000 and a
    // page of 300 the maximum is 999, and Windows lets the thumb go as far as 700.
    m_nVScrollMax = vertical ? int(scrollHeight - 1) : 0;
    EnableScrollBars(SB_HORZ, horizontal);
    m_nHScrollMax = horizontal ? int(scrollWidth - 1) : 0;

    SCROLLINFO info{};
    info.cbSize = sizeof info;
    // The position is left out, so the present one stays unless Windows has to pull it into the
    // new range.
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMax = m_nHScrollMax;
    info.nPage = m_nHScrollMax > 0 ? visibleWidth : 0;
    ::SetScrollInfo(GetSafeHwnd(), SB_HORZ, &info, TRUE);
    // From here on a vertical bar with nothing to scroll is shown disabled instead of being
    // removed by the call.
    info.fMask |= SIF_DISABLENOSCROLL;
    info.nMax = m_nVScrollMax;
    info.nPage = m_nVScrollMax >= 1 ? visibleHeight : 0;
    ::SetScrollInfo(GetSafeHwnd(), SB_VERT, &info, TRUE);
}

// Asks the bar itself, as the position inside a scroll message has only 16 bits. The track
// position is the thumb's place while it is being dragged. Without a window or a scroll bar the
// answer is 0.
int CGridCtrl::GetScrollPos32(int bar, BOOL getTrackPosition) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = getTrackPosition ? SIF_TRACKPOS : SIF_POS;
    if (!GetSafeHwnd() || !::GetScrollInfo(GetSafeHwnd(), bar, &info))
        return 0;
    return getTrackPosition ? info.nTrackPos : info.nPos;
}

BOOL CGridCtrl::SetScrollPos32(int bar, int position, BOOL redraw) {
    m_idTopLeftCell.col = -1;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    info.nPos = position;
    return GetSafeHwnd() ? ::SetScrollInfo(GetSafeHwnd(), bar, &info, redraw) : FALSE;
}

// One routine serves both directions: the codes for left and right have the same values as those
// for up and down, so the vertical names stand for both.
void CGridCtrl::scrollLines(bool vertical, UINT code) {
    const GridAxis& axis = vertical ? m_rows : m_columns;
    const int bar = vertical ? SB_VERT : SB_HORZ;
    const int maximum = vertical ? m_nVScrollMax : m_nHScrollMax;
    const int fixedCount = vertical ? m_nFixedRows : m_nFixedCols;
    const int fixedSize = vertical ? GetFixedRowHeight() : GetFixedColumnWidth();
    const int position = GetScrollPos32(bar);
    const CCellID topLeft = GetTopleftNonFixedCell();
    const int first = vertical ? topLeft.row : topLeft.col;
    const CRect client = clientRect();
    // A page is the part of the client area that scrolls, without the fixed rows or columns.
    const int page = (vertical ? client.bottom : client.right) - fixedSize;
    bool invalidate = !m_bScrollingIntoView;
    // While a cell is brought into view, the scroll bar and the body are drawn once at the end.
    const auto moveTo = [&](int moved) { SetScrollPos32(bar, moved, !m_bScrollingIntoView); };

    switch (code) {
    case SB_LINEDOWN: {
        if (position >= maximum)
            return;
        const int line = axis.visibleFrom(first, 1, 0, axis.count() - 1);
        if (line < 0)
            return;
        // Moves by the whole size of the line: from 100, a line of 20 leads to 120. Windows may
        // hold the position at the end of the range, and if it has not changed there is nothing to
        // repaint.
        moveTo(position + axis.size(line));
        if (GetScrollPos32(bar) == position)
            return;
        break;
    }
    case SB_LINEUP: {
        // The first line after the fixed ones is already at the top or left, so there is nothing
        // to go back to.
        if (position <= 0 || first <= fixedCount)
            return;
        const int line = axis.visibleFrom(first - 1, -1, fixedCount, axis.count() - 1);
        if (line < 0)
            return;
        moveTo(std::max(0, position - axis.size(line)));
        break;
    }
    case SB_PAGEDOWN:
        if (position >= maximum)
            return;
        // Added in 64 bits, since position and page together could exceed an int.
        moveTo(int(std::min<int64_t>(maximum, int64_t(position) + page)));
        break;
    case SB_PAGEUP:
        if (position <= 0)
            return;
        moveTo(std::max(0, position - page));
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
        moveTo(GetScrollPos32(bar, TRUE));
        const CCellID moved = GetTopleftNonFixedCell(TRUE);
        // The thumb moved, but the same cell is still in the corner, so the picture stays as it
        // is.
        if (moved == topLeft)
            return;
        break;
    }
    case SB_TOP:
        if (position <= 0)
            return;
        moveTo(0);
        // The whole window is marked for repainting here, headings included, so the smaller area
        // below is not needed.
        invalidate = false;
        ::InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
        break;
    case SB_BOTTOM:
        if (position >= maximum)
            return;
        moveTo(maximum);
        invalidate = false;
        ::InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
        break;
    default: return;
    }
    if (invalidate) {
        // Only the part that moves is repainted. Scrolling vertically leaves out the heading rows
        // but includes the fixed columns, since row headings move with their rows.
        CRect body = client;
        (vertical ? body.top : body.left) = fixedSize;
        ::InvalidateRect(GetSafeHwnd(), &body, TRUE);
    }
}

// The edit and the title tip belong to a cell that is about to move, so both are closed before the
// position changes.
void CGridCtrl::OnVScroll(UINT code, UINT, CScrollBar*) {
    EndEditing();
    m_TitleTip.Hide();
    scrollLines(true, code);
}

void CGridCtrl::OnHScroll(UINT code, UINT, CScrollBar*) {
    EndEditing();
    m_TitleTip.Hide();
    scrollLines(false, code);
}

void CGridCtrl::OnSize(UINT type, int cx, int cy) {
    // ResetScrollBars can show or hide a bar, which sends another size message while this one is
    // being handled. The flag drops that nested call, and being static it is shared by all grids.
    static bool resizing = false;
    if (resizing || !GetSafeHwnd())
        return;
    const ScopedFlag busy(resizing);
    m_DropTarget.Register(this);
    EndEditing();
    CWnd::OnSize(type, cx, cy);
    ResetScrollBars();
}

// SendMessageW returns only after the message has been handled, so the positions before and after
// can be compared. The first scroll that moves nothing ends the loop.
void CGridCtrl::sendLineScrolls(bool vertical, UINT code, int lines) {
    const int bar = vertical ? SB_VERT : SB_HORZ;
    for (int line = 0; line < lines; ++line) {
        const int before = GetScrollPos32(bar);
        ::SendMessageW(GetSafeHwnd(), vertical ? WM_VSCROLL : WM_HSCROLL, code, 0);
        if (GetScrollPos32(bar) == before)
            break;
    }
}

// Scrolls in two stages: first by the number of lines between the visible range and the cell, then
// one line at a time while the cell's right or bottom edge is still cut off.
void CGridCtrl::EnsureVisible(int row, int column) {
    if (!m_bAllowDraw || !GetSafeHwnd())
        return;
    // The scroll handlers end any editing, so the window that has the focus now gets it back at
    // the end if it still exists.
    HWND focus = ::GetFocus();
    const CCellRange visible = GetVisibleNonFixedCellRange();
    // Counts the lines from `from` up to but not including `to`, skipping those of size zero. If
    // column 5 is the last visible, 8 is wanted and 6 is hidden, columns 5 and 7 make two scrolls.
    // When `from` is not below `to` the count is 0, so a cell already in range causes no
    // scrolling.
    const auto shownBetween = [](const GridAxis& axis, int from, int to) {
        int count = 0;
        for (int line = std::max(from, 0); line < to && line < axis.count(); ++line)
            count += axis.size(line) > 0;
        return count;
    };
    const int horizontal = GetScrollPos32(SB_HORZ), vertical = GetScrollPos32(SB_VERT);
    {
        // Every line passed is a scroll message of its own, so that a derived grid or a hook follows each; the
        // grid's own handling of them repaints once, at the end.
        const ScopedFlag quiet(m_bScrollingIntoView);
        sendLineScrolls(false, SB_LINERIGHT, shownBetween(m_columns, visible.GetMaxCol(), column));
        sendLineScrolls(false, SB_LINELEFT, shownBetween(m_columns, column, visible.GetMinCol()));
        sendLineScrolls(true, SB_LINEDOWN, shownBetween(m_rows, visible.GetMaxRow(), row));
        sendLineScrolls(true, SB_LINEUP, shownBetween(m_rows, row, visible.GetMinRow()));
        // Line by line until the cell is whole in view; a line that no longer moves the view ends the attempt.
        const CRect client = clientRect();
        CRect rect;
        // Stops once the cell's left edge reaches the fixed columns. A cell wider than the view
        // would otherwise be scrolled past its own beginning.
        while (GetCellRect(row, column, &rect) && rect.right > client.right && rect.left > GetFixedColumnWidth() &&
               IsVisibleHScroll()) {
            const int before = GetScrollPos32(SB_HORZ);
            sendLineScrolls(false, SB_LINERIGHT, 1);
            if (GetScrollPos32(SB_HORZ) == before)
                break;
        }
        while (GetCellRect(row, column, &rect) && rect.bottom > client.bottom && rect.top > GetFixedRowHeight() &&
               IsVisibleVScroll()) {
            const int before = GetScrollPos32(SB_VERT);
            sendLineScrolls(true, SB_LINEDOWN, 1);
            if (GetScrollPos32(SB_VERT) == before)
                break;
        }
    }
    // Repaints once, and only if something moved. The frame is included because the scroll bars
    // were not redrawn along the way.
    if (GetScrollPos32(SB_HORZ) != horizontal || GetScrollPos32(SB_VERT) != vertical)
        ::RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    if (focus && ::IsWindow(focus))
        ::SetFocus(focus);
}
