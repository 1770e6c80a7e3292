// The image combo box and the image list box: item data, pictures, check boxes in the open list, widths and the
// pictures they draw.

#include "dialogs/controls/CIconComboBox.h"
#include "dialogs/controls/CIconComboxBitmapHelper.h"
#include "dialogs/controls/CIconListBox.h"
#include "host/services/Vy_Global.h"
#include "tests/dialogs/monitor/BitmapFiles.h"
#include "tests/support/HostTest.h"
#include "tests/support/RecordingParent.h"
#include "tests/support/Windows.h"

namespace {

// Creates the combo box and the list box as child windows of a recording parent, fills them with
// one-colour bitmaps and checks item data, image counts, sizes and drawn pixels. Clicks are sent
// as mouse messages to the list window, and the parent's recorded messages show what was reported
// and in which order. Two rules run through the tests: item data packs picture number and check
// digit into one number, and the initial count given to initImageList decides whether a picture is
// replaced or appended.
class IconBoxes : public HostTest {};

/// A bitmap of one colour, compatible with the screen.
std::unique_ptr<CBitmap> solidBitmap(int width, int height, COLORREF colour) {
    auto bitmap = std::make_unique<CBitmap>();
    CClientDC screen(nullptr);
    // The bitmap is made from the screen's device context because a new memory context holds a
    // monochrome bitmap, and one made from that would have no colours.
    bitmap->CreateCompatibleBitmap(&screen, width, height);
    CDC memory;
    memory.CreateCompatibleDC(&screen);
    // Drawing into a memory context lands in the selected bitmap, so the selection has to come
    // before the fill.
    const SelectedObject selected(memory, *bitmap);
    memory.FillSolidRect(0, 0, width, height, colour);
    return bitmap;
}

constexpr UINT ComboId = 301;
constexpr UINT ListId = 302;

// The parent is declared first, so it is created before the combo box and destroyed after it.
struct Combo {
    RecordingParent parent;
    CIconComboBox combo;
    explicit Combo(int imageSize = 16) {
        parent.watched.push_back(WM_ICONCOMBO_CHECK_CHANGED);
        // The styles asked for differ on purpose from those that the control ends up with.
        EXPECT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_OWNERDRAWFIXED | CBS_DROPDOWN,
                                 CRect(10, 10, 210, 250), &parent, ComboId));
        // With an initial count of 0 no position lies below it, so each picture given to the box
        // is appended.
        combo.initImageList(imageSize, imageSize, 0, 4);
    }
};

} // namespace

TEST_F(IconBoxes, ItemDataHoldsThePictureAndTheCheckDigit) {
    Combo box;
    CIconComboBox& combo = box.combo;
    // The two lowest style bits hold the kind of combo box: 2 was asked for, 3 is the drop-down
    // list.
    EXPECT_EQ(combo.GetStyle() & 0x3, DWORD(CBS_DROPDOWNLIST)) << "always a drop-down list";
    EXPECT_TRUE(combo.GetStyle() & CBS_OWNERDRAWVARIABLE);
    EXPECT_FALSE(combo.GetStyle() & CBS_OWNERDRAWFIXED);

    EXPECT_EQ(combo.InsertString(0, L"plain"), 0);
    EXPECT_EQ(combo.GetItemData(0), 0U) << "no picture, unchecked";
    EXPECT_EQ(combo.GetItemImage(0), -1);
    combo.SetItemImage(0, 4);
    combo.SetCheck(0, 1);
    // Item data is (picture + 1) * 10 + check. Picture 4 checked gives 5 * 10 + 1 = 51, and no
    // picture unchecked gives 0 * 10 + 0 = 0.
    EXPECT_EQ(combo.GetItemData(0), 51U);
    EXPECT_EQ(combo.GetItemImage(0), 4);
    EXPECT_EQ(combo.GetCheck(0), 1);
    combo.SetItemImage(0, 2);
    // Only the picture part changes: (2 + 1) * 10 + 1 = 31.
    EXPECT_EQ(combo.GetItemData(0), 31U) << "a new picture keeps the check";

    const auto red = solidBitmap(16, 16, RGB(255, 0, 0));
    EXPECT_EQ(combo.InsertString(1, L"red", red.get()), 1);
    // An item inserted at a given position takes that position as its picture number: (1 + 1) * 10
    // + 0 = 20.
    EXPECT_EQ(combo.GetItemData(1), 20U);
    // With -1 the item goes to the end, and its picture number is that of the picture just added.
    EXPECT_EQ(combo.InsertString(-1, L"appended", red.get()), 2);
    EXPECT_EQ(combo.GetImageList()->GetImageCount(), 2) << "the picture is appended";
    EXPECT_EQ(combo.GetItemImage(2), 1) << "and the appended item shows it";
    EXPECT_EQ(combo.GetItemData(0), 31U) << "the others keep theirs";
    EXPECT_EQ(combo.GetItemData(1), 20U);
    EXPECT_EQ(combo.InsertString(3, L"missing", static_cast<CBitmap*>(nullptr)), 3);
    EXPECT_EQ(combo.GetImageList()->GetImageCount(), 3) << "the check-mark icon stands in";
    EXPECT_EQ(combo.GetItemImage(3), 3);
    // An index beyond the end is answered like an unchecked item without a picture.
    EXPECT_EQ(combo.GetCheck(99), 0);
    EXPECT_EQ(combo.GetItemImage(99), -1);
}

TEST_F(IconBoxes, PicturesBelowTheInitialCountAreReplaced) {
    RecordingParent parent;
    CIconListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_MULTIPLESEL, CRect(10, 10, 200, 200), &parent, ListId));
    // The control takes the multiple selection style away, even when the caller asks for it.
    EXPECT_FALSE(list.GetStyle() & LBS_MULTIPLESEL);
    list.initImageList(16, 16, 2, 4);
    const auto red = solidBitmap(16, 16, RGB(255, 0, 0));
    const auto blue = solidBitmap(16, 16, RGB(0, 0, 255));
    // Two pictures are put in first, so that positions 0 and 1, both below the initial count of 2,
    // have something to replace.
    list.GetImageList()->Add(red.get(), static_cast<CBitmap*>(nullptr));
    list.GetImageList()->Add(red.get(), static_cast<CBitmap*>(nullptr));
    EXPECT_EQ(list.InsertString(0, L"first", blue.get()), 0);
    EXPECT_EQ(list.InsertString(1, L"second", blue.get()), 1);
    // Position 2 is no longer below the initial count, so this picture is appended and the count
    // goes from 2 to 3.
    EXPECT_EQ(list.InsertString(2, L"third", blue.get()), 2);
    EXPECT_EQ(list.GetImageList()->GetImageCount(), 3) << "two replaced, one appended";
    EXPECT_EQ(list.GetItemImage(2), 2);
    EXPECT_EQ(list.InsertString(-1, L"appended", red.get()), 3);
    EXPECT_EQ(list.GetImageList()->GetImageCount(), 4);
    EXPECT_EQ(list.GetItemImage(3), 3) << "an appended item shows the picture appended with it";
    EXPECT_EQ(list.GetItemImage(0), 0) << "the others keep theirs";
    EXPECT_EQ(list.GetItemImage(1), 1);

    // This list never gets initImageList, so the bitmap passed to it has nowhere to go.
    CIconListBox noImages;
    ASSERT_TRUE(noImages.Create(WS_CHILD, CRect(0, 0, 100, 100), &parent, ListId + 1));
    EXPECT_EQ(noImages.InsertString(0, L"text", blue.get()), 0);
    EXPECT_EQ(noImages.GetItemData(0), 0U) << "without an image list an item has no picture";
}

TEST_F(IconBoxes, ACheckBoxClickInTheOpenListTogglesAndKeepsItOpen) {
    Combo box;
    CIconComboBox& combo = box.combo;
    combo.EnableCheckBox(true);
    for (const wchar_t* text : {L"Bolts", L"Nuts", L"Washers"})
        combo.InsertString(-1, text, static_cast<CBitmap*>(nullptr));
    combo.ShowDropDown(true);
    pumpWaitingMessages();
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless the size of the structure is filled in first.
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    ASSERT_TRUE(combo.GetDroppedState());

    CRect item;
    // The open list is a window of its own. Item rectangles and clicks are in its client
    // coordinates, not in those of the combo box.
    SendMessageW(info.hwndList, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
    // 8 pixels from the left edge hit the check box; the 40 used further down hit the text.
    const LPARAM onCheck = MAKELPARAM(item.left + 8, item.top + 4);
    SendMessageW(info.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, onCheck);
    // A combo box normally closes its list on this release, so the control has to hold it back
    // after a click on the check box.
    SendMessageW(info.hwndList, WM_LBUTTONUP, 0, onCheck);
    EXPECT_EQ(combo.GetCheck(1), 1);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_TRUE(combo.GetDroppedState()) << "the release was swallowed";
    // The check message carries the same parameters as the selection message, so one filter finds
    // both and keeps their order.
    const WPARAM expected = MAKEWPARAM(ComboId, CBN_SELCHANGE);
    std::vector<UINT> order;
    for (const RecordedMessage& m : box.parent.messages)
        if (m.wParam == expected && m.lParam == reinterpret_cast<LPARAM>(combo.m_hWnd))
            order.push_back(m.message);
    // Opening the list may have recorded more, so only the last two count: the selection is
    // reported first, then the check.
    ASSERT_GE(order.size(), 2U);
    EXPECT_EQ(order.back(), WM_ICONCOMBO_CHECK_CHANGED);
    EXPECT_EQ(order[order.size() - 2], UINT(WM_COMMAND));

    // Cleared, so that the count below belongs to the second click alone.
    box.parent.messages.clear();
    SendMessageW(info.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, onCheck);
    EXPECT_EQ(combo.GetCheck(1), 0) << "a second click clears it";
    EXPECT_EQ(box.parent.received(WM_ICONCOMBO_CHECK_CHANGED).size(), 1U);

    box.parent.messages.clear();
    const LPARAM onText = MAKELPARAM(item.left + 40, item.top + 4);
    SendMessageW(info.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, onText);
    SendMessageW(info.hwndList, WM_LBUTTONUP, 0, onText);
    pumpWaitingMessages();
    EXPECT_EQ(combo.GetCheck(1), 0) << "the text does not toggle";
    EXPECT_TRUE(box.parent.received(WM_ICONCOMBO_CHECK_CHANGED).empty());
    EXPECT_FALSE(combo.GetDroppedState()) << "a click on the text closes the list";
}

TEST_F(IconBoxes, AListBoxCheckAreaTogglesAndTellsTheParent) {
    RecordingParent parent;
    parent.watched.push_back(WM_ICONLIST_CHECK_CHANGED);
    CIconListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 200, 200), &parent, ListId));
    list.EnableCheckBox(true);
    list.initImageList(16, 16, 0, 4);
    list.InsertString(0, L"Plates", static_cast<CBitmap*>(nullptr));
    list.InsertString(1, L"Angles", static_cast<CBitmap*>(nullptr));
    CRect item;
    list.GetItemRect(1, &item);
    // 20 pixels from the left still belong to the check area of a 16 pixel picture; the 60 used
    // later do not.
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(item.left + 20, item.top + 3));
    list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(item.left + 20, item.top + 3));
    EXPECT_TRUE(list.GetCheck(1));
    EXPECT_EQ(list.GetCurSel(), 1);
    ASSERT_EQ(parent.received(WM_ICONLIST_CHECK_CHANGED).size(), 1U);
    // Unlike the combo box, the list box sends no control id or notification code here.
    EXPECT_EQ(parent.received(WM_ICONLIST_CHECK_CHANGED)[0].wParam, 0U);

    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(item.left + 60, item.top + 3));
    list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(item.left + 60, item.top + 3));
    EXPECT_TRUE(list.GetCheck(1)) << "beyond the check area only selects";
    EXPECT_EQ(parent.received(WM_ICONLIST_CHECK_CHANGED).size(), 1U);
    EXPECT_EQ(list.GetItemHeight(0), 16) << "the item height is the image width";
}

TEST_F(IconBoxes, TheDroppedWidthOnlyGrows) {
    Combo box;
    box.combo.InsertString(-1, L"A rather long text for the open list");
    const int wide = box.combo.GetDroppedWidth();
    box.combo.InsertString(-1, L"short");
    EXPECT_EQ(box.combo.GetDroppedWidth(), wide);
    // The box was created 200 pixels wide (210 - 10), so the long text has widened the open list
    // beyond its field.
    EXPECT_GT(wide, 200);
}

TEST_F(IconBoxes, TheDropDownHeightFollowsTheFirstPicture) {
    Combo box(24);
    const auto green = solidBitmap(24, 24, RGB(0, 255, 0));
    box.combo.InsertString(0, L"green", green.get());
    box.combo.AdjustDropdownHeight(2);
    // A combo box keeps the height of its window as the height of its open list.
    CRect window;
    box.combo.SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&window));
    // Item -1 asks for the height of the closed field instead of that of a list item.
    const int field = static_cast<int>(box.combo.SendMessage(CB_GETITEMHEIGHT, static_cast<WPARAM>(-1)));
    CRect closed;
    box.combo.GetWindowRect(&closed);
    // Two rows of 24 pixels make 48; the field and four edge widths are added to that.
    EXPECT_EQ(closed.Height() + window.Height(), 2 * 24 + field + 4 * GetSystemMetrics(SM_CYEDGE));

    CIconComboBox bare;
    ASSERT_TRUE(bare.Create(WS_CHILD, CRect(0, 0, 100, 300), &box.parent, ComboId + 1));
    CRect before;
    bare.SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&before));
    // No image list was set up, so there is no picture height to work with and the size has to
    // stay as it was.
    bare.AdjustDropdownHeight(2);
    bare.SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&window));
    EXPECT_EQ(window, before) << "nothing happens without an image list";
}

TEST_F(IconBoxes, ClosedFieldShowsSmallPicturesOnlyAndTheStyleDecides) {
    // The last column tells whether red must appear in the closed field. A 32 pixel picture stays
    // out of it even when the style asks for pictures.
    struct Case {
        const char* name;
        int size;
        IconComboxDisplayStyle style;
        bool pictureInField;
    };
    const Case cases[] = {
        {"small, image and text", 16, IconComboxImageAndText, true},
        {"small, image only", 16, IconComboxImageOnly, true},
        {"small, text only", 16, IconComboxTextOnly, false},
        {"big, image and text", 32, IconComboxImageAndText, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Combo box(c.size);
        box.combo.setIconComboboxDisplayStyle(c.style);
        const auto red = solidBitmap(c.size, c.size, RGB(255, 0, 0));
        box.combo.InsertString(0, L"red", red.get());
        // The closed field draws the selected item, so without a selection there would be no
        // picture to find in any case.
        box.combo.SetCurSel(0);
        // Draws at once, so that the pixel read below is not from an earlier state.
        box.combo.RedrawWindow();
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        ASSERT_TRUE(GetComboBoxInfo(box.combo, &info));
        // This point lies inside a small picture at the left of the field, and nothing but the
        // picture is pure red.
        const COLORREF atPicture = pixelAt(box.combo, info.rcItem.left + 6, info.rcItem.top + 3);
        // Comparing the two truth values also fails when red appears where it should not.
        EXPECT_EQ(atPicture == RGB(255, 0, 0), c.pictureInField);
    }
}

TEST_F(IconBoxes, TheHelperFillsTheBoxAlsoWhenItsFirstPictureIsMissing) {
    Combo box;
    // An item from before, to show that filling the box replaces its content.
    box.combo.InsertString(-1, L"old");
    // Pictures are read from the host's bitmap folder.
    _VyGlobal->bitMapPath = sandbox.root();
    writeBytes(sandbox.path(L"four.bmp"), fourColourBitmap());
    CIconComboxBitmapHelper pictures;
    pictures.addListData(L"no such picture.bmp", L"missing");
    pictures.addListData(L"four.bmp", L"four colours");
    // The bitmap is handed over as a temporary pointer, so the test keeps no ownership of it.
    pictures.addListData(solidBitmap(2, 2, RGB(0, 0, 255)), L"blue");
    EXPECT_EQ(pictures.getSize(), 3);
    pictures.putDataTo(box.combo, 1, true);
    EXPECT_EQ(box.combo.GetCount(), 3) << "emptied first";
    EXPECT_EQ(box.combo.GetLBText(0), CString(L"missing"));
    EXPECT_EQ(box.combo.GetCurSel(), 1);
    int cx = 0, cy = 0;
    box.combo.GetImageList()->GetIconSize(cx, cy);
    // The box was set up for 16 pixel pictures. The first entry has no file, so the size comes
    // from the second, which is 2 by 2.
    EXPECT_EQ(CSize(cx, cy), CSize(2, 2)) << "the size of the first picture there is";
    EXPECT_EQ(box.combo.GetImageList()->GetImageCount(), 3) << "the check mark stands in for the missing one";

    CIconComboxBitmapHelper empty;
    empty.putDataTo(box.combo, 0, true);
    // A helper without entries still empties the box.
    EXPECT_EQ(box.combo.GetCount(), 0);
}
