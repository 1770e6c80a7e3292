// Painting the grid: the memory device context, the four regions of cells, grid lines and the background.

#include "grid/GridCtrl.h"
#include "grid/GridDrawing.h"
#include "grid/GridMemDC.h"
#include "grid/GridPaintPass.h"

// Paints the grid, normally through a memory bitmap that reaches the window in one copy. `OnPaint`
// hands a context to `OnDraw`, which fills the background, draws the four regions of cells and
// then lays the grid lines over the body. Single cells can be drawn at once by the redraw methods,
// or marked for the next paint by the invalidating ones. Cell rectangles include their last pixel
// here, which explains the ones added and subtracted throughout. `m_bAllowDraw` holds back drawing
// and invalidating while it is off.
CXMemDC::CXMemDC(CDC* target) : m_pDC(target), m_bMemDC(!target->IsPrinting()) {
    if (!m_bMemDC) {
        // The target's handle is borrowed, so the destructor must let go of it without deleting
        // it.
        m_hDC = target->m_hDC;
        m_bPrinting = target->IsPrinting();
        return;
    }
    target->GetClipBox(&m_rect);
    CreateCompatibleDC(target);
    m_bitmap.CreateCompatibleBitmap(target, m_rect.Width(), m_rect.Height());
    m_oldBitmap = SelectObject(&m_bitmap);
    // The bitmap is just as large as the clip box, and the shifted origin lets drawing go on in
    // the target's coordinates: with the box starting at 100, x = 130 lands in bitmap column 30.
    SetWindowOrg(m_rect.left, m_rect.top);
    FillSolidRect(&m_rect, target->GetBkColor());
}

CXMemDC::~CXMemDC() {
    if (!m_bMemDC) {
        m_hDC = nullptr; // borrowed from the target, which keeps it
        return;
    }
    // Source and destination use the same coordinates because of the shifted origin.
    m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top, SRCCOPY);
    // GDI doesn't delete a bitmap that is still selected into a context, so the old one goes back
    // first.
    SelectObject(m_oldBitmap);
    m_bitmap.DeleteObject();
    DeleteDC();
}

void CGridCtrl::OnPaint() {
    CPaintDC dc(this);
    if (m_bDoubleBuffer) {
        // The buffer is destroyed at the end of this block, while `dc` is still alive to receive
        // the copy.
        CXMemDC buffer(&dc);
        OnDraw(&buffer);
    } else {
        OnDraw(&dc);
    }
}

BOOL CGridCtrl::OnEraseBkgnd(CDC*) {
    return TRUE; // the background is painted with the cells, into the same buffer
}

void CGridCtrl::drawCell(CDC* dc, int row, int column, const CRect& rect) {
    if (CGridCellBase* cell = GetCell(row, column)) {
        // The cell is told its position before each draw, so that one object can stand for several
        // positions.
        cell->SetCoords(row, column);
        cell->Draw(dc, row, column, rect, FALSE);
    }
}

void CGridCtrl::OnDraw(CDC* dc) {
    if (!m_bAllowDraw)
        return;
    CRect clip;
    if (dc->GetClipBox(&clip) == ERROR)
        return;
    // The background goes first, and cells that `GetCell` doesn't supply simply leave it showing.
    EraseBkgnd(dc);

    const int fixedHeight = GetFixedRowHeight();
    const int fixedWidth = GetFixedColumnWidth();
    const CCellID topLeft = GetTopleftNonFixedCell();
    CRect visibleRect;
    const CCellRange visible = GetVisibleNonFixedCellRange(&visibleRect);
    const int maxRow = visible.GetMaxRow();
    const int maxColumn = visible.GetMaxCol();
    // The hint about the range goes out before any cell is fetched, and an empty one follows when
    // drawing is over.
    if (m_bVirtualMode)
        sendCacheHint(visible);

    // Walks rows [firstRow, lastRow] and in each the columns [firstColumn, lastColumn], skipping hidden lines and,
    // when clipping, those outside the clip box.
    const auto pass = [&](int firstRow, int lastRow, int top, int firstColumn, int lastColumn, int left, bool clipped) {
        CRect rect;
        // Starting one pixel before `top` lets the first shown row use the same step as the
        // others. With a top of 20 and heights of 18, the rows cover 20 to 37 and 38 to 55; a
        // hidden row moves nothing.
        rect.bottom = top - 1;
        for (int row = firstRow; row <= lastRow; ++row) {
            const int height = GetRowHeight(row);
            if (height <= 0)
                continue;
            rect.top = rect.bottom + 1;
            rect.bottom = rect.top + height - 1;
            // Rows run downwards, so the first one below the clip box ends the walk, while one
            // above it is merely skipped.
            if (clipped && rect.top > clip.bottom)
                break;
            if (clipped && rect.bottom < clip.top)
                continue;
            rect.right = left - 1;
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const int width = GetColumnWidth(column);
                if (width <= 0)
                    continue;
                rect.left = rect.right + 1;
                rect.right = rect.left + width - 1;
                if (clipped && rect.left > clip.right)
                    break;
                if (clipped && rect.right < clip.left)
                    continue;
                drawCell(dc, row, column, rect);
            }
        }
    };
    HDC hdc = dc->GetSafeHdc();
    {
        // The block ends the pass before the lines are drawn, which gives the context its font and
        // colours back.
        const GridPaintPass painting(*this, hdc);
        pass(0, m_nFixedRows - 1, 0, 0, m_nFixedCols - 1, 0, false);
        pass(topLeft.row, maxRow, fixedHeight, 0, m_nFixedCols - 1, 0, true);
        pass(0, m_nFixedRows - 1, 0, topLeft.col, maxColumn, fixedWidth, true);
        pass(topLeft.row, maxRow, fixedHeight, topLeft.col, maxColumn, fixedWidth, true);
    }
    {
        const CPen pen(PS_SOLID, 0, m_crGridLineColour);
        // Declared after the pen, this is destroyed first, so the pen is out of the context before
        // it is deleted.
        const SelectedObject selected(hdc, pen);
        if (m_nGridLines == GVL_VERT || m_nGridLines == GVL_BOTH) {
            int x = fixedWidth;
            for (int column = topLeft.col; column <= maxColumn; ++column) {
                const int width = GetColumnWidth(column);
                if (width <= 0)
                    continue;
                x += width;
                // The line takes the column's own last pixel: after fixed columns of 60, a column
                // of 80 makes x = 140 and the line runs at 139. It has to come after the cells,
                // which would cover it.
                MoveToEx(hdc, x - 1, fixedHeight, nullptr);
                LineTo(hdc, x - 1, visibleRect.bottom);
            }
        }
        if (m_nGridLines == GVL_HORZ || m_nGridLines == GVL_BOTH) {
            int y = fixedHeight;
            for (int row = topLeft.row; row <= maxRow; ++row) {
                const int height = GetRowHeight(row);
                if (height <= 0)
                    continue;
                y += height;
                MoveToEx(hdc, fixedWidth, y - 1, nullptr);
                LineTo(hdc, visibleRect.right, y - 1);
            }
        }
    }
    SelectObject(hdc, GetStockObject(NULL_PEN));
    if (m_bVirtualMode)
        sendCacheHint({});
}

void CGridCtrl::EraseBkgnd(CDC* dc) {
    CRect clip;
    if (dc->GetClipBox(&clip) == ERROR)
        return;
    CRect visible;
    GetVisibleNonFixedCellRange(&visible);
    const int fixedWidth = GetFixedColumnWidth();
    const int fixedHeight = GetFixedRowHeight();
    HDC hdc = dc->GetSafeHdc();
    const COLORREF corner = m_cellFixedRowColDef.GetBackClr();
    const COLORREF fixedRow = m_cellFixedRowDef.GetBackClr();
    const COLORREF fixedColumn = m_cellFixedColDef.GetBackClr();
    const COLORREF body = m_cellDefault.GetBackClr();

    if (clip.left < fixedWidth && clip.top < fixedHeight)
        fillRect(hdc, CRect(clip.left, clip.top, fixedWidth, fixedHeight), corner);
    if (clip.left < fixedWidth && clip.top < visible.bottom)
        fillRect(hdc, CRect(clip.left, clip.top, fixedWidth, visible.bottom), fixedColumn);
    if (clip.top < fixedHeight && clip.right > fixedWidth && clip.left < visible.right)
        fillRect(hdc, CRect(fixedWidth - 1, clip.top, visible.right, fixedHeight), fixedRow);
    // The maxima keep the body's colour out of the fixed rows and columns when the clip box
    // reaches into them.
    if (CRect common; common.IntersectRect(visible, clip))
        fillRect(hdc,
                 CRect(std::max<int>(fixedWidth, common.left), std::max<int>(fixedHeight, common.top), common.right,
                       common.bottom),
                 body);
    if (visible.right < clip.right)
        fillRect(hdc, CRect(visible.right, clip.top, clip.right, clip.bottom), m_crGridBkColour);
    // This stops at the cells' right edge, because the strip beyond it was filled over the whole
    // clip height just above.
    if (visible.bottom < clip.bottom && clip.left < visible.right)
        fillRect(hdc, CRect(clip.left, visible.bottom, visible.right, clip.bottom), m_crGridBkColour);
}

BOOL CGridCtrl::RedrawCell(int row, int column, CDC* dc) {
    CRect rect;
    if (!m_bAllowDraw || !IsCellVisible(row, column) || !GetCellRect(row, column, &rect))
        return FALSE;
    // A context made here lives until the method returns. Callers that redraw many cells pass
    // their own, so that it isn't fetched for each cell.
    std::optional<CClientDC> own;
    if (!dc) {
        own.emplace(this);
        dc = &*own;
    }
    // Without a usable context the cell is left to the next paint, which counts as success.
    if (!dc->GetSafeHdc()) {
        ::InvalidateRect(GetSafeHwnd(), &rect, TRUE);
        return TRUE;
    }
    CGridCellBase* cell = GetCell(row, column);
    const BOOL drawn = cell ? cell->Draw(dc, row, column, rect, TRUE) : TRUE;
    // The cell's rectangle includes the pixels of its right and bottom grid lines, so drawing the
    // cell can cover them and they are drawn again. `LineTo` leaves out its end point, hence the
    // one added.
    if (row >= m_nFixedRows && column >= m_nFixedCols) {
        HDC hdc = dc->GetSafeHdc();
        const CPen pen(PS_SOLID, 0, m_crGridLineColour);
        const SelectedObject selected(hdc, pen);
        if (m_nGridLines == GVL_HORZ || m_nGridLines == GVL_BOTH) {
            MoveToEx(hdc, rect.left, rect.bottom, nullptr);
            LineTo(hdc, rect.right + 1, rect.bottom);
        }
        if (m_nGridLines == GVL_VERT || m_nGridLines == GVL_BOTH) {
            MoveToEx(hdc, rect.right, rect.top, nullptr);
            LineTo(hdc, rect.right, rect.bottom + 1);
        }
    }
    return drawn;
}

BOOL CGridCtrl::RedrawRow(int row) {
    CClientDC dc(this);
    BOOL all = TRUE;
    for (int column = 0; column < m_nCols; ++column)
        all = RedrawCell(row, column, &dc) && all;
    return all;
}

BOOL CGridCtrl::RedrawColumn(int column) {
    CClientDC dc(this);
    BOOL all = TRUE;
    for (int row = 0; row < m_nRows; ++row)
        all = RedrawCell(row, column, &dc) && all;
    return all;
}

BOOL CGridCtrl::InvalidateCellRect(int row, int column) {
    CRect rect;
    if (!::IsWindow(GetSafeHwnd()) || !m_bAllowDraw || !IsValid(row, column) || !IsCellVisible(row, column) ||
        !GetCellRect(row, column, &rect))
        return FALSE;
    // `InvalidateRect` leaves out the right and bottom edges, so a cell from 60 to 139 needs 140
    // to have its last pixel repainted.
    rect.right++, rect.bottom++;
    ::InvalidateRect(GetSafeHwnd(), &rect, TRUE);
    return TRUE;
}

BOOL CGridCtrl::InvalidateCellRect(const CCellRange& range) {
    if (!::IsWindow(GetSafeHwnd()) || !m_bAllowDraw)
        return FALSE;
    // Only the scrollable cells in view are considered; fixed cells in the range are not
    // invalidated here.
    const CCellRange shown = range.Intersect(GetVisibleNonFixedCellRange());
    CRect rect;
    if (!GetCellRangeRect(shown, &rect))
        return FALSE;
    rect.right++, rect.bottom++;
    ::InvalidateRect(GetSafeHwnd(), &rect, TRUE);
    return TRUE;
}

void CGridCtrl::Refresh() {
    if (GetSafeHwnd() && m_bAllowDraw)
        ::InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
}

void CGridCtrl::SetRedraw(BOOL allow, BOOL resetScrollBars) {
    if (allow && !m_bAllowDraw) {
        // The flag has to be on before `Refresh`, which does nothing without it. The repaint makes
        // up for changes made while drawing was off.
        m_bAllowDraw = TRUE;
        Refresh();
    }
    m_bAllowDraw = allow;
    if (resetScrollBars)
        ResetScrollBars();
}

void CGridCtrl::SetGridLines(int lines) {
    m_nGridLines = lines;
    Refresh();
}

void CGridCtrl::SetFixedTextColor(COLORREF colour) {
    m_cellFixedRowDef.SetTextClr(colour);
    m_cellFixedColDef.SetTextClr(colour);
    m_cellFixedRowColDef.SetTextClr(colour);
}

void CGridCtrl::SetFixedBkColor(COLORREF colour) {
    // `EraseBkgnd` reads its fixed colours from these same default cells, so the next paint fills
    // with the new one.
    m_cellFixedRowDef.SetBackClr(colour);
    m_cellFixedColDef.SetBackClr(colour);
    m_cellFixedRowColDef.SetBackClr(colour);
}

void CGridCtrl::followSystemColours() {
    for (CGridDefaultCell* cell : {&m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef}) {
        // A colour equal to the system colour remembered from last time is taken to follow the
        // system; a different one was chosen and stays. If the remembered window colour is white
        // and a default cell is yellow, the cell remains yellow.
        if (cell->GetTextClr() == m_crWindowText)
            cell->SetTextClr(GetSysColor(COLOR_WINDOWTEXT));
        if (cell->GetBackClr() == m_crWindowColour)
            cell->SetBackClr(GetSysColor(COLOR_WINDOW));
    }
    if (m_crGridBkColour == m_crShadow)
        m_crGridBkColour = GetSysColor(COLOR_3DSHADOW);
    // The remembered colours are replaced only after the comparisons, which need the old values.
    m_crWindowText = GetSysColor(COLOR_WINDOWTEXT);
    m_crWindowColour = GetSysColor(COLOR_WINDOW);
    m_cr3DFace = GetSysColor(COLOR_3DFACE);
    m_crShadow = GetSysColor(COLOR_3DSHADOW);
}

void CGridCtrl::OnSysColorChange() {
    CWnd::OnSysColorChange();
    followSystemColours();
}
