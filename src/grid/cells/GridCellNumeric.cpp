/*
 * Opens the in-place text editor with ES_NUMBER, so that typing is limited to digits, and passes a
 * request to end the edit on to that editor.
 */
#include "grid/cells/GridCellNumeric.h"

#include "grid/GridCtrl.h"
#include "grid/editors/InPlaceEdit.h"

IMPLEMENT_DYNCREATE(CGridCellNumeric, CGridCell)

BOOL CGridCellNumeric::Edit(int row, int column, CRect rect, CPoint, UINT id, UINT firstCharacter) {
    if (m_bEditing)
        return TRUE;
    beginEditing(nullptr);
    return keepEditor(new CInPlaceEdit(m_pGrid, rect, ES_NUMBER, id, row, column, GetText(), firstCharacter));
}

void CGridCellNumeric::EndEdit() {
    if (auto* editor = dynamicDowncast<CInPlaceEdit>(m_pEditWnd))
        editor->EndEdit();
}
