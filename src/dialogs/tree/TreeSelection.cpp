// The controller's selection, its lookups between items, records and paths, and the texts of the caret item.

#include "base/VyTreeNode.h"
#include "dialogs/tree/CXTreeCtrl.h"
#include "dialogs/tree/VyItemEntry.h"
#include "dialogs/tree/VyTreeControl.h"
#include "platform/windows/CWnd.h"

using RizuriDA::VyListElement;

namespace {

bool keyIsDown(int key) {
    // The high bit tells that the key is down as of the last input message this thread took from
    // its queue, so a click is judged by the keys held when it was made.
    return (GetKeyState(key) & 0x8000) != 0;
}

} // namespace

// Selection.

VyItemEntry* VyTreeControl::getSelection(HTREEITEM item) {
    // Entries are matched by item handle alone. No order by handle exists, so the search goes
    // through the list until the first match, and null means that the item is not selected.
    for (VyItemEntry* entry : m_selection.all<VyItemEntry>())
        if (entry->getItem() == item)
            return entry;
    return nullptr;
}

VyItemEntry* VyTreeControl::getFirstSelection() {
    return VyItemEntry::cast(m_selection.getFirstElement());
}

void VyTreeControl::setItemSelected(HTREEITEM item, bool selected) {
    // The state mask names only the selected bit, so bold and expanded states of the item stay as
    // they are.
    if (CTreeCtrl* const control = getControl())
        control->SetItemState(item, selected ? TVIS_SELECTED : 0, TVIS_SELECTED);
}

void VyTreeControl::setSelection(bool selected) {
    // Paints the list onto the view and changes no entry. Items that are highlighted but not in
    // the list are not touched, so callers take the highlight off before they drop entries.
    for (VyItemEntry* entry : m_selection.all<VyItemEntry>())
        setItemSelected(entry->getItem(), selected);
}

void VyTreeControl::setVisible(HTREEITEM item) {
    if (CTreeCtrl* const control = getControl())
        control->EnsureVisible(item);
}

void VyTreeControl::appendEntry(HTREEITEM item) {
    // Nothing here looks for an entry of the same item. Callers clear the list or ask getSelection
    // first, which keeps each item in the list once.
    m_selection.append(std::make_unique<VyItemEntry>(item));
}

void VyTreeControl::clearSelection() {
    // The highlight goes first, because the item handles needed for it are gone once the list is
    // cleared.
    setSelection(false);
    m_selection.clear(true);
    // Anchor and range end fall together, so the range end is null whenever the anchor is null.
    // selectRange relies on this.
    m_anchor = m_rangeEnd = nullptr;
    m_rootSelected = false;
}

int VyTreeControl::getSelectionCount() const {
    return m_selection.getElements();
}

bool VyTreeControl::hasSelection(HTREEITEM item) {
    return getSelection(item) != nullptr;
}

void VyTreeControl::addSelection() {
    if (CTreeCtrl* const control = getControl())
        if (const HTREEITEM caret = control->GetSelectedItem())
            addSelection(caret);
}

// Plain click: the item becomes the whole selection. Ctrl click: the item is toggled. Shift click:
// the siblings from the anchor to the item are selected. With both keys down Ctrl wins. The list
// is changed first and the view is painted from it at the end.
bool VyTreeControl::addSelection(HTREEITEM item) {
    CTreeCtrl* const control = getControl();
    if (!control || !item)
        return false;
    const bool shift = keyIsDown(VK_SHIFT);
    const bool ctrl = keyIsDown(VK_CONTROL);
    const bool isRoot = item == control->GetRootItem();
    bool result = true;
    if (!shift && !ctrl) {
        // This also resets the anchor and the root flag, so both are set after it. A selected root
        // leaves no anchor, and the next Shift click starts a new range.
        clearSelection();
        if (isRoot)
            m_rootSelected = true;
        else
            m_anchor = item;
        appendEntry(item);
    } else {
        // The root is only ever selected alone, so its entry goes before another item is added or
        // a range is built.
        if (m_rootSelected)
            clearSelection();
        if (isRoot) {
            // The root item never joins a selection of several.
            setItemSelected(item, false);
            result = false;
        } else if (ctrl) {
            // A second Ctrl click takes the item out again. The anchor stays where the last plain
            // click put it, so a later Shift click still measures from there.
            if (VyItemEntry* const entry = getSelection(item)) {
                setItemSelected(item, false);
                // The entry leaves the list before it is deleted, so the list never holds a dead
                // pointer.
                m_selection.remove(entry);
                delete entry;
                result = false;
            } else {
                appendEntry(item);
            }
        } else {
            selectRange(control, item);
        }
    }
    // The tree view itself keeps one selected item and drops the highlight of the old one when the
    // caret moves, so all entries are highlighted again after every click.
    setSelection(true);
    return result;
}

// The anchor stays fixed while the range end moves. With siblings A, B, C, D and anchor B, Shift
// on D selects B, C, D, and a following Shift on A selects A, B.
void VyTreeControl::selectRange(CTreeCtrl* control, HTREEITEM item) {
    // Without an anchor the item becomes the anchor itself. The range end is null then, and the
    // item is selected alone.
    if (!m_anchor)
        m_anchor = item;
    else
        m_rangeEnd = item;
    const HTREEITEM anchor = m_anchor;
    const HTREEITEM rangeEnd = m_rangeEnd;
    // clearSelection would also forget the anchor and the range end, so only the highlight and the
    // entries are dropped here.
    setSelection(false);
    m_selection.clear(true);
    if (!rangeEnd || rangeEnd == anchor) {
        appendEntry(anchor);
        return;
    }
    // The range runs along the anchor's row of siblings, towards the range end on either side.
    for (const UINT direction : {TVGN_NEXT, TVGN_PREVIOUS}) {
        // Each direction starts a new row from the anchor, so siblings gathered on the wrong side
        // are thrown away.
        std::vector<HTREEITEM> row{anchor};
        for (HTREEITEM sibling = control->GetNextItem(anchor, direction); sibling;
             sibling = control->GetNextItem(sibling, direction)) {
            row.push_back(sibling);
            if (sibling != rangeEnd)
                continue;
            // Walking back from C to A gathers C, B, A. Turning the row round gives the entries
            // the order of the view, which getFirstSelection and getNextSelection then follow.
            if (direction == TVGN_PREVIOUS)
                std::reverse(row.begin(), row.end());
            for (const HTREEITEM member : row)
                appendEntry(member);
            return;
        }
    }
    // The range end is no sibling of the anchor, for example an item in another branch, so the
    // anchor alone stays selected.
    appendEntry(anchor);
}

bool VyTreeControl::recordOf(HTREEITEM item, bool& isRoot, VyTreeNode*& node, VyTreeLeaf*& leaf) {
    unsigned __int64 data = 0;
    if (!getItemData(item, data))
        return false;
    // The flag speaks for the whole selection. It fits this item because a selected root is the
    // only entry.
    isRoot = m_rootSelected;
    VyListElement* element = nullptr;
    // The root item holds 0 and an unknown number finds no record. In both cases node and leaf
    // keep the null that the callers set, and the answer is still true.
    if (data && getListElementFromData(data, element)) {
        node = VyTreeNode::cast(element);
        leaf = VyTreeLeaf::cast(element);
    }
    return true;
}

bool VyTreeControl::getFirstSelection(bool& isRoot, VyTreeNode*& node, VyTreeLeaf*& leaf) {
    isRoot = false;
    node = nullptr;
    leaf = nullptr;
    const VyItemEntry* const entry = getFirstSelection();
    return entry && recordOf(entry->getItem(), isRoot, node, leaf);
}

// The position is kept in the list and not by the caller, so two walks cannot run at the same
// time. False means the end of the list or an entry whose item gives no data.
bool VyTreeControl::getNextSelection(bool& isRoot, VyTreeNode*& node, VyTreeLeaf*& leaf, int restart) {
    isRoot = false;
    node = nullptr;
    leaf = nullptr;
    VyListElement* const element = restart ? m_selection.setIteratorTo(nullptr) : m_selection.getNext();
    const VyItemEntry* const entry = VyItemEntry::cast(element);
    return entry && recordOf(entry->getItem(), isRoot, node, leaf);
}

HTREEITEM VyTreeControl::setToEntry(VyListElement* element) {
    clearSelection();
    HTREEITEM item = nullptr;
    // Items hold the address of the VyTreeLeaf or VyTreeNode part, which can differ from the
    // address of the element, so the cast comes before the conversion to a number.
    if (VyTreeLeaf* const leaf = VyTreeLeaf::cast(element))
        item = getItemFromData(reinterpret_cast<uintptr_t>(leaf));
    else if (VyTreeNode* const node = VyTreeNode::cast(element))
        item = getItemFromData(reinterpret_cast<uintptr_t>(node));
    if (!item)
        return nullptr;
    addSelection(item);
    setVisible(item);
    setItemSelected(item, true);
    return item;
}

HTREEITEM VyTreeControl::setToItem(HTREEITEM item) {
    clearSelection();
    CTreeCtrl* const control = getControl();
    if (!item || !control)
        return nullptr;
    // Moves the caret as well, which setToEntry does not do. The view notifies its owner during
    // this call, so the owner's handler runs before the entry is added below.
    control->SelectItem(item);
    addSelection(item);
    setVisible(item);
    setItemSelected(item, true);
    return item;
}

HTREEITEM VyTreeControl::setToPath(const CString& path) {
    clearSelection();
    // An empty path would match the first top-level item, whose own path is empty. That item is
    // reached through setToRoot.
    if (path.IsEmpty())
        return nullptr;
    return setToItem(getItemFromPath(path));
}

HTREEITEM VyTreeControl::setToRoot() {
    clearSelection();
    CTreeCtrl* const control = getControl();
    const HTREEITEM root = control ? control->GetRootItem() : nullptr;
    if (!root)
        return nullptr;
    // The entry is made directly, because addSelection refuses the root while Ctrl or Shift is
    // down. The flag comes after clearSelection, which resets it.
    m_rootSelected = true;
    appendEntry(root);
    setSelection(true);
    return root;
}

HTREEITEM VyTreeControl::setToSelection() {
    clearSelection();
    CTreeCtrl* const control = getControl();
    const HTREEITEM caret = control ? control->GetSelectedItem() : nullptr;
    return caret ? setToItem(caret) : nullptr;
}

// Lookups.

bool VyTreeControl::getItemData(HTREEITEM item, unsigned __int64& data) {
    data = 0;
    CTreeCtrl* const control = getControl();
    if (!control || !item)
        return false;
    data = control->GetItemData(item);
    return data != 0 || item == control->GetRootItem();
}

bool VyTreeControl::getListElementFromData(unsigned __int64& data, VyListElement*& element) {
    // The number is only a key here. It becomes a pointer when the last rebuild recorded it, so a
    // foreign number in an item is not followed.
    const auto found = m_records.find(data);
    element = found == m_records.end() ? nullptr : found->second;
    return element != nullptr;
}

bool VyTreeControl::getEntryFromItem(HTREEITEM item, VyListElement*& element) {
    element = nullptr;
    if (!item)
        return false;
    unsigned __int64 data = 0;
    const bool known = getItemData(item, data);
    // For the first top-level item with data 0 the answer is true and the element null, so callers
    // have to test the element too.
    if (!known || data == 0)
        return known;
    return getListElementFromData(data, element);
}

HTREEITEM VyTreeControl::getItemFromEntry(VyListElement* element) {
    if (VyTreeLeaf* const leaf = VyTreeLeaf::cast(element))
        return getItemFromData(reinterpret_cast<uintptr_t>(leaf));
    if (VyTreeNode* const node = VyTreeNode::cast(element))
        return getItemFromData(reinterpret_cast<uintptr_t>(node));
    return nullptr;
}

HTREEITEM VyTreeControl::getItemFromData(unsigned __int64 data) {
    CTreeCtrl* const control = getControl();
    // An item without a record holds 0, and a search for 0 would stop at the first of these.
    if (!control || data == 0)
        return nullptr;
    return getItemFromData(control->GetRootItem(), data);
}

// Depth first: an item, then its children, then its next sibling. The recursion goes one call
// deeper for each level, and a record that is not shown costs a visit to every item.
HTREEITEM VyTreeControl::getItemFromData(HTREEITEM item, unsigned __int64 data) {
    CTreeCtrl* const control = getControl();
    for (; item; item = control->GetNextSiblingItem(item)) {
        if (control->GetItemData(item) == data)
            return item;
        if (const HTREEITEM found = getItemFromData(control->GetChildItem(item), data))
            return found;
    }
    return nullptr;
}

CString VyTreeControl::getPathFromItem(HTREEITEM item) {
    CTreeCtrl* const control = getControl();
    if (!control || !item)
        return CString();
    const HTREEITEM first = control->GetRootItem();
    if (item == first)
        return CString();
    const HTREEITEM parent = control->GetParentItem(item);
    CString text = control->GetItemText(item);
    if (!parent || parent == first)
        return text;
    // Built from the item upwards. For "Bolt" below "Steel" below the first item "All" this gives
    // "Steel/Bolt".
    return getPathFromItem(parent) + L"/" + text;
}

HTREEITEM VyTreeControl::getItemFromPath(const CString& path) {
    CTreeCtrl* const control = getControl();
    return control ? getItemFromPath(control->GetRootItem(), path) : nullptr;
}

HTREEITEM VyTreeControl::getItemFromPath(HTREEITEM item, const CString& path) {
    CTreeCtrl* const control = getControl();
    for (; item; item = control->GetNextSiblingItem(item)) {
        const CString own = getPathFromItem(item);
        if (equalNoCase(own, path))
            return item;
        // Only a branch whose own path stands in the wanted one, with case, is searched.
        if (path.Find(own) >= 0 || own.IsEmpty()) {
            // For "A/B/C" the branch "A/B" is opened and "X" is passed over. The first item has an
            // empty path and has to be opened to reach anything below it.
            if (const HTREEITEM child = control->GetChildItem(item))
                if (const HTREEITEM found = getItemFromPath(child, path))
                    return found;
        }
    }
    return nullptr;
}

// Looks.

void VyTreeControl::setItemBold(HTREEITEM item, bool bold) {
    if (CTreeCtrl* const control = getControl())
        control->SetItemState(item, bold ? TVIS_BOLD : 0, TVIS_BOLD);
}

void VyTreeControl::setItemColor(HTREEITEM item, COLORREF color) {
    if (auto* const painted = dynamicDowncast<CXTreeCtrl>(getControl()))
        painted->setItemColor(item, color);
}

void VyTreeControl::setItemFont(HTREEITEM item, LOGFONTW& font) {
    if (auto* const painted = dynamicDowncast<CXTreeCtrl>(getControl()))
        painted->setItemFont(item, font);
}

// Texts.

CString VyTreeControl::GetSelectedText() {
    CTreeCtrl* const control = getControl();
    const HTREEITEM caret = control ? control->GetSelectedItem() : nullptr;
    return caret ? control->GetItemText(caret) : CString();
}

CString VyTreeControl::GetSelectedTextOfParent() {
    CTreeCtrl* const control = getControl();
    const HTREEITEM caret = control ? control->GetSelectedItem() : nullptr;
    const HTREEITEM parent = caret ? control->GetParentItem(caret) : nullptr;
    return parent ? control->GetItemText(parent) : CString();
}

HTREEITEM VyTreeControl::InsertText(CString text, HTREEITEM parent, HTREEITEM after) {
    CTreeCtrl* const control = getControl();
    // The mask names only the text, so the zeros for images and data are not used. The item stands
    // for no record and getItemFromData cannot find it.
    return control ? control->InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after) : nullptr;
}

void VyTreeControl::ReplaceSelectedItemWith(CString text) {
    CTreeCtrl* const control = getControl();
    // Only the view changes. The next displayData shows the name from the record again.
    if (const HTREEITEM caret = control ? control->GetSelectedItem() : nullptr)
        control->SetItemText(caret, text);
}
