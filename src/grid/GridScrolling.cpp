// Scroll bars with 32-bit positions, the scroll messages and bringing a cell into view.

#include "grid/GridCtrl.h"

void CGridCtrl::EnableScrollBars(int bar, BOOL enable) {
    const auto follow = [&](int which, int bit) {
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

void CGridCtrl::ResetScrollBars() {
    m_idTopLeftCell.col = -1;
    if (!m_bAllowDraw || !GetSafeHwnd())
        return;
    CRect rect = clientRect();
    if (rect.IsRectEmpty())
        return;
    if (IsVisibleVScroll())
        rect.right += GetSystemMetrics(SM_CXVSCROLL) + GetSystemMetrics(SM_CXBORDER);
    if (IsVisibleHScroll())
        rect.bottom += GetSystemMetrics(SM_CYHSCROLL) + GetSystemMetrics(SM_CYBORDER);
    rect.left += GetFixedColumnWidth();
    rect.top += GetFixedRowHeight();
    if (rect.left >= rect.right || rect.top >= rect.bottom) {
        EnableScrollBars(SB_BOTH, FALSE);
        return;
    }
    int visibleHeight = rect.bottom - GetFixedRowHeight();
    int visibleWidth = rect.right - GetFixedColumnWidth();
    const int64_t scrollHeight = GetVirtualHeight() - GetFixedRowHeight();
    const int64_t scrollWidth = GetVirtualWidth() - GetFixedColumnWidth();
    bool vertical = visibleHeight < scrollHeight;
    if (vertical)
        visibleWidth -= GetSystemMetrics(SM_CXVSCROLL);
    const bool horizontal = visibleWidth < scrollWidth;
    if (horizontal) {
        visibleHeight -= GetSystemMetrics(SM_CYHSCROLL);
        vertical = visibleHeight < scrollHeight;
    }
    EnableScrollBars(SB_VERT, vertical);
    m_nVScrollMax = vertical ? int(scrollHeight - 1) : 0;
    EnableScrollBars(SB_HORZ, horizontal);
    m_nHScrollMax = horizontal ? int(scrollWidth - 1) : 0;

    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMax = m_nHScrollMax;
    info.nPage = m_nHScrollMax > 0 ? visibleWidth : 0;
    ::SetScrollInfo(GetSafeHwnd(), SB_HORZ, &info, TRUE);
    info.fMask |= SIF_DISABLENOSCROLL;
    info.nMax = m_nVScrollMax;
    info.nPage = m_nVScrollMax >= 1 ? visibleHeight : 0;
    ::SetScrollInfo(GetSafeHwnd(), SB_VERT, &info, TRUE);
}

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
    const int page = (vertical ? client.bottom : client.right) - fixedSize;
    bool invalidate = true;

    switch (code) {
    case SB_LINEDOWN: {
        if (position >= maximum)
            return;
        const int line = axis.visibleFrom(first, 1, 0, axis.count() - 1);
        if (line < 0)
            return;
        SetScrollPos32(bar, position + axis.size(line));
        if (GetScrollPos32(bar) == position)
            return;
        break;
    }
    case SB_LINEUP: {
        if (position <= 0 || first <= fixedCount)
            return;
        const int line = axis.visibleFrom(first - 1, -1, fixedCount, axis.count() - 1);
        if (line < 0)
            return;
        SetScrollPos32(bar, std::max(0, position - axis.size(line)));
        break;
    }
    case SB_PAGEDOWN:
        if (position >= maximum)
            return;
        SetScrollPos32(bar, int(std::min<int64_t>(maximum, int64_t(position) + page)));
        break;
    case SB_PAGEUP:
        if (position <= 0)
            return;
        SetScrollPos32(bar, std::max(0, position - page));
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
        SetScrollPos32(bar, GetScrollPos32(bar, TRUE));
        const CCellID moved = GetTopleftNonFixedCell(TRUE);
        if (moved == topLeft)
            return;
        break;
    }
    case SB_TOP:
        if (position <= 0)
            return;
        SetScrollPos32(bar, 0);
        invalidate = false;
        ::InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
        break;
    case SB_BOTTOM:
        if (position >= maximum)
            return;
        SetScrollPos32(bar, maximum);
        invalidate = false;
        ::InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
        break;
    default: return;
    }
    if (invalidate) {
        CRect body = client;
        (vertical ? body.top : body.left) = fixedSize;
        ::InvalidateRect(GetSafeHwnd(), &body, TRUE);
    }
}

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
    static bool resizing = false;
    if (resizing || !GetSafeHwnd())
        return;
    const ScopedFlag busy(resizing);
    m_DropTarget.Register(this);
    EndEditing();
    CWnd::OnSize(type, cx, cy);
    ResetScrollBars();
}

// As many line scrolls as `lines` (down or right when positive), worked out at once and shown with one repaint.
void CGridCtrl::scrollLinesAtOnce(bool vertical, int lines) {
    if (lines == 0)
        return;
    EndEditing();
    m_TitleTip.Hide();
    const GridAxis& axis = vertical ? m_rows : m_columns;
    const int bar = vertical ? SB_VERT : SB_HORZ;
    const int fixed = vertical ? m_nFixedRows : m_nFixedCols;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (!::GetScrollInfo(GetSafeHwnd(), bar, &info))
        return;
    // The system keeps a position within the range less the page, as it does for each single scroll.
    const int highest = std::max(info.nMin, info.nMax - std::max(int(info.nPage) - 1, 0));
    const int maximum = vertical ? m_nVScrollMax : m_nHScrollMax;
    int position = info.nPos;
    for (int done = 0; done < std::abs(lines); ++done) {
        const int first = axis.firstScrolledIn(fixed, position);
        if (lines > 0) {
            if (position >= maximum)
                break;
            const int line = axis.visibleFrom(first, 1, 0, axis.count() - 1);
            if (line < 0)
                break;
            const int moved = std::min(position + axis.size(line), highest);
            if (moved == position)
                break;
            position = moved;
        } else {
            if (position <= 0 || first <= fixed)
                break;
            const int line = axis.visibleFrom(first - 1, -1, fixed, axis.count() - 1);
            if (line < 0)
                break;
            position = std::max(0, position - axis.size(line));
        }
    }
    SetScrollPos32(bar, position);
    CRect body = clientRect();
    (vertical ? body.top : body.left) = vertical ? GetFixedRowHeight() : GetFixedColumnWidth();
    ::InvalidateRect(GetSafeHwnd(), &body, TRUE);
}

void CGridCtrl::EnsureVisible(int row, int column) {
    if (!m_bAllowDraw || !GetSafeHwnd())
        return;
    HWND focus = ::GetFocus();
    const CCellRange visible = GetVisibleNonFixedCellRange();
    const auto scroll = [&](UINT message, UINT code) { ::SendMessageW(GetSafeHwnd(), message, code, 0); };
    const auto shownBetween = [](const GridAxis& axis, int from, int to) {
        int count = 0;
        for (int line = std::max(from, 0); line < to && line < axis.count(); ++line)
            count += axis.size(line) > 0;
        return count;
    };
    scrollLinesAtOnce(false, shownBetween(m_columns, visible.GetMaxCol(), column) -
                                 shownBetween(m_columns, column, visible.GetMinCol()));
    scrollLinesAtOnce(true,
                      shownBetween(m_rows, visible.GetMaxRow(), row) - shownBetween(m_rows, row, visible.GetMinRow()));
    // Line by line until the cell is whole in view; a line that no longer moves the view ends the attempt.
    const CRect client = clientRect();
    CRect rect;
    while (GetCellRect(row, column, &rect) && rect.right > client.right && rect.left > GetFixedColumnWidth() &&
           IsVisibleHScroll()) {
        const int before = GetScrollPos32(SB_HORZ);
        scroll(WM_HSCROLL, SB_LINERIGHT);
        if (GetScrollPos32(SB_HORZ) == before)
            break;
    }
    while (GetCellRect(row, column, &rect) && rect.bottom > client.bottom && rect.top > GetFixedRowHeight() &&
           IsVisibleVScroll()) {
        const int before = GetScrollPos32(SB_VERT);
        scroll(WM_VSCROLL, SB_LINEDOWN);
        if (GetScrollPos32(SB_VERT) == before)
            break;
    }
    if (focus && ::IsWindow(focus))
        ::SetFocus(focus);
}
