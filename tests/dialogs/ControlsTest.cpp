// The hot control, the owner-drawn and adapted lists, the group check, the list binders and the splitter.

#include "base/VyTextEntry.h"
#include "base/VyTreeNode.h"
#include "dialogs/controls/CGroupCheck.h"
#include "dialogs/controls/CXHotControl.h"
#include "dialogs/controls/CXListCtrl.h"
#include "dialogs/controls/CXRichEdit.h"
#include "dialogs/controls/VyListBinders.h"
#include "dialogs/controls/VyProgressBar.h"
#include "dialogs/controls/VySplitterControl.h"
#include "host/services/ProgressMeter.h"
#include "host/services/Vy_Global.h"
#include "lists/CListGridCtrl.h"
#include "platform/files/Paths.h"
#include "tests/dialogs/Recorder.h"
#include "tests/dialogs/resources/DialogResources.h"
#include "tests/support/HostTest.h"
#include "tests/support/Input.h"
#include "tests/support/Processes.h"

namespace {

// Stands in for the owner of the controls and keeps what they send it, so that tests can compare
// the raw message parameters. Focus and action messages are collected in order, while for splitter
// messages the last distance and a running count are kept.
class ControlsDialog : public RecordingDialog {
public:
    ControlsDialog() : RecordingDialog(IDD_CONTROLS, L"Controls") {}
    std::vector<std::pair<WPARAM, LPARAM>> focusMessages, actions;
    int notifiedDistance = 0;
    int notifications = 0;
    bool doubleClick(int) override { return false; }

    LRESULT onFocus(WPARAM wParam, LPARAM lParam) {
        focusMessages.emplace_back(wParam, lParam);
        return 0;
    }
    LRESULT onAction(WPARAM wParam, LPARAM lParam) {
        actions.emplace_back(wParam, lParam);
        return 0;
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        // The cast fits splitter notifications alone. Other controls send structures that share
        // just the leading header, so nothing beyond header.code may be read until the code has
        // matched.
        const auto& note = *reinterpret_cast<const VySplitterNotification*>(lParam);
        if (note.header.code == SplitterMoved) {
            notifiedDistance = note.distance;
            ++notifications;
            return TRUE;
        }
        return RecordingDialog::OnNotify(wParam, lParam, result);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ControlsDialog, RecordingDialog)
    ON_MESSAGE(WM_HOTCONTROL_FOCUS, &ControlsDialog::onFocus)
    ON_MESSAGE(WM_HOTCONTROL_ACTION, &ControlsDialog::onAction)
END_MESSAGE_MAP()

class Controls : public HostTest {
public:
    ControlsDialog dialog;
    // A fatal failure here keeps the test body from running without a dialog. The dialog is really
    // shown, because IsWindowVisible answers false for a control whose parent is hidden.
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(nullptr, false));
        dialog.ShowWindow(SW_SHOW);
    }
    // Answers in the dialog's client coordinates, the ones MoveWindow and create take, so results
    // compare directly with the numbers a test passed in.
    CRect rectOf(CWnd& control) {
        CRect rect;
        control.GetWindowRect(&rect);
        dialog.ScreenToClient(&rect);
        return rect;
    }
};

/// A list element with two texts that sorts by its number.
class Row : public RizuriDA::VyListElement {
public:
    // The optional flag lets a test see the row's lifetime from outside. The destructor writes to
    // it, so the flag must outlive the row.
    Row(int number, bool* alive = nullptr) : number(number), alive(alive) {
        if (alive)
            *alive = true;
    }
    ~Row() override {
        if (alive)
            *alive = false;
    }
    CString getElementText(int column) const override {
        // Row 5 shows "row 5" in the first column and "50" in any other.
        return column == 0 ? CString::formatted(L"row %d", number) : CString::formatted(L"%d", number * 10);
    }
    bool isElementHigherThan(const VyListElement* other, int) const override {
        // The cast is unchecked, so a list sorted this way may hold nothing but Row elements.
        return number > static_cast<const Row*>(other)->number;
    }
    int number;
    bool* alive;
};

} // namespace

TEST_F(Controls, TheFocusMessageCarriesTheIdAndTheActionNumbers) {
    CXHotControl hot;
    hot.init(IDC_HOT, &dialog);
    hot.setMode(HotPlain, 3, 7);
    // The focus is placed elsewhere first, so that hot really gains it in the next step and sends
    // its message.
    dialog.GetDlgItem(IDC_READONLY)->SetFocus();
    hot.SetFocus();
    ASSERT_EQ(dialog.focusMessages.size(), 1U);
    // The control's id, 1012, sits in the high word of the first parameter. The second packs both
    // action numbers: 7 * 65536 + 3 = 458755.
    EXPECT_EQ(dialog.focusMessages[0], std::make_pair(WPARAM(1012 * 65536), LPARAM(7 * 65536 + 3)));

    // In selection mode the list box's own item data is sent, which a combo-box message could not read.
    CXHotControl list;
    list.init(IDC_HOTLIST, &dialog);
    list.setMode(HotSelection, 3, 7);
    list.SetFocus();
    EXPECT_EQ(HIWORD(dialog.focusMessages.back().second), 0U) << "nothing selected";
    list.SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"HEA 200"));
    list.SendMessage(LB_SETITEMDATA, 0, 0x12345);
    list.SendMessage(LB_SETCURSEL, 0);
    // Selecting by LB_SETCURSEL raises no LBN_SELCHANGE, so the notification a user's click would
    // cause is sent by hand.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HOTLIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list.m_hWnd));
    // The item data replaces the second action number, but a word holds just its low 16 bits:
    // 0x12345 arrives as 0x2345.
    EXPECT_EQ(dialog.focusMessages.back().second, LPARAM(0x2345 * 65536 + 3));
}

TEST_F(Controls, TheContextMenuOffersWhatTheControlAllows) {
    CXHotControl readOnly;
    readOnly.init(IDC_READONLY, &dialog);
    readOnly.SetWindowText(L"HEA 200");
    // Selects "HEA", because copy depends on a selection. The control is read-only, so the entries
    // that would change its text are expected grey even so.
    readOnly.SendMessage(EM_SETSEL, 0, 3);
    // The handler is set before the message is sent, since SendMessage returns after the menu has
    // already been dealt with. Its result is the chosen command, and 0 chooses none.
    user.onNextMenu([](HMENU menu) {
        const auto grey = [menu](UINT position) {
            return (GetMenuState(menu, position, MF_BYPOSITION) & MF_GRAYED) != 0;
        };
        EXPECT_EQ(GetMenuItemCount(menu), 8);
        EXPECT_TRUE(grey(0)) << "undo";
        EXPECT_TRUE(grey(2)) << "cut";
        EXPECT_FALSE(grey(3)) << "copy";
        EXPECT_TRUE(grey(4)) << "paste";
        EXPECT_TRUE(grey(5)) << "delete";
        EXPECT_FALSE(grey(7)) << "select all";
        return 0U;
    });
    readOnly.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(readOnly.m_hWnd), MAKELPARAM(50, 50));

    CXHotControl pick;
    pick.init(IDC_HOT, &dialog);
    pick.setMode(HotParameterPickEdit, 0, 0);
    user.onNextMenu([](HMENU menu) {
        const int count = GetMenuItemCount(menu);
        std::vector<UINT> tail;
        // Looks at the last six entries, counted from the end: with 14 entries these are positions
        // 8 to 13. They follow the standard editing commands, whose last one is at position 7.
        for (int position = count - 6; position < count; ++position)
            tail.push_back(GetMenuItemID(menu, position));
        EXPECT_EQ(tail, (std::vector<UINT>{0, 2030, 2031, 2032, 0, 2029}));
        EXPECT_TRUE(GetMenuState(menu, 7, MF_BYPOSITION) & MF_GRAYED) << "select all of an empty text";
        return 2031U;
    });
    pick.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pick.m_hWnd), MAKELPARAM(50, 50));
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message); // the chosen command comes as a posted message
    ASSERT_EQ(dialog.actions.size(), 1U);
    // The low word carries the chosen command and the high word the control it came from.
    EXPECT_EQ(dialog.actions[0].first, WPARAM(MAKEWPARAM(2031, IDC_HOT)));
}

TEST_F(Controls, ALongEditGrowsOnADoubleClickUntilItLosesTheFocus) {
    CXHotControl hot;
    hot.init(IDC_HOT, &dialog);
    hot.setMode(HotLongEdit, 0, 0);
    hot.MoveWindow(10, 10, 100, 20);
    hot.SetFocus();
    hot.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
    // The width grows fourfold and the height twofold: 100 by 20 becomes 400 by 40, so the right
    // edge lies at 10 + 400 and the bottom at 10 + 40.
    EXPECT_EQ(rectOf(hot), CRect(10, 10, 410, 50));
    dialog.GetDlgItem(IDC_READONLY)->SetFocus();
    EXPECT_EQ(rectOf(hot), CRect(10, 10, 110, 30));

    // A second double click grows it again from its grown size, and losing the focus still restores its own.
    hot.SetFocus();
    hot.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
    hot.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
    // The second growth starts from 400 by 40 and gives 1600 by 80. The size to restore must
    // therefore be remembered at the first double click and not overwritten by the next.
    EXPECT_EQ(rectOf(hot), CRect(10, 10, 1610, 90));
    dialog.GetDlgItem(IDC_READONLY)->SetFocus();
    EXPECT_EQ(rectOf(hot), CRect(10, 10, 110, 30));
}

TEST_F(Controls, ColoursComeFromTheModeAndBrushesDoNotPileUp) {
    CXHotControl hot;
    hot.init(IDC_HOT, &dialog);
    hot.setMode(HotColourOnly, 0, 0);
    hot.setBackgroundColour(RGB(10, 20, 30));
    hot.setTextColour(RGB(200, 0, 0));
    CClientDC dc(&hot);
    // Calls the handler directly, with no painting involved. It has two results to check: the
    // colours it sets in dc and the brush it returns.
    const HBRUSH first = hot.OnCtlColor(&dc, &hot, CTLCOLOR_EDIT);
    EXPECT_EQ(dc.GetBkColor(), RGB(10, 20, 30));
    EXPECT_EQ(dc.GetTextColor(), RGB(200, 0, 0));
    LOGBRUSH brush{};
    GetObjectW(first, sizeof brush, &brush);
    EXPECT_EQ(brush.lbColor, RGB(10, 20, 30));
    // The same handle has to come back for an unchanged colour. A new brush at each call would use
    // up GDI handles while the control repaints.
    EXPECT_EQ(hot.OnCtlColor(&dc, &hot, CTLCOLOR_EDIT), first) << "one brush for each colour";

    hot.setMode(HotParameterEdit, 0, 0);
    // The global colour is changed after setMode, and the next brush asked for has to show it.
    _VyGlobal->parametricFieldColor = RGB(255, 244, 190);
    const HBRUSH parametric = hot.OnCtlColor(&dc, &hot, CTLCOLOR_EDIT);
    GetObjectW(parametric, sizeof brush, &brush);
    EXPECT_EQ(brush.lbColor, RGB(255, 244, 190));
}

TEST_F(Controls, ListRowsComeFromElementsAndSortBothWays) {
    CXListCtrl list(&dialog, IDC_ELEMENTS, false);
    list.addColumn(0, L"Name", 60);
    list.addColumn(1, L"Value", 60);
    bool alive = false;
    Row a(2, &alive), b(5), c(3);
    // Elements are added once per column, and the call for column 1 fills in the existing row.
    // After six calls there are three rows, with c in row 2.
    for (Row* row : {&a, &b, &c}) {
        list.addEntry(row, 0);
        list.addEntry(row, 1);
    }
    const HWND control = dialog.GetDlgItemHandle(IDC_ELEMENTS);
    EXPECT_EQ(CListCtrl::FromHandle(control)->GetItemText(1, 1), CString(L"50"));
    EXPECT_EQ(list.getEntry(2), &c);
    EXPECT_EQ(list.getEntry(-1), nullptr);

    const auto order = [&] {
        std::vector<int> numbers;
        numbers.reserve(3);
        for (int row = 0; row < 3; ++row)
            numbers.push_back(static_cast<Row*>(list.getEntry(row))->number);
        return numbers;
    };
    NMLISTVIEW click{};
    click.iSubItem = 0;
    // Starts at 1 so that the later check for 0 proves that the handler set it.
    LRESULT result = 1;
    int unused = 0;
    // The sort direction is static and shared by the lists, so it is set here to be independent of
    // earlier clicks. A click on the column turns the order round: 5, 3, 2 first, then 2, 3, 5.
    CXListCtrl::listSortDirection() = 1;
    list.OnColumnClicked(&click.hdr, &result, unused);
    EXPECT_EQ(order(), (std::vector<int>{5, 3, 2})) << "higher first after load";
    list.OnColumnClicked(&click.hdr, &result, unused);
    EXPECT_EQ(order(), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(result, 0);

    list.clearEntries();
    EXPECT_EQ(CListCtrl::FromHandle(control)->GetItemCount(), 0);
    EXPECT_TRUE(alive) << "the list did not own its elements";
    // The third argument decides ownership. This list deletes its elements when cleared, so the
    // row must come from new, while the rows above live on the stack and need a list that does not
    // own them.
    CXListCtrl owning(&dialog, IDC_ELEMENTS, true);
    owning.addEntry(new Row(1, &alive), 0);
    owning.clearEntries();
    EXPECT_FALSE(alive);
    // The dialog has no control with this id. Adding to such a list must do nothing, and asking it
    // for an entry must give null.
    CXListCtrl missing(&dialog, 4711, false);
    missing.addEntry(&a, 0);
    EXPECT_EQ(missing.getEntry(0), nullptr);
}

TEST_F(Controls, TheProgressBarShowsTheHostMeterOnce) {
    VyProgressBar bar;
    // Hiding a bar that was never shown must not start the meter, and the second show below must
    // not start it again.
    bar.hide();
    EXPECT_EQ(progressMeterState().starts, 0);
    bar.set(L"Reading sections", 10);
    bar.show();
    bar.show();
    bar.add(3);
    EXPECT_EQ(progressMeterState().starts, 1);
    EXPECT_EQ(progressMeterState().position, 3);
    int position = 0, total = 0;
    bar.getProgress(position, total);
    EXPECT_EQ(std::make_pair(position, total), std::make_pair(3, 10));
    bar.hide();
    EXPECT_FALSE(progressMeterState().shown);
}

TEST_F(Controls, TheGroupCheckSwitchesWhatLiesInItsBox) {
    CGroupCheck check;
    ASSERT_TRUE(check.SubclassDlgItem(IDC_GROUPCHECK, &dialog));
    // With 0 the check box just enables and disables the controls in the box; with 1, used further
    // down, it hides them too. The current check state takes effect at once, so the inner controls
    // are disabled right here.
    check.SetGroupBox(IDC_GROUP, 0);
    EXPECT_TRUE(dialog.getText(IDC_GROUP).IsEmpty()) << "the check box is the caption now";
    CWnd& one = *dialog.GetDlgItem(IDC_INSIDE_ONE);
    CWnd& two = *dialog.GetDlgItem(IDC_INSIDE_TWO);
    CWnd& outside = *dialog.GetDlgItem(IDC_OUTSIDE);
    EXPECT_FALSE(one.IsWindowEnabled());
    check.SetCheck(BST_CHECKED);
    EXPECT_TRUE(one.IsWindowEnabled());
    EXPECT_TRUE(two.IsWindowEnabled());
    check.SetCheck(BST_UNCHECKED);
    EXPECT_FALSE(two.IsWindowEnabled());
    EXPECT_TRUE(one.IsWindowVisible()) << "without the hide flag";
    EXPECT_TRUE(outside.IsWindowEnabled()) << "its corner lies outside the box";

    // The check is still unset from above, so changing the flag alone hides the box and its
    // contents.
    check.SetGroupBox(IDC_GROUP, 1);
    EXPECT_FALSE(one.IsWindowVisible());
    EXPECT_FALSE(dialog.GetDlgItem(IDC_GROUP)->IsWindowVisible());
    check.SetCheck(BST_INDETERMINATE);
    EXPECT_TRUE(one.IsWindowVisible());
    EXPECT_FALSE(one.IsWindowEnabled()) << "indeterminate shows but disables";
    // A click reaches the group check and, passed on, the dialog too.
    check.SetCheck(BST_UNCHECKED);
    // Unlike SetCheck, this goes through the button's own click handling and notification, which
    // the group check must see even though it is passed on.
    check.SendMessage(BM_CLICK);
    EXPECT_TRUE(one.IsWindowEnabled());

    // A box given by its id keeps working after the loop's idle time has deleted the passing wrappers.
    check.SetGroupBox(IDC_GROUP, 0);
    AfxDeleteTemporaryObjects(); // the references above are gone with them, so the handles are asked
    // Handles stay valid as long as the windows exist, whereas the wrappers behind the references
    // are gone.
    const HWND inside = dialog.GetDlgItemHandle(IDC_INSIDE_TWO);
    check.SetCheck(BST_UNCHECKED);
    EXPECT_FALSE(::IsWindowEnabled(inside));
    check.SetCheck(BST_CHECKED);
    EXPECT_TRUE(::IsWindowEnabled(inside));
}

TEST_F(Controls, TheSplitterMovesWithinItsRangeAndTellsItsOwner) {
    VySplitterControl vertical, horizontal;
    // The direction comes from the shape: 4 wide by 100 high makes a vertical bar, 100 by 4 a
    // horizontal one. The thin side is widened from 4 to 5.
    ASSERT_TRUE(vertical.create(WS_CHILD | WS_VISIBLE, CRect(100, 10, 104, 110), &dialog, 3001));
    ASSERT_TRUE(horizontal.create(WS_CHILD | WS_VISIBLE, CRect(10, 150, 110, 154), &dialog, 3002));
    EXPECT_EQ(vertical.getStyle(), VySplitterControl::Vertical);
    EXPECT_EQ(rectOf(vertical).Size(), CSize(5, 100));
    EXPECT_EQ(horizontal.getStyle(), VySplitterControl::Horizontal);
    EXPECT_EQ(rectOf(horizontal).Size(), CSize(100, 5));
    // The range refers to the middle of the bar, not to its left edge: 100 + 5 / 2 = 102.
    EXPECT_EQ(vertical.getRangeMinimum(), 102);
    EXPECT_EQ(vertical.getRangeMaximum(), 102) << "it cannot move until a range is set";

    // Presses on the middle of the bar, moves and releases. Mouse messages carry coordinates of
    // the window they go to, so the target is converted from the dialog's. It may become negative:
    // for 102 with the bar at 140, x is -38, which the control has to read as a signed word.
    const auto drag = [&](int toX) {
        vertical.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 50));
        CPoint point(toX, 60);
        dialog.MapWindowPoints(&vertical, &point, 1);
        vertical.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        vertical.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    };
    drag(300);
    EXPECT_EQ(dialog.notifiedDistance, 0) << "held at its place";
    vertical.setRange(50, 400);
    // From 102 to 142 is a distance of 40, and the left edge ends two pixels before the middle, at
    // 140. Moving back reports the same distance with a negative sign.
    drag(142);
    EXPECT_EQ(dialog.notifiedDistance, 40);
    EXPECT_EQ(rectOf(vertical).left, 140);
    drag(102);
    EXPECT_EQ(dialog.notifiedDistance, -40);
    drag(500);
    EXPECT_EQ(rectOf(vertical).left + 2, 400) << "kept at the range's end";

    VySplitterControl ranged;
    ranged.setRange(0, 250);
    // The maximum lies below the minimum and is not taken. The earlier maximum of 250 is below 300
    // as well, so 300 + 5 is used. In the second case the earlier 400 is above 300 and stays.
    ranged.setRange(300, 200);
    EXPECT_EQ(std::make_pair(ranged.getRangeMinimum(), ranged.getRangeMaximum()), std::make_pair(300, 305));
    VySplitterControl wide;
    wide.setRange(0, 400);
    wide.setRange(300, 200);
    EXPECT_EQ(std::make_pair(wide.getRangeMinimum(), wide.getRangeMaximum()), std::make_pair(300, 400));

    CWnd& edit = *dialog.GetDlgItem(IDC_OUTSIDE);
    const CRect before = rectOf(edit);
    VySplitterControl::changePos(&edit, 10, 10);
    // A positive first amount moves the control to the left and a positive second one moves it
    // down.
    EXPECT_EQ(rectOf(edit), before + CPoint(-10, 10));
    VySplitterControl::changeWidth(&edit, 15, 2);
    EXPECT_EQ(rectOf(edit).Width(), before.Width() + 15);
}

TEST_F(Controls, TheListBinderShowsTheVisibleLeaves) {
    VyTreeNode node(L"Sections");
    for (const wchar_t* name : {L"IPE 200", L"HEA 200", L"HEB 200"})
        node.insertLeaf(new VyTextEntry(name), false);
    VyTreeLeaf* leaf = nullptr;
    // The 1 starts at the first leaf and the 0 goes on to the next, so HEA 200 is hidden. IPE 200
    // and HEB 200 remain in insertion order, which puts HEB 200 at index 1.
    node.nextLeaf(leaf, 1);
    node.nextLeaf(leaf, 0);
    leaf->setHidden(true);
    VyListBoxControl binder;
    binder.linkTo(&dialog, IDC_LEAVES);
    binder.linkTo(&node);
    binder.displayData();
    EXPECT_EQ(binder.GetCount(), 2);
    EXPECT_EQ(binder.GetText(1), CString(L"HEB 200"));
    VyListBoxControl unlinked;
    // With neither a control nor a node linked the call has to return quietly; there is no result
    // to check.
    unlinked.displayData();
}

namespace {

// Makes the range correction callable and the tracking state readable for the tests below.
class ExposedSplitter : public VySplitterControl {
public:
    using VySplitterControl::keepInRange;
    bool tracking() const { return m_tracking != 0; }
};

} // namespace

TEST_F(Controls, ASplitterOutsideItsRangeIsMovedBack) {
    ExposedSplitter bar;
    ASSERT_TRUE(bar.create(WS_CHILD | WS_VISIBLE, CRect(100, 10, 104, 110), &dialog, 3003));
    bar.setRange(150, 300);
    bar.keepInRange();
    // The middle lies at 102 and the minimum is 150, so the bar moves by 48 and its left edge from
    // 100 to 148. The dialog is told, as after a drag.
    EXPECT_EQ(dialog.notifiedDistance, 48);
    EXPECT_EQ(rectOf(bar).left, 148);
    const int notifications = dialog.notifications;
    bar.keepInRange();
    EXPECT_EQ(dialog.notifications, notifications) << "within the range nothing happens";
}

TEST_F(Controls, ASplitterThatLosesTheMouseStopsTrackingWhereItWas) {
    const ParkedCursor parked;
    ExposedSplitter bar;
    ASSERT_TRUE(bar.create(WS_CHILD | WS_VISIBLE, CRect(100, 10, 104, 110), &dialog, 3004));
    ::SetWindowPos(bar.m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); // above the dialog's own controls
    bar.setRange(50, 400);
    // Counted before the press, so that a notification at any later step of the aborted drag would
    // show.
    const int notifications = dialog.notifications;
    pressAt(bar, CPoint(2, 50));
    moveMouseTo(bar, CPoint(42, 60));
    ASSERT_TRUE(bar.tracking());
    // Windows tells the previous holder of the capture when another window takes it, and the bar
    // has to give up its drag on that alone, with the button still down.
    dialog.SetCapture(); // another window takes the mouse, as a menu or a message box would
    EXPECT_FALSE(bar.tracking());
    // The dialog gives up the capture before the button is released, so that the last steps reach
    // the window under the mouse again. The bar must not take them for the end of its drag.
    ReleaseCapture();
    releaseButton();
    moveMouseTo(bar, CPoint(2, 40));
    EXPECT_EQ(dialog.notifications, notifications) << "nothing moved";
    EXPECT_EQ(rectOf(bar).left, 100);
}

TEST_F(Controls, TheListCtrlBinderShowsARowForEachVisibleLeaf) {
    VyTreeNode node(L"Materials");
    for (const wchar_t* name : {L"S235", L"S355", L"S460"})
        node.insertLeaf(new VyTextEntry(name), false);
    VyTreeLeaf* first = nullptr;
    // Fetches the first leaf, S235, and hiding it leaves two of the three rows.
    node.nextLeaf(first, 1);
    first->setHidden(true);
    VyListCtrlControl binder;
    ASSERT_TRUE(binder.SubclassDlgItem(IDC_ELEMENTS, &dialog));
    binder.linkTo(&dialog, IDC_ELEMENTS);
    binder.addColumn(0, L"Name", 80);
    // Linking the node drops the columns added before, so columns have to be added after this call
    // or displayData has none to fill.
    binder.linkTo(&node, 2);
    EXPECT_EQ(binder.GetHeaderCtrl()->GetItemCount(), 0) << "linking to a node clears the columns";
    binder.addColumn(0, L"Name", 80);
    binder.addColumn(1, L"More", 80);
    binder.displayData();
    EXPECT_EQ(binder.GetItemCount(), 2);
    EXPECT_NE(binder.getEntry(0), nullptr);
    // The binder is a local object, but the control lives on with the dialog. It is detached here
    // so that its messages no longer go to an object about to be destroyed.
    binder.UnsubclassWindow();
}

TEST_F(Controls, ThePreviewDrawsTheSelectedIcon) {
    CXListBox list;
    list.init(IDC_LEAVES, &dialog);
    list.addIcon(LoadIconW(nullptr, IDI_APPLICATION), L"Application");
    CClientDC screen(nullptr);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 32, 32);
    // Declared after dc and bitmap, so it is destroyed before them. GDI does not delete a bitmap
    // that is still selected into a device context.
    const SelectedObject chosen(dc, bitmap);
    CRect target(0, 0, 32, 32);
    // Counts the pixels that are not the red background, out of 32 * 32 = 1024.
    const auto differing = [&] {
        int count = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                count += dc.GetPixel(x, y) != RGB(255, 0, 0);
        return count;
    };
    list.drawPreview(&dc, &target, RGB(255, 0, 0));
    EXPECT_EQ(differing(), 0) << "nothing selected: the background alone";
    list.SetCurSel(0);
    list.drawPreview(&dc, &target, RGB(255, 0, 0));
    // The icon's look differs between systems, so it is enough that more than 50 of the 1024
    // pixels changed.
    EXPECT_GT(differing(), 50);
}

TEST_F(Controls, RichEditRangesGetTheirFormat) {
    // The window class belongs to the rich edit library and exists after that is loaded, so this
    // call must come before CreateWindowExW. Its result is not needed.
    CRichEditCtrl::className();
    const HWND item = CreateWindowExW(0, RICHEDIT_CLASSW, L"HEA 200 beam", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 5, 120,
                                      200, 40, dialog.m_hWnd, reinterpret_cast<HMENU>(2050), nullptr, nullptr);
    ASSERT_NE(item, nullptr);
    CXRichEdit edit;
    edit.init(2050, &dialog);
    edit.setTextFormat(0, 3, RGB(200, 0, 0), false, true, false);
    // Selects the E, a character inside the formatted range 0 to 3, because the control reports
    // the format of its selection.
    edit.SetSel(1, 2);
    CHARFORMATW format{};
    edit.GetSelectionCharFormat(format);
    EXPECT_TRUE(format.dwEffects & CFE_BOLD);
    EXPECT_EQ(format.crTextColor, RGB(200, 0, 0));
    long start = 0, end = 0;
    edit.setTextFormat(0, 3, static_cast<COLORREF>(-1), true, false, false);
    edit.GetSel(start, end);
    EXPECT_EQ(start, end) << "the selection is removed afterwards";
}

namespace {

constexpr const wchar_t* SystemLibraryNames[] = {L"riched20.dll", L"UxTheme.dll", L"comctl32.dll"};

/// Opens the controls that load system libraries while a folder that holds other libraries under their names comes
/// before the system folder in the search for a bare name. Answers how many of those others were loaded.
const ChildRoutine openControlsBesidePlantedLibraries(L"openControlsBesidePlantedLibraries", [](const CString& folder) {
    // This changes the library search of the whole process, so the routine runs in a child process
    // and leaves the test program's own search alone.
    SetDllDirectoryW(folder);
    CWnd host;
    EXPECT_TRUE(
        host.CreateEx(0, nullptr, L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    CRichEditCtrl edit;
    EXPECT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 200, 40), &host, 1));
    CListGridCtrl list;
    EXPECT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(5, 50, 300, 250), &host, 2));
    list.EnableVisualStyles(true);
    int planted = 0;
    for (const wchar_t* name : SystemLibraryNames) {
        // A full path matches the module loaded from that very file. The bare name would also find
        // the system's library, which is expected to be loaded.
        const bool loaded = GetModuleHandleW(joinPath(folder, name)) != nullptr;
        EXPECT_FALSE(loaded) << CString(name);
        planted += loaded;
    }
    // The count becomes the child's result, for which the test expects 0.
    return planted;
});

} // namespace

TEST_F(Controls, SystemLibrariesComeOnlyFromTheSystemFolder) {
    wchar_t program[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    // The library to copy lies in a folder named planted beside the test program, while the copies
    // go to a folder of the same name in the sandbox.
    const CString library = joinPath(joinPath(folderOf(program), L"planted"), L"PlantedLibrary.dll");
    const CString plantedFolder = sandbox.path(L"planted");
    ASSERT_TRUE(CreateDirectoryW(plantedFolder, nullptr));
    // One library is copied under the three system names. Planting and checking use the same
    // array, so a name added there is covered in both places.
    for (const wchar_t* systemName : SystemLibraryNames)
        ASSERT_TRUE(CopyFileW(library, joinPath(plantedFolder, systemName), FALSE)) << systemName;
    ChildProcess child(openControlsBesidePlantedLibraries, plantedFolder);
    // Waiting gives the routine's count, and the child's output is added to the message so that
    // its own failed expectations can be read here.
    EXPECT_EQ(child.wait(), 0) << child.output();
}
