// Binding the controller, rebuilding the view from the record tree, and the icons.

#include "dialogs/tree/VyTreeControl.h"

#include "base/VyDatabase.h"
#include "dialogs/tree/CXTreeCtrl.h"
#include "dialogs/tree/VyItemEntry.h"
#include "platform/core/ExtensionModule.h"
#include "platform/windows/CWnd.h"
#include "templates/store/Vy_TreeTemplateEntry.h"
#include "templates/store/Vy_TreeTemplateNode.h"

using RizuriDA::VyListElement;

namespace {

// Bucket counts set up front spare the maps repeated rehashing while a large tree is loaded. They
// are no limit.
constexpr size_t RecordBuckets = 15013;
constexpr size_t IconBuckets = 1511;
constexpr int IconSize = 16;
constexpr int IconGrowth = 8;
constexpr int TextBufferLength = 260;
// Locked template folders and templates.
constexpr COLORREF LockedColour = 0xE7C099;
// The item shows no image from the list.
constexpr int NoImage = I_IMAGENONE;

unsigned __int64 dataOf(const void* record) {
    // Item data and the keys of m_records both come from this conversion, so a number read from an
    // item can be looked up as it is.
    return reinterpret_cast<uintptr_t>(record);
}

COLORREF colourFrom(int red, int green, int blue) {
    // Only the low byte of each part counts: 255 stays 255, 256 becomes 0 and -1 becomes 255.
    return RGB(red & 0xFF, green & 0xFF, blue & 0xFF);
}

} // namespace

VyTreeControl::VyTreeControl() {
    m_records.rehash(RecordBuckets);
    m_icons.rehash(IconBuckets);
}

VyTreeControl::~VyTreeControl() {
    m_selection.clear(true);
    // The view must not keep a list that is gone.
    releaseImageList(getControl());
    // A drag still running would leave its image on the screen. It is ended before the member that
    // holds the drag image is destroyed.
    if (m_dragging) {
        ImageList_DragLeave(m_owner ? m_owner->m_hWnd : nullptr);
        ImageList_EndDrag();
    }
}

void VyTreeControl::linkTo(CWnd* owner, int id) {
    m_owner = owner;
    m_id = id;
}

void VyTreeControl::linkTo(VyDatabase* database) {
    // Done while the item handles are still those of the current view.
    clearSelection();
    m_database = database;
}

CTreeCtrl* VyTreeControl::getControl() const {
    if (!m_owner || !m_owner->m_hWnd)
        return nullptr;
    // The item is looked up on every call and not stored, so a window that is created again is
    // found without linking anew.
    return CTreeCtrl::FromHandle(m_owner->GetDlgItemHandle(m_id));
}

void VyTreeControl::setDefaultIcon(int id) {
    m_defaultIcon = id;
}

void VyTreeControl::setRootIcon(int id) {
    m_rootIcon = id;
}

void VyTreeControl::enableDragging(bool enable) {
    m_draggingEnabled = enable;
}

void VyTreeControl::releaseImageList(CTreeCtrl* control) {
    const HIMAGELIST own = m_imageList.m_hImageList;
    // The list is taken off only when the view still shows this one. A list set by someone else
    // stays.
    if (control && own && control->SendMessage(TVM_GETIMAGELIST, TVSIL_NORMAL) == reinterpret_cast<LRESULT>(own))
        control->SendMessage(TVM_SETIMAGELIST, TVSIL_NORMAL, 0);
    m_imageList.DeleteImageList();
    // The next mapImageHandle creates a new list. Indices kept in m_icons belong to the deleted
    // one, so displayData empties that map too.
    m_imageListCreated = false;
}

// The rebuild.

void VyTreeControl::displayData(CString rootText, bool showLeaves, bool expandAll) {
    // The order matters: the expanded paths are read from the old items, then the items are
    // deleted, then the new ones are filled in and expanded by those paths. The maps are emptied
    // even without a view, so no lookup answers from an earlier build.
    m_expandedPaths.RemoveAll();
    m_expandedLookup.clear();
    m_records.clear();
    m_icons.clear();
    CTreeCtrl* const control = getControl();
    // The view lets go of the old list before it is deleted.
    releaseImageList(control);
    if (!control)
        return;

    // Drawing is off during the rebuild, so the view is painted once and not for each item.
    control->SetRedraw(false);
    // The entries hold handles that DeleteAllItems makes invalid, so they go before it.
    clearSelection();
    getExpandedItems(control, m_expandedPaths, nullptr, CString());
    for (const CString& path : m_expandedPaths)
        m_expandedLookup.emplace(path.view());
    control->DeleteAllItems();
    control->SendMessage(TVM_SETIMAGELIST, TVSIL_NORMAL, 0);
    if (auto* const painted = dynamicDowncast<CXTreeCtrl>(control))
        painted->clearItemLooks();

    if (m_database) {
        HTREEITEM parent = TVI_ROOT;
        HTREEITEM root = nullptr;
        if (!rootText.IsEmpty()) {
            // A positive number is an icon resource and is mapped to an image. 0 is used directly
            // as the first image, and a negative number gives none.
            int image = m_rootIcon > 0 ? mapImageHandle(m_rootIcon) : m_rootIcon;
            // The null record gives the item data 0, which getItemData accepts only for the first
            // top-level item.
            root = insertRecordItem(control, TVI_ROOT, rootText, nullptr, image >= 0 ? image : NoImage, false);
            parent = root;
        }
        for (VyTreeNode* node : m_database->nodes().all<VyTreeNode>())
            displayNode(control, parent, node, showLeaves, expandAll);
        // Expanding comes after filling, because an item without children cannot be expanded.
        if (root)
            control->Expand(root, TVE_EXPAND);
    }
    control->SetRedraw(true);
    m_expandedPaths.RemoveAll();
    m_expandedLookup.clear();
}

HTREEITEM VyTreeControl::insertRecordItem(CTreeCtrl* control, HTREEITEM parent, const CString& text, const void* record,
                                          int image, bool bold) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
    // The structure wants a writable pointer, but inserting only reads the text, and the view
    // keeps its own copy.
    insert.item.pszText = const_cast<wchar_t*>(text.GetString());
    insert.item.lParam = static_cast<LPARAM>(dataOf(record));
    insert.item.iImage = insert.item.iSelectedImage = image;
    insert.item.state = bold ? TVIS_BOLD : 0;
    insert.item.stateMask = TVIS_BOLD;
    return control->InsertItem(&insert);
}

void VyTreeControl::setColour(CTreeCtrl* control, HTREEITEM item, COLORREF colour) {
    if (auto* const painted = dynamicDowncast<CXTreeCtrl>(control))
        painted->setItemColor(item, colour);
}

void VyTreeControl::displayNode(CTreeCtrl* control, HTREEITEM parent, VyTreeNode* node, bool showLeaves,
                                bool expandAll) {
    // A hidden node takes its whole branch with it, since its children are reached only from here.
    if (node->isHidden())
        return;
    HTREEITEM item = parent;
    // The root node of the records gets no item. Its children and leaves hang directly below the
    // parent that was passed in.
    if (!node->isRoot()) {
        int first = -1, second = -1;
        node->getTreeIcon(first, second);
        if (first > 0)
            first = mapImageHandle(first);
        if (second > 0)
            second = mapImageHandle(second);
        // Both icons have to be there, and the second is shown. Mapped to 0 and 1 they give image
        // 1; with the first at -1 the item has no image.
        const int image = first >= 0 && second >= 0 ? second : NoImage;
        item = insertRecordItem(control, parent, node->getTreeName(), static_cast<const void*>(node), image,
                                node->isBold());
        // The lock colour is set first, so a colour of the node's own replaces it.
        if (const Vy_TreeTemplateNode* const folder = Vy_TreeTemplateNode::cast(node); folder && folder->isLocked())
            setColour(control, item, LockedColour);
        int red = 0, green = 0, blue = 0;
        if (node->getTreeColor(red, green, blue))
            setColour(control, item, colourFrom(red, green, blue));
        // The flag of the record only scrolls the item into view and opens its parents. It adds
        // nothing to m_selection.
        if (node->isSelected())
            setVisible(item);
        // The key is the address of the VyTreeNode and the value that of its list element part.
        // The two can differ, so the map is needed to get from one to the other.
        m_records[dataOf(node)] = static_cast<VyListElement*>(node);
    }
    for (VyTreeNode* child : node->nodes().all<VyTreeNode>())
        displayNode(control, item, child, showLeaves, expandAll);
    if (showLeaves) {
        for (VyTreeLeaf* leaf : node->leaves().all<VyTreeLeaf>())
            displayLeaf(control, item, leaf);
    }
    // TVI_ROOT is no real item and cannot be expanded. The record's path is built with "/" to
    // compare with the paths read from the view, and the children are already in place.
    if (item != TVI_ROOT && (expandAll || m_expandedLookup.contains(std::wstring(node->getPath(L'/').view()))))
        control->Expand(item, TVE_EXPAND);
}

void VyTreeControl::displayLeaf(CTreeCtrl* control, HTREEITEM parent, VyTreeLeaf* leaf) {
    if (leaf->isHidden())
        return;
    // A positive number is a resource to load, 0 means the first image and a negative result shows
    // none.
    int icon = leaf->getTreeIcon();
    if (icon > 0)
        icon = mapImageHandle(icon);
    const HTREEITEM item = insertRecordItem(control, parent, leaf->getTreeName(), static_cast<const void*>(leaf),
                                            icon >= 0 ? icon : NoImage, leaf->isBold());
    int red = 0, green = 0, blue = 0;
    if (leaf->getTreeColor(red, green, blue))
        setColour(control, item, colourFrom(red, green, blue));
    // For a leaf the lock comes last.
    if (const Vy_TreeTemplateEntry* const entry = Vy_TreeTemplateEntry::cast(leaf); entry && entry->isLocked())
        setColour(control, item, LockedColour);
    if (leaf->isSelected())
        setVisible(item);
    m_records[dataOf(leaf)] = static_cast<VyListElement*>(leaf);
}

bool VyTreeControl::readItemState(CTreeCtrl& control, HTREEITEM item, ItemState& state) {
    wchar_t buffer[TextBufferLength];
    buffer[0] = 0;
    TVITEMW request{};
    request.mask = TVIF_HANDLE | TVIF_STATE | TVIF_CHILDREN | TVIF_TEXT;
    request.hItem = item;
    request.stateMask = TVIS_EXPANDED;
    request.pszText = buffer;
    request.cchTextMax = TextBufferLength;
    // When this fails, the state is left as the caller passed it. A text of up to 258 characters
    // is taken from the buffer; one of 259 fills it and is fetched again in full.
    if (!control.GetItem(&request))
        return false;
    state.expanded = (request.state & TVIS_EXPANDED) != 0;
    state.hasChildren = request.cChildren != 0;
    // A text that filled the buffer may be longer.
    state.text = wcslen(buffer) + 1 < TextBufferLength ? CString(buffer) : control.GetItemText(item);
    return true;
}

// A null item starts at the top level. With "All" above "A" above "B", all expanded, the list gets
// "A" and "A/B".
void VyTreeControl::getExpandedItems(CTreeCtrl* control, CStringList& list, HTREEITEM item, CString prefix) {
    const bool topLevel = item == nullptr;
    for (HTREEITEM child = control->GetChildItem(item ? item : TVI_ROOT); child;
         child = control->GetNextSiblingItem(child)) {
        ItemState state;
        if (!readItemState(*control, child, state))
            continue;
        // Top-level items are not listed, and their empty path makes the paths of their children
        // begin with the child's own text.
        const bool expanded = !topLevel && state.expanded;
        if (!expanded && !state.hasChildren)
            continue;
        CString path;
        if (!topLevel)
            path = prefix.IsEmpty() ? state.text : prefix + L"/" + state.text;
        if (expanded)
            list.AddTail(path);
        // Collapsed branches are walked as well, so an expanded branch inside a collapsed one is
        // remembered.
        if (state.hasChildren)
            getExpandedItems(control, list, child, path);
    }
}

int VyTreeControl::mapImageHandle(int id) {
    int index = -1;
    if (id >= 0) {
        // Each icon is loaded once per rebuild, and later records with the same id share its
        // image.
        if (const auto found = m_icons.find(id); found != m_icons.end())
            return found->second;
        CTreeCtrl* const control = getControl();
        if (!m_imageListCreated) {
            m_imageList.Create(IconSize, IconSize, ILC_COLOR32 | ILC_MASK, 0, IconGrowth);
            m_imageListCreated = true;
        }
        const wchar_t* const name = MAKEINTRESOURCEW(id);
        const HINSTANCE module = AfxFindResourceHandle(name, RT_GROUP_ICON);
        if (const auto icon = static_cast<HICON>(LoadImageW(module, name, IMAGE_ICON, IconSize, IconSize, 0))) {
            // The image list takes a copy of the icon, so the loaded one is destroyed at once.
            index = m_imageList.Add(icon);
            DestroyIcon(icon);
        }
        // Only successes are kept. An id that failed is tried again at its next use.
        if (index >= 0)
            m_icons.emplace(id, index);
        if (control)
            control->SetImageList(&m_imageList, TVSIL_NORMAL);
    }
    // With a default icon set, a failure gives 0, the first image of the list, whichever icon was
    // loaded first.
    if (index < 0)
        return m_defaultIcon >= 0 ? 0 : -1;
    return index;
}
