// Printing onto a metafile: pages, repeated headings, and rows larger than a page.

#include "platform/printing/CPrintDialog.h"
#include "platform/printing/CPrintInfo.h"
#include "tests/grid/GridFixture.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <tuple>

namespace {

// Notes which cells printed themselves, and on which page.
class CountedCell : public CGridCell {
    DECLARE_DYNCREATE(CountedCell)

public:
    // Maps row and column to the pages on which that cell printed itself, in printing order; a
    // cell printed twice on one page lists the page twice. It is static because the grid makes the
    // cells from their runtime class, so a test has no object to ask. It outlives a test and has
    // to be cleared for the next.
    static inline std::map<std::pair<int, int>, std::vector<UINT>> printed;
    // Set by printAll before each page, because PrintCell is not told which page it prints on.
    static inline UINT page = 0;

    // The call is noted before the base class prints, so it counts whatever the base class
    // returns.
    BOOL PrintCell(CDC* dc, int row, int column, CRect rect) override {
        printed[{row, column}].push_back(page);
        return CGridCell::PrintCell(dc, row, column, rect);
    }
};
IMPLEMENT_DYNCREATE(CountedCell, CGridCell)

class PrintingTest : public GridTest {
protected:
    // The cell type is chosen before any row or column is added, so that the cells made for them
    // are CountedCells.
    PrintingTest() {
        CountedCell::printed.clear();
        grid.SetDefaultCellType(const_cast<CRuntimeClass*>(RUNTIME_CLASS(CountedCell)));
        grid.SetColumnCount(3);
        grid.SetRowCount(1);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        grid.SetColumnWidth(-1, 200);
        grid.SetRowHeight(0, 20);
        // Without a reference context the metafile takes its size and resolution from the display.
        // The tests therefore ask GetDeviceCaps for them and assume no paper size.
        metafile = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
        dc.m_hDC = metafile;
        dc.m_bPrinting = true;
    }
    // The context has to let go of the handle first: CloseEnhMetaFile ends that handle and returns
    // another one, for the finished metafile, which is then deleted.
    ~PrintingTest() override {
        dc.m_hDC = nullptr;
        DeleteEnhMetaFile(CloseEnhMetaFile(metafile));
    }

    /// The height per page that the rows may take, worked out as the printing does.
    int bodyHeight() {
        CFont font;
        font.CreateFont(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH, L"Arial");
        const SelectedObject selected(metafile, font);
        SIZE extent{};
        GetTextExtentPoint32W(metafile, L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ", 52, &extent);
        const int charWidth = extent.cx / 52, charHeight = extent.cy;
        // The page is as wide as the grid plus eight characters, and its height follows from the
        // proportions of the paper. With three columns of 200, characters of 5 x 12 and paper of
        // 1000 x 1500, the width is 640 and the height 960, which leaves 960 - 72 - 20 = 868 for
        // the rows.
        const int pageWidth = grid.GetVirtualWidth() + 8 * charWidth;
        const int pageHeight = MulDiv(pageWidth, GetDeviceCaps(metafile, VERTRES), GetDeviceCaps(metafile, HORZRES));
        return pageHeight - 6 * charHeight - grid.GetFixedRowHeight();
    }

    // OnBeginPrinting has to come first, since it settles the number of pages that the loop runs
    // to. The notes in CountedCell are not cleared here, so a second run adds to those of the
    // first.
    UINT printAll() {
        CPrintInfo info;
        grid.OnBeginPrinting(&dc, &info);
        for (UINT page = 1; page <= info.GetMaxPage(); ++page) {
            info.m_nCurPage = CountedCell::page = page;
            grid.OnPrint(&dc, &info);
        }
        grid.OnEndPrinting(&dc, &info);
        return info.GetMaxPage();
    }

    // The fixture owns this handle and dc holds the same one, so a test that replaces it has to
    // set both.
    HDC metafile;
    CDC dc;
};

} // namespace

TEST_F(PrintingTest, EveryRowOnceAndHeadingsOnEveryPage) {
    const int body = bodyHeight();
    ASSERT_GT(body, 40);
    grid.SetRowCount(6);
    // Halving rounds down, so two rows still fit on a page when the body is odd: 101 gives 50 +
    // 50.
    for (int row = 1; row < 6; ++row)
        grid.SetRowHeight(row, body / 2);
    grid.SetRowHeight(3, body * 3); // larger than a page: alone, clipped
    // Rows 1 and 2 fill a page exactly, 3 has its own, 4 and 5 share the last.
    EXPECT_EQ(printAll(), 3u);
    // Looking up a cell that was not printed adds an empty list, so a missing row shows up as a
    // size of 0.
    for (int row = 1; row < 6; ++row)
        EXPECT_EQ(CountedCell::printed[std::pair(row, 1)].size(), 1u) << "row " << row;
    // One element of value 2, not the list {1, 2}: the row is printed on page 2 only and does not
    // continue on further pages, although it is three bodies high.
    EXPECT_EQ(CountedCell::printed[std::pair(3, 1)], std::vector<UINT>(1, 2));
    EXPECT_EQ(CountedCell::printed[std::pair(4, 2)], std::vector<UINT>(1, 3));
    EXPECT_EQ(CountedCell::printed[std::pair(0, 1)], (std::vector<UINT>{1, 2, 3})) << "the column headings";
    EXPECT_EQ(CountedCell::printed[std::pair(5, 0)], std::vector<UINT>(1, 3)) << "the row headings beside their rows";
}

TEST_F(PrintingTest, WysiwygPagesGoAcrossThenDown) {
    grid.EnableWysiwygPrinting(TRUE);
    grid.SetColumnCount(30);
    grid.SetColumnWidth(-1, 200);
    grid.SetRowCount(4);
    CPrintInfo info;
    // This first round only asks for the number of pages; printAll begins again with page
    // information of its own.
    grid.OnBeginPrinting(&dc, &info);
    const UINT pages = info.GetMaxPage();
    grid.OnEndPrinting(&dc, &info);
    EXPECT_GE(pages, 2u);
    CountedCell::printed.clear();
    printAll();
    // Headings repeat from page to page, so row 0 and column 0 are left out of the sum.
    size_t cells = 0;
    for (const auto& [place, onPages] : CountedCell::printed)
        if (place.first > 0 && place.second > 0)
            cells += onPages.size();
    EXPECT_EQ(cells, 3u * 29u) << "every body cell once";
}

TEST_F(PrintingTest, HeadingsStopWhereTheBodyOfTheirPageStops) {
    // One fixed column of 100 and six of 300, printed at screen size.
    grid.EnableWysiwygPrinting(TRUE);
    grid.SetColumnCount(7);
    grid.SetRowCount(2);
    grid.SetColumnWidth(0, 100);
    for (int column = 1; column < 7; ++column)
        grid.SetColumnWidth(column, 300);
    grid.SetRowHeight(1, 20);

    // The body's width as the printing works it out: three quarters of the paper at the screen's resolution, less
    // the fixed column and margins of two characters on either side.
    CFont font;
    font.CreateFont(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS,
                    DEFAULT_QUALITY, DEFAULT_PITCH, L"Arial");
    SIZE extent{};
    {
        const SelectedObject selected(metafile, font);
        GetTextExtentPoint32W(metafile, L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ", 52, &extent);
    }
    CClientDC screen(&grid);
    const int paper = GetDeviceCaps(metafile, HORZRES);
    // Multiplying before dividing keeps the precision in whole numbers. Paper 5000 wide at 600
    // dots per inch on a screen of 96 gives 5000 * 96 / 600 = 800, and three quarters of that is
    // 600. With characters 5 wide the body is then 600 - 100 - 20 = 480, room for one column of
    // 300.
    const int page = paper * GetDeviceCaps(screen, LOGPIXELSX) / GetDeviceCaps(metafile, LOGPIXELSX) * 3 / 4;
    const int body = page - 100 - 4 * (extent.cx / 52);
    // A page takes as many columns of 300 as fit, and at least one.
    const int perPage = std::max(1, body / 300);
    // With all six columns on one page there would be no break at which headings and body could
    // differ.
    ASSERT_LT(perPage, 6) << "the columns need more than one page";
    // Rounds up, so that a last page that is only partly filled counts too: four columns to a page
    // give 9 / 4 = 2 pages.
    const UINT pages = UINT((6 + perPage - 1) / perPage);
    EXPECT_EQ(printAll(), pages);

    for (UINT onPage = 1; onPage <= pages; ++onPage) {
        // Body columns count from 1. With four to a page, page 2 starts at 1 + 4 = 5 and ends at
        // 6, the smaller of 6 and 8.
        const int first = 1 + int(onPage - 1) * perPage, last = std::min(6, int(onPage) * perPage);
        for (int column = 0; column < 7; ++column) {
            const auto printedOn = [&](int row) {
                const std::vector<UINT>& all = CountedCell::printed[std::pair(row, column)];
                return std::count(all.begin(), all.end(), onPage) > 0;
            };
            // The fixed column heads the rows of every page.
            const bool onThisPage = column == 0 || (column >= first && column <= last);
            EXPECT_EQ(printedOn(1), onThisPage) << "body, page " << onPage << ", column " << column;
            EXPECT_EQ(printedOn(0), onThisPage) << "heading, page " << onPage << ", column " << column;
        }
    }
}

TEST_F(PrintingTest, MarginsAndFailures) {
    int values[7];
    grid.GetPrintMarginInfo(values[0], values[1], values[2], values[3], values[4], values[5], values[6]);
    EXPECT_EQ(std::vector<int>(values, values + 7), (std::vector<int>{2, 2, 4, 4, 1, 1, 1}));
    // A value of -1 leaves a margin as it is, while 0 is stored like other values, so only the
    // second and the last one change.
    grid.SetPrintMarginInfo(-1, 3, -1, -1, -1, -1, 0);
    grid.GetPrintMarginInfo(values[0], values[1], values[2], values[3], values[4], values[5], values[6]);
    EXPECT_EQ(std::vector<int>(values, values + 7), (std::vector<int>{2, 3, 4, 4, 1, 1, 0}));

    CPrintDialog noPrinter(false);
    EXPECT_FALSE(grid.Print(&noPrinter)) << "without a printer nothing is printed";
    CPrintDialog onMetafile(false);
    // The dialog only borrows the handle, which is taken back after printing because the fixture
    // still has to close it.
    onMetafile.m_pd.hDC = metafile;
    const bool printed = grid.Print(&onMetafile);
    onMetafile.m_pd.hDC = nullptr;
    // StartDocW returns a value above zero on success. Asking it directly tells which result Print
    // owes, so the test does not depend on whether a metafile accepts a document.
    EXPECT_EQ(printed, StartDocW(metafile, nullptr) > 0) << "a document that cannot start is a failure";
}

namespace {

// The end points stay in the order drawn, so the same line drawn from its other end is a different
// segment.
struct Segment {
    int x1, y1, x2, y2;
    bool operator==(const Segment&) const = default;
    bool operator<(const Segment& o) const { return std::tie(x1, y1, x2, y2) < std::tie(o.x1, o.y1, o.x2, o.y2); }
};

// Lets a failed comparison print the coordinates of the segments instead of their bytes.
std::ostream& operator<<(std::ostream& out, const Segment& s) {
    return out << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

// The segments drawn with the black stock pen, in the order drawn. Cells draw their raised edges with pens of their
// own, which are left out.
std::vector<Segment> blackLinesOf(HENHMETAFILE metafile) {
    // What the records have set up so far. A new device context has the black pen selected and its
    // position at 0, 0, hence the initial values.
    struct State {
        std::set<DWORD> pens;
        bool black = true;
        POINT at{};
        std::vector<Segment> lines;
    } state;
    // The callback has to be a plain function pointer, so the lambda captures nothing and gets the
    // state through the last parameter.
    const auto visit = [](HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) -> int {
        auto& s = *reinterpret_cast<State*>(data);
        switch (record->iType) {
        case EMR_CREATEPEN: s.pens.insert(reinterpret_cast<const EMRCREATEPEN*>(record)->ihPen); break;
        case EMR_EXTCREATEPEN: s.pens.insert(reinterpret_cast<const EMREXTCREATEPEN*>(record)->ihPen); break;
        // The record does not tell what kind of object is selected. Only handles noted as pens
        // switch black off, so selecting a font or a brush leaves it alone.
        case EMR_SELECTOBJECT: {
            const DWORD object = reinterpret_cast<const EMRSELECTOBJECT*>(record)->ihObject;
            if (object == (ENHMETA_STOCK_OBJECT | BLACK_PEN))
                s.black = true;
            else if (s.pens.count(object))
                s.black = false;
            break;
        }
        case EMR_MOVETOEX: {
            const POINTL p = reinterpret_cast<const EMRMOVETOEX*>(record)->ptl;
            s.at = {p.x, p.y};
            break;
        }
        case EMR_LINETO: {
            const POINTL p = reinterpret_cast<const EMRLINETO*>(record)->ptl;
            if (s.black)
                s.lines.push_back({int(s.at.x), int(s.at.y), int(p.x), int(p.y)});
            // The position moves on for lines in other pens as well, because the next line starts
            // where this one ended.
            s.at = {p.x, p.y};
            break;
        }
        default: break;
        }
        // Zero would end the enumeration at this record.
        return 1;
    };
    // The callback reads the records without playing them, so neither a device context nor a
    // rectangle is needed.
    EnumEnhMetaFile(nullptr, metafile, visit, &state, nullptr);
    return state.lines;
}

} // namespace

TEST_F(PrintingTest, GridLinesJoinAcrossHeadingsAndBody) {
    grid.SetRowCount(2);
    grid.SetRowHeight(1, 20);
    // One fixed column of 200 and two body columns, one heading row and one body row of 20 each. A line starts one
    // pixel early where it continues the line of the cell before it; the row headings also close the line above.
    const std::vector<Segment> headings = {{0, 19, 199, 19},   {199, 0, 199, 19}, {0, 0, 199, 0},   {-1, 0, -1, 19},
                                           {199, 19, 399, 19}, {399, 0, 399, 19}, {199, 0, 399, 0}, {399, 19, 599, 19},
                                           {599, 0, 599, 19},  {399, 0, 599, 0}};
    const std::vector<Segment> rowHeadings = {{0, 19, 199, 19}, {0, -1, 199, -1}, {199, -1, 199, 19}, {0, -1, 0, 19}};
    // Each part counts from an origin of its own: the first body column starts at -1 here, but at
    // 199 among the headings.
    const std::vector<Segment> body = {{-1, 19, 199, 19}, {199, 0, 199, 19}, {199, 19, 399, 19}, {399, 0, 399, 19}};
    for (const int mode : {GVL_NONE, GVL_HORZ, GVL_VERT, GVL_BOTH}) {
        grid.SetGridLines(mode);
        // The lists hold 6 + 2 + 2 horizontal and 4 + 2 + 2 vertical segments, so GVL_HORZ expects
        // 10, GVL_VERT 8 and GVL_NONE an empty list.
        std::vector<Segment> expected;
        for (const auto* part : {&headings, &rowHeadings, &body})
            for (const Segment& s : *part)
                if ((s.y1 == s.y2 && (mode & GVL_HORZ)) || (s.x1 == s.x2 && (mode & GVL_VERT)))
                    expected.push_back(s);
        std::sort(expected.begin(), expected.end());

        ASSERT_EQ(printAll(), 1u);
        // The records can be read only once the metafile is closed, which ends its context. Each
        // mode therefore needs a new metafile, and the last one is left for the destructor.
        const HENHMETAFILE pages = CloseEnhMetaFile(metafile);
        std::vector<Segment> lines = blackLinesOf(pages);
        DeleteEnhMetaFile(pages);
        metafile = dc.m_hDC = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);

        ASSERT_GE(lines.size(), 2u) << "mode " << mode;
        // The header's rule comes first and the footer's last, whatever the mode.
        lines.erase(lines.end() - 1);
        // Both rules have to go before the sorting, which would lose their places at the front and
        // the back.
        lines.erase(lines.begin());
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines, expected) << "mode " << mode;
    }
}
