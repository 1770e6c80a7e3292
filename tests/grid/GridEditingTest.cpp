// Editing in place: typing through a row, vetoes, Escape, and structural changes under an open editor.

#include "tests/grid/GridFixture.h"

namespace {

// Tests the editor that opens inside a cell, driven by the characters and keys a user would type.
// After typing, each test pumps the messages, because editors open, move on and close while these
// are handled, and then looks at the window that has the focus. The owner's prepared answers
// accept or refuse an edit, and its recorded notices show which edits were reported. Later tests
// change the grid or destroy its window while an editor is open and check that the typed text
// still reaches its cell.
class EditingTest : public GridTest {
protected:
    EditingTest() {
        grid.SetRowCount(4);
        grid.SetColumnCount(4);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        for (int row = 1; row < 4; ++row)
            for (int column = 1; column < 4; ++column)
                grid.SetItemText(row, column, CString::formatted(L"r%dc%d", row, column));
        // Clears the marks after filling the cells, so that a cell found modified later was
        // changed by an edit.
        grid.SetModified(FALSE);
        grid.SetFocus();
        grid.SetFocusCell(1, 1);
    }

    // Takes any focused window other than the grid for the editor. The result is null when the
    // grid has the focus, and also when no window has it.
    HWND editor() const { return ::GetFocus() != grid.GetSafeHwnd() ? ::GetFocus() : nullptr; }

    // Asks for the focus again before each character, so the text follows if the focus moves in
    // between.
    void type(const wchar_t* text) {
        for (; *text; ++text)
            typeCharacter(::GetFocus(), *text);
        pump();
    }
};

} // namespace

TEST_F(EditingTest, TypingThroughARowWithTabVetoAndEscape) {
    // Answer 0 accepts the end of an edit, -1 refuses it; the answer stays in force until it is
    // changed.
    owner.answers[GVN_ENDLABELEDIT] = 0;
    typeCharacter(grid.GetSafeHwnd(), L'a');
    pump();
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(textOf(editor()), L"a") << "the typed character replaces the selected text";
    type(L"b");
    typeCharacter(editor(), L'\t');
    pump();
    EXPECT_EQ(grid.GetItemText(1, 1), L"ab");
    ASSERT_NE(editor(), nullptr) << "Tab opens the next cell";
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 2));

    // The owner refuses this one: the old text comes back.
    owner.answers[GVN_ENDLABELEDIT] = -1;
    type(L"refused");
    typeCharacter(editor(), L'\t');
    pump();
    EXPECT_EQ(grid.GetItemText(1, 2), L"r1c2");
    owner.answers[GVN_ENDLABELEDIT] = 0;

    // Escape gives the initial text back: nothing to report.
    type(L"gone");
    // Although the owner refused the text for (1, 2), Tab moved on, so the editor that Escape
    // closes here is the one in (1, 3).
    typeCharacter(editor(), VK_ESCAPE);
    pump();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(grid.GetItemText(1, 3), L"r1c3");
    EXPECT_FALSE(grid.GetModified(1, 3));

    // Three edits begin but only two report an end. The refused one is among them, since its
    // notice is what asks the owner; the one left with Escape is not.
    const std::vector<Notice> expected = {
        {GVN_BEGINLABELEDIT, 1, 1}, {GVN_ENDLABELEDIT, 1, 1},   {GVN_BEGINLABELEDIT, 1, 2},
        {GVN_ENDLABELEDIT, 1, 2},   {GVN_BEGINLABELEDIT, 1, 3},
    };
    EXPECT_EQ(owner.only({GVN_BEGINLABELEDIT, GVN_ENDLABELEDIT}), expected);
    EXPECT_TRUE(grid.GetModified(1, 1));
}

TEST_F(EditingTest, TheBeginVetoKeepsEveryEditorClosed) {
    owner.answers[GVN_BEGINLABELEDIT] = -1;
    // Tries both ways of starting an edit, a character and F2, against the same veto.
    typeCharacter(grid.GetSafeHwnd(), L'z');
    key(grid.GetSafeHwnd(), VK_F2);
    pump();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(grid.GetItemText(1, 1), L"r1c1");
}

TEST_F(EditingTest, FirstCharactersDecideSelectionAndEntry) {
    key(grid.GetSafeHwnd(), VK_F2);
    pump();
    ASSERT_NE(editor(), nullptr);
    DWORD start = 0, end = 0;
    SendMessageW(editor(), EM_GETSEL, WPARAM(&start), LPARAM(&end));
    // The text "r1c1" has four characters, so start and end at 4 mean a caret behind it with
    // nothing selected.
    EXPECT_EQ(start, 4u) << "F2 puts the caret after the text";
    EXPECT_EQ(end, 4u);
    typeCharacter(editor(), VK_RETURN);
    pump();

    typeCharacter(grid.GetSafeHwnd(), L'\b');
    pump();
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(textOf(editor()), L"r1c") << "Backspace deletes the last character";
    typeCharacter(editor(), VK_RETURN);
    pump();

    // The code of '#' is 35, the same number as VK_END, and a start with it counts as navigation.
    // That the text is "r1c" shows that Return stored the shortened text and left the focus on
    // this cell.
    typeCharacter(grid.GetSafeHwnd(), L'#');
    pump();
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(textOf(editor()), L"r1c") << "a navigation code enters nothing";
    SendMessageW(editor(), EM_GETSEL, WPARAM(&start), LPARAM(&end));
    EXPECT_EQ(end - start, 3u) << "and selects the whole text";
    typeCharacter(editor(), VK_ESCAPE);
    pump();
}

TEST_F(EditingTest, StructuralChangesEndTheEditFirst) {
    typeCharacter(grid.GetSafeHwnd(), L'n');
    pump();
    ASSERT_NE(editor(), nullptr);
    // The new row goes in at the edited cell's own row. Had the edit ended only afterwards, its
    // text could have landed in the new row 1 instead of row 2.
    grid.InsertRow(L"", 1);
    pump();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(grid.GetItemText(2, 1), L"n") << "the edit went to its own cell, which moved down";
    EXPECT_EQ(grid.GetItemText(1, 1), L"");

    grid.SetFocusCell(2, 2);
    typeCharacter(grid.GetSafeHwnd(), L'm');
    pump();
    ASSERT_NE(editor(), nullptr);
    // Sorts by another column than the edited one, so the edited row may end up anywhere. The loop
    // therefore counts the text over all rows: it must be there exactly once.
    grid.SortTextItems(1, FALSE);
    pump();
    EXPECT_EQ(editor(), nullptr);
    int found = 0;
    for (int row = 1; row < grid.GetRowCount(); ++row)
        found += grid.GetItemText(row, 2) == L"m";
    EXPECT_EQ(found, 1);

    grid.SetFocusCell(1, 3);
    typeCharacter(grid.GetSafeHwnd(), L'k');
    pump();
    // This replaces the cell object the editor belongs to. The edit has to be stored first, so
    // that its text is among the content carried over to the new cell.
    ASSERT_TRUE(grid.SetCellType(1, 3, const_cast<CRuntimeClass*>(RUNTIME_CLASS(CCustomGridCell))));
    pump();
    EXPECT_EQ(grid.GetItemText(1, 3), L"k");
    EXPECT_FALSE(grid.IsItemEditing(1, 3));
}

// The grid remembers its sort column only as long as that column's texts stay as sorted: a change
// in column 1 leaves it at 2, a change in column 2 itself resets it to -1.
TEST_F(EditingTest, SortColumnIsForgottenOnEdit) {
    grid.SortTextItems(2, TRUE);
    EXPECT_EQ(grid.GetSortColumn(), 2);
    grid.SetItemText(1, 1, L"elsewhere");
    EXPECT_EQ(grid.GetSortColumn(), 2);
    grid.SetItemText(1, 2, L"here");
    EXPECT_EQ(grid.GetSortColumn(), -1);
}

TEST_F(EditingTest, TheEditorTakesTheCellsAlignmentAndLaterCharacters) {
    // ES_LEFT is 0 and has no bit of its own. The check masks the centre and right bits, and for a
    // left-aligned cell both have to be clear.
    const struct {
        UINT format;
        LONG style;
    } alignments[] = {{DT_RIGHT, ES_RIGHT}, {DT_CENTER, ES_CENTER}, {DT_LEFT, ES_LEFT}};
    for (const auto& alignment : alignments) {
        grid.SetItemFormat(1, 1, alignment.format);
        key(grid.GetSafeHwnd(), VK_F2);
        pump();
        ASSERT_NE(editor(), nullptr);
        EXPECT_EQ(GetWindowLongW(editor(), GWL_STYLE) & (ES_CENTER | ES_RIGHT), alignment.style)
            << "format " << alignment.format;
        // Closes the editor so that the next round opens a new one, which reads the changed
        // format.
        typeCharacter(editor(), VK_ESCAPE);
        pump();
    }

    key(grid.GetSafeHwnd(), VK_F2);
    pump();
    typeCharacter(grid.GetSafeHwnd(), L'x'); // a start while the editor is open only types into it
    pump();
    EXPECT_EQ(textOf(editor()), L"r1c1x");
    typeCharacter(editor(), VK_RETURN);
    pump();
    EXPECT_EQ(grid.GetItemText(1, 1), L"r1c1x");
}

TEST_F(EditingTest, ClosingTheWindowDuringAnEditKeepsTheTextAndNoEditor) {
    typeCharacter(grid.GetSafeHwnd(), L'q');
    pump();
    ASSERT_NE(editor(), nullptr);
    // No messages are pumped after this call: the text must be stored and the editor let go while
    // the window is being destroyed.
    grid.DestroyWindow();
    EXPECT_FALSE(grid.IsItemEditing(1, 1)) << "the cell no longer points at the editor, which went with the window";
    EXPECT_EQ(grid.GetItemText(1, 1), L"q");
}
