// The two editable report lists: the row follower with its callbacks, and the list edited in place.

#include "lists/CMyListCtrl.h"
#include "lists/MyListCtrl.h"
#include "tests/support/HostTest.h"
#include "tests/support/Input.h"
#include "tests/support/RecordingParent.h"

#include <functional>

namespace {

// Both callbacks log here, 's' for a selection and 'a' for an activation, so one comparison checks
// kind, row and order together. The log outlives a test, so it has to be cleared before its
// contents count.
std::vector<std::pair<char, int>> calls;
void selected(int row) {
    calls.push_back({'s', row});
}
void activated(int row) {
    calls.push_back({'a', row});
}

class TestEditList : public CMyListCtrl {
public:
    bool editing() const { return m_editActive; }
    CEdit& edit() { return m_edit; }
};

/// A parent with an edited list of four rows.
struct ReportWindows {
    // Members are built in this order and destroyed in reverse, so the child list goes before the
    // parent window it was created on.
    ParkedCursor parked;
    RecordingParent parent{420, 220};
    TestEditList list;
    // The point holds a cell, not a position on the screen: x is the row and y the column, so
    // CPoint(2, 1) is the Length cell of the third row.
    std::vector<std::pair<CString, CPoint>> committed;
    // The default gives a single-selection list; passing 0 leaves the style out and gives one with
    // multiple selection.
    explicit ReportWindows(DWORD selection = LVS_SINGLESEL) {
        EXPECT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | selection, CRect(10, 10, 410, 210), &parent, 7));
        list.InsertColumn(0, L"Mark", LVCFMT_LEFT, 100);
        list.InsertColumn(1, L"Length", LVCFMT_RIGHT, 100);
        list.InsertColumn(2, L"Note", LVCFMT_LEFT, 150);
        // Row r holds P(r+1), 100 * (r+1) and a dash, so row 2 reads P3, 300 and "-".
        for (int row = 0; row < 4; ++row) {
            list.InsertItem(row, CString::formatted(L"P%d", row + 1));
            list.SetItemText(row, 1, CString::formatted(L"%d", 100 * (row + 1)));
            list.SetItemText(row, 2, L"-");
        }
        // Set only after the rows are filled. The message carries a pointer, so text and cell are
        // taken out while it is being handled. The handler captures this object's address, so the
        // object must stay where it is.
        parent.onMessage = [this](const RecordedMessage& m, LRESULT&) {
            if (m.message == WM_LISTCELL_TEXT_COMMITTED) {
                const auto* data = reinterpret_cast<const ListCellNotifyData*>(m.wParam);
                committed.push_back({data->text, CPoint(data->item, data->subitem)});
            }
        };
        pumpFor(20);
    }
    // For column 0 a list view gives the bounds of the whole row. With columns of 100, 100 and 150
    // pixels that centre is at about 175, which lies in column 1 and not in Mark.
    CPoint centreOf(int row, int col) {
        CRect rect;
        list.GetSubItemRect(row, col, LVIR_BOUNDS, &rect);
        return rect.CenterPoint();
    }
    /// Two clicks, apart enough not to be a double click.
    void clickTwice(int row, int col) {
        // The first click makes the cell current and the second opens the edit, provided that the
        // cell was not current before.
        clickAt(list, centreOf(row, col));
        pumpFor(static_cast<int>(GetDoubleClickTime()) + 50);
        clickAt(list, centreOf(row, col));
    }
};

// HostTest comes first among the bases, so it is set up before the windows are created and is
// still there while they are destroyed.
struct EditList : HostTest, ReportWindows {};

} // namespace

TEST(RowFollower, KeysMoveTheCurrentRowWithinTheCountAndCallBack) {
    const ParkedCursor parked;
    RecordingParent parent;
    MyListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 300), &parent, 3));
    // Create was not given LVS_REPORT, so the list has to add that style itself.
    EXPECT_TRUE(list.GetStyle() & LVS_REPORT);
    list.InsertColumn(0, L"Row", LVCFMT_LEFT, 100);
    for (int row = 0; row < 10; ++row)
        list.InsertItem(row, CString::formatted(L"%d", row));
    // The count is set by hand, apart from the rows inserted. With 10 the last row that the keys
    // reach is 9.
    list.m_rowCount = 10;
    list.m_selectCallback = selected;
    list.m_activateCallback = activated;
    calls.clear();
    EXPECT_EQ(list.SetCurSel(0, 0), 0);
    list.SendMessage(WM_KEYDOWN, VK_UP);
    EXPECT_EQ(list.m_currentRow, 0);
    list.SendMessage(WM_KEYDOWN, VK_NEXT);
    EXPECT_EQ(list.m_currentRow, 9);
    list.SendMessage(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(list.m_currentRow, 9);
    list.SendMessage(WM_KEYDOWN, VK_UP);
    list.SendMessage(WM_KEYDOWN, VK_PRIOR);
    // Six steps give four calls. Row 9 appears once, so Down on the last row reports nothing, and
    // row 0 appears once for SetCurSel and the Up after it.
    EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'s', 0}, {'s', 9}, {'s', 8}, {'s', 0}}));
    calls.clear();
    // With 1 as its second argument SetCurSel reports an activation instead of a selection. The
    // row -2 is refused: the answer is still the current row 3, and nothing is called.
    EXPECT_EQ(list.SetCurSel(3, 1), 3);
    EXPECT_EQ(list.SetCurSel(-2, 0), 3);
    EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'a', 3}}));
}

TEST_F(EditList, EditingStartsDisabledAndOnlyInChosenColumns) {
    list.SetEmptyStringValue(L"-");
    clickTwice(0, 1);
    EXPECT_FALSE(list.editing()) << "disabled until EnableEditing";
    list.EnableEditing(2);
    // The calls add up: column 2 stays chosen after a call for column 9, which this list of three
    // columns does not have.
    list.EnableEditing(9);
    clickTwice(1, 1);
    EXPECT_FALSE(list.editing()) << "column 1 is not among the chosen";
    clickTwice(1, 2);
    EXPECT_TRUE(list.editing());
    EXPECT_EQ(list.edit().GetWindowTextLength(), 0) << "the placeholder is not edited";
}

TEST_F(EditList, EnterCommitsOnceAndEscapeKeepsTheCell) {
    // Here -1 stands for every column, as the edits in columns 1 and 2 show.
    list.EnableEditing(-1);
    list.SetEmptyStringValue(L"-");
    clickTwice(2, 2);
    ASSERT_TRUE(list.editing());
    pressKey(VK_RETURN);
    EXPECT_FALSE(list.editing());
    ASSERT_EQ(committed.size(), 1U) << "Enter and the loss of focus report once";
    EXPECT_EQ(committed[0].first, CString(L"-")) << "an empty edit writes the placeholder";
    EXPECT_EQ(committed[0].second, CPoint(2, 2));

    clickAt(list, centreOf(2, 1));
    pumpFor(static_cast<int>(GetDoubleClickTime()) + 50);
    clickAt(list, centreOf(2, 1));
    ASSERT_TRUE(list.editing());
    typeText(L"250");
    pressKey(VK_ESCAPE);
    EXPECT_FALSE(list.editing());
    // The cell keeps 100 * 3 from the set-up, and no second commit is reported.
    EXPECT_EQ(list.GetItemText(2, 1), CString(L"300")) << "Escape saves nothing";
    EXPECT_EQ(committed.size(), 1U);

    // One click is enough now, because Escape left this cell the current one.
    clickAt(list, centreOf(2, 1));
    ASSERT_TRUE(list.editing());
    typeText(L"275");
    // One notch of the wheel is sent straight to the list. The edit stays open, as the commit by
    // the next click shows.
    EXPECT_TRUE(list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0)) << "the wheel is consumed";
    clickAt(list, centreOf(3, 0));
    EXPECT_FALSE(list.editing());
    // The typed text replaced the old 300 as a whole instead of being added to it.
    EXPECT_EQ(list.GetItemText(2, 1), CString(L"275")) << "a click elsewhere commits into the edited cell";
    ASSERT_EQ(committed.size(), 2U);
    EXPECT_EQ(committed[1].second, CPoint(2, 1));
}

TEST_F(EditList, AChangeOfRowsOrColumnsEndsTheEditFirst) {
    // SortItems hands over the item data of two rows, not their indexes. With the data 1 to 4 the
    // order becomes 4, 3, 2, 1, so the row at index 1 with data 2 moves to index 2.
    const PFNLVCOMPARE descending = [](LPARAM first, LPARAM second, LPARAM) {
        return first < second ? 1 : first > second ? -1 : 0;
    };
    struct Case {
        const char* change;
        std::function<void()> make;
        // Where the text typed into row 1 must be found afterwards. A commit made only after the
        // change would write to row 1 again, which by then is another record in the first three
        // cases.
        int landsInRow;
    };
    const Case cases[] = {
        {"insert a row above", [&] { list.InsertItem(0, L"P0"); }, 2},
        {"delete a row above", [&] { list.DeleteItem(0); }, 0},
        {"sort", [&] { list.SortItems(descending, 0); }, 2},
        {"insert a column", [&] { list.InsertColumn(3, L"More", LVCFMT_LEFT, 40); }, 1},
        {"delete a column", [&] { list.DeleteColumn(1); }, 1},
    };
    list.EnableEditing(-1);
    list.SetEmptyStringValue(L"-");
    for (const Case& c : cases) {
        list.DeleteAllItems();
        // Puts back the three columns, whichever way an earlier case changed them, so the cases do
        // not depend on their order.
        while (list.GetHeaderCtrl()->GetItemCount() > 3)
            list.DeleteColumn(3);
        if (list.GetHeaderCtrl()->GetItemCount() < 3)
            list.InsertColumn(1, L"Length", LVCFMT_RIGHT, 100);
        for (int row = 0; row < 4; ++row) {
            list.InsertItem(row, CString::formatted(L"P%d", row + 1));
            list.SetItemData(row, static_cast<DWORD_PTR>(row + 1));
            list.SetItemText(row, 1, CString::formatted(L"%d", 100 * (row + 1)));
            list.SetItemText(row, 2, L"-");
        }
        list.SetCurSel(-1); // no current cell: the first click selects, the second edits
        committed.clear();
        clickTwice(1, 2);
        ASSERT_TRUE(list.editing()) << c.change;
        typeText(L"edited");
        c.make();
        EXPECT_FALSE(list.editing()) << c.change;
        ASSERT_EQ(committed.size(), 1U) << c.change;
        // The commit names the cell as it was before the change, row 1 and column 2, even where
        // the text then moves.
        EXPECT_EQ(committed[0], std::pair(CString(L"edited"), CPoint(1, 2))) << c.change;
        // Every column is searched, since deleting column 1 shifts the Note text from column 2 to
        // 1. Rows other than the expected one must not hold the text.
        for (int row = 0; row < list.GetItemCount(); ++row) {
            bool found = false;
            for (int col = 0; col < list.GetHeaderCtrl()->GetItemCount(); ++col)
                found = found || list.GetItemText(row, col) == L"edited";
            EXPECT_EQ(found, row == c.landsInRow) << c.change << ", row " << row;
        }
        // Keeps the first click of the next case from forming a double click with the last one of
        // this case.
        pumpFor(static_cast<int>(GetDoubleClickTime()) + 50);
    }
}

TEST_F(EditList, EachSelectionChangeOfAMultipleSelectionListIsReported) {
    // A second set of windows with its own parent, so its messages do not mix with those of the
    // fixture's single-selection list.
    ReportWindows multiple(0);
    multiple.list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    const size_t single = multiple.parent.received(WM_LISTCELL_ROW_SELECTED).size();
    EXPECT_GE(single, 1U);
    multiple.list.SetItemState(1, 0, LVIS_SELECTED);
    EXPECT_GT(multiple.parent.received(WM_LISTCELL_ROW_SELECTED).size(), single) << "a deselection counts too";

    parent.messages.clear();
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    const auto rows = parent.received(WM_LISTCELL_ROW_SELECTED);
    // Selecting row 2 takes the selection away from row 1. If that counted, there would be three
    // messages.
    ASSERT_EQ(rows.size(), 2U) << "a single-selection list reports selections only";
}
