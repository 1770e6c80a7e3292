#pragma once

#include "dialogs/frame/CXFrameDialog.h"

/// Asks for one line of text. Meant for `DoModal`: it closes without the frame's write-back.
class VY_API CXFrameLineInput : public CXFrameDialog {
public:
    /// A maximum length of 0 or less leaves the text uncut.
    CXFrameLineInput(CString prompt, CString title, CString text, int maximumLength);
    CXFrameLineInput(CString prompt, CString title, int maximumLength);

    /// The text the user confirmed; empty after Cancel.
    CString getSelection() const { return m_text; }

    void initDialog() override;
    void getDialog() override;
    void updateDialog() override;
    void closeDialog(bool ok) override;

protected:
    CString m_text;
    CString m_title;
    CString m_prompt;
    int m_maximumLength;

private:
    CString cut(const CString& text) const;
};
