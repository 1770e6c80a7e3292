// The tree controller over a real tree view: what a rebuild shows, how items map to records and paths, the click
// rules, dragging, colours, and that a window opened and closed often leaves nothing behind.

#include "templates/store/Vy_TreeTemplateEntry.h"
#include "templates/store/Vy_TreeTemplateNode.h"
#include "tests/dialogs/tree/TreeWindow.h"
#include "tests/dialogs/tree/icons/TreeIcons.h"
#include "tests/support/HostTest.h"
#include "tests/support/Windows.h"

namespace {

// A: leaves x, y; sub-node A1 with leaf z. B: sub-node B1 (hidden, with a leaf) and a root-flag node R with leaf r.
// C: hidden, with a visible sub-node.
struct Records {
    // Builds the records with new and hands them to the database through insert. The struct keeps
    // plain pointers and deletes nothing, so they are good only while the database holds the
    // records; tests therefore declare the window, with its database, first.
    explicit Records(VyDatabase& database) {
        a = new ShownNode(L"A", IDI_TREE_FOLDER, IDI_TREE_OPEN);
        database.insert(a);
        a->insert(x = new ShownLeaf(L"x", IDI_TREE_RECORD));
        // Made without an icon, unlike x, which the icon test relies on.
        a->insert(y = new ShownLeaf(L"y"));
        // Inserted after the leaves, though the tree shows it before them.
        a->insert(a1 = new ShownNode(L"A1"));
        a1->insert(z = new ShownLeaf(L"z"));
        b = new ShownNode(L"B");
        database.insert(b);
        auto* const hidden = new ShownNode(L"B1");
        hidden->setHidden(true);
        // Not hidden itself, so it shows whether a hidden node takes its whole branch along.
        hidden->insert(new ShownLeaf(L"never"));
        b->insert(hidden);
        b->insert(root = new ShownNode(L"R"));
        // R never becomes an item of its own: r appears directly under B, and its path is B/r.
        root->setRoot(true);
        root->insert(r = new ShownLeaf(L"r"));
        auto* const c = new ShownNode(L"C");
        c->setHidden(true);
        c->insert(new ShownNode(L"C1"));
        database.insert(c);
    }
    ShownNode *a, *a1, *b, *root;
    ShownLeaf *x, *y, *z, *r;
};

class TreeControl : public HostTest {};

} // namespace

// In an outline a + follows an expanded item and the brackets hold its children, so the first one
// has only the root item open. The second argument of displayData decides whether leaves are
// shown, and the third opens all branches; without it the branches open before the rebuild stay
// open.
TEST_F(TreeControl, ShowsWhatIsNotHiddenAndKeepsTheExpandedBranches) {
    TreeWindow window;
    Records records(window.database);
    window.tree.displayData(L"Parts", true, false);
    EXPECT_EQ(window.outline(), L"Parts+(A(A1(z),x,y),B(r))")
        << "sub-nodes before leaves; a root-flag node gives its children to its parent; hidden subtrees are gone";

    window.control().Expand(window.item({L"Parts", L"A"}), TVE_EXPAND);
    window.control().Expand(window.item({L"Parts", L"A", L"A1"}), TVE_EXPAND);
    // A rebuild makes new items, so the state cannot be carried over by item handles.
    window.tree.displayData(L"Parts", true, false);
    EXPECT_EQ(window.outline(), L"Parts+(A+(A1+(z),x,y),B(r))") << "kept by the records' paths";

    // A1 loses its + here because without its leaf it has no children to expand.
    window.tree.displayData(L"Parts", false, false);
    EXPECT_EQ(window.outline(), L"Parts+(A+(A1),B)") << "only nodes";
    window.tree.displayData(L"Parts", true, true);
    EXPECT_EQ(window.outline(), L"Parts+(A+(A1+(z),x,y),B+(r))");

    // Without a root text the top-level items contribute nothing to the paths, which then no longer match.
    window.tree.displayData(CString(), true, false);
    EXPECT_EQ(window.outline(), L"A+(A1+(z),x,y),B+(r)") << "taken from the tree that had a root item";
    // This time the old tree had no root item either, so the saved paths lack their first step and
    // match nothing; all branches come up closed.
    window.tree.displayData(CString(), true, false);
    EXPECT_EQ(window.outline(), L"A(A1(z),x,y),B(r)");

    window.tree.linkTo(static_cast<VyDatabase*>(nullptr));
    window.tree.displayData(L"Parts", true, false);
    EXPECT_EQ(window.outline(), L"") << "no records, no root item";
}

TEST_F(TreeControl, IconsComeFromTheResourcesOnce) {
    TreeWindow window;
    Records records(window.database);
    records.b->first = 0;
    records.b->second = 0;
    // The second icon is a valid one, so the missing image can only come from the negative first.
    records.a1->first = -1;
    records.a1->second = IDI_TREE_FOLDER;
    records.y->icon = 999;
    window.tree.setRootIcon(IDI_TREE_LOCKED);
    window.tree.displayData(L"Parts", true, true);

    // Also checks that the normal and the selected image are the same, so the one returned stands
    // for both.
    const auto imageOf = [&](std::initializer_list<const wchar_t*> path) {
        int image = -9, selected = -9;
        EXPECT_TRUE(window.control().GetItemImage(window.item(path), image, selected));
        EXPECT_EQ(image, selected);
        return image;
    };
    const HIMAGELIST list = reinterpret_cast<HIMAGELIST>(window.control().SendMessage(TVM_GETIMAGELIST, TVSIL_NORMAL));
    ASSERT_NE(list, nullptr);
    // Images are numbered in the order they are loaded: the root's is 0, A's pair is 1 and 2, and
    // the record icon of x is 3. B's image 0 is therefore the same picture as the root's.
    EXPECT_EQ(ImageList_GetImageCount(list), 4) << "root, folder, open folder, record; each loaded once";
    EXPECT_EQ(imageOf({L"Parts"}), 0);
    EXPECT_EQ(imageOf({L"Parts", L"A"}), 2) << "the second of the node's icons";
    EXPECT_EQ(imageOf({L"Parts", L"A", L"x"}), 3);
    EXPECT_EQ(imageOf({L"Parts", L"B"}), 0) << "icon 0 is image 0 without loading";
    EXPECT_LT(imageOf({L"Parts", L"A", L"A1"}), 0) << "a negative first icon shows none";
    EXPECT_LT(imageOf({L"Parts", L"A", L"y"}), 0) << "an icon that cannot be loaded, without a default";
    EXPECT_LT(imageOf({L"Parts", L"A", L"A1", L"z"}), 0);

    window.tree.setDefaultIcon(IDI_TREE_RECORD);
    window.tree.displayData(L"Parts", true, true);
    // y gets image 0 although the default icon is the record icon, which x shows as image 3.
    EXPECT_EQ(imageOf({L"Parts", L"A", L"y"}), 0) << "the default shows the first image";
    EXPECT_EQ(imageOf({L"Parts", L"A", L"x"}), 3);
    // The rebuild made a new image list, so the handle is fetched again; the earlier one must not
    // be used any more.
    const HIMAGELIST rebuilt =
        reinterpret_cast<HIMAGELIST>(window.control().SendMessage(TVM_GETIMAGELIST, TVSIL_NORMAL));
    EXPECT_EQ(ImageList_GetImageCount(rebuilt), 4) << "the view holds the new list, not a deleted one";

    // A controller that goes while its view stays takes its list out of the view first.
    auto other = std::make_unique<VyTreeControl>();
    // A second controller on the same view and database, so that it can be destroyed while the
    // window lives on.
    other->linkTo(&window, TreeItemId);
    other->linkTo(&window.database);
    other->displayData(L"Again", true, false);
    EXPECT_NE(window.control().SendMessage(TVM_GETIMAGELIST, TVSIL_NORMAL), 0);
    other.reset();
    EXPECT_EQ(window.control().SendMessage(TVM_GETIMAGELIST, TVSIL_NORMAL), 0);
}

TEST_F(TreeControl, MapsItemsToRecordsAndPaths) {
    TreeWindow window;
    Records records(window.database);
    window.tree.displayData(L"Parts", true, true);
    VyTreeControl& tree = window.tree;
    const HTREEITEM z = window.item({L"Parts", L"A", L"A1", L"z"});

    unsigned __int64 data = 0;
    EXPECT_TRUE(tree.getItemData(z, data));
    // The item holds the address as a VyTreeLeaf pointer. The cast to that type comes before the
    // conversion to a number, since a base class can lie at another address than the whole object.
    EXPECT_EQ(data, reinterpret_cast<uintptr_t>(static_cast<VyTreeLeaf*>(records.z)));
    EXPECT_TRUE(tree.getItemData(window.item({L"Parts"}), data)) << "the root item holds 0 and counts";
    EXPECT_EQ(data, 0u);
    // A text put in by hand belongs to no record, and the lookups refuse it. The root item has no
    // record either, but there they succeed with 0 or null, so callers must check the result as
    // well as the answer.
    const HTREEITEM inserted = tree.InsertText(L"note", window.item({L"Parts"}), TVI_LAST);
    EXPECT_FALSE(tree.getItemData(inserted, data));

    RizuriDA::VyListElement* element = nullptr;
    EXPECT_TRUE(tree.getEntryFromItem(z, element));
    EXPECT_EQ(VyTreeLeaf::cast(element), records.z);
    EXPECT_TRUE(tree.getEntryFromItem(window.item({L"Parts"}), element));
    EXPECT_EQ(element, nullptr);
    EXPECT_FALSE(tree.getEntryFromItem(inserted, element));
    EXPECT_EQ(tree.getItemFromEntry(records.a1), window.item({L"Parts", L"A", L"A1"}));
    EXPECT_EQ(tree.getItemFromEntry(records.r), window.item({L"Parts", L"B", L"r"}));
    EXPECT_EQ(tree.getItemFromEntry(nullptr), nullptr);

    // Paths leave out the root item's text, which makes the root's own path empty.
    EXPECT_EQ(tree.getPathFromItem(z), CString(L"A/A1/z"));
    EXPECT_EQ(tree.getPathFromItem(window.item({L"Parts"})), CString());
    EXPECT_EQ(tree.getItemFromPath(L"A/A1/z"), z);
    EXPECT_EQ(tree.getItemFromPath(L"a"), window.item({L"Parts", L"A"})) << "below the root item always searched";
    EXPECT_EQ(tree.getItemFromPath(L"A/A1/Z"), z) << "the last step compares without case";
    // The steps before the last choose the branch to descend into: a1 does not match A1, so z is
    // not reached. In "A/A1/Z" only the last step differs, and it is found.
    EXPECT_EQ(tree.getItemFromPath(L"A/a1/z"), nullptr) << "a branch is entered only with the case of its path";
    EXPECT_EQ(tree.getItemFromPath(L"A/nothing"), nullptr);
}

// addSelection takes the item clicked and reads Shift and Ctrl from the keyboard, so the test
// holds the keys and calls it directly.
TEST_F(TreeControl, ClicksFollowThePlainCtrlAndShiftRules) {
    TreeWindow window;
    Records records(window.database);
    window.tree.displayData(L"Parts", true, true);
    VyTreeControl& tree = window.tree;
    const HTREEITEM root = window.item({L"Parts"});
    const HTREEITEM a1 = window.item({L"Parts", L"A", L"A1"});
    const HTREEITEM x = window.item({L"Parts", L"A", L"x"});
    const HTREEITEM y = window.item({L"Parts", L"A", L"y"});
    const HTREEITEM b = window.item({L"Parts", L"B"});
    const auto selected = [&](HTREEITEM item) {
        return (window.control().GetItemState(item, TVIS_SELECTED) & TVIS_SELECTED) != 0;
    };

    EXPECT_TRUE(tree.addSelection(root));
    bool isRoot = false;
    VyTreeNode* node = nullptr;
    VyTreeLeaf* leaf = nullptr;
    EXPECT_TRUE(tree.getFirstSelection(isRoot, node, leaf));
    EXPECT_TRUE(isRoot);
    EXPECT_EQ(node, nullptr);
    {
        // The arguments are Shift and Ctrl. The keys are held for the length of the block, so the
        // plain click after it comes without them.
        const HeldKeys ctrl(false, true);
        EXPECT_TRUE(tree.addSelection(x)) << "the root selection goes first";
        EXPECT_EQ(tree.getSelectionCount(), 1);
        EXPECT_FALSE(selected(root));
        EXPECT_FALSE(tree.addSelection(root)) << "the root joins no multi-selection";
        EXPECT_TRUE(tree.addSelection(a1));
        EXPECT_FALSE(tree.addSelection(x)) << "Ctrl on a selected item takes it out";
        EXPECT_FALSE(selected(x));
        EXPECT_TRUE(selected(a1));
        EXPECT_EQ(tree.getSelectionCount(), 1);
    }
    EXPECT_TRUE(tree.addSelection(y)) << "a plain click starts again, with the item as anchor";
    {
        const HeldKeys shift(true, false);
        // The range runs from the anchor y back to A1 among the children of A. The sub-node counts
        // with the leaves, as they are siblings in the view.
        EXPECT_TRUE(tree.addSelection(a1));
        EXPECT_EQ(tree.getSelectionCount(), 3) << "backwards along the row: A1, x, y";
        EXPECT_TRUE(selected(a1) && selected(x) && selected(y));
        // The 1 starts again at the first selected item and the 0 goes on from the last answer:
        // A1, then x, then y, then false. The order is that of the tree and not of the clicks.
        ASSERT_TRUE(tree.getNextSelection(isRoot, node, leaf, 1));
        EXPECT_EQ(node, records.a1);
        ASSERT_TRUE(tree.getNextSelection(isRoot, node, leaf, 0));
        EXPECT_EQ(leaf, records.x);
        ASSERT_TRUE(tree.getNextSelection(isRoot, node, leaf, 0));
        EXPECT_EQ(leaf, records.y);
        EXPECT_FALSE(tree.getNextSelection(isRoot, node, leaf, 0));
        // The answer is true although B is not taken. The selection shrinks to the anchor y, so a
        // true result does not mean that the clicked item is selected.
        EXPECT_TRUE(tree.addSelection(b)) << "no sibling of the anchor";
        EXPECT_EQ(tree.getSelectionCount(), 1);
        EXPECT_TRUE(tree.hasSelection(y));
        EXPECT_FALSE(selected(a1));
    }
    tree.clearSelection();
    EXPECT_EQ(tree.getSelectionCount(), 0);
    EXPECT_FALSE(selected(y));

    EXPECT_EQ(tree.setToEntry(records.z), window.item({L"Parts", L"A", L"A1", L"z"}));
    // R has no item, so the path goes from B straight to r.
    EXPECT_EQ(tree.setToPath(L"B/r"), window.item({L"Parts", L"B", L"r"}));
    EXPECT_EQ(window.control().GetSelectedItem(), window.item({L"Parts", L"B", L"r"}));
    EXPECT_EQ(tree.GetSelectedText(), CString(L"r"));
    EXPECT_EQ(tree.GetSelectedTextOfParent(), CString(L"B"));
    tree.ReplaceSelectedItemWith(L"renamed");
    EXPECT_EQ(window.control().GetItemText(window.control().GetSelectedItem()), CString(L"renamed"));
    EXPECT_EQ(tree.setToSelection(), window.control().GetSelectedItem());
    // An empty path selects nothing, even though it is what getPathFromItem gives for the root
    // item; setToRoot is the way there.
    EXPECT_EQ(tree.setToPath(CString()), nullptr);
    EXPECT_EQ(tree.setToRoot(), root);
    EXPECT_TRUE(selected(root));
}

TEST_F(TreeControl, DraggingReportsTheRecordsAndMovesNothing) {
    TreeWindow window;
    Records records(window.database);
    VyTreeControl& tree = window.tree;
    window.tree.displayData(L"Parts", true, true);
    const HTREEITEM z = window.item({L"Parts", L"A", L"A1", L"z"});
    const HTREEITEM b = window.item({L"Parts", L"B"});

    // Stands in for the notification a tree view sends when a drag begins, so no mouse movement is
    // needed. The item to drag is in itemNew.
    NMTREEVIEWW begin{};
    begin.hdr.hwndFrom = window.view();
    begin.hdr.idFrom = TreeItemId;
    begin.hdr.code = TVN_BEGINDRAGW;
    begin.itemNew.hItem = z;
    EXPECT_EQ(tree.startDragging(&begin.hdr), nullptr) << "dragging is off";
    tree.enableDragging(true);
    EXPECT_EQ(tree.startDragging(&begin.hdr), z);
    EXPECT_TRUE(tree.hasSelection(z));
    // The capture goes to the parent window and not to the tree view, so the mouse messages of the
    // drag arrive there.
    EXPECT_EQ(GetCapture(), window.m_hWnd);

    CRect target;
    ASSERT_TRUE(window.control().GetItemRect(b, &target, true));
    CPoint point = target.CenterPoint();
    // doDragging expects a point in the parent's client coordinates, while GetItemRect answers in
    // those of the view.
    window.control().MapWindowPoints(&window, &point, 1);
    EXPECT_EQ(tree.doDragging(point), b);
    EXPECT_EQ(window.control().GetDropHilightItem(), b);
    VyTreeNode *node = nullptr, *targetNode = nullptr;
    VyTreeLeaf *leaf = nullptr, *targetLeaf = nullptr;
    // Source and target each come back as a node or a leaf, with the other pointer null: here the
    // leaf z was dropped on the node B.
    EXPECT_TRUE(tree.endDragging(node, leaf, targetNode, targetLeaf));
    EXPECT_EQ(leaf, records.z);
    EXPECT_EQ(targetNode, records.b);
    EXPECT_EQ(targetLeaf, nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    // The tree is as it was; moving the record is left to the caller.
    EXPECT_EQ(window.outline(), L"Parts+(A+(A1+(z),x,y),B+(r))");

    // Outside every item there is no drop target; the dragged record is answered all the same.
    EXPECT_EQ(tree.startDragging(&begin.hdr), z);
    EXPECT_EQ(tree.doDragging(CPoint(150, 385)), nullptr);
    // False means no target, yet the source is filled in, so the answer has to be checked before
    // the target is used.
    EXPECT_FALSE(tree.endDragging(node, leaf, targetNode, targetLeaf));
    EXPECT_EQ(leaf, records.z);
    // The drag ended with the call before. A further call resets the outputs, so leaf does not
    // keep the old record.
    EXPECT_FALSE(tree.endDragging(node, leaf, targetNode, targetLeaf)) << "no drag under way";
    EXPECT_EQ(leaf, nullptr);
}

TEST_F(TreeControl, ColoursShowOnlyInTheColouredView) {
    const COLORREF rose = RGB(200, 30, 60);
    {
        // The argument makes the view a CXTreeCtrl; the static_cast below depends on it.
        TreeWindow window(true);
        Records records(window.database);
        records.x->hasColour = true;
        records.x->colour = rose;
        window.tree.displayData(L"Parts", true, true);
        auto& view = static_cast<CXTreeCtrl&>(window.control());
        const HTREEITEM x = window.item({L"Parts", L"A", L"x"});
        EXPECT_EQ(view.getItemColor(x), rose);
        // y has no colour in its record, and the view reports that with a value of its own and not
        // with a default colour.
        EXPECT_EQ(view.getItemColor(window.item({L"Parts", L"A", L"y"})), NoItemColor);
        LOGFONTW font{};
        wcscpy_s(font.lfFaceName, L"Liberation Serif");
        font.lfHeight = -14;
        window.tree.setItemFont(x, font);
        EXPECT_EQ(view.getItemColor(x), rose) << "the font keeps the colour";
        LOGFONTW back{};
        EXPECT_TRUE(view.getItemFont(x, back));
        window.tree.setItemBold(x, true);
        EXPECT_TRUE(window.control().GetItemState(x, TVIS_BOLD) & TVIS_BOLD);

        // Paints the window and its children before returning, so the pixels read below are up to
        // date.
        window.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        CRect text;
        ASSERT_TRUE(view.GetItemRect(x, &text, true));
        // Counts exact matches within the text rectangle. Smoothed edges of letters are blended
        // with the background, so a low threshold is used and not a fixed number.
        int rosePixels = 0;
        for (int py = text.top; py < text.bottom; ++py)
            for (int px = text.left; px < text.right; ++px)
                rosePixels += pixelAt(window.view(), px, py) == rose;
        EXPECT_GT(rosePixels, 5) << "the item's text is written in its colour";

        // The rebuild makes new items, so x is no longer valid and the item is looked up again by
        // its path.
        window.tree.displayData(L"Parts", true, true);
        EXPECT_EQ(view.getItemColor(window.item({L"Parts", L"A", L"x"})), rose) << "the record's colour again";
        EXPECT_FALSE(view.getItemFont(window.item({L"Parts", L"A", L"x"}), back)) << "a set font lasts until then";
    }
    {
        // Locked templates and their folders are blue, unless a folder has a colour of its own.
        TreeWindow window(true);
        auto* const folder = new Vy_TreeTemplateNode(L"Plates");
        // Folder and template are locked one by one, and the folder is given no colour of its own.
        folder->setLocked(true);
        window.database.insert(folder);
        auto* const template_ = new Vy_TreeTemplateEntry();
        template_->setName(L"End plate");
        template_->setLocked(true);
        folder->insert(template_);
        window.tree.displayData(L"Templates", true, true);
        auto& view = static_cast<CXTreeCtrl&>(window.control());
        EXPECT_EQ(view.getItemColor(window.item({L"Templates", L"Plates"})), RGB(153, 192, 231));
        EXPECT_EQ(view.getItemColor(window.item({L"Templates", L"Plates", L"End plate"})), RGB(153, 192, 231));
    }
    {
        TreeWindow window;
        Records records(window.database);
        records.x->hasColour = true;
        records.x->colour = rose;
        window.tree.displayData(L"Parts", true, true);
        const HTREEITEM x = window.item({L"Parts", L"A", L"x"});
        // On a plain view this call must simply pass, as there is nowhere to keep a colour for an
        // item.
        window.tree.setItemColor(x, rose);
        EXPECT_FALSE(window.tree.getControl()->IsKindOf(RUNTIME_CLASS(CXTreeCtrl))) << "a plain view ignores colours";
    }
}

TEST_F(TreeControl, Opening200WindowsLeavesNoWindowOrGdiObject) {
    // One full life of a window: even rounds use the coloured view and odd ones the plain view.
    // The second displayData replaces the items and the image list while the window is open, so
    // what a rebuild leaves behind is counted too.
    const auto openAndClose = [](int round) {
        TreeWindow window(round % 2 == 0);
        Records records(window.database);
        records.x->hasColour = true;
        window.tree.setDefaultIcon(IDI_TREE_FOLDER);
        window.tree.displayData(L"Parts", true, true);
        window.tree.setToPath(L"A/x");
        window.tree.displayData(L"Parts", true, false);
        window.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    };
    // One round of each kind before counting, so that whatever is created once and then kept is
    // already in the baseline.
    openAndClose(0);
    openAndClose(1);
    // Messages still waiting are handled before both counts, so that the two are taken in the same
    // state.
    pumpWaitingMessages();
    const int windows = threadWindowCount();
    const int objects = gdiObjectCount();
    for (int round = 0; round < 200; ++round)
        openAndClose(round);
    pumpWaitingMessages();
    // The counts must be equal and not just close: a single object left by each window would add
    // 200.
    EXPECT_EQ(threadWindowCount(), windows);
    EXPECT_EQ(gdiObjectCount(), objects);
}
