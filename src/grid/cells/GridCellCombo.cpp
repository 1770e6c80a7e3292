/*
 * Puts a drop-down button on the standard cell and edits it with an in-place list. Edit marks the
 * cell as editing and opens the list; until that ends, Draw leaves out both button and text, and
 * EndEdit passes the request on to the list.
 */
#include "grid/cells/GridCellCombo.h"

#include "grid/GridCtrl.h"
#include "grid/editors/InPlaceList.h"

IMPLEMENT_DYNCREATE(CGridCellCombo, CGridCell)

CGridCellCombo::CGridCellCombo() = default;

CGridCellCombo::~CGridCellCombo() = default;

void CGridCellCombo::SetOptions(const CStringArray& options) {
    m_Strings.RemoveAll();
    for (const CString& option : options)
        m_Strings.Add(option);
}

BOOL CGridCellCombo::Draw(CDC* dc, int row, int column, CRect rect, BOOL eraseBackground) {
    CGridCtrl* grid = GetGrid();
    const int buttonWidth = GetSystemMetrics(SM_CXVSCROLL), buttonHeight = GetSystemMetrics(SM_CYHSCROLL);
    // The button shows only where a click could open the list and the cell is larger than the
    // button's height both ways; the text then gets the width left of it.
    if (grid && grid->IsCellEditable(row, column) && !IsEditing() && buttonHeight < rect.Width() &&
        buttonHeight < rect.Height()) {
        CRect button(rect.right - buttonWidth, rect.top, rect.right, rect.top + buttonHeight);
        ::DrawFrameControl(dc->GetSafeHdc(), &button, DFC_SCROLL, DFCS_SCROLLDOWN);
        rect.right = button.left;
    }
    if (!IsEditing())
        return CGridCell::Draw(dc, row, column, rect, eraseBackground);
    // While the editor is open only it shows the value.
    const CString text = m_strText;
    // Emptied directly and put back after drawing, so that the setter and its overrides are not
    // involved.
    m_strText.Empty();
    const BOOL drawn = CGridCell::Draw(dc, row, column, rect, eraseBackground);
    m_strText = text;
    return drawn;
}

CSize CGridCellCombo::GetCellExtent(CDC* dc) {
    CSize size = CGridCell::GetCellExtent(dc);
    size.cx += GetSystemMetrics(SM_CXVSCROLL);
    size.cy = std::max<int>(size.cy, GetSystemMetrics(SM_CYHSCROLL));
    return size;
}

BOOL CGridCellCombo::Edit(int row, int column, CRect rect, CPoint, UINT id, UINT firstCharacter) {
    if (m_bEditing)
        return TRUE;
    // Set before the list is constructed, so that a call arriving meanwhile already finds the cell
    // editing.
    beginEditing(nullptr);
    return keepEditor(new CInPlaceList(m_pGrid, rect, m_dwStyle, id, row, column, GetTextClr(), GetBackClr(), m_Strings,
                                       GetText(), firstCharacter));
}

void CGridCellCombo::EndEdit() {
    if (auto* editor = dynamicDowncast<CInPlaceList>(m_pEditWnd))
        editor->EndEdit();
}

CWnd* CGridCellCombo::GetEditWnd() const {
    auto* editor = dynamicDowncast<CInPlaceList>(m_pEditWnd);
    // The low two bits hold the combo box kind; a drop-down list has no edit field to hand out.
    if (!editor || (editor->GetStyle() & 0x3) == CBS_DROPDOWNLIST)
        return nullptr;
    return editor->editPart();
}
