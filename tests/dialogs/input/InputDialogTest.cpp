// The input dialogs, run modally as their callers run them, with a user who types, clicks and closes them.

#include "dialogs/input/CXFrameLineInput.h"
#include "dialogs/input/CXFrameListInput.h"
#include "dialogs/input/CXFrameSelection2StateInput.h"
#include "dialogs/input/CXFrameSelection3StateInput.h"
#include "dialogs/input/CXFrameSelectionInput.h"
#include "resources/LibraryResources.h"
#include "tests/support/HostTest.h"
#include "tests/support/Windows.h"

namespace {

class InputDialog : public HostTest {};

HWND item(HWND dialog, int id) {
    return ::GetDlgItem(dialog, id);
}

// SendMessage returns only after the button has notified its dialog, so the effect of the click
// can be checked on the next line.
void press(HWND dialog, int id) {
    ::SendMessageW(item(dialog, id), BM_CLICK, 0, 0);
}

// Each character goes straight to the control's window procedure, so neither focus nor keyboard
// state matters. Typed characters are also subject to the limit of an edit control, which a text
// set by WM_SETTEXT is not.
void type(HWND control, const wchar_t* text) {
    for (const wchar_t* c = text; *c; ++c)
        ::SendMessageW(control, WM_CHAR, *c, 1);
}

bool isChecked(HWND dialog, int id) {
    return ::SendMessageW(item(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// A control that does not exist reads as disabled, because IsWindowEnabled gives FALSE for a null
// handle.
bool isEnabled(HWND dialog, int id) {
    return ::IsWindowEnabled(item(dialog, id)) != FALSE;
}

} // namespace

TEST_F(InputDialog, LineInputCutsTheTextAndForgetsItOnCancel) {
    struct Case {
        const char* what;
        int maximum;
        int closeWith;
        const wchar_t* expected;
    };
    // Eight letters are typed in each case. A maximum of 5 leaves "abcde", 0 stands for no limit,
    // and Cancel gives an empty text whatever was typed.
    const Case cases[] = {
        {"cut to the maximum", 5, FrameOkButton, L"abcde"},
        {"no maximum", 0, FrameOkButton, L"abcdefgh"},
        {"cancelled", 5, FrameCancelButton, L""},
    };
    for (const Case& c : cases) {
        CXFrameLineInput input(L"Name of the table:", L"New table", c.maximum);
        CString title, prompt;
        // The user is set up before DoModal, which returns only once the dialog is closed. What
        // the later checks need is copied into locals here, because the controls are gone by then.
        user.onNextDialog([&](HWND dialog) {
            title = textOf(dialog);
            prompt = textOf(item(dialog, IDC_LINE_PROMPT));
            type(item(dialog, IDC_LINE_TEXT), L"abcdefgh");
            press(dialog, c.closeWith);
        });
        // The frame buttons have ids of their own, but DoModal answers with the standard IDOK and
        // IDCANCEL.
        EXPECT_EQ(input.DoModal(), c.closeWith == FrameOkButton ? IDOK : IDCANCEL) << c.what;
        EXPECT_EQ(input.getSelection(), c.expected) << c.what;
        EXPECT_EQ(title, L"New table");
        EXPECT_EQ(prompt, L"Name of the table:");
    }

    // A text given to it is cut the same way before the user sees it.
    CXFrameLineInput named(L"Language:", L"New language", L"Portuguese", 4);
    CString shown;
    user.onNextDialog([&](HWND dialog) {
        shown = textOf(item(dialog, IDC_LINE_TEXT));
        press(dialog, FrameOkButton);
    });
    EXPECT_EQ(named.DoModal(), IDOK);
    // The given text is cut to its first four letters, so OK without any typing returns the cut
    // text as well.
    EXPECT_EQ(shown, L"Port");
    EXPECT_EQ(named.getSelection(), L"Port");
}

TEST_F(InputDialog, ListInputOffersItsEntriesSortedAndADoubleClickChooses) {
    CXFrameListInput input(L"Which style?", L"Styles");
    // Added out of order and with an empty text, so the list has to sort them and leave the empty
    // one out: "a" becomes item 0 and "b" item 1.
    input.addSelection(L"b");
    input.addSelection(L"a");
    input.addSelection(L"");
    std::vector<CString> items;
    user.onNextDialog([&](HWND dialog) {
        const HWND list = item(dialog, IDC_LIST_ENTRIES);
        for (int i = 0; i < ::SendMessageW(list, LB_GETCOUNT, 0, 0); ++i) {
            // LB_GETTEXT is not told the size of the buffer, so the buffer must be larger than the
            // longest entry. Here each entry is one letter.
            wchar_t text[16] = {};
            ::SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            items.emplace_back(text);
        }
        // The place to click is asked from the list instead of being assumed, since the height of
        // an item depends on the font.
        RECT second{};
        ::SendMessageW(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
        // The four messages are those Windows sends for a real double click: down, up, double
        // click, up. The first press selects the item.
        const LPARAM at = MAKELPARAM(second.left + 5, second.top + 3);
        ::SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageW(list, WM_LBUTTONUP, 0, at);
        ::SendMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        ::SendMessageW(list, WM_LBUTTONUP, 0, at);
    });
    // No button was pressed, so IDOK can only come from the double click.
    EXPECT_EQ(input.DoModal(), IDOK);
    EXPECT_EQ(items, (std::vector<CString>{L"a", L"b"}));
    EXPECT_EQ(input.getSelection(), L"b");

    CXFrameListInput cancelled(L"Which style?", L"Styles");
    cancelled.addSelection(L"a");
    user.onNextDialog([](HWND dialog) {
        ::SendMessageW(item(dialog, IDC_LIST_ENTRIES), LB_SETCURSEL, 0, 0);
        press(dialog, FrameCancelButton);
    });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    // An entry was selected before Cancel, yet the result is empty: the choice is taken over only
    // when the dialog is accepted.
    EXPECT_EQ(cancelled.getSelection(), L"");
}

TEST_F(InputDialog, SelectionInputShowsEachChoiceWithItsOwnDescription) {
    // An empty choice is not offered; the descriptions of the others stay with them.
    CXFrameSelectionInput input(L"Bolt standard:", L"Bolts", 1);
    input.addSelection(L"ISO", L"metric");
    input.addSelection(L"", L"never shown");
    input.addSelection(L"ASTM", L"imperial");
    input.addSelection(L"DIN", L"German");
    // The initial selection 1 counts only the choices that are offered: ISO is 0, ASTM 1 and DIN
    // 2. If the empty choice were counted, 1 would name the empty one.
    CString first, second, afterKey;
    int choices = 0;
    user.onNextDialog([&](HWND dialog) {
        const HWND combo = item(dialog, IDC_SELECTION_CHOICES);
        choices = static_cast<int>(::SendMessageW(combo, CB_GETCOUNT, 0, 0));
        first = textOf(combo);
        second = textOf(item(dialog, IDC_SELECTION_DESCRIPTION));
        ::SendMessageW(combo, WM_KEYDOWN, VK_DOWN, 0);
        // The down key moved the choice from ASTM to DIN. SendMessage has returned, so the
        // description must already have followed.
        afterKey = textOf(item(dialog, IDC_SELECTION_DESCRIPTION));
        press(dialog, FrameOkButton);
    });
    EXPECT_EQ(input.DoModal(), IDOK);
    EXPECT_EQ(choices, 3);
    // Sorted, the choices would be ASTM, DIN, ISO and index 1 would be DIN.
    EXPECT_EQ(first, L"ASTM") << "the given order, not the sorted one";
    EXPECT_EQ(second, L"imperial");
    EXPECT_EQ(afterKey, L"German") << "a change of choice shows its description";
    EXPECT_EQ(input.getSelection(), 2);

    // Cancel keeps the selection; OK without a choice gives -1; a selection outside the list shows no description.
    struct Case {
        const char* what;
        int selection;
        bool clear;
        int closeWith;
        int expected;
        const wchar_t* description;
    };
    // The three choices have the indices 0 to 2, so 7 and -1 both start without a choice. After
    // OK, 7 becomes -1, because the result is what the list has selected and not what was passed
    // in.
    const Case cases[] = {
        {"cancelled", 2, false, FrameCancelButton, 2, L"third"},
        {"nothing chosen", 0, true, FrameOkButton, -1, L"first"},
        {"past the list", 7, false, FrameOkButton, -1, L""},
        {"none", -1, false, FrameCancelButton, -1, L""},
    };
    for (const Case& c : cases) {
        CXFrameSelectionInput three(L"Which?", L"Choice", c.selection);
        three.addSelection(L"one", L"first");
        three.addSelection(L"two", L"second");
        three.addSelection(L"three", L"third");
        CString description;
        user.onNextDialog([&](HWND dialog) {
            // Read before the choice is cleared, so the second case still sees "first".
            description = textOf(item(dialog, IDC_SELECTION_DESCRIPTION));
            // CB_SETCURSEL sends no notification of a change, so the dialog has to ask the list
            // for its choice when OK is pressed.
            if (c.clear)
                ::SendMessageW(item(dialog, IDC_SELECTION_CHOICES), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
            press(dialog, c.closeWith);
        });
        // The return value is left unchecked, since it differs between the cases; the selection
        // afterwards is what counts.
        three.DoModal();
        EXPECT_EQ(three.getSelection(), c.expected) << c.what;
        EXPECT_EQ(description, c.description) << c.what;
    }
}

TEST_F(InputDialog, OptionInputsCheckOneOptionAndEnableItsDescription) {
    // The last argument is the option checked at the start, here the second one.
    CXFrameSelection2StateInput two(L"Holes:", L"Holes", true, 1);
    two.addButton(0, L"Drilled", L"with a drill");
    two.addButton(1, L"Punched", L"with a punch");
    // The three results of the click start as the opposite of what is expected, so a user routine
    // that never ran could not pass.
    bool checked[2] = {}, enabled[2] = {}, clickedFirst = false, firstEnabledAfter = false, secondEnabledAfter = true;
    CString label;
    user.onNextDialog([&](HWND dialog) {
        label = textOf(item(dialog, IDC_FIRST_OPTION));
        for (int i = 0; i < 2; ++i) {
            checked[i] = isChecked(dialog, i == 0 ? IDC_FIRST_OPTION : IDC_SECOND_OPTION);
            enabled[i] = isEnabled(dialog, i == 0 ? IDC_FIRST_DESCRIPTION : IDC_SECOND_DESCRIPTION);
        }
        // One click has to do four things: check the first option, uncheck the second, enable the
        // first description and disable the second.
        press(dialog, IDC_FIRST_OPTION);
        clickedFirst = isChecked(dialog, IDC_FIRST_OPTION) && !isChecked(dialog, IDC_SECOND_OPTION);
        firstEnabledAfter = isEnabled(dialog, IDC_FIRST_DESCRIPTION);
        secondEnabledAfter = isEnabled(dialog, IDC_SECOND_DESCRIPTION);
        press(dialog, FrameOkButton);
    });
    EXPECT_EQ(two.DoModal(), IDOK);
    EXPECT_EQ(label, L"Drilled");
    EXPECT_FALSE(checked[0]);
    EXPECT_TRUE(checked[1]);
    EXPECT_FALSE(enabled[0]);
    EXPECT_TRUE(enabled[1]);
    EXPECT_TRUE(clickedFirst);
    EXPECT_TRUE(firstEnabledAfter);
    EXPECT_FALSE(secondEnabledAfter);
    EXPECT_EQ(two.getSelection(), 0);

    // OK, Help and Cancel only when Cancel is wanted; Cancel gives -1. An option beyond three changes nothing.
    CXFrameSelection3StateInput three(L"Welds:", L"Welds", false, 2);
    for (int n = 0; n < 3; ++n)
        three.addButton(n, CString::formatted(L"option %d", n), L"");
    // The dialog has three options, 0 to 2, so 3 and -1 lie just outside on either side. Neither
    // may overwrite a label, which is why the third is read back below.
    three.addButton(3, L"fourth", L"never");
    three.addButton(-1, L"before", L"never");
    bool buttons[3] = {};
    CString third;
    user.onNextDialog([&](HWND dialog) {
        buttons[0] = item(dialog, FrameOkButton) != nullptr;
        buttons[1] = item(dialog, FrameHelpButton) != nullptr;
        buttons[2] = item(dialog, FrameCancelButton) != nullptr;
        third = textOf(item(dialog, IDC_THIRD_OPTION));
        ::SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    // There is no Cancel button to press, so the user routine sends the cancel command itself, as
    // the Escape key does in a dialog. The dialog must still close with it.
    EXPECT_EQ(three.DoModal(), IDCANCEL);
    EXPECT_TRUE(buttons[0]);
    EXPECT_TRUE(buttons[1]);
    EXPECT_FALSE(buttons[2]);
    EXPECT_EQ(third, L"option 2");
    // Option 2 was checked from the start, but cancelling does not return it.
    EXPECT_EQ(three.getSelection(), -1);
}
