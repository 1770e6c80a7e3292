// Printing onto a metafile: pages, repeated headings, and rows larger than a page.

#include "platform/printing/CPrintDialog.h"
#include "platform/printing/CPrintInfo.h"
#include "tests/grid/GridFixture.h"

#include <map>

namespace {

// Notes which cells printed themselves, and on which page.
class CountedCell : public CGridCell {
    DECLARE_DYNCREATE(CountedCell)

public:
    static inline std::map<std::pair<int, int>, std::vector<UINT>> printed;
    static inline UINT page = 0;

    BOOL PrintCell(CDC* dc, int row, int column, CRect rect) override {
        printed[{row, column}].push_back(page);
        return CGridCell::PrintCell(dc, row, column, rect);
    }
};
IMPLEMENT_DYNCREATE(CountedCell, CGridCell)

class PrintingTest : public GridTest {
protected:
    PrintingTest() {
        CountedCell::printed.clear();
        grid.SetDefaultCellType(const_cast<CRuntimeClass*>(RUNTIME_CLASS(CountedCell)));
        grid.SetColumnCount(3);
        grid.SetRowCount(1);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        grid.SetColumnWidth(-1, 200);
        grid.SetRowHeight(0, 20);
        metafile = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
        dc.m_hDC = metafile;
        dc.m_bPrinting = true;
    }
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
        const int pageWidth = grid.GetVirtualWidth() + 8 * charWidth;
        const int pageHeight = MulDiv(pageWidth, GetDeviceCaps(metafile, VERTRES), GetDeviceCaps(metafile, HORZRES));
        return pageHeight - 6 * charHeight - grid.GetFixedRowHeight();
    }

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

    HDC metafile;
    CDC dc;
};

} // namespace

TEST_F(PrintingTest, EveryRowOnceAndHeadingsOnEveryPage) {
    const int body = bodyHeight();
    ASSERT_GT(body, 40);
    grid.SetRowCount(6);
    for (int row = 1; row < 6; ++row)
        grid.SetRowHeight(row, body / 2);
    grid.SetRowHeight(3, body * 3); // larger than a page: alone, clipped
    // Rows 1 and 2 fill a page exactly, 3 has its own, 4 and 5 share the last.
    EXPECT_EQ(printAll(), 3u);
    for (int row = 1; row < 6; ++row)
        EXPECT_EQ(CountedCell::printed[std::pair(row, 1)].size(), 1u) << "row " << row;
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
    grid.OnBeginPrinting(&dc, &info);
    const UINT pages = info.GetMaxPage();
    grid.OnEndPrinting(&dc, &info);
    EXPECT_GE(pages, 2u);
    CountedCell::printed.clear();
    printAll();
    size_t cells = 0;
    for (const auto& [place, onPages] : CountedCell::printed)
        if (place.first > 0 && place.second > 0)
            cells += onPages.size();
    EXPECT_EQ(cells, 3u * 29u) << "every body cell once";
}

TEST_F(PrintingTest, MarginsAndFailures) {
    int values[7];
    grid.GetPrintMarginInfo(values[0], values[1], values[2], values[3], values[4], values[5], values[6]);
    EXPECT_EQ(std::vector<int>(values, values + 7), (std::vector<int>{2, 2, 4, 4, 1, 1, 1}));
    grid.SetPrintMarginInfo(-1, 3, -1, -1, -1, -1, 0);
    grid.GetPrintMarginInfo(values[0], values[1], values[2], values[3], values[4], values[5], values[6]);
    EXPECT_EQ(std::vector<int>(values, values + 7), (std::vector<int>{2, 3, 4, 4, 1, 1, 0}));

    CPrintDialog noPrinter(false);
    EXPECT_FALSE(grid.Print(&noPrinter)) << "without a printer nothing is printed";
    CPrintDialog onMetafile(false);
    onMetafile.m_pd.hDC = metafile;
    const bool printed = grid.Print(&onMetafile);
    onMetafile.m_pd.hDC = nullptr;
    EXPECT_EQ(printed, StartDocW(metafile, nullptr) > 0) << "a document that cannot start is a failure";
}
