/*
 * Stores three roof templates in a pool file and drives a manager dialog over them with window
 * messages. The pool is written through the fixture's transfer but read back through a new one
 * each time, so a check sees the file and not what the tested transfer has in memory. The dialog
 * side finds tree items by path, sends clicks, keys, label edits and drags, and then pumps the
 * waiting messages, so the effects are in place when a call returns. Pool and tree are written in
 * the same bracketed form, which lets a test compare either with a plain string.
 */
#include "tests/managers/ManagerFixture.h"

#include "templates/store/Vy_TreeTemplateNode.h"

namespace {

// Recursive: sub-folders come first, then templates, as in "Roofs[Flat,Steep]". An empty folder
// has no brackets and so reads like a template.
CString describe(const VyTreeNode& node) {
    CString text = node.getName();
    CString inner;
    for (const VyTreeNode* child : node.nodes().all<VyTreeNode>())
        inner += (inner.IsEmpty() ? L"" : L",") + describe(*child);
    for (const VyTreeLeaf* leaf : node.leaves().all<VyTreeLeaf>())
        inner += (inner.IsEmpty() ? L"" : L",") + leaf->getName();
    return inner.IsEmpty() ? text : text + L"[" + inner + L"]";
}

// Walks the siblings from the given item and descends into the children of each. A null item gives
// an empty text.
CString describeItems(HWND tree, HTREEITEM item) {
    CString text;
    for (; item; item = TreeView_GetNextSibling(tree, item)) {
        if (!text.IsEmpty())
            text += L",";
        text += treeItemText(tree, item);
        if (HTREEITEM child = TreeView_GetChild(tree, item))
            text += L"[" + describeItems(tree, child) + L"]";
    }
    return text;
}

} // namespace

void TemplateManager::SetUp() {
    transfer = std::make_unique<Vy_TreeMenuTransfer>(L"Roof", &settings.leaf);
    const struct {
        const wchar_t* folder;
        const wchar_t* name;
        double slope;
    } pool[] = {{L"Roofs", L"Flat", 3}, {L"Roofs", L"Steep", 45}, {L"Sheds", L"Lean", 10}};
    for (const auto& entry : pool) {
        // The transfer saves whatever the settings hold at that moment, so the slope has to be set
        // before each save.
        settings.entry.slope = entry.slope;
        ASSERT_TRUE(transfer->saveCurrentEntryAs(entry.folder, entry.name, true));
    }
    transfer->getTemplate()->getEntry(L"Roofs/Steep", true)->setLocked(true);
    // The lock was set only on the entry in memory, so the pool must be written once more.
    ASSERT_TRUE(transfer->saveBinaryTemplateData());
    // Differs from the stored slopes 3, 45 and 10, so a test can tell whether a load has touched
    // the settings.
    settings.entry.slope = 15;
}

CString TemplateManager::poolOnDisk() {
    RoofSettings reader;
    Vy_TreeMenuTransfer fresh(L"Roof", &reader.leaf);
    CString text;
    // Starts with the top-level folders; a template directly on the root would not be listed.
    for (const VyTreeNode* node : fresh.getCurrentDatabase()->nodes().all<VyTreeNode>())
        text += (text.IsEmpty() ? L"" : L",") + describe(*node);
    return text;
}

double TemplateManager::slopeOnDisk(const CString& path) {
    RoofSettings reader;
    Vy_TreeMenuTransfer fresh(L"Roof", &reader.leaf);
    const Vy_RoofTemplate* roof = roofOf(fresh.getTemplate()->getEntry(path, true));
    return roof ? roof->slope : -1;
}

int OpenManager::ended = -1;

OpenManager::OpenManager(Vy_TreeMenuTransfer& transfer, bool chooseOnly,
                         const std::function<void(CTreeMenuTransfer&)>& configure)
    : dialog(&transfer, chooseOnly) {
    // The result is static, so a new manager resets it for an earlier one too.
    ended = -1;
    // The switches are set before Create, so the dialog is built with them.
    if (configure)
        configure(dialog);
    dialog.setEndDialogCallBack([](bool ok) { ended = ok; });
    EXPECT_TRUE(dialog.Create(nullptr));
    dialog.ShowWindow(SW_SHOW);
    pumpWaitingMessages();
}

OpenManager::~OpenManager() {
    dialog.DestroyWindow();
}

HWND OpenManager::tree() const {
    return dialog.GetDlgItemHandle(CTreeMenuTransfer::TreeId);
}

CString OpenManager::shown() const {
    return describeItems(tree(), TreeView_GetRoot(tree()));
}

HTREEITEM OpenManager::item(const CString& path) const {
    HTREEITEM found = path.IsEmpty() ? TreeView_GetRoot(tree())
                                     : const_cast<CTreeMenuTransfer&>(dialog).treeControl().getItemFromPath(path);
    EXPECT_TRUE(found) << "no item " << path;
    return found;
}

void OpenManager::select(const CString& path) {
    TreeView_SelectItem(tree(), item(path));
    pumpWaitingMessages();
}

void OpenManager::click(int button) {
    ::SendMessageW(dialog.GetDlgItemHandle(button), BM_CLICK, 0, 0);
    pumpWaitingMessages();
}

bool OpenManager::isEnabled(int button) const {
    return ::IsWindowEnabled(dialog.GetDlgItemHandle(button));
}

void OpenManager::key(UINT virtualKey) {
    ::SetFocus(tree());
    ::SendMessageW(tree(), WM_KEYDOWN, virtualKey, 0);
    pumpWaitingMessages();
}

void OpenManager::contextMenu() {
    RECT area{};
    ::GetWindowRect(tree(), &area);
    // WM_CONTEXTMENU carries screen coordinates, which is what GetWindowRect gives.
    const POINT middle{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    ::SendMessageW(dialog.m_hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree()), MAKELPARAM(middle.x, middle.y));
    pumpWaitingMessages();
}

HWND OpenManager::labelEdit() const {
    return TreeView_GetEditControl(tree());
}

// The text is put in at once; only the ending key goes through the edit field as a message.
void OpenManager::typeLabel(const CString& text, UINT endKey) {
    HWND edit = labelEdit();
    ASSERT_TRUE(edit) << "no label is being edited";
    ::SetWindowTextW(edit, text);
    ::SendMessageW(edit, WM_KEYDOWN, endKey, 0);
    pumpWaitingMessages();
}

void OpenManager::drag(const CString& from, const CString& onto) {
    HTREEITEM dragged = item(from);
    HTREEITEM target = item(onto);
    RECT place{};
    TreeView_GetItemRect(tree(), target, &place, TRUE);
    // The middle of the target's label, in coordinates of the tree. It is mapped to the dialog
    // below, because the dialog gets the mouse messages of the drag.
    POINT point{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    NMTREEVIEWW begin{};
    // The tree's own notification is built by hand, so no real mouse movement is needed to start
    // the drag. TreeView_GetItem then fills in the item's data.
    begin.hdr = {tree(), static_cast<UINT_PTR>(CTreeMenuTransfer::TreeId), TVN_BEGINDRAGW};
    begin.itemNew.hItem = dragged;
    begin.itemNew.mask = TVIF_HANDLE | TVIF_PARAM;
    TreeView_GetItem(tree(), &begin.itemNew);
    ::SendMessageW(dialog.m_hWnd, WM_NOTIFY, CTreeMenuTransfer::TreeId, reinterpret_cast<LPARAM>(&begin));
    ::MapWindowPoints(tree(), dialog.m_hWnd, &point, 1);
    ::SendMessageW(dialog.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    ::SendMessageW(dialog.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    pumpWaitingMessages();
}
