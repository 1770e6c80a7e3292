// The list-grid with its column traits: tables that follow inserted columns and rows and sorting, editing of each
// kind, hidden columns, the column menu of linked lists, the focus cell and the type-ahead search.

#include "dialogs/controls/CIconComboxBitmapHelper.h"
#include "lists/CListGridCtrl.h"
#include "tests/support/HostTest.h"
#include "tests/support/Input.h"
#include "tests/support/RecordingParent.h"
#include "tests/support/Windows.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <tuple>

namespace {

// LabelColumn is the hidden first column, so the visible columns start at 1.
enum Column { LabelColumn, NameColumn, KindColumn, ShapeColumn, UsedColumn };

std::unique_ptr<CBitmap> picture(COLORREF colour) {
    auto bitmap = std::make_unique<CBitmap>();
    CClientDC screen(nullptr);
    // The bitmap is made to match the screen. A new memory device context holds a monochrome
    // bitmap, and one made to match that would lose the colour.
    bitmap->CreateCompatibleBitmap(&screen, 16, 16);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    // Declared after dc, so it ends before the device context does.
    const SelectedObject selected(dc, *bitmap);
    dc.FillSolidRect(0, 0, 16, 16, colour);
    return bitmap;
}

// Opens protected parts of the list to the tests: the size of the trait table, the trait of a
// column as opposed to that of a cell, and sorting without a click on the heading.
class TestListGrid : public CListGridCtrl {
public:
    int traitCount() const { return GetColumnTraitSize(); }
    CGridColumnTrait* columnTrait(int col) { return GetColumnTrait(col); }
    using CListGridCtrl::SortColumn;
};

// Two lists with the same contents, one above the other and linked both ways. The parent is
// declared first and so outlives both.
struct ListGrids : HostTest {
    ParkedCursor parked;
    RecordingParent parent{640, 420};
    TestListGrid first, second;

    ListGrids() {
        for (auto [list, top, id] : {std::tuple{&first, 10, 1}, std::tuple{&second, 215, 2}}) {
            EXPECT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL,
                                     CRect(10, top, 630, top + 195), &parent, static_cast<UINT>(id)));
            fill(*list);
        }
        // Each list points to the other. A test that needs a list without a partner clears the
        // pointer again or creates a list of its own.
        first.m_pLinkedList = &second;
        second.m_pLinkedList = &first;
        pumpFor(20);
    }

    // Static, so that tests can also fill lists that are not the fixture's. Name and kind are
    // chosen so that sorting by either changes the order of the rows, and Beam occurs twice.
    static void fill(CListGridCtrl& list) {
        list.InsertHiddenLabelColumn();
        // The traits are created with new and handed to the list; nothing here deletes them.
        list.InsertColumnTrait(NameColumn, L"Name", LVCFMT_LEFT, 120, -1, new CGridColumnTraitEdit);
        auto* const kinds = new CGridColumnTraitCombo;
        kinds->AddItems({L"Beam", L"Column", L"Brace", L"Purlin"});
        list.InsertColumnTrait(KindColumn, L"Kind", LVCFMT_LEFT, 110, -1, kinds);
        auto* const shapes = new CGridColumnTraitIconCombo;
        auto* const set = new CIconComboxBitmapHelper;
        set->addListData(picture(RGB(200, 0, 0)), L"I");
        set->addListData(picture(RGB(0, 0, 200)), L"U");
        // The entry L has a text but no picture, which the set must accept.
        set->addListData(std::unique_ptr<CBitmap>(), L"L");
        shapes->SetTextAndBitmapData(set);
        list.InsertColumnTrait(ShapeColumn, L"Shape", LVCFMT_LEFT, 90, -1, shapes);
        list.InsertColumnTrait(UsedColumn, L"Used", LVCFMT_CENTER, 60, -1, new CGridColumnTraitCheckbox);
        const wchar_t* names[] = {L"B2", L"C1", L"B1", L"A7"};
        const wchar_t* kindTexts[] = {L"Beam", L"Column", L"Beam", L"Brace"};
        for (int row = 0; row < 4; ++row) {
            list.InsertItem(row, L"");
            list.SetItemText(row, NameColumn, names[row]);
            list.SetItemText(row, KindColumn, kindTexts[row]);
            list.SetItemText(row, ShapeColumn, row % 2 ? L"U" : L"I");
            list.SetItemText(row, UsedColumn, row % 2 ? L"True" : L"False");
        }
    }

    CPoint centreOf(CListGridCtrl& list, int row, int col) {
        CRect rect;
        list.GetCellRect(row, col, LVIR_BOUNDS, rect);
        return rect.CenterPoint();
    }
    std::vector<CString> column(CListGridCtrl& list, int col) {
        std::vector<CString> texts;
        texts.reserve(static_cast<size_t>(list.GetItemCount()));
        for (int row = 0; row < list.GetItemCount(); ++row)
            texts.push_back(list.GetItemText(row, col));
        return texts;
    }
    /// Opens the editor on the cell, presses the keys in it and waits for its end.
    void editWithKeys(CListGridCtrl& list, int row, int col, std::initializer_list<WORD> keys) {
        CWnd* const editor = list.EditCell(row, col);
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_NE(editor, nullptr);
        // Lets the editor settle before the keys are sent to it.
        pumpFor(20);
        for (WORD key : keys)
            pressKey(key);
        pumpFor(50);
    }
};

template <class Trait>
bool is(CGridColumnTrait* trait) {
    // The trait must be exactly of this type. dynamic_cast alone would also accept a derived
    // trait, and it comes first because typeid of a null pointer's target throws.
    return dynamic_cast<Trait*>(trait) != nullptr && typeid(*trait) == typeid(Trait);
}

} // namespace

TEST_F(ListGrids, TraitsStayWithTheirColumnsAndRowsThroughInnerInsertionsAndSorting) {
    // There is one trait for each column, the hidden one included. The two counts must agree, or
    // cells would be edited by a neighbour's trait.
    EXPECT_EQ(first.traitCount(), first.GetColumnCount());
    EXPECT_FALSE(first.IsColumnVisible(LabelColumn)) << "the label column is always hidden";
    // Goes in before the kind column, so the kinds, shapes and boxes and their traits each move
    // one place to the right.
    first.InsertColumnTrait(KindColumn, L"Mark", LVCFMT_LEFT, 60, -1, new CGridColumnTraitText);
    EXPECT_EQ(first.traitCount(), 6);
    EXPECT_TRUE(is<CGridColumnTraitEdit>(first.GetTrait(0, NameColumn)));
    EXPECT_TRUE(is<CGridColumnTraitText>(first.GetTrait(0, KindColumn)));
    EXPECT_TRUE(is<CGridColumnTraitCombo>(first.GetTrait(0, KindColumn + 1))) << "the neighbour keeps its trait";
    EXPECT_TRUE(is<CGridColumnTraitIconCombo>(first.GetTrait(3, ShapeColumn + 1)));
    EXPECT_TRUE(is<CGridColumnTraitCheckbox>(first.GetTrait(3, UsedColumn + 1)));
    first.DeleteColumn(KindColumn);
    EXPECT_EQ(first.traitCount(), 5);
    // With the inserted column gone, the kind's trait is back at its first index.
    EXPECT_TRUE(is<CGridColumnTraitCombo>(first.columnTrait(KindColumn)));

    // A row's own flags follow it: the row "C1" may not edit its name.
    first.SetCellEditable(1, NameColumn, false);
    // The row C1 goes from 1 to 2. The new row in its old place must start with the column's own
    // settings and not take over the flag.
    first.InsertItem(1, L"");
    first.SetItemText(1, NameColumn, L"Z9");
    EXPECT_FALSE(first.GetTrait(2, NameColumn)->GetColumnState().m_Editable) << "C1 moved down with its flag";
    EXPECT_TRUE(first.GetTrait(1, NameColumn)->GetColumnState().m_Editable);
    // A cell that may not be edited opens no editor, and the caller gets null.
    EXPECT_EQ(first.EditCell(2, NameColumn), nullptr);

    clickAt(first.GetHeaderCtrl()->m_hWnd, [&] {
        CRect item;
        first.GetHeaderCtrl()->GetItemRect(NameColumn, &item);
        return item.CenterPoint();
    }());
    pumpFor(30);
    EXPECT_EQ(column(first, NameColumn), (std::vector<CString>{L"A7", L"B1", L"B2", L"C1", L"Z9"}));
    // C1 is fourth in the sorted order, so its flag must now be found in row 3.
    const int c1 = 3;
    EXPECT_FALSE(first.GetTrait(c1, NameColumn)->GetColumnState().m_Editable) << "and stays with it when sorted";
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    first.GetHeaderCtrl()->GetItem(NameColumn, &item);
    // Either form of arrow is accepted: a bitmap beside the text or the header's own sort mark.
    EXPECT_TRUE((item.fmt & HDF_BITMAP_ON_RIGHT) || (item.fmt & HDF_SORTDOWN)) << "an ascending sort shows its arrow";

    // The list keeps the address of this trait and makes no copy. The object lives on the stack,
    // so the list must neither delete it nor use it after the test.
    CGridColumnTraitText callerOwned;
    first.ModifyCellTrait(0, NameColumn, &callerOwned);
    EXPECT_EQ(first.GetCellTrait(0, NameColumn), &callerOwned);
    EXPECT_EQ(first.GetCellTrait(0, 99), nullptr);
    // Also drops the pointer to callerOwned while that object still exists.
    first.DeleteAllItems();
    first.InsertItem(0, L"");
    EXPECT_TRUE(first.GetTrait(0, NameColumn)->GetColumnState().m_Editable) << "nothing survives delete-all";
}

TEST_F(ListGrids, EachKindOfCellIsEdited) {
    // End only moves the caret and leaves the editor open, so the X typed next is added to B2.
    editWithKeys(first, 0, NameColumn, {VK_END});
    typeText(L"X");
    pressKey(VK_RETURN);
    pumpFor(50);
    EXPECT_EQ(first.GetItemText(0, NameColumn), CString(L"B2X"));

    editWithKeys(first, 0, KindColumn, {VK_DOWN, VK_RETURN});
    EXPECT_EQ(first.GetItemText(0, KindColumn), CString(L"Column"));

    // Girder is not among the combo's four entries. Taking the edit without choosing one must not
    // replace it by an entry or by nothing.
    first.SetItemText(1, KindColumn, L"Girder");
    editWithKeys(first, 1, KindColumn, {VK_RETURN});
    EXPECT_EQ(first.GetItemText(1, KindColumn), CString(L"Girder")) << "an unlisted text is reported as it was";

    editWithKeys(first, 0, ShapeColumn, {VK_DOWN, VK_RETURN});
    EXPECT_EQ(first.GetItemText(0, ShapeColumn), CString(L"U"));
    editWithKeys(second, 2, ShapeColumn, {VK_ESCAPE});
    EXPECT_EQ(second.GetItemText(2, ShapeColumn), CString(L"I")) << "Escape changes nothing";

    clickAt(first, centreOf(first, 0, UsedColumn));
    EXPECT_EQ(first.GetItemText(0, UsedColumn), CString(L"True")) << "one click toggles a check box";
    // A check box has no editor: EditCell switches the text at once and returns null. The
    // lower-case "true" is not the text False, so it becomes False.
    first.SetItemText(2, UsedColumn, L"true");
    EXPECT_EQ(first.EditCell(2, UsedColumn), nullptr);
    EXPECT_EQ(first.GetItemText(2, UsedColumn), CString(L"False")) << "only exactly False becomes True";
}

TEST_F(ListGrids, AChangeOfRowsOrColumnsEndsAnOpenEditorFirst) {
    // Clicks the middle of a heading. The rectangle is read at each click, because columns may
    // have moved since the last one.
    const auto clickHeading = [&](int col) {
        CRect heading;
        first.GetHeaderCtrl()->GetItemRect(col, &heading);
        clickAt(first.GetHeaderCtrl()->m_hWnd, heading.CenterPoint());
    };
    struct Case {
        const char* change;
        std::function<void()> make;
        // Where the edited text must be found afterwards, which is its old cell at its new place.
        CPoint landsIn; // (row, column)
    };
    // The editor is opened on the name C1 in row 1. The typed text sorts behind A7, B1 and B2, so
    // the sort takes it to row 3, while a new column before it moves it one column to the right.
    const Case cases[] = {
        {"insert a row above", [&] { first.InsertItem(0, L""); }, {2, NameColumn}},
        {"delete a row above", [&] { first.DeleteItem(0); }, {0, NameColumn}},
        {"sort by a click on a heading", [&] { clickHeading(NameColumn); }, {3, NameColumn}},
        {"insert a column before",
         [&] { first.InsertColumnTrait(NameColumn, L"Mark", LVCFMT_LEFT, 60, -1, new CGridColumnTraitText); },
         {1, NameColumn + 1}},
        {"delete a column", [&] { first.DeleteColumn(KindColumn); }, {1, NameColumn}},
    };
    for (const Case& c : cases) {
        // The cases change both rows and columns, so all are removed before fill() builds them
        // again.
        first.DeleteAllItems();
        while (first.GetColumnCount() > 0)
            first.DeleteColumn(0);
        fill(first);
        pumpFor(20);
        ASSERT_NE(first.EditCell(1, NameColumn), nullptr) << c.change;
        pumpFor(20);
        typeText(L"edited");
        c.make();
        // Collects each cell that holds the text, so that a lost text, a second copy and a wrong
        // cell all fail the same comparison.
        std::vector<CPoint> found;
        for (int row = 0; row < first.GetItemCount(); ++row)
            for (int col = 0; col < first.GetColumnCount(); ++col)
                if (first.GetItemText(row, col) == L"edited")
                    found.push_back(CPoint(row, col));
        EXPECT_EQ(found, std::vector<CPoint>{c.landsIn}) << c.change;
        pumpFor(50);
    }
}

TEST_F(ListGrids, AParentMayRefuseAnEdit) {
    parent.watched.push_back(WM_NOTIFY);
    // An answer other than 0 to this notification forbids the edit. The list must ask before it
    // opens an editor, and EditCell then returns null.
    parent.onMessage = [](const RecordedMessage& m, LRESULT& answer) {
        if (m.message == WM_NOTIFY && reinterpret_cast<NMHDR*>(m.lParam)->code == LVN_BEGINLABELEDITW)
            answer = 1;
    };
    EXPECT_EQ(first.EditCell(0, NameColumn), nullptr);
    pumpFor(20);
    // A column of -1 and a row behind the last of the four also give null.
    EXPECT_EQ(first.EditCell(0, -1), nullptr);
    EXPECT_EQ(first.EditCell(9, NameColumn), nullptr);
}

TEST_F(ListGrids, HiddenColumnsKeepTheirWidthAndTheMenuHidesThemInBothLists) {
    EXPECT_EQ(first.ShowColumn(KindColumn, true), 1) << "already shown";
    // Hiding sets the width to 0, while the list remembers the 110 pixels for showing the column
    // again.
    first.ShowColumn(KindColumn, false);
    EXPECT_EQ(first.GetColumnWidth(KindColumn), 0);
    // If a width were accepted here, the column would appear although the list counts it as
    // hidden.
    EXPECT_FALSE(first.SetColumnWidth(KindColumn, 80)) << "a hidden column refuses a width";
    first.ShowColumn(KindColumn, true);
    EXPECT_EQ(first.GetColumnWidth(KindColumn), 110);

    // The column menu uses column indexes as command ids, so this message stands for a choice in
    // the menu. It switches the column between shown and hidden.
    first.SendMessage(WM_COMMAND, ShapeColumn);
    EXPECT_FALSE(first.IsColumnVisible(ShapeColumn));
    EXPECT_FALSE(second.IsColumnVisible(ShapeColumn)) << "the linked list follows";
    // After this the linked list has no column 4, so the command that follows has nothing to hide
    // there.
    second.DeleteColumn(UsedColumn);
    first.SendMessage(WM_COMMAND, UsedColumn);
    EXPECT_FALSE(first.IsColumnVisible(UsedColumn)) << "a linked list without the column is left alone";
    first.SendMessage(WM_COMMAND, 77);
    EXPECT_EQ(first.GetColumnCount(), 5) << "a command beyond the columns is ignored";
    // The same command a second time shows the column again, at the 90 pixels it had.
    first.SendMessage(WM_COMMAND, ShapeColumn);
    EXPECT_TRUE(first.IsColumnVisible(ShapeColumn));
    EXPECT_EQ(first.GetColumnWidth(ShapeColumn), 90);
}

TEST_F(ListGrids, ArrowsMoveTheFocusCellAndTypingSearchesItsColumn) {
    first.SetFocus();
    first.SetItemState(0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    // -1 means that the whole row has the focus and no single cell.
    EXPECT_EQ(first.GetFocusCell(), -1);
    pressKey(VK_RIGHT);
    EXPECT_EQ(first.GetFocusCell(), NameColumn) << "the first visible column";
    pressKey(VK_RIGHT);
    EXPECT_EQ(first.GetFocusCell(), KindColumn);
    // The first key goes back from kind to name. The second would reach the hidden column and
    // gives -1 instead.
    pressKey(VK_LEFT);
    pressKey(VK_LEFT);
    EXPECT_EQ(first.GetFocusCell(), -1) << "the hidden label column gives the whole row back";

    // Two steps put the focus on the kind column, whose texts are Beam, Column, Beam and Brace.
    // The search looks only there and starts below the focused row.
    pressKey(VK_RIGHT);
    pressKey(VK_RIGHT);
    typeText(L"b");
    EXPECT_EQ(first.GetFocusRow(), 2) << "the next Beam after row 0";
    typeText(L"b");
    EXPECT_EQ(first.GetFocusRow(), 3) << "the same letter goes on to the next";
    // No row follows row 3, so the search goes on from the top and finds the first Beam.
    typeText(L"b");
    EXPECT_EQ(first.GetFocusRow(), 0) << "round to the top";

    first.SetItemText(1, KindColumn, L"Ärger");
    // Two steps down lead from row 0 to row 2. The search then passes row 3 and comes round to row
    // 1, whose capital letter must match the small one typed.
    pressKey(VK_DOWN);
    pressKey(VK_DOWN);
    typeText(L"ä");
    EXPECT_EQ(first.GetFocusRow(), 1) << "case counts for no letter";
}

TEST_F(ListGrids, TheHeaderOfALinkedListOffersTheColumnMenu) {
    // Hidden in advance, so that the menu has one entry without a check mark.
    first.ShowColumn(ShapeColumn, false);
    std::vector<std::pair<CString, bool>> items;
    // Runs in place of a user when the next menu opens: it notes the text and check mark of each
    // entry, and the value it returns is the command chosen, here the kind column.
    user.onNextMenu([&items](HMENU menu) -> UINT {
        for (int position = 0; position < GetMenuItemCount(menu); ++position) {
            wchar_t text[64]{};
            GetMenuStringW(menu, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
            items.emplace_back(text,
                               (GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION) & MF_CHECKED) != 0);
        }
        return KindColumn;
    });
    CRect heading;
    first.GetHeaderCtrl()->GetItemRect(NameColumn, &heading);
    rightClickAt(first.GetHeaderCtrl()->m_hWnd, heading.CenterPoint());
    pumpFor(50);
    const std::vector<std::pair<CString, bool>> expected{
        {L"Name", true}, {L"Kind", true}, {L"Shape", false}, {L"Used", true}};
    EXPECT_EQ(items, expected) << "every column but the hidden label column, checked when shown";
    EXPECT_FALSE(first.IsColumnVisible(KindColumn)) << "the chosen column is hidden";
    EXPECT_FALSE(second.IsColumnVisible(KindColumn)) << "in the linked list too";

    // Over the rows, or without a linked list, the parent hears of the click and no menu opens.
    parent.watched.push_back(WM_CONTEXTMENU);
    rightClickAt(first, centreOf(first, 1, NameColumn));
    // The second click is made on the header again, now with no partner, and so must reach the
    // parent like the click on the rows.
    first.m_pLinkedList = nullptr;
    rightClickAt(first.GetHeaderCtrl()->m_hWnd, heading.CenterPoint());
    pumpFor(30);
    EXPECT_EQ(parent.received(WM_CONTEXTMENU).size(), 2U);
}

namespace {

/// The colour of a pixel of a header item's bitmap, or CLR_INVALID without one.
COLORREF sortArrowPixel(CListGridCtrl& list, int col, int x, int y) {
    HDITEMW item{};
    item.mask = HDI_FORMAT | HDI_BITMAP;
    list.GetHeaderCtrl()->GetItem(col, &item);
    // Without a bitmap the answer is CLR_INVALID, which no drawn pixel can equal, so the tests
    // also use it to ask whether there is an arrow at all.
    if (!(item.fmt & HDF_BITMAP_ON_RIGHT) || !item.hbm)
        return CLR_INVALID;
    CClientDC screen(nullptr);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    const SelectedObject selected(dc, item.hbm);
    return dc.GetPixel(x, y);
}

} // namespace

TEST_F(ListGrids, HeaderClicksSortBothWaysAndTurnTheArrow) {
    // Clicks a heading and then waits, so that two calls in a row are two single clicks.
    auto clickHeading = [&](int col) {
        CRect heading;
        first.GetHeaderCtrl()->GetItemRect(col, &heading);
        clickAt(first.GetHeaderCtrl()->m_hWnd, heading.CenterPoint());
        // Long enough apart not to make a double click.
        pumpFor(static_cast<int>(GetDoubleClickTime()) + 50);
    };
    // The downward arrow has its wide edge at the top, the upward one at the bottom.
    const CPoint top(5, 6), bottom(5, 8);
    // The arrow is black on the button face colour. One pixel near each edge is enough to tell
    // which way it points.
    const COLORREF black = RGB(0, 0, 0), face = GetSysColor(COLOR_BTNFACE);

    clickHeading(NameColumn);
    EXPECT_EQ(column(first, NameColumn), (std::vector<CString>{L"A7", L"B1", L"B2", L"C1"}));
    EXPECT_EQ(sortArrowPixel(first, NameColumn, top.x, top.y), black) << "ascending points down";
    EXPECT_EQ(sortArrowPixel(first, NameColumn, bottom.x, bottom.y), face);
    // A second click on the same heading turns the order round, and the arrow with it.
    clickHeading(NameColumn);
    EXPECT_EQ(column(first, NameColumn), (std::vector<CString>{L"C1", L"B2", L"B1", L"A7"}));
    EXPECT_EQ(sortArrowPixel(first, NameColumn, top.x, top.y), face) << "descending points up";
    EXPECT_EQ(sortArrowPixel(first, NameColumn, bottom.x, bottom.y), black);

    // The flag is set on the column's trait. A click on such a heading must leave both the rows
    // and the arrow of the name column as they are.
    first.columnTrait(KindColumn)->GetColumnState().m_Sortable = false;
    clickHeading(KindColumn);
    EXPECT_EQ(column(first, NameColumn), (std::vector<CString>{L"C1", L"B2", L"B1", L"A7"})) << "nothing is sorted";
    EXPECT_EQ(sortArrowPixel(first, KindColumn, top.x, top.y), CLR_INVALID);
    EXPECT_NE(sortArrowPixel(first, NameColumn, top.x, top.y), CLR_INVALID) << "the arrow stays where it was";
}

TEST_F(ListGrids, RepeatedTextsSortBothWaysAndEveryRowKeepsItsOwnCells) {
    const auto clickHeading = [&](int col) {
        CRect heading;
        first.GetHeaderCtrl()->GetItemRect(col, &heading);
        clickAt(first.GetHeaderCtrl()->m_hWnd, heading.CenterPoint());
        pumpFor(static_cast<int>(GetDoubleClickTime()) + 50);
    };
    // Each row by its name: its kind, its item data and whether its kind may be edited.
    using Rows = std::map<std::wstring, std::tuple<std::wstring, DWORD_PTR, bool>>;
    // Takes a picture of the rows that does not depend on their order. Equal pictures before and
    // after a sort mean that no kind, item data or flag changed its row. The names must differ, or
    // one row would hide another.
    const auto rows = [&] {
        Rows seen;
        for (int row = 0; row < first.GetItemCount(); ++row)
            seen[first.GetItemText(row, NameColumn).GetString()] = {
                first.GetItemText(row, KindColumn).GetString(), first.GetItemData(row),
                first.GetTrait(row, KindColumn)->GetColumnState().m_Editable};
        return seen;
    };
    const auto sortedKinds = [&](bool ascending) {
        std::vector<CString> kinds = column(first, KindColumn);
        // An ordinary sort is enough, since only the texts are compared and equal ones cannot be
        // told apart. wcscmp goes by character codes, so the small "column" comes behind "Purlin".
        std::sort(kinds.begin(), kinds.end(),
                  [&](const CString& a, const CString& b) { return ascending ? wcscmp(a, b) < 0 : wcscmp(b, a) < 0; });
        return kinds;
    };
    for (int row = 0; row < first.GetItemCount(); ++row)
        first.SetItemData(row, static_cast<DWORD_PTR>(100 + row));
    // Gives one row a flag of its own, so that a trait left behind by the sort would show.
    first.SetCellEditable(1, KindColumn, false);
    const Rows before = rows();

    clickHeading(KindColumn);
    EXPECT_EQ(column(first, KindColumn), (std::vector<CString>{L"Beam", L"Beam", L"Brace", L"Column"}));
    EXPECT_EQ(rows(), before) << "each row keeps its name, data and trait";
    clickHeading(KindColumn);
    EXPECT_EQ(column(first, KindColumn), (std::vector<CString>{L"Column", L"Brace", L"Beam", L"Beam"}));
    EXPECT_EQ(rows(), before);

    // Many rows, few kinds, in an order that no half of the list has sorted already.
    const wchar_t* kinds[] = {L"Purlin", L"Beam", L"Column", L"Brace", L"Beam", L"column", L"Beam"};
    // The step of 5 within seven kinds mixes them: row 4 takes index 20 % 7 = 6, Beam, row 5 index
    // 4, also Beam, and row 6 index 2, Column.
    for (int row = 4; row < 40; ++row) {
        first.InsertItem(row, L"");
        first.SetItemText(row, NameColumn, CString::formatted(L"N%02d", row));
        first.SetItemText(row, KindColumn, kinds[(row * 5) % 7]);
        first.SetItemData(row, static_cast<DWORD_PTR>(100 + row));
    }
    const Rows many = rows();
    // The last click sorted downwards, so the next one sorts upwards again. The order of these two
    // values must match the turns of the heading.
    for (bool ascending : {true, false}) {
        const std::vector<CString> expected = sortedKinds(ascending);
        clickHeading(KindColumn);
        EXPECT_EQ(column(first, KindColumn), expected) << (ascending ? "ascending" : "descending");
        EXPECT_EQ(rows(), many);
    }
}

namespace {

/// A window that holds its list's rows as they are once `keep` is set: it refuses every change of a row and counts
/// the changes it hears of. With `beforeTheFramework` it refuses them in its window procedure, as a window would
/// that the framework's message maps do not reach.
class RowKeeper : public CWnd {
public:
    // Off at first, because filling the list changes rows as well.
    bool keep = false;
    bool beforeTheFramework = false;
    int changes = 0;
    // An answer of TRUE makes the list view give up the change.
    void onChanging(NMHDR*, LRESULT* result) { *result = keep; }
    // Adds 1 only while keep is set, so what happens during filling is not counted.
    void onChanged(NMHDR*, LRESULT*) { changes += keep; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Returns before the framework sees the message. The framework would otherwise offer the
        // notification to the list itself, which could then keep it from the parent's handlers.
        if (beforeTheFramework && message == WM_NOTIFY &&
            reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(LVN_ITEMCHANGING))
            return TRUE;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    DECLARE_MESSAGE_MAP()
};

// The 3 is the id the test gives its list; another id would leave both handlers unused.
BEGIN_MESSAGE_MAP(RowKeeper, CWnd)
    ON_NOTIFY(LVN_ITEMCHANGING, 3, &RowKeeper::onChanging)
    ON_NOTIFY(LVN_ITEMCHANGED, 3, &RowKeeper::onChanged)
END_MESSAGE_MAP()

} // namespace

TEST_F(ListGrids, AParentThatRefusesChangesOfRowsHearsNothingOfASortAndTheSortHolds) {
    RowKeeper keeper;
    ASSERT_TRUE(keeper.CreateEx(0, nullptr, L"Keeper", WS_POPUP | WS_VISIBLE, CRect(40, 480, 560, 700), nullptr, 0));
    TestListGrid list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 520, 220), &keeper, 3));
    // The rows are filled in before keep is set, for the parent would refuse these changes too.
    fill(list);
    keeper.keep = true;
    CRect heading;
    list.GetHeaderCtrl()->GetItemRect(KindColumn, &heading);
    clickAt(list.GetHeaderCtrl()->m_hWnd, heading.CenterPoint());
    EXPECT_EQ(column(list, KindColumn), (std::vector<CString>{L"Beam", L"Beam", L"Brace", L"Column"}));
    EXPECT_EQ(keeper.changes, 0);

    // Where the list cannot keep the changes of rows from the parent, rows that hold distinct item data still sort,
    // since the sort changes no row; rows whose item data repeat are left alone with their data.
    keeper.keep = false;
    // Ties the item data to the names, which stay with their rows wherever the sort puts them.
    const auto dataByName = [&] {
        std::map<std::wstring, DWORD_PTR> data;
        for (int row = 0; row < 4; ++row)
            data[list.GetItemText(row, NameColumn).GetString()] = list.GetItemData(row);
        return data;
    };
    using Data = std::array<DWORD_PTR, 4>;
    // The first set holds four different values. In the second, 2 occurs twice, so the item data
    // no longer tell the rows apart.
    for (const Data& data : {Data{2, 0, 3, 1}, Data{2, 0, 2, 1}}) {
        // Setting item data is itself a change of a row, so the refusal is lifted for it and put
        // back before the click.
        keeper.beforeTheFramework = false;
        for (int row = 0; row < 4; ++row)
            list.SetItemData(row, data[size_t(row)]);
        keeper.beforeTheFramework = true;
        const std::map<std::wstring, DWORD_PTR> before = dataByName();
        const std::vector<CString> kinds = column(list, KindColumn);
        // The heading was clicked just before, and another click too soon would count as a double
        // click.
        pumpFor(static_cast<int>(GetDoubleClickTime()) + 50);
        clickAt(list.GetHeaderCtrl()->m_hWnd, heading.CenterPoint());
        const bool distinct = data[2] == 3;
        const std::vector<CString> descending{L"Column", L"Brace", L"Beam", L"Beam"};
        // The first click of this test sorted upwards, so the sort that succeeds here goes
        // downwards. With repeated data the kinds must stand exactly as before the click.
        EXPECT_EQ(column(list, KindColumn), distinct ? descending : kinds);
        EXPECT_EQ(dataByName(), before) << "every row keeps its own data";
        // Since no row may have moved, the data must also still lie at the same row numbers.
        if (!distinct) {
            for (int row = 0; row < 4; ++row)
                EXPECT_EQ(list.GetItemData(row), data[size_t(row)]) << row;
        }
    }
    // The list is the child and goes first, while the window it reports to is still there.
    list.DestroyWindow();
    keeper.DestroyWindow();
}

// Rows sort to the same order whether their item data differ, as an application's row pointers do, or repeat: ties
// keep the order they had, and each row keeps its own data.
TEST_F(ListGrids, RowsSortAlikeWhetherTheirItemDataDifferOrRepeat) {
    const wchar_t* kinds[] = {L"Purlin", L"Beam", L"Column", L"Brace", L"Beam", L"column", L"Beam"};
    // The number only chooses the kind of item data: 1000 gives each of the 60 rows its own value,
    // 3 gives row % 3 and so just three values for all rows.
    for (auto [list, data] : {std::pair<TestListGrid*, int>{&first, 1000}, std::pair<TestListGrid*, int>{&second, 3}}) {
        list->DeleteAllItems();
        for (int row = 0; row < 60; ++row) {
            list->InsertItem(row, L"");
            list->SetItemText(row, NameColumn, CString::formatted(L"N%02d", row));
            list->SetItemText(row, KindColumn, kinds[(row * 5) % 7]);
            list->SetItemData(row, static_cast<DWORD_PTR>(data == 1000 ? 1000 + row : row % 3));
        }
    }
    const auto dataByName = [&](CListGridCtrl& list) {
        std::map<std::wstring, DWORD_PTR> data;
        for (int row = 0; row < list.GetItemCount(); ++row)
            data[list.GetItemText(row, NameColumn).GetString()] = list.GetItemData(row);
        return data;
    };
    // Taken once, before any sort, and compared after both.
    const auto distinctData = dataByName(first), repeatedData = dataByName(second);
    for (bool ascending : {true, false}) {
        // The order a stable sort by kind gives the rows as they stand.
        std::vector<int> order(60);
        for (int row = 0; row < 60; ++row)
            order[size_t(row)] = row;
        // Read from the first list alone. Both lists start in the same order and must stay so,
        // which makes one expected order enough for both.
        const std::vector<CString> before = column(first, KindColumn), names = column(first, NameColumn);
        // Sorts row numbers and not texts, so that ties can be followed. For the downward order
        // the arguments change places and the result is not reversed: N04 and N05 are both Beam,
        // and N04 stays in front either way.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return ascending ? wcscmp(before[size_t(a)], before[size_t(b)]) < 0
                             : wcscmp(before[size_t(b)], before[size_t(a)]) < 0;
        });
        std::vector<CString> expected;
        // Turns the row numbers into names, which differ in all rows and so show the order of ties
        // as well.
        for (int row : order)
            expected.push_back(names[size_t(row)]);
        for (TestListGrid* list : {&first, &second}) {
            CRect heading;
            list->GetHeaderCtrl()->GetItemRect(KindColumn, &heading);
            clickAt(list->GetHeaderCtrl()->m_hWnd, heading.CenterPoint());
            pumpFor(static_cast<int>(GetDoubleClickTime()) + 50);
        }
        // The kinds alone would not do here, since equal kinds look the same in any order.
        EXPECT_EQ(column(first, NameColumn), expected) << (ascending ? "ascending" : "descending");
        EXPECT_EQ(column(second, NameColumn), expected) << (ascending ? "ascending" : "descending");
        EXPECT_EQ(dataByName(first), distinctData);
        EXPECT_EQ(dataByName(second), repeatedData);
    }
}

TEST_F(ListGrids, LongTextsSortByAllOfTheirCharacters) {
    // Part numbers of a long mark: the rows differ only far into their texts.
    const CString common(L'x', 700);
    first.DeleteAllItems();
    const wchar_t* tails[] = {L"C", L"A", L"B"};
    for (int row = 0; row < 3; ++row) {
        first.InsertItem(row, L"");
        first.SetItemText(row, NameColumn, common + tails[row]);
        first.SetItemData(row, static_cast<DWORD_PTR>(row % 2)); // repeated data take the keyed path
    }
    for (bool ascending : {true, false}) {
        // Calls the sort directly, so the direction is given and does not depend on earlier
        // clicks.
        ASSERT_TRUE(first.SortColumn(NameColumn, ascending));
        const std::vector<CString> expected = ascending
                                                  ? std::vector<CString>{common + L"A", common + L"B", common + L"C"}
                                                  : std::vector<CString>{common + L"C", common + L"B", common + L"A"};
        EXPECT_EQ(column(first, NameColumn), expected) << (ascending ? "ascending" : "descending");
    }
    for (int row = 0; row < 3; ++row)
        first.SetItemData(row, static_cast<DWORD_PTR>(100 + row)); // distinct data take the direct path
    // The rows stand in downward order from the last round, so this sort has real work to do.
    ASSERT_TRUE(first.SortColumn(NameColumn, true));
    EXPECT_EQ(column(first, NameColumn), (std::vector<CString>{common + L"A", common + L"B", common + L"C"}));
}

TEST_F(ListGrids, EachCellHasItsOwnTipCutToItsBuffer) {
    first.SetItemText(1, NameColumn, CString(L'w', 120));
    CPoint cell = centreOf(first, 1, NameColumn);
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    first.ClientToScreen(&cell);
    SetCursorPos(cell.x, cell.y);
    pumpFor(30);
    // The point passed is (0, 0), so the list must take the cell from the real pointer, which was
    // moved there above. Row 1 and column 1 give 1001.
    EXPECT_EQ(first.OnToolHitTest(CPoint(), &info), 1000 + NameColumn) << "the tool changes from cell to cell";
    EXPECT_EQ(info.lpszText, LPSTR_TEXTCALLBACKW);

    // The tooltip may ask in either character set, so both requests are sent. Each text is cut to
    // 79 characters to leave room for the terminating null.
    NMTTDISPINFOW wide{};
    wide.hdr.hwndFrom = first.m_hWnd;
    wide.hdr.code = TTN_NEEDTEXTW;
    first.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&wide));
    EXPECT_EQ(CString(wide.lpszText), CString(L'w', 79));
    NMTTDISPINFOA narrow{};
    narrow.hdr.hwndFrom = first.m_hWnd;
    narrow.hdr.code = TTN_NEEDTEXTA;
    first.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&narrow));
    EXPECT_EQ(std::string(narrow.szText), std::string(79, 'w'));
}

TEST_F(ListGrids, EditorsFitTheirCellAndReportTheirEndOnce) {
    struct Ended {
        UINT mask;
        CString text;
        LPARAM param;
    };
    std::vector<Ended> ends;
    // The handler set below refers to ends, while the parent lives longer than this test. The
    // destructor takes the handler away also when an assertion ends the test early. It is declared
    // after ends and before plain, so the list closes first and ends is still there to receive
    // what it sends.
    const struct Forget {
        RecordingParent& parent;
        ~Forget() { parent.onMessage = nullptr; }
    } forget{parent};
    // The list below takes up the same place, so the fixture's first list has to be out of the
    // way.
    first.ShowWindow(SW_HIDE);
    TestListGrid plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, CRect(10, 10, 630, 200), &parent, 3));
    // No hidden label column here: the mark is the list's real first column, whose editor is
    // checked apart from that of a later one.
    plain.InsertColumnTrait(0, L"Mark", LVCFMT_LEFT, 80, -1, new CGridColumnTraitEdit);
    plain.InsertColumnTrait(1, L"Note", LVCFMT_RIGHT, 120, -1, new CGridColumnTraitEdit);
    auto* const many = new CGridColumnTraitCombo;
    std::vector<CString> sizes;
    sizes.reserve(20);
    // The sizes go from M10 to M48 in steps of 2. M24 is the entry with index 7, which the end of
    // the edit must report.
    for (int k = 0; k < 20; ++k)
        sizes.push_back(CString::formatted(L"M%d", 10 + 2 * k));
    many->AddItems(sizes);
    plain.InsertColumnTrait(2, L"Bolt", LVCFMT_LEFT, 100, -1, many);
    auto* const few = new CGridColumnTraitCombo;
    few->AddItems({L"S235", L"S355", L"S460"});
    plain.InsertColumnTrait(3, L"Grade", LVCFMT_LEFT, 100, -1, few);
    plain.InsertItem(0, L"P1");
    plain.SetItemText(0, 1, L"ok");
    plain.SetItemText(0, 2, L"M24");
    // S275 is not among the three grades offered, so this cell has no entry to choose.
    plain.SetItemText(0, 3, L"S275");
    pumpFor(20);

    parent.watched.push_back(WM_NOTIFY);
    parent.onMessage = [&ends](const RecordedMessage& m, LRESULT&) {
        const auto* info = reinterpret_cast<const NMLVDISPINFOW*>(m.lParam);
        // An edit given up reports a null text, which is noted as an empty one. The text is
        // copied, since the notification lasts only as long as the call.
        if (m.message == WM_NOTIFY && info->hdr.code == LVN_ENDLABELEDITW)
            ends.push_back({info->item.mask, info->item.pszText ? info->item.pszText : L"", info->item.lParam});
    };

    for (const int col : {0, 1}) {
        CWnd* const editor = plain.EditCell(0, col);
        ASSERT_NE(editor, nullptr);
        const DWORD margins = static_cast<DWORD>(editor->SendMessage(EM_GETMARGINS));
        // The low word is the left margin: none in the first column and 4 pixels in the other.
        EXPECT_EQ(LOWORD(margins), col == 0 ? 0 : 4) << col;
        EXPECT_EQ((editor->GetStyle() & ES_RIGHT) != 0, col == 1) << "the editor takes the column's alignment";
        CRect cell, box;
        plain.GetCellRect(0, col, LVIR_LABEL, cell);
        editor->GetWindowRect(&box);
        plain.ScreenToClient(&box);
        EXPECT_EQ(box.bottom, cell.bottom) << "the editor stands on the cell's bottom edge";
        // The first editor is ended by taking the text, the second by giving up, which yields the
        // two kinds of report checked below.
        pressKey(col == 0 ? VK_RETURN : VK_ESCAPE);
        pumpFor(30);
    }
    ASSERT_EQ(ends.size(), 2U) << "Enter, and then the loss of focus, report the end once";
    EXPECT_EQ(ends[0].mask, UINT(LVIF_TEXT));
    EXPECT_EQ(ends[0].text, CString(L"P1"));
    EXPECT_EQ(ends[1].mask, 0U) << "Escape reports no text";
    EXPECT_EQ(plain.GetItemText(0, 1), CString(L"ok"));

    // Each pair holds a column and the most cell heights that its field and open list may take
    // together.
    for (const auto& [col, heights] : {std::pair{2, 10}, std::pair{3, 5}}) {
        CWnd* const editor = plain.EditCell(0, col);
        ASSERT_NE(editor, nullptr);
        CRect cell, field, shown;
        plain.GetCellRect(0, col, LVIR_LABEL, cell);
        editor->GetWindowRect(&field);
        editor->SendMessage(CB_SHOWDROPDOWN, TRUE);
        pumpFor(30);
        COMBOBOXINFO parts{};
        parts.cbSize = sizeof parts;
        // The open list is a window of its own and no part of the combo's rectangle, so it has to
        // be asked for. Both rectangles are in screen coordinates and can be compared as they are.
        GetComboBoxInfo(editor->m_hWnd, &parts);
        ::GetWindowRect(parts.hwndList, &shown);
        // Nine entries and the field fill ten cell heights; fewer entries take no more than they need of five.
        if (heights == 10)
            EXPECT_EQ(shown.bottom - field.top, heights * cell.Height());
        else
            EXPECT_LE(shown.bottom - field.top, heights * cell.Height());
        editor->SendMessage(CB_SHOWDROPDOWN, FALSE);
        pumpFor(20);
        // The two text editors have reported before this. The count is 3 for the second combo only
        // because the first one has ended by then.
        EXPECT_EQ(ends.size(), col == 2 ? 2U : 3U) << "closing the list does not end the edit";
        pressKey(VK_RETURN);
        pumpFor(30);
    }
    ASSERT_EQ(ends.size(), 4U);
    EXPECT_EQ(ends[2].mask, UINT(LVIF_TEXT | LVIF_PARAM));
    EXPECT_EQ(ends[2].text, CString(L"M24"));
    EXPECT_EQ(ends[2].param, 7) << "the chosen entry's id";
    EXPECT_EQ(ends[3].text, CString(L"S275")) << "a text that is not offered comes back as it was";
    EXPECT_EQ(ends[3].param, CB_ERR) << "with no entry chosen";
}

TEST_F(ListGrids, AnImageSetGivenTwiceStaysWithItsTrait) {
    auto* const shapes = new CGridColumnTraitIconCombo;
    auto* const set = new CIconComboxBitmapHelper;
    set->addListData(picture(RGB(0, 150, 0)), L"T");
    set->addListData(picture(RGB(150, 150, 0)), L"Z");
    shapes->SetTextAndBitmapData(set);
    // Giving the same set again must not delete it, for the trait would be left with a pointer to
    // a set that is gone.
    shapes->SetTextAndBitmapData(set);
    first.ModifyColumnTrait(ShapeColumn, shapes);
    // The row is inserted after the trait was exchanged, so that it gets its copy from the new
    // one.
    first.InsertItem(4, L"");
    first.SetItemText(4, ShapeColumn, L"T");
    // The editor starts at T, and one step down leads to Z, which works only if the row's trait
    // can still reach the set.
    editWithKeys(first, 4, ShapeColumn, {VK_DOWN, VK_RETURN});
    EXPECT_EQ(first.GetItemText(4, ShapeColumn), CString(L"Z")) << "the row's copy still offers the pictures";
}

TEST_F(ListGrids, TheLinkedListScrollsAlongSideways) {
    // 900 pixels are more than a list is wide, so both get a scroll bar at the bottom.
    for (CListGridCtrl* list : {&first, &second})
        list->SetColumnWidth(NameColumn, 900);
    pumpFor(20);
    // A click on the right arrow of the scroll bar; the system follows it in a loop of its own until the release.
    CRect frame;
    first.GetWindowRect(&frame);
    // The arrow is at the right end of the bar, so the point lies half an arrow inside the
    // window's border.
    const int edge = GetSystemMetrics(SM_CXEDGE);
    CPoint arrow(frame.right - edge - GetSystemMetrics(SM_CXHSCROLL) / 2,
                 frame.bottom - edge - GetSystemMetrics(SM_CYHSCROLL) / 2);
    first.ScreenToClient(&arrow);
    // Press and release are sent together, because the system's loop would otherwise wait for a
    // release that this code could no longer send.
    clickTogetherAt(first.m_hWnd, arrow);
    pumpFor(20);
    EXPECT_GT(first.GetScrollPos(SB_HORZ), 0);
    EXPECT_EQ(second.GetScrollPos(SB_HORZ), first.GetScrollPos(SB_HORZ));

    // Dragging the thumb moves the linked list to the same place.
    first.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 300));
    pumpFor(20);
    // The partner goes to the position itself and not by the same distance, so lists that had
    // drifted apart would meet again.
    EXPECT_EQ(second.GetScrollPos(SB_HORZ), 300);
}

TEST_F(ListGrids, TheFocusedCellOfASelectedRowIsDrawnUnselected) {
    first.SetFocus();
    first.SetItemState(1, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    // The first press moves the focus from the whole row to its first visible cell.
    pressKey(VK_RIGHT);
    ASSERT_EQ(first.GetFocusCell(), NameColumn);
    first.RedrawWindow();
    pumpFor(20);
    // Near the right end of each cell, where no text reaches.
    auto background = [&](int col) {
        // Measured from the right edge, so that the colour read is the background and not a
        // letter.
        CRect cell;
        first.GetCellRect(1, col, LVIR_BOUNDS, cell);
        return pixelAt(first, cell.right - 4, cell.CenterPoint().y);
    };
    EXPECT_EQ(background(KindColumn), GetSysColor(COLOR_HIGHLIGHT)) << "the row is selected";
    EXPECT_EQ(background(NameColumn), GetSysColor(COLOR_WINDOW)) << "but not its focused cell";
}

TEST_F(ListGrids, AClosedListGridLeavesNoWindowOrDrawingObjectBehind) {
    // The header does not own the bitmap of a drawn arrow, and the list view's tooltip outlives the list view once
    // it has been asked for: the list takes both with it, also when it is deleted with its window open.
    auto closeOne = [&](bool sorted, bool deletedWithWindowOpen) {
        auto list = std::make_unique<TestListGrid>();
        EXPECT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, CRect(10, 10, 630, 200), &parent, 3));
        fill(*list);
        // The second arrow replaces the first, so the bitmap of the first must be freed then and
        // that of the second when the list goes.
        if (sorted) {
            list->SetSortArrow(NameColumn, true);
            list->SetSortArrow(KindColumn, false);
        }
        pumpFor(20);
        // When this is left out, the list's destructor has to close the window and free the same
        // things.
        if (!deletedWithWindowOpen)
            list->DestroyWindow();
        list.reset();
        pumpFor(20);
    };
    closeOne(true, false); // whatever the first list of a process sets up for good
    // The counts are taken after one complete round, and each later round must come back to them.
    const int objects = gdiObjectCount(), windows = threadWindowCount();
    for (bool deletedWithWindowOpen : {false, true}) {
        // Two of the three rounds draw arrows, so anything left behind by each list would add up.
        for (bool sorted : {false, true, true})
            closeOne(sorted, deletedWithWindowOpen);
        EXPECT_EQ(gdiObjectCount(), objects) << deletedWithWindowOpen;
        EXPECT_EQ(threadWindowCount(), windows) << deletedWithWindowOpen;
    }
}
