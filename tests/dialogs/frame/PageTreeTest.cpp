// The page-tree frame: its pages in a tree, the page of the selected entry, and the branches it keeps.

#include "dialogs/frame/CXFrameTree.h"
#include "dialogs/frame/CXFrameTreePage.h"
#include "dialogs/parameters/VyParameterEntry.h"
#include "tests/dialogs/resources/DialogResources.h"
#include "tests/support/HostTest.h"
#include "tests/support/Input.h"
#include "tests/support/Windows.h"

namespace {

// Shared fixture. Several tests open a second frame to see what the first one stored.
class PageTree : public HostTest {};

/// An icon of the library's own.
constexpr int FrameIcon = 3603;

// A page that tells when it is deleted and how often its values are read. The counter belongs to
// the test and may be left null.
struct CountedPage : CXFrameTreePage {
    explicit CountedPage(int id, int* deletions = nullptr) : CXFrameTreePage(id), deletions(deletions) {}
    // Reached through the base class when the frame deletes its pages, so the count shows who took
    // ownership.
    ~CountedPage() override {
        if (deletions)
            ++*deletions;
    }
    // Counts calls and does nothing else; a page that is left or updated shows up here.
    void getDialog() override { ++reads; }
    int getTreeIcon() override { return icon; }
    int* deletions;
    int reads = 0;
    // Keeps -1 unless a test assigns an icon before Create, as the dragging tests do.
    int icon = -1;
};

/// Plates with a sub-folder of holes, and a page of its own at the top.
class PlateTree : public CXFrameTree {
public:
    // The order of the calls is the order of the tree: General first, which makes it the page to
    // open with when nothing is stored. Plate must be added before Holes, because Holes names it
    // as its parent.
    explicit PlateTree(int* deletions = nullptr) {
        general = new CountedPage(IDD_PAGE_THREE, deletions);
        plate = new CountedPage(IDD_PAGE_ONE, deletions);
        holes = new CountedPage(IDD_PAGE_TWO, deletions);
        addPage(general, L"General");
        addPage(plate, L"Plate");
        addPage(holes, plate, L"Holes");
    }
    // Pointers for the test to look through; the frame owns the pages, so they dangle once it has
    // deleted them.
    CountedPage* general;
    CountedPage* plate;
    CountedPage* holes;
};

/// A page first, then a folder that holds a page.
class FolderTree : public CXFrameTree {
public:
    FolderTree() {
        general = new CountedPage(IDD_PAGE_THREE);
        holes = new CountedPage(IDD_PAGE_TWO);
        addPage(general, L"General");
        // addNode makes an entry without a page, and Holes is put below it. Selecting Plate here
        // therefore shows nothing, unlike in PlateTree.
        addPage(holes, addNode(L"Plate"), L"Holes");
    }
    CountedPage* general;
    CountedPage* holes;
};

// Searches depth first: the item, then everything below it, then its next sibling. The first match
// wins, the comparison respects case, and null means that no entry has the text. It also finds
// entries below collapsed ones.
HTREEITEM itemNamed(CTreeCtrl& tree, HTREEITEM from, const CString& text) {
    for (HTREEITEM item = from; item; item = tree.GetNextSiblingItem(item)) {
        if (tree.GetItemText(item) == text)
            return item;
        if (HTREEITEM found = itemNamed(tree, tree.GetChildItem(item), text))
            return found;
    }
    return nullptr;
}

// Looks the entry up afresh at each call. A handle should not be kept over a rebuild, which makes
// the items anew.
HTREEITEM itemNamed(CXFrameTree& frame, const CString& text) {
    CTreeCtrl& tree = *frame.treeControl().getControl();
    return itemNamed(tree, tree.GetRootItem(), text);
}

// Reads the page's own style bit and not the visibility of its parents, so it also works for a
// frame that was never shown.
bool isShown(CWnd* page) {
    return page->GetStyle() & WS_VISIBLE;
}

// Gives the data behind an entry, for comparison with what a drop reports. The result starts as
// null in case the lookup does not set it.
RizuriDA::VyListElement* recordOf(CXFrameTree& frame, const CString& text) {
    RizuriDA::VyListElement* record = nullptr;
    frame.treeControl().getEntryFromItem(itemNamed(frame, text), record);
    return record;
}

/// Drags the item and lets it go over the point of the tree view, as the tree view and the mouse report it.
void drag(CXFrameTree& frame, const CString& from, CPoint inTree) {
    CTreeCtrl& tree = *frame.treeControl().getControl();
    // Builds by hand the notification that a tree view sends when a drag begins.
    NMTREEVIEWW begin{};
    begin.hdr = {tree.m_hWnd, static_cast<UINT_PTR>(CXFrameTree::DefaultTree), TVN_BEGINDRAGW};
    begin.itemNew.hItem = itemNamed(frame, from);
    // The handle set above tells the tree view which item is meant; the mask makes
    // TreeView_GetItem fill in its lParam, as a real notification would carry it.
    begin.itemNew.mask = TVIF_HANDLE | TVIF_PARAM;
    TreeView_GetItem(tree.m_hWnd, &begin.itemNew);
    frame.SendMessage(WM_NOTIFY, CXFrameTree::DefaultTree, reinterpret_cast<LPARAM>(&begin));
    ::MapWindowPoints(tree.m_hWnd, frame.m_hWnd, &inTree, 1);
    // The point was mapped to the frame's client area, because the moves and the release go to the
    // frame and not to the tree view.
    frame.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(inTree.x, inTree.y));
    frame.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(inTree.x, inTree.y));
    // Lets messages that were posted during the drag run before the test looks at the result.
    pumpWaitingMessages();
}

CPoint middleOf(CXFrameTree& frame, const CString& text) {
    CRect place;
    // TRUE asks for the rectangle of the text alone, so the middle lies on the label. The point is
    // in the tree view's client coordinates, as drag expects it.
    frame.treeControl().getControl()->GetItemRect(itemNamed(frame, text), place, TRUE);
    return place.CenterPoint();
}

} // namespace

TEST_F(PageTree, ReopensWithItsBranchesAndItsPage) {
    // Declared outside the block, since the pages count into it while the frame is being
    // destroyed.
    int deletions = 0;
    {
        PlateTree frame(&deletions);
        ASSERT_TRUE(frame.Create(nullptr));
        frame.ShowWindow(SW_SHOW);
        EXPECT_TRUE(isShown(frame.general)) << "the first page without a stored one";
        EXPECT_FALSE(isShown(frame.plate));
        EXPECT_FALSE(frame.plate->GetStyle() & WS_CAPTION);
        // The pages are children of the page area and not of the frame itself.
        EXPECT_EQ(frame.plate->GetParent()->GetSafeHwnd(), frame.GetDlgItemHandle(CXFrameTree::DefaultPageArea));

        CTreeCtrl& tree = *frame.treeControl().getControl();
        HTREEITEM plate = itemNamed(frame, L"Plate");
        ASSERT_TRUE(plate);
        tree.Expand(plate, TVE_EXPAND);
        tree.SelectItem(itemNamed(frame, L"Holes"));
        // Pumped before looking, so that a page change that waits in the message queue has taken
        // place.
        pumpWaitingMessages();
        EXPECT_TRUE(isShown(frame.holes));
        EXPECT_FALSE(isShown(frame.general));
        // Closing the window stores the selection and the branches for the next frame.
        frame.DestroyWindow();
    }
    EXPECT_EQ(deletions, 3) << "the frame deletes its pages";

    // A separate object with pages of its own: whatever it shows from before can come from the
    // stored configuration alone.
    PlateTree again;
    ASSERT_TRUE(again.Create(nullptr));
    EXPECT_TRUE(isShown(again.holes));
    EXPECT_FALSE(isShown(again.general));
    CTreeCtrl& tree = *again.treeControl().getControl();
    EXPECT_TRUE(tree.GetItemState(itemNamed(again, L"Plate"), TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_EQ(tree.GetSelectedItem(), itemNamed(again, L"Holes"));
    // Plate is the one entry of this tree that has children, so it is the one branch that can be
    // stored as expanded.
    EXPECT_EQ(again.configuration().expandedTreePaths.GetCount(), 1);
}

// Adds, refuses and deletes pages while the frame is open, with the deletion counter telling which
// pages the frame owned.
TEST_F(PageTree, PagesComeAndGoWhileItIsShown) {
    int deletions = 0;
    PlateTree frame(&deletions);
    ASSERT_TRUE(frame.Create(nullptr));
    frame.ShowWindow(SW_SHOW);
    // Counted once all pages are made. A rebuild that created the page windows again would raise
    // the number.
    const int windows = threadWindowCount();
    frame.updateStructure();
    EXPECT_EQ(threadWindowCount(), windows) << "a rebuild makes no second windows";

    auto* duplicate = new CountedPage(IDD_PAGE_TWO);
    // Differs from General in case alone, so names of siblings are compared without regard to
    // case. itemNamed does respect case and would find the new entry had it been added.
    frame.addPageAtRuntime(duplicate, L"general");
    EXPECT_FALSE(itemNamed(frame, L"general")) << "a sibling has the name";
    // A refused page is not taken over, so the test has to delete it. It has no counter and leaves
    // the later numbers alone.
    delete duplicate;

    auto* welds = new CountedPage(IDD_PAGE_TWO, &deletions);
    // Goes in at the top level, and its window exists at once because the frame is already open.
    frame.addPageAtRuntime(welds, L"Welds");
    ASSERT_TRUE(itemNamed(frame, L"Welds"));
    EXPECT_TRUE(welds->GetSafeHwnd());

    // Deleting the shown entry takes its sub-page with it and leaves no page shown.
    frame.treeControl().getControl()->SelectItem(itemNamed(frame, L"Plate"));
    pumpWaitingMessages();
    // An ASSERT, because the deletion below is meant to hit the page that is being shown.
    ASSERT_EQ(frame.shownEntry()->getDialogPage(), frame.plate);
    frame.deletePageAtRuntime(frame.plate);
    // Both had been given the counter: Plate, and Holes below it. From here on frame.plate and
    // frame.holes must not be used.
    EXPECT_EQ(deletions, 2) << "the plate and its holes";
    EXPECT_FALSE(itemNamed(frame, L"Holes"));
    EXPECT_TRUE(itemNamed(frame, L"Welds"));
    // Either nothing is shown or an entry that still has a page; the test accepts both.
    const VyDialogPageEntry* shown = frame.shownEntry();
    EXPECT_TRUE(!shown || shown->getDialogPage()) << "nothing shown points at a deleted page";

    // The first top-level entry, whose path is empty, goes by its page as well.
    frame.deletePageAtRuntime(frame.general);
    // Two from before and General make three. The welds page carries the same counter, so a wrong
    // deletion would show as four.
    EXPECT_EQ(deletions, 3);
    EXPECT_FALSE(itemNamed(frame, L"General"));
    EXPECT_TRUE(itemNamed(frame, L"Welds"));
}

TEST_F(PageTree, ThePageAreaEndsWhereTheLargestPageEnds) {
    PlateTree frame;
    ASSERT_TRUE(frame.Create(nullptr));
    // Both start at zero, and largest then grows to the outermost right and bottom edges, in
    // screen coordinates.
    CRect area, largest;
    ::GetWindowRect(frame.GetDlgItemHandle(CXFrameTree::DefaultPageArea), area);
    // The casts give the list a single element type that has GetWindowRect.
    for (CWnd* page :
         {static_cast<CWnd*>(frame.general), static_cast<CWnd*>(frame.plate), static_cast<CWnd*>(frame.holes)}) {
        CRect rect;
        page->GetWindowRect(rect);
        largest.right = std::max(largest.right, rect.right);
        largest.bottom = std::max(largest.bottom, rect.bottom);
    }
    // The right and bottom edges may come from different pages: the area is made to fit the widest
    // and the tallest.
    EXPECT_EQ(area.BottomRight(), largest.BottomRight());
    CRect treeView;
    ::GetWindowRect(frame.GetDlgItemHandle(CXFrameTree::DefaultTree), treeView);
    EXPECT_EQ(treeView.bottom, area.bottom) << "the tree view ends with it";
}

TEST_F(PageTree, AStoredPageThatIsGoneGivesTheFirstAndAStoredFolderShowsNone) {
    {
        FolderTree frame;
        ASSERT_TRUE(frame.Create(nullptr));
        EXPECT_TRUE(isShown(frame.general));
        // Leaves the folder as the stored selection for the second frame.
        frame.treeControl().getControl()->SelectItem(itemNamed(frame, L"Plate"));
        pumpWaitingMessages();
        EXPECT_FALSE(isShown(frame.general)) << "a folder shows no page";
        EXPECT_FALSE(isShown(frame.holes));
        frame.DestroyWindow();
    }
    {
        // The folder is still there, so it is selected again. Showing General here would mean that
        // an entry without a page was mistaken for a missing one.
        FolderTree again;
        ASSERT_TRUE(again.Create(nullptr));
        EXPECT_FALSE(isShown(again.general));
        EXPECT_FALSE(isShown(again.holes));
        EXPECT_EQ(again.treeControl().getControl()->GetSelectedItem(), itemNamed(again, L"Plate"));
        // Changes the stored selection to Plate/Holes, which the last tree below does not have.
        again.treeControl().getControl()->SelectItem(itemNamed(again, L"Holes"));
        pumpWaitingMessages();
        EXPECT_TRUE(isShown(again.holes));
        again.DestroyWindow();
    }
    // A tree without "Plate/Holes" opens on its first page.
    struct WeldTree : CXFrameTree {
        // Welds comes first on purpose: the fallback must be the first entry of the tree, not an
        // entry called General that the earlier trees also had.
        WeldTree() {
            welds = new CountedPage(IDD_PAGE_ONE);
            general = new CountedPage(IDD_PAGE_THREE);
            addPage(welds, L"Welds");
            addPage(general, L"General");
        }
        CountedPage* welds;
        CountedPage* general;
    };
    WeldTree other;
    ASSERT_TRUE(other.Create(nullptr));
    EXPECT_TRUE(isShown(other.welds));
    EXPECT_FALSE(isShown(other.general));
}

TEST_F(PageTree, ARefusedSelectionKeepsThePageAndShowingTheFirstHidesTheOneBefore) {
    struct RefusingTree : PlateTree {
        // Refuses Plate and allows every other entry, so Holes below it can still be selected.
        bool verifySelection(HTREEITEM item) override {
            return treeControl().getControl()->GetItemText(item) != L"Plate";
        }
    };
    RefusingTree frame;
    ASSERT_TRUE(frame.Create(nullptr));
    CTreeCtrl& tree = *frame.treeControl().getControl();
    tree.SelectItem(itemNamed(frame, L"Plate"));
    pumpWaitingMessages();
    EXPECT_TRUE(isShown(frame.general));
    EXPECT_FALSE(isShown(frame.plate));
    ASSERT_TRUE(frame.shownEntry());
    // The refused entry must not be remembered as the shown one, even though the tree view was
    // asked to select it.
    EXPECT_EQ(frame.shownEntry()->getDialogPage(), frame.general);

    tree.Expand(itemNamed(frame, L"Plate"), TVE_EXPAND);
    tree.SelectItem(itemNamed(frame, L"Holes"));
    pumpWaitingMessages();
    ASSERT_TRUE(isShown(frame.holes));
    // The number before the page is left; leaving it must read its values exactly once more.
    const int reads = frame.holes->reads;
    // Was never added to the frame, so no entry leads to it.
    CountedPage stranger(IDD_PAGE_ONE);
    frame.selectPage(&stranger);
    EXPECT_TRUE(isShown(frame.general)) << "a page that no entry shows gives the first";
    EXPECT_FALSE(isShown(frame.holes));
    EXPECT_EQ(frame.holes->reads, reads + 1) << "the page left handed its values over";
    EXPECT_EQ(frame.shownEntry()->getDialogPage(), frame.general);
}

TEST_F(PageTree, ADerivedDialogLetsItemsBeDraggedOntoOthers) {
    struct DraggingTree : PlateTree {
        DraggingTree() {
            // Set in the constructor of the derived dialog, before the windows are made.
            m_draggingEnabled = true;
            // The tree view makes its drag images from the items' icons.
            for (CountedPage* page : {general, plate, holes})
                page->icon = FrameIcon;
        }
        // A dragged or a target entry comes either as a node or as a leaf, and the other pointer
        // is null. The entries of pages are nodes, so both leaf pointers are expected to be null.
        void draggingSuccessful(VyTreeNode* node, VyTreeLeaf* leaf, VyTreeNode* targetNode,
                                VyTreeLeaf* targetLeaf) override {
            dropped.push_back({node, leaf, targetNode, targetLeaf});
        }
        void draggingCancelled() override { ++cancelled; }
        struct Drop {
            VyTreeNode* node;
            VyTreeLeaf* leaf;
            VyTreeNode* targetNode;
            VyTreeLeaf* targetLeaf;
        };
        std::vector<Drop> dropped;
        int cancelled = 0;
    };
    DraggingTree frame;
    ASSERT_TRUE(frame.Create(nullptr));
    frame.ShowWindow(SW_SHOW);
    CTreeCtrl& tree = *frame.treeControl().getControl();
    tree.Expand(itemNamed(frame, L"Plate"), TVE_EXPAND);

    // Plate was expanded first, so that the label of Holes is laid out among the visible entries.
    drag(frame, L"Holes", middleOf(frame, L"General"));
    ASSERT_EQ(frame.dropped.size(), 1u);
    EXPECT_EQ(frame.dropped[0].node, recordOf(frame, L"Holes"));
    EXPECT_EQ(frame.dropped[0].leaf, nullptr);
    EXPECT_EQ(frame.dropped[0].targetNode, recordOf(frame, L"General"));
    EXPECT_EQ(frame.dropped[0].targetLeaf, nullptr);
    EXPECT_EQ(frame.cancelled, 0);
    // The drag held the mouse; after the drop no window of this thread may keep it.
    EXPECT_EQ(::GetCapture(), nullptr);

    CRect client;
    tree.GetClientRect(client);
    // Two pixels from the lower right corner, below and beside the few entries. Letting go there
    // cancels the drag and leaves the list of drops as it was.
    drag(frame, L"Plate", CPoint(client.right - 2, client.bottom - 2));
    EXPECT_EQ(frame.cancelled, 1) << "let go where there is no item";
    EXPECT_EQ(frame.dropped.size(), 1u);
}

// Unlike the test above, this one moves the pointer and presses real keys, so the tree view
// decides itself when a drag begins.
TEST_F(PageTree, ADragWithTheMouseLeavesNoDropHighlightAfterADropACancelOrALostCapture) {
    struct DraggingTree : PlateTree {
        DraggingTree() {
            m_draggingEnabled = true;
            for (CountedPage* page : {general, plate, holes})
                page->icon = FrameIcon;
        }
        void draggingSuccessful(VyTreeNode*, VyTreeLeaf*, VyTreeNode*, VyTreeLeaf*) override { ++dropped; }
        void draggingCancelled() override { ++cancelled; }
        int dropped = 0;
        int cancelled = 0;
    };
    const ParkedCursor parked;
    DraggingTree frame;
    ASSERT_TRUE(frame.Create(nullptr));
    frame.ShowWindow(SW_SHOW);
    CTreeCtrl& tree = *frame.treeControl().getControl();
    tree.Expand(itemNamed(frame, L"Plate"), TVE_EXPAND);
    pumpFor(20);
    CRect client;
    tree.GetClientRect(client);
    // A point in the corner away from the entries, used to see the highlight go out.
    const CPoint empty(client.right - 4, client.bottom - 4);
    // The items are made anew when the drag selects its page, so they are known by their text.
    const auto highlighted = [&] {
        const HTREEITEM item = tree.GetDropHilightItem();
        return item && (tree.GetItemState(item, TVIS_DROPHILITED) & TVIS_DROPHILITED) ? tree.GetItemText(item)
                                                                                      : CString();
    };
    // Worked out at each use, because the item may have been made anew since the last time.
    const auto onGeneral = [&] { return middleOf(frame, L"General"); };
    // The tree view begins the drag itself once the pressed pointer has moved far enough.
    const auto dragOntoGeneral = [&] {
        pumpFor(static_cast<int>(GetDoubleClickTime()) + 50); // no double click with the press before
        const CPoint from = middleOf(frame, L"Holes");
        // Starts on the label and moves 12 and then 20 pixels to the side, enough for the tree
        // view to take it as a drag and not as a click.
        dragThrough(tree.m_hWnd, {from, CPoint(from.x + 12, from.y), CPoint(from.x + 20, from.y - 6)});
        EXPECT_EQ(::GetCapture(), frame.m_hWnd) << "the drag is under way";
        moveMouseTo(tree.m_hWnd, onGeneral());
        EXPECT_EQ(highlighted(), L"General");
    };

    dragOntoGeneral();
    // Leaving the entries must clear the highlight during the drag, and coming back must set it
    // again.
    moveMouseTo(tree.m_hWnd, empty);
    EXPECT_EQ(highlighted(), L"") << "off the items";
    moveMouseTo(tree.m_hWnd, onGeneral());
    EXPECT_EQ(highlighted(), L"General");
    releaseButton();
    EXPECT_EQ(frame.dropped, 1);
    EXPECT_EQ(highlighted(), L"") << "after the drop";

    dragOntoGeneral();
    pressKey(VK_ESCAPE);
    EXPECT_EQ(frame.cancelled, 1);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(highlighted(), L"") << "after Escape";
    EXPECT_TRUE(::IsWindowVisible(frame.m_hWnd)) << "Escape ended the drag, not the dialog";
    // The button is still held down after Escape. It is let go here so that the next round starts
    // with a fresh press.
    releaseButton();

    dragOntoGeneral();
    // Enter must neither end the drag nor close the dialog; the release that follows still counts
    // as a drop.
    pressKey(VK_RETURN);
    EXPECT_TRUE(::IsWindowVisible(frame.m_hWnd)) << "Enter is no OK of the dialog while it drags";
    EXPECT_EQ(::GetCapture(), frame.m_hWnd) << "the drag goes on";
    releaseButton();
    EXPECT_EQ(frame.dropped, 2);

    dragOntoGeneral();
    // Takes the capture away from the frame in the middle of the drag, which must count as a
    // cancel.
    tree.SetCapture();
    EXPECT_EQ(frame.cancelled, 2);
    EXPECT_EQ(highlighted(), L"") << "after the capture went to another window";
    ::ReleaseCapture();
    // The drag is already over, so this release must count neither as a drop nor as a second
    // cancel.
    releaseButton();
    EXPECT_EQ(frame.dropped, 2);
    EXPECT_EQ(frame.cancelled, 2);
}

TEST_F(PageTree, AForeignDatabaseIsTheWholeContent) {
    // Declared before the frames, so that it outlives the one linked to it.
    VyDatabase pool;
    pool.insertLeaf(new VyParameterEntry(L"Flat", L"1", false), L"Roofs");
    int deletions = 0;
    struct ForeignTree : CXFrameTree {
        // Adds a page first and links the database afterwards: the link must win, and the page
        // must not appear.
        ForeignTree(VyDatabase* database, int* deletions) {
            page = new CountedPage(IDD_PAGE_ONE, deletions);
            addPage(page, L"Unused");
            linkToTree(database, L"Pool");
        }
        CountedPage* page;
    };
    // Kept outside the block, because the page has to be reached after its frame is gone.
    CountedPage* page = nullptr;
    {
        ForeignTree frame(&pool, &deletions);
        page = frame.page;
        ASSERT_TRUE(frame.Create(nullptr));
        EXPECT_TRUE(itemNamed(frame, L"Pool"));
        ASSERT_TRUE(itemNamed(frame, L"Roofs"));
        EXPECT_FALSE(itemNamed(frame, L"Unused"));
        // Without a window the page can neither be shown nor read, which the checks on shownEntry
        // and reads confirm.
        EXPECT_FALSE(page->GetSafeHwnd()) << "no page is made";
        frame.treeControl().getControl()->Expand(itemNamed(frame, L"Roofs"), TVE_EXPAND);
        frame.treeControl().getControl()->SelectItem(itemNamed(frame, L"Flat"));
        pumpWaitingMessages();
        // Flat is an entry of the database and has no page behind it, so the frame has nothing to
        // show.
        EXPECT_EQ(frame.shownEntry(), nullptr);
        // Neither a refresh nor a read of the dialog may touch the unused page.
        frame.updateDialog();
        frame.getDialog();
        EXPECT_EQ(page->reads, 0);
        frame.DestroyWindow();
    }
    EXPECT_EQ(deletions, 0) << "the pages are left alone";
    // With a linked database the frame does not delete its pages, so the test has to do it.
    delete page;
}

TEST_F(PageTree, AFrameWithoutPagesKeepsItsSize) {
    // The same template opened as a simple dialog gives the size of the area before any page could
    // change it.
    CXDialog plain(CXFrameTree::DefaultTemplate, L"");
    ASSERT_TRUE(plain.Create(nullptr, false));
    CRect plainArea;
    ::GetWindowRect(plain.GetDlgItemHandle(CXFrameTree::DefaultPageArea), plainArea);

    CXFrameTree empty;
    ASSERT_TRUE(empty.Create(nullptr));
    CRect area;
    ::GetWindowRect(empty.GetDlgItemHandle(CXFrameTree::DefaultPageArea), area);
    // Sizes are compared and not places, since the two dialogs may open at different positions.
    EXPECT_EQ(area.Size(), plainArea.Size());
    EXPECT_EQ(empty.shownEntry(), nullptr);
}

TEST_F(PageTree, PagesLieInsideThePageArea) {
    PlateTree frame;
    ASSERT_TRUE(frame.Create(nullptr));
    CRect area, page, client;
    ::GetWindowRect(frame.GetDlgItemHandle(CXFrameTree::DefaultPageArea), area);
    frame.general->GetWindowRect(page);
    frame.general->GetClientRect(client);
    // Turns the client rectangle into screen coordinates, so that it can be compared with the
    // window rectangle.
    frame.general->ClientToScreen(client);
    EXPECT_EQ(page.TopLeft(), area.TopLeft());
    // A caption or a border would push the client area away from the corner of the window.
    EXPECT_EQ(client.TopLeft(), page.TopLeft()) << "no caption";
}

namespace {

// Returns the new child and not the parent, so that calls can be nested to build a chain.
VyTreeNode* addChild(VyTreeNode* parent, const CString& name) {
    auto* node = new VyTreeNode(name);
    parent->insert(node);
    return node;
}

} // namespace

// Paths are those of the tree controller: the first top-level item's is empty and its children's are their texts.
TEST_F(PageTree, KeepsEveryExpandedBranchAndTheSelectionUnderTheirPaths) {
    // A name of 300 characters, to show that a stored path is not cut short.
    const CString longName(L'x', 300);
    VyDatabase database;
    auto* plates = new VyTreeNode(L"Plates");
    auto* welds = new VyTreeNode(L"Welds");
    // Inserted first, so Plates is the entry with the empty path.
    database.insert(plates);
    database.insert(welds);
    // Gives Plates, Holes, Slots and then Long below each other. Slots is kept because Long is
    // added to it next.
    VyTreeNode* slots = addChild(addChild(plates, L"Holes"), L"Slots");
    addChild(slots, L"Long");
    addChild(addChild(welds, longName), L"Root");

    CXFrameTree frame;
    frame.linkToTree(&database, L"");
    ASSERT_TRUE(frame.Create(nullptr));
    CTreeCtrl& tree = *frame.treeControl().getControl();
    // Goes from the outer branches to the inner ones. Long and Root are left out, as they have no
    // children to expand.
    for (const CString& name : {CString(L"Plates"), CString(L"Holes"), CString(L"Slots"), CString(L"Welds"), longName})
        tree.Expand(itemNamed(frame, name), TVE_EXPAND);
    // A branch stays expanded below one that is not.
    tree.Expand(itemNamed(frame, L"Welds"), TVE_COLLAPSE);
    tree.SelectItem(itemNamed(frame, L"Long"));
    pumpWaitingMessages();
    frame.DestroyWindow();

    // Plates has the empty path and adds nothing, so the entry Plates, Holes, Slots, Long is
    // stored from Holes on.
    EXPECT_EQ(frame.configuration().selectedTreePath, L"Holes/Slots/Long");
    // The empty string stands for Plates. Welds is missing because it was collapsed, yet it
    // appears as the first part of the path of the branch below it.
    EXPECT_EQ(frame.configuration().expandedTreePaths,
              (CStringList{L"", L"Holes", L"Holes/Slots", CString(L"Welds/") + longName}));

    // A new frame over the same database; the expanded state can come only from the stored paths.
    CXFrameTree again;
    again.linkToTree(&database, L"");
    ASSERT_TRUE(again.Create(nullptr));
    CTreeCtrl& reopened = *again.treeControl().getControl();
    EXPECT_TRUE(reopened.GetItemState(itemNamed(again, L"Slots"), TVIS_EXPANDED) & TVIS_EXPANDED);
    // Restored although its parent was stored as collapsed.
    EXPECT_TRUE(reopened.GetItemState(itemNamed(again, longName), TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_EQ(reopened.GetSelectedItem(), itemNamed(again, L"Long"));
    again.DestroyWindow();
}
