#include "dialogs/controls/CGroupCheck.h"

namespace {

constexpr int CaptionIndent = 10;
constexpr int BoxAndGap = 25;

} // namespace

void CGroupCheck::SetGroupBox(unsigned groupBoxId, int hide) {
    CWnd* const parent = GetParent();
    const HWND box = parent ? parent->GetDlgItemHandle(static_cast<int>(groupBoxId)) : nullptr;
    placeOver(box, hide);
    // The wrapper that a lookup by id gives does not outlive the next idle time of the message loop.
    m_groupBox = nullptr;
}

void CGroupCheck::SetGroupBox(CButton* groupBox, int hide) {
    placeOver(groupBox ? groupBox->m_hWnd : nullptr, hide);
    m_groupBox = groupBox;
}

void CGroupCheck::placeOver(HWND groupBox, int hide) {
    m_groupBoxWindow = groupBox;
    m_hide = hide;
    CWnd* const parent = GetParent();
    if (!m_groupBoxWindow || !parent)
        return;
    ::SetWindowTextW(m_groupBoxWindow, L"");
    CClientDC dc(this);
    const SelectedObject font(dc, reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
    const CSize text = dc.GetTextExtent(GetWindowText());
    CRect box;
    ::GetWindowRect(m_groupBoxWindow, &box);
    parent->ScreenToClient(&box);
    // Directly behind the group box in the Z order, which puts it in front of the box's frame.
    ::SetWindowPos(m_hWnd, m_groupBoxWindow, box.left + CaptionIndent, box.top, text.cx + BoxAndGap, text.cy,
                   SWP_NOACTIVATE);
    CheckGroupBoxControls();
}

void CGroupCheck::SetCheck(int state) {
    CButton::SetCheck(state);
    CheckGroupBoxControls();
}

void CGroupCheck::CheckGroupBoxControls() {
    if (!m_groupBoxWindow || !::IsWindow(m_groupBoxWindow) || !m_hWnd)
        return;
    const int state = GetCheck();
    CRect group;
    ::GetWindowRect(m_groupBoxWindow, &group);
    const HWND parent = ::GetParent(m_hWnd);
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (child == m_hWnd || child == m_groupBoxWindow)
            continue;
        CRect rect;
        ::GetWindowRect(child, &rect);
        if (!group.PtInRect(rect.TopLeft()))
            continue;
        ::EnableWindow(child, state == BST_CHECKED);
        if (m_hide)
            ::ShowWindow(child, state != BST_UNCHECKED ? SW_SHOW : SW_HIDE);
    }
    if (m_hide)
        ::ShowWindow(m_groupBoxWindow, state != BST_UNCHECKED ? SW_SHOW : SW_HIDE);
}

BOOL CGroupCheck::OnClicked() {
    CheckGroupBoxControls();
    return FALSE; // the parent gets the click as well
}

BEGIN_MESSAGE_MAP(CGroupCheck, CButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, &CGroupCheck::OnClicked)
END_MESSAGE_MAP()
