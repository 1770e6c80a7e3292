// Where cells lie, the scroll bars, bringing cells into view, and sizing to fit.

#include "grid/cells/GridCellCheck.h"
#include "grid/cells/GridCellCombo.h"
#include "tests/grid/GridFixture.h"
#include "tests/support/Files.h"

#include <map>

namespace {

// A grid of six rows and five columns with one heading row and one heading column, every cell 50
// by 20 pixels. Positions follow by multiplying: while nothing is scrolled or resized, cell (r, c)
// starts at (50c, 20r).
class GeometryTest : public GridTest {
protected:
    GeometryTest() {
        grid.SetRowCount(6);
        grid.SetColumnCount(5);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        // Column -1 stands for all columns at once; the rows are set one by one.
        grid.SetColumnWidth(-1, 50);
        for (int row = 0; row < 6; ++row)
            grid.SetRowHeight(row, 20);
    }
};

} // namespace

TEST_F(GeometryTest, RectanglesAndTheHitTest) {
    CRect rect;
    ASSERT_TRUE(grid.GetCellRect(2, 3, &rect));
    // Column 3 starts at 3 * 50 = 150 and its last pixel is 150 + 50 - 1 = 199; row 2 runs from 40
    // to 59 in the same way.
    EXPECT_EQ(rect, CRect(150, 40, 199, 59)) << "right and bottom inclusive";
    EXPECT_EQ(grid.GetCellFromPt(CPoint(160, 45)), CCellID(2, 3));
    EXPECT_EQ(grid.GetCellFromPt(CPoint(10, 45)), CCellID(2, 0));
    // With FALSE the heading column does not count as a hit, so the column comes back as -1 while
    // the row is still found.
    EXPECT_EQ(grid.GetCellFromPt(CPoint(10, 45), FALSE), CCellID(2, -1));
    EXPECT_EQ(grid.GetCellFromPt(CPoint(400, 45)).col, -1) << "past the last column";

    // With row 2 at height 0, row 3 moves up to where row 2 began: 20 for the heading plus 20 for
    // row 1.
    grid.SetRowHeight(2, 0);
    ASSERT_TRUE(grid.GetCellRect(3, 1, &rect));
    EXPECT_EQ(rect.top, 40) << "a hidden row takes no room";
}

TEST_F(GeometryTest, ScrollBarsFollowTheContent) {
    EXPECT_FALSE(grid.IsVisibleVScroll());
    // Only rows 0 to 5 got their height in the constructor, so the added ones are set here to keep
    // the sums below exact.
    grid.SetRowCount(100);
    for (int row = 6; row < 100; ++row)
        grid.SetRowHeight(row, 20);
    EXPECT_TRUE(grid.IsVisibleVScroll());
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(grid.GetSafeHwnd(), SB_VERT, &info);
    // 99 rows of 20 pixels make 1980, and the range counts from 0, so its last position is 1979.
    EXPECT_EQ(info.nMax, 99 * 20 - 1) << "the non-fixed rows' heights less one";
    CRect client;
    grid.GetClientRect(&client);
    // The page is the height left for scrolling rows, which is the client area without the 20
    // pixels of the heading row.
    EXPECT_EQ(int(info.nPage), client.bottom - 20);

    // Row 1 covers offsets 0 to 19 and row 2 covers 20 to 39, so offset 30 cuts through row 2 and
    // row 3 is the first one counted as shown from its top.
    grid.SetScrollPos32(SB_VERT, 30);
    EXPECT_EQ(grid.GetTopleftNonFixedCell(TRUE).row, 3) << "within a row the next one shows at the edge";
    CRect rect;
    EXPECT_FALSE(grid.GetCellRect(1, 1, &rect)) << "scrolled out above";
    SendMessageW(grid.GetSafeHwnd(), WM_VSCROLL, SB_LINEDOWN, 0);
    // A line down adds one row height to the present offset, 30 + 20 = 50, and does not snap to a
    // row boundary.
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 50);

    // Back at the top, row 1 is hidden and row 2 made 35 pixels high, so a single line must skip
    // the hidden row and move by 35, not by 0 or 20.
    grid.SetScrollPos32(SB_VERT, 0);
    grid.SetRowHeight(1, 0);
    grid.SetRowHeight(2, 35);
    SendMessageW(grid.GetSafeHwnd(), WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 35) << "over a hidden row by the next shown row's height";
}

TEST_F(GeometryTest, EnsureVisibleEndsWhenScrollingNoLongerMoves) {
    grid.SetRowCount(40);
    for (int row = 6; row < 40; ++row)
        grid.SetRowHeight(row, 20);
    CRect client;
    grid.GetClientRect(&client);
    grid.SetRowHeight(39, client.Height() * 3); // taller than the window: it can never be whole in view
    // Row 39 can never fit, so a loop that waited for the whole cell to show would not return. The
    // call has to stop once scrolling changes nothing, and a partly shown cell counts as visible
    // afterwards.
    grid.EnsureVisible(39, 1);
    EXPECT_TRUE(grid.IsCellVisible(39, 1));
    grid.EnsureVisible(1, 1);
    EXPECT_EQ(grid.GetTopleftNonFixedCell(TRUE).row, 1);
}

namespace {

/// Counts the scroll messages of each code that reach one window, as a hook of the thread sees them.
class ScrollCounter {
public:
    // A hook procedure gets no object pointer, so the watched window and the counts are static.
    // Two counters alive at once would therefore share them; constructing one starts the counts
    // afresh.
    explicit ScrollCounter(HWND window)
        : m_hook(SetWindowsHookExW(WH_CALLWNDPROC, seen, nullptr, GetCurrentThreadId())) {
        s_window = window;
        s_counts.clear();
    }
    // The hook has to go with the object, or the thread would keep calling it for later tests.
    ~ScrollCounter() { UnhookWindowsHookEx(m_hook); }
    // Looking up a pair that was never seen adds it with 0, so a missing message reads as a count
    // of zero.
    int count(UINT message, UINT code) const { return s_counts[{message, code}]; }
    void clear() { s_counts.clear(); }

private:
    // WH_CALLWNDPROC reports messages that are sent, before the window procedure runs; a posted
    // scroll message would not be counted. The scroll code is the low word of wParam, and the high
    // word may hold a thumb position, so it is cut off.
    static LRESULT CALLBACK seen(int code, WPARAM wParam, LPARAM lParam) {
        const auto* const call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && call->hwnd == s_window && (call->message == WM_VSCROLL || call->message == WM_HSCROLL))
            ++s_counts[{call->message, UINT(LOWORD(call->wParam))}];
        // Passed on whether or not it was counted, so that other hooks on the thread still work.
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static inline HWND s_window = nullptr;
    static inline std::map<std::pair<UINT, UINT>, int> s_counts;
    HHOOK m_hook;
};

} // namespace

TEST_F(GeometryTest, EnsureVisibleSendsALineScrollForEachShownLinePassed) {
    grid.SetRowCount(100);
    grid.SetColumnCount(30);
    grid.SetColumnWidth(-1, 50);
    for (int row = 6; row < 100; ++row)
        grid.SetRowHeight(row, 20);
    // One row and one column on the way to the target are hidden, so the number of lines sent
    // differs from the difference of the indexes.
    grid.SetRowHeight(50, 0); // hidden: no line of its own
    grid.SetColumnWidth(12, 0);
    // Counts the shown rows between the heading and the given row. With row 70 at the top, rows 1
    // to 69 less the hidden row 50 give 68, which should be 68 line messages and an offset of 1360
    // pixels.
    const auto shownRowsBefore = [&](int row) {
        int shown = 0;
        for (int r = 1; r < row; ++r)
            shown += grid.GetRowHeight(r) > 0;
        return shown;
    };
    const auto shownColumnsBefore = [&](int column) {
        int shown = 0;
        for (int c = 1; c < column; ++c)
            shown += grid.GetColumnWidth(c) > 0;
        return shown;
    };
    // Created after the set-up so that scrolling caused by resizing the grid is not counted.
    ScrollCounter counter(grid.GetSafeHwnd());
    grid.EnsureVisible(90, 25);
    EXPECT_TRUE(grid.IsCellVisible(90, 25));
    CRect cell, client;
    ASSERT_TRUE(grid.GetCellRect(90, 25, &cell));
    grid.GetClientRect(&client);
    EXPECT_LE(cell.bottom, client.bottom) << "whole in view";
    EXPECT_LE(cell.right, client.right);
    const CCellID topLeft = grid.GetTopleftNonFixedCell(TRUE);
    // Makes sure the hidden row 50 was really passed, without which the counts below would not
    // test it.
    EXPECT_GT(topLeft.row, 50);
    EXPECT_EQ(counter.count(WM_VSCROLL, SB_LINEDOWN), shownRowsBefore(topLeft.row)) << "one for each row passed";
    EXPECT_EQ(counter.count(WM_HSCROLL, SB_LINERIGHT), shownColumnsBefore(topLeft.col));
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 20 * shownRowsBefore(topLeft.row));

    counter.clear();
    grid.EnsureVisible(2, 2);
    EXPECT_EQ(grid.GetTopleftNonFixedCell(TRUE), CCellID(2, 2));
    // On the way back row 1 stays scrolled out above row 2, so one line fewer is needed than on
    // the way down: 67 where 68 were sent before. Columns behave the same.
    EXPECT_EQ(counter.count(WM_VSCROLL, SB_LINEUP), shownRowsBefore(topLeft.row) - 1);
    EXPECT_EQ(counter.count(WM_HSCROLL, SB_LINELEFT), shownColumnsBefore(topLeft.col) - 1);
    // No line may go down on the way up, which would show an overshoot being corrected.
    EXPECT_EQ(counter.count(WM_VSCROLL, SB_LINEDOWN), 0);
}

TEST_F(GeometryTest, ExpandingSharesTheSparePixelsAndNeverGoesNegative) {
    grid.SetColumnCount(3);
    grid.SetFixedColumnCount(0);
    CRect client;
    grid.GetClientRect(&client);
    // The three widths add up to exactly ten pixels less than the client area whatever its size,
    // because the last column takes up the remainder of the division.
    const int width = (client.Width() - 10) / 3;
    grid.SetColumnWidth(-1, width);
    grid.SetColumnWidth(2, client.Width() - 10 - 2 * width);
    const int before[3] = {grid.GetColumnWidth(0), grid.GetColumnWidth(1), grid.GetColumnWidth(2)};
    grid.ExpandColumnsToFit(TRUE);
    // Ten spare pixels over three columns are 3 each with 1 left over, and the first column gets
    // the odd one: 4, 3, 3.
    EXPECT_EQ(grid.GetColumnWidth(0) - before[0], 4);
    EXPECT_EQ(grid.GetColumnWidth(1) - before[1], 3);
    EXPECT_EQ(grid.GetColumnWidth(2) - before[2], 3);

    // Now the columns are too wide by three client widths and two pixels, so each should lose a
    // little over one client width. The columns of one pixel cannot give that and must stop at 0.
    grid.SetColumnWidth(0, 1);
    grid.SetColumnWidth(1, client.Width() * 4);
    grid.SetColumnWidth(2, 1);
    grid.ExpandColumnsToFit(TRUE);
    for (int column = 0; column < 3; ++column)
        EXPECT_GE(grid.GetColumnWidth(column), 0);
    EXPECT_EQ(grid.GetColumnWidth(0), 0) << "narrower than the shrink: hidden";
}

TEST_F(GeometryTest, KeysMoveTheFocusAndReportTheSelection) {
    grid.SetFocus();
    grid.SetFocusCell(1, 1);
    key(grid.GetSafeHwnd(), VK_RIGHT);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 2));
    // Shift must be down while the arrow key is handled and up again before the next step, or
    // later moves would extend the range too.
    holdKeys(false, true);
    key(grid.GetSafeHwnd(), VK_DOWN);
    holdKeys(false, false);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 2));
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(1, 2, 2, 2)) << "Shift grows the range from its start";
    // Cleared before the focus is placed, so the check also shows that SetFocusCell itself reports
    // nothing here.
    owner.notices.clear();
    grid.SetFocusCell(5, 4);
    key(grid.GetSafeHwnd(), VK_DOWN);
    key(grid.GetSafeHwnd(), VK_RIGHT);
    EXPECT_TRUE(owner.notices.empty()) << "at the edge nothing moves and nothing is sent";
    key(grid.GetSafeHwnd(), VK_TAB);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(5, 4)) << "Tab in the last cell stays";
    grid.SetFocusCell(2, 4);
    key(grid.GetSafeHwnd(), VK_TAB);
    // Column 0 is a heading, so the next row is entered at column 1.
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 1)) << "into the next row";
    // The record has run since the clear above, so this also proves that the key which stayed in
    // the last cell and the second SetFocusCell added no selection notice.
    const std::vector<Notice> expected = {{GVN_SELCHANGING, 3, 1}, {GVN_SELCHANGED, 3, 1}};
    EXPECT_EQ(owner.only({GVN_SELCHANGING, GVN_SELCHANGED}), expected);
}

TEST_F(GeometryTest, MousePressSelectsAndReleaseTellsTheOwner) {
    click(2, 2);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 2));
    EXPECT_TRUE(grid.IsCellSelected(2, 2));
    // The press with Shift keeps (2, 2) as the starting corner and stretches the range to (3, 3).
    click(3, 3, MK_SHIFT);
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(2, 2, 3, 3));
    click(0, 2);
    // The range covers rows 1 to 5, leaving out the heading row that was clicked.
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(1, 2, 5, 2)) << "a heading selects its column";
    // The commands are posted, not sent, so without pumping the count would still lack them.
    pump();
    EXPECT_EQ(owner.commands, 3) << "each release posts a command";
    const std::vector<Notice> clicks = owner.only({GVN_CLICK});
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_EQ(clicks[1], (Notice{GVN_CLICK, 3, 3}));
}

TEST_F(GeometryTest, NextItemSearchesInTheAskedDirection) {
    // Two selected cells and one modified cell lie in different rows and columns, so each
    // direction has a different reason to find or miss them.
    grid.SetItemState(2, 3, GVIS_SELECTED);
    grid.SetItemState(4, 1, GVIS_SELECTED);
    grid.SetModified(TRUE, 3, 2);
    const struct {
        CCellID start;
        int flags;
        // An empty id is the expected result when nothing matches.
        CCellID found;
    } searches[] = {
        {{0, 0}, GVNI_ALL | GVNI_SELECTED, {2, 3}},  // from the first non-fixed cell on
        {{2, 3}, GVNI_ALL | GVNI_SELECTED, {4, 1}},  // on into the following rows from their first column
        {{2, 3}, GVNI_AREA | GVNI_SELECTED, {}},     // only the columns right of the start, in every row below
        {{1, 1}, GVNI_AREA | GVNI_SELECTED, {2, 3}}, //
        {{1, 3}, GVNI_BELOW | GVNI_SELECTED, {2, 3}},  {{5, 3}, GVNI_ABOVE | GVNI_SELECTED, {2, 3}},
        {{4, 4}, GVNI_TOLEFT | GVNI_SELECTED, {4, 1}}, {{2, 1}, GVNI_TORIGHT | GVNI_SELECTED, {2, 3}},
        {{0, 0}, GVNI_ALL | GVNI_MODIFIED, {3, 2}},    {{0, 0}, GVNI_SELECTED, {}}, // no direction
    };
    for (auto search : searches)
        EXPECT_EQ(grid.GetNextItem(search.start, search.flags), search.found)
            << "from " << search.start.row << ", " << search.start.col << " with " << std::hex << search.flags;
}

TEST_F(GeometryTest, ControlClicksAddAndRemoveCellsAndListModeTakesOneRow) {
    click(1, 1);
    click(2, 2, MK_CONTROL);
    EXPECT_EQ(grid.GetSelectedCount(), 2) << "Ctrl adds to the selection";
    // The cell is already selected, so the same Ctrl click that added (2, 2) now removes (1, 1)
    // and leaves the other alone.
    click(1, 1, MK_CONTROL);
    EXPECT_EQ(grid.GetSelectedCount(), 1) << "Ctrl on a selected cell takes out only that cell";
    EXPECT_TRUE(grid.IsCellSelected(2, 2));
    click(3, 3);
    EXPECT_EQ(grid.GetSelectedCount(), 1) << "a press without Ctrl replaces the selection";
    EXPECT_TRUE(grid.IsCellSelected(3, 3));

    grid.SetListMode(TRUE);
    grid.SetSingleRowSelection(TRUE);
    click(2, 2);
    // Ctrl is held on purpose: single-row selection has to win over adding, so row 2 is dropped.
    click(4, 3, MK_CONTROL);
    EXPECT_EQ(grid.GetSelectedCellRange(), CCellRange(4, 1, 4, 4)) << "one whole row; Ctrl keeps no earlier row";
    // Four cells, since the row's heading cell in column 0 is not part of the selection.
    EXPECT_EQ(grid.GetSelectedCount(), 4);

    // A focus asked for in the heading corner lands on the first cell outside the headings.
    grid.SetFocusCell(0, 0);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1)) << "never in a heading";
}

TEST_F(GeometryTest, AutomaticSizingLeavesHiddenColumnsAlone) {
    grid.SetItemText(2, 2, L"a text that is wider than fifty pixels");
    grid.SetColumnWidth(3, 0);
    grid.AutoSize();
    EXPECT_EQ(grid.GetColumnWidth(3), 0) << "hidden stays hidden";
    // Cell (2, 2) holds the only text this test sets, so it alone decides the width of column 2.
    EXPECT_EQ(grid.GetColumnWidth(2), grid.GetCell(2, 2)->GetCellExtent(nullptr).cx);

    // With every width at 0 there is no last shown column to take the spare room, and none may be
    // brought back.
    for (int column = 0; column < 5; ++column)
        grid.SetColumnWidth(column, 0);
    grid.ExpandLastColumn();
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(grid.GetColumnWidth(column), 0) << "with every column hidden nothing grows";

    grid.SetVirtualMode(TRUE);
    grid.SetRowCount(30);
    grid.SetColumnCount(3);
    grid.SetFixedRowCount(1);
    // Changing the row and column counts may have produced hints already; only those of the sizing
    // are to be compared.
    owner.hints.clear();
    ASSERT_TRUE(grid.AutoSizeColumn(1, GVS_BOTH));
    // Rows 0 to 29 are all thirty rows, heading included, and just column 1 is asked for. The
    // default range that follows marks the end of the request.
    EXPECT_EQ(owner.hints, (std::vector<CCellRange>{{0, 1, 29, 1}, {}})) << "the rows of that column, then the end";
}

namespace {

/// The widest cell of each column and the tallest of each row, each cell measured alone outside any sizing; hidden
/// rows and columns are left out and keep their size 0.
struct Extents {
    std::vector<int> widths, heights;
};

// Gives the expected sizes for the sizing tests by asking each cell with no shared device context.
// It reads the current hidden state, so rows and columns must be hidden before it is called.
Extents extentsOf(CGridCtrl& grid) {
    // The vectors start at zero, which is what a hidden row or column keeps.
    Extents extents{std::vector<int>(size_t(grid.GetColumnCount())), std::vector<int>(size_t(grid.GetRowCount()))};
    for (int row = 0; row < grid.GetRowCount(); ++row)
        for (int column = 0; column < grid.GetColumnCount(); ++column)
            if (CGridCellBase* cell = grid.GetCell(row, column);
                cell && grid.GetRowHeight(row) > 0 && grid.GetColumnWidth(column) > 0) {
                // A cell counts only when both its row and its column are shown, so a long text in
                // a hidden row does not widen its column.
                const CSize size = cell->GetCellExtent(nullptr);
                extents.widths[size_t(column)] = std::max<int>(extents.widths[size_t(column)], size.cx);
                extents.heights[size_t(row)] = std::max<int>(extents.heights[size_t(row)], size.cy);
            }
    return extents;
}

// Listed by column index, heading columns included, to compare directly with Extents::widths.
std::vector<int> widthsOf(CGridCtrl& grid) {
    std::vector<int> widths;
    for (int column = 0; column < grid.GetColumnCount(); ++column)
        widths.push_back(grid.GetColumnWidth(column));
    return widths;
}

// Listed by row index, heading rows included, to compare directly with Extents::heights.
std::vector<int> heightsOf(CGridCtrl& grid) {
    std::vector<int> heights;
    for (int row = 0; row < grid.GetRowCount(); ++row)
        heights.push_back(grid.GetRowHeight(row));
    return heights;
}

} // namespace

// Sizing measures the cells of a whole pass on one context and each text once in each font; the sizes are those of
// each cell measured alone: the same text in the headings' smaller font first, fonts of the cells' own one after
// another, texts too long to be kept, lines broken over several rows, special cells, a hidden row, and a font
// changed between two passes.
TEST_F(GeometryTest, SizingInOnePassMeasuresEachCellAsItMeasuresAlone) {
    grid.SetRowCount(9);
    // Copied by value, so the variants below and the larger font at the end start from the font as
    // it was before any change.
    const LOGFONT normal = *grid.GetDefaultCell(FALSE, FALSE)->GetFont();
    LOGFONT small = normal, bold = normal, tall = normal;
    // Halving scales the height whether it is stored as positive or negative.
    small.lfHeight = normal.lfHeight / 2;
    bold.lfWeight = FW_BOLD;
    tall.lfHeight = normal.lfHeight * 2;
    grid.GetDefaultCell(TRUE, FALSE)->SetFont(&small);
    const wchar_t* kinds[] = {L"Beam", L"Column", L"Brace", L"Beam", L"Plate"};
    // Column 1 reads "Beam" in every row, heading included. The heading is measured first in the
    // small font, so a size remembered by text alone would make the whole column too narrow. The
    // other columns mix texts that recur.
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 5; ++column)
            grid.SetItemText(row, column, column == 1 ? L"Beam" : kinds[(row + column) % 5]);
    // Bold, tall and bold again in neighbouring rows of one column make the pass change fonts and
    // return to an earlier one.
    grid.GetCell(2, 2)->SetFont(&bold);
    grid.GetCell(3, 2)->SetFont(&tall);
    grid.GetCell(4, 2)->SetFont(&bold);
    grid.SetItemText(5, 3, L"A text longer than any that the sizing keeps");
    grid.SetItemText(6, 3, L"Two lines\nof a broken text");
    grid.SetItemFormat(6, 3, DT_WORDBREAK);
    grid.SetCellType(7, 2, const_cast<CRuntimeClass*>(RUNTIME_CLASS(CGridCellCheck)));
    grid.SetCellType(7, 4, const_cast<CRuntimeClass*>(RUNTIME_CLASS(CGridCellCombo)));
    grid.SetItemText(7, 4, L"Column");
    // Hidden before the expected sizes are taken; its wide text must not affect column 4.
    grid.SetRowHeight(8, 0);
    grid.SetItemText(8, 4, L"A hidden row's text, wider than the others");
    const Extents alone = extentsOf(grid);
    // Guards the premise of the test: if the two fonts gave nearly the same width, a mix-up
    // between them would go unnoticed. The heading must be at least two pixels narrower.
    ASSERT_LT(grid.GetCell(0, 1)->GetTextExtent(L"Beam").cx + 1, grid.GetCell(1, 1)->GetTextExtent(L"Beam").cx)
        << "the heading's font is the smaller";

    grid.AutoSizeColumns();
    EXPECT_EQ(widthsOf(grid), alone.widths);
    grid.AutoSizeRows();
    EXPECT_EQ(heightsOf(grid), alone.heights);
    // Spoils all the widths, so AutoSize has to work them out again and cannot pass on the results
    // of the calls before it.
    grid.SetColumnWidth(-1, 5);
    grid.AutoSize();
    EXPECT_EQ(widthsOf(grid), alone.widths);
    EXPECT_EQ(heightsOf(grid), alone.heights);

    // A larger font for every cell: the next pass measures anew.
    LOGFONT large = normal;
    large.lfHeight *= 2;
    CFont font;
    font.CreateFontIndirect(&large);
    grid.SendMessage(WM_SETFONT, WPARAM(font.GetSafeHandle()), FALSE);
    // Measured again after the font message, because the earlier expected sizes belong to the old
    // font.
    const Extents larger = extentsOf(grid);
    grid.AutoSizeColumns();
    EXPECT_EQ(widthsOf(grid), larger.widths);
    // Column 1 has the same text throughout, so its growth shows that the new font took effect and
    // the comparison above is not between old sizes.
    EXPECT_GT(larger.widths[1], alone.widths[1]);
}

// A file read into the grid: each row is as tall as its first text and each column as wide as its widest cell,
// every cell measured as it measures alone.
TEST_F(GeometryTest, ALoadedFileIsSizedAsEachCellMeasuresAlone) {
    const CString file = sandbox.path(L"parts.txt");
    // Row 2 starts with an empty field and row 3 has one in the middle, to cover cells without
    // text. The line break at the end must not add a sixth row.
    writeBytes(file,
               "Name,Kind,Grade\r\nB1,Beam,S235\r\n,Column,S355 with a long note\r\nB1,,S235\r\nP7,Plate,S235\r\n");
    ASSERT_TRUE(grid.Load(file, L','));
    ASSERT_EQ(grid.GetRowCount(), 5);
    EXPECT_EQ(widthsOf(grid), extentsOf(grid).widths);
    // Starts below the heading row, whose height is not checked here.
    for (int row = 1; row < grid.GetRowCount(); ++row) {
        const CString first = grid.GetItemText(row, 0);
        // A row without a first text has nothing to measure and takes the height of the heading
        // column's default cell, which is the case for row 2.
        EXPECT_EQ(grid.GetRowHeight(row), first.IsEmpty() ? grid.GetDefaultCell(TRUE, FALSE)->GetHeight()
                                                          : grid.GetCell(row, 0)->GetTextExtent(first).cy)
            << row;
    }
}
