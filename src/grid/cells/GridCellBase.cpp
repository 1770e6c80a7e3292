/*
 * Copies, measures, paints and prints a cell through its virtual getters and setters, so that a
 * derived class changes the outcome by overriding them. Colours left at CLR_DEFAULT are taken from
 * the grid's default cell for that kind, and images from the grid's image list, so painting needs
 * a grid. Measuring and painting lay out margin, image, gap and text alike, and a change to one
 * has to be matched in the other. While the grid runs a measuring or painting pass, the pass looks
 * after the font on the device context; outside one, the methods restore what they select.
 */
#include "grid/cells/GridCellBase.h"

#include "grid/GridCtrl.h"
#include "grid/GridDrawing.h"
#include "grid/GridMeasure.h"
#include "grid/GridPaintPass.h"

IMPLEMENT_DYNAMIC(CGridCellBase, CObject)

CGridCellBase* CGridCellBase::GetDefaultCell() const {
    CGridCtrl* grid = GetGrid();
    // The fixed bits of the state pick the default, so a cell whose state turns it into a heading
    // takes its defaults from another cell from then on.
    return grid ? grid->GetDefaultCell(IsFixedRow(), IsFixedCol()) : nullptr;
}

CGridCellBase& CGridCellBase::operator=(const CGridCellBase& other) {
    if (this == &other)
        return *this;
    SetGrid(other.GetGrid());
    SetText(other.GetText());
    SetImage(other.GetImage());
    SetData(other.GetData());
    SetState(other.GetState());
    SetFormat(other.GetFormat());
    SetTextClr(other.GetTextClr());
    SetBackClr(other.GetBackClr());
    // Null keeps a copy of a default-font cell on the default font; passing the resolved font
    // would pin it to today's one. An open editor is not carried over at all.
    SetFont(other.IsDefaultFont() ? nullptr : other.GetFont());
    SetMargin(other.GetMargin());
    return *this;
}

// On false, `size` is left as it was: there is no image number, grid or image list, or the list
// rejects the number.
bool CGridCellBase::imageSize(CSize& size) const {
    CGridCtrl* grid = GetGrid();
    IMAGEINFO info{};
    if (GetImage() < 0 || !grid || !grid->GetImageList() ||
        !ImageList_GetImageInfo(grid->GetImageList()->GetSafeHandle(), GetImage(), &info))
        return false;
    size = CSize(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
    return true;
}

BOOL CGridCellBase::GetTextRect(LPRECT rect) {
    CSize image;
    // Text starts one pixel and one margin after the image: with a 16-pixel image and a margin of
    // 3, left moves by 20.
    if (imageSize(image))
        rect->left += image.cx + 1 + int(GetMargin());
    return TRUE;
}

CSize CGridCellBase::GetTextExtent(LPCTSTR text, CDC* dc) {
    CGridCtrl* grid = GetGrid();
    CGridCellBase* defaultCell = GetDefaultCell();
    const CSize defaultSize = defaultCell ? CSize(static_cast<CGridDefaultCell*>(defaultCell)->GetWidth(),
                                                  static_cast<CGridDefaultCell*>(defaultCell)->GetHeight())
                                          : CSize();
    // An empty text takes the default cell's size as it stands; neither the margins nor the swap
    // for turned fonts below is applied.
    if (!text || !*text)
        return defaultSize;
    // In a measuring pass of the grid, on its context (or on none), the pass measures: it keeps the font selected
    // from cell to cell and measures each text once.
    GridMeasure* pass = GridMeasure::of(grid);
    // Another context may have another resolution or font, so the pass's measurements do not hold
    // for it.
    if (pass && dc && dc != pass->context())
        pass = nullptr;
    HDC hdc = pass ? pass->context()->GetSafeHdc() : dc ? dc->GetSafeHdc() : nullptr;
    // Declared out here so that the window's context lives until the measuring below is done.
    std::optional<CClientDC> windowDC;
    if (!hdc && grid && grid->GetSafeHwnd()) {
        windowDC.emplace(grid);
        hdc = windowDC->GetSafeHdc();
    }
    if (!hdc)
        return defaultSize;

    // A cell outside a grid with no font of its own has no font object: it measures in the context's font.
    CFont* font = GetFontObject();
    HFONT fontHandle = font ? static_cast<HFONT>(font->GetSafeHandle()) : nullptr;
    const DWORD format = GetFormat();
    const std::wstring_view whole(text);
    CSize size;
    // Wrapped text is as wide as its longest line between newlines. DrawTextW then gets that width
    // plus one pixel, so that it breaks at the newlines only and works out the height: lines of 14
    // and 28 pixels give a rectangle 29 wide.
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
        // During a pass the font of an earlier cell may still be selected, so a cell without a
        // font has to name the pass's own font here.
        const SelectedObject selected(hdc, fontHandle ? fontHandle : pass ? pass->ownFont() : nullptr);
        int widest = 0;
        for (size_t start = 0; start <= whole.size();) {
            const size_t end = std::min(whole.find(L'\n', start), whole.size());
            SIZE line{};
            GetTextExtentPoint32W(hdc, whole.data() + start, int(end - start), &line);
            widest = std::max<int>(widest, line.cx);
            // Without a further newline `end` is the length of the text, so this steps past it and
            // ends the loop. A text ending in a newline measures one last, empty line.
            start = end + 1;
        }
        RECT rect{0, 0, widest + 1, 0};
        DrawTextW(hdc, text, -1, &rect, format | DT_CALCRECT);
        size = CSize(rect.right - rect.left, rect.bottom - rect.top);
    } else if (pass) {
        static_cast<SIZE&>(size) = pass->extent(fontHandle, !font || pass->lasting(font), whole);
    } else {
        const SelectedObject selected(hdc, fontHandle);
        GetTextExtentPoint32W(hdc, text, int(whole.size()), &size);
    }
    const int margin = int(GetMargin());
    size.cx += 2 * margin;
    size.cy += 2 * margin;
    // Escapement counts tenths of a degree, so these are the quarter turns, where width and height
    // change places. A text of 40 by 16 with a margin of 3 is 46 by 22 here and becomes 22 by 58.
    if (const LOGFONT* logical = GetFont(); logical && (logical->lfEscapement == 900 || logical->lfEscapement == -900))
        size = CSize(size.cy, size.cx + 4 * margin);
    return size;
}

CSize CGridCellBase::GetCellExtent(CDC* dc) {
    CSize size = GetTextExtent(GetText(), dc);
    CSize image;
    const int margin = int(GetMargin());
    if (imageSize(image)) {
        // The gap between image and text is added only if the text is wider than its two margins.
        // With a margin of 3, a text extent of 46 by 22 and an image of 16 by 16 give 66 by 23,
        // and a heading 67 by 24.
        size.cx += image.cx + 1 + (size.cx > 2 * margin ? margin : 0);
        size.cy = std::max<int>(size.cy, image.cy + 2 * margin) + 1;
    } else {
        size.cx += 1;
        size.cy += 1;
    }
    if (IsFixed()) {
        size.cx += 1;
        size.cy += 1;
    }
    return size;
}

namespace {

// A pen of one pixel in a colour, kept for the next cell that draws with the same colour.
HGDIOBJ cachedPen(int slot, COLORREF colour) {
    struct Kept {
        COLORREF colour = CLR_INVALID;
        CPen pen;
    };
    static Kept kept[2];
    if (kept[slot].colour != colour) {
        kept[slot].pen.DeleteObject();
        kept[slot].pen.CreatePen(PS_SOLID, 1, colour);
        kept[slot].colour = colour;
    }
    return kept[slot].pen;
}

// What drawing a cell changes on a device context, given back at the end.
class CellDrawingState {
public:
    explicit CellDrawingState(HDC dc)
        : m_dc(dc), m_mode(GetBkMode(dc)), m_text(GetTextColor(dc)), m_font(GetCurrentObject(dc, OBJ_FONT)),
          m_pen(GetCurrentObject(dc, OBJ_PEN)), m_brush(GetCurrentObject(dc, OBJ_BRUSH)) {}
    ~CellDrawingState() {
        SetBkMode(m_dc, m_mode);
        ::SetTextColor(m_dc, m_text);
        SelectObject(m_dc, m_font);
        SelectObject(m_dc, m_pen);
        SelectObject(m_dc, m_brush);
    }
    CellDrawingState(const CellDrawingState&) = delete;
    CellDrawingState& operator=(const CellDrawingState&) = delete;

private:
    HDC m_dc;
    int m_mode;
    COLORREF m_text;
    HGDIOBJ m_font, m_pen, m_brush;
};

// The raised look of a heading: light along the top and left, dark along the right and bottom.
void drawRaisedEdge(HDC dc, const CRect& rect) {
    const HGDIOBJ light = cachedPen(0, GetSysColor(COLOR_3DHIGHLIGHT));
    const HGDIOBJ dark = cachedPen(1, GetSysColor(COLOR_3DDKSHADOW));
    HGDIOBJ previous = SelectObject(dc, light);
    MoveToEx(dc, rect.right, rect.top, nullptr);
    LineTo(dc, rect.left, rect.top);
    LineTo(dc, rect.left, rect.bottom);
    SelectObject(dc, dark);
    MoveToEx(dc, rect.right, rect.top, nullptr);
    LineTo(dc, rect.right, rect.bottom);
    LineTo(dc, rect.left, rect.bottom);
    SelectObject(dc, previous);
}

void drawTriangle(HDC dc, const POINT (&corners)[3], int dx, COLORREF colour) {
    const CPen pen(PS_SOLID, 1, colour);
    // Declared after the pen, so it is destroyed first and the pen is no longer selected when it
    // is deleted.
    const SelectedObject selected(dc, pen);
    // Starting at the last corner closes the outline once the loop has visited all three. `dx`
    // shifts both across and down.
    MoveToEx(dc, corners[2].x + dx, corners[2].y + dx, nullptr);
    for (const POINT& corner : corners)
        LineTo(dc, corner.x + dx, corner.y + dx);
}

// The arrow of the sort column in its heading; answers how much room it takes from the right edge.
int drawSortArrow(HDC dc, CRect& rect, bool ascending, bool upright) {
    SIZE letter{};
    GetTextExtentPoint32W(dc, L"M", 1, &letter);
    int s = letter.cy - 4;
    if (rect.Height() <= s)
        s = rect.Height() - 4;
    if (rect.Width() <= s)
        return 0;
    const int top = rect.bottom - s - 2;
    const int left = upright ? (rect.left + rect.right - s) / 2 : rect.right - s;
    const int mid = left + s / 2;
    POINT down[3] = {{left, top}, {mid, top + s}, {left + s, top}};
    POINT up[3] = {{left, top + s}, {mid, top}, {left + s, top + s}};
    const POINT(&corners)[3] = ascending ? up : down;
    drawTriangle(dc, corners, 1, GetSysColor(COLOR_3DHIGHLIGHT));
    drawTriangle(dc, corners, 0, GetSysColor(COLOR_3DSHADOW));
    return upright ? 0 : s;
}

} // namespace

BOOL CGridCellBase::Draw(CDC* dc, int row, int column, CRect rect, BOOL eraseBackground) {
    CGridCtrl* grid = GetGrid();
    if (!grid || !dc || !dc->GetSafeHdc() || rect.Width() <= 0 || rect.Height() <= 0)
        return FALSE;
    CGridCellBase* defaultCell = GetDefaultCell();
    if (!defaultCell)
        return FALSE;
    HDC hdc = dc->GetSafeHdc();
    // Drawn in the grid's painting pass, the cell leaves the context to the pass; drawn on its own, it puts back
    // what it changed.
    GridPaintPass* pass = GridPaintPass::of(grid, hdc);
    std::optional<CellDrawingState> saved;
    if (!pass)
        saved.emplace(hdc);
    SetBkMode(hdc, TRANSPARENT);

    COLORREF text = GetTextClr() == CLR_DEFAULT ? defaultCell->GetTextClr() : GetTextClr();
    COLORREF back = GetBackClr();
    if (back == CLR_DEFAULT) {
        back = defaultCell->GetBackClr();
    } else {
        // A colour of the cell's own differs from what the grid may already have painted, so it is
        // filled even if the caller asked for no erasing.
        eraseBackground = TRUE;
    }

    if (IsFocused() || IsDropHighlighted()) {
        if (IsSelected()) {
            back = GetSysColor(COLOR_HIGHLIGHT);
            text = GetSysColor(COLOR_HIGHLIGHTTEXT);
            eraseBackground = TRUE;
        }
        // Grows to take in the last pixels for the fill. With grid lines it shrinks again before
        // the focus frame, keeping the frame off the lines; without them it shrinks afterwards.
        // Either way the text gets the same rectangle.
        rect.right++, rect.bottom++;
        if (eraseBackground)
            fillRect(hdc, rect, back);
        if (grid->GetGridLines() != GVL_NONE)
            rect.right--, rect.bottom--;
        if (grid->GetFrameFocusCell())
            frameRect(hdc, rect, text);
        ::SetTextColor(hdc, text);
        if (grid->GetGridLines() == GVL_NONE)
            rect.right--, rect.bottom--;
    } else if (IsSelected()) {
        fillRect(hdc, CRect(rect.left, rect.top, rect.right + 1, rect.bottom + 1), GetSysColor(COLOR_HIGHLIGHT));
        ::SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else {
        if (eraseBackground)
            fillRect(hdc, CRect(rect.left, rect.top, rect.right + 1, rect.bottom + 1), back);
        ::SetTextColor(hdc, text);
    }

    if (IsFixed() && grid->GetGridLines() != GVL_NONE) {
        const CCellID focus = grid->GetFocusCell();
        // Headings in the row or column of the focus cell look sunken, the others raised.
        if (grid->GetTrackFocusCell() && focus.IsValid() && (focus.row == row || focus.col == column)) {
            CRect edge(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
            DrawEdge(hdc, &edge, BDR_SUNKENINNER, BF_RECT);
        } else {
            drawRaisedEdge(hdc, rect);
        }
        rect.DeflateRect(1, 1);
    }

    CFont* font = GetFontObject();
    const HFONT cellFont = !dc->IsPrinting() && font ? static_cast<HFONT>(font->GetSafeHandle()) : nullptr;
    if (pass)
        pass->selectFont(cellFont);
    else if (cellFont)
        SelectObject(hdc, cellFont);
    const int margin = int(GetMargin());
    rect.DeflateRect(margin, margin);
    // From here right and bottom lie one past the last pixel, so that Width and Height count real
    // pixels when the image is tested for fit.
    rect.right++, rect.bottom++;

    CSize image;
    if (imageSize(image) && rect.Width() >= image.cx && rect.Height() >= image.cy)
        ImageList_Draw(grid->GetImageList()->GetSafeHandle(), GetImage(), hdc, rect.left, rect.top, ILD_NORMAL);

    // Comes after the font, which sets the arrow's size, and before the text, which must not run
    // under the arrow.
    if (row == 0 && column == grid->GetSortColumn()) {
        const LOGFONT* logical = GetFont();
        const bool upright = logical && logical->lfEscapement == 900;
        rect.right -= drawSortArrow(hdc, rect, grid->GetSortAscending() != FALSE, upright);
    }

    // Virtual, so a derived cell can reserve more room before its text, as the check box cell
    // does.
    GetTextRect(rect);
    rect.right++, rect.bottom++;
    DrawTextW(hdc, GetText(), -1, rect, GetFormat() | DT_NOPREFIX);
    return TRUE;
}

BOOL CGridCellBase::PrintCell(CDC* dc, int, int, CRect rect) {
    CGridCtrl* grid = GetGrid();
    if (!grid || !dc || !dc->GetSafeHdc() || rect.IsRectEmpty())
        return FALSE;
    HDC hdc = dc->GetSafeHdc();
    const SavedContext saved(hdc);
    SetBkMode(hdc, TRANSPARENT);

    if (grid->GetShadedPrintOut()) {
        CGridCellBase* defaultCell = GetDefaultCell();
        if (!defaultCell)
            return FALSE;
        // Stays empty for a plain cell in the default colour, which leaves the paper bare.
        std::optional<COLORREF> back;
        if (IsFixed())
            back = GetBackClr() == CLR_DEFAULT ? defaultCell->GetBackClr() : GetBackClr();
        else if (GetBackClr() != CLR_DEFAULT && GetBackClr() != defaultCell->GetBackClr())
            back = GetBackClr();
        COLORREF text = GetBackClr() != CLR_DEFAULT ? GetTextClr() : defaultCell->GetTextClr();
        if (text == CLR_DEFAULT)
            text = defaultCell->GetTextClr();
        if (GetDeviceCaps(hdc, NUMCOLORS) == 2 && !back) {
            const auto grey = [](double value) { return BYTE(std::clamp(value, 0.0, 255.0)); };
            // On a two-colour printer, text on bare paper is darkened channel by channel: white
            // becomes 76, 150, 28.
            text = RGB(grey(GetRValue(text) * 0.30), grey(GetGValue(text) * 0.59), grey(GetBValue(text) * 0.11));
        }
        if (back)
            fillRect(hdc, CRect(rect.left, rect.top, rect.right + 1, rect.bottom + 1), *back);
        ::SetTextColor(hdc, text);
    } else {
        ::SetTextColor(hdc, RGB(0, 0, 0));
    }

    if (CFont* font = GetFontObject())
        SelectObject(hdc, font->GetSafeHandle());
    if (IsFixed() && grid->GetGridLines() != GVL_NONE) {
        drawRaisedEdge(hdc, rect);
        rect.DeflateRect(1, 1);
    }
    const int margin = int(GetMargin());
    // Only the sides get a margin here; the text keeps the full height.
    rect.DeflateRect(margin, 0);
    CSize image;
    if (imageSize(image)) {
        ImageList_Draw(grid->GetImageList()->GetSafeHandle(), GetImage(), hdc, rect.left, rect.top, ILD_NORMAL);
        rect.left += margin + image.cx;
    }
    DrawTextW(hdc, GetText(), -1, rect, GetFormat() | DT_NOPREFIX);
    return TRUE;
}

BOOL CGridCellBase::Edit(int, int, CRect, CPoint, UINT, UINT) {
    return FALSE;
}

BOOL CGridCellBase::OnSetCursor() {
    // A system cursor is shared and must not be destroyed.
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    return TRUE;
}

LRESULT CGridCellBase::SendMessageToParent(int row, int column, int code) {
    CGridCtrl* grid = GetGrid();
    return grid ? grid->SendMessageToParent(row, column, code) : 0;
}
