// Offering a list of texts to choose one from, through the framework's selection dialog, with a user who chooses.

#include "dialogs/frame/CXFrameExtension.h"
#include "exchange/dialogs/ExchangeSelectionDialogs.h"
#include "resources/LibraryResources.h"
#include "tests/support/HostTest.h"
#include "tests/support/Windows.h"

namespace {

class Preselection : public HostTest {};

std::vector<CString> offeredIn(HWND combo) {
    std::vector<CString> texts;
    const auto count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[100]{};
        SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        texts.emplace_back(text);
    }
    return texts;
}

} // namespace

TEST_F(Preselection, AnswersThePositionOfTheChosenTextAmongTheGivenOnes) {
    CStringArray grades;
    for (const wchar_t* grade : {L"S235", L"", L"S355", L"S460"})
        grades.Add(grade);
    struct Case {
        const wchar_t* choose; ///< null: the user leaves the first entry
        int closeWith;
        int expected;
    };
    // The empty text is not offered, so the entries after it stand one place earlier in the list than in the array.
    const Case cases[] = {
        {nullptr, FrameOkButton, 1},
        {L"S355", FrameOkButton, 3},
        {L"S460", FrameOkButton, 4},
        {L"S460", FrameCancelButton, -1},
    };
    for (const Case& c : cases) {
        CString title, prompt, description;
        std::vector<CString> offered;
        user.onNextDialog([&](HWND dialog) {
            title = textOf(dialog);
            prompt = textOf(GetDlgItem(dialog, IDC_INPUT_PROMPT));
            const HWND combo = GetDlgItem(dialog, IDC_SELECTION_CHOICES);
            offered = offeredIn(combo);
            if (c.choose) {
                SendMessageW(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(c.choose));
                SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_SELECTION_CHOICES, CBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(combo));
            }
            description = textOf(GetDlgItem(dialog, IDC_SELECTION_DESCRIPTION));
            clickButton(dialog, c.closeWith);
        });
        EXPECT_EQ(runPreselectionDialog(grades, L"Materials", L"Steel grade:"), c.expected) << c.expected;
        EXPECT_EQ(title, L"Materials");
        EXPECT_EQ(prompt, L"Steel grade:");
        EXPECT_EQ(offered, (std::vector<CString>{L"S235", L"S355", L"S460"})) << "in the given order";
        EXPECT_EQ(description, c.choose ? c.choose : L"S235") << "each text is its own description";
    }
}
