// Rows and columns, fixed counts, the storage of cells, items and virtual mode.

#include "tests/grid/GridFixture.h"

TEST_F(GridTest, ConstructedEmptyAndCreatedWithDefaultSizes) {
    CGridCtrl empty;
    EXPECT_EQ(empty.GetRowCount(), 0);
    EXPECT_FALSE(empty.GetModified());
    EXPECT_EQ(empty.GetCell(0, 0), nullptr);
    // Counts given to the constructor make the cells at once, so their states can be read before
    // there is a window.
    CGridCtrl sized(3, 2, 1, 1);
    EXPECT_TRUE(sized.GetModified());
    EXPECT_EQ(sized.GetItemState(0, 0), UINT(GVIS_FIXED | GVIS_FIXEDROW | GVIS_FIXEDCOL));
    ASSERT_TRUE(sized.Create(CRect(0, 0, 200, 100), &owner, 7));
    EXPECT_EQ(sized.GetRowHeight(2), sized.GetDefCellHeight());
    EXPECT_EQ(sized.GetColumnWidth(1), sized.GetDefCellWidth());
    // An index outside the grid is answered with -1 and not with a default width.
    EXPECT_EQ(sized.GetColumnWidth(-1), -1);
}

TEST_F(GridTest, FixedCountsMarkTheirCells) {
    grid.SetRowCount(2);
    grid.SetColumnCount(3);
    ASSERT_TRUE(grid.SetFixedRowCount(3));
    EXPECT_EQ(grid.GetRowCount(), 3) << "grows to hold the fixed rows";
    EXPECT_EQ(grid.GetItemState(2, 2), UINT(GVIS_FIXED | GVIS_FIXEDROW));
    // Fewer fixed rows have to take the marks off rows 1 and 2 again, which the check of cell 1, 1
    // below relies on.
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(2);
    grid.SetFixedColumnCount(0);
    // GVIS_FIXED serves rows and columns alike. Column 1 is no longer fixed, but row 0 still is,
    // so the cell loses only its column mark, if it had one, and keeps this one.
    EXPECT_EQ(grid.GetItemState(0, 1), UINT(GVIS_FIXED | GVIS_FIXEDROW));
    EXPECT_EQ(grid.GetItemState(1, 1), 0u);
    EXPECT_FALSE(grid.SetRowCount(-1)) << "a negative count";
    EXPECT_FALSE(grid.SetColumnCount(-4));
    EXPECT_FALSE(grid.SetFixedRowCount(-1));
    // The refused counts have left the grid as it was.
    EXPECT_EQ(grid.GetRowCount(), 3);
}

TEST_F(GridTest, InsertingAndDeletingKeepTheFocusCellOnItsCell) {
    grid.SetColumnCount(3);
    grid.SetRowCount(4);
    grid.SetFixedRowCount(1);
    grid.SetItemText(2, 1, L"focus");
    grid.SetFocusCell(2, 1);
    grid.SetSelectedRange(1, 1, 3, 2);
    // Rows and columns differ here: a row index equal to the count is refused, while the column
    // inserted at index 3 of three is appended.
    EXPECT_EQ(grid.InsertRow(L"", 4), -1) << "an index at the row count";
    EXPECT_EQ(grid.InsertRow(L"", 0), -1) << "a fixed row";
    EXPECT_EQ(grid.InsertColumn(L"appended", DT_LEFT, 3), 3);
    // The six cells selected above do not stay selected when a column is inserted.
    EXPECT_EQ(grid.GetSelectedCount(), 0);
    EXPECT_EQ(grid.InsertRow(L"", 1), 1);
    EXPECT_EQ(grid.GetRowHeight(1), grid.GetDefaultCell(TRUE, FALSE)->GetHeight());
    // The new row 1 pushes the focus cell from row 2 to row 3, and deleting it brings the cell
    // back.
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 1));
    EXPECT_EQ(grid.GetItemText(3, 1), L"focus");
    ASSERT_TRUE(grid.DeleteRow(1));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1));
    ASSERT_TRUE(grid.DeleteRow(2));
    EXPECT_FALSE(grid.GetFocusCell().IsValid()) << "its row went";
    // Without an index the row is appended. One insertion and two deletions have left three of the
    // four rows, so it gets index 3.
    EXPECT_EQ(grid.InsertRow(L"Heading"), 3);
    EXPECT_EQ(grid.GetRowHeight(3), grid.GetTextExtent(3, 0, L"Heading").cy);
    grid.DeleteNonFixedRows();
    EXPECT_EQ(grid.GetRowCount(), 1);
}

TEST_F(GridTest, SelectionHoldsRowsBeyondSixteenBits) {
    // In virtual mode one shared cell serves the whole grid, so 70,000 rows need no cells of their
    // own.
    grid.SetVirtualMode(TRUE);
    grid.SetColumnCount(2);
    grid.SetRowCount(70'000);
    // 65,537 is 65,536 + 1, so a row number cut to 16 bits would become 1. That is why cell 1, 1
    // must not be selected.
    grid.SetSelectedRange(65'537, 0, 65'537, 1);
    EXPECT_TRUE(grid.IsCellSelected(65'537, 1));
    EXPECT_FALSE(grid.IsCellSelected(1, 1));
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(65'537, 0, 65'537, 1));
}

TEST_F(GridTest, ItemsStoreAndSelectionMapFollowsTheState) {
    grid.SetRowCount(3);
    grid.SetColumnCount(3);
    GV_ITEM item;
    item.row = 1;
    item.col = 2;
    // The mask names the fields to be stored, so text and colours of the item are ignored.
    item.mask = GVIF_STATE;
    item.nState = GVIS_SELECTED;
    ASSERT_TRUE(grid.SetItem(&item));
    EXPECT_EQ(grid.GetSelectedCount(), 1);
    EXPECT_TRUE(grid.IsCellSelected(1, 2));
    // Outside the grid a setter returns false and the colour getter 0, without an error.
    EXPECT_FALSE(grid.SetItemText(5, 0, L"x"));
    EXPECT_EQ(grid.GetItemFgColour(9, 9), 0u);
    EXPECT_TRUE(grid.SetItemBkColour(1, 1, RGB(9, 9, 9)));
    // Clears what the earlier calls have marked, so that the next check sees the effect of the
    // colour alone.
    grid.SetModified(FALSE);
    EXPECT_TRUE(grid.SetItemBkColour(1, 1, RGB(9, 9, 8)));
    EXPECT_FALSE(grid.GetModified()) << "colours are not a change of content";
    EXPECT_TRUE(grid.SetItemText(1, 1, L"a"));
    EXPECT_TRUE(grid.GetModified(1, 1));
    grid.SetModified(FALSE);
    EXPECT_FALSE(grid.GetModified(1, 1)) << "clearing the grid clears every cell";
}

TEST_F(GridTest, VirtualModeAsksTheOwnerForEveryCell) {
    grid.SetVirtualMode(TRUE);
    EXPECT_FALSE(grid.IsEditable());
    grid.SetRowCount(100);
    grid.SetColumnCount(4);
    grid.SetFixedRowCount(1);
    // The grid fills in row and column before it asks, and the owner answers in the same item: row
    // 42 gives the data 420.
    owner.display = [](GV_DISPINFO& request) {
        request.item.strText = CString::formatted(L"%d:%d", request.item.row, request.item.col);
        request.item.lParam = request.item.row * 10;
    };
    EXPECT_EQ(grid.GetItemText(42, 3), L"42:3");
    EXPECT_EQ(grid.GetItemData(42, 3), 420);
    // Asking for another cell fills the same object again, so a pointer from GetCell should not be
    // kept for later.
    EXPECT_EQ(grid.GetCell(1, 1), grid.GetCell(2, 2)) << "one shared cell";
    // The owner sets no state in its answer, so the mark of the fixed row comes from the grid.
    EXPECT_EQ(grid.GetItemState(0, 1) & GVIS_FIXEDROW, UINT(GVIS_FIXEDROW));
    EXPECT_FALSE(grid.SetItemText(2, 2, L"x"));
    EXPECT_FALSE(grid.Load(L"nothing.txt"));

    // The callback takes precedence over the owner, whose display function is still set. The 5 is
    // handed back to it as data with each request.
    grid.SetCallbackFunc(
        [](GV_DISPINFO* request, LPARAM data) {
            request->item.strText = CString::formatted(L"callback %d", int(data));
            return TRUE;
        },
        5);
    EXPECT_EQ(grid.GetItemText(3, 3), L"callback 5");
}

// 70,000 cut to 16 bits would be 4,464, which is also a row of this grid, so a mistake would show
// as a wrong row and not as a failure.
TEST_F(GridTest, VirtualGridSelectsAndPaintsRowSeventyThousand) {
    grid.SetVirtualMode(TRUE);
    grid.SetRowCount(80'001);
    grid.SetColumnCount(3);
    grid.SetFixedRowCount(1);
    std::vector<int> asked;
    owner.display = [&](GV_DISPINFO& request) {
        asked.push_back(request.item.row);
        request.item.strText = CString::formatted(L"row %d", request.item.row);
    };
    grid.EnsureVisible(70'000, 1);
    grid.SetSelectedRange(70'000, 0, 70'000, 2);
    grid.SetFocusCell(70'000, 1);
    EXPECT_TRUE(grid.IsCellVisible(70'000, 1));
    // Scrolling and selecting may have asked the owner already; both lists are emptied so that
    // they hold only what the painting below asks for.
    owner.hints.clear();
    asked.clear();
    grid.Invalidate();
    grid.UpdateWindow();
    ASSERT_GE(owner.hints.size(), 2u);
    const CCellRange shown = owner.hints.front();
    EXPECT_TRUE(shown.InRange(70'000, 1)) << "the hint covers the row in view";
    EXPECT_FALSE(owner.hints.back().IsValid()) << "the pass ends with an empty hint";
    EXPECT_NE(std::find(asked.begin(), asked.end(), 70'000), asked.end());
    EXPECT_TRUE(grid.IsCellSelected(70'000, 2));
    // The owner supplies only text, so both states have to come from the grid's own focus and
    // selection.
    EXPECT_EQ(grid.GetItemState(70'000, 1) & (GVIS_FOCUSED | GVIS_SELECTED), UINT(GVIS_FOCUSED | GVIS_SELECTED));
}

TEST_F(GridTest, AFontSetOnTheWindowGoesToEveryDefaultCell) {
    grid.SetRowCount(3);
    grid.SetColumnCount(3);
    // Taken before the font changes, to show later that existing rows and columns are not resized.
    const int height = grid.GetRowHeight(1), width = grid.GetColumnWidth(1);
    LOGFONTW logical = *grid.GetDefaultCell(FALSE, FALSE)->GetFont();
    logical.lfHeight = -30;
    CFont font;
    font.CreateFontIndirect(&logical);
    grid.SendMessage(WM_SETFONT, WPARAM(font.GetSafeHandle()), TRUE);
    // The four combinations of fixed row and fixed column are the four default cells, and each has
    // to take the font.
    for (const BOOL fixedRow : {FALSE, TRUE})
        for (const BOOL fixedColumn : {FALSE, TRUE})
            EXPECT_EQ(grid.GetDefaultCell(fixedRow, fixedColumn)->GetFont()->lfHeight, -30);
    EXPECT_EQ(grid.GetRowHeight(1), height) << "rows and columns keep their sizes";
    EXPECT_EQ(grid.GetColumnWidth(1), width);

    // The default cells measured themselves in the new font: a row of twelve X between blanks, half again as high.
    const CClientDC screen(nullptr);
    const SelectedObject selected(screen, font);
    SIZE sample{}, blank{};
    // Twelve X and two blanks make the 14 characters measured. The height is taken in whole
    // numbers: a text 31 high gives 93 / 2 = 46.
    GetTextExtentPoint32W(screen.GetSafeHdc(), L" XXXXXXXXXXXX ", 14, &sample);
    GetTextExtentPoint32W(screen.GetSafeHdc(), L" ", 1, &blank);
    EXPECT_EQ(grid.GetDefCellWidth(), sample.cx);
    EXPECT_EQ(grid.GetDefCellHeight(), sample.cy * 3 / 2);
    EXPECT_EQ(grid.GetDefCellMargin(), blank.cx);
    // The answer is compared with the font object of the default body cell, not with the handle
    // that was sent.
    EXPECT_EQ(HGDIOBJ(grid.SendMessage(WM_GETFONT)),
              grid.GetDefaultCell(FALSE, FALSE)->GetFontObject()->GetSafeHandle());
}
