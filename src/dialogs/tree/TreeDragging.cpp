// Dragging records in the tree view: the owner calls these from its begin-drag notification, its mouse moves and the
// release of the button.

#include "base/VyTreeNode.h"
#include "dialogs/tree/VyTreeControl.h"
#include "platform/windows/CWnd.h"

using RizuriDA::VyListElement;

namespace {

constexpr CPoint DragHotSpot(-5, -5);

} // namespace

void clearDropHighlight(HWND tree) {
    if (!::IsWindow(tree))
        return;
    ::SendMessageW(tree, TVM_SELECTITEM, TVGN_DROPHILITE, 0);
    // Some tree views take no highlight away while no item holds the caret; the item then loses its state.
    if (const auto item = reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_DROPHILITE, 0))) {
        TVITEMW state{};
        state.mask = TVIF_HANDLE | TVIF_STATE;
        state.hItem = item;
        state.stateMask = TVIS_DROPHILITED;
        ::SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&state));
    }
}

HTREEITEM VyTreeControl::startDragging(NMHDR* notification) {
    CTreeCtrl* const control = getControl();
    if (!m_draggingEnabled || m_dragging || !m_owner || !control || !notification)
        return nullptr;
    const auto* const view = reinterpret_cast<const NMTREEVIEWW*>(notification);
    const HTREEITEM item = view->itemNew.hItem;
    if (!hasSelection(item))
        setToItem(item);
    m_dropTarget = nullptr;
    m_dragImage.reset(control->CreateDragImage(item));
    if (!m_dragImage)
        return item;
    ImageList_BeginDrag(m_dragImage->m_hImageList, 0, DragHotSpot.x, DragHotSpot.y);
    CPoint point = view->ptDrag;
    m_owner->ClientToScreen(&point);
    ImageList_DragEnter(nullptr, point.x, point.y);
    m_owner->SetCapture();
    m_dragging = true;
    return item;
}

HTREEITEM VyTreeControl::doDragging(CPoint point) {
    CTreeCtrl* const control = getControl();
    if (!m_dragging || !m_draggingEnabled || !m_owner || !control)
        return nullptr;
    m_dropTarget = nullptr;
    CPoint screen = point;
    m_owner->ClientToScreen(&screen);
    ImageList_DragMove(screen.x, screen.y);
    CPoint inView = screen;
    control->ScreenToClient(&inView);
    m_dropTarget = control->HitTest(inView);
    // Off the items the highlight goes, so that no item looks like the target.
    ImageList_DragShowNolock(false);
    if (m_dropTarget)
        control->SelectDropTarget(m_dropTarget);
    else
        clearDropHighlight(control->m_hWnd);
    ImageList_DragShowNolock(true);
    return m_dropTarget;
}

bool VyTreeControl::endDragging(VyTreeNode*& node, VyTreeLeaf*& leaf, VyTreeNode*& targetNode,
                                VyTreeLeaf*& targetLeaf) {
    node = nullptr;
    leaf = nullptr;
    targetNode = nullptr;
    targetLeaf = nullptr;
    if (!m_dragging || !m_draggingEnabled || !m_owner)
        return false;
    ImageList_DragLeave(m_owner->m_hWnd);
    ImageList_EndDrag();
    if (CTreeCtrl* const control = getControl())
        clearDropHighlight(control->m_hWnd);
    ReleaseCapture();
    bool result = false;
    bool isRoot = false;
    // The dragged records are answered whenever the selection has them, also without a target.
    if (getFirstSelection(isRoot, node, leaf) && m_dropTarget) {
        VyListElement* element = nullptr;
        if (getEntryFromItem(m_dropTarget, element)) {
            result = true;
            if (element) {
                targetNode = VyTreeNode::cast(element);
                targetLeaf = VyTreeLeaf::cast(element);
            }
        }
    }
    m_dragImage.reset();
    m_dropTarget = nullptr;
    m_dragging = false;
    m_owner->Invalidate(true);
    return result;
}
