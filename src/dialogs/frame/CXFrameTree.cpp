/*
 * Runs a frame dialog that shows one page at a time beside a tree. The pages hang as entries in
 * `m_pages`; with a database set by linkToTree the tree shows that one instead, and no pages are
 * created from it. A selection change in the tree goes through selectItem to selectPage, which
 * hides the shown page before it shows the next. A change of structure at runtime saves the
 * expanded and selected items as paths, rebuilds the tree and restores them. Drags start from a
 * tree notification and end in endDrag.
 */
#include "dialogs/frame/CXFrameTree.h"

#include "dialogs/frame/FrameProtocol.h"

#include "dialogs/frame/CXFrameTreePage.h"

#include "platform/core/Scoped.h"

#include <commctrl.h>

using namespace RizuriDA;

IMPLEMENT_DYNAMIC(CXFrameTree, CXFrameDialog)

namespace {

// Gives nodes and leaves a common face; null means an element that carries no page entry, which
// callers skip.
VyDialogPageEntry* entryOf(VyListElement* element) {
    if (VyDialogPageNode* node = VyDialogPageNode::cast(element))
        return node;
    if (VyDialogPageLeaf* leaf = VyDialogPageLeaf::cast(element))
        return leaf;
    return nullptr;
}

} // namespace

CXFrameTree::CXFrameTree(int templateId, CString title) : CXFrameDialog(templateId, std::move(title)) {}

CXFrameTree::CXFrameTree()
    : CXFrameDialog(DefaultTemplate, CString()), m_treeId(DefaultTree), m_pageAreaId(DefaultPageArea) {}

// With a linked database the entries are not this dialog's, so none are deleted.
CXFrameTree::~CXFrameTree() {
    if (!m_foreign)
        deletePages(nullptr);
}

void CXFrameTree::treeSelected() {}

void CXFrameTree::treeDoubleClicked() {}

// Asked before each selection. An override that answers false keeps selectItem from taking the
// item over and the page from changing.
bool CXFrameTree::verifySelection(HTREEITEM) {
    return true;
}

void CXFrameTree::itemSelected() {}

// An override that answers false stops the drag before it begins; the item under the mouse has
// been selected by then.
bool CXFrameTree::draggingStarted() {
    return true;
}

void CXFrameTree::draggingCancelled() {}

void CXFrameTree::draggingSuccessful(VyTreeNode*, VyTreeLeaf*, VyTreeNode*, VyTreeLeaf*) {}

int CXFrameTree::Create(CWnd* parent) {
    return CXDialog::Create(parent, false);
}

int CXFrameTree::Create(CWnd* parent, DWORD) {
    return CXDialog::Create(parent, false);
}

void CXFrameTree::linkToTree(VyDatabase* database, CString rootText) {
    // Kept as a plain pointer and handed to the controller by createTree, so the database must
    // outlive the tree's use of it, and a new one shows only after the next build.
    m_foreign = database;
    m_rootText = std::move(rootText);
}

// The page database.

VyTreeNode* CXFrameTree::addNode(CString name) {
    return addNode(std::move(name), static_cast<VyTreeNode*>(nullptr));
}

VyTreeNode* CXFrameTree::addNode(CString name, VyTreeNode* parent) {
    auto node = std::make_unique<VyDialogPageNode>(name, nullptr);
    VyDialogPageNode* added = node.get();
    // The list takes the node over only when the insertion succeeds; otherwise the unique_ptr
    // frees it and the caller gets null.
    if (parent ? parent->insert(node.get()) : m_pages.insert(node.get()))
        node.release();
    else
        return nullptr;
    return added;
}

VyTreeNode* CXFrameTree::addNode(CString name, CXFrameTreePage* parentPage) {
    // A parent page that is not found gives a null parent, and the node lands on the top level.
    return addNode(std::move(name), searchDisplayNode(parentPage, nullptr));
}

void CXFrameTree::addPage(CXFrameTreePage* page, CString name) {
    addPage(page, static_cast<VyTreeNode*>(nullptr), std::move(name));
}

void CXFrameTree::addPage(CXFrameTreePage* page, VyTreeNode* parent, CString name) {
    if (!page)
        return;
    if (name.IsEmpty())
        name = page->getTitle();
    auto node = std::make_unique<VyDialogPageNode>(name, page);
    if (parent ? parent->insert(node.get()) : m_pages.insert(node.get()))
        node.release();
    page->setFrame(this);
}

void CXFrameTree::addPage(CXFrameTreePage* page, CXFrameTreePage* parentPage, CString name) {
    addPage(page, searchDisplayNode(parentPage, nullptr), std::move(name));
}

void CXFrameTree::addPageAtRuntime(CXFrameTreePage* page, CString name) {
    addPageAtRuntime(page, static_cast<VyTreeNode*>(nullptr), std::move(name));
}

void CXFrameTree::addPageAtRuntime(CXFrameTreePage* page, CXFrameTreePage* parentPage, CString name) {
    addPageAtRuntime(page, searchDisplayNode(parentPage, nullptr), std::move(name));
}

void CXFrameTree::addPageAtRuntime(CXFrameTreePage* page, VyTreeNode* parent, CString name) {
    if (!page)
        return;
    if (name.IsEmpty())
        name = page->getTitle();
    // Entries are found again by paths made of their names, so a name that a sibling node already
    // has is refused. The page is then left untouched, without this dialog as its frame.
    if (parent ? parent->searchNode(name) != nullptr : m_pages.searchNode(name) != nullptr)
        return;
    auto node = std::make_unique<VyDialogPageNode>(name, page);
    VyDialogPageNode* added = node.get();
    if (!(parent ? parent->insert(node.get()) : m_pages.insert(node.get())))
        return;
    node.release();
    page->setFrame(this);
    // The state has to be saved before createTree replaces the items, and loaded only after the
    // new page exists. Only the new entry gets a window here; the other pages keep theirs.
    saveTreeStructure();
    createTree();
    added->createPage(this, m_pageAreaId);
    added->initPage();
    loadTreeStructure();
}

// A path that leads to no page node, the empty one included, deletes nothing.
void CXFrameTree::deletePageAtRuntime(const CString& path) {
    deleteEntryAtRuntime(VyDialogPageNode::cast(getPage(path)));
}

void CXFrameTree::deleteEntryAtRuntime(VyDialogPageNode* node) {
    if (!node)
        return;
    // The pages below the entry go with it, and a page that is gone is not shown.
    if (holdsShownPage(node)) {
        // Forgotten before the deletion, or hideShownPage, which createTree calls below, would use
        // an entry that no longer exists.
        m_selectedLeaf = nullptr;
        m_selectedNode = nullptr;
    }
    deletePages(node);
    // The node is taken out of its list before it is deleted, so that the list never holds a dead
    // pointer.
    if (VyTreeNode* parent = node->getParentNode())
        parent->removeNode(node);
    else
        m_pages.removeNode(node);
    delete node;
    m_selectedItem = nullptr;
    m_tree.clearSelection();
    // The old tree items still stand here, so paths of the deleted entry may be saved too;
    // loadTreeStructure passes over paths without an item.
    saveTreeStructure();
    createTree();
    loadTreeStructure();
}

void CXFrameTree::deletePageAtRuntime(CXFrameTreePage* page) {
    // By the entry itself: a path would not name the first top-level entry, whose path is empty.
    if (page)
        deleteEntryAtRuntime(VyDialogPageNode::cast(searchDisplayNode(page, nullptr)));
}

// Visits the node itself, then its leaves, then the nodes below. A node without a page entry is
// skipped, but what is below it is still visited.
void CXFrameTree::forEachEntry(VyTreeNode* node, const std::function<void(VyDialogPageEntry&)>& action) {
    if (VyDialogPageEntry* entry = entryOf(node))
        action(*entry);
    for (VyTreeLeaf* leaf : node->leaves().all<VyTreeLeaf>()) {
        if (VyDialogPageEntry* entry = entryOf(leaf))
            action(*entry);
    }
    for (VyTreeNode* child : node->nodes().all<VyTreeNode>())
        forEachEntry(child, action);
}

void CXFrameTree::forEachEntry(const std::function<void(VyDialogPageEntry&)>& action) {
    for (VyTreeNode* node : m_pages.nodes().all<VyTreeNode>())
        forEachEntry(node, action);
}

// Compares by address and searches the whole branch, since deleting an entry takes its descendants
// along.
bool CXFrameTree::holdsShownPage(VyTreeNode* node) const {
    if (!node)
        return false;
    if (node == m_selectedNode)
        return true;
    for (VyTreeLeaf* leaf : node->leaves().all<VyTreeLeaf>()) {
        if (leaf == m_selectedLeaf)
            return true;
    }
    for (VyTreeNode* child : node->nodes().all<VyTreeNode>()) {
        if (holdsShownPage(child))
            return true;
    }
    return false;
}

// With a node, only the pages of its branch are deleted, and the entries stay for the caller to
// remove. With null, the selection is cleared first, then all pages go and the database is
// emptied.
void CXFrameTree::deletePages(VyTreeNode* node) {
    if (node) {
        forEachEntry(node, [](VyDialogPageEntry& entry) { entry.deletePage(); });
        return;
    }
    m_selectedLeaf = nullptr;
    m_selectedNode = nullptr;
    m_selectedItem = nullptr;
    m_tree.clearSelection();
    forEachEntry([](VyDialogPageEntry& entry) { entry.deletePage(); });
    m_pages.initialize();
}

// Searches depth first below `node`, or from the top level for null. `node` itself is not
// compared, and leaves are not searched, so a page held by a leaf is not found.
VyTreeNode* CXFrameTree::searchDisplayNode(CXFrameTreePage* page, VyTreeNode* node) {
    if (!page)
        return nullptr;
    const auto search = [&](VyTreeNode* candidate) -> VyTreeNode* {
        if (VyDialogPageNode* entry = VyDialogPageNode::cast(candidate); entry && entry->getDialogPage() == page)
            return entry;
        return searchDisplayNode(page, candidate);
    };
    const VyList& children = node ? node->nodes() : m_pages.nodes();
    for (VyTreeNode* child : children.all<VyTreeNode>()) {
        if (VyTreeNode* found = search(child))
            return found;
    }
    return nullptr;
}

// Building the tree and the pages.

void CXFrameTree::updateStructure() {
    // While this is off, OnNotify ignores the tree, so the selection changes that the rebuild
    // causes do not switch pages.
    m_selectionEnabled = false;
    // An empty tree is not saved: at the first build that would overwrite the stored paths before
    // loadTreeStructure has used them.
    if (CTreeCtrl* control = m_tree.getControl(); control && control->GetCount() > 0)
        saveTreeStructure();
    createTree();
    if (!m_foreign)
        createPages(nullptr);
    loadTreeStructure();
    m_selectionEnabled = true;
}

// Both pointers are cleared afterwards, so a second call does nothing.
void CXFrameTree::hideShownPage() {
    if (m_selectedLeaf)
        m_selectedLeaf->pageSelected(false);
    if (m_selectedNode)
        m_selectedNode->pageSelected(false);
    m_selectedLeaf = nullptr;
    m_selectedNode = nullptr;
}

void CXFrameTree::createTree() {
    // Without a shown page nothing refers to the old items any more; the selection comes back
    // through loadTreeStructure or a later selectPage.
    hideShownPage();
    m_tree.linkTo(this, m_treeId);
    m_tree.linkTo(m_foreign ? m_foreign : &m_pages);
    m_tree.displayData(m_rootText, true, false);
}

void CXFrameTree::createPages(VyTreeNode* node) {
    const auto create = [this](VyDialogPageEntry& entry) { entry.createPage(this, m_pageAreaId); };
    if (node)
        forEachEntry(node, create);
    else
        forEachEntry(create);
}

void CXFrameTree::initPages(VyTreeNode* node) {
    const auto init = [](VyDialogPageEntry& entry) { entry.initPage(); };
    if (node)
        forEachEntry(node, init);
    else
        forEachEntry(init);
}

VyListElement* CXFrameTree::getFirstPage(VyTreeNode* node) {
    // A lambda cannot name itself, so it gets itself as the second argument for the recursion. The
    // start node comes before its leaves, and these before its child nodes; a page node counts
    // even if addNode made it without a page.
    const auto firstIn = [](VyTreeNode* start, auto& self) -> VyListElement* {
        if (VyDialogPageNode* entry = VyDialogPageNode::cast(start))
            return entry;
        for (VyTreeLeaf* leaf : start->leaves().all<VyTreeLeaf>()) {
            if (VyDialogPageLeaf* entry = VyDialogPageLeaf::cast(leaf))
                return entry;
        }
        for (VyTreeNode* child : start->nodes().all<VyTreeNode>()) {
            if (VyListElement* found = self(child, self))
                return found;
        }
        return nullptr;
    };
    if (node)
        return firstIn(node, firstIn);
    for (VyTreeNode* top : m_pages.nodes().all<VyTreeNode>()) {
        if (VyListElement* found = firstIn(top, firstIn))
            return found;
    }
    return nullptr;
}

CRect CXFrameTree::getMaxPageSize(VyTreeNode* node) {
    CRect largest;
    // The first rectangle is copied as it is. Compared with the zeros of an empty CRect, the
    // negative coordinates of a screen left of the main one would lose.
    bool any = false;
    const auto combine = [&](VyDialogPageEntry& entry) {
        CXFrameTreePage* page = entry.getDialogPage();
        if (!page || !page->GetSafeHwnd())
            return;
        CRect rect;
        page->GetWindowRect(rect);
        if (!any) {
            largest = rect;
            any = true;
            return;
        }
        // Each edge takes the largest value on its own: (10, 10, 110, 60) and (20, 10, 100, 90)
        // give (20, 10, 110, 90). initExtensions uses only the right and bottom edges of the
        // result.
        largest.left = std::max(largest.left, rect.left);
        largest.top = std::max(largest.top, rect.top);
        largest.right = std::max(largest.right, rect.right);
        largest.bottom = std::max(largest.bottom, rect.bottom);
    };
    if (node)
        forEachEntry(node, combine);
    else
        forEachEntry(combine);
    return largest;
}

// Gives each page that has a window the same rectangle, in the client coordinates of the page's
// parent.
void CXFrameTree::setMaxPageSize(CRect rect, VyTreeNode* node) {
    const auto place = [&](VyDialogPageEntry& entry) {
        if (CXFrameTreePage* page = entry.getDialogPage(); page && page->GetSafeHwnd())
            page->MoveWindow(rect, true);
    };
    if (node)
        forEachEntry(node, place);
    else
        forEachEntry(place);
}

void CXFrameTree::resizeControls(CRect rect, int bottomReserve, VyTreeNode* node) {
    const auto resize = [&](VyDialogPageEntry& entry) {
        if (CXFrameTreePage* page = entry.getDialogPage(); page && page->GetSafeHwnd())
            page->resizeControls(rect, bottomReserve);
    };
    if (node)
        forEachEntry(node, resize);
    else
        forEachEntry(resize);
}

void CXFrameTree::resizeControls(CRect rect, int bottomReserve) {
    // The pages are resized before the dialog's own controls.
    resizeControls(rect, bottomReserve, nullptr);
    CXDialog::resizeControls(rect, bottomReserve);
}

// The tree state.

namespace {

using ItemState = VyTreeControl::ItemState;

/// Appends the paths of the expanded items below `parent` (TVI_ROOT for the top level), depth first. The paths are
/// those of the tree controller: the first top-level item's is empty, and it adds nothing to its children's.
void recordExpandedBelow(CTreeCtrl& control, HTREEITEM parent, HTREEITEM first, const CString& parentPath,
                         CStringList& expanded) {
    for (HTREEITEM child = control.GetChildItem(parent); child; child = control.GetNextSiblingItem(child)) {
        ItemState state;
        if (!VyTreeControl::readItemState(control, child, state))
            continue;
        // Example: the first top-level item A with child B and grandchild C gives "", "B" and
        // "B/C"; a second one, D, with child E gives "D" and "D/E".
        CString path = state.text;
        if (parent == TVI_ROOT && child == first)
            path.Empty();
        else if (parent != TVI_ROOT && parent != first)
            path = parentPath + L"/" + state.text;
        // A parent is added before its children, so loading opens the branches from the top down.
        if (state.expanded)
            expanded.AddTail(path);
        // Goes by children, not by expansion, so items left open below a closed parent are
        // recorded too.
        if (state.hasChildren)
            recordExpandedBelow(control, child, first, path, expanded);
    }
}

} // namespace

void CXFrameTree::saveTreeStructure() {
    // Cleared before the test for a control: without a tree the saved state is empty.
    m_configuration.expandedTreePaths.RemoveAll();
    m_configuration.selectedTreePath.Empty();
    CTreeCtrl* control = m_tree.getControl();
    if (!control)
        return;
    if (HTREEITEM caret = control->GetSelectedItem())
        m_configuration.selectedTreePath = m_tree.getPathFromItem(caret);
    recordExpandedBelow(*control, TVI_ROOT, control->GetRootItem(), CString(), m_configuration.expandedTreePaths);
}

// Adds the state of one branch to the list without clearing it, unlike the overload without
// arguments, and leaves the selected path alone.
void CXFrameTree::saveTreeStructure(HTREEITEM item) {
    CTreeCtrl* control = m_tree.getControl();
    ItemState state;
    if (!control || !item || !VyTreeControl::readItemState(*control, item, state))
        return;
    // The controller's path starts the recursion, which continues by the same rules because the
    // root item is passed along as the first one.
    const CString path = m_tree.getPathFromItem(item);
    if (state.expanded)
        m_configuration.expandedTreePaths.AddTail(path);
    if (state.hasChildren)
        recordExpandedBelow(*control, item, control->GetRootItem(), path, m_configuration.expandedTreePaths);
}

void CXFrameTree::loadTreeStructure() {
    CTreeCtrl* control = m_tree.getControl();
    if (!control)
        return;
    // Paths that no longer lead to an item are skipped.
    for (const CString& path : m_configuration.expandedTreePaths) {
        if (HTREEITEM item = m_tree.getItemFromPath(path))
            control->Expand(item, TVE_EXPAND);
    }
    HTREEITEM selected = nullptr;
    // An empty path stands both for no selection and for the first top-level item; either way the
    // tree goes to its root.
    if (!m_configuration.selectedTreePath.IsEmpty())
        selected = m_tree.getItemFromPath(m_configuration.selectedTreePath);
    m_selectedItem = selected ? m_tree.setToItem(selected) : m_tree.setToRoot();
}

// Selection.

VyListElement* CXFrameTree::getPage(const CString& path) {
    // An empty path gives null here, so the first top-level entry cannot be fetched this way.
    if (path.IsEmpty() || !m_tree.getControl())
        return nullptr;
    HTREEITEM item = m_tree.getItemFromPath(path);
    VyListElement* element = nullptr;
    if (!item || !m_tree.getEntryFromItem(item, element))
        return nullptr;
    return element;
}

// The result is empty without a selection, but also for the first top-level item, whose path is
// empty.
CString CXFrameTree::getPageSelection() {
    CTreeCtrl* control = m_tree.getControl();
    HTREEITEM caret = control ? control->GetSelectedItem() : nullptr;
    return caret ? m_tree.getPathFromItem(caret) : CString();
}

// At most one of the two is set, because hideShownPage clears both before a new one is chosen.
VyDialogPageEntry* CXFrameTree::shownEntry() const {
    if (m_selectedLeaf)
        return m_selectedLeaf;
    return m_selectedNode;
}

// A page that no node holds, null included, leads to the first page instead.
void CXFrameTree::selectPage(CXFrameTreePage* page) {
    if (VyTreeNode* node = searchDisplayNode(page, nullptr))
        selectPage(node, nullptr);
    else
        selectPage(CString());
}

void CXFrameTree::selectPage(VyTreeNode* node, VyTreeLeaf* leaf) {
    // Called with two nulls, as OnNotify does, it takes the tree's own selection. If that names no
    // entry, the page shown so far stays.
    if (!node && !leaf) {
        bool isRoot = false;
        if (!m_tree.getFirstSelection(isRoot, node, leaf) || (!node && !leaf)) {
            Invalidate(true);
            return;
        }
    }
    // Must come before the new page is shown: the old one hands its values over, and the two never
    // share the area.
    hideShownPage();
    // A leaf takes precedence over the node given with it. A leaf that is no page leaf leaves the
    // area empty.
    if (VyDialogPageLeaf* pageLeaf = VyDialogPageLeaf::cast(leaf)) {
        m_selectedLeaf = pageLeaf;
        pageLeaf->pageSelected(true);
        m_tree.setToEntry(pageLeaf);
    } else if (VyDialogPageNode* pageNode = VyDialogPageNode::cast(node); pageNode && !leaf) {
        m_selectedNode = pageNode;
        pageNode->pageSelected(true);
        m_tree.setToEntry(pageNode);
    }
    // During the setup the extensions are left alone; updateStructure can lead here before they
    // are ready.
    if (isInitialised())
        updateExtensions();
    Invalidate(true);
}

void CXFrameTree::selectPage(CString path) {
    if (!path.IsEmpty() && m_tree.getControl()) {
        if (HTREEITEM item = m_tree.getItemFromPath(path)) {
            m_tree.addSelection(item);
            m_tree.getControl()->SelectItem(item);
            bool isRoot = false;
            VyTreeNode* node = nullptr;
            VyTreeLeaf* leaf = nullptr;
            if (m_tree.getFirstSelection(isRoot, node, leaf))
                selectPage(node, leaf);
            // Finding the item is not enough: if no page entry came out of it, the first page is
            // shown below.
            if (shownEntry())
                return;
        }
    }
    // The page shown so far hands its values over and goes, or two pages would stand in the area at once.
    hideShownPage();
    // Shows the first page without moving the tree's selection to it.
    VyListElement* first = getFirstPage(nullptr);
    if (VyDialogPageLeaf* leaf = VyDialogPageLeaf::cast(first)) {
        m_selectedLeaf = leaf;
        leaf->pageSelected(true);
    } else if (VyDialogPageNode* node = VyDialogPageNode::cast(first)) {
        m_selectedNode = node;
        node->pageSelected(true);
    }
    Invalidate(true);
}

bool CXFrameTree::selectItem(HTREEITEM item) {
    if (!verifySelection(item))
        return false;
    // At the start of a drag, an item that is already selected leaves the selection as it is, so
    // that several selected items can be dragged together.
    if (!(m_dragging && m_tree.hasSelection(item)))
        m_selectedItem = m_tree.setToItem(item);
    return true;
}

// The dialog protocol.

void CXFrameTree::initDialog() {}

void CXFrameTree::initExtensions() {
    m_hotControls.initAll();
    // Creates the page windows, whose sizes the fitting below needs.
    updateStructure();
    CWnd* treeView = GetDlgItem(m_treeId);
    CWnd* area = GetDlgItem(m_pageAreaId);
    const CRect largest = getMaxPageSize(nullptr);
    // Without pages there is nothing to fit the area to.
    if (treeView && area && !largest.IsRectEmpty()) {
        CRect treeRect, areaRect, window;
        treeView->GetWindowRect(treeRect);
        area->GetWindowRect(areaRect);
        GetWindowRect(window);
        CRect page = largest;
        ScreenToClient(treeRect);
        ScreenToClient(areaRect);
        ScreenToClient(page);
        // Positive values shrink and negative ones enlarge. With the area's right edge at 500 and
        // the pages' at 450, dx is 50, and area and window both lose 50 on the right. A dy of -30
        // makes tree, area and window 30 taller.
        const int dx = areaRect.right - page.right;
        const int dy = areaRect.bottom - page.bottom;
        treeView->MoveWindow(CRect(treeRect.left, treeRect.top, treeRect.right, treeRect.bottom - dy), true);
        area->MoveWindow(CRect(areaRect.left, areaRect.top, areaRect.right - dx, areaRect.bottom - dy), true);
        MoveWindow(CRect(window.left, window.top, window.right - dx, window.bottom - dy), true);
    }
    // Comes last, when the window has its fitted size.
    FrameProtocol::initStrip(*this);
}

void CXFrameTree::updateDialog() {
    if (!m_foreign) {
        // The first update selects the stored page, or the first one if its path is empty or leads
        // nowhere; later updates only refresh the page shown.
        if (m_firstUpdatePending) {
            m_firstUpdatePending = false;
            selectPage(m_configuration.selectedTreePath);
        } else if (VyDialogPageEntry* entry = shownEntry()) {
            entry->updatePage();
        }
    }
    Invalidate(true);
}

void CXFrameTree::getDialog() {
    if (m_foreign)
        return;
    if (VyDialogPageEntry* entry = shownEntry())
        entry->getPage();
}

void CXFrameTree::preDestroy() {
    // The shown page hands over its values first, and the tree is read while its control still
    // exists, before the base class takes its turn.
    hideShownPage();
    saveTreeStructure();
    CXFrameDialog::preDestroy();
}

void CXFrameTree::frameExtension(CRect& frame, CRect& page) {
    CWnd* treeView = GetDlgItem(m_treeId);
    CWnd* area = GetDlgItem(m_pageAreaId);
    if (treeView && area) {
        area->GetWindowRect(page);
        CRect treeRect;
        treeView->GetWindowRect(treeRect);
        // The frame is the page area widened to the tree's left edge: an area of (200, 40, 600,
        // 400) and a tree starting at 10 give (10, 40, 600, 400).
        frame = page;
        frame.left = treeRect.left;
        return;
    }
    CXFrameDialog::frameExtension(frame, page);
}

BOOL CXFrameTree::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_selectionEnabled && header && static_cast<int>(LOWORD(wParam)) == m_treeId) {
        switch (header->code) {
        case TVN_SELCHANGEDW: {
            // Set again by selectItem; it stays null when verifySelection refuses the item.
            m_selectedItem = nullptr;
            CTreeCtrl* control = m_tree.getControl();
            if (control && selectItem(control->GetSelectedItem())) {
                if (!m_foreign)
                    selectPage(nullptr, nullptr);
                itemSelected();
            }
            break;
        }
        case NM_CLICK: treeSelected(); break;
        case NM_DBLCLK: treeDoubleClicked(); break;
        case TVN_BEGINDRAGW:
            if (m_draggingEnabled) {
                // The frame's switch is the one that derived dialogs set; the tree controller follows it.
                m_tree.enableDragging(true);
                const auto* drag = reinterpret_cast<const NMTREEVIEWW*>(lParam);
                m_dropTarget = nullptr;
                bool accepted = false;
                {
                    // Set only for this call, so that selectItem keeps a multiple selection. The
                    // lasting flag is set below, once the controller has really started the drag.
                    const ScopedFlag dragging(m_dragging);
                    accepted = selectItem(drag->itemNew.hItem);
                }
                if (accepted) {
                    itemSelected();
                    if (draggingStarted() && m_tree.startDragging(const_cast<NMHDR*>(header))) {
                        m_dragging = true;
                        // With the capture, the moves and the release of the button arrive here
                        // even when the mouse is outside the dialog.
                        SetCapture();
                        m_dragEscape.emplace(m_hWnd);
                    }
                }
            }
            break;
        default: break;
        }
    }
    return CXFrameDialog::OnNotify(wParam, lParam, result);
}

void CXFrameTree::OnMouseMove(UINT, CPoint point) {
    // The last target is kept for endDrag, which treats a release without one as cancelled.
    if (m_dragging)
        m_dropTarget = m_tree.doDragging(point);
    Default();
}

void CXFrameTree::OnLButtonUp(UINT, CPoint) {
    endDrag(true);
    Default();
}

void CXFrameTree::OnCaptureChanged(CWnd* window) {
    // Losing the capture to another window, or to none, cancels the drag; taking it for this
    // dialog does not.
    if (!window || window->m_hWnd != m_hWnd)
        endDrag(false);
    Default();
}

BOOL CXFrameTree::PreTranslateMessage(MSG* message) {
    // Escape is caught before the dialog's keyboard handling and goes no further, so it ends only
    // the drag.
    if (m_dragging && message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE) {
        endDrag(false);
        return TRUE;
    }
    return CXFrameDialog::PreTranslateMessage(message);
}

BOOL CXFrameTree::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Escape that the dialog's keyboard handling turned into Cancel ends the drag, not the dialog.
    if (m_dragging && LOWORD(wParam) == IDCANCEL) {
        endDrag(false);
        return TRUE;
    }
    return CXFrameDialog::OnCommand(wParam, lParam);
}

void CXFrameTree::endDrag(bool drop) {
    if (!m_dragging || m_endingDrag)
        return;
    // Releasing the capture reports its loss to this dialog, which must not end the drag a second time.
    const ScopedFlag ending(m_endingDrag);
    ReleaseCapture();
    VyTreeNode* node = nullptr;
    VyTreeLeaf* leaf = nullptr;
    VyTreeNode* targetNode = nullptr;
    VyTreeLeaf* targetLeaf = nullptr;
    // endDragging stands first in the condition because it must run for a cancelled drag too;
    // behind `drop` it would be skipped and the controller left in its drag.
    if (m_tree.endDragging(node, leaf, targetNode, targetLeaf) && m_dropTarget && drop)
        draggingSuccessful(node, leaf, targetNode, targetLeaf);
    else
        draggingCancelled();
    m_dragEscape.reset();
    m_dropTarget = nullptr;
    // Cleared after the hooks have run, so they still see the drag as active.
    m_dragging = false;
    Invalidate(true);
}

BEGIN_MESSAGE_MAP(CXFrameTree, CXFrameDialog)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()
