// Editing cells in place: what opens an editor, and taking its result.

#include "grid/GridCtrl.h"

namespace {

bool keyHeld(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

bool isNavigationKey(UINT key) {
    return key == VK_TAB || (key >= VK_PRIOR && key <= VK_DOWN);
}

} // namespace

BOOL CGridCtrl::IsCellEditable(int row, int column) const {
    return m_bEditable && !(GetItemState(row, column) & GVIS_READONLY);
}

BOOL CGridCtrl::IsItemEditing(int row, int column) {
    CGridCellBase* cell = GetCell(row, column);
    return cell ? cell->IsEditing() : FALSE;
}

BOOL CGridCtrl::GetModified(int row, int column) {
    if (row >= 0 && column >= 0)
        return (GetItemState(row, column) & GVIS_MODIFIED) ? 1 : 0;
    return m_bModified;
}

void CGridCtrl::SetModified(BOOL modified, int row, int column) {
    if (column < 0 || column == m_nSortColumn)
        SetSortColumn(-1);
    if (row >= 0 && column >= 0) {
        const UINT state = GetItemState(row, column);
        if (modified) {
            SetItemState(row, column, state | GVIS_MODIFIED);
            m_bModified = TRUE;
        } else {
            SetItemState(row, column, state & ~GVIS_MODIFIED);
        }
    } else {
        m_bModified = modified;
    }
    if (!m_bModified && !m_bVirtualMode)
        for (GridRow& cells : m_RowData)
            for (CGridCellBase* cell : cells)
                if (cell)
                    cell->SetState(cell->GetState() & ~GVIS_MODIFIED);
}

void CGridCtrl::OnChar(UINT character, UINT repeat, UINT flags) {
    if (!keyHeld(VK_CONTROL) && m_MouseMode == MOUSE_NOTHING && character != VK_ESCAPE &&
        !(character == VK_TAB && m_bHandleTabKey))
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), character);
    CWnd::OnChar(character, repeat, flags);
}

LRESULT CGridCtrl::OnImeChar(WPARAM character, LPARAM) {
    if (!keyHeld(VK_CONTROL) && m_MouseMode == MOUSE_NOTHING && character != VK_ESCAPE)
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), UINT(character));
    return 0;
}

void CGridCtrl::OnEditCell(int row, int column, CPoint point, UINT firstCharacter) {
    m_TitleTip.Hide();
    if (!IsValid(row, column) || !IsCellEditable(row, column))
        return;
    EnsureVisible(row, column);
    CRect rect;
    if (!IsCellVisible(row, column) || !GetCellRect(row, column, &rect))
        return;
    if (SendMessageToParent(row, column, GVN_BEGINLABELEDIT) < 0)
        return;
    if (CGridCellBase* cell = GetCell(row, column))
        cell->Edit(row, column, rect, point, IDC_INPLACE_CONTROL, firstCharacter);
}

void CGridCtrl::EndEditing() {
    if (!IsValid(m_idCurrentCell))
        return;
    if (CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col))
        cell->EndEdit();
}

// An editor open when the window goes reports its text first; otherwise its cell would keep pointing at it after
// the editor has deleted itself with its window.
void CGridCtrl::OnDestroy() {
    EndEditing();
    CWnd::OnDestroy();
}

BOOL CGridCtrl::ValidateEdit(int row, int column, LPCTSTR text) {
    CGridCellBase* cell = GetCell(row, column);
    return cell ? cell->ValidateEdit(text) : TRUE;
}

void CGridCtrl::storeValidated(int row, int column, const CString& text) {
    const CString old = GetItemText(row, column);
    if (old == text)
        return;
    SetItemText(row, column, text);
    if (ValidateEdit(row, column, text) && SendMessageToParent(row, column, GVN_ENDLABELEDIT) >= 0) {
        SetModified(TRUE, row, column);
        RedrawCell(row, column);
    } else {
        SetItemText(row, column, old);
    }
}

void CGridCtrl::OnEndEditCell(int row, int column, CString text) {
    storeValidated(row, column, text);
    if (CGridCellBase* cell = GetCell(row, column))
        cell->OnEndEdit();
}

BOOL CGridCtrl::ValidateAndModifyCellContents(int row, int column, LPCTSTR text) {
    if (!IsCellEditable(row, column))
        return FALSE;
    if (SendMessageToParent(row, column, GVN_BEGINLABELEDIT) < 0)
        return FALSE;
    storeValidated(row, column, text);
    return TRUE;
}

void CGridCtrl::OnEndInPlaceEdit(NMHDR* header, LRESULT* result) {
    if (!::IsWindow(GetSafeHwnd()))
        return;
    const GV_ITEM& item = reinterpret_cast<GV_DISPINFO*>(header)->item;
    OnEndEditCell(item.row, item.col, item.strText);
    const UINT key = UINT(item.lParam);
    if (isNavigationKey(key)) {
        OnKeyDown(key, 0, 0);
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), key);
    }
    *result = 0;
}
