/*
 * Offers one text in an edit field and takes it back, cutting it to the maximum length in both
 * directions. Cancel empties the text, so a cancelled input and a confirmed empty one give the
 * same getSelection.
 */
#include "dialogs/input/CXFrameLineInput.h"

#include "resources/LibraryResources.h"

CXFrameLineInput::CXFrameLineInput(CString prompt, CString title, CString text, int maximumLength)
    : CXFrameDialog(IDD_LINE_INPUT), m_text(std::move(text)), m_title(std::move(title)), m_prompt(std::move(prompt)),
      m_maximumLength(maximumLength) {}

CXFrameLineInput::CXFrameLineInput(CString prompt, CString title, int maximumLength)
    : CXFrameLineInput(std::move(prompt), std::move(title), CString(), maximumLength) {}

CString CXFrameLineInput::cut(const CString& text) const {
    return m_maximumLength > 0 ? text.Left(m_maximumLength) : text;
}

void CXFrameLineInput::initDialog() {
    SetWindowText(m_title);
    setStaticText(IDC_LINE_PROMPT, m_prompt);
    setText(IDC_LINE_TEXT, cut(m_text));
}

void CXFrameLineInput::getDialog() {
    m_text = cut(getText(IDC_LINE_TEXT));
}

void CXFrameLineInput::updateDialog() {}

void CXFrameLineInput::closeDialog(bool ok) {
    // OK reads no control here; m_text stays as getDialog last stored it.
    if (!ok)
        m_text.Empty();
    modalExit(ok);
}
