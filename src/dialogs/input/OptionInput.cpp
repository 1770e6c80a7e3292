/*
 * Drives a row of up to three radio buttons with descriptions for the dialogs that share it. The
 * table of control pairs turns an option number into its two controls, and every loop runs over
 * the first count rows. The caller keeps the selected number, passes it to showSelection and gets
 * it back from checkedOption.
 */
#include "dialogs/input/OptionInput.h"

#include "resources/LibraryResources.h"

namespace {

struct OptionControls {
    int option;
    int description;
};

// The row is the option number, so count must not exceed 3, the number of rows.
constexpr OptionControls Controls[] = {
    {IDC_FIRST_OPTION, IDC_FIRST_DESCRIPTION},
    {IDC_SECOND_OPTION, IDC_SECOND_DESCRIPTION},
    {IDC_THIRD_OPTION, IDC_THIRD_DESCRIPTION},
};

constexpr COLORREF DescriptionColour = RGB(150, 0, 0);
constexpr COLORREF OwnBackground = static_cast<COLORREF>(-1);

} // namespace

namespace OptionInput {

void init(CXFrameDialog& dialog, const CString& title, const CString& prompt, const CString* options,
          const CString* descriptions, int count) {
    for (int i = 0; i < count; ++i)
        dialog.setControlColour(Controls[i].description, DescriptionColour, OwnBackground);
    dialog.SetWindowText(title);
    dialog.setStaticText(IDC_INPUT_PROMPT, prompt);
    for (int i = 0; i < count; ++i) {
        dialog.setButtonText(Controls[i].option, options[i]);
        dialog.setStaticText(Controls[i].description, descriptions[i]);
    }
}

int checkedOption(const CXDialogDisplay& dialog, int count, int current) {
    // The lowest number wins if several are checked.
    for (int i = 0; i < count; ++i) {
        if (dialog.getButton(Controls[i].option))
            return i;
    }
    return current;
}

void showSelection(CXDialogDisplay& dialog, int count, int selection) {
    for (int i = 0; i < count; ++i) {
        dialog.setButton(Controls[i].option, BST_UNCHECKED);
        dialog.enableWindow(Controls[i].description, false);
    }
    // Checked after the loop, so that -1 still clears the buttons and disables the descriptions.
    if (selection < 0 || selection >= count)
        return;
    dialog.setButton(Controls[selection].option, BST_CHECKED);
    dialog.enableWindow(Controls[selection].description, true);
}

void buttons(bool cancelWanted, bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover,
             bool& update, bool& factory) {
    ok = help = true;
    cancel = cancelWanted;
    templates = clone = rollover = update = factory = false;
}

} // namespace OptionInput
