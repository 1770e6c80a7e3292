#include "dialogs/controls/CGroupCheck.h"

namespace {

constexpr int CaptionIndent = 10;
constexpr int BoxAndGap = 25;

} // namespace

void CGroupCheck::SetGroupBox(unsigned groupBoxId, int hide) {
    CWnd* const parent = GetParent();
    SetGroupBox(parent ? CButton::FromHandle(parent->GetDlgItemHandle(static_cast<int>(groupBoxId))) : nullptr, hide);
}

void CGroupCheck::SetGroupBox(CButton* groupBox, int hide) {
    m_groupBox = groupBox;
    m_hide = hide;
    CWnd* const parent = GetParent();
    if (!m_groupBox || !m_groupBox->m_hWnd || !parent)
        return;
    m_groupBox->SetWindowText(L"");
    CClientDC dc(this);
    const SelectedObject font(dc, reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
    const CSize text = dc.GetTextExtent(GetWindowText());
    CRect box;
    m_groupBox->GetWindowRect(&box);
    parent->ScreenToClient(&box);
    // Directly behind the group box in the Z order, which puts it in front of the box's frame.
    SetWindowPos(m_groupBox, box.left + CaptionIndent, box.top, text.cx + BoxAndGap, text.cy, SWP_NOACTIVATE);
    CheckGroupBoxControls();
}

void CGroupCheck::SetCheck(int state) {
    CButton::SetCheck(state);
    CheckGroupBoxControls();
}

void CGroupCheck::CheckGroupBoxControls() {
    if (!m_groupBox || !m_groupBox->m_hWnd || !m_hWnd)
        return;
    const int state = GetCheck();
    CRect group;
    m_groupBox->GetWindowRect(&group);
    const HWND parent = ::GetParent(m_hWnd);
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (child == m_hWnd || child == m_groupBox->m_hWnd)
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
        m_groupBox->ShowWindow(state != BST_UNCHECKED ? SW_SHOW : SW_HIDE);
}

BOOL CGroupCheck::OnClicked() {
    CheckGroupBoxControls();
    return FALSE; // the parent gets the click as well
}

BEGIN_MESSAGE_MAP(CGroupCheck, CButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, &CGroupCheck::OnClicked)
END_MESSAGE_MAP()
