// What the hot controls of frames and pages offer of the drawing's parameter variables.

#include "dialogs/frame/VyHotControl.h"
#include "dialogs/parameters/VyEditParameters.h"

namespace {

// The variables' commands lie between the edit commands and those of the picks; past the last one they would run
// into those, so no more variables are offered than there are ids for.
constexpr unsigned FirstVariableCommand = 1324;
constexpr unsigned LastVariableCommand = 1423;

} // namespace

LRESULT VyHotControls::editParameters(WPARAM wParam) {
    if (wParam == 0 || LOWORD(wParam) != HotParameter)
        return 0;
    VyEditParameters editor;
    editor.editParameters();
    return 1;
}

bool VyHotControls::offerVariables(unsigned mode, CMenu* menu) const {
    if (!menu || (mode != HotParameterEdit && mode != HotParameterPickEdit))
        return false;
    VyEditParameters editor;
    editor.readParameters();
    unsigned command = FirstVariableCommand;
    for (const VyTreeNode* table : editor.tables().nodes().all<VyTreeNode>()) {
        for (const VyParameterEntry* entry : table->leaves().all<VyParameterEntry>()) {
            if (command > LastVariableCommand)
                return false;
            menu->AppendMenu(MF_STRING, command++, entry->getVariableName(editor.getCurrentTableName()));
        }
    }
    return false;
}

bool VyHotControls::takeVariable(int id, unsigned command, const CString& text) const {
    if (command < FirstVariableCommand || command > LastVariableCommand || text.IsEmpty() || !m_owner)
        return false;
    m_owner->SetDlgItemText(id, text);
    return true;
}
