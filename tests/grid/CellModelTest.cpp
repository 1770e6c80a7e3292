// Cell coordinates, the standard cell and the default cells, and the running totals of rows and columns.

#include "grid/GridAxis.h"
#include "tests/grid/GridFixture.h"

#include <random>

// Checks the parts the grid is built from: cell ranges, default cells, replacing a cell's class,
// the running totals behind row and column positions, and text measurement. The range and axis
// tests work on plain values, while the others set up the fixture's grid and read its cells back.
// The axis is checked against a plain vector that gets the same random changes, and the text
// extents against what GDI measures in the same font.
TEST(CellRange, ValuesAndIntersection) {
    EXPECT_FALSE(CCellID().IsValid());
    EXPECT_EQ(CCellID(), CCellID(-1, -1));
    EXPECT_FALSE(CCellRange().IsValid());
    EXPECT_EQ(CCellRange(2, 3, 2, 3).Count(), 1);
    // Corners are given as minimum row, minimum column, maximum row, maximum column. The
    // intersection takes the larger minima and the smaller maxima: rows max(1, 3) to min(4, 6) and
    // columns max(1, 0) to min(5, 2), so (3, 1, 4, 2).
    const CCellRange a(1, 1, 4, 5), b(3, 0, 6, 2);
    EXPECT_EQ(a.Intersect(b), CCellRange(3, 1, 4, 2));
    // Ranges that do not touch give minima of 5 above maxima of 1. The result keeps these crossed
    // values instead of becoming (-1, -1), so callers have to ask IsValid before using it.
    const CCellRange apart = CCellRange(0, 0, 1, 1).Intersect(CCellRange(5, 5, 6, 6));
    EXPECT_FALSE(apart.IsValid());
    EXPECT_EQ(apart.GetMinRow(), 5);
    EXPECT_TRUE(a.InRange(CCellID(4, 5)));
    EXPECT_FALSE(a.InRange(5, 5));
    // Both ends belong to the range: rows 1 to 4 are four, columns 1 to 5 are five.
    EXPECT_EQ(a.GetRowSpan() * a.GetColSpan(), 20);
}

TEST_F(GridTest, StandardCellTakesTheDefaultsOfItsKind) {
    grid.SetRowCount(3);
    grid.SetColumnCount(3);
    grid.SetFixedRowCount(1);
    CGridCellBase* cell = grid.GetCell(1, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_STREQ(cell->GetText(), L"");
    EXPECT_EQ(cell->GetImage(), -1);
    EXPECT_EQ(cell->GetFormat(), 0x8824u) << "DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS";
    EXPECT_EQ(cell->GetDefaultCell(), grid.GetDefaultCell(FALSE, FALSE));
    // Cell (0, 1) lies in the fixed row but in no fixed column, so its defaults are those for
    // (TRUE, FALSE) and its state has the row flag without a column flag.
    EXPECT_EQ(grid.GetCell(0, 1)->GetDefaultCell(), grid.GetDefaultCell(TRUE, FALSE));
    EXPECT_EQ(grid.GetItemState(0, 1), UINT(GVIS_FIXED | GVIS_FIXEDROW));

    CGridDefaultCell* normal = grid.GetDefaultCell(FALSE, FALSE);
    // Clearing the state does not clear the read-only flag: a default cell keeps it whatever is
    // set.
    normal->SetState(0);
    EXPECT_EQ(normal->GetState() & GVIS_READONLY, UINT(GVIS_READONLY));
    EXPECT_EQ(normal->GetBackClr(), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(grid.GetDefaultCell(TRUE, TRUE)->GetBackClr(), GetSysColor(COLOR_3DFACE));

    // The font description is copied by value, so making it bold leaves the default cell's font,
    // which other cells use too, as it is.
    LOGFONT bold = *normal->GetFont();
    bold.lfWeight = FW_BOLD;
    cell->SetFont(&bold);
    EXPECT_FALSE(cell->IsDefaultFont());
    EXPECT_EQ(cell->GetFont()->lfWeight, FW_BOLD);
    // A null font drops the cell's own one. The check after it compares pointers: the cell hands
    // out the default cell's font itself, not an equal copy.
    cell->SetFont(nullptr);
    EXPECT_TRUE(cell->IsDefaultFont());
    EXPECT_EQ(cell->GetFont(), normal->GetFont());
}

TEST_F(GridTest, ChangingTheCellClassKeepsTheContent) {
    grid.SetRowCount(2);
    grid.SetColumnCount(2);
    GV_ITEM item;
    item.row = 1;
    item.col = 1;
    // The mask names the fields that SetItem takes over. The font is not among them, so the cell
    // must still report the default font after its class has changed.
    item.mask = GVIF_TEXT | GVIF_PARAM | GVIF_IMAGE | GVIF_FORMAT | GVIF_BKCLR | GVIF_FGCLR | GVIF_MARGIN;
    item.strText = L"kept";
    item.lParam = 77;
    item.iImage = 2;
    item.nFormat = DT_RIGHT;
    item.crBkClr = RGB(1, 2, 3);
    item.crFgClr = RGB(4, 5, 6);
    item.nMargin = 9;
    ASSERT_TRUE(grid.SetItem(&item));
    ASSERT_TRUE(grid.SetCellType(1, 1, const_cast<CRuntimeClass*>(RUNTIME_CLASS(CCustomGridCell))));
    CGridCellBase* cell = grid.GetCell(1, 1);
    ASSERT_TRUE(cell->IsKindOf(RUNTIME_CLASS(CCustomGridCell)));
    EXPECT_STREQ(cell->GetText(), L"kept");
    EXPECT_EQ(cell->GetData(), 77);
    EXPECT_EQ(cell->GetImage(), 2);
    EXPECT_EQ(cell->GetFormat(), DWORD(DT_RIGHT));
    EXPECT_EQ(cell->GetBackClr(), RGB(1, 2, 3));
    EXPECT_EQ(cell->GetTextClr(), RGB(4, 5, 6));
    EXPECT_EQ(cell->GetMargin(), 9u);
    EXPECT_TRUE(cell->IsDefaultFont());
    EXPECT_TRUE(grid.GetModified(1, 1));
    EXPECT_STREQ(cell->GetTipText(), L"") << "a new custom cell's tip";
    EXPECT_EQ(static_cast<CCustomGridCell*>(cell)->GetTooltipDelay(), -1);
    // CObject is a runtime class but not a cell class, so the change is refused.
    EXPECT_FALSE(grid.SetCellType(1, 1, const_cast<CRuntimeClass*>(CObject::GetThisClass())));
}

// Applies each random change to the axis and to a plain vector, then compares the count, the
// totals before several lines and the line found at an offset. The seed is fixed, so a failing
// step number can be reached again.
TEST(GridAxis, RunningTotalsAgreeWithPlainSums) {
    std::mt19937 random(7);
    GridAxis axis;
    std::vector<unsigned> sizes;
    for (int step = 0; step < 3000; ++step) {
        const int choice = int(random() % 6);
        // About a quarter of the sizes are zero on purpose: such lines share their total with a
        // neighbour, which is the hard case for lineAt.
        const unsigned size = random() % 4 == 0 ? 0 : random() % 40;
        const int at = sizes.empty() ? 0 : int(random() % sizes.size());
        // Below five lines each step appends, so the branches that remove or swap do not meet an
        // empty list.
        if (choice == 0 || sizes.size() < 5) {
            axis.resize(axis.count() + 1, size);
            sizes.push_back(size);
        } else if (choice == 1) {
            axis.insert(at, size);
            sizes.insert(sizes.begin() + at, size);
        } else if (choice == 2) {
            axis.remove(at);
            sizes.erase(sizes.begin() + at);
        } else if (choice == 3) {
            axis.setSize(at, size);
            sizes[at] = size;
        } else if (choice == 4) {
            const int other = int(random() % sizes.size());
            axis.swap(at, other);
            std::swap(sizes[at], sizes[other]);
        } else {
            axis.remove(axis.count() - 1);
            sizes.pop_back();
        }
        ASSERT_EQ(axis.count(), int(sizes.size()));
        int64_t before = 0;
        // Starts at 0 and moves on by 1 to 7 lines, up to and including the line count, where
        // before() has to give the sum of all sizes.
        for (int i = 0; i <= int(sizes.size()); i += 1 + int(random() % 7)) {
            before = 0;
            for (int j = 0; j < i; ++j)
                before += sizes[j];
            ASSERT_EQ(axis.before(i), before) << "step " << step;
        }
        // The offset runs from 0 to total + 1, so it can lie past the last line; the expected
        // answer is then the line count.
        const int64_t offset = int64_t(random() % (axis.total() + 2));
        int line = 0;
        for (int64_t sum = 0; line < int(sizes.size()) && (sum += sizes[line]) <= offset;)
            ++line;
        ASSERT_EQ(axis.lineAt(offset), line) << "the first line whose total exceeds " << offset;
    }
}

TEST_F(GridTest, TextExtentsOfALoneCellAndOfATurnedFont) {
    // Outside a grid a cell has no margin and no font: it measures in the font of the context it is given.
    CGridCell lone;
    lone.SetText(L"abc");
    CClientDC screen(nullptr);
    SIZE plain{};
    GetTextExtentPoint32W(screen.GetSafeHdc(), L"abc", 3, &plain);
    EXPECT_EQ(lone.GetTextExtent(L"abc", &screen), CSize(plain.cx, plain.cy));
    EXPECT_EQ(lone.GetCellExtent(&screen), CSize(plain.cx + 1, plain.cy + 1));
    EXPECT_EQ(lone.GetTextExtent(nullptr), CSize(0, 0));

    grid.SetRowCount(2);
    grid.SetColumnCount(2);
    CGridCellBase* cell = grid.GetCell(1, 1);
    EXPECT_EQ(cell->GetTextExtent(nullptr), CSize(grid.GetDefCellWidth(), grid.GetDefCellHeight()));
    LOGFONT turned = *cell->GetFont();
    // Escapement is in tenths of a degree, so 900 is a quarter turn. GetTextExtentPoint32W
    // measures as if the text were level, which is why the expected size below has to swap the
    // sides.
    turned.lfEscapement = 900;
    cell->SetFont(&turned);
    CFont font;
    font.CreateFontIndirect(&turned);
    const CClientDC dc(&grid);
    const SelectedObject selected(dc, font);
    SIZE text{};
    GetTextExtentPoint32W(dc.GetSafeHdc(), L"abc", 3, &text);
    const int margin = int(cell->GetMargin());
    // With a level text of 20 by 16 and a margin of 3, the width is 16 + 6 = 22 and the height 20
    // + 6 + 12 = 38.
    EXPECT_EQ(cell->GetTextExtent(L"abc"), CSize(text.cy + 2 * margin, text.cx + 2 * margin + 4 * margin))
        << "turned by 90 degrees: width and height swap, and the height gains four margins";
}
