/*
 * Times how long a linked tree control takes to rebuild a view of 2,000 nodes and 20,000 leaves,
 * against filling a second tree view directly. The first view is displayed and 500 of its branches
 * are opened; their open flags are then recorded and drive the direct rebuild, so both sides
 * restore the same state. The flags hold no item handles and match by position alone, so nodeItems
 * and rebuildDirectly must visit the nodes in the same order, parent before children.
 */
#include "base/VyDatabase.h"
#include "base/VyTreeNode.h"
#include "bench/Benchmark.h"
#include "dialogs/tree/VyTreeControl.h"
#include "platform/windows/CWnd.h"

#include <vector>

namespace {

constexpr int TopNodes = 200;
constexpr int SubNodes = 9;
constexpr int LeavesPerNode = 10;
// There are 200 * (1 + 9) = 2,000 node items, and every fourth of them makes exactly 500. Changing
// the counts above can therefore break the checks on open branches.
constexpr int ExpandedNodes = 500;
constexpr int ViewId = 200;

class Part : public VyTreeLeaf {
public:
    explicit Part(const CString& name) : m_name(name) {}
    CString getName() const override { return m_name; }

private:
    CString m_name;
};

// 2,000 nodes, each with ten leaves: 200 at the top, each with nine below it.
void fill(VyDatabase& database) {
    for (int top = 0; top < TopNodes; ++top) {
        auto* const node = new VyTreeNode(CString::formatted(L"Assembly %d", top));
        database.insert(node);
        for (int sub = 0; sub < SubNodes; ++sub) {
            auto* const child = new VyTreeNode(CString::formatted(L"Group %d.%d", top, sub));
            node->insert(child);
            for (int leaf = 0; leaf < LeavesPerNode; ++leaf)
                child->insert(new Part(CString::formatted(L"Plate %d.%d.%d", top, sub, leaf)));
        }
        for (int leaf = 0; leaf < LeavesPerNode; ++leaf)
            node->insert(new Part(CString::formatted(L"Beam %d.%d", top, leaf)));
    }
}

struct Host {
    Host() {
        window.CreateEx(0, nullptr, L"Records", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 600), nullptr, 0);
        // For a child window the menu argument carries the control's id, the same ViewId that
        // linkTo gets along with the parent window.
        view = CreateWindowExW(0, WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, 0, 0,
                               400, 600, window.m_hWnd, reinterpret_cast<HMENU>(ViewId), nullptr, nullptr);
    }
    // Destroying the parent also destroys the tree view, which is its child.
    ~Host() { window.DestroyWindow(); }
    CWnd window;
    HWND view;
};

// Collects, in pre-order, the items below the parent that have children. A node without children
// would be left out like a leaf; fill gives each node ten leaves, which keeps the list at one
// entry per node.
void nodeItems(HWND view, HTREEITEM parent, std::vector<HTREEITEM>& items) {
    for (auto item = TreeView_GetChild(view, parent); item; item = TreeView_GetNextSibling(view, item)) {
        if (TreeView_GetChild(view, item)) {
            items.push_back(item);
            nodeItems(view, item, items);
        }
    }
}

// The search starts below the root item, so the root's own open state is not counted: 500 open
// nodes give 500, not 501.
int expandedCount(HWND view) {
    std::vector<HTREEITEM> items;
    nodeItems(view, TreeView_GetRoot(view), items);
    int count = 0;
    for (const HTREEITEM item : items)
        count += (TreeView_GetItemState(view, item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    return count;
}

// Expands every fourth node item, up to 500.
void expandSome(HWND view) {
    std::vector<HTREEITEM> items;
    nodeItems(view, TreeView_GetRoot(view), items);
    // Takes the indices 0, 4, 8 up to 1996. The first of each ten entries is a top node, so both
    // levels are opened, and some opened groups lie under closed assemblies.
    for (size_t index = 0, done = 0; index < items.size() && done < ExpandedNodes; index += 4, ++done)
        TreeView_Expand(view, items[index], TVE_EXPAND);
}

HTREEITEM insert(HWND view, HTREEITEM parent, const CString& text, LPARAM data) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
    // The control only reads the text on insertion; the cast is needed because the same structure
    // member also serves calls that fetch text.
    insert.item.pszText = const_cast<wchar_t*>(text.GetString());
    insert.item.lParam = data;
    insert.item.iImage = insert.item.iSelectedImage = I_IMAGENONE;
    insert.item.stateMask = TVIS_BOLD;
    return TreeView_InsertItem(view, &insert);
}

// What a caller would do without the controller: the same items, and the same branches expanded.
void rebuildDirectly(HWND view, const VyDatabase& database, const std::vector<bool>& expanded) {
    // Keeps the view from repainting while its items change; redrawing has to be turned on again
    // at the end.
    SendMessageW(view, WM_SETREDRAW, FALSE, 0);
    TreeView_DeleteAllItems(view);
    const HTREEITEM root = insert(view, TVI_ROOT, L"Parts", 0);
    size_t index = 0;
    const std::function<void(HTREEITEM, const VyTreeNode*)> add = [&](HTREEITEM parent, const VyTreeNode* node) {
        const HTREEITEM item = insert(view, parent, node->getTreeName(), reinterpret_cast<LPARAM>(node));
        // The flag is taken before the children are visited, as nodeItems lists a parent first.
        // Taken after the recursion, it would be the flag of a later node.
        const bool expand = expanded[index++];
        for (const VyTreeNode* child : node->nodes().all<VyTreeNode>())
            add(item, child);
        for (const VyTreeLeaf* leaf : node->leaves().all<VyTreeLeaf>())
            insert(view, item, leaf->getTreeName(), reinterpret_cast<LPARAM>(leaf));
        // Opening waits until the children exist, because a tree view does not expand an item that
        // has none.
        if (expand)
            TreeView_Expand(view, item, TVE_EXPAND);
    };
    for (const VyTreeNode* node : database.nodes().all<VyTreeNode>())
        add(root, node);
    TreeView_Expand(view, root, TVE_EXPAND);
    SendMessageW(view, WM_SETREDRAW, TRUE, 0);
}

const Benchmark treeviewRebuild("treeview.rebuild", 1.5, [](Sandbox&) {
    VyDatabase database;
    fill(database);
    // Declared after the database and before the tree, so that the tree is destroyed first, then
    // the windows, and last the records that the items point to.
    Host ours, theirs;
    VyTreeControl tree;
    tree.linkTo(&ours.window, ViewId);
    tree.linkTo(&database);
    tree.displayData(L"Parts", true, false);
    expandSome(ours.view);
    require(expandedCount(ours.view) == ExpandedNodes, "500 branches are open");

    std::vector<HTREEITEM> items;
    nodeItems(ours.view, TreeView_GetRoot(ours.view), items);
    std::vector<bool> expanded;
    for (const HTREEITEM item : items)
        expanded.push_back((TreeView_GetItemState(ours.view, item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0);
    // This untimed run fills the second view, so that its first timed run also has a full tree to
    // delete, not just one to build.
    rebuildDirectly(theirs.view, database, expanded);

    return compare(
        [&](Stopwatch& stopwatch) {
            stopwatch.time([&] { tree.displayData(L"Parts", true, false); });
            // One root and 200 * 10 nodes, each counted with its ten leaves: 1 + 2,000 * 11 =
            // 22,001 items. The checks stay outside the timed part.
            require(TreeView_GetCount(ours.view) == 1 + TopNodes * (1 + SubNodes) * (1 + LeavesPerNode),
                    "every record has its item");
            require(expandedCount(ours.view) == ExpandedNodes, "the same branches are open");
        },
        [&](Stopwatch& stopwatch) {
            stopwatch.time([&] { rebuildDirectly(theirs.view, database, expanded); });
            require(expandedCount(theirs.view) == ExpandedNodes, "the same branches are open directly");
        });
});

} // namespace
