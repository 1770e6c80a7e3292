/*
 * Keeps one variable's name and value as two strings, which updateDialog writes to the edit fields
 * and getDialog reads back. The getters return these strings, so they show what the user typed
 * only after getDialog has run.
 */
#include "dialogs/parameters/CEditParametersData.h"

#include "dialogs/parameters/ParameterMessages.h"
#include "dialogs/parameters/VyEditParameters.h"
#include "host/services/Texts.h"

CEditParametersData::CEditParametersData(VyEditParameters* editor, CString key, CString data)
    : CXFrameDialog(DialogId), m_key(std::move(key)), m_data(std::move(data)), m_editor(editor) {
    addHotControl(DataEdit, 1, 0);
}

void CEditParametersData::initDialog() {
    setToolTip(KeyEdit, parameterText(TextId::VariableNameTip));
    setToolTip(DataEdit, parameterText(TextId::VariableValueTip));
}

void CEditParametersData::updateDialog() {
    setText(KeyEdit, m_key);
    setText(DataEdit, m_data);
    UpdateWindow();
}

void CEditParametersData::getDialog() {
    m_key = getText(KeyEdit);
    m_data = getText(DataEdit);
}

bool CEditParametersData::rightClick(int id, unsigned keys, int, int) {
    if (!(keys & MK_CONTROL) || !m_editor)
        return false;
    // An empty reference means nothing was chosen: the field stays as it is, but the click still
    // counts as handled.
    const CString reference = m_editor->selectParameter(1, false);
    if (!reference.IsEmpty()) {
        // TRUE lets the user undo the insertion.
        if (CWnd* field = GetDlgItem(id))
            field->SendMessage(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(reference.GetString()));
    }
    return true;
}

void CEditParametersData::closeDialog(bool ok) {
    modalExit(ok);
}
