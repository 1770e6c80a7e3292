/*
 * Turns clicks and keys into row changes made through SetCurSel, which stores the row, selects it
 * in the control and calls the owner. A key or a single click uses mode 0, a double click mode 1.
 */
#include "lists/MyListCtrl.h"

BEGIN_MESSAGE_MAP(MyListCtrl, CListCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

MyListCtrl::MyListCtrl() = default;
MyListCtrl::~MyListCtrl() = default;

bool MyListCtrl::PreCreateWindow(CREATESTRUCTW& create) {
    create.style |= LVS_REPORT | LVS_SHOWSELALWAYS;
    return CListCtrl::PreCreateWindow(create);
}

int MyListCtrl::SetCurSel(int row, int mode) {
    if (row < 0)
        return m_currentRow;
    m_currentRow = row;
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    if (mode == 0 && m_selectCallback)
        m_selectCallback(row);
    else if (mode == 1 && m_activateCallback)
        m_activateCallback(row);
    return m_currentRow;
}

void MyListCtrl::OnLButtonDown(UINT, CPoint point) {
    // The control handles the press first, so the callback runs after its own selection change.
    Default();
    const int row = HitTest(point);
    if (row >= 0)
        SetCurSel(row, 0);
}

void MyListCtrl::OnLButtonDblClk(UINT, CPoint point) {
    Default();
    const int row = HitTest(point);
    if (row >= 0)
        SetCurSel(row, 1);
}

void MyListCtrl::OnKeyDown(UINT key, UINT, UINT) {
    switch (key) {
    case VK_PRIOR: SetCurSel(0, 0); break;
    // With m_rowCount at 0 this asks for row -1, which SetCurSel ignores, so no callback runs.
    case VK_NEXT: SetCurSel(m_rowCount - 1, 0); break;
    case VK_UP:
        if (m_currentRow > 0)
            SetCurSel(m_currentRow - 1, 0);
        break;
    case VK_DOWN:
        if (m_currentRow < m_rowCount - 1)
            SetCurSel(m_currentRow + 1, 0);
        break;
    default: break;
    }
    Default();
}
