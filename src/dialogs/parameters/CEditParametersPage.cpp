/*
 * Lists one table's variables in two columns and remembers the clicked one for the sheet. The page
 * holds plain pointers to table and variable, so refilling and detaching both drop the selection
 * before the list changes.
 */
#include "dialogs/parameters/CEditParametersPage.h"

#include "base/VyTreeNode.h"
#include "dialogs/parameters/CEditParameters.h"
#include "dialogs/parameters/ParameterMessages.h"
#include "dialogs/parameters/VyParameterEntry.h"
#include "host/services/Texts.h"

CEditParametersPage::CEditParametersPage(VyTreeNode* table) : CXFramePage(DialogId), m_table(table) {
    m_list.init(this, VariableList, false);
}

CEditParameters* CEditParametersPage::editor() const {
    return dynamic_cast<CEditParameters*>(getSheet());
}

// The sheet calls this before it adds the page, when there may be no window yet. The title can be
// set then, but the tooltip needs the control.
void CEditParametersPage::initDialog() {
    if (m_table)
        setTitle(m_table->getName());
    if (GetSafeHwnd())
        setToolTip(VariableList, parameterText(TextId::VariableListTip));
}

void CEditParametersPage::updateDialog() {
    m_selection = nullptr;
    if (!GetSafeHwnd())
        return;
    m_list.clearColumns();
    m_list.clearEntries();
    m_list.addColumn(0, parameterText(TextId::VariableColumn), 100);
    m_list.addColumn(1, parameterText(TextId::VariableValueColumn), 300);
    if (m_table) {
        // The same entry is added once for each column, 0 for the name and 1 for the value.
        for (VyParameterEntry* entry : m_table->leaves().all<VyParameterEntry>()) {
            m_list.addEntry(entry, 0);
            m_list.addEntry(entry, 1);
        }
    }
    UpdateWindow();
}

void CEditParametersPage::getDialog() {}

// The pointers are cleared even without a window; only the list needs one.
void CEditParametersPage::detach() {
    m_table = nullptr;
    m_selection = nullptr;
    if (GetSafeHwnd())
        m_list.clearEntries();
}

void CEditParametersPage::OnColumnClick(NMHDR* header, LRESULT* result) {
    int unused = 0;
    m_list.OnColumnClicked(header, result, unused);
    *result = 0;
}

// A click that yields no variable leaves the earlier selection in place.
void CEditParametersPage::OnClick(NMHDR* header, LRESULT* result) {
    int unused = 0;
    if (VyParameterEntry* entry = VyParameterEntry::cast(m_list.OnItemClicked(header, result, unused)))
        m_selection = entry;
    *result = 0;
}

// Windows sends NM_CLICK ahead of NM_DBLCLK, so OnClick has already set the selection that the
// sheet reads here.
void CEditParametersPage::OnDoubleClick(NMHDR*, LRESULT* result) {
    *result = 0;
    if (CEditParameters* sheet = editor()) {
        if (sheet->isChoosing())
            sheet->closeDialog(true);
        else
            sheet->userControlSelected(CEditParameters::EditVariable);
    }
}

BEGIN_MESSAGE_MAP(CEditParametersPage, CXFramePage)
    ON_NOTIFY(LVN_COLUMNCLICK, VariableList, &CEditParametersPage::OnColumnClick)
    ON_NOTIFY(NM_CLICK, VariableList, &CEditParametersPage::OnClick)
    ON_NOTIFY(NM_DBLCLK, VariableList, &CEditParametersPage::OnDoubleClick)
END_MESSAGE_MAP()
