#include "browser/CXBrowserPage.h"

#include "base/VyResourceTool.h"
#include "browser/CXTabBrowserBar.h"
#include "browser/VyDropTarget.h"
#include "dialogs/CXDialog.h"
#include "dialogs/CXPropertySheet.h"
#include "platform/core/ExtensionModule.h"
#include "platform/core/Scoped.h"
#include "platform/windows/MessageMap.h"

#include <commctrl.h>

IMPLEMENT_DYNCREATE(CXBrowserPage, CXPropertyPage)

namespace {

// Where the drag image is held, from the cursor.
constexpr int DragHotSpot = -5;
// The page's stretching controls keep this much room to its right and bottom edges.
constexpr int RightMargin = 23;
constexpr int BottomMargin = 25;

HICON loadTabIcon(int id) {
    const wchar_t* name = MAKEINTRESOURCEW(id);
    const HINSTANCE module = AfxFindResourceHandle(name, RT_GROUP_ICON);
    return module ? static_cast<HICON>(LoadImageW(module, name, IMAGE_ICON, 16, 16, 0)) : nullptr;
}

} // namespace

BEGIN_MESSAGE_MAP(CXBrowserPage, CXPropertyPage)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CONTEXTMENU()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

CXBrowserPage::CXBrowserPage(const CString& title, int dialogId, int iconId)
    : CXPropertyPage(dialogId), m_title(title) {
    setTitle(m_title);
    if (iconId > 0 && (m_tabIcon = loadTabIcon(iconId))) {
        m_psp.dwFlags |= PSP_USEHICON;
        m_psp.hIcon = m_tabIcon;
    }
    setMarginHorizontal(-1, RightMargin);
    setMarginVertical(-1, BottomMargin);
}

CXBrowserPage::CXBrowserPage() = default;

CXBrowserPage::~CXBrowserPage() {
    closeBrowserTools();
    m_dropTargets.clear(true);
    m_contextMenu.DestroyMenu();
    if (m_tabIcon)
        DestroyIcon(m_tabIcon);
}

// Owner hooks: the defaults do nothing or allow.

void CXBrowserPage::linkToSubTree(int treeId) {
    m_subTreeId = treeId;
    m_subTree.linkTo(this, treeId);
}

void CXBrowserPage::updateMainTree() {
    const bool handled = std::exchange(m_mainSelectionEnabled, false);
    m_mainTree.displayData(m_mainRootText, m_mainShowLeaves, m_mainExpandAll);
    m_mainSelectionEnabled = handled;
}

void CXBrowserPage::updateSubTree() {
    const bool handled = std::exchange(m_subSelectionEnabled, false);
    m_subTree.displayData(m_subRootText, m_subShowLeaves, m_subExpandAll);
    m_subSelectionEnabled = handled;
}

void CXBrowserPage::validate(bool) {}
bool CXBrowserPage::draggingStarted(HTREEITEM) {
    return true;
}
void CXBrowserPage::draggingCancelled() {}
void CXBrowserPage::mouseOutsideTarget() {}
bool CXBrowserPage::mouseOverTarget(int, HTREEITEM) {
    return true;
}
void CXBrowserPage::targetSelected(int) {}
void CXBrowserPage::setContextState(int, CMenu*) {}
void CXBrowserPage::pageSelected(bool) {}
void CXBrowserPage::treeSelected(int) {}
void CXBrowserPage::treeDoubleClicked(int) {}
bool CXBrowserPage::verifySelection(int, HTREEITEM) {
    return true;
}
void CXBrowserPage::itemSelected(int) {}
void CXBrowserPage::doResize(int, UINT_PTR) {}
CXDialog* CXBrowserPage::newBrowserTools() {
    return nullptr;
}

// The page protocol.

void CXBrowserPage::initDialog() {}
void CXBrowserPage::getDialog() {}

void CXBrowserPage::updateDialog() {
    updateMainTree();
    updateSubTree();
    if (m_browserTools)
        m_browserTools->updateDialog();
}

void CXBrowserPage::closeDialog(bool ok) {
    if (CXPropertySheet* sheet = getSheet())
        sheet->closeDialog(ok);
}

void CXBrowserPage::showSubs(int command) {
    if (m_browserTools && m_browserTools->m_hWnd)
        m_browserTools->ShowWindow(command);
}

void CXBrowserPage::preKillActive() {
    showSubs(SW_HIDE);
    m_mainTree.clearSelection();
    m_subTree.clearSelection();
    pageSelected(false);
}

void CXBrowserPage::preSetActive() {
    showSubs(SW_SHOW);
    pageSelected(true);
}

void CXBrowserPage::postSetActive() {
    if (CXPropertySheet* sheet = getSheet())
        sheet->resizeControls(this);
}

// Trees.

void CXBrowserPage::linkToMainTree(int treeId, int menuId) {
    m_mainTreeId = treeId;
    m_contextMenu.DestroyMenu();
    m_contextMenu.LoadMenu(static_cast<UINT>(menuId));
    m_mainTree.linkTo(this, treeId);
}

void CXBrowserPage::linkToMainTree(VyDatabase* database, CString rootText, bool showLeaves, bool expandAll) {
    m_mainRootText = std::move(rootText);
    m_mainShowLeaves = showLeaves;
    m_mainExpandAll = expandAll;
    m_mainTree.linkTo(database);
}

void CXBrowserPage::linkToSubTree(VyDatabase* database, CString rootText, bool showLeaves, bool expandAll) {
    m_subRootText = std::move(rootText);
    m_subShowLeaves = showLeaves;
    m_subExpandAll = expandAll;
    m_subTree.linkTo(database);
}

void CXBrowserPage::setDefaultIcon(int id) {
    m_mainTree.setDefaultIcon(id);
    m_subTree.setDefaultIcon(id);
}

bool CXBrowserPage::getMainSelection(bool& rootSelected, VyTreeNode*& node, VyTreeLeaf*& leaf) {
    return m_mainTree.getFirstSelection(rootSelected, node, leaf);
}

bool CXBrowserPage::getSubSelection(bool& rootSelected, VyTreeNode*& node, VyTreeLeaf*& leaf) {
    return m_subTree.getFirstSelection(rootSelected, node, leaf);
}

bool CXBrowserPage::getNextMainSelection(bool& rootSelected, VyTreeNode*& node, VyTreeLeaf*& leaf, int restart) {
    return m_mainTree.getNextSelection(rootSelected, node, leaf, restart);
}

bool CXBrowserPage::getNextSubSelection(bool& rootSelected, VyTreeNode*& node, VyTreeLeaf*& leaf, int restart) {
    return m_subTree.getNextSelection(rootSelected, node, leaf, restart);
}

bool CXBrowserPage::getSelectionItemData(int, HTREEITEM item, UINT_PTR& data) {
    unsigned __int64 value = 0;
    const bool found = treeOf(m_activeTree).getItemData(item, value);
    data = static_cast<UINT_PTR>(value);
    return found;
}

bool CXBrowserPage::getDropItemData(HTREEITEM item, UINT_PTR& data) {
    data = 0;
    if (!item || !m_currentTarget || m_currentTarget->kind != TreeTarget)
        return false;
    CWnd* control = targetControl(*m_currentTarget);
    if (!control)
        return false;
    TVITEMW query{};
    query.mask = TVIF_PARAM | TVIF_HANDLE;
    query.hItem = item;
    if (!control->SendMessage(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query)))
        return false;
    data = static_cast<UINT_PTR>(query.lParam);
    const auto root = reinterpret_cast<HTREEITEM>(control->SendMessage(TVM_GETNEXTITEM, TVGN_ROOT, 0));
    return data != 0 || item == root;
}

// Selection and notifications.

bool CXBrowserPage::selectItem(int tree, HTREEITEM item) {
    if (tree == SubTree) {
        const bool allowed = verifySelection(SubTree, item);
        if (allowed)
            m_subTree.addSelection(item);
        return allowed;
    }
    const bool allowed = verifySelection(MainTree, item);
    // A drag that starts on a selected item keeps the whole selection.
    if (allowed && !(m_dragging && m_mainTree.hasSelection(item)))
        m_mainTree.addSelection(item);
    return allowed;
}

BOOL CXBrowserPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
    const auto from = static_cast<int>(header.idFrom);
    int tree = -1;
    if (m_selectionEnabled && m_mainSelectionEnabled && m_mainTreeId >= 0 && from == m_mainTreeId)
        tree = MainTree;
    else if (m_selectionEnabled && m_subSelectionEnabled && m_subTreeId >= 0 && from == m_subTreeId)
        tree = SubTree;
    if (tree >= 0) {
        m_activeTree = tree;
        switch (header.code) {
        case TVN_BEGINDRAGW:
            beginDrag(tree, *reinterpret_cast<const NMTREEVIEWW*>(lParam));
            *result = 0;
            break;
        case TVN_SELCHANGEDW: {
            HTREEITEM& current = currentItemOf(tree);
            current = nullptr;
            CTreeCtrl* control = treeOf(tree).getControl();
            HTREEITEM caret = control ? control->GetNextItem(nullptr, TVGN_CARET) : nullptr;
            if (caret && selectItem(tree, caret)) {
                current = caret;
                itemSelected(tree);
            }
            *result = 0;
            break;
        }
        case NM_CLICK: treeSelected(tree); break;
        case NM_DBLCLK: treeDoubleClicked(tree); break;
        default: break;
        }
    }
    return CXPropertyPage::OnNotify(wParam, lParam, result);
}

LRESULT CXBrowserPage::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Every notification is offered; only the splitter's carries a distance behind its header, and others may be no
    // longer than the header.
    if (message == WM_NOTIFY) {
        const auto* const header = reinterpret_cast<const NMHDR*>(lParam);
        doResize(header && header->code == SplitterMoved
                     ? reinterpret_cast<const VySplitterNotification*>(lParam)->distance
                     : 0,
                 wParam);
    }
    return CXPropertyPage::DefWindowProc(message, wParam, lParam);
}

// Dragging.

void CXBrowserPage::beginDrag(int tree, const NMTREEVIEWW& notification) {
    m_dragging = true;
    m_hitItem = nullptr;
    m_currentTarget = nullptr;
    HTREEITEM item = notification.itemNew.hItem;
    const bool selected = selectItem(tree, item);
    m_dragging = false;
    if (!selected)
        return;
    currentItemOf(tree) = item;
    itemSelected(tree);
    if (!draggingStarted(item))
        return;
    CTreeCtrl* control = treeOf(tree).getControl();
    m_dragImage.reset(control ? control->CreateDragImage(item) : nullptr);
    if (!m_dragImage)
        return;
    m_dragging = true;
    CPoint point(notification.ptDrag);
    control->ClientToScreen(&point);
    ImageList_BeginDrag(m_dragImage->m_hImageList, 0, DragHotSpot, DragHotSpot);
    ImageList_DragEnter(nullptr, point.x, point.y);
    SetCapture();
    m_dragEscape.emplace(m_hWnd);
}

CWnd* CXBrowserPage::targetControl(const VyDropTarget& target) {
    CWnd* owner = target.window ? target.window : this;
    return owner->m_hWnd ? owner->GetDlgItem(target.controlId) : nullptr;
}

bool CXBrowserPage::checkDropTarget(CPoint screenPoint) {
    m_currentTarget = nullptr;
    m_hitItem = nullptr;
    for (VyDropTarget* target : m_dropTargets.all<VyDropTarget>()) {
        bool hit = false;
        switch (target->kind) {
        case TreeTarget:
            if (CWnd* control = targetControl(*target)) {
                CPoint local = screenPoint;
                control->ScreenToClient(&local);
                m_hitItem = static_cast<CTreeCtrl*>(control)->HitTest(local);
                hit = m_hitItem != nullptr;
            }
            break;
        case ButtonTarget:
            if (CWnd* control = targetControl(*target)) {
                CRect area;
                control->GetWindowRect(&area);
                hit = area.PtInRect(screenPoint);
            }
            break;
        case AreaTarget: hit = target->rect.PtInRect(screenPoint); break;
        case OutsideTarget: {
            CRect page;
            GetWindowRect(&page);
            hit = screenPoint.y < page.top;
            break;
        }
        default: break;
        }
        if (hit) {
            m_currentTarget = target;
            return true;
        }
    }
    return false;
}

void CXBrowserPage::OnMouseMove(UINT, CPoint point) {
    if (m_dragging) {
        CPoint screen = point;
        ClientToScreen(&screen);
        ImageList_DragMove(screen.x, screen.y);
        if (!checkDropTarget(screen)) {
            showDropHighlight(nullptr, nullptr);
            mouseOutsideTarget();
        } else if (!mouseOverTarget(m_currentTarget->targetId, m_hitItem)) {
            m_currentTarget = nullptr;
            m_hitItem = nullptr;
            showDropHighlight(nullptr, nullptr);
        } else if (m_currentTarget->kind != TreeTarget) {
            showDropHighlight(nullptr, nullptr);
        } else {
            showDropHighlight(targetControl(*m_currentTarget), m_hitItem);
            const bool onPage = !m_currentTarget->window || m_currentTarget->window == this;
            if (onPage && m_subTreeId >= 0 && m_currentTarget->controlId == m_subTreeId)
                m_subTree.addSelection(m_hitItem);
        }
    }
    Default();
}

void CXBrowserPage::showDropHighlight(CWnd* tree, HTREEITEM item) {
    const HWND window = tree ? tree->m_hWnd : nullptr;
    if (!m_dropHighlightTree && !window)
        return;
    // The drag image is drawn over the screen; it is hidden while the trees repaint.
    ImageList_DragShowNolock(FALSE);
    if (m_dropHighlightTree && m_dropHighlightTree != window)
        clearDropHighlight(m_dropHighlightTree);
    m_dropHighlightTree = window;
    if (window)
        ::SendMessageW(window, TVM_SELECTITEM, TVGN_DROPHILITE, reinterpret_cast<LPARAM>(item));
    ImageList_DragShowNolock(TRUE);
}

void CXBrowserPage::endDrag(bool drop) {
    if (!m_dragging || m_endingDrag)
        return;
    // Releasing the capture reports its loss to this page, which must not end the drag a second time.
    const ScopedFlag ending(m_endingDrag);
    showDropHighlight(nullptr, nullptr);
    ImageList_DragLeave(nullptr);
    ImageList_EndDrag();
    if (::GetCapture() == m_hWnd)
        ReleaseCapture();
    if (drop && m_currentTarget)
        targetSelected(m_currentTarget->targetId);
    else
        draggingCancelled();
    m_dragImage.reset();
    m_dragEscape.reset();
    m_currentTarget = nullptr;
    m_hitItem = nullptr;
    m_dragging = false;
    Invalidate();
}

void CXBrowserPage::OnLButtonUp(UINT, CPoint) {
    endDrag(true);
    Default();
}

void CXBrowserPage::OnCaptureChanged(CWnd* window) {
    if (!window || window->m_hWnd != m_hWnd)
        endDrag(false);
    Default();
}

BOOL CXBrowserPage::PreTranslateMessage(MSG* message) {
    if (m_dragging && message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE) {
        endDrag(false);
        return TRUE;
    }
    return CXPropertyPage::PreTranslateMessage(message);
}

void CXBrowserPage::addDropTarget(int id, int kind, CWnd* window, int controlId, const CRect& rect) {
    auto target = std::make_unique<VyDropTarget>(id, kind, window, controlId, rect);
    if (!m_dropTargets.hasEqualElement(target.get()))
        m_dropTargets.append(std::move(target));
}

void CXBrowserPage::addTreeDropTarget(int id, CWnd* window, int controlId) {
    addDropTarget(id, TreeTarget, window, controlId, CRect());
}

void CXBrowserPage::addButtonDropTarget(int id, CWnd* window, int controlId) {
    addDropTarget(id, ButtonTarget, window, controlId, CRect());
}

void CXBrowserPage::addAreaDropTarget(int id, CWnd* window, CRect screenRect) {
    addDropTarget(id, AreaTarget, window, 0, screenRect);
}

void CXBrowserPage::addOutsideDropTarget(int id, int controlId) {
    addDropTarget(id, OutsideTarget, nullptr, controlId, CRect());
}

// Context menu and tools.

void CXBrowserPage::OnContextMenu(CWnd*, CPoint point) {
    if (!m_contextMenu.GetSafeHmenu())
        return;
    CMenu* popup = m_contextMenu.GetSubMenu(m_activeTree);
    // A menu without the tree's pop-up has nothing to show.
    if (!popup)
        return;
    setContextState(m_activeTree, popup);
    auto* sheet = dynamic_cast<CXBrowserSheet*>(getSheet());
    CXTabBrowserBar* bar = sheet ? sheet->getBrowserBar() : nullptr;
    if (bar)
        bar->enableHook(false);
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
    if (bar)
        bar->enableHook(true);
}

int CXBrowserPage::openBrowserTools() {
    if (m_browserTools)
        return 0;
    const VyResourceTool resources(ApplicationResources);
    m_browserTools.reset(newBrowserTools());
    if (m_browserTools) {
        m_browserTools->enableFixPosition(m_toolsPositionKey);
        m_browserTools->Create(this, false);
        m_browserTools->restorePosition(false);
        m_browserTools->ShowWindow(SW_SHOW);
    }
    return 1;
}

void CXBrowserPage::closeBrowserTools() {
    if (!m_browserTools)
        return;
    if (m_browserTools->m_hWnd)
        m_browserTools->DestroyWindow();
    m_browserTools.reset();
}
