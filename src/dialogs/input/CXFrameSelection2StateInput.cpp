/*
 * Holds the texts and the number of the chosen option, and leaves the work on the radio buttons to
 * the OptionInput functions. The texts must be added before initDialog, which puts them into the
 * controls; after that, getDialog and updateDialog carry only the number between the buttons and
 * m_selection.
 */
#include "dialogs/input/CXFrameSelection2StateInput.h"

#include "dialogs/input/OptionInput.h"
#include "resources/LibraryResources.h"

CXFrameSelection2StateInput::CXFrameSelection2StateInput(CString prompt, CString title, bool cancelWanted,
                                                         int selection)
    : CXFrameDialog(IDD_TWO_OPTION_INPUT), m_selection(selection), m_title(std::move(title)),
      m_prompt(std::move(prompt)), m_cancelWanted(cancelWanted) {}

void CXFrameSelection2StateInput::addButton(int n, CString option, CString description) {
    if (n < 0 || n >= OptionCount)
        return;
    m_options[n] = std::move(option);
    m_descriptions[n] = std::move(description);
}

void CXFrameSelection2StateInput::initDialog() {
    OptionInput::init(*this, m_title, m_prompt, m_options, m_descriptions, OptionCount);
}

void CXFrameSelection2StateInput::getDialog() {
    // The old selection goes in as the fallback, so m_selection survives when neither button is
    // checked.
    m_selection = OptionInput::checkedOption(*this, OptionCount, m_selection);
}

void CXFrameSelection2StateInput::updateDialog() {
    OptionInput::showSelection(*this, OptionCount, m_selection);
}

void CXFrameSelection2StateInput::closeDialog(bool ok) {
    // Options count 0 and 1, so -1 cannot be mistaken for a choice.
    if (!ok)
        m_selection = -1;
    modalExit(ok);
}

void CXFrameSelection2StateInput::frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone,
                                               bool& rollover, bool& update, bool& factory) {
    OptionInput::buttons(m_cancelWanted, ok, cancel, help, templates, clone, rollover, update, factory);
}

BEGIN_MESSAGE_MAP(CXFrameSelection2StateInput, CXFrameDialog)
    VY_OPTION_INPUT_CLICKS_2(CXFrameSelection2StateInput)
END_MESSAGE_MAP()
