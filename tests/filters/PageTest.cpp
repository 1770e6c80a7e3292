// A browser page's own mechanics with real windows: drags onto its four kinds of drop target, its context menus,
// the notifications that reach its hooks, and its tools dialog.

#include "dialogs/CXDialog.h"
#include "dialogs/DialogKeyboard.h"
#include "tests/filters/DockedBrowser.h"
#include "tests/filters/resources/BrowserTestResources.h"
#include "tests/support/HostTest.h"
#include "tests/support/Input.h"
#include "tests/support/Windows.h"

#include <algorithm>

namespace {

// Runs a real page with a main tree and a sub tree in a docked browser, and checks which hooks it
// calls. The page's hooks write to page.calls, where 0 stands for the main tree and 1 for the sub
// tree, or the number is a drop target's id; tests clear that log between steps so each check sees
// only its own. Drags come in two forms: beginDrag() and mouse() send the page its messages
// directly, while dragOntoColumns() moves the mouse and lets the tree view start the drag. The
// second form is needed where capture, highlight or keys matter.
class Page : public HostTest {
public:
    Page() {
        browser.show();
        page.linkToSubTree(browser.parts.get(), L"Drawing", true, true);
        page.updateSubTree();
        // Filling the trees may already have reached hooks; the log starts empty so that tests
        // count only what they cause.
        page.calls.clear();
    }
    CTreeCtrl* subTree() { return page.subTree().getControl(); }

    /// The middle of the item's text, in the page's client coordinates.
    CPoint onItem(CTreeCtrl* tree, HTREEITEM item) {
        // TVM_GETITEMRECT expects the item's handle in the first bytes of the rectangle it is
        // about to fill. TRUE then asks for the text alone, not the full line.
        RECT rect{};
        *reinterpret_cast<HTREEITEM*>(&rect) = item;
        EXPECT_TRUE(tree->SendMessage(TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect)));
        CPoint point((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        // The rectangle is in the tree's coordinates, and the page is another window, so the point
        // goes by way of the screen.
        tree->ClientToScreen(&point);
        page.ScreenToClient(&point);
        return point;
    }
    CPoint inside(int id, int x, int y) {
        CRect rect;
        page.GetDlgItem(id)->GetWindowRect(&rect);
        // A negative offset counts from the right or bottom edge: (20, -6) is 20 from the left and
        // 6 above the bottom.
        CPoint point(x >= 0 ? rect.left + x : rect.right + x, y >= 0 ? rect.top + y : rect.bottom + y);
        page.ScreenToClient(&point);
        return point;
    }
    void beginDrag(CTreeCtrl* tree, int id, HTREEITEM item) {
        // Builds the notification a tree view sends when a drag starts, so the page begins one
        // without any mouse input.
        NMTREEVIEWW notification{};
        notification.hdr = {tree->m_hWnd, static_cast<UINT_PTR>(id), TVN_BEGINDRAGW};
        notification.itemNew.hItem = item;
        RECT rect{};
        *reinterpret_cast<HTREEITEM*>(&rect) = item;
        tree->SendMessage(TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect));
        // The start point is in the tree's own coordinates, just inside the corner of the item's
        // text.
        notification.ptDrag = {rect.left + 2, rect.top + 2};
        page.SendMessage(WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&notification));
    }
    void mouse(UINT message, CPoint point) {
        // The button no longer counts as pressed in its own release message, so that one carries
        // no flag. Points left of or above the page are negative and survive the packing only as
        // signed 16-bit values.
        page.SendMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(point.x, point.y));
    }
    /// What the drop hooks saw since the last call.
    std::vector<std::string> dropCalls() {
        std::vector<std::string> seen;
        for (const std::string& call : page.calls)
            if (call.starts_with("over") || call == "outside" || call.starts_with("dropped") || call == "cancelled")
                seen.push_back(call);
        // Empties the whole log, including entries that were filtered out above, so read anything
        // else from page.calls first.
        page.calls.clear();
        return seen;
    }
    void notify(int id, UINT code, HWND from = nullptr) {
        // Only a bare header is sent; a handler that reads fields behind it would read past this
        // variable.
        NMHDR header{from, static_cast<UINT_PTR>(id), code};
        page.SendMessage(WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&header));
    }

    /// The item of the sub tree drawn as the drop target, found by its state.
    HTREEITEM highlighted() {
        // Works through a growing list: each item adds its first child and its next sibling, which
        // reaches every item once. The loop goes by index because adding to the vector may move
        // its contents.
        std::vector<HTREEITEM> items{subTree()->GetNextItem(nullptr, TVGN_ROOT)};
        for (size_t k = 0; k < items.size(); ++k) {
            if (!items[k])
                continue;
            if (subTree()->GetItemState(items[k], TVIS_DROPHILITED) & TVIS_DROPHILITED)
                return items[k];
            items.push_back(subTree()->GetNextItem(items[k], TVGN_CHILD));
            items.push_back(subTree()->GetNextItem(items[k], TVGN_NEXT));
        }
        return nullptr;
    }
    /// Drags the main tree's root with the mouse onto the sub tree's "Columns" and keeps the button down. The tree
    /// view begins the drag itself once the pressed pointer has moved far enough.
    void dragOntoColumns() {
        const HTREEITEM root = browser.mainTree()->GetNextItem(nullptr, TVGN_ROOT);
        const HTREEITEM columns = page.subTree().getItemFromPath(L"Columns");
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(root && columns);
        const CPoint from = onItem(browser.mainTree(), root);
        const CPoint onColumns = onItem(subTree(), columns);
        pumpFor(static_cast<int>(GetDoubleClickTime()) + 50); // no double click with the press before
        // The first two moves, 12 and 24 pixels across, take the pointer far enough from the press
        // for a drag to begin before it jumps to the sub tree.
        dragThrough(page.m_hWnd, {from, CPoint(from.x + 12, from.y), CPoint(from.x + 24, from.y + 6), onColumns});
        moveMouseTo(page.m_hWnd, onColumns); // the tree view may have taken the last move for its own
        EXPECT_TRUE(page.isDragging());
        EXPECT_EQ(highlighted(), columns);
        // Drops the entries made on the way, so callers see only what happens after the pointer
        // rests on "Columns".
        page.calls.clear();
    }

    DockedBrowser browser;
    // Has to be declared after browser, since members are initialised in the order of their
    // declaration.
    PartsPage& page = browser.page;
};

using Calls = std::vector<std::string>;

} // namespace

TEST_F(Page, DragsFindTheFirstOfFourKindsOfTargetInTheirOrder) {
    CRect subArea;
    subTree()->GetWindowRect(&subArea);
    page.addTreeDropTarget(1, nullptr, IDC_PARTS_SUB);
    // Names the same tree with its window given. It is never reported below, because target 1 was
    // added first and the first match wins.
    page.addTreeDropTarget(9, &page, IDC_PARTS_SUB);
    page.addTreeDropTarget(8, nullptr, IDC_PARTS_SUB); // the same target: dropped
    page.addAreaDropTarget(2, nullptr, subArea);
    page.addAreaDropTarget(3, nullptr, CRect(0, 0, 5000, 5000)); // equal to the first area: dropped
    page.addButtonDropTarget(4, nullptr, IDC_PARTS_BIN);
    page.addOutsideDropTarget(5, 0);

    const HTREEITEM root = browser.mainTree()->GetNextItem(nullptr, TVGN_ROOT);
    beginDrag(browser.mainTree(), IDC_PARTS_MAIN, root);
    EXPECT_FALSE(page.isDragging()) << "the main tree's notifications are off at first";
    EXPECT_TRUE(page.calls.empty());

    page.enableMainSelection(true);
    // Starting a drag verifies the item and then makes it the current one, in that order, before
    // anything is dragged.
    beginDrag(browser.mainTree(), IDC_PARTS_MAIN, root);
    EXPECT_EQ(page.calls, (Calls{"verify 0", "item 0"}));
    ASSERT_TRUE(page.isDragging());
    EXPECT_EQ(page.calls, (Calls{"verify 0", "item 0"}));
    EXPECT_EQ(page.getCurrentMainItem(), root);
    page.calls.clear();

    const HTREEITEM columns = page.subTree().getItemFromPath(L"Columns");
    ASSERT_TRUE(columns);
    mouse(WM_MOUSEMOVE, onItem(subTree(), columns));
    EXPECT_EQ(dropCalls(), Calls{"over 1"});
    EXPECT_EQ(page.hitItem, columns);
    EXPECT_EQ(subTree()->GetNextItem(nullptr, TVGN_DROPHILITE), columns);
    EXPECT_TRUE(page.subTree().hasSelection(columns)) << "the page's sub tree selects what is dragged over";
    UINT_PTR data = 0;
    EXPECT_TRUE(page.getDropItemData(columns, data));
    // The data of a dropped-on item is the address of its node in the database, which is how a
    // hook gets from the tree back to the part.
    EXPECT_EQ(data, reinterpret_cast<UINT_PTR>(browser.parts->searchNode(L"Columns")));

    mouse(WM_MOUSEMOVE, inside(IDC_PARTS_SUB, 20, -6));
    EXPECT_EQ(dropCalls(), Calls{"over 2"}) << "empty space of the tree falls to the area";
    // Drop data is available only while the pointer is over a tree target; over an area even the
    // same item gives none.
    EXPECT_FALSE(page.getDropItemData(columns, data));
    mouse(WM_MOUSEMOVE, inside(IDC_PARTS_BIN, 5, 5));
    EXPECT_EQ(dropCalls(), Calls{"over 4"});
    mouse(WM_MOUSEMOVE, CPoint(-400, -3));
    EXPECT_EQ(dropCalls(), Calls{"over 5"}) << "above the page, wherever across";
    // This point lies beside the page, not above it, so the outside target 5 does not take it and
    // the "outside" hook is called instead.
    mouse(WM_MOUSEMOVE, CPoint(1500, 30));
    EXPECT_EQ(dropCalls(), Calls{"outside"});

    mouse(WM_MOUSEMOVE, inside(IDC_PARTS_BIN, 5, 5));
    mouse(WM_LBUTTONUP, inside(IDC_PARTS_BIN, 5, 5));
    EXPECT_EQ(dropCalls(), (Calls{"over 4", "dropped 4"}));
    EXPECT_FALSE(page.isDragging());
    EXPECT_EQ(GetCapture(), nullptr);

    // A target the page refuses is not taken: the drop is cancelled.
    beginDrag(browser.mainTree(), IDC_PARTS_MAIN, root);
    // Refusing does not stop the "over" call; it shows at the release, which cancels instead of
    // dropping.
    page.allowTargets = false;
    mouse(WM_MOUSEMOVE, inside(IDC_PARTS_BIN, 5, 5));
    mouse(WM_LBUTTONUP, inside(IDC_PARTS_BIN, 5, 5));
    EXPECT_EQ(dropCalls(), (Calls{"over 4", "cancelled"}));
}

TEST_F(Page, ADragWithTheMouseLeavesNoDropHighlightAfterADropOrALostCapture) {
    const ParkedCursor parked;
    page.enableMainSelection(true);
    page.addTreeDropTarget(1, nullptr, IDC_PARTS_SUB);
    page.addButtonDropTarget(4, nullptr, IDC_PARTS_BIN);
    const HTREEITEM columns = page.subTree().getItemFromPath(L"Columns");
    const CPoint onColumns = onItem(subTree(), columns);
    const CPoint onBin = inside(IDC_PARTS_BIN, 5, 5);

    dragOntoColumns();
    moveMouseTo(page.m_hWnd, CPoint(1500, 30));
    EXPECT_EQ(dropCalls(), Calls{"outside"});
    EXPECT_EQ(highlighted(), nullptr) << "off every target";
    // Goes back to the tree first, so that there is a highlight for the move onto the bin to
    // remove.
    moveMouseTo(page.m_hWnd, onColumns);
    EXPECT_EQ(highlighted(), columns);
    page.calls.clear();
    moveMouseTo(page.m_hWnd, onBin);
    EXPECT_EQ(highlighted(), nullptr) << "over a target that is no tree";
    moveMouseTo(page.m_hWnd, onColumns);
    releaseButton();
    EXPECT_EQ(dropCalls(), (Calls{"over 4", "over 1", "dropped 1"}));
    EXPECT_EQ(highlighted(), nullptr) << "after the drop";
    EXPECT_FALSE(page.isDragging());
    EXPECT_EQ(GetCapture(), nullptr);

    dragOntoColumns();
    // Windows tells the page that it has lost the capture, and the page must treat that as a
    // cancelled drag, with the highlight removed.
    browser.frame.SetCapture();
    EXPECT_EQ(dropCalls(), Calls{"cancelled"});
    EXPECT_FALSE(page.isDragging());
    EXPECT_EQ(highlighted(), nullptr) << "after the capture went to another window";
    ReleaseCapture();
    // The button is still down from the drag. Letting it go must not drop anything, and the next
    // test needs it up.
    releaseButton();
    EXPECT_TRUE(dropCalls().empty());
}

TEST_F(Page, EscapeCancelsADragAlthoughTheBarTakesTheKeysOfTheHostsLoop) {
    const ParkedCursor parked;
    page.enableMainSelection(true);
    page.addTreeDropTarget(1, nullptr, IDC_PARTS_SUB);
    // A precondition: without an active dialog Escape would have no rival for the key, and the
    // test would prove nothing.
    ASSERT_NE(DialogKeyboard::activeDialogWindow(), nullptr) << "the bar's dialog is offered every key";

    dragOntoColumns();
    pressKey(VK_ESCAPE);
    EXPECT_EQ(dropCalls(), Calls{"cancelled"});
    EXPECT_FALSE(page.isDragging());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(highlighted(), nullptr);
    EXPECT_EQ(ImageList_GetDragImage(nullptr, nullptr), nullptr) << "the drag image is gone";
    // The real button is still held after Escape; it must come up before the second drag can press
    // it again.
    releaseButton();
    EXPECT_TRUE(dropCalls().empty()) << "nothing is dropped";
    EXPECT_TRUE(page.IsWindowVisible()) << "Escape ended the drag, not the page";

    // A second full drag shows that cancelling left no state behind that would block or alter the
    // next one.
    dragOntoColumns();
    releaseButton();
    EXPECT_EQ(dropCalls(), Calls{"dropped 1"}) << "and a new drag goes as ever";
}

TEST_F(Page, EnterDuringADragLeavesTheBarShownAndTheDragGoingOn) {
    const ParkedCursor parked;
    page.enableMainSelection(true);
    page.addTreeDropTarget(1, nullptr, IDC_PARTS_SUB);
    // Checked beforehand, so that the same check after Enter means the bar stayed open and not
    // that it was never shown.
    ASSERT_TRUE(browser.bar->IsWindowVisible());
    ASSERT_TRUE(page.IsWindowVisible());
    dragOntoColumns();
    pressKey(VK_RETURN);
    EXPECT_TRUE(browser.bar->IsWindowVisible() && page.IsWindowVisible()) << "Enter is no OK of the bar while it drags";
    EXPECT_TRUE(page.isDragging());
    releaseButton();
    // A single "dropped 1" also shows that Enter neither cancelled the drag nor ended it early.
    EXPECT_EQ(dropCalls(), Calls{"dropped 1"});
}

TEST_F(Page, EachTreeHasItsPopUpAndAMenuWithoutOneShowsNothing) {
    CPoint point(60, 60);
    // WM_CONTEXTMENU carries screen coordinates.
    page.ClientToScreen(&point);
    // Answers the next pop-up in place of a user: the returned id is the chosen command, and 0
    // further down means nothing was chosen.
    user.onNextMenu([](HMENU menu) -> UINT {
        EXPECT_EQ(GetMenuItemCount(menu), 2);
        EXPECT_TRUE(GetMenuState(menu, ID_PARTS_DELETE, MF_BYCOMMAND) & MF_GRAYED);
        return ID_PARTS_SHOW;
    });
    page.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(page.m_hWnd), MAKELPARAM(point.x, point.y));
    // The chosen command is logged only once the waiting messages have been handled.
    pumpWaitingMessages();
    EXPECT_EQ(page.calls, (Calls{"menu 0", "command " + std::to_string(ID_PARTS_SHOW)}));

    // The sub tree becomes the active one by its focus.
    page.enableSubSelection(true);
    notify(IDC_PARTS_SUB, NM_SETFOCUS, subTree()->m_hWnd);
    EXPECT_EQ(page.getActiveTree(), 1);
    page.calls.clear();
    user.onNextMenu([](HMENU menu) -> UINT {
        EXPECT_EQ(GetMenuItemID(menu, 0), static_cast<UINT>(ID_PARTS_ASSEMBLE));
        return 0;
    });
    page.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(page.m_hWnd), MAKELPARAM(point.x, point.y));
    EXPECT_EQ(page.calls, Calls{"menu 1"});

    // The sub tree was the active one, and the menu linked now has no pop-up for it, so the
    // request must end before the menu hook is called.
    page.linkToMainTree(IDC_PARTS_MAIN, IDM_PARTS_MAIN_ONLY);
    page.calls.clear();
    page.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(page.m_hWnd), MAKELPARAM(point.x, point.y));
    EXPECT_TRUE(page.calls.empty());
}

TEST_F(Page, NotificationsReachTheHooksOnlyWhenSwitchedOn) {
    notify(IDC_PARTS_MAIN, NM_CLICK, browser.mainTree()->m_hWnd);
    EXPECT_TRUE(page.calls.empty());
    page.enableMainSelection(true);
    notify(IDC_PARTS_MAIN, NM_CLICK, browser.mainTree()->m_hWnd);
    EXPECT_EQ(page.calls, Calls{"click 0"});
    // The master switch silences the page without forgetting the main tree's own setting: once it
    // is on again, the selection below is reported with no second enableMainSelection().
    page.enableSelection(false);
    notify(IDC_PARTS_MAIN, NM_CLICK, browser.mainTree()->m_hWnd);
    EXPECT_EQ(page.calls, Calls{"click 0"}) << "the master switch is off";
    page.enableSelection(true);

    // A selection by the user: the caret item is verified and becomes the current one.
    const HTREEITEM root = browser.mainTree()->GetNextItem(nullptr, TVGN_ROOT);
    page.calls.clear();
    // Here the tree view itself sends the notifications, unlike notify(), so the whole way from
    // selection to hook is covered.
    browser.mainTree()->SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(root));
    EXPECT_EQ(page.calls, (Calls{"verify 0", "item 0"}));
    EXPECT_EQ(page.getCurrentMainItem(), root);
    UINT_PTR data = 0;
    EXPECT_TRUE(page.getSelectionItemData(77, root, data)) << "the root item counts without data";

    // Redisplaying reaches no hook.
    page.calls.clear();
    // Filling the trees again can change their selection, which must not look like a choice made
    // by the user.
    page.updateDialog();
    EXPECT_TRUE(page.calls.empty());

    // Every notification asks for a resize; only the splitter's carries a distance to read.
    page.resizes.clear();
    notify(4711, NM_CLICK);
    EXPECT_TRUE(page.calls.empty());
    // The distance 17 follows directly after the header. The next call uses a neighbouring code
    // with a bare header, so the page must check the code before it reads a distance.
    VySplitterNotification moved{{nullptr, 4712, SplitterMoved}, 17};
    page.SendMessage(WM_NOTIFY, 4712, reinterpret_cast<LPARAM>(&moved));
    notify(4713, SplitterMoved + 1);
    // Each pair is distance and control id; a notification without a distance is recorded with 0.
    const std::vector<std::pair<int, UINT_PTR>> resizes = {{0, 4711}, {17, 4712}, {0, 4713}};
    EXPECT_EQ(page.resizes, resizes);
}

TEST_F(Page, TheToolsOpenOnceAndFollowThePage) {
    PartsPage other;
    browser.bar->addNewPage(&other);
    // Returns 1 when the tools are opened and 0 when they already were; the second call must keep
    // the same dialog.
    EXPECT_EQ(page.openBrowserTools(), 1);
    ASSERT_TRUE(page.getBrowserTools());
    CXDialog* tools = page.getBrowserTools();
    EXPECT_TRUE(tools->IsWindowVisible());
    EXPECT_EQ(page.openBrowserTools(), 0);
    EXPECT_EQ(page.getBrowserTools(), tools);

    page.calls.clear();
    // Leaving the page only hides its tools. The dialog stays alive, so the same pointer can be
    // checked again after the way back.
    browser.bar->getSheet()->setActivePage(1);
    EXPECT_FALSE(tools->IsWindowVisible());
    EXPECT_NE(std::find(page.calls.begin(), page.calls.end(), "left"), page.calls.end());
    int index = -1;
    EXPECT_EQ(browser.bar->getSelectedPage(index), &other);
    EXPECT_EQ(index, 1);
    browser.bar->getSheet()->setActivePage(0);
    EXPECT_TRUE(tools->IsWindowVisible());
    EXPECT_NE(std::find(page.calls.begin(), page.calls.end(), "selected"), page.calls.end());

    page.closeBrowserTools();
    EXPECT_EQ(page.getBrowserTools(), nullptr);
    // The second page is local to this test and is destroyed before the browser, so the bar must
    // let go of it here.
    browser.bar->removeNewPage(&other);
}
