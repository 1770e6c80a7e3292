// The Template Manager: its tree, its buttons and what they do to the pool.

#include "managers/CTreeMenuTransfer.h"

#include "base/VyResourceTool.h"
#include "host/services/Help.h"
#include "host/services/HostFrame.h"
#include "host/services/Texts.h"
#include "platform/core/ExtensionModule.h"
#include "templates/store/StoreMessages.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"
#include "templates/store/Vy_TreeTemplateNode.h"

#include <commctrl.h>
#include <utility>

using namespace RizuriDA;

// Turns button, menu, keyboard and drag input on a template tree into operations on the transfer
// object, which are addressed by "/"-joined paths. A handler typically reads the selection, copies
// names and paths out of the tree's records, calls the transfer and rebuilds the tree through
// updateStructure, since the records it started from may be gone by then. A label edit takes two
// steps: the notification stores a pending rename and posts a message, and that message's handler
// carries it out. Whether the pool or the drawing is the current source decides which commands act
// and which context menu appears.
IMPLEMENT_DYNAMIC(CTreeMenuTransfer, CXFrameTree)

namespace {

enum : int {
    RootIcon = 3624,
    ImportIcon = 3621,
    LoadButtonIcon = 3622,
    HelpIcon = 3619,
    SaveIcon = 3625,
    SortIcon = 3626,
    NewFolderIcon = 3628,
    ManagerIcon = 3642,
    ButtonSize = 32,
};

/// Posted to itself at the end of a label edit, so that the tree has finished with its edit field before the rename
/// rebuilds it.
constexpr UINT RenameMessage = WM_APP + 0x108;

// Stands in for the translated root text when OnSourceToggle links the tree to the drawing's
// templates.
const wchar_t* const DrawingRootText = L"$_MODELDATA_$";

CString text(int id) {
    return resourceFileDllString(id);
}

/// The base text, or the base text followed by 1, 2, 3 ... while `taken` says the name is in use.
template <class Taken>
CString freeName(const CString& base, Taken taken) {
    CString name = base;
    // With "New" and "New1" in use, the loop tests "New", "New1" and "New2" and returns "New2". It
    // has no upper bound, so `taken` must answer false at some point.
    for (int number = 1; taken(name); ++number)
        name = base + CString::formatted(L"%d", number);
    return name;
}

// The leaf must not be null. One that stands under no folder gives an empty path.
CString folderPathOf(const VyTreeLeaf* leaf) {
    const VyTreeNode* folder = leaf->getNode();
    return folder ? folder->getPath(L'/') : CString();
}

} // namespace

// The transfer must be usable already here, because its current database is linked in the body.
// The window does not exist yet; the tree is first filled when initDialog calls updateStructure.
CTreeMenuTransfer::CTreeMenuTransfer(Vy_TreeMenuTransfer* transfer, bool chooseOnly)
    : CXFrameTree(DialogId, CString()), m_transfer(transfer), m_chooseOnly(chooseOnly) {
    setHelpItem(L"WB_TEMPLATE_MANAGER");
    CXFrameTree::linkToTree(m_transfer->getCurrentDatabase(), text(TextId::TemplateFilesFilter));
    CXFrameTree::linkToTree(TreeId);
    m_tree.setRootIcon(RootIcon);
    m_tree.setDefaultIcon(TemplateIcon);
    m_tree.enableDragging(true);
    m_draggingEnabled = true;
    addResizableControlDownRight(TreeId);
}

CTreeMenuTransfer::~CTreeMenuTransfer() = default;

// Turns off all eight buttons that the frame asks about. Taking a template therefore goes through
// OnLoad, which closes the dialog itself.
void CTreeMenuTransfer::frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover,
                                     bool& update, bool& factory) {
    ok = cancel = help = templates = clone = rollover = update = factory = false;
}

void CTreeMenuTransfer::frameTemplate(CString& templateName, Vy_TemplateEntry*& prototype) {
    // A current file of "Door" gives "Door_TplMan", so the name follows the file being managed.
    templateName = m_transfer->getCurrentFile() + L"_TplMan";
    prototype = nullptr;
}

// The window.

void CTreeMenuTransfer::initDialog() {
    // The object has a name so that it lives until the function returns; an unnamed temporary
    // would be gone before the first text or icon is loaded.
    const VyResourceTool library(CommonBaseResources);
    const CString tips[] = {text(TextId::LoadTemplateTip),   text(TextId::SaveTemplateTip), text(TextId::NewFolder),
                            text(TextId::ImportIntoPoolTip), text(TextId::SortOrderTip),    text(TextId::HelpTip)};
    initButton(LoadButton, LoadButtonIcon, tips[0], ButtonSize, ButtonSize);
    initButton(SaveButton, SaveIcon, tips[1], ButtonSize, ButtonSize);
    initButton(NewFolderButton, NewFolderIcon, tips[2], ButtonSize, ButtonSize);
    initButton(ImportButton, ImportIcon, tips[3], ButtonSize, ButtonSize);
    initButton(SortButton, SortIcon, tips[4], ButtonSize, ButtonSize);
    initButton(HelpButton, HelpIcon, tips[5], ButtonSize, ButtonSize);
    CXDialogDisplay::showWindow(SourceButton, m_transfer->isSourceSelectionEnabled());
    // The dialog base puts its own icon in place after this, so the manager's follows by the queue.
    const wchar_t* const icon = MAKEINTRESOURCEW(ManagerIcon);
    // LR_SHARED leaves the icon to the system: the dialog must not destroy the handle, and it is
    // still valid when the posted message arrives.
    if (const auto handle = static_cast<HICON>(
            LoadImageW(AfxFindResourceHandle(icon, RT_GROUP_ICON), icon, IMAGE_ICON, 16, 16, LR_SHARED)))
        PostMessageW(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(handle));
    // Comes after the buttons are set up because it ends in updateDialog, which enables and
    // disables them.
    updateStructure();
    m_configuration.restoreSize = true;
}

// The tree was built by initDialog, and there are no pages to fit the window to. The page tree's own step would
// rebuild the tree a second time, and that first walks every item of the shown one.
void CTreeMenuTransfer::initExtensions() {
    CXFrameDialog::initExtensions(); // NOLINT(bugprone-parent-virtual-call)
}

// Sorts the records of the database itself and then builds the tree from them, so the two share
// one order. Item handles and record pointers taken before this call should not be used after it;
// look the item up again by its path, as selectForRenaming does.
void CTreeMenuTransfer::updateStructure() {
    if (VyDatabase* database = m_transfer->getCurrentDatabase())
        database->sortNodes(m_sortAscending ? SortIncreasing : SortDecreasing, 0);
    {
        // The inner block ends this object's life before updateDialog runs.
        const VyResourceTool library(CommonBaseResources);
        CXFrameTree::updateStructure();
    }
    updateDialog();
}

// A selected template enables Load and disables New Folder and Sort; a folder or the root does the
// reverse. With nothing selected the three buttons keep their last state. The source button reads
// "INT" for the pool and "EXT" for any other source.
void CTreeMenuTransfer::updateDialog() {
    Selection selected;
    if (selection(selected)) {
        const bool onTemplate = selected.leaf != nullptr;
        enableWindow(LoadButton, onTemplate);
        enableWindow(NewFolderButton, !onTemplate);
        enableWindow(SortButton, !onTemplate);
    }
    if (m_transfer->isSourceSelectionEnabled())
        setText(SourceButton, m_transfer->getCurrentSource() == PoolTemplates ? L"INT" : L"EXT");
}

void CTreeMenuTransfer::itemSelected() {
    updateDialog();
}

void CTreeMenuTransfer::treeDoubleClicked() {
    // A double click on a folder or the root has no further effect here, since OnLoad returns
    // unless a template is selected.
    OnLoad();
}

// Clears the result first, so no pointer of an earlier call survives a failed one. A true answer
// guarantees that at least one of the three members is set; callers that have ruled out the root
// and a folder rely on this when they use `leaf` without a test.
bool CTreeMenuTransfer::selection(Selection& selected) {
    selected = {};
    return m_tree.getFirstSelection(selected.root, selected.node, selected.leaf) &&
           (selected.root || selected.node || selected.leaf);
}

bool CTreeMenuTransfer::drawingShown() const {
    return m_transfer->getCurrentSource() == DrawingTemplates;
}

void CTreeMenuTransfer::showMessage(const CString& message) {
    // The host window is only tested for existence. The message box belongs to this dialog and
    // blocks it until it is answered.
    const CWnd* host = vyCAL_edGetHostFrame();
    if (host && host->GetSafeHwnd())
        MessageBoxW(m_hWnd, message, text(TextId::TemplatesCaption), MB_ICONINFORMATION);
}

// Load, save and folders.

void CTreeMenuTransfer::OnLoad() {
    Selection selected;
    if (!selection(selected) || !selected.leaf)
        return;
    // Recorded before closing, because the caller reads the path after DoModal has returned. An
    // empty path closes with false, and so does a failed copy into the current entry, whose result
    // is passed straight to closeDialog.
    m_selectedTemplate = selected.leaf->getPath(L'/');
    if (m_selectedTemplate.IsEmpty())
        closeDialog(false);
    else if (m_chooseOnly)
        closeDialog(true);
    else
        closeDialog(m_transfer->setCurrentEntryFrom(m_selectedTemplate));
}

// The selection decides what saving means: a folder receives a new template whose label is then
// opened for editing, a template is saved over under its own folder and name, and the root is
// refused.
void CTreeMenuTransfer::OnSave() {
    Selection selected;
    if (!selection(selected) || selected.root)
        return;
    if (VyTreeNode* folder = selected.node) {
        // A folder is never written over: the new template gets a name that it does not hold yet.
        const CString name = freeName(text(TextId::TemplateFilesFilter),
                                      [folder](const CString& candidate) { return folder->searchLeaf(candidate); });
        // Copied before the save, after which `folder` may no longer be valid; from there on only
        // the path is used.
        const CString folderPath = folder->getPath(L'/');
        if (m_transfer->saveCurrentEntryAs(folderPath, name, false))
            selectForRenaming(folderPath + L"/" + name);
        else
            updateStructure();
        return;
    }
    // The template's own records may go with the save, so take its place first.
    const CString folderPath = folderPathOf(selected.leaf);
    const CString name = selected.leaf->getName();
    m_transfer->saveCurrentEntryAs(folderPath, name, false);
    updateStructure();
}

void CTreeMenuTransfer::OnNewFolder() {
    Selection selected;
    // The folders of the drawing's templates are not the pool's; a folder made now would land unseen in the pool.
    if (!selection(selected) || selected.leaf || drawingShown())
        return;
    // Null when the root is selected. The name is then looked up in the database instead of a
    // folder, and the parent path stays empty.
    VyTreeNode* parent = selected.node;
    VyDatabase* database = m_transfer->getCurrentDatabase();
    const CString name = freeName(text(TextId::NewFolder), [parent, database](const CString& candidate) {
        return parent ? parent->searchNode(candidate) != nullptr : database->searchNode(candidate) != nullptr;
    });
    const CString parentPath = parent ? parent->getPath(L'/') : CString();
    // Under "A/B" a folder "New" is found again as "A/B/New"; directly under the root it is "New",
    // without a leading "/".
    if (m_transfer->insertNode(parentPath, name))
        selectForRenaming(parentPath.IsEmpty() ? name : parentPath + L"/" + name);
    else
        updateStructure();
}

// The rebuild comes first because the new item has no place in the tree before it. If the path is
// not found or the item cannot be selected, no edit starts and the item keeps its generated name.
void CTreeMenuTransfer::selectForRenaming(const CString& path) {
    updateStructure();
    if (HTREEITEM item = m_tree.getItemFromPath(path); item && selectItem(item))
        startRenaming();
}

void CTreeMenuTransfer::OnSortOrder() {
    // Only the flag changes here; updateStructure reads it and sorts. The choice lasts as long as
    // the dialog object, and a new one starts ascending.
    m_sortAscending = !m_sortAscending;
    updateStructure();
}

void CTreeMenuTransfer::OnHelp() {
    call_help(getHelpItem());
}

void CTreeMenuTransfer::OnSourceToggle() {
    // From the factory templates, too, the toggle goes to the pool.
    m_transfer->setCurrentSource(m_transfer->getCurrentSource() == PoolTemplates ? DrawingTemplates : PoolTemplates);
    // The tree stays linked to the earlier database until it is told otherwise, so the link is
    // renewed between the switch and the rebuild. Both arguments are asked for after the switch
    // and so belong to the new source.
    CXFrameTree::linkToTree(m_transfer->getCurrentDatabase(),
                            drawingShown() ? CString(DrawingRootText) : text(TextId::TemplateFilesFilter));
    updateStructure();
}

// Renaming and deleting.

void CTreeMenuTransfer::OnRename() {
    startRenaming();
}

// Opens the label edit on m_selectedItem, so the item must be selected beforehand. The root's
// label is never edited, as it names no folder or template.
void CTreeMenuTransfer::startRenaming() {
    CTreeCtrl* control = m_tree.getControl();
    if (!control || !m_selectedItem || m_selectedItem == control->GetRootItem())
        return;
    const auto edit =
        reinterpret_cast<HWND>(control->SendMessage(TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(m_selectedItem)));
    // A limit of zero means the largest one the edit control supports, not an empty field. It
    // lifts the tree view's own limit, and OnEndLabelEdit reads the longer text back from the
    // field.
    if (edit)
        ::SendMessageW(edit, EM_LIMITTEXT, 0, 0);
}

void CTreeMenuTransfer::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
    // The tree keeps its old label; the rebuild after the rename shows the new one.
    *result = FALSE;
    const auto* info = reinterpret_cast<const NMTVDISPINFOW*>(header);
    // The selection is read while the edited item is still the selected one; its kind and path go
    // into the pending rename.
    Selection selected;
    // Escape ends the edit without a text: nothing is renamed then.
    if (!info->item.pszText || !selection(selected) || selected.root || (!selected.node && !selected.leaf))
        return;
    // The notification's text is cut at the tree view's own limit; the edit field still holds all that was typed.
    CTreeCtrl* control = m_tree.getControl();
    const HWND edit = control ? reinterpret_cast<HWND>(control->SendMessage(TVM_GETEDITCONTROL)) : nullptr;
    // Serves as the fallback when the edit field cannot be reached.
    CString typed = info->item.pszText;
    if (edit) {
        // The length excludes the terminating null, while GetWindowTextW counts it: "Door" has
        // length 4 and is read with a size of 5. GetBuffer reserves that extra character itself,
        // and ReleaseBuffer receives the number of characters really copied.
        const int length = ::GetWindowTextLengthW(edit);
        typed.ReleaseBuffer(::GetWindowTextW(edit, typed.GetBuffer(length), length + 1));
    }
    const CString oldName = selected.node ? selected.node->getName() : selected.leaf->getName();
    // The trimmed copy only serves to refuse blank names. The comparison and the rename use the
    // text as typed, so "Door " counts as a new name for "Door".
    CString trimmed = typed;
    trimmed.Trim();
    if (trimmed.IsEmpty() || typed == oldName)
        return;
    // Holds the path as text rather than a record pointer, so it does not depend on the tree's
    // records staying alive until the posted message arrives.
    m_pendingRename = {true, selected.node != nullptr,
                       selected.node ? selected.node->getPath(L'/') : selected.leaf->getPath(L'/'), typed};
    PostMessageW(RenameMessage, 0, 0);
}

LRESULT CTreeMenuTransfer::OnRenameMessage(WPARAM, LPARAM) {
    // Takes the rename and clears the member in one step, before a message box can let further
    // messages in. A second message then finds nothing pending and returns.
    const PendingRename rename = std::exchange(m_pendingRename, {});
    if (!rename.pending)
        return 0;
    // Paths are names joined by "/", so a name must not hold one.
    if (rename.name.Find(L'/') >= 0) {
        showMessage(L"A name cannot hold \"/\".");
        return 0;
    }
    if (rename.folder)
        m_transfer->renameNode(rename.path, rename.name);
    else
        m_transfer->renameEntry(rename.path, rename.name);
    updateStructure();
    return 0;
}

void CTreeMenuTransfer::OnDelete() {
    Selection selected;
    if (!selection(selected) || selected.root)
        return;
    if (selected.node)
        m_transfer->deleteNode(selected.node->getPath(L'/'), true, false);
    else if (selected.leaf)
        m_transfer->deleteEntry(selected.leaf->getPath(L'/'), true, false);
    updateStructure();
}

void CTreeMenuTransfer::OnTreeKeyDown(NMHDR* header, LRESULT* result) {
    *result = 0;
    // Stands before the switch so that it covers both keys: renaming and deleting by keyboard
    // would act on the pool while the drawing's templates are shown.
    if (drawingShown())
        return;
    switch (reinterpret_cast<const NMTVKEYDOWN*>(header)->wVKey) {
    case VK_F2: OnRename(); break;
    case VK_DELETE: OnDelete(); break;
    default: break;
    }
}

// Favourites and locks.

void CTreeMenuTransfer::OnFavoriteToggle() {
    Selection selected;
    Vy_TreeTemplateEntry* leaf = selection(selected) ? Vy_TreeTemplateEntry::cast(selected.leaf) : nullptr;
    if (!leaf)
        return;
    // Set on the pool as its file holds it now, which may be newer than what the tree shows.
    const CString path = leaf->getPath(L'/');
    // The wanted state is fixed from what the user sees, not flipped on the pool's record. If the
    // tree shows a plain template that the pool file already has as a favourite, it stays a
    // favourite.
    const bool favorite = !leaf->isFavorite();
    m_transfer->changePool([&] {
        Vy_TreeTemplateEntry* current = m_transfer->getTemplate()->getEntry(path, true);
        if (current)
            current->setAsFavorite(favorite);
        // False when the pool no longer holds a template at this path; nothing has been changed
        // then.
        return current != nullptr;
    });
    updateStructure();
}

void CTreeMenuTransfer::OnFolderLockToggle() {
    toggleLock(true);
}

void CTreeMenuTransfer::OnTemplateLockToggle() {
    toggleLock(false);
}

void CTreeMenuTransfer::toggleLock(bool folder) {
    Selection selected;
    if (!selection(selected))
        return;
    // At most one of the two pointers is set, according to the command, and the rest of the method
    // tells folder from template by which one it is.
    const Vy_TreeTemplateNode* node = folder ? Vy_TreeTemplateNode::cast(selected.node) : nullptr;
    const Vy_TreeTemplateEntry* leaf = folder ? nullptr : Vy_TreeTemplateEntry::cast(selected.leaf);
    if (!node && !leaf)
        return;
    // Set on the pool as its file holds it now, which may be newer than what the tree shows.
    const CString path = node ? node->getPath(L'/') : leaf->getPath(L'/');
    // As with favourites, the new state is the opposite of the one shown, whatever the pool's
    // record says by now.
    const bool locked = node ? !node->isLocked() : !leaf->isLocked();
    m_transfer->changePool([&] {
        Vy_TreeMenuTemplate* pool = m_transfer->getTemplate();
        // Inside the lambda `node` only tells which kind was chosen. It is not dereferenced,
        // because the pool may have been read again; the record is looked up by path instead.
        if (node) {
            Vy_TreeTemplateNode* current = pool->getNode(path);
            if (current)
                current->setLocked(locked);
            return current != nullptr;
        }
        Vy_TreeTemplateEntry* current = pool->getEntry(path, true);
        if (current)
            current->setLocked(locked);
        return current != nullptr;
    });
    updateStructure();
}

// The pool and the drawing.

void CTreeMenuTransfer::OnWriteToPool() {
    Selection selected;
    if (!selection(selected) || !selected.leaf)
        return;
    // The second argument names the side that is written: the pool here, the drawing in
    // OnReadFromPool.
    const bool written = m_transfer->updateTemplate(selected.leaf->getPath(L'/'), PoolTemplates);
    showMessage(written ? L"Selected template has been written to pool"
                        : L"Selected template can't be written to pool");
    updateStructure();
}

void CTreeMenuTransfer::OnReadFromPool() {
    Selection selected;
    if (!selection(selected) || !selected.leaf)
        return;
    const bool read = m_transfer->updateTemplate(selected.leaf->getPath(L'/'), DrawingTemplates);
    showMessage(read ? L"Selected template has been updated from pool"
                     : L"Selected template can't be updated from pool");
    updateStructure();
}

// Dragging.

void CTreeMenuTransfer::draggingSuccessful(VyTreeNode* draggedNode, VyTreeLeaf* draggedLeaf, VyTreeNode* targetNode,
                                           VyTreeLeaf* targetLeaf) {
    // The drawing's templates are shown, but a move would act on the pool, which is not.
    if (!drawingShown() && !targetLeaf) {
        // A drop on the root gives an empty target path. Folders may be moved there, but a
        // template needs a folder as its target and is otherwise left where it was.
        const CString target = targetNode ? targetNode->getPath(L'/') : CString();
        if (draggedNode)
            m_transfer->dropNode(target, draggedNode->getPath(L'/'), true, false);
        else if (draggedLeaf && targetNode)
            m_transfer->dropEntry(target, draggedLeaf->getPath(L'/'), true, false);
    }
    // Runs for a refused drop as well, so that the tree shows the records as they really stand.
    updateStructure();
}

// The context menu.

void CTreeMenuTransfer::OnContextMenu(CWnd*, CPoint point) {
    CWnd* tree = GetDlgItem(TreeId);
    if (!tree)
        return;
    CRect area;
    tree->GetWindowRect(area);
    // The edges themselves count as outside. A menu asked for by keyboard arrives with the point
    // (-1, -1), which normally fails this test, so no menu opens then.
    const bool inside = point.x > area.left && point.x < area.right && point.y > area.top && point.y < area.bottom;
    Selection selected;
    if (!inside || !selection(selected))
        return;
    // Owns the popup that buildContextMenu returns, so it has to live until the popup has closed.
    CMenu menu;
    {
        const VyResourceTool library(CommonBaseResources);
        if (!menu.LoadMenu(MenuId))
            return;
    }
    CMenu* popup = buildContextMenu(menu, selected);
    if (!popup)
        return;
    // The hook is off only while the popup is open. A return placed between the two calls would
    // leave it off.
    enableHook(false);
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
    enableHook(true);
}

namespace {

void gray(CMenu& menu, UINT id) {
    menu.EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
}

void rename(CMenu& menu, UINT id, const CString& label) {
    // The identifier is given twice: first to find the item, then as its new identifier. Keeping
    // it the same lets the message map still recognise the command.
    menu.ModifyMenu(id, MF_BYCOMMAND | MF_STRING, id, label);
}

} // namespace

// Picks one of three submenus: 0 for the root and folders of the pool, 1 for a pool template, 2
// for a template of the drawing. Null means that no menu is shown, as for the root and folders of
// the drawing.
CMenu* CTreeMenuTransfer::buildContextMenu(CMenu& menu, const Selection& selected) {
    // The label names what the command will do, so a locked item offers to unlock. Without locking
    // the item is removed instead of grayed.
    const auto lockItem = [this](CMenu& popup, UINT id, bool locked) {
        if (!m_lockingEnabled)
            popup.RemoveMenu(id, MF_BYCOMMAND);
        else
            rename(popup, id, text(locked ? TextId::UnlockItem : TextId::LockItem));
    };
    if (selected.root || selected.node) {
        if (drawingShown())
            return nullptr;
        CMenu* popup = menu.GetSubMenu(0);
        if (selected.root) {
            // The root is no record that could be locked, renamed or deleted, and OnSave refuses
            // it; these items go or are grayed, while the others stay.
            popup->RemoveMenu(LockFolderItem, MF_BYCOMMAND);
            gray(*popup, SaveAsItem);
            gray(*popup, DeleteFolderItem);
            gray(*popup, RenameFolderItem);
            return popup;
        }
        const Vy_TreeTemplateNode* folder = Vy_TreeTemplateNode::cast(selected.node);
        const bool locked = folder && folder->isLocked();
        lockItem(*popup, LockFolderItem, locked);
        // The lock grays deletion only while the locking commands are offered, so that the user
        // can lift it from the same menu.
        if (m_lockingEnabled && locked)
            gray(*popup, DeleteFolderItem);
        return popup;
    }
    const Vy_TreeTemplateEntry* leaf = Vy_TreeTemplateEntry::cast(selected.leaf);
    if (drawingShown()) {
        CMenu* popup = menu.GetSubMenu(2);
        gray(*popup, ReferenceItem);
        if (!m_transfer->isSourceEditEnabled()) {
            gray(*popup, SaveItem);
            gray(*popup, DeleteTemplateItem);
        }
        return popup;
    }
    CMenu* popup = menu.GetSubMenu(1);
    rename(*popup, LoadItem, text(TextId::LoadTemplateItem));
    // Labelled as overwriting because OnSave, with a template selected, saves over that template.
    rename(*popup, SaveItem, text(TextId::OverwriteTemplateItem));
    if (m_favoritesEnabled) {
        rename(*popup, FavoriteItem,
               text(leaf && leaf->isFavorite() ? TextId::RemoveFromFavorites : TextId::AddToFavorites));
    } else {
        popup->RemoveMenu(FavoriteItem, MF_BYCOMMAND);
        // The separator that followed the favourite item is first now.
        popup->RemoveMenu(0, MF_BYPOSITION);
    }
    const bool locked = leaf && leaf->isLocked();
    lockItem(*popup, UnlockTemplateItem, locked);
    if (m_lockingEnabled && locked)
        gray(*popup, DeleteTemplateItem);
    return popup;
}

// Buttons and menu items share handlers, which tell the cases apart by the selection and not by
// the command that arrived.
BEGIN_MESSAGE_MAP(CTreeMenuTransfer, CXFrameTree)
    ON_COMMAND(LoadButton, &CTreeMenuTransfer::OnLoad)
    ON_COMMAND(LoadItem, &CTreeMenuTransfer::OnLoad)
    ON_COMMAND(SaveButton, &CTreeMenuTransfer::OnSave)
    ON_COMMAND(SaveAsItem, &CTreeMenuTransfer::OnSave)
    ON_COMMAND(SaveItem, &CTreeMenuTransfer::OnSave)
    ON_COMMAND(NewFolderButton, &CTreeMenuTransfer::OnNewFolder)
    ON_COMMAND(NewFolderItem, &CTreeMenuTransfer::OnNewFolder)
    ON_COMMAND(ImportButton, &CTreeMenuTransfer::OnImportIntoPool)
    ON_COMMAND(SortButton, &CTreeMenuTransfer::OnSortOrder)
    ON_COMMAND(HelpButton, &CTreeMenuTransfer::OnHelp)
    ON_COMMAND(SourceButton, &CTreeMenuTransfer::OnSourceToggle)
    ON_COMMAND(RenameFolderItem, &CTreeMenuTransfer::OnRename)
    ON_COMMAND(RenameTemplateItem, &CTreeMenuTransfer::OnRename)
    ON_COMMAND(DeleteFolderItem, &CTreeMenuTransfer::OnDelete)
    ON_COMMAND(DeleteTemplateItem, &CTreeMenuTransfer::OnDelete)
    ON_COMMAND(FavoriteItem, &CTreeMenuTransfer::OnFavoriteToggle)
    ON_COMMAND(LockFolderItem, &CTreeMenuTransfer::OnFolderLockToggle)
    ON_COMMAND(UnlockTemplateItem, &CTreeMenuTransfer::OnTemplateLockToggle)
    ON_COMMAND(ExportFolderItem, &CTreeMenuTransfer::OnExport)
    ON_COMMAND(ExportTemplateItem, &CTreeMenuTransfer::OnExport)
    ON_COMMAND(ImportItem, &CTreeMenuTransfer::OnImportUnderSelection)
    ON_COMMAND(WriteToPoolItem, &CTreeMenuTransfer::OnWriteToPool)
    ON_COMMAND(ReadFromPoolItem, &CTreeMenuTransfer::OnReadFromPool)
    ON_NOTIFY(TVN_KEYDOWN, TreeId, &CTreeMenuTransfer::OnTreeKeyDown)
    ON_NOTIFY(TVN_ENDLABELEDITW, TreeId, &CTreeMenuTransfer::OnEndLabelEdit)
    ON_MESSAGE(RenameMessage, &CTreeMenuTransfer::OnRenameMessage)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()
