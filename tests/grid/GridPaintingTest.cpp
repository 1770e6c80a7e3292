// What a grid paints on the screen: its four regions, the grid lines, selection and focus, the sort arrow, a
// redrawn cell, and nothing while drawing is suspended.

#include "grid/cells/GridCellCheck.h"
#include "grid/cells/GridCellCombo.h"
#include "grid/cells/GridURLCell.h"
#include "tests/grid/GridFixture.h"

namespace {

// Three body rows and three body columns of 60 x 20 pixels below one heading row and beside one heading column:
// columns span x = 60c .. 60c + 59 and rows y = 20r .. 20r + 19, so the cells end at (240, 80).
class PaintingTest : public GridTest {
protected:
    PaintingTest() {
        grid.SetRowCount(4);
        grid.SetColumnCount(4);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        grid.SetColumnWidth(-1, 60);
        for (int row = 0; row < 4; ++row)
            grid.SetRowHeight(row, 20);
    }

    void paint() {
        grid.Invalidate();
        grid.UpdateWindow();
    }

    COLORREF at(int x, int y) const { return pixelAt(grid.GetSafeHwnd(), x, y); }

    struct Expected {
        int x, y;
        COLORREF colour;
        const char* what;
    };

    void expectPixels(std::initializer_list<Expected> points) const {
        for (const Expected& point : points)
            EXPECT_EQ(at(point.x, point.y), point.colour) << point.what << " at " << point.x << ", " << point.y;
    }

    static COLORREF system(int index) { return GetSysColor(index); }
    static constexpr COLORREF Lines = RGB(192, 192, 192);
};

} // namespace

TEST_F(PaintingTest, RegionsLinesAndTheAreaBeyondTheCells) {
    paint();
    expectPixels({
        {90, 10, system(COLOR_3DFACE), "inside a heading of the fixed row"},
        {30, 50, system(COLOR_3DFACE), "inside a heading of the fixed column"},
        {90, 50, system(COLOR_WINDOW), "inside a body cell"},
        {119, 50, Lines, "the vertical line on the last pixel column of a body cell"},
        {90, 59, Lines, "the horizontal line on the last pixel row of a body cell"},
        {239, 79, Lines, "the last body cell's corner"},
        {300, 50, system(COLOR_3DSHADOW), "right of the last column"},
        {90, 200, system(COLOR_3DSHADOW), "below the last row"},
        {60, 5, system(COLOR_3DHIGHLIGHT), "the light left edge of a heading"},
        {119, 5, system(COLOR_3DDKSHADOW), "the dark right edge of a heading"},
    });
}

TEST_F(PaintingTest, HiddenRowsTakeNoRoomAndLineModesChooseTheLines) {
    grid.SetRowHeight(2, 0);
    paint();
    expectPixels({
        {90, 39, Lines, "row 1 ends at 39"},
        {90, 59, Lines, "row 3 follows row 1 at once"},
        {90, 79, system(COLOR_3DSHADOW), "no line and no room for the hidden row"},
        {119, 70, system(COLOR_3DSHADOW), "the vertical lines end with the last shown row"},
    });

    const struct {
        int mode;
        bool vertical, horizontal;
    } modes[] = {{GVL_NONE, false, false}, {GVL_HORZ, false, true}, {GVL_VERT, true, false}, {5, false, false}};
    for (const auto& mode : modes) {
        grid.SetGridLines(mode.mode); // repaints by itself
        grid.UpdateWindow();
        EXPECT_EQ(at(119, 30), mode.vertical ? Lines : system(COLOR_WINDOW)) << "mode " << mode.mode;
        EXPECT_EQ(at(90, 39), mode.horizontal ? Lines : system(COLOR_WINDOW)) << "mode " << mode.mode;
    }
}

TEST_F(PaintingTest, SelectedAndFocusCellsPaintThemselves) {
    grid.SetSelectedRange(1, 1, 1, 1);
    grid.SetFocusCell(2, 2);
    paint();
    expectPixels({
        {90, 30, system(COLOR_HIGHLIGHT), "a selected cell is filled"},
        {119, 30, Lines, "its grid line is drawn over the fill"},
        {120, 50, system(COLOR_WINDOWTEXT), "the focus cell's frame, left"},
        {178, 50, system(COLOR_WINDOWTEXT), "the focus cell's frame, right"},
        {150, 50, system(COLOR_WINDOW), "inside the frame of an unselected focus cell"},
    });
    grid.SetFrameFocusCell(FALSE);
    paint();
    EXPECT_EQ(at(120, 50), system(COLOR_WINDOW)) << "no frame";
}

TEST_F(PaintingTest, TheSortColumnsHeadingShowsAnArrow) {
    const auto arrowPixels = [&](int column) {
        int count = 0;
        for (int x = 60 * column + 2; x < 60 * column + 58; ++x)
            for (int y = 2; y < 18; ++y)
                count += at(x, y) == system(COLOR_3DSHADOW);
        return count;
    };
    paint();
    EXPECT_EQ(arrowPixels(2), 0);
    grid.SetSortColumn(2);
    grid.UpdateWindow();
    EXPECT_GT(arrowPixels(2), 0) << "the arrow is drawn in the shadow colour";
    EXPECT_EQ(arrowPixels(1), 0);
    grid.SetItemText(1, 2, L"changed"); // a change in the sort column forgets it
    grid.UpdateWindow();
    EXPECT_EQ(arrowPixels(2), 0);
}

TEST_F(PaintingTest, RedrawCellPaintsAtOnceWithItsLines) {
    paint();
    grid.SetGridLineColor(RGB(255, 0, 0)); // no repaint of its own
    ASSERT_TRUE(grid.RedrawCell(1, 1));
    expectPixels({
        {90, 39, RGB(255, 0, 0), "the redrawn cell's bottom line"},
        {119, 30, RGB(255, 0, 0), "its right line"},
        {179, 30, Lines, "the next cell is not redrawn"},
    });
    grid.SetRowCount(60);
    for (int row = 4; row < 60; ++row)
        grid.SetRowHeight(row, 20);
    grid.SetScrollPos32(SB_VERT, 200);
    EXPECT_FALSE(grid.RedrawCell(1, 1)) << "scrolled out of view";
}

TEST_F(PaintingTest, NothingIsDrawnWhileDrawingIsSuspended) {
    paint();
    grid.SetRedraw(FALSE);
    paint();
    // The buffer is filled with the paint context's background, and no cell, line or region goes onto it.
    const COLORREF blank = RGB(255, 255, 255);
    expectPixels({
        {90, 10, blank, "where a heading was"},
        {119, 50, blank, "where a line was"},
        {300, 50, blank, "where the grid's background was"},
    });
    grid.SetRedraw(TRUE);
    grid.UpdateWindow();
    EXPECT_EQ(at(90, 10), system(COLOR_3DFACE)) << "drawing again repaints the whole window";
}

namespace {

/// The pixels of a rectangle of a device context, read through a bitmap compatible with it.
std::vector<COLORREF> pixelsOf(HDC dc, const CRect& rect) {
    const HDC copy = CreateCompatibleDC(dc);
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, rect.Width(), rect.Height());
    const HGDIOBJ previous = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, rect.Width(), rect.Height(), dc, rect.left, rect.top, SRCCOPY);
    SelectObject(copy, previous);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = rect.Width();
    info.bmiHeader.biHeight = -rect.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    std::vector<COLORREF> pixels(size_t(rect.Width()) * rect.Height());
    GetDIBits(copy, bitmap, 0, rect.Height(), pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(copy);
    return pixels;
}

} // namespace

// Every cell painted with the others looks as it does drawn alone on the background of its region, which is how
// each cell was painted when it gave the context back after drawing: own fonts followed by cells without one, own
// colours, selection and focus, the sort arrow, special cells and texts cut short.
TEST_F(PaintingTest, EachCellPaintedWithTheOthersLooksAsItDoesDrawnAlone) {
    grid.SetRowCount(6);
    grid.SetColumnCount(5);
    grid.SetColumnWidth(-1, 70);
    for (int row = 0; row < 6; ++row)
        grid.SetRowHeight(row, 22);
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 5; ++column)
            grid.SetItemText(row, column, CString::formatted(L"Text %d.%d", row, column));
    LOGFONT bold = *grid.GetDefaultCell(FALSE, FALSE)->GetFont();
    bold.lfWeight = FW_BOLD;
    LOGFONT tall = bold;
    tall.lfHeight = bold.lfHeight * 3 / 2;
    grid.GetCell(1, 1)->SetFont(&bold);
    grid.GetCell(1, 3)->SetFont(&tall);
    grid.GetCell(2, 0)->SetFont(&bold);
    grid.SetItemFgColour(2, 2, RGB(200, 0, 0));
    grid.SetItemBkColour(2, 3, RGB(0, 120, 0));
    grid.SetItemText(3, 1, L"A text far too long for its narrow cell");
    grid.SetItemFormat(3, 2, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    grid.SetCellType(4, 1, const_cast<CRuntimeClass*>(RUNTIME_CLASS(CGridCellCheck)));
    grid.SetCellType(4, 2, const_cast<CRuntimeClass*>(RUNTIME_CLASS(CGridCellCombo)));
    grid.SetCellType(4, 3, const_cast<CRuntimeClass*>(RUNTIME_CLASS(CGridURLCell)));
    grid.SetItemText(4, 3, L"www.example.com");
    grid.GetCell(5, 4)->SetFont(&tall);
    grid.SetSelectedRange(5, 1, 5, 2);
    grid.SetFocusCell(3, 3);
    grid.SetSortColumn(2);
    paint();

    const HWND window = grid.GetSafeHwnd();
    const HDC screen = GetDC(window);
    CRect client;
    grid.GetClientRect(&client);
    const std::vector<COLORREF> painted = pixelsOf(screen, client);
    const HDC alone = CreateCompatibleDC(screen);
    const HBITMAP canvas = CreateCompatibleBitmap(screen, client.Width(), client.Height());
    const HGDIOBJ previous = SelectObject(alone, canvas);
    CDC aloneDC;
    aloneDC.Attach(alone);
    int compared = 0;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 5; ++column) {
            CRect rect;
            ASSERT_TRUE(grid.GetCellRect(row, column, &rect));
            const COLORREF region = grid.GetDefaultCell(row < 1, column < 1)->GetBackClr();
            const HBRUSH brush = CreateSolidBrush(region);
            const CRect inclusive(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
            FillRect(alone, &inclusive, brush);
            DeleteObject(brush);
            CGridCellBase* cell = grid.GetCell(row, column);
            cell->SetCoords(row, column);
            cell->Draw(&aloneDC, row, column, rect, FALSE);
            const std::vector<COLORREF> drawn = pixelsOf(alone, client);
            // The grid lines lie on the last pixel column and row of a body cell and are drawn after the cells.
            const bool body = row >= 1 && column >= 1;
            int differing = 0;
            for (int y = rect.top; y <= rect.bottom - (body ? 1 : 0); ++y)
                for (int x = rect.left; x <= rect.right - (body ? 1 : 0); ++x) {
                    const size_t at = size_t(y) * client.Width() + x;
                    differing += painted[at] != drawn[at];
                }
            EXPECT_EQ(differing, 0) << "cell " << row << ", " << column;
            ++compared;
        }
    }
    aloneDC.Detach();
    SelectObject(alone, previous);
    DeleteObject(canvas);
    DeleteDC(alone);
    ReleaseDC(window, screen);
    EXPECT_EQ(compared, 30);
}
