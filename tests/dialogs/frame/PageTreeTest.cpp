// The page-tree frame: its pages in a tree, the page of the selected entry, and the branches it keeps.

#include "dialogs/frame/CXFrameTree.h"
#include "dialogs/frame/CXFrameTreePage.h"
#include "tests/dialogs/resources/DialogResources.h"
#include "tests/support/HostTest.h"
#include "tests/support/Windows.h"

namespace {

class PageTree : public HostTest {};

struct CountedPage : CXFrameTreePage {
    explicit CountedPage(int id, int* deletions = nullptr) : CXFrameTreePage(id), deletions(deletions) {}
    ~CountedPage() override {
        if (deletions)
            ++*deletions;
    }
    int* deletions;
};

/// Plates with a sub-folder of holes, and a page of its own at the top.
class PlateTree : public CXFrameTree {
public:
    explicit PlateTree(int* deletions = nullptr) {
        general = new CountedPage(IDD_PAGE_THREE, deletions);
        plate = new CountedPage(IDD_PAGE_ONE, deletions);
        holes = new CountedPage(IDD_PAGE_TWO, deletions);
        addPage(general, L"General");
        addPage(plate, L"Plate");
        addPage(holes, plate, L"Holes");
    }
    CountedPage* general;
    CountedPage* plate;
    CountedPage* holes;
};

HTREEITEM itemNamed(CTreeCtrl& tree, HTREEITEM from, const CString& text) {
    for (HTREEITEM item = from; item; item = tree.GetNextSiblingItem(item)) {
        if (tree.GetItemText(item) == text)
            return item;
        if (HTREEITEM found = itemNamed(tree, tree.GetChildItem(item), text))
            return found;
    }
    return nullptr;
}

HTREEITEM itemNamed(CXFrameTree& frame, const CString& text) {
    CTreeCtrl& tree = *frame.treeControl().getControl();
    return itemNamed(tree, tree.GetRootItem(), text);
}

bool isShown(CWnd* page) {
    return page->GetStyle() & WS_VISIBLE;
}

} // namespace

TEST_F(PageTree, ReopensWithItsBranchesAndItsPage) {
    int deletions = 0;
    {
        PlateTree frame(&deletions);
        ASSERT_TRUE(frame.Create(nullptr));
        frame.ShowWindow(SW_SHOW);
        EXPECT_TRUE(isShown(frame.general)) << "the first page without a stored one";
        EXPECT_FALSE(isShown(frame.plate));
        EXPECT_FALSE(frame.plate->GetStyle() & WS_CAPTION);
        EXPECT_EQ(frame.plate->GetParent()->GetSafeHwnd(), frame.GetDlgItemHandle(CXFrameTree::DefaultPageArea));

        CTreeCtrl& tree = *frame.treeControl().getControl();
        HTREEITEM plate = itemNamed(frame, L"Plate");
        ASSERT_TRUE(plate);
        tree.Expand(plate, TVE_EXPAND);
        tree.SelectItem(itemNamed(frame, L"Holes"));
        pumpWaitingMessages();
        EXPECT_TRUE(isShown(frame.holes));
        EXPECT_FALSE(isShown(frame.general));
        frame.DestroyWindow();
    }
    EXPECT_EQ(deletions, 3) << "the frame deletes its pages";

    PlateTree again;
    ASSERT_TRUE(again.Create(nullptr));
    EXPECT_TRUE(isShown(again.holes));
    EXPECT_FALSE(isShown(again.general));
    CTreeCtrl& tree = *again.treeControl().getControl();
    EXPECT_TRUE(tree.GetItemState(itemNamed(again, L"Plate"), TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_EQ(tree.GetSelectedItem(), itemNamed(again, L"Holes"));
    EXPECT_EQ(again.configuration().expandedTreePaths.GetCount(), 1);
}

TEST_F(PageTree, PagesComeAndGoWhileItIsShown) {
    int deletions = 0;
    PlateTree frame(&deletions);
    ASSERT_TRUE(frame.Create(nullptr));
    frame.ShowWindow(SW_SHOW);
    const int windows = threadWindowCount();
    frame.updateStructure();
    EXPECT_EQ(threadWindowCount(), windows) << "a rebuild makes no second windows";

    auto* duplicate = new CountedPage(IDD_PAGE_TWO);
    frame.addPageAtRuntime(duplicate, L"general");
    EXPECT_FALSE(itemNamed(frame, L"general")) << "a sibling has the name";
    delete duplicate;

    auto* welds = new CountedPage(IDD_PAGE_TWO, &deletions);
    frame.addPageAtRuntime(welds, L"Welds");
    ASSERT_TRUE(itemNamed(frame, L"Welds"));
    EXPECT_TRUE(welds->GetSafeHwnd());

    // Deleting the shown entry takes its sub-page with it and leaves no page shown.
    frame.treeControl().getControl()->SelectItem(itemNamed(frame, L"Plate"));
    pumpWaitingMessages();
    ASSERT_EQ(frame.shownEntry()->getDialogPage(), frame.plate);
    frame.deletePageAtRuntime(frame.plate);
    EXPECT_EQ(deletions, 2) << "the plate and its holes";
    EXPECT_FALSE(itemNamed(frame, L"Holes"));
    EXPECT_TRUE(itemNamed(frame, L"Welds"));
    const VyDialogPageEntry* shown = frame.shownEntry();
    EXPECT_TRUE(!shown || shown->getDialogPage()) << "nothing shown points at a deleted page";
}

TEST_F(PageTree, AFrameWithoutPagesKeepsItsSize) {
    CXDialog plain(CXFrameTree::DefaultTemplate, L"");
    ASSERT_TRUE(plain.Create(nullptr, false));
    CRect plainArea;
    ::GetWindowRect(plain.GetDlgItemHandle(CXFrameTree::DefaultPageArea), plainArea);

    CXFrameTree empty;
    ASSERT_TRUE(empty.Create(nullptr));
    CRect area;
    ::GetWindowRect(empty.GetDlgItemHandle(CXFrameTree::DefaultPageArea), area);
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
    frame.general->ClientToScreen(client);
    EXPECT_EQ(page.TopLeft(), area.TopLeft());
    EXPECT_EQ(client.TopLeft(), page.TopLeft()) << "no caption";
}
