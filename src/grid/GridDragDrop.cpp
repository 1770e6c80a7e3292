// The grid as the source and the target of drags.

#include "grid/GridCtrl.h"

#include "platform/ole/COleDataObject.h"
#include "platform/ole/COleDataSource.h"

namespace {

// Shared by all grids: it stays raised while one registration runs, so that a nested call to
// Register returns FALSE.
bool registering = false;

// Control asks for a copy, anything else means a move. The left button with Control (1 + 8 = 9)
// gives a copy, the button alone (1) a move.
DROPEFFECT effectOf(DWORD keyState) {
    return (keyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

} // namespace

CGridDropTarget::~CGridDropTarget() = default;

// FALSE also means that the target was registered already. The grid pointer is set before the base
// class registers, since drag calls rely on it from then on.
BOOL CGridDropTarget::Register(CGridCtrl* grid) {
    if (m_bRegistered || registering)
        return FALSE;
    const ScopedFlag busy(registering);
    if (!grid || !grid->IsKindOf(RUNTIME_CLASS(CGridCtrl)))
        return FALSE;
    m_pGridCtrl = grid;
    m_bRegistered = COleDropTarget::Register(grid);
    return m_bRegistered;
}

// Clearing the flag lets a later Register succeed.
void CGridDropTarget::Revoke() {
    m_bRegistered = FALSE;
    COleDropTarget::Revoke();
}

bool CGridDropTarget::isOurs(const CWnd* window) const {
    const HWND handle = window ? window->GetSafeHwnd() : nullptr;
    const HWND grid = m_pGridCtrl ? m_pGridCtrl->GetSafeHwnd() : nullptr;
    return handle == grid;
}

DROPEFFECT CGridDropTarget::OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) {
    return isOurs(window) ? m_pGridCtrl->OnDragEnter(data, keyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CGridDropTarget::OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) {
    return isOurs(window) ? m_pGridCtrl->OnDragOver(data, keyState, point) : DROPEFFECT_NONE;
}

BOOL CGridDropTarget::OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point) {
    return isOurs(window) ? m_pGridCtrl->OnDrop(data, effect, point) : FALSE;
}

void CGridDropTarget::OnDragLeave(CWnd* window) {
    if (isOurs(window))
        m_pGridCtrl->OnDragLeave();
}

// Scrolls nothing and answers without DROPEFFECT_SCROLL; the effect just follows the keys.
DROPEFFECT CGridDropTarget::OnDragScroll(CWnd* window, DWORD keyState, CPoint) {
    if (!isOurs(window))
        return DROPEFFECT_NONE;
    return effectOf(keyState);
}

// The text is gathered before the owner is told, so with nothing selected no GVN_BEGINDRAG is
// sent. The owner's answer is not looked at and cannot stop the drag.
void CGridCtrl::OnBeginDrag() {
    if (!m_bAllowDragAndDrop)
        return;
    COleDataSource* source = CopyTextFromGrid();
    if (!source)
        return;
    const CCellRange range = GetSelectedCellRange();
    SendMessageToParent(range.GetMinRow(), range.GetMinCol(), GVN_BEGINDRAG);
    m_MouseMode = MOUSE_DRAGGING;
    // Cleared by hand because DoDragDrop runs its own mouse loop until the drop and takes the
    // button's release for itself.
    m_bLMouseButtonDown = FALSE;
    const DROPEFFECT effect = source->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE);
    // A move is completed here, at the source: the target has only pasted, and the cells that are
    // still selected are now cut.
    if (effect & DROPEFFECT_MOVE)
        CutSelectedText();
    delete source;
}

// Changes the one bit and writes the others back, so a selected cell stays selected.
void CGridCtrl::highlightDropCell(const CCellID& cell, bool on) {
    const UINT state = GetItemState(cell.row, cell.col);
    SetItemState(cell.row, cell.col, on ? state | GVIS_DROPHILITED : state & ~GVIS_DROPHILITED);
    RedrawCell(cell);
}

DROPEFFECT CGridCtrl::OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point) {
    if (!m_bAllowDragAndDrop || !data->IsDataAvailable(CF_TEXT))
        return DROPEFFECT_NONE;
    // FALSE leaves out the fixed cells, so headings are no drop targets.
    m_LastDragOverCell = GetCellFromPt(point, FALSE);
    if (!IsValid(m_LastDragOverCell) || !IsCellEditable(m_LastDragOverCell))
        return DROPEFFECT_NONE;
    highlightDropCell(m_LastDragOverCell, true);
    return effectOf(keyState);
}

DROPEFFECT CGridCtrl::OnDragOver(COleDataObject* data, DWORD keyState, CPoint point) {
    if (!m_bAllowDragAndDrop || !m_bEditable || !data->IsDataAvailable(CF_TEXT))
        return DROPEFFECT_NONE;
    const CCellID cell = GetCellFromPt(point, FALSE);
    if (!IsValid(cell)) {
        OnDragLeave();
        // Forgetting the cell makes a return to it count as a change, so that it is highlighted
        // again.
        m_LastDragOverCell = CCellID();
        return DROPEFFECT_NONE;
    }
    if (!IsCellEditable(cell))
        return DROPEFFECT_NONE;
    // The highlight moves only when the cell changes, which saves a redraw on every mouse move.
    if (cell != m_LastDragOverCell) {
        if (IsValid(m_LastDragOverCell))
            highlightDropCell(m_LastDragOverCell, false);
        m_LastDragOverCell = cell;
        highlightDropCell(cell, true);
    }
    return effectOf(keyState);
}

void CGridCtrl::OnDragLeave() {
    if (IsValid(m_LastDragOverCell))
        highlightDropCell(m_LastDragOverCell, false);
}

BOOL CGridCtrl::OnDrop(COleDataObject* data, DROPEFFECT, CPoint) {
    // Comes before the tests, so that a refused drop also ends the dragging mode set by
    // OnBeginDrag.
    m_MouseMode = MOUSE_NOTHING;
    if (!m_bAllowDragAndDrop || !IsCellEditable(m_LastDragOverCell))
        return FALSE;
    OnDragLeave();
    // OnDragLeave has removed the highlight but kept the cell. FALSE keeps the selection on the
    // source cells, which OnBeginDrag cuts after a move.
    return PasteTextToGrid(m_LastDragOverCell, data, FALSE);
}

CImageList* CGridCtrl::CreateDragImage(CPoint* hotSpot) {
    CClientDC dc(this);
    CRect rect;
    if (!dc.GetSafeHdc() || !GetCellRect(m_idCurrentCell, &rect))
        return nullptr;
    const int width = rect.Width(), height = rect.Height();
    // The bitmap holds just this cell, so its rectangle moves to the origin. The hot spot is the
    // lower right corner: (80, 20) for a cell of 80 by 20.
    rect = CRect(0, 0, width, height);
    if (hotSpot)
        *hotSpot = CPoint(width, height);
    auto list = std::make_unique<CImageList>();
    if (!list->Create(width, height, ILC_MASK, 1, 1))
        return nullptr;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    CBitmap* previous = memory.SelectObject(&bitmap);
    memory.SetWindowOrg(0, 0);
    if (CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col))
        cell->Draw(&memory, m_idCurrentCell.row, m_idCurrentCell.col, rect, FALSE);
    // The bitmap has to leave the device context first, because an image list cannot take one that
    // is still selected. Pixels in the default background colour become transparent.
    memory.SelectObject(previous);
    list->Add(&bitmap, GetDefaultCell(FALSE, FALSE)->GetBackClr());
    return list.release();
}
