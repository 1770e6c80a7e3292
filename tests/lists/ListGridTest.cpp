// The list-grid with its column traits: tables that follow inserted columns and rows and sorting, editing of each
// kind, hidden columns, the column menu of linked lists, the focus cell and the type-ahead search.

#include "dialogs/controls/CIconComboxBitmapHelper.h"
#include "lists/CListGridCtrl.h"
#include "tests/support/HostTest.h"
#include "tests/support/Input.h"
#include "tests/support/RecordingParent.h"

namespace {

enum Column { LabelColumn, NameColumn, KindColumn, ShapeColumn, UsedColumn };

std::unique_ptr<CBitmap> picture(COLORREF colour) {
    auto bitmap = std::make_unique<CBitmap>();
    CClientDC screen(nullptr);
    bitmap->CreateCompatibleBitmap(&screen, 16, 16);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    const SelectedObject selected(dc, *bitmap);
    dc.FillSolidRect(0, 0, 16, 16, colour);
    return bitmap;
}

class TestListGrid : public CListGridCtrl {
public:
    int traitCount() const { return GetColumnTraitSize(); }
    CGridColumnTrait* columnTrait(int col) { return GetColumnTrait(col); }
};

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
        first.m_pLinkedList = &second;
        second.m_pLinkedList = &first;
        pumpFor(20);
    }

    static void fill(CListGridCtrl& list) {
        list.InsertHiddenLabelColumn();
        list.InsertColumnTrait(NameColumn, L"Name", LVCFMT_LEFT, 120, -1, new CGridColumnTraitEdit);
        auto* const kinds = new CGridColumnTraitCombo;
        kinds->AddItems({L"Beam", L"Column", L"Brace", L"Purlin"});
        list.InsertColumnTrait(KindColumn, L"Kind", LVCFMT_LEFT, 110, -1, kinds);
        auto* const shapes = new CGridColumnTraitIconCombo;
        auto* const set = new CIconComboxBitmapHelper;
        set->addListData(picture(RGB(200, 0, 0)), L"I");
        set->addListData(picture(RGB(0, 0, 200)), L"U");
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
        ASSERT_NE(editor, nullptr);
        pumpFor(20);
        for (WORD key : keys)
            pressKey(key);
        pumpFor(50);
    }
};

template <class Trait>
bool is(CGridColumnTrait* trait) {
    return dynamic_cast<Trait*>(trait) != nullptr && typeid(*trait) == typeid(Trait);
}

} // namespace

TEST_F(ListGrids, TraitsStayWithTheirColumnsAndRowsThroughInnerInsertionsAndSorting) {
    EXPECT_EQ(first.traitCount(), first.GetColumnCount());
    EXPECT_FALSE(first.IsColumnVisible(LabelColumn)) << "the label column is always hidden";
    first.InsertColumnTrait(KindColumn, L"Mark", LVCFMT_LEFT, 60, -1, new CGridColumnTraitText);
    EXPECT_EQ(first.traitCount(), 6);
    EXPECT_TRUE(is<CGridColumnTraitEdit>(first.GetTrait(0, NameColumn)));
    EXPECT_TRUE(is<CGridColumnTraitText>(first.GetTrait(0, KindColumn)));
    EXPECT_TRUE(is<CGridColumnTraitCombo>(first.GetTrait(0, KindColumn + 1))) << "the neighbour keeps its trait";
    EXPECT_TRUE(is<CGridColumnTraitIconCombo>(first.GetTrait(3, ShapeColumn + 1)));
    EXPECT_TRUE(is<CGridColumnTraitCheckbox>(first.GetTrait(3, UsedColumn + 1)));
    first.DeleteColumn(KindColumn);
    EXPECT_EQ(first.traitCount(), 5);
    EXPECT_TRUE(is<CGridColumnTraitCombo>(first.columnTrait(KindColumn)));

    // A row's own flags follow it: the row "C1" may not edit its name.
    first.SetCellEditable(1, NameColumn, false);
    first.InsertItem(1, L"");
    first.SetItemText(1, NameColumn, L"Z9");
    EXPECT_FALSE(first.GetTrait(2, NameColumn)->GetColumnState().m_Editable) << "C1 moved down with its flag";
    EXPECT_TRUE(first.GetTrait(1, NameColumn)->GetColumnState().m_Editable);
    EXPECT_EQ(first.EditCell(2, NameColumn), nullptr);

    clickAt(first.GetHeaderCtrl()->m_hWnd, [&] {
        CRect item;
        first.GetHeaderCtrl()->GetItemRect(NameColumn, &item);
        return item.CenterPoint();
    }());
    pumpFor(30);
    EXPECT_EQ(column(first, NameColumn), (std::vector<CString>{L"A7", L"B1", L"B2", L"C1", L"Z9"}));
    const int c1 = 3;
    EXPECT_FALSE(first.GetTrait(c1, NameColumn)->GetColumnState().m_Editable) << "and stays with it when sorted";
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    first.GetHeaderCtrl()->GetItem(NameColumn, &item);
    EXPECT_TRUE((item.fmt & HDF_BITMAP_ON_RIGHT) || (item.fmt & HDF_SORTDOWN)) << "an ascending sort shows its arrow";

    CGridColumnTraitText callerOwned;
    first.ModifyCellTrait(0, NameColumn, &callerOwned);
    EXPECT_EQ(first.GetCellTrait(0, NameColumn), &callerOwned);
    EXPECT_EQ(first.GetCellTrait(0, 99), nullptr);
    first.DeleteAllItems();
    first.InsertItem(0, L"");
    EXPECT_TRUE(first.GetTrait(0, NameColumn)->GetColumnState().m_Editable) << "nothing survives delete-all";
}

TEST_F(ListGrids, EachKindOfCellIsEdited) {
    editWithKeys(first, 0, NameColumn, {VK_END});
    typeText(L"X");
    pressKey(VK_RETURN);
    pumpFor(50);
    EXPECT_EQ(first.GetItemText(0, NameColumn), CString(L"B2X"));

    editWithKeys(first, 0, KindColumn, {VK_DOWN, VK_RETURN});
    EXPECT_EQ(first.GetItemText(0, KindColumn), CString(L"Column"));

    first.SetItemText(1, KindColumn, L"Girder");
    editWithKeys(first, 1, KindColumn, {VK_RETURN});
    EXPECT_EQ(first.GetItemText(1, KindColumn), CString(L"Girder")) << "an unlisted text is reported as it was";

    editWithKeys(first, 0, ShapeColumn, {VK_DOWN, VK_RETURN});
    EXPECT_EQ(first.GetItemText(0, ShapeColumn), CString(L"U"));
    editWithKeys(second, 2, ShapeColumn, {VK_ESCAPE});
    EXPECT_EQ(second.GetItemText(2, ShapeColumn), CString(L"I")) << "Escape changes nothing";

    clickAt(first, centreOf(first, 0, UsedColumn));
    EXPECT_EQ(first.GetItemText(0, UsedColumn), CString(L"True")) << "one click toggles a check box";
    first.SetItemText(2, UsedColumn, L"true");
    EXPECT_EQ(first.EditCell(2, UsedColumn), nullptr);
    EXPECT_EQ(first.GetItemText(2, UsedColumn), CString(L"False")) << "only exactly False becomes True";
}

TEST_F(ListGrids, AParentMayRefuseAnEdit) {
    parent.watched.push_back(WM_NOTIFY);
    parent.onMessage = [](const RecordedMessage& m, LRESULT& answer) {
        if (m.message == WM_NOTIFY && reinterpret_cast<NMHDR*>(m.lParam)->code == LVN_BEGINLABELEDITW)
            answer = 1;
    };
    EXPECT_EQ(first.EditCell(0, NameColumn), nullptr);
    pumpFor(20);
    EXPECT_EQ(first.EditCell(0, -1), nullptr);
    EXPECT_EQ(first.EditCell(9, NameColumn), nullptr);
}

TEST_F(ListGrids, HiddenColumnsKeepTheirWidthAndTheMenuHidesThemInBothLists) {
    EXPECT_EQ(first.ShowColumn(KindColumn, true), 1) << "already shown";
    first.ShowColumn(KindColumn, false);
    EXPECT_EQ(first.GetColumnWidth(KindColumn), 0);
    EXPECT_FALSE(first.SetColumnWidth(KindColumn, 80)) << "a hidden column refuses a width";
    first.ShowColumn(KindColumn, true);
    EXPECT_EQ(first.GetColumnWidth(KindColumn), 110);

    first.SendMessage(WM_COMMAND, ShapeColumn);
    EXPECT_FALSE(first.IsColumnVisible(ShapeColumn));
    EXPECT_FALSE(second.IsColumnVisible(ShapeColumn)) << "the linked list follows";
    second.DeleteColumn(UsedColumn);
    first.SendMessage(WM_COMMAND, UsedColumn);
    EXPECT_FALSE(first.IsColumnVisible(UsedColumn)) << "a linked list without the column is left alone";
    first.SendMessage(WM_COMMAND, 77);
    EXPECT_EQ(first.GetColumnCount(), 5) << "a command beyond the columns is ignored";
    first.SendMessage(WM_COMMAND, ShapeColumn);
    EXPECT_TRUE(first.IsColumnVisible(ShapeColumn));
    EXPECT_EQ(first.GetColumnWidth(ShapeColumn), 90);
}

TEST_F(ListGrids, ArrowsMoveTheFocusCellAndTypingSearchesItsColumn) {
    first.SetFocus();
    first.SetItemState(0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    EXPECT_EQ(first.GetFocusCell(), -1);
    pressKey(VK_RIGHT);
    EXPECT_EQ(first.GetFocusCell(), NameColumn) << "the first visible column";
    pressKey(VK_RIGHT);
    EXPECT_EQ(first.GetFocusCell(), KindColumn);
    pressKey(VK_LEFT);
    pressKey(VK_LEFT);
    EXPECT_EQ(first.GetFocusCell(), -1) << "the hidden label column gives the whole row back";

    pressKey(VK_RIGHT);
    pressKey(VK_RIGHT);
    typeText(L"b");
    EXPECT_EQ(first.GetFocusRow(), 2) << "the next Beam after row 0";
    typeText(L"b");
    EXPECT_EQ(first.GetFocusRow(), 3) << "the same letter goes on to the next";
    typeText(L"b");
    EXPECT_EQ(first.GetFocusRow(), 0) << "round to the top";
}
