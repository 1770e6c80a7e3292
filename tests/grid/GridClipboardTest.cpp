// Copy, cut and paste through the clipboard, and sorting.

#include "platform/ole/COleDataObject.h"
#include "platform/ole/COleDataSource.h"
#include "tests/grid/GridFixture.h"

#include <cstring>
#include <random>

namespace {

// Drives copy, cut, paste and sorting on a grid of five by five cells with one fixed row and one
// fixed column. The helpers stand at the two ends of a transfer: one turns what the grid offers
// into raw bytes, the other wraps a text in a data source and hands it to the grid. Other tests go
// through the edit commands, the keys and clicks on a heading. The sort tests tag rows with data
// or heights, so that they can tell whether whole rows moved and in which order equal keys ended
// up.
class ClipboardTest : public GridTest {
protected:
    ClipboardTest() {
        grid.SetRowCount(5);
        grid.SetColumnCount(5);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
    }

    // Returns the whole CF_TEXT block, taking its length from GlobalSize instead of stopping at
    // the terminator. The zero at the end is therefore part of the result, and the expected
    // strings are built with an explicit length. A null source, meaning nothing was selected,
    // becomes "(nothing)".
    std::string copied() {
        std::unique_ptr<COleDataSource> source(grid.CopyTextFromGrid());
        if (!source)
            return "(nothing)";
        COleDataObject data;
        data.Attach(source->dataObject(), false);
        HGLOBAL block = data.GetGlobalData(CF_TEXT);
        std::string bytes(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
        GlobalUnlock(block);
        // The block from GetGlobalData belongs to the caller, so it is freed once its bytes have
        // been copied.
        GlobalFree(block);
        return bytes;
    }

    // Offers the text in two formats and returns what PasteTextToGrid reports. The narrow block
    // has a single byte, so texts that arrive in the cells can only come from the Unicode one.
    bool paste(const wchar_t* text, CCellID at, BOOL select = TRUE) {
        COleDataSource source;
        // The size is in bytes and includes the terminator: for "q" that is (1 + 1) * 2 = 4.
        const size_t size = (std::wcslen(text) + 1) * sizeof(wchar_t);
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
        std::memcpy(GlobalLock(block), text, size);
        GlobalUnlock(block);
        source.CacheGlobalData(CF_UNICODETEXT, block);
        HGLOBAL narrow = GlobalAlloc(GMEM_MOVEABLE, 1);
        source.CacheGlobalData(CF_TEXT, narrow);
        COleDataObject data;
        data.Attach(source.dataObject(), false);
        return grid.PasteTextToGrid(at, &data, select);
    }
};

} // namespace

TEST_F(ClipboardTest, CopyWritesTabsBetweenCellsAndLineEndsBetweenRows) {
    const wchar_t* texts[2][3] = {{L"a", L"b", L"c"}, {L"d", L"e", L"f"}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            grid.SetItemText(row + 1, column + 1, texts[row][column]);
    EXPECT_EQ(copied(), "(nothing)");
    grid.SetSelectedRange(1, 1, 2, 3);
    // Seven bytes for the first row with its line end, five for the second, which gets no line
    // end, and the terminator make 13.
    EXPECT_EQ(copied(), std::string("a\tb\tc\r\nd\te\tf\0", 13));

    // A range of -1 clears the selection, so that the two cells selected next stand alone.
    grid.SetSelectedRange(-1, -1, -1, -1);
    grid.SetItemState(1, 1, GVIS_SELECTED);
    grid.SetItemState(2, 2, GVIS_SELECTED);
    EXPECT_EQ(copied(), std::string("a\t\r\n\te\0", 7)) << "unselected cells of the range stay empty";

    grid.SetSelectedRange(1, 1, 2, 3);
    // Size 0 hides a column or row. Of the six selected cells only d and f remain: with the tab
    // and the terminator, 4 bytes.
    grid.SetColumnWidth(2, 0);
    grid.SetRowHeight(1, 0);
    EXPECT_EQ(copied(), std::string("d\tf\0", 4)) << "hidden rows and columns are left out";
}

TEST_F(ClipboardTest, CutLeavesTheHiddenCellsThatTheCopyLeftOut) {
    for (int row = 1; row < 5; ++row)
        for (int column = 1; column < 5; ++column)
            grid.SetItemText(row, column, L"x");
    grid.SetColumnWidth(2, 0);
    grid.SetRowHeight(3, 0);
    grid.SetSelectedRange(1, 1, 4, 4);
    grid.CutSelectedText();
    // Of the 16 selected cells the seven in row 3 or column 2 keep their text, as the copy did not
    // take them; the other nine are emptied.
    for (int row = 1; row < 5; ++row)
        for (int column = 1; column < 5; ++column)
            EXPECT_EQ(grid.GetItemText(row, column), row == 3 || column == 2 ? L"x" : L"")
                << "row " << row << " column " << column;
}

TEST_F(ClipboardTest, PasteSplitsAtTabsCommasAndLineFeeds) {
    ASSERT_TRUE(paste(L"1,2\t3\r\n4", CCellID(1, 1)));
    EXPECT_EQ(grid.GetItemText(1, 1), L"1");
    EXPECT_EQ(grid.GetItemText(1, 2), L"2");
    EXPECT_EQ(grid.GetItemText(1, 3), L"3") << "no CR is left";
    EXPECT_EQ(grid.GetItemText(2, 1), L"4");
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(1, 1, 2, 3));

    // This goes over the cells of the first paste. The empty second line still uses up row 2, so c
    // lands in row 3, while the 4 from before stays where it was.
    ASSERT_TRUE(paste(L"a,,b\n\nc,", CCellID(1, 1)));
    EXPECT_EQ(grid.GetItemText(1, 2), L"") << "two separators give an empty field";
    EXPECT_EQ(grid.GetItemText(1, 3), L"b");
    EXPECT_EQ(grid.GetItemText(2, 1), L"4") << "an empty line writes nothing";
    EXPECT_EQ(grid.GetItemText(3, 1), L"c");
    EXPECT_EQ(grid.GetItemText(3, 2), L"") << "a separator at the end adds no field";

    // With row 2 hidden the lines go to rows 1, 3 and 4; "far" and "further" have no row left, and
    // the grid does not grow for them.
    grid.SetRowHeight(2, 0);
    ASSERT_TRUE(paste(L"top\nnext\nbeyond\nfar\nfurther", CCellID(1, 4), FALSE));
    EXPECT_EQ(grid.GetItemText(3, 4), L"next") << "the hidden row is skipped";
    EXPECT_EQ(grid.GetRowCount(), 5) << "text beyond the last row is dropped";
    EXPECT_EQ(grid.GetSelectedCount(), 0);
    EXPECT_FALSE(grid.GetFocusCell().IsValid());

    // When the cell at which the paste starts is read-only, nothing is written and the paste
    // reports failure.
    grid.SetItemState(1, 1, GVIS_READONLY);
    EXPECT_FALSE(paste(L"q", CCellID(1, 1)));
}

TEST_F(ClipboardTest, CutAndPasteMoveCellsBetweenTwoGrids) {
    CGridCtrl other(3, 3, 1, 1);
    ASSERT_TRUE(other.Create(CRect(0, 300, 300, 400), &owner, 99));
    grid.SetItemText(1, 1, L"moving");
    grid.SetItemText(1, 2, L"along");
    grid.SetSelectedRange(1, 1, 1, 2);
    grid.OnEditCut();
    EXPECT_EQ(grid.GetItemText(1, 1), L"");
    // The paste starts at the focus cell of the receiving grid, so this has to be set first.
    other.SetFocusCell(1, 1);
    other.OnEditPaste();
    EXPECT_EQ(other.GetItemText(1, 1), L"moving");
    EXPECT_EQ(other.GetItemText(1, 2), L"along");
}

TEST_F(ClipboardTest, SortOrdersByTextOrNumber) {
    grid.SetRowCount(6);
    const wchar_t* texts[] = {L"a", L"B", L"9", L"10", L"x"};
    for (int row = 1; row < 6; ++row) {
        grid.SetItemText(row, 1, texts[row - 1]);
        grid.SetItemData(row, 1, row);
        // Gives each row its own height, 11 to 15, and its old number as data. "10" starts in row
        // 4, so after sorting, row 1 must have height 14 and data 4.
        grid.SetRowHeight(row, 10 + row);
    }
    ASSERT_TRUE(grid.SortTextItems(1, TRUE));
    std::vector<CString> order;
    for (int row = 1; row < 6; ++row)
        order.push_back(grid.GetItemText(row, 1));
    EXPECT_EQ(order, (std::vector<CString>{L"10", L"9", L"B", L"a", L"x"}));
    EXPECT_EQ(grid.GetRowHeight(1), 14) << "heights travel with their rows";
    EXPECT_EQ(grid.GetItemData(1, 1), 4);

    // Replaces "x", which the text sort put last, by an empty text. The three texts without a
    // number come before 9 and 10 in an undecided order among themselves, so only the last two
    // places are checked.
    grid.SetItemText(5, 1, L"");
    ASSERT_TRUE(grid.SortItems(CGridCtrl::pfnCellNumericCompare, 1, TRUE));
    order.clear();
    for (int row = 1; row < 6; ++row)
        order.push_back(grid.GetItemText(row, 1));
    EXPECT_EQ(order[3], L"9");
    EXPECT_EQ(order[4], L"10");
    EXPECT_EQ(grid.GetSortColumn(), 1);

    // Two rows, one of them fixed, leave one to sort. The call returns FALSE but still records the
    // column and the direction.
    grid.SetRowCount(2);
    EXPECT_FALSE(grid.SortTextItems(1, FALSE)) << "one row has nothing to sort";
    EXPECT_EQ(grid.GetSortColumn(), 1);
    EXPECT_FALSE(grid.GetSortAscending());
}

namespace {

// The partition sort as it recurses into both halves, kept here to compare the order it gives.
void recursiveSort(std::vector<int>& keys, std::vector<int>& rows, int low, int high) {
    if (high <= low)
        return;
    // The pivot is copied because the swaps below may move the element it came from. With keys 3,
    // 1, 2 the pivot is 1: 3 and 1 change places, lo becomes 1 and hi 0, and only the part 3, 2 is
    // left to sort.
    const int pivot = keys[(low + high) / 2];
    int lo = low, hi = high;
    while (lo <= hi) {
        while (lo < high && keys[lo] < pivot)
            ++lo;
        while (hi > low && keys[hi] > pivot)
            --hi;
        if (hi < lo)
            break;
        // Equal keys are not swapped, so their rows stay in place. This decides how ties end up,
        // and the comparison with the grid depends on it.
        if (keys[lo] != keys[hi]) {
            std::swap(keys[lo], keys[hi]);
            std::swap(rows[lo], rows[hi]);
        }
        // Both indexes move on even without a swap; two keys equal to the pivot would otherwise
        // hold the loop for ever.
        ++lo, --hi;
    }
    if (low < hi)
        recursiveSort(keys, rows, low, hi);
    if (lo < high)
        recursiveSort(keys, rows, lo, high);
}

} // namespace

// Sorts the same keys with the grid and with recursiveSort and compares the rows one by one. With
// 600 rows and only 40 key values there are many ties, and since the sort is not stable, the test
// also pins down the order of equal keys.
TEST_F(ClipboardTest, BoundedSortGivesTheOrderOfTheRecursiveOne) {
    std::mt19937 random(3);
    const int count = 600;
    grid.SetRowCount(count + 1);
    grid.SetColumnCount(2);
    // Element 0 stands for the fixed row and stays unused, so an index is also a grid row.
    std::vector<int> keys(count + 1), rows(count + 1);
    for (int row = 1; row <= count; ++row) {
        keys[row] = int(random() % 40);
        rows[row] = row;
        grid.SetItemText(row, 0, CString::formatted(L"%d", keys[row]));
        // The old row number travels as data in column 1 while the keys in column 0 are sorted, so
        // it shows where each row came from.
        grid.SetItemData(row, 1, row);
    }
    recursiveSort(keys, rows, 1, count);
    ASSERT_TRUE(grid.SortItems(CGridCtrl::pfnCellNumericCompare, 0, TRUE));
    for (int row = 1; row <= count; ++row)
        ASSERT_EQ(grid.GetItemData(row, 1), rows[row]) << "row " << row;
}

TEST_F(ClipboardTest, ClickingAHeadingSortsItsColumnOneWayThenTheOther) {
    grid.SetHeaderSort(TRUE);
    const wchar_t* texts[] = {L"b", L"d", L"a", L"c"};
    for (int row = 1; row < 5; ++row)
        grid.SetItemText(row, 2, texts[row - 1]);
    const auto column = [&] {
        CString joined;
        for (int row = 1; row < 5; ++row)
            joined += grid.GetItemText(row, 2);
        return joined;
    };
    const struct {
        const wchar_t* order;
        BOOL ascending;
    } clicks[] = {{L"abcd", TRUE}, {L"dcba", FALSE}, {L"abcd", TRUE}};
    for (const auto& expected : clicks) {
        click(0, 2);
        EXPECT_EQ(column(), expected.order);
        EXPECT_EQ(grid.GetSortColumn(), 2);
        EXPECT_EQ(grid.GetSortAscending(), expected.ascending);
    }
    // Column 2 was left ascending, so if the direction simply went on alternating, this click
    // would give a descending sort.
    click(0, 3);
    EXPECT_EQ(grid.GetSortColumn(), 3) << "another column starts ascending";
    EXPECT_TRUE(grid.GetSortAscending());
}

TEST_F(ClipboardTest, KeysCopyPasteSelectAllAndDelete) {
    grid.SetItemText(1, 1, L"a");
    grid.SetItemText(1, 2, L"b");
    grid.SetFocus();
    grid.SetSelectedRange(1, 1, 1, 2);
    // Releases Control again after the key, so that later keys such as Delete and F2 arrive
    // without it.
    const auto withControl = [&](UINT virtualKey) {
        holdKeys(true, false);
        key(grid.GetSafeHwnd(), virtualKey);
        holdKeys(false, false);
    };
    grid.SetFocusCell(1, 1);
    withControl('C');
    click(3, 2);
    withControl('V');
    EXPECT_EQ(grid.GetItemText(3, 2), L"a") << "pasted at the selection's first cell";
    EXPECT_EQ(grid.GetItemText(3, 3), L"b");
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(3, 2, 3, 3));

    // Forgets the notices of the earlier steps; what is compared below then comes from selecting
    // all.
    owner.notices.clear();
    withControl('A');
    // The 16 are the four by four cells outside the fixed row and column. Both notices name the
    // cell that was clicked before the paste.
    EXPECT_EQ(grid.GetSelectedCount(), 16);
    EXPECT_EQ(owner.only({GVN_SELCHANGING, GVN_SELCHANGED}),
              (std::vector<Notice>{{GVN_SELCHANGING, 3, 2}, {GVN_SELCHANGED, 3, 2}}));
    key(grid.GetSafeHwnd(), VK_DELETE);
    EXPECT_EQ(grid.GetItemText(1, 1), L"");
    EXPECT_EQ(grid.GetItemText(3, 3), L"");
    EXPECT_EQ(grid.GetSelectedCount(), 16) << "the selection stays";

    // With the focus cell's editor open the paste goes into the editor.
    grid.SetSelectedRange(-1, -1, -1, -1);
    grid.SetFocusCell(2, 2);
    key(grid.GetSafeHwnd(), VK_F2);
    // The messages have to be handled before the editor is open and has the focus, which is how
    // the next line finds it.
    pump();
    HWND editor = ::GetFocus();
    ASSERT_NE(editor, grid.GetSafeHwnd());
    grid.OnEditPaste();
    // The clipboard still holds the two cells copied at the start. The editor takes them as one
    // text, tab included, instead of splitting them.
    EXPECT_EQ(textOf(editor), L"a\tb");
    EXPECT_EQ(grid.GetItemText(2, 3), L"") << "nothing went into the cells";
}
