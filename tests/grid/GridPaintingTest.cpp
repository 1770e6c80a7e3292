// What a grid paints on the screen: its four regions, the grid lines, selection and focus, the sort arrow, a
// redrawn cell, and nothing while drawing is suspended.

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
