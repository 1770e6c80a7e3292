#pragma once

#include "dialogs/frame/CXFrameDialog.h"
#include "platform/core/Collections.h"

/// Asks for one entry of a drop-down list, showing the description of the entry chosen. Meant for `DoModal`.
class VY_API CXFrameSelectionInput : public CXFrameDialog {
public:
    /// `selection` is the index of the entry shown first.
    CXFrameSelectionInput(CString prompt, CString title, int selection);

    /// A choice with its description. Empty choices are not offered.
    void addSelection(CString choice, CString description);
    /// The index of the chosen entry in the list, -1 when none; after Cancel it keeps its value.
    int getSelection() const { return m_selection; }

    void initDialog() override;
    void getDialog() override;
    void updateDialog() override;
    void closeDialog(bool ok) override;

protected:
    DECLARE_MESSAGE_MAP()

    int m_selection;
    CString m_title;
    CString m_prompt;
    CStringList m_choices;
    CStringList m_descriptions;

private:
    /// The description that belongs to the entry at `index` of the list; empty for none.
    CString descriptionOf(int index) const;
};
