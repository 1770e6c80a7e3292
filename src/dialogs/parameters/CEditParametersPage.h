#pragma once

#include "dialogs/controls/CXListCtrl.h"
#include "dialogs/frame/CXFramePage.h"

class CEditParameters;
class VyParameterEntry;
class VyTreeNode;

/// The page of one variable table: a list of its variables, one of which the user selects. The table is not owned;
/// the sheet detaches the page before the table goes.
class VY_API CEditParametersPage : public CXFramePage {
public:
    enum : int { DialogId = 3589, VariableList = 3567 };

    explicit CEditParametersPage(VyTreeNode* table);

    void initDialog() override;
    /// Fills the list from the table; nothing is selected afterwards.
    void updateDialog() override;
    void getDialog() override;

    VyParameterEntry* getSelection() const { return m_selection; }
    VyTreeNode* getTable() const { return m_table; }
    /// The page shows nothing and keeps no variable from then on.
    void detach();

    void OnColumnClick(NMHDR* header, LRESULT* result);
    void OnClick(NMHDR* header, LRESULT* result);
    void OnDoubleClick(NMHDR* header, LRESULT* result);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CEditParameters* editor() const;

    VyTreeNode* m_table;
    VyParameterEntry* m_selection = nullptr;
    CXListCtrl m_list;
};
