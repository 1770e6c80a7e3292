#pragma once

#include "dialogs/frame/CXFrameDialog.h"

/// Asks for one of 2 options, each a radio button with a description. Meant for `DoModal`.
class VY_API CXFrameSelection2StateInput : public CXFrameDialog {
public:
    enum : int { OptionCount = 2 };

    /// `selection` is the option checked first.
    CXFrameSelection2StateInput(CString prompt, CString title, bool cancelWanted, int selection);

    /// Option n, from 0; any other n is ignored.
    void addButton(int n, CString option, CString description);
    /// The chosen option; -1 after Cancel.
    int getSelection() const { return m_selection; }

    void initDialog() override;
    void getDialog() override;
    void updateDialog() override;
    void closeDialog(bool ok) override;
    void frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover, bool& update,
                      bool& factory) override;

protected:
    DECLARE_MESSAGE_MAP()

    int m_selection;
    CString m_title;
    CString m_prompt;
    bool m_cancelWanted;
    CString m_options[OptionCount];
    CString m_descriptions[OptionCount];
};
