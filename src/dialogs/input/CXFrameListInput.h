#pragma once

#include "dialogs/frame/CXFrameDialog.h"
#include "platform/core/Collections.h"

/// Asks for one string out of a sorted list. A double click chooses and closes. Meant for `DoModal`.
class VY_API CXFrameListInput : public CXFrameDialog {
public:
    CXFrameListInput(CString prompt, CString title);

    /// Empty entries are not offered.
    void addSelection(CString entry) { m_entries.AddTail(std::move(entry)); }
    /// The chosen string; empty after Cancel.
    CString getSelection() const { return m_selection; }

    void initDialog() override;
    void getDialog() override;
    void updateDialog() override;
    void closeDialog(bool ok) override;

    void OnEntryDoubleClicked();

protected:
    DECLARE_MESSAGE_MAP()

    CString m_selection;
    CString m_title;
    CString m_prompt;
    CStringList m_entries;
};
