// The cell list: cell records and their scopes, drawing, and what mouse and keys do to check boxes, buttons, the
// in-place edit and the drop list, with the messages the parent receives.

#include "lists/CCellListCtrl.h"
#include "lists/PlComboList.h"
#include "tests/support/HostTest.h"
#include "tests/support/Input.h"
#include "tests/support/RecordingParent.h"
#include "tests/support/Windows.h"

#include <functional>

namespace {

// The values are column positions, and the parent also receives them as lParam of the check box
// and button messages.
enum Column { NameColumn, CheckColumn, KindColumn, ActionColumn };

class TestCellList : public CCellListCtrl {
public:
    // Null while no drop list is open, so the tests use it to ask whether one is. The pointer is
    // good only as long as that list stays open.
    PlComboList* dropList() const { return m_dropList.get(); }
    bool editing() const { return m_editActive; }
    CEdit& edit() { return m_edit; }
};

// The parent is declared before the list, so the list is destroyed first, while its parent still
// exists.
struct CellList : HostTest {
    ParkedCursor parked;
    RecordingParent parent{520, 260};
    TestCellList list;
    CStringArray kinds{L"Plate", L"Angle", L"Channel", L"Tube"};
    // The text and the cell of each commit, with the row in x and the column in y. A test that
    // sets its own onMessage replaces the handler that fills this.
    std::vector<std::pair<CString, CPoint>> committed;

    CellList() {
        EXPECT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL,
                                CRect(10, 10, 510, 250), &parent, 100));
        list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
        // The rows are made before the handler is set, so nothing sent while filling is counted as
        // a commit.
        fill();
        parent.onMessage = [this](const RecordedMessage& m, LRESULT&) {
            if (m.message == WM_LISTCELL_TEXT_COMMITTED) {
                const auto* data = reinterpret_cast<const ListCellNotifyData*>(m.wParam);
                committed.push_back({data->text, CPoint(data->item, data->subitem)});
            }
        };
        pumpFor(20);
    }

    /// Four columns and three rows, made anew.
    void fill() {
        // The columns must be there before the rows, because a row gets records only for the
        // columns that exist when it is inserted.
        list.DeleteAllItems();
        while (list.GetColumns() > 0)
            list.DeleteColumn(0);
        list.InsertColumn(NameColumn, L"Name", LVCFMT_LEFT, 120);
        list.InsertColumn(CheckColumn, L"Use", LVCFMT_LEFT, 80);
        list.InsertColumn(KindColumn, L"Kind", LVCFMT_LEFT, 140);
        list.InsertColumn(ActionColumn, L"Action", LVCFMT_LEFT, 100);
        for (int row = 0; row < 3; ++row) {
            list.InsertItem(row, CString::formatted(L"Part %d", row + 1));
            list.SetCheckbox(row, CheckColumn, 0);
            // The row number serves as the initial entry: row 0 shows Plate, row 1 Angle and row 2
            // Channel. Several tests rely on these texts.
            list.SetComboBox(row, KindColumn, TRUE, &kinds, 5, row);
            list.SetItemText(row, ActionColumn, L"Edit");
            list.SetButton(row, ActionColumn, 0);
        }
    }

    CPoint centreOf(int row, int col) {
        CRect rect;
        list.GetSubItemRect(row, col, LVIR_BOUNDS, rect);
        return rect.CenterPoint();
    }
    // Keeps the order in which the parent received the list's five messages and drops all others,
    // so that a whole sequence can be compared.
    std::vector<UINT> listMessages() const {
        std::vector<UINT> found;
        for (UINT m : parent.order())
            if (m == WM_CELLLIST_CHECKBOX_CLICKED || m == WM_CELLLIST_BUTTON_CLICKED ||
                m == WM_CELLLIST_COMBO_SELECTION || m == WM_LISTCELL_TEXT_COMMITTED || m == WM_LISTCELL_DBLCLICKED)
                found.push_back(m);
        return found;
    }
};

} // namespace

TEST_F(CellList, RecordsFollowTheirRowAndRefuseWhatTheyDoNotHave) {
    EXPECT_EQ(list.InsertItem(-1, L"refused"), -1);
    EXPECT_EQ(list.GetItemText(1, KindColumn), CString(L"Angle")) << "the initial entry is written into the cell";
    CStringArray two{L"A", L"B"};
    // Index 7 of two entries is not an error: the call succeeds and the cell takes entry 0.
    EXPECT_TRUE(list.SetComboBox(2, KindColumn, TRUE, &two, 5, 7));
    EXPECT_EQ(list.GetItemText(2, KindColumn), CString(L"A")) << "an initial index beyond the entries takes 0";
    EXPECT_FALSE(list.SetComboBox(2, KindColumn, TRUE, nullptr, 5, 0));

    // The list keeps a pointer to its own records in the native item parameter, as the compare
    // function of the sort test shows. A caller's lParam must therefore be put aside as user data,
    // or the row would lose its records.
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = 1;
    item.lParam = 4711;
    EXPECT_TRUE(list.SetItem(&item));
    EXPECT_EQ(list.GetItemData(1), 4711U) << "a parameter goes to the user data";
    EXPECT_EQ(list.GetCheckbox(1, CheckColumn), 0) << "and the records stay";
    // The same structure now inserts a row behind the three others, and its parameter again
    // arrives as user data.
    item.iItem = 3;
    item.lParam = 99;
    EXPECT_EQ(list.InsertItem(&item), 3);
    EXPECT_EQ(list.GetItemData(3), 99U);

    list.InsertColumn(4, L"Later", LVCFMT_LEFT, 60);
    EXPECT_FALSE(list.SetCheckbox(0, 4, 1)) << "a row made before the column has no record for it";
    EXPECT_EQ(list.GetCheckbox(0, 4), -1);
    // A cell without a record answers with a value that is no colour, and a row that does not
    // exist has item data 0.
    EXPECT_EQ(list.GetItemBkColor(0, 9), 0xFFFFFFFFU);
    EXPECT_EQ(list.GetItemData(17), 0U);
}

// A row of -1 stands for all rows and a column of -1 for all columns; both together colour the 3 x
// 4 = 12 cells.
TEST_F(CellList, ColourScopesWidenForInvalidRowsAndColumns) {
    struct Case {
        int row, col;
        std::vector<std::pair<int, int>> coloured;
    };
    const COLORREF red = RGB(200, 0, 0);
    const Case cases[] = {
        {1, 2, {{1, 2}}},
        {-1, 2, {{0, 2}, {1, 2}, {2, 2}}},
        {1, -1, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}},
        {-1, -1, {{0, 0}, {2, 3}, {1, 1}}},
    };
    for (const Case& c : cases) {
        // Resets the whole list, so that the count below holds only what this case coloured.
        list.SetItemBkColor(-1, -1, GetSysColor(COLOR_WINDOW), false);
        list.SetItemBkColor(c.row, c.col, red, false);
        int count = 0;
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 4; ++col)
                count += list.GetItemBkColor(r, col) == red;
        // For the scope of the whole list only three cells are named here; the count of 12 covers
        // the others.
        for (const auto& [r, col] : c.coloured)
            EXPECT_EQ(list.GetItemBkColor(r, col), red) << c.row << "," << c.col;
        if (c.row >= 0 && c.col >= 0) {
            EXPECT_EQ(count, 1);
        }
        if (c.row == -1 && c.col == -1) {
            EXPECT_EQ(count, 12);
        }
    }
    // 0xFFFFFFFF sets no text colour, so the cell still answers with the system's.
    EXPECT_TRUE(list.SetItemText(0, 1, nullptr, 0xFFFFFFFF, RGB(1, 2, 3)));
    EXPECT_EQ(list.GetItemTextColor(0, 1), GetSysColor(COLOR_WINDOWTEXT));
}

TEST_F(CellList, GeometryToolIdsAndTheHeader) {
    CRect first, second;
    // A plain list view gives the bounds of the whole row for column 0. This list narrows them to
    // the first cell, and centreOf depends on that.
    list.GetSubItemRect(0, 0, LVIR_BOUNDS, first);
    list.GetSubItemRect(0, 1, LVIR_BOUNDS, second);
    EXPECT_EQ(first.right, second.left) << "column 0 ends where column 1 begins";
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    // An id is the row times 1000 plus the column plus 1, so cell (2, 3) has 2004. The added 1
    // keeps cell (0, 0) from having id 0.
    EXPECT_EQ(list.OnToolHitTest(centreOf(0, 0), &info), 1);
    EXPECT_EQ(list.OnToolHitTest(centreOf(2, 3), &info), 2004);
    // This value makes the tooltip ask for its text when it is shown, which is the request the
    // next test sends.
    EXPECT_EQ(info.lpszText, LPSTR_TEXTCALLBACKW);
    list.ClearHeaderCtrl();
    EXPECT_EQ(list.GetColumns(), 0);
}

TEST_F(CellList, ATipIsCutToItsBuffer) {
    list.SetItemToolTipText(0, 0, CString(L'x', 120));
    const CPoint point = centreOf(0, 0);
    CPoint screen = point;
    list.ClientToScreen(&screen);
    SetCursorPos(screen.x, screen.y);
    pumpFor(30);
    NMTTDISPINFOW request{};
    request.hdr.hwndFrom = list.m_hWnd;
    // Id 1 is that of cell (0, 0), the cell under the pointer.
    request.hdr.idFrom = 1;
    request.hdr.code = TTN_NEEDTEXTW;
    // Starts at 5, so that the 0 checked below must have been written by the handler.
    LRESULT result = 5;
    list.OnToolTipText(1, &request.hdr, &result);
    EXPECT_EQ(result, 0);
    // The request's own buffer holds 80 characters, which leaves 79 beside the terminating null.
    EXPECT_EQ(wcslen(request.szText), 79U);
}

TEST_F(CellList, ACheckBoxTogglesOnThePressAndTellsTheParentOnce) {
    // Only the press is sent here, and the button stays down until releaseButton, so the state in
    // between can be checked.
    pressAt(list, centreOf(1, CheckColumn));
    EXPECT_EQ(list.GetCheckbox(1, CheckColumn), 1) << "on the press";
    releaseButton();
    ASSERT_EQ(parent.received(WM_CELLLIST_CHECKBOX_CLICKED).size(), 1U);
    EXPECT_EQ(parent.received(WM_CELLLIST_CHECKBOX_CLICKED)[0].wParam, 1U);
    EXPECT_EQ(parent.received(WM_CELLLIST_CHECKBOX_CLICKED)[0].lParam, CheckColumn);
    // Waits until the next click can no longer count as the second half of a double click.
    pumpFor(static_cast<int>(GetDoubleClickTime()) + 50);
    clickAt(list, centreOf(1, CheckColumn));
    EXPECT_EQ(list.GetCheckbox(1, CheckColumn), 0);

    // The column -1 disables the whole row, its check box included.
    list.SetEnabled(2, -1, FALSE);
    list.SetCurSel(0);
    parent.messages.clear();
    clickAt(list, centreOf(2, CheckColumn));
    EXPECT_EQ(list.GetCheckbox(2, CheckColumn), 0) << "a disabled cell ignores the press";
    EXPECT_EQ(list.GetCurSel(), 0) << "and the selection stays";
    EXPECT_TRUE(parent.received(WM_CELLLIST_CHECKBOX_CLICKED).empty());
}

// Unlike the check box, which tells the parent once for press and release together, a button sends
// nothing while the mouse button is down.
TEST_F(CellList, AButtonReportsItsClickAfterTheRelease) {
    pressAt(list, centreOf(0, ActionColumn));
    EXPECT_TRUE(parent.received(WM_CELLLIST_BUTTON_CLICKED).empty());
    releaseButton();
    ASSERT_EQ(parent.received(WM_CELLLIST_BUTTON_CLICKED).size(), 1U);
    EXPECT_EQ(parent.received(WM_CELLLIST_BUTTON_CLICKED)[0].wParam, 0U);
    EXPECT_EQ(parent.received(WM_CELLLIST_BUTTON_CLICKED)[0].lParam, ActionColumn);
}

TEST_F(CellList, TheDropListOpensInTheCurrentRowAndKeysWorkIt) {
    clickAt(list, centreOf(1, KindColumn));
    // Waits after the first click too, so that a list opening late would be noticed.
    pumpFor(150);
    EXPECT_EQ(list.dropList(), nullptr) << "the first click only selects the row";
    clickAt(list, centreOf(1, KindColumn));
    pumpFor(150);
    ASSERT_NE(list.dropList(), nullptr);
    EXPECT_EQ(list.dropList()->GetCount(), 4);
    EXPECT_EQ(list.dropList()->GetCurSel(), 1) << "the cell's entry";

    parent.messages.clear();
    // From entry 1, Angle, the key goes to entry 2, Channel. The wait lets the cell catch up with
    // the list.
    pressKey(VK_DOWN);
    pumpFor(120);
    EXPECT_EQ(list.GetItemText(1, KindColumn), CString(L"Channel")) << "the cell follows at once";
    EXPECT_TRUE(listMessages().empty()) << "without telling the parent";

    pressKey(VK_RETURN);
    pumpFor(120);
    EXPECT_EQ(list.dropList(), nullptr);
    // The order is part of the check: first the selection message, then the commit with the text.
    EXPECT_EQ(listMessages(), (std::vector<UINT>{WM_CELLLIST_COMBO_SELECTION, WM_LISTCELL_TEXT_COMMITTED}));
    ASSERT_EQ(committed.size(), 1U);
    EXPECT_EQ(committed[0].first, CString(L"Channel"));
    EXPECT_EQ(committed[0].second, CPoint(1, KindColumn));
}

TEST_F(CellList, EscapeInTheDropListRestoresTheTextItOpenedWith) {
    clickAt(list, centreOf(0, KindColumn));
    clickAt(list, centreOf(0, KindColumn));
    pumpFor(150);
    ASSERT_NE(list.dropList(), nullptr);
    // The key has already written the last entry into the cell, so Escape has to put the text back
    // and not merely close the list.
    pressKey(VK_END);
    pumpFor(120);
    EXPECT_EQ(list.GetItemText(0, KindColumn), CString(L"Tube"));
    pressKey(VK_ESCAPE);
    pumpFor(120);
    EXPECT_EQ(list.dropList(), nullptr);
    EXPECT_EQ(list.GetItemText(0, KindColumn), CString(L"Plate"));
    EXPECT_TRUE(committed.empty());
}

TEST_F(CellList, TheEditCommitsOnceOnEnterAndNotAtAllOnEscape) {
    // The row -1 allows editing in the name cells of all rows. The first click below makes the row
    // current and the second opens the edit.
    list.EnableEditing(-1, NameColumn, TRUE);
    clickAt(list, centreOf(1, NameColumn));
    clickAt(list, centreOf(1, NameColumn));
    ASSERT_TRUE(list.editing()) << "the second click edits";
    // The typed text replaces "Part 2" and is not added to it.
    typeText(L"Stiffener");
    pressKey(VK_RETURN);
    EXPECT_FALSE(list.editing());
    EXPECT_EQ(list.GetItemText(1, NameColumn), CString(L"Stiffener"));
    ASSERT_EQ(committed.size(), 1U) << "reported once";
    EXPECT_EQ(committed[0].second, CPoint(1, NameColumn));

    // Row 1 is still current, so a single click is enough this time.
    clickAt(list, centreOf(1, NameColumn));
    ASSERT_TRUE(list.editing());
    typeText(L"Lost");
    pressKey(VK_ESCAPE);
    EXPECT_FALSE(list.editing());
    EXPECT_EQ(list.GetItemText(1, NameColumn), CString(L"Stiffener")) << "Escape keeps the old text";
    EXPECT_EQ(committed.size(), 1U);

    clickAt(list, centreOf(1, NameColumn));
    ASSERT_TRUE(list.editing());
    typeText(L"Kept");
    // Setting the text from code is not held to the typing limit, so the check only asks for no
    // more than 200. The edit is emptied again before the limit itself is tried.
    list.edit().SetWindowText(CString(L'y', 200));
    EXPECT_LE(list.edit().GetWindowTextLength(), 200);
    list.edit().SetWindowText(L"");
    // Of the 140 characters typed, the last 12 are refused.
    typeText(CString(L'z', 140));
    EXPECT_EQ(list.edit().GetWindowTextLength(), 128) << "typing stops at 128 characters";
    // The edit belongs to row 1. Its text must be stored before row 0 goes, for afterwards the
    // same cell is in row 0.
    EXPECT_TRUE(list.DeleteItem(0)) << "deleting a row under the edit ends it first";
    EXPECT_FALSE(list.editing());
    EXPECT_EQ(list.GetItemText(0, NameColumn), CString(L'z', 128)) << "into its own cell, now row 0";
}

TEST_F(CellList, AChangeOfRowsOrColumnsEndsTheEditFirst) {
    // The list hands its own records to the compare function; the caller's data is the first cell's.
    const PFNLVCOMPARE descending = [](LPARAM first, LPARAM second, LPARAM) {
        const auto key = [](LPARAM row) { return reinterpret_cast<const CxItemRow*>(row)->cells[0].userData; };
        return key(first) < key(second) ? 1 : key(first) > key(second) ? -1 : 0;
    };
    struct Case {
        const char* change;
        std::function<void()> make;
        int landsInRow; // -1: the rows are gone
    };
    // The edit is opened in row 1 each time. A row inserted above moves it to row 2, deleting row
    // 0 moves it to row 0, and a change of columns leaves its row alone.
    const Case cases[] = {
        {"insert a row above", [&] { list.InsertItem(0, L"New"); }, 2},
        {"delete a row above", [&] { list.DeleteItem(0); }, 0},
        {"delete every row", [&] { list.DeleteAllItems(); }, -1},
        {"sort", [&] { list.SortItems(descending, 0); }, 0},
        {"insert a column", [&] { list.InsertColumn(0, L"First", LVCFMT_LEFT, 50); }, 1},
        {"delete a column", [&] { list.DeleteColumn(CheckColumn); }, 1},
    };
    for (const Case& c : cases) {
        // Each case alters rows or columns, so the list is built anew, and editing has to be
        // allowed again for the new rows.
        fill();
        for (int row = 0; row < 3; ++row)
            list.SetItemData(row, row == 1 ? 30 : 10 * (row + 1)); // the edited row sorts first
        list.SetCurSel(-1); // no current cell: the first click selects, the second edits
        committed.clear();
        list.EnableEditing(-1, NameColumn, TRUE);
        clickAt(list, centreOf(1, NameColumn));
        clickAt(list, centreOf(1, NameColumn));
        ASSERT_TRUE(list.editing()) << c.change;
        typeText(L"edited");
        c.make();
        EXPECT_FALSE(list.editing()) << c.change;
        ASSERT_EQ(committed.size(), 1U) << c.change;
        // The commit names the cell as it was before the change, whatever row the text lies in
        // afterwards.
        EXPECT_EQ(committed[0], std::pair(CString(L"edited"), CPoint(1, NameColumn)))
            << "the edited cell, " << c.change;
        // Looks through all columns, because inserting one in front moves the names to column 1.
        // With the rows gone the loop has nothing to check.
        for (int row = 0; row < list.GetItemCount(); ++row) {
            bool found = false;
            for (int col = 0; col < list.GetColumns(); ++col)
                found = found || list.GetItemText(row, col) == L"edited";
            EXPECT_EQ(found, row == c.landsInRow) << c.change << ", row " << row;
        }
    }

    // The drop list writes into its cell as well: it closes, and its cell gets back the text it opened with.
    fill();
    list.SetCurSel(-1);
    committed.clear();
    clickAt(list, centreOf(1, KindColumn));
    pumpFor(150);
    clickAt(list, centreOf(1, KindColumn));
    pumpFor(150);
    ASSERT_NE(list.dropList(), nullptr);
    pressKey(VK_DOWN);
    pumpFor(120);
    EXPECT_EQ(list.GetItemText(1, KindColumn), CString(L"Channel"));
    parent.messages.clear();
    // The row goes from 1 to 2. The drop list must close first, or it would write into a cell that
    // has moved.
    list.InsertItem(0, L"New");
    EXPECT_EQ(list.dropList(), nullptr);
    // With the list closed, Enter must no longer take an entry or tell the parent.
    pressKey(VK_RETURN);
    pumpFor(150);
    EXPECT_EQ(list.GetItemText(2, KindColumn), CString(L"Angle"));
    EXPECT_TRUE(listMessages().empty());
}

TEST_F(CellList, ADoubleClickOffersEditingToTheParent) {
    list.SetCurSel(0);
    // fill() allows no editing. The parent allows it for just this cell while it handles the
    // message, so the list must look at the permission after sending and not before.
    parent.onMessage = [this](const RecordedMessage& m, LRESULT&) {
        if (m.message == WM_LISTCELL_DBLCLICKED) {
            const auto* data = reinterpret_cast<const ListCellNotifyData*>(m.wParam);
            list.EnableEditing(data->item, data->subitem, TRUE);
        }
    };
    clickAt(list, centreOf(2, NameColumn), true);
    ASSERT_EQ(parent.received(WM_LISTCELL_DBLCLICKED).size(), 1U);
    EXPECT_TRUE(list.editing());
    CRect edit, cell;
    list.edit().GetWindowRect(&edit);
    // The edit's rectangle is in screen coordinates and must be converted before it is compared
    // with the cell's.
    list.ScreenToClient(&edit);
    list.GetSubItemRect(2, NameColumn, LVIR_BOUNDS, cell);
    EXPECT_EQ(edit.Height(), cell.Height() + 10);
}

TEST_F(CellList, ACheckedBoxShowsItsMark) {
    list.SetCheckbox(0, CheckColumn, 1);
    list.SetCheckbox(1, CheckColumn, 0);
    // Selects a row that is not examined, so that the highlight does not colour the pixels read
    // below.
    list.SetCurSel(2);
    list.RedrawWindow();
    CRect rect;
    list.GetSubItemRect(0, CheckColumn, LVIR_BOUNDS, rect);
    // The mark starts 9 pixels right of the box, which stands 2 pixels into the cell, and 3 pixels down.
    const int x = rect.left + 2 + 9, y = rect.top + 3 + 1;
    EXPECT_EQ(pixelAt(list, x, y), RGB(0, 0, 0));
    list.GetSubItemRect(1, CheckColumn, LVIR_BOUNDS, rect);
    // The box is about as wide as the cell is high, so the pixel is taken midway between its left
    // and right edges.
    const int boxRight = rect.left + 1 + rect.Height() - 1;
    EXPECT_EQ(pixelAt(list, (rect.left + 2 + boxRight) / 2, rect.top + rect.Height() / 2), GetSysColor(COLOR_WINDOW))
        << "an unchecked box is empty";
}

TEST_F(CellList, TheDropListLaysItselfOutInWholeItemsAndFollowsTheMouse) {
    // More entries than the list shows, so that the bar can move.
    CStringArray many;
    for (int k = 1; k <= 20; ++k)
        many.Add(CString::formatted(L"Entry %d", k));
    // The last argument makes Entry 2 the cell's entry; its index is 1.
    ASSERT_TRUE(list.SetComboBox(1, KindColumn, TRUE, &many, 5, 1));
    clickAt(list, centreOf(1, KindColumn));
    pumpFor(150);
    clickAt(list, centreOf(1, KindColumn));
    pumpFor(150);
    PlComboList* drop = list.dropList();
    ASSERT_NE(drop, nullptr);
    CRect window, client, box, bar;
    drop->GetWindowRect(&window);
    drop->GetClientRect(&client);
    drop->m_list.GetWindowRect(&box);
    drop->m_scrollBar.GetWindowRect(&bar);
    drop->ScreenToClient(&box);
    drop->ScreenToClient(&bar);
    const int item = drop->m_list.GetItemHeight(0);
    ASSERT_GT(item, 0);
    // Four pixels of the window's height belong to the frame, and the rest must hold whole lines.
    const int whole = window.Height() - 4;
    EXPECT_EQ(whole % item, 0) << "cut to whole items, plus four pixels";
    EXPECT_GT(whole, 0);
    EXPECT_EQ(box, CRect(1, 1, client.Width() - 20, 1 + whole)) << "the list beside a bar of twenty pixels";
    EXPECT_EQ(bar, CRect(client.Width() - 20, 1, client.Width(), 1 + whole));
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    drop->m_scrollBar.GetScrollInfo(&info, SIF_ALL);
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 20) << "one step for each entry";
    // A page smaller than the number of entries is what gives the bar room to move.
    ASSERT_LT(info.nPage, 20U);
    EXPECT_EQ(info.nPage, UINT(whole / item));
    EXPECT_EQ(info.nPos, 1) << "at the cell's entry";
    EXPECT_EQ(drop->m_list.GetTopIndex(), 0) << "the selected entry is the second line";

    // The selection follows the pointer over the entries, without a click.
    CRect third;
    drop->m_list.GetItemRect(2, &third);
    CPoint over = third.CenterPoint();
    drop->m_list.ClientToScreen(&over);
    SetCursorPos(over.x, over.y);
    // Entry 3 becomes selected in the list, while the cell still shows Entry 2.
    pumpFor(250);
    EXPECT_EQ(drop->GetCurSel(), 2);
    EXPECT_EQ(list.GetItemText(1, KindColumn), CString(L"Entry 2")) << "following the pointer takes nothing yet";

    // Moves the pointer to the corner of the screen, so that it does not draw the selection back
    // while the key is tried.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    pumpFor(100);
    pressKey(VK_END);
    pumpFor(120);
    // The pointer leaving the list must not have closed it, and it must still be the same window.
    ASSERT_EQ(list.dropList(), drop);
    // The system keeps a bar's position within its range less the page.
    EXPECT_EQ(drop->m_scrollBar.GetScrollPos(), int(info.nMax) - int(info.nPage) + 1) << "the bar goes to its end";
    EXPECT_EQ(list.GetItemText(1, KindColumn), CString(L"Entry 20")) << "and the cell takes the last entry";
}

TEST_F(CellList, ABoxWithoutAStateIsDrawnAsText) {
    // A state of -1 means that the cell has no box, unlike 0, which is an empty box.
    list.SetCheckbox(0, CheckColumn, -1);
    list.SetItemText(0, CheckColumn, L"n/a");
    list.SetCheckbox(1, CheckColumn, 0);
    list.SetCurSel(2);
    list.RedrawWindow();
    // Row 1, with its empty box, is the counter-check: the same pixel shows the box's edge there
    // and the plain background in row 0.
    for (const auto& [row, boxed] : {std::pair{0, false}, std::pair{1, true}}) {
        CRect rect;
        list.GetSubItemRect(row, CheckColumn, LVIR_BOUNDS, rect);
        // The box's sunken edge runs down its left side, 2 pixels into the cell.
        EXPECT_EQ(pixelAt(list, rect.left + 2, rect.top + rect.Height() / 2),
                  GetSysColor(boxed ? COLOR_BTNSHADOW : COLOR_WINDOW))
            << row;
    }
}
