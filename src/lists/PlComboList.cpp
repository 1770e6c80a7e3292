/*
 * Runs a popup whose list box and separate scroll bar are kept in step by hand. OnCreate makes
 * both children without a size; the first SetActive lays them out, sets the scroll range and
 * starts a timer. From then on the timer selects the item under the mouse, PreTranslateMessage and
 * OnVScroll move the thumb, and the owner hears of keys, clicks and focus losses through
 * SendRegisteredMessage. The list must be filled before the first SetActive, because range and
 * start position are computed just once.
 */
#include "lists/PlComboList.h"

#include "lists/ListCellMessages.h"

namespace {
constexpr UINT_PTR FollowMouseTimer = 1;
constexpr UINT FollowMouseInterval = 80;
/// From the third loss of the focus on, the list asks to be closed.
constexpr int FocusLossesBeforeClosing = 3;
} // namespace

BEGIN_MESSAGE_MAP(PlComboList, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_CREATE()
    ON_WM_VSCROLL()
    ON_WM_DESTROY()
    ON_WM_TIMER()
END_MESSAGE_MAP()

PlComboList::PlComboList(CWnd* owner) : m_owner(owner) {}

// Destroying the window while the object is still a PlComboList lets OnDestroy run and stop the
// timer.
PlComboList::~PlComboList() {
    if (m_hWnd)
        DestroyWindow();
}

CScrollBar* PlComboList::GetScrollBarCtrl(int) const {
    return const_cast<CScrollBar*>(&m_scrollBar);
}

int PlComboList::OnCreate(CREATESTRUCTW*) {
    const int result = static_cast<int>(Default());
    m_list.Create(WS_CHILD | WS_VISIBLE | LBS_NOINTEGRALHEIGHT, CRect(), this, 0);
    m_scrollBar.Create(L"SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(), this, 0);
    if (m_owner) {
        CFont* const font = m_owner->GetFont();
        m_list.SetFont(font);
        m_scrollBar.SetFont(font);
    }
    return result;
}

void PlComboList::SetActive(int width) {
    if (!m_list.m_hWnd)
        return;
    m_list.SetFocus();
    if (!m_firstActivation)
        return;
    m_firstActivation = 0;
    CRect window;
    GetWindowRect(&window);
    // GetItemHeight answers LB_ERR (-1) on failure, so the lower bound of 1 keeps the division
    // valid. With a height of 205 and items of 16, the odd 13 pixels are cut off, leaving 192
    // pixels or 12 rows.
    const int itemHeight = std::max(1, m_list.GetItemHeight(0));
    const int whole = window.Height() - window.Height() % itemHeight;
    const int rows = whole / itemHeight;
    SetWindowPos(HWND{}, 0, 0, window.Width(), whole + 4, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect client;
    GetClientRect(&client);
    m_list.SetWindowPos(HWND_TOP, 1, 1, client.Width() - 1 - width, whole, 0);
    m_scrollBar.SetWindowPos(HWND{}, client.Width() - width, 1, width, whole, SWP_NOZORDER);
    const int count = GetCount();
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = count < 0 ? 1 : count;
    info.nPage = static_cast<UINT>(rows);
    const int selection = GetCurSel();
    info.nPos = std::max(0, selection);
    m_scrollBar.SetScrollInfo(&info);
    // Keeps one item above the selection in view: selection 5 puts item 4 on top, and no selection
    // (-1) ends at 0.
    m_list.SetTopIndex(std::max(0, selection - 1));
    SetTimer(FollowMouseTimer, FollowMouseInterval);
}

void PlComboList::SendRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_owner && m_owner->m_hWnd)
        m_owner->SendMessage(message, wParam, lParam);
}

// Moves just the thumb; the key itself goes on to the base class. The target is counted from the
// selection, not from the thumb, and clamped at the end: from item 5 with a page of 10, Page Up
// gives -4, which becomes 0.
BOOL PlComboList::PreTranslateMessage(MSG* message) {
    if (message->message == WM_KEYDOWN) {
        const int current = std::max(0, GetCurSel());
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        m_scrollBar.GetScrollInfo(&info, SIF_ALL);
        const int page = static_cast<int>(info.nPage);
        int position = current;
        bool moved = true;
        switch (message->wParam) {
        case VK_RETURN:
            SendRegisteredMessage(WM_XCOMBOLIST_VK_RETURN, 0, 0);
            moved = false;
            break;
        case VK_ESCAPE:
            SendRegisteredMessage(WM_XCOMBOLIST_VK_ESCAPE, 0, 0);
            moved = false;
            break;
        case VK_PRIOR: position = current - page + 1; break;
        case VK_NEXT: position = current + page - 1; break;
        case VK_END: position = info.nMax; break;
        case VK_HOME: position = 0; break;
        case VK_UP: position = current - 1; break;
        case VK_DOWN: position = current + 1; break;
        default:
            if (message->wParam >= 'A' && message->wParam <= 'Z') {
                const wchar_t letter[2] = {static_cast<wchar_t>(message->wParam), 0};
                // FindString begins after the current item and wraps round, so a result at or
                // before it is a wrapped hit and leaves the thumb alone.
                const int found = m_list.FindString(current, letter);
                if (found == LB_ERR || found <= current)
                    moved = false;
                else
                    position = found;
            } else {
                moved = false;
            }
        }
        if (moved) {
            SendRegisteredMessage(WM_XCOMBOLIST_KEYDOWN, 0, 0);
            m_scrollBar.SetScrollPos(std::clamp(position, 0, std::max(0, info.nMax)));
        }
    } else if (message->message == WM_LBUTTONUP) {
        SendRegisteredMessage(WM_XCOMBOLIST_LBUTTONUP, 0, 0);
    }
    return CWnd::PreTranslateMessage(message);
}

// A scroll bar control does not move its own thumb, so the list box is scrolled first and the new
// position is then worked out and set here. Other codes, such as SB_ENDSCROLL, leave the thumb
// where it is.
void PlComboList::OnVScroll(UINT code, UINT position, CScrollBar*) {
    m_list.SendMessage(WM_VSCROLL, MAKEWPARAM(code, position), 0);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    m_scrollBar.GetScrollInfo(&info, SIF_ALL);
    int now = info.nPos;
    const int page = static_cast<int>(info.nPage);
    switch (code) {
    case SB_LINEUP: --now; break;
    case SB_LINEDOWN: ++now; break;
    case SB_PAGEUP: now -= page; break;
    case SB_PAGEDOWN: now += page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: now = static_cast<int>(position); break;
    case SB_TOP: now = std::min(0, info.nMax); break;
    case SB_BOTTOM: now = info.nMax; break;
    default: return;
    }
    m_scrollBar.SetScrollPos(std::clamp(now, 0, std::max(0, info.nMax)));
}

void PlComboList::OnLButtonDown(UINT, CPoint) {
    SendRegisteredMessage(WM_XCOMBOLIST_LBUTTONUP, 0, 0);
    Default();
}

void PlComboList::OnKillFocus(CWnd*) {
    Default();
    // The count is not reset when the focus returns, so the two tolerated losses hold for the
    // popup's whole life.
    if (++m_focusLosses >= FocusLossesBeforeClosing)
        SendRegisteredMessage(WM_XCOMBOLIST_VK_ESCAPE, 0, 0);
}

void PlComboList::OnDestroy() {
    KillTimer(FollowMouseTimer);
    if (m_list.m_hWnd)
        m_list.DestroyWindow();
    Default();
}

void PlComboList::OnTimer(UINT_PTR id) {
    if (id != FollowMouseTimer || !m_list.m_hWnd)
        return;
    CPoint cursor;
    GetCursorPos(&cursor);
    m_list.ScreenToClient(&cursor);
    CRect client;
    m_list.GetClientRect(&client);
    // Over the scroll bar or outside the popup the selection stays as it was.
    if (!client.PtInRect(cursor))
        return;
    BOOL outside = TRUE;
    const int item = static_cast<int>(m_list.ItemFromPoint(cursor, outside));
    if (!outside && item != m_list.GetCurSel())
        m_list.SetCurSel(item);
}
