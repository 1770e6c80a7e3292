// The mouse: pressing, moving and releasing the buttons, sizing rows and columns, the wheel and the cursor.

#include "grid/GridCtrl.h"
#include "grid/GridDrawing.h"

#include <windowsx.h>

namespace {

// Turns mouse messages into selecting, editing, dragging and sizing, with `m_MouseMode` as the
// state that one message leaves for the next. Moving without a button looks for dividers, a press
// picks the mode from the cell and the keys held, further moves act on that mode, and the release
// finishes it and goes back to `MOUSE_NOTHING`. `m_LeftClickDownCell` holds the cell or line being
// worked on, and `m_LastMousePoint` the place where the tracking band was last drawn. While cells
// are being selected the mouse is captured and a timer scrolls the grid when the pointer is beyond
// the scrollable cells. Losing the capture ends the timer and any sizing.
constexpr UINT_PTR AutoScrollTimer = 513;

HCURSOR systemCursor(const wchar_t* name) {
    return LoadCursorW(nullptr, name);
}

} // namespace

// Gives the point relative to the cell's top left corner: with the cell at (100, 40), a click at
// (112, 45) becomes (12, 5). A cell without an origin gives (0, 0), which callers can't tell from
// a click on the corner itself.
CPoint CGridCtrl::GetPointClicked(int row, int column, const CPoint& point) {
    CPoint origin;
    if (!GetCellOrigin(row, column, &origin))
        return {};
    return CPoint(point.x - origin.x, point.y - origin.y);
}

BOOL CGridCtrl::MouseOverColumnResizeArea(CPoint& point) {
    // Dividers are caught in the fixed rows alone, so that a press near a cell's edge in the body
    // still selects.
    if (point.y >= GetFixedRowHeight())
        return FALSE;
    const CCellID cell = GetCellFromPt(point);
    CPoint origin;
    if (!GetCellOrigin(cell, &origin))
        return FALSE;
    const int fromLeft = point.x - origin.x;
    // Both sides of a divider count. With a capture range of 3 and a column from 100 that is 80
    // wide, x = 102 is 2 from the left and x = 178 is 2 from the right. The left edge of column 0
    // is left out, as no column lies before it to be sized.
    return (fromLeft < m_nResizeCaptureRange && cell.col != 0) ||
           origin.x + GetColumnWidth(cell.col) - point.x < m_nResizeCaptureRange;
}

// The same test as for columns, turned by a quarter: it looks in the fixed columns, and the top
// edge of row 0 is no divider.
BOOL CGridCtrl::MouseOverRowResizeArea(CPoint& point) {
    if (point.x >= GetFixedColumnWidth())
        return FALSE;
    const CCellID cell = GetCellFromPt(point);
    CPoint origin;
    if (!GetCellOrigin(cell, &origin))
        return FALSE;
    const int fromTop = point.y - origin.y;
    return (fromTop < m_nResizeCaptureRange && cell.row != 0) ||
           origin.y + GetRowHeight(cell.row) - point.y < m_nResizeCaptureRange;
}

// Inverting the same two pixels twice restores them, so one call draws the band and a second at
// the same position takes it off. Callers must therefore remember where they drew it, and keep the
// calls in pairs.
void CGridCtrl::invertTrackingBand(int position, bool vertical) {
    CClientDC dc(this);
    const CRect client = clientRect();
    const CRect band = vertical ? CRect(position, client.top, position + 2, client.bottom)
                                : CRect(client.left, position, client.right, position + 2);
    ::InvertRect(dc.GetSafeHdc(), &band);
}

void CGridCtrl::OnLButtonDown(UINT flags, CPoint point) {
    ::SetFocus(GetSafeHwnd());
    m_bLMouseButtonDown = TRUE;
    m_LeftClickDownPoint = point;
    m_LeftClickDownCell = GetCellFromPt(point);
    // A press outside the cells keeps the button flag and the point, but takes no capture, starts
    // no timer and leaves the mode as it was.
    if (!IsValid(m_LeftClickDownCell))
        return;
    const bool control = (flags & MK_CONTROL) != 0;
    // Without Shift the pressed cell becomes the new anchor of the selection. With Shift the old
    // anchor stays, and the focus cell stands in when there is none.
    if (!(flags & MK_SHIFT))
        m_SelectionStartCell = m_LeftClickDownCell;
    else if (!IsValid(m_SelectionStartCell))
        m_SelectionStartCell = m_idCurrentCell;

    EndEditing();
    CGridCellBase* cell = GetCell(m_LeftClickDownCell.row, m_LeftClickDownCell.col);
    if (cell)
        cell->OnClickDown(GetPointClicked(m_LeftClickDownCell.row, m_LeftClickDownCell.col, point));
    CRect rect;
    bool onText = false;
    if (cell && GetCellRect(m_LeftClickDownCell, &rect)) {
        cell->GetTextRect(&rect);
        onText = rect.PtInRect(point);
    }

    // A press on the text of the cell that already has the focus may be the start of an edit. The
    // editor opens in `OnLButtonUp`, and a move before that turns the press into a drag. No
    // capture is taken on this path.
    if (m_LeftClickDownCell == m_idCurrentCell && !control && onText && IsCellEditable(m_LeftClickDownCell)) {
        m_MouseMode = MOUSE_PREPARE_EDIT;
        return;
    }
    if (IsCellSelected(m_LeftClickDownCell)) {
        SetFocusCell(m_LeftClickDownCell);
        // With Control, a press on a selected cell is complete here: it neither starts a drag nor
        // reaches the selecting code below.
        if (control) {
            if (m_bListMode)
                SelectRows(m_LeftClickDownCell, TRUE, FALSE);
            else
                SelectCells(m_LeftClickDownCell, TRUE, FALSE);
            return;
        }
        // The selection is kept for now, because the user may be about to drag all of it. If the
        // button comes up without a move, `OnLButtonUp` resets it.
        if (m_bAllowDragAndDrop)
            m_MouseMode = MOUSE_PREPARE_DRAG;
    } else if (m_MouseMode != MOUSE_OVER_COL_DIVIDE && m_MouseMode != MOUSE_OVER_ROW_DIVIDE) {
        // A fixed cell doesn't take the focus; pressing one removes the focus from the cell that
        // had it.
        if (!IsCellFixed(m_LeftClickDownCell.row, m_LeftClickDownCell.col))
            SetFocusCell(m_LeftClickDownCell);
        else
            SetFocusCell(-1, -1);
    }

    ::SetCapture(GetSafeHwnd());
    // Usually a move has already found the divider and set the mode. This covers a press that
    // comes without such a move before it.
    if (m_MouseMode == MOUSE_NOTHING) {
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point)) {
            ::SetCursor(systemCursor(IDC_SIZEWE));
            m_MouseMode = MOUSE_OVER_COL_DIVIDE;
        } else if (m_bAllowRowResize && MouseOverRowResizeArea(point)) {
            ::SetCursor(systemCursor(IDC_SIZENS));
            m_MouseMode = MOUSE_OVER_ROW_DIVIDE;
        }
    }

    if (m_MouseMode == MOUSE_OVER_COL_DIVIDE) {
        beginSizing(point, false);
    } else if (m_MouseMode == MOUSE_OVER_ROW_DIVIDE) {
        beginSizing(point, true);
    } else if (m_MouseMode == MOUSE_PREPARE_DRAG) {
        m_LastMousePoint = point;
    } else {
        // The parent hears of the change before the selection is touched; `GVN_SELCHANGED` follows
        // on release.
        SendMessageToParent(m_LeftClickDownCell.row, m_LeftClickDownCell.col, GVN_SELCHANGING);
        // With Control, the cells selected so far are remembered beside the new selection; without
        // it the map starts empty.
        m_PrevSelectedCellMap.clear();
        if (control)
            m_PrevSelectedCellMap = m_SelectedCellMap;
        // The mode has to be set before `OnSelecting` is called. A cell in both a fixed row and a
        // fixed column fails the first two tests and is treated as a click on a fixed row.
        if (m_LeftClickDownCell.row >= m_nFixedRows && m_LeftClickDownCell.col >= m_nFixedCols) {
            m_MouseMode = m_bListMode ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS;
            OnSelecting(m_LeftClickDownCell);
            // Moves outside the client area are ignored by `OnMouseMove`, so this timer carries
            // the selection on while the pointer is held out there.
            m_nTimerID = ::SetTimer(GetSafeHwnd(), AutoScrollTimer, m_nTimerInterval, nullptr);
        } else if (m_LeftClickDownCell.row >= m_nFixedRows) {
            OnFixedColumnClick(m_LeftClickDownCell);
        } else {
            OnFixedRowClick(m_LeftClickDownCell);
        }
        m_LastMousePoint = point;
    }
}

// Starts dragging the divider of a row or column under the point.
void CGridCtrl::beginSizing(CPoint point, bool rows) {
    GridAxis& axis = rows ? m_rows : m_columns;
    const int along = rows ? point.y : point.x;
    m_MouseMode = rows ? MOUSE_SIZING_ROW : MOUSE_SIZING_COL;
    int line = rows ? m_LeftClickDownCell.row : m_LeftClickDownCell.col;
    const int last = axis.count() - 1;
    CRect visible;
    GetVisibleNonFixedCellRange(&visible);
    const int visibleEnd = rows ? visible.bottom : visible.right;
    // A last line that is hidden or very thin can hardly be hit itself, so a press close to the
    // end of the visible cells picks it. With a range of 3, a last column of width 0 and the cells
    // ending at 400, a press at 398 does.
    if (axis.size(last) < m_nResizeCaptureRange && std::abs(along - visibleEnd) < m_nResizeCaptureRange)
        line = last;
    // One coordinate of the origin is enough for sizing, so index 0 serves for the other axis.
    const auto originOf = [&](int index, CPoint& origin) {
        return rows ? GetCellOrigin(index, 0, &origin) : GetCellOrigin(0, index, &origin);
    };
    CPoint start;
    if (!originOf(line, start))
        return;
    const int startAlong = rows ? start.y : start.x;
    // Near its start edge, the pointer holds the divider of the line before this one.
    const bool atStartEdge = along - startAlong < m_nResizeCaptureRange;
    const bool atLastEnd = line == last && !atStartEdge;
    // Unless hidden lines may be pulled open, they are passed over so that the drag sizes a line
    // that shows. At the start edge of column 5 with column 4 hidden, `k` is 1: size(4) is 0, so
    // `line` becomes 4, and size(3) ends the loop. The step back further down then gives column 3.
    // The far end of the last line is exempt, so it can be reopened.
    if (!(rows ? m_bHiddenRowUnhide : m_bHiddenColUnhide) && !atLastEnd) {
        const int k = atStartEdge ? 1 : 0;
        while (line - k >= 0 && axis.size(line - k) <= 0)
            --line;
        if (line - k < 0)
            return;
    }
    invertTrackingBand(along, !rows);
    // A drag at the start edge sizes the line before, and `start` is read again because the
    // cursor's limits below are built from it. A last line thinner than the capture range stays
    // chosen, since its start edge is practically its end.
    if (atStartEdge && (line != last || axis.size(last) >= m_nResizeCaptureRange) && line > 0) {
        --line;
        originOf(line, start);
    }
    (rows ? m_LeftClickDownCell.row : m_LeftClickDownCell.col) = line;

    // The line may grow as far as the scrollable part of the window is long, even past the window's edge.
    const CRect client = clientRect();
    // The limits begin one pixel after the line's start, which keeps the pointer from crossing it.
    // With a client width of 500, fixed columns of 60 and a column starting at 200, the pointer
    // may go from 201 to 641.
    CRect confine =
        rows ? CRect(client.left, start.y + 1, client.right, start.y + 1 + client.Height() - GetFixedRowHeight())
             : CRect(start.x + 1, client.top, start.x + 1 + client.Width() - GetFixedColumnWidth(), client.bottom);
    ::ClientToScreen(GetSafeHwnd(), reinterpret_cast<POINT*>(&confine.left));
    ::ClientToScreen(GetSafeHwnd(), reinterpret_cast<POINT*>(&confine.right));
    ::ClipCursor(&confine);
    // The first move takes the band off at this point, so it has to be the one where the band was
    // just drawn.
    m_LastMousePoint = point;
}

void CGridCtrl::OnMouseMove(UINT flags, CPoint point) {
    const CRect client = clientRect();
    // With the mouse captured, moves also arrive from outside the window. Only a drag in progress
    // uses them.
    if (!client.PtInRect(point) && m_MouseMode != MOUSE_DRAGGING)
        return;

    if (m_bLMouseButtonDown && m_MouseMode != MOUSE_NOTHING) {
        // The comparison relies on the order of the mode constants: those from `MOUSE_SELECT_COL`
        // to `MOUSE_PREPARE_DRAG` have work to do while the button is down, and the others merely
        // record the point.
        if (!IsValid(m_LeftClickDownCell) || m_MouseMode < MOUSE_SELECT_COL || m_MouseMode > MOUSE_PREPARE_DRAG) {
            m_LastMousePoint = point;
            return;
        }
        switch (m_MouseMode) {
        case MOUSE_SELECT_COL:
        case MOUSE_SELECT_ROW:
        case MOUSE_SELECT_CELLS: {
            const CCellID cell = GetCellFromPt(point);
            if (!IsValid(cell))
                return;
            // The selection is extended when the pointer reaches a cell other than the focus cell,
            // not on every pixel of movement.
            if (cell != m_idCurrentCell) {
                OnSelecting(cell);
                // While single cells are being selected, the focus stays in the body even if the
                // pointer strays over a fixed cell.
                if (!IsCellFixed(cell.row, cell.col) || m_MouseMode != MOUSE_SELECT_CELLS)
                    SetFocusCell(cell);
            }
            break;
        }
        case MOUSE_SIZING_ROW:
            // The first call removes the old band and the second draws the new one.
            // `m_LastMousePoint` must keep its old value until both are done.
            invertTrackingBand(m_LastMousePoint.y, false);
            invertTrackingBand(point.y, false);
            break;
        case MOUSE_SIZING_COL:
            invertTrackingBand(m_LastMousePoint.x, true);
            invertTrackingBand(point.x, true);
            break;
        case MOUSE_PREPARE_EDIT:
        case MOUSE_PREPARE_DRAG:
            // Any move after a press that was waiting for an edit or a drag begins the drag, so a
            // pending edit is given up here.
            m_MouseMode = MOUSE_PREPARE_DRAG;
            OnBeginDrag();
            break;
        default: break;
        }
        m_LastMousePoint = point;
        return;
    }

    if (m_bAllowColumnResize && MouseOverColumnResizeArea(point)) {
        // The cursor is set just on entering the divider; after that `OnSetCursor` keeps it by the
        // mode.
        if (m_MouseMode != MOUSE_OVER_COL_DIVIDE) {
            ::SetCursor(systemCursor(IDC_SIZEWE));
            m_MouseMode = MOUSE_OVER_COL_DIVIDE;
        }
        m_LastMousePoint = point;
        return;
    }
    if (m_bAllowRowResize && MouseOverRowResizeArea(point)) {
        if (m_MouseMode != MOUSE_OVER_ROW_DIVIDE) {
            ::SetCursor(systemCursor(IDC_SIZENS));
            m_MouseMode = MOUSE_OVER_ROW_DIVIDE;
        }
        m_LastMousePoint = point;
        return;
    }
    if (m_MouseMode != MOUSE_NOTHING) {
        ::SetCursor(systemCursor(IDC_ARROW));
        m_MouseMode = MOUSE_NOTHING;
    }

    // In virtual mode the cell is fetched on a move only when title tips need it.
    if (!m_bVirtualMode || m_bTitleTips) {
        const CCellID id = GetCellFromPt(point);
        CGridCellBase* cell = GetCell(id.row, id.col);
        if (cell)
            cell->OnMouseOver();
        CRect rect, tipRect;
        if (m_bTitleTips && cell && !m_bRMouseButtonDown) {
            const CString tip = cell->GetTipText();
            if (!tip.IsEmpty() && !cell->IsEditing() && GetCellRect(id, &rect)) {
                // `tipRect` starts as the cell's rectangle and is adjusted by the cell, while
                // `rect` keeps the original; the tip window gets both.
                tipRect = rect;
                if (cell->GetTipTextRect(&tipRect))
                    m_TitleTip.Show(tipRect, tip, 0, &rect, cell->GetFont(), m_crTTipTextClr, m_crTTipBackClr);
            }
        }
    }
    m_LastMousePoint = point;
    (void)flags;
}

void CGridCtrl::OnLButtonUp(UINT flags, CPoint point) {
    CWnd::OnLButtonUp(flags, point);
    // This must come before the capture is released. `ReleaseCapture` calls `OnCaptureChanged`
    // before it returns, and with the flag still set that would cancel the sizing and clear the
    // mode that the switch below depends on.
    m_bLMouseButtonDown = FALSE;
    ::ClipCursor(nullptr);
    if (::GetCapture() == GetSafeHwnd()) {
        ::ReleaseCapture();
        ::KillTimer(GetSafeHwnd(), m_nTimerID);
        m_nTimerID = 0;
    }
    const CPoint focusPoint = GetPointClicked(m_idCurrentCell.row, m_idCurrentCell.col, point);

    switch (m_MouseMode) {
    case MOUSE_PREPARE_EDIT: OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, focusPoint, 1); break;
    // The button came up without a move, so there was no drag: the press counts as a plain click,
    // and the selection kept for dragging is reset now.
    case MOUSE_PREPARE_DRAG: {
        if (CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col))
            cell->OnClick(focusPoint);
        SendMessageToParent(m_LeftClickDownCell.row, m_LeftClickDownCell.col, GVN_CLICK);
        SendMessageToParent(m_LeftClickDownCell.row, m_LeftClickDownCell.col, GVN_SELCHANGING);
        ResetSelectedRange();
        SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, GVN_SELCHANGED);
        break;
    }
    case MOUSE_SIZING_COL: {
        invertTrackingBand(m_LastMousePoint.x, true);
        CPoint origin;
        // A press and release on the same spot leaves the width alone, as does a release at
        // exactly (0, 0).
        if (point != m_LeftClickDownPoint && !(point.x == 0 && point.y == 0) &&
            GetCellOrigin(m_LeftClickDownCell, &origin)) {
            // Dragging back past the column's start gives a negative width: a start of 200 and a
            // release at 190 make -10. That becomes 0, which hides the column, where hiding is
            // allowed, and 1 otherwise.
            const int width = std::max<int>(point.x - origin.x, m_bAllowColHide ? 0 : 1);
            SetColumnWidth(m_LeftClickDownCell.col, width);
            ResetScrollBars();
            ::InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
        }
        break;
    }
    case MOUSE_SIZING_ROW: {
        invertTrackingBand(m_LastMousePoint.y, false);
        CPoint origin;
        if (point != m_LeftClickDownPoint && !(point.x == 0 && point.y == 0) &&
            GetCellOrigin(m_LeftClickDownCell, &origin)) {
            const int height = std::max<int>(point.y - origin.y, m_bAllowRowHide ? 0 : 1);
            SetRowHeight(m_LeftClickDownCell.row, height);
            ResetScrollBars();
            ::InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
        }
        break;
    }
    default: {
        SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, GVN_SELCHANGED);
        if (CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col))
            cell->OnClick(focusPoint);
        SendMessageToParent(m_LeftClickDownCell.row, m_LeftClickDownCell.col, GVN_CLICK);
        break;
    }
    }
    // The mode is cleared after the switch has used it, so the next move starts by looking for
    // dividers again.
    m_MouseMode = MOUSE_NOTHING;
    ::SetCursor(systemCursor(IDC_ARROW));

    if (IsValid(m_LeftClickDownCell)) {
        // The owner also gets a `WM_COMMAND` with the control's id and notification code 0. It is
        // posted, so it is handled after this method has returned.
        if (CWnd* owner = notificationTarget())
            owner->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), LPARAM(GetSafeHwnd()));
    }
}

void CGridCtrl::OnLButtonDblClk(UINT flags, CPoint point) {
    const CCellID id = GetCellFromPt(point);
    if (!IsValid(id))
        return;
    CPoint origin;
    switch (m_MouseMode) {
    case MOUSE_OVER_COL_DIVIDE: {
        int column = id.col;
        // Near its left edge the divider belongs to the column before. Hidden columns are then
        // passed over: at the left edge of column 5 with column 4 hidden, column 3 is sized. When
        // none is left, nothing happens.
        if (GetCellOrigin(id, &origin) && point.x - origin.x < m_nResizeCaptureRange)
            --column;
        while (column >= 0 && GetColumnWidth(column) <= 0)
            --column;
        if (column < 0)
            return;
        AutoSizeColumn(column, m_nAutoSizeColumnStyle, TRUE);
        ::InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
        CWnd::OnLButtonDblClk(flags, point);
        return;
    }
    case MOUSE_OVER_ROW_DIVIDE: {
        int row = id.row;
        if (GetCellOrigin(id, &origin) && point.y - origin.y < m_nResizeCaptureRange)
            --row;
        while (row >= 0 && GetRowHeight(row) <= 0)
            --row;
        if (row < 0)
            return;
        AutoSizeRow(row, TRUE);
        ::InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
        CWnd::OnLButtonDblClk(flags, point);
        return;
    }
    // With no divider under the pointer, the double click goes to the cell below; the remaining
    // modes get just the base class.
    case MOUSE_NOTHING: break;
    default: CWnd::OnLButtonDblClk(flags, point); return;
    }

    CGridCellBase* cell = GetCell(id.row, id.col);
    CRect rect;
    bool onText = false;
    if (cell && GetCellRect(id, &rect)) {
        cell->GetTextRect(&rect);
        onText = rect.PtInRect(point);
    }
    const CPoint clicked = GetPointClicked(id.row, id.col, point);
    if (!IsCellFixed(id.row, id.col) && onText && (IsValid(m_LeftClickDownCell) || m_bListMode))
        OnEditCell(id.row, id.col, clicked, 1);
    // The cell is fetched again, so that a pointer from before `OnEditCell` isn't used after it.
    if ((cell = GetCell(id.row, id.col)) != nullptr)
        cell->OnDblClick(clicked);
    SendMessageToParent(id.row, id.col, GVN_DBLCLICK);
    CWnd::OnLButtonDblClk(flags, point);
}

void CGridCtrl::OnRButtonDown(UINT flags, CPoint point) {
    CWnd::OnRButtonDown(flags, point);
    // While this is set, `OnMouseMove` shows no title tips.
    m_bRMouseButtonDown = TRUE;
}

void CGridCtrl::OnRButtonUp(UINT flags, CPoint point) {
    CWnd::OnRButtonUp(flags, point);
    m_bRMouseButtonDown = FALSE;
    const CCellID id = GetCellFromPt(point);
    EndEditing();
    if (!IsValid(id)) {
        // A click beside the cells is still reported, with -1 for row and column.
        SendMessageToParent(-1, -1, GVN_RCLICK);
        return;
    }
    // Dropping the focus first makes the next call a move from no cell, even if the clicked cell
    // had the focus already.
    SetFocusCell(-1, -1);
    // A click on a fixed line puts the focus on the nearest scrollable cell: with one fixed row,
    // (0, 4) focuses (1, 4). The cell and the parent are still told of (0, 4).
    SetFocusCell(std::max(id.row, m_nFixedRows), std::max(id.col, m_nFixedCols));
    if (CGridCellBase* cell = GetCell(id.row, id.col))
        cell->OnRClick(GetPointClicked(id.row, id.col, point));
    SendMessageToParent(id.row, id.col, GVN_RCLICK);
}

void CGridCtrl::OnTimer(UINT_PTR id) {
    if (id != AutoScrollTimer)
        return;
    CPoint point;
    if (!::GetCursorPos(&point))
        return;
    ::ScreenToClient(GetSafeHwnd(), &point);
    const CRect client = clientRect();
    const int fixedHeight = GetFixedRowHeight();
    const int fixedWidth = GetFixedColumnWidth();
    CPoint at = point;
    bool scrolledVertically = true;
    // Scrolling is done through the arrow keys' own handling. The key is sent, not posted, so the
    // grid has already moved when the point is turned into a cell below.
    if (point.y > client.bottom) {
        ::SendMessageW(GetSafeHwnd(), WM_KEYDOWN, VK_DOWN, 0);
        at.y = client.bottom;
    } else if (point.y < fixedHeight) {
        ::SendMessageW(GetSafeHwnd(), WM_KEYDOWN, VK_UP, 0);
        // One pixel below the fixed rows, the point falls on the first scrollable row.
        at.y = fixedHeight + 1;
    } else {
        scrolledVertically = false;
    }
    if (scrolledVertically) {
        at.x = std::clamp<int>(at.x, client.left, client.right);
        OnSelecting(GetCellFromPt(at));
    }
    // The horizontal direction starts from the true pointer position again, so a pointer beyond a
    // corner scrolls both ways in one tick.
    at = point;
    if (point.x > client.right) {
        ::SendMessageW(GetSafeHwnd(), WM_KEYDOWN, VK_RIGHT, 0);
        at.x = client.right;
    } else if (point.x < fixedWidth) {
        ::SendMessageW(GetSafeHwnd(), WM_KEYDOWN, VK_LEFT, 0);
        at.x = fixedWidth + 1;
    } else {
        return;
    }
    at.y = std::clamp<int>(point.y, client.top, client.bottom);
    OnSelecting(GetCellFromPt(at));
}

void CGridCtrl::OnCaptureChanged(CWnd* window) {
    // The capture went to the grid itself, so nothing has been lost.
    if (window && window->GetSafeHwnd() == GetSafeHwnd())
        return;
    if (m_nTimerID)
        ::KillTimer(GetSafeHwnd(), m_nTimerID);
    m_nTimerID = 0;
    if (m_MouseMode == MOUSE_DRAGGING)
        m_MouseMode = MOUSE_NOTHING;
    // A divider being dragged is let go where it was: its band is taken off and the cursor is free again. The
    // release of the button lets the capture go itself, and sizes.
    if (m_bLMouseButtonDown && (m_MouseMode == MOUSE_SIZING_COL || m_MouseMode == MOUSE_SIZING_ROW)) {
        const bool columns = m_MouseMode == MOUSE_SIZING_COL;
        invertTrackingBand(columns ? m_LastMousePoint.x : m_LastMousePoint.y, columns);
        ::ClipCursor(nullptr);
        // With the mode and the flag both cleared, later moves are treated as moves without a
        // button, and the release that follows sizes nothing.
        m_MouseMode = MOUSE_NOTHING;
        m_bLMouseButtonDown = FALSE;
    }
}

BOOL CGridCtrl::OnMouseWheel(UINT flags, short delta, CPoint point) {
    const UINT perNotch = UINT(m_nRowsPerWheelNotch);
    // `UINT_MAX` is the system's setting for scrolling by whole pages; it is stored as -1 and
    // becomes `UINT_MAX` again through the cast.
    if (perNotch != UINT_MAX) {
        // With 3 lines per notch, a delta of -240 gives -6 and so six lines down. A fine wheel's
        // delta of 30 gives 90 / 120 = 0 and scrolls nothing.
        const int lines = delta * int(perNotch) / WHEEL_DELTA;
        for (int i = 0; i < std::abs(lines); ++i)
            ::PostMessageW(GetSafeHwnd(), WM_VSCROLL, lines > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    } else {
        const int pages = delta / WHEEL_DELTA;
        for (int i = 0; i < std::abs(pages); ++i)
            ::PostMessageW(GetSafeHwnd(), WM_VSCROLL, pages > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0);
    }
    return CWnd::OnMouseWheel(flags, delta, point);
}

UINT CGridCtrl::GetWheelScrollLines() {
    // This value remains if neither the system call nor the registry gives one.
    UINT lines = 3;
    if (SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0))
        return lines;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
        wchar_t text[128] = {};
        // The last character of the zeroed buffer is withheld from the query, so the text ends in
        // a zero even if the stored value has none.
        DWORD size = sizeof text - sizeof(wchar_t);
        DWORD type = 0;
        if (RegQueryValueExW(key, L"WheelScrollLines", nullptr, &type, reinterpret_cast<BYTE*>(text), &size) ==
                ERROR_SUCCESS &&
            type == REG_SZ)
            lines = UINT(_wtoi(text));
        RegCloseKey(key);
    }
    return lines;
}

void CGridCtrl::OnSettingChange(UINT flags, LPCTSTR section) {
    CWnd::OnSettingChange(flags, section);
    followSystemColours();
    m_nRowsPerWheelNotch = int(GetWheelScrollLines());
}

BOOL CGridCtrl::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
    if (hitTest != HTCLIENT)
        return CWnd::OnSetCursor(window, hitTest, message);
    switch (m_MouseMode) {
    case MOUSE_OVER_ROW_DIVIDE: ::SetCursor(systemCursor(IDC_SIZENS)); return TRUE;
    case MOUSE_OVER_COL_DIVIDE: ::SetCursor(systemCursor(IDC_SIZEWE)); return TRUE;
    // Returning TRUE without setting anything leaves the cursor that the drag chose.
    case MOUSE_DRAGGING: return TRUE;
    default: break;
    }
    if (!m_bVirtualMode) {
        // `WM_SETCURSOR` carries no position, so it is taken from the message queue in screen
        // coordinates. The macros keep the sign, which matters on a monitor to the left of or
        // above the main one.
        const DWORD position = GetMessagePos();
        CPoint point(GET_X_LPARAM(position), GET_Y_LPARAM(position));
        ::ScreenToClient(GetSafeHwnd(), &point);
        const CCellID id = GetCellFromPt(point);
        if (IsValid(id))
            if (CGridCellBase* cell = GetCell(id.row, id.col))
                return cell->OnSetCursor();
    }
    ::SetCursor(systemCursor(IDC_ARROW));
    return TRUE;
}

void CGridCtrl::OnFixedColumnClick(CCellID& cell) {
    if (!IsValid(cell) || !m_bFixedRowSelection)
        return;
    // `OnSelecting` works by the mode, so the mode is set first.
    m_MouseMode = cell.row < m_nFixedRows ? MOUSE_SELECT_ALL : MOUSE_SELECT_ROW;
    OnSelecting(cell);
}

void CGridCtrl::OnFixedRowClick(CCellID& cell) {
    if (!IsValid(cell))
        return;
    if (m_bSortOnClick) {
        const ScopedWaitCursor wait;
        // A second click on the sorted column turns the order round, and another column starts
        // ascending: with column 2 sorted ascending, clicking 2 sorts descending and clicking 3
        // ascending.
        const BOOL ascending = cell.col == m_nSortColumn ? !m_bAscending : TRUE;
        SortItems(cell.col, ascending, 0);
        ::InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
    }
    // Sorting and selecting are independent settings; with both on, the column is selected after
    // its rows have been sorted.
    if (m_bFixedColumnSelection) {
        m_MouseMode = cell.col < m_nFixedCols ? MOUSE_SELECT_ALL : MOUSE_SELECT_COL;
        OnSelecting(cell);
    }
}
