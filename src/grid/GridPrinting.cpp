// Printing the grid: the column headings on every page, the row headings beside the rows of every page, a header
// and a footer band; scaled to the paper's width, or at screen size across several pages.

#include "grid/GridCtrl.h"

#include "platform/printing/CPrintDialog.h"
#include "platform/printing/CPrintInfo.h"

#include <ctime>

namespace {

// Turns the grid into a print job. Print runs the job page by page: OnBeginPrinting measures the
// paper and counts the pages, OnPrint draws one page, and OnEndPrinting drops the font.
// OnBeginPrinting has to come first, because OnPrint reads the font, page sizes and page counts it
// leaves in members. Page breaks are not stored: counting and drawing both work them out with
// pageEnd from the same limits, which keeps them in agreement. OnPrint passes the page's first row
// and column to the drawing methods in m_nCurrPrintRow and m_nPrintColumn, and moves the window
// origin so that each of them draws from 0,0.
constexpr UINT ApplicationTitle = 57344;

// The one rule that breaks lines into pages: from `first` on, lines join the page while the sum of their sizes
// stays within `limit`; the first line always joins, clipped if it is larger than the page. Answers the line after
// the page's last one.
int pageEnd(const GridAxis& axis, int first, int end, int64_t limit) {
    // The sum has 64 bits because the sizes of very many lines can exceed an int.
    int64_t sum = 0;
    int line = first;
    for (; line < end; ++line) {
        // With a limit of 100 and lines of 40, two lines join (80) and the third (120) starts the
        // next page; a sum equal to the limit still fits. The test on `first` guarantees progress:
        // without it a line of 150 would give back `first` forever and pagesOf would never end.
        if (line > first && sum + axis.size(line) > limit)
            break;
        sum += axis.size(line);
    }
    return line;
}

// Counts pages by following pageEnd from break to break. Five lines of 40 with a limit of 100
// break at 2 and 4, which gives three pages. The count starts at one, so an empty range still
// makes a page.
int pagesOf(const GridAxis& axis, int first, int end, int64_t limit) {
    int pages = 1;
    for (int line = pageEnd(axis, first, end, limit); line < end; line = pageEnd(axis, line, end, limit))
        ++pages;
    return pages;
}

// Walks up from the window's parent and takes the first title that isn't empty; the window's own
// title is not considered. A null window or untitled ancestors give an empty string, and a title
// is cut at 511 characters.
CString ancestorTitle(HWND window) {
    for (HWND parent = window ? ::GetParent(window) : nullptr; parent; parent = ::GetParent(parent)) {
        wchar_t text[512] = {};
        if (::GetWindowTextW(parent, text, 512) > 0)
            return text;
    }
    return {};
}

CString applicationTitle() {
    const wchar_t* text = nullptr;
    // A buffer size of 0 makes LoadStringW store a pointer to the resource text itself instead of
    // filling a buffer. That text need not end in a null, so the returned length has to go along
    // with it.
    const int length = LoadStringW(AfxGetResourceHandle(), ApplicationTitle, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? CString(text, length) : CString();
}

// A bold copy of a font for the scope.
class BoldFont {
public:
    // Selects the bold copy into the device context and remembers the font it replaces. The device
    // context must outlive this object.
    BoldFont(HDC dc, const CFont& font) {
        LOGFONTW logical{};
        font.GetLogFont(&logical);
        logical.lfWeight = FW_BOLD;
        m_font.CreateFontIndirect(&logical);
        m_previous = ::SelectObject(dc, m_font);
        m_dc = dc;
    }
    // Puts the earlier font back before m_font is destroyed, since a font should not be deleted
    // while it is selected.
    ~BoldFont() { ::SelectObject(m_dc, m_previous); }
    // A copy would restore the earlier font a second time, so copying is ruled out.
    BoldFont(const BoldFont&) = delete;
    BoldFont& operator=(const BoldFont&) = delete;

private:
    CFont m_font;
    HDC m_dc;
    HGDIOBJ m_previous;
};

} // namespace

// A negative value keeps the current setting, while zero is accepted. The values count characters,
// not pixels: OnBeginPrinting and OnPrint multiply heights by m_CharSize.cy and side margins by
// m_CharSize.cx. Changes belong before OnBeginPrinting, which works the page size out from them.
void CGridCtrl::SetPrintMarginInfo(int headerHeight, int footerHeight, int leftMargin, int rightMargin, int topMargin,
                                   int bottomMargin, int gap) {
    const auto take = [](int& member, int value) {
        if (value >= 0)
            member = value;
    };
    take(m_nHeaderHeight, headerHeight);
    take(m_nFooterHeight, footerHeight);
    take(m_nLeftMargin, leftMargin);
    take(m_nRightMargin, rightMargin);
    take(m_nTopMargin, topMargin);
    take(m_nBottomMargin, bottomMargin);
    take(m_nGap, gap);
}

void CGridCtrl::GetPrintMarginInfo(int& headerHeight, int& footerHeight, int& leftMargin, int& rightMargin,
                                   int& topMargin, int& bottomMargin, int& gap) const {
    headerHeight = m_nHeaderHeight;
    footerHeight = m_nFooterHeight;
    leftMargin = m_nLeftMargin;
    rightMargin = m_nRightMargin;
    topMargin = m_nTopMargin;
    bottomMargin = m_nBottomMargin;
    gap = m_nGap;
}

// Prints the whole grid and answers FALSE when the dialog is cancelled, there is no printer, or
// the document or one of its pages fails. A dialog passed in is used as it is, without being shown
// here.
BOOL CGridCtrl::Print(CPrintDialog* dialog) {
    std::unique_ptr<CPrintDialog> own;
    // The grid's own dialog offers neither page numbers nor a selection, as the loop below prints
    // from the first page to the last.
    if (!dialog) {
        own = std::make_unique<CPrintDialog>(false, PD_ALLPAGES | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOPAGENUMS |
                                                        PD_HIDEPRINTTOFILE | PD_NOSELECTION);
        if (own->DoModal() != IDOK)
            return FALSE;
        dialog = own.get();
    }
    HDC printer = dialog->GetPrinterDC();
    if (!printer)
        return FALSE; // no printer to print on
    CDC dc;
    dc.m_hDC = printer;
    dc.m_bPrinting = true;

    CString name = applicationTitle();
    if (name.IsEmpty())
        name = ancestorTitle(GetSafeHwnd());
    DOCINFOW document{};
    document.cbSize = sizeof document;
    // The document info only points to the text, so `name` has to live until StartDocW has
    // returned.
    document.lpszDocName = name;
    bool succeeded = ::StartDocW(printer, &document) > 0;

    CPrintInfo info;
    info.m_rectDraw = CRect(0, 0, ::GetDeviceCaps(printer, HORZRES), ::GetDeviceCaps(printer, VERTRES));
    OnBeginPrinting(&dc, &info);
    // The last page is known only after OnBeginPrinting has set it in `info`. The loop ends at the
    // first page that fails, and OnEndPrinting runs in either case.
    for (UINT page = info.GetMinPage(); succeeded && page <= info.GetMaxPage(); ++page) {
        ::StartPage(printer);
        info.m_nCurPage = page;
        OnPrint(&dc, &info);
        succeeded = ::EndPage(printer) > 0;
    }
    OnEndPrinting(&dc, &info);
    if (succeeded)
        succeeded = ::EndDoc(printer) > 0;
    else
        ::AbortDoc(printer);
    // The handle was only lent to `dc`, so it is taken back before `dc` goes out of scope. It is
    // deleted here just for the dialog made here; with a caller's dialog it stays the caller's.
    dc.m_hDC = nullptr;
    if (own)
        ::DeleteDC(printer);
    return succeeded;
}

// Works out everything OnPrint needs and sets the last page in `info`. Without a window there is
// no screen resolution to compare with, so it returns with the earlier font and sizes untouched.
void CGridCtrl::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
    if (!dc || !dc->GetSafeHdc() || !info || !GetSafeHwnd())
        return;
    CClientDC screen(this);
    if (!screen.GetSafeHdc())
        return;
    HDC printer = dc->GetSafeHdc();
    const int printerX = ::GetDeviceCaps(printer, LOGPIXELSX), printerY = ::GetDeviceCaps(printer, LOGPIXELSY);
    const int screenX = ::GetDeviceCaps(screen.GetSafeHdc(), LOGPIXELSX);
    const int screenY = ::GetDeviceCaps(screen.GetSafeHdc(), LOGPIXELSY);

    m_PrinterFont.DeleteObject();
    // A negative height asks for a character height of ten logical units. OnPrint maps the logical
    // page onto the paper, so the text grows with the cells instead of staying ten printer dots
    // high.
    m_PrinterFont.CreateFont(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                             CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Arial");
    const HGDIOBJ previous = ::SelectObject(printer, m_PrinterFont);
    SIZE extent{};
    ::GetTextExtentPoint32W(printer, L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ", 52, &extent);
    // The average letter width and the text height, in whole units: an extent of 312 for 52
    // letters gives 6. Margins, gap, header and footer are multiples of this size.
    m_CharSize = CSize(extent.cx / 52, extent.cy);
    m_PaperSize = CSize(::GetDeviceCaps(printer, HORZRES), ::GetDeviceCaps(printer, VERTRES));
    // At screen size, the paper is converted from printer dots to screen units: 4800 dots at 600
    // per inch on a 96 per inch screen give 768, and three quarters of that is 576. Multiplying
    // before dividing keeps the precision. A resolution of zero gives a zero size instead of a
    // division by zero.
    if (m_bWysiwygPrinting) {
        m_LogicalPageSize.cx = printerX ? m_PaperSize.cx * screenX / printerX * 3 / 4 : 0;
        m_LogicalPageSize.cy = printerY ? m_PaperSize.cy * screenY / printerY * 3 / 4 : 0;
    } else {
        // When scaling, the logical page is as wide as the whole grid with its margins, and its
        // height follows the paper's proportions: a width of 1000 on paper of 5000 by 7000 gives a
        // height of 1400.
        m_LogicalPageSize.cx = GetVirtualWidth() + (m_nLeftMargin + m_nRightMargin) * m_CharSize.cx;
        m_LogicalPageSize.cy = MulDiv(m_LogicalPageSize.cx, m_PaperSize.cy, std::max<int>(m_PaperSize.cx, 1));
    }
    // What remains for body rows once header, footer, both gaps and the heading rows are taken
    // off. The heading rows count on every page because they are repeated there.
    m_nPageHeight =
        m_LogicalPageSize.cy - (m_nHeaderHeight + m_nFooterHeight + 2 * m_nGap) * m_CharSize.cy - GetFixedRowHeight();
    // The room for body columns only, as the fixed columns are repeated on every page. If nothing
    // is left, pageEnd still puts one column on each page.
    m_nPageWidth = m_LogicalPageSize.cx - GetFixedColumnWidth() - (m_nLeftMargin + m_nRightMargin) * m_CharSize.cx;
    // The number of pages side by side. Scaled printing fits all columns on one page, so it is 1
    // there.
    m_nPageMultiplier = m_bWysiwygPrinting ? pagesOf(m_columns, m_nFixedCols, m_nCols, m_nPageWidth) : 1;
    m_nNumPages = printPagesDown() * m_nPageMultiplier;
    info->SetMaxPage(m_nNumPages);
    info->m_nCurPage = 1;
    ::SelectObject(printer, previous);
}

// Relies on m_nPageHeight, so it is meaningful only after OnBeginPrinting has set it. A grid
// without body rows still counts as one page down.
int CGridCtrl::printPagesDown() const {
    return pagesOf(m_rows, m_nFixedRows, m_nRows, m_nPageHeight);
}

// Draws the page in info->m_nCurPage, in the order header, row headings, column headings, body,
// footer. The row and column each page starts with are worked out afresh, so pages do not depend
// on the one printed before.
void CGridCtrl::OnPrint(CDC* dc, CPrintInfo* info) {
    if (!dc || !dc->GetSafeHdc() || !info)
        return;
    HDC hdc = dc->GetSafeHdc();
    const HGDIOBJ previousFont = ::SelectObject(hdc, m_PrinterFont);
    ::SetMapMode(hdc, MM_ANISOTROPIC);
    ::SetWindowExtEx(hdc, m_LogicalPageSize.cx, m_LogicalPageSize.cy, nullptr);
    ::SetViewportExtEx(hdc, m_PaperSize.cx, m_PaperSize.cy, nullptr);

    // A negative window origin moves the drawing right: a margin of 4 characters of 6 units makes
    // the origin -24, so x = 0 lands 24 units from the edge.
    const int left = -m_nLeftMargin * m_CharSize.cx;
    ::SetWindowOrgEx(hdc, left, 0, nullptr);
    info->m_rectDraw = CRect(0, 0, m_LogicalPageSize.cx - (m_nLeftMargin + m_nRightMargin) * m_CharSize.cx,
                             m_nHeaderHeight * m_CharSize.cy);
    PrintHeader(dc, info);
    // Puts y = 0 below header, gap and heading rows, where the first body row and its row headings
    // begin.
    int originY = -(m_nHeaderHeight * m_CharSize.cy) - m_nGap * m_CharSize.cy - GetFixedRowHeight();
    ::SetWindowOrgEx(hdc, left, originY, nullptr);

    // Keeps the divisions below from dividing by zero.
    const int across = std::max(m_nPageMultiplier, 1);
    const int page = int(info->m_nCurPage);
    // Pages run across first, then down. With 3 across, page 5 is row band 2 and column band 2;
    // page 6 divides evenly, so it stays in row band 2 and takes column band 3.
    const int rowBand = page / across + (page % across ? 1 : 0);
    const int columnBand = page % across ? page % across : across;
    m_nCurrPrintRow = m_nFixedRows;
    // Repeats the page breaks from the first body row up to this band, with the same limit that
    // counted the pages.
    for (int band = 1; band < rowBand; ++band)
        m_nCurrPrintRow = pageEnd(m_rows, m_nCurrPrintRow, m_nRows, m_nPageHeight);
    m_nPrintColumn = m_nFixedCols;
    for (int band = 1; band < columnBand; ++band)
        m_nPrintColumn = pageEnd(m_columns, m_nPrintColumn, m_nCols, m_nPageWidth);

    // Has to come before printBody, which moves m_nCurrPrintRow past the page's rows.
    PrintRowButtons(dc, info);

    info->m_rectDraw.bottom = GetFixedRowHeight();
    // Moves y = 0 back up to the top of the heading rows.
    originY += GetFixedRowHeight();
    ::SetWindowOrgEx(hdc, left, originY, nullptr);
    // PrintFixedRowCells takes the fixed columns' width off again, so for the headings it is added
    // here. It must be undone afterwards, because printBody and the next page use the plain width.
    m_nPageWidth += GetFixedColumnWidth();
    // On the first column band the headings run from column 0 in a single pass. On later bands
    // PrintColumnHeadings prints the fixed columns first and then goes on from m_nPrintColumn. The
    // member is set back because printBody starts from it.
    if (m_nPrintColumn == m_nFixedCols) {
        m_nPrintColumn = 0;
        PrintColumnHeadings(dc, info);
        m_nPrintColumn = m_nFixedCols;
    } else {
        PrintColumnHeadings(dc, info);
    }
    m_nPageWidth -= GetFixedColumnWidth();
    ::SetWindowOrgEx(hdc, left - GetFixedColumnWidth(), originY - GetFixedRowHeight(), nullptr);

    // The origin now lies past the fixed rows and columns, so 0,0 is the corner of the first body
    // cell. A page without body rows gets neither body nor footer.
    if (m_nCurrPrintRow < m_nRows) {
        printBody(dc);
        // The origin set next puts y = 0 one footer height above the page's end: with a page of
        // 1400 and a footer of 30, drawing starts at 1370.
        info->m_rectDraw.bottom = m_nFooterHeight * m_CharSize.cy;
        ::SetWindowOrgEx(hdc, left, m_nFooterHeight * m_CharSize.cy - m_LogicalPageSize.cy, nullptr);
        PrintFooter(dc, info);
    }
    ::SetWindowOrgEx(hdc, 0, 0, nullptr);
    ::SelectObject(hdc, previousFont);
}

// Draws with whatever pen is selected. PrintHeader leaves the black stock pen selected for the
// lines that follow.
void CGridCtrl::printLine(CDC* dc, int x1, int y1, int x2, int y2) {
    ::MoveToEx(dc->GetSafeHdc(), x1, y1, nullptr);
    ::LineTo(dc->GetSafeHdc(), x2, y2);
}

// Starts one unit further left except in column 0, so that it meets the right-hand line of the
// cell before it. Does nothing when horizontal lines are off.
void CGridCtrl::PrintedCell::topLine(int y) const {
    if (horizontal)
        grid->printLine(dc, column == 0 ? rect.left : rect.left - 1, y, rect.right, y);
}

// Starts one unit higher to meet the line of the row above, unless the cell is flush with the top.
void CGridCtrl::PrintedCell::leftLine(int x) const {
    if (vertical)
        grid->printLine(dc, x, flushTop ? rect.top : rect.top - 1, x, rect.bottom);
}

// Draws the cell and then its bottom and right lines, so the cell's own painting cannot cover
// them. Neighbours share lines this way; the caller uses the result to add top and left lines at
// the outer edges. A position without a cell still gets its lines.
CGridCtrl::PrintedCell CGridCtrl::printCell(CDC* dc, int row, int column, const CRect& rect, bool flushTop) {
    if (CGridCellBase* cell = GetCell(row, column))
        cell->PrintCell(dc, row, column, rect);
    const PrintedCell printed{this,
                              dc,
                              rect,
                              column,
                              flushTop,
                              m_nGridLines == GVL_HORZ || m_nGridLines == GVL_BOTH,
                              m_nGridLines == GVL_VERT || m_nGridLines == GVL_BOTH};
    if (printed.horizontal)
        printLine(dc, column == 0 ? rect.left : rect.left - 1, rect.bottom, rect.right, rect.bottom);
    if (printed.vertical)
        printLine(dc, rect.right, flushTop ? rect.top : rect.top - 1, rect.right, rect.bottom);
    return printed;
}

void CGridCtrl::printBody(CDC* dc) {
    HDC hdc = dc->GetSafeHdc();
    // Both ends are fixed before the loop, because the loop itself advances m_nCurrPrintRow.
    const int rowEnd = pageEnd(m_rows, m_nCurrPrintRow, m_nRows, m_nPageHeight);
    const int columnEnd = pageEnd(m_columns, m_nPrintColumn, m_nCols, m_nPageWidth);
    // A single row or column larger than the page is printed clipped to it.
    const int saved = ::SaveDC(hdc);
    ::IntersectClipRect(hdc, -1, -1, m_nPageWidth + 1, m_nPageHeight + 1);
    const int firstRow = m_nCurrPrintRow;
    CRect rect;
    // Edges are inclusive, so starting at -1 puts the first cell at 0. Rows of 20 and 15 cover 0
    // to 19 and 20 to 34.
    rect.bottom = -1;
    for (int row = firstRow; row < rowEnd; ++row, ++m_nCurrPrintRow) {
        rect.top = rect.bottom + 1;
        rect.bottom = rect.top + GetRowHeight(row) - 1;
        rect.right = -1;
        for (int column = m_nPrintColumn; column < columnEnd; ++column) {
            rect.left = rect.right + 1;
            rect.right = rect.left + GetColumnWidth(column) - 1;
            const PrintedCell printed = printCell(dc, row, column, rect, row == firstRow);
            // Row 0 is in the body only when there are no fixed rows, and then no heading has
            // drawn the line above it. The same goes for column 0 and the line to its left.
            if (row == 0)
                printed.topLine(rect.top);
            if (column == 0)
                printed.leftLine(rect.left);
        }
    }
    ::RestoreDC(hdc, saved);
}

// Centres the title of the nearest titled ancestor window and puts the application's title on the
// right; an empty title is left out. The inner block gives the normal font back before the line is
// drawn.
void CGridCtrl::PrintHeader(CDC* dc, CPrintInfo* info) {
    HDC hdc = dc->GetSafeHdc();
    const CString application = applicationTitle();
    const CString window = ancestorTitle(GetSafeHwnd());
    {
        const BoldFont bold(hdc, m_PrinterFont);
        const int mode = ::SetBkMode(hdc, TRANSPARENT);
        CRect rect = info->m_rectDraw;
        if (!window.IsEmpty())
            ::DrawTextW(hdc, window, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        rect = info->m_rectDraw;
        if (!application.IsEmpty())
            ::DrawTextW(hdc, application, -1, &rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        ::SetBkMode(hdc, mode);
    }
    ::SelectObject(hdc, ::GetStockObject(BLACK_PEN));
    printLine(dc, info->m_rectDraw.left, info->m_rectDraw.bottom, info->m_rectDraw.right, info->m_rectDraw.bottom);
}

// The page total comes from `info`, so it is the one OnBeginPrinting set. The line goes along the
// top of the band, mirroring the header's line along its bottom.
void CGridCtrl::PrintFooter(CDC* dc, CPrintInfo* info) {
    HDC hdc = dc->GetSafeHdc();
    const CString pages = CString::formatted(L"Page %d of %d", int(info->m_nCurPage), int(info->GetMaxPage()));
    wchar_t when[128] = {};
    const std::time_t now = std::time(nullptr);
    std::wcsftime(when, 128, L"%c", std::localtime(&now));
    ::SelectObject(hdc, ::GetStockObject(BLACK_PEN));
    printLine(dc, info->m_rectDraw.left, info->m_rectDraw.top, info->m_rectDraw.right, info->m_rectDraw.top);
    const BoldFont bold(hdc, m_PrinterFont);
    const int mode = ::SetBkMode(hdc, TRANSPARENT);
    // The footer follows the body, so its colour is set outright instead of relying on what the
    // cells left.
    const COLORREF colour = ::SetTextColor(hdc, RGB(0, 0, 0));
    CRect rect = info->m_rectDraw;
    ::DrawTextW(hdc, pages, -1, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    rect = info->m_rectDraw;
    ::DrawTextW(hdc, when, -1, &rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    ::SetTextColor(hdc, colour);
    ::SetBkMode(hdc, mode);
}

void CGridCtrl::PrintColumnHeadings(CDC* dc, CPrintInfo*) {
    HDC hdc = dc->GetSafeHdc();
    const HGDIOBJ previous = ::SelectObject(hdc, m_PrinterFont);
    BOOL first = TRUE;
    CRect rect;
    rect.bottom = -1;
    for (int row = 0; row < m_nFixedRows; ++row) {
        rect.top = rect.bottom + 1;
        rect.bottom = rect.top + GetRowHeight(row) - 1;
        rect.right = -1;
        if (m_nPrintColumn >= m_nFixedCols) {
            // The fixed columns' pass may use up the flag. It is handed back so that the columns
            // after them draw a left line of their own.
            const BOOL before = first;
            PrintFixedRowCells(0, m_nFixedCols, row, rect, dc, first);
            first = before;
        }
        PrintFixedRowCells(m_nPrintColumn, m_nCols, row, rect, dc, first);
    }
    ::SelectObject(hdc, previous);
}

// `rect` and `first` are shared with the caller: a second call for the same row continues at the
// right edge where the first one stopped.
void CGridCtrl::PrintFixedRowCells(int firstColumn, int stopColumn, int& row, CRect& rect, CDC* dc, BOOL& first) {
    // The fixed columns always print; the others stop where the body's columns stop, also on the first band, whose
    // headings run from column 0 across the fixed columns into the body's.
    const int end = stopColumn <= m_nFixedCols
                        ? stopColumn
                        : std::min(stopColumn, pageEnd(m_columns, std::max(firstColumn, m_nFixedCols), stopColumn,
                                                       m_nPageWidth - GetFixedColumnWidth()));
    for (int column = firstColumn; column < end; ++column) {
        rect.left = rect.right + 1;
        rect.right = rect.left + GetColumnWidth(column) - 1;
        const PrintedCell printed = printCell(dc, row, column, rect, row == 0);
        if (row == 0)
            printed.topLine(rect.top);
        // The left line is drawn once, just outside the first cell, and clearing the flag keeps
        // later cells from repeating it.
        if (first && printed.vertical) {
            printed.leftLine(rect.left - 1);
            first = FALSE;
        }
    }
}

// Prints the fixed columns beside this page's rows, column by column. It reads m_nCurrPrintRow
// without moving it and ends at the row where printBody ends, so headings and rows line up.
void CGridCtrl::PrintRowButtons(CDC* dc, CPrintInfo*) {
    HDC hdc = dc->GetSafeHdc();
    const HGDIOBJ previous = ::SelectObject(hdc, m_PrinterFont);
    const int rowEnd = pageEnd(m_rows, m_nCurrPrintRow, m_nRows, m_nPageHeight);
    BOOL first = TRUE;
    CRect rect;
    rect.right = -1;
    for (int column = 0; column < m_nFixedCols; ++column) {
        rect.left = rect.right + 1;
        rect.right = rect.left + GetColumnWidth(column) - 1;
        rect.bottom = -1;
        for (int row = m_nCurrPrintRow; row < rowEnd; ++row) {
            rect.top = rect.bottom + 1;
            rect.bottom = rect.top + GetRowHeight(row) - 1;
            const PrintedCell printed = printCell(dc, row, column, rect, row == 0);
            if (first && printed.horizontal) {
                printed.topLine(rect.top - 1);
                first = FALSE;
            }
            if (column == 0)
                printed.leftLine(rect.left);
        }
    }
    ::SelectObject(hdc, previous);
}

// OnPrint has selected the earlier font again by now, so the printer font is free to be deleted.
void CGridCtrl::OnEndPrinting(CDC*, CPrintInfo*) {
    m_PrinterFont.DeleteObject();
}
