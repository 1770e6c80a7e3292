#pragma once
// What the two- and three-option inputs share: each option is a radio button with a description below it.

#include "dialogs/frame/CXFrameDialog.h"

namespace OptionInput {

/// Registers the descriptions' colour, sets title and prompt, and puts the texts into the first `count` options.
void init(CXFrameDialog& dialog, const CString& title, const CString& prompt, const CString* options,
          const CString* descriptions, int count);
/// The first checked option, or `current` when none is checked.
int checkedOption(const CXDialogDisplay& dialog, int count, int current);
/// Checks the selected option and enables only its description; a selection out of range checks none.
void showSelection(CXDialogDisplay& dialog, int count, int selection);
/// The frame's buttons: OK, Help, and Cancel when wanted.
void buttons(bool cancelWanted, bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover,
             bool& update, bool& factory);

} // namespace OptionInput

/// The message-map entries of the radio buttons of two or three options; a click refreshes the descriptions.
#define VY_OPTION_INPUT_CLICKS_2(theClass)                                                                             \
    ON_BN_CLICKED(IDC_FIRST_OPTION, &theClass::OnButtonUpdate)                                                         \
    ON_BN_CLICKED(IDC_SECOND_OPTION, &theClass::OnButtonUpdate)
#define VY_OPTION_INPUT_CLICKS_3(theClass)                                                                             \
    VY_OPTION_INPUT_CLICKS_2(theClass)                                                                                 \
    ON_BN_CLICKED(IDC_THIRD_OPTION, &theClass::OnButtonUpdate)
