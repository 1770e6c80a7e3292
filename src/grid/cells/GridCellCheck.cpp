/*
 * Adds a check box to the standard cell by widening its measured size and moving its text to the
 * right. Draw records the cell's rectangle, and the box position, the repainting and the hit test
 * all rely on it, so they follow the last drawing.
 */
#include "grid/cells/GridCellCheck.h"

#include "grid/GridCtrl.h"

IMPLEMENT_DYNCREATE(CGridCellCheck, CGridCell)

namespace {

int boxSide() {
    return GetSystemMetrics(SM_CXHSCROLL);
}

} // namespace

CRect CGridCellCheck::GetCheckBoxRect() const {
    const int side = boxSide();
    const int margin = int(GetMargin());
    CRect box(m_Rect.left + margin, m_Rect.top + margin, m_Rect.left + margin + side, m_Rect.top + margin + side);
    // A row too low for box and margins centres the box instead: with a side of 17, a margin of 3
    // and a height of 20, it starts 1 below the top.
    if (m_Rect.Height() < side + 2 * margin) {
        box.top = m_Rect.top + (m_Rect.Height() - side) / 2;
        box.bottom = box.top + side;
    }
    return box;
}

BOOL CGridCellCheck::SetCheck(BOOL checked) {
    const BOOL previous = m_bChecked;
    m_bChecked = checked;
    // Before the first drawing the rectangle is empty and there is nothing to repaint.
    if (!m_Rect.IsRectEmpty() && GetGrid() && GetGrid()->GetSafeHwnd())
        ::InvalidateRect(GetGrid()->GetSafeHwnd(), &m_Rect, TRUE);
    return previous;
}

BOOL CGridCellCheck::Draw(CDC* dc, int row, int column, CRect rect, BOOL eraseBackground) {
    const BOOL drawn = CGridCell::Draw(dc, row, column, rect, eraseBackground);
    m_Rect = rect;
    // The box goes on top, after the base class has filled the background.
    CRect box = GetCheckBoxRect();
    ::DrawFrameControl(dc->GetSafeHdc(), &box, DFC_BUTTON, DFCS_BUTTONCHECK | (m_bChecked ? DFCS_CHECKED : 0));
    return drawn;
}

BOOL CGridCellCheck::GetTextRect(LPRECT rect) {
    const BOOL result = CGridCell::GetTextRect(rect);
    // Capped at the right edge, so a narrow cell gets an empty text rectangle, not an inverted
    // one.
    if (result)
        rect->left = std::min<LONG>(rect->left + boxSide() + 2 * int(GetMargin()), rect->right);
    return result;
}

CSize CGridCellCheck::GetCellExtent(CDC* dc) {
    const int room = boxSide() + 2 * int(GetMargin());
    CSize size = CGridCell::GetCellExtent(dc);
    size.cx += room;
    size.cy = std::max<int>(size.cy, room);
    return size;
}

void CGridCellCheck::OnClick(CPoint point) {
    CGridCtrl* grid = GetGrid();
    if (!grid)
        return;
    // The click arrives relative to the cell, while the recorded rectangle and the grid's lookup
    // use the grid's coordinates.
    point.Offset(m_Rect.left, m_Rect.top);
    const CCellID cell = grid->GetCellFromPt(point);
    if (!grid->IsCellEditable(cell) || !GetCheckBoxRect().PtInRect(point))
        return;
    m_bChecked = !m_bChecked;
    ::InvalidateRect(grid->GetSafeHwnd(), &m_Rect, TRUE);
}
