// The monitor painted into a real window: where its content lands, in which colours, and what a click there hits.

#include "dialogs/monitor/BitmapFile.h"
#include "host/services/Vy_Global.h"
#include "tests/dialogs/monitor/BitmapFiles.h"
#include "tests/dialogs/monitor/MonitorWindow.h"
#include "tests/support/HostTest.h"

using RizuriDA::VyCALGePoint2d;

namespace {

// Without host settings the item is filled with blue, lines are grey and symbols yellow.
// Highlighted entries turn red, and marked ones green.
constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF ObjectGrey = RGB(192, 192, 192);
constexpr COLORREF Yellow = RGB(255, 255, 0);
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Green = RGB(0, 255, 0);
constexpr COLORREF White = RGB(255, 255, 255);

// With the item at (20, 20, 220, 220) and content from (0, 0) to (100, 100), a drawing unit is two pixels and
// drawing point (x, y) lands at (120 + 2 (x - 50), 120 - 2 (y - 50)).
void addSquareObject(VyMonitorControl& monitor, int id = 1) {
    // The top is 100 and the bottom 0 because y grows upwards in drawing units, the opposite of
    // window pixels.
    monitor.addObject(id, CRect(0, 100, 100, 0));
}

// Both ends stay at -1 when the colour does not occur, which tests use to show that something is
// not painted.
struct Span {
    int first = -1, last = -1;
};

// The first and last pixel of a colour along a row or a column of the window.
Span spanOf(const MonitorWindow& window, COLORREF colour, int fixed, bool alongRow) {
    Span span;
    for (int moving = 0; moving < 300; ++moving) {
        if (window.at(alongRow ? moving : fixed, alongRow ? fixed : moving) != colour)
            continue;
        if (span.first < 0)
            span.first = moving;
        // Overwritten at each match, so gaps are ignored: across a ring the span runs from its
        // left outer edge to its right one, over the filling between them.
        span.last = moving;
    }
    return span;
}

// The expected ids matter only for a hit. On a miss both outputs must have been set to -1; they
// start at 0 here, so outputs left untouched would be noticed.
bool hits(const VyMonitorControl& monitor, CPoint point, int expectedObject = 1, int expectedSymbol = 7) {
    int object = 0, symbol = 0;
    const bool hit = monitor.hitTest(point, object, symbol);
    if (!hit) {
        EXPECT_EQ(object, -1);
        EXPECT_EQ(symbol, -1);
        return false;
    }
    EXPECT_EQ(object, expectedObject);
    EXPECT_EQ(symbol, expectedSymbol);
    return true;
}

// Gives null for an id that the monitor does not hold.
const VyMonitorObjectEntry* objectOf(const VyMonitorControl& monitor, int id) {
    for (const VyMonitorObjectEntry* object : monitor.objects().all<VyMonitorObjectEntry>())
        if (object->id == id)
            return object;
    return nullptr;
}

// The object must exist, as the result of objectOf is used unchecked. The vector holds plain
// pointers into the monitor's own entries in their stored order, so it must not be used after
// clear().
std::vector<const VyMonitorDrawEntry*> entriesOf(const VyMonitorControl& monitor, int objectId) {
    std::vector<const VyMonitorDrawEntry*> entries;
    for (const VyMonitorDrawEntry* entry : objectOf(monitor, objectId)->drawEntries().all<VyMonitorDrawEntry>())
        entries.push_back(entry);
    return entries;
}

class Monitor : public HostTest {};

} // namespace

TEST_F(Monitor, PaletteGivesFixedColoursAndGreyWithAMessageOutsideIt) {
    struct Row {
        int index, red, green, blue;
    };
    // The accepted indices run from 0 to 256, both ends included. 257 and -1 are the nearest ones
    // outside; they give the same grey as index 0, but with a message.
    const Row rows[] = {{0, 192, 192, 192}, {1, 255, 0, 0},       {7, 0, 0, 0},        {9, 192, 192, 192},
                        {10, 255, 0, 0},    {11, 255, 127, 127},  {13, 204, 102, 102}, {17, 127, 63, 63},
                        {19, 76, 38, 38},   {21, 255, 159, 127},  {30, 255, 127, 0},   {50, 255, 255, 0},
                        {90, 0, 255, 0},    {130, 0, 255, 255},   {170, 0, 0, 255},    {210, 255, 0, 255},
                        {240, 255, 0, 63},  {249, 76, 38, 47},    {250, 51, 51, 51},   {255, 255, 255, 255},
                        {256, 0, 0, 0},     {257, 192, 192, 192}, {-1, 192, 192, 192}};
    VyMonitorControl monitor;
    for (const Row& row : rows) {
        // Starts with values no colour can have, so a component that was not written would show.
        int red = -5, green = -5, blue = -5;
        monitor.getRGBColor(row.index, red, green, blue);
        EXPECT_EQ(std::tuple(red, green, blue), std::tuple(row.red, row.green, row.blue)) << "index " << row.index;
    }
    ASSERT_EQ(sandbox.messageLines.size(), 2u) << "one line for each index outside";
    EXPECT_NE(sandbox.messageLines[0].Find(L"257"), -1);
    EXPECT_NE(sandbox.messageLines[1].Find(L"-1"), -1);
}

TEST_F(Monitor, PixelsAndHitTestAgree) {
    MonitorWindow window;
    VyMonitorControl& monitor = window.monitor;
    addSquareObject(monitor);
    // Drawing y 20 lands in row 120 - 2 (20 - 50) = 180, and x from 10 to 90 covers the columns 40
    // to 200, so the line passes column 80.
    monitor.addLine(1, 1, CPoint(10, 20), CPoint(90, 20));
    monitor.addSymbol(1, 7, CPoint(50, 50), 10);
    window.paint();

    EXPECT_EQ(window.at(60, 60), Blue) << "background inside the item";
    EXPECT_EQ(window.at(10, 10), ParentBackground) << "outside the item";
    EXPECT_EQ(window.at(80, 180), ObjectGrey) << "the line at drawing y 20";
    // Three rows above the line is background again, so the line is thin and not a filled area.
    EXPECT_EQ(window.at(80, 177), Blue);
    EXPECT_EQ(window.at(120, 120), Blue) << "the circle is filled with the background";

    // The circle of radius 10 pixels around (120, 120) is hit in its bounding square (110, 110, 130, 130), and no
    // further: the pen of one pixel is one drawing unit wide, which here is two pixels, and its outer pixel on the
    // left and top lies outside the square.
    for (const bool alongRow : {true, false}) {
        const Span ring = spanOf(window, Yellow, 120, alongRow);
        ASSERT_GE(ring.first, 0);
        EXPECT_EQ(ring.first, 109);
        EXPECT_EQ(ring.last, 129);
        // Puts the moving coordinate on the axis being tested, so the same four checks serve the
        // row and the column through the centre.
        const auto point = [&](int moving) { return alongRow ? CPoint(moving, 120) : CPoint(120, moving); };
        EXPECT_FALSE(hits(monitor, point(ring.first)));
        EXPECT_TRUE(hits(monitor, point(110)));
        // The last painted pixel is 129, and it is still hit. 130 is the right or bottom edge of
        // the square, which a rectangle does not contain.
        EXPECT_TRUE(hits(monitor, point(ring.last)));
        EXPECT_FALSE(hits(monitor, point(ring.last + 1))) << "the right and bottom edge miss";
    }
    // The rows and columns 100 to 139 enclose the whole ring, painted from 109 to 129. Each yellow
    // pixel must be hit unless it lies in column or row 109, which the pen paints outside the
    // square.
    for (int y = 100; y < 140; ++y) {
        for (int x = 100; x < 140; ++x) {
            if (window.at(x, y) == Yellow) {
                EXPECT_EQ(hits(monitor, CPoint(x, y)), x >= 110 && y >= 110) << x << ", " << y;
            }
        }
    }
}

TEST_F(Monitor, KeepsTheFirstOfEqualEntriesAndGrowsOnlyByObjects) {
    VyMonitorControl monitor;
    addSquareObject(monitor);
    // Much larger than the first and with swapped signs, so taking it over or merging the two
    // would change the rectangle.
    monitor.addObject(1, CRect(-500, 900, 900, -500));
    CRect rect;
    ASSERT_TRUE(monitor.getObject(1, rect));
    EXPECT_EQ(rect, CRect(0, 100, 100, 0)) << "a second object of that id changes nothing";
    EXPECT_FALSE(monitor.getObject(2, rect));

    // Of the three lines, the second is the first with its ends swapped and is dropped; the third
    // repeats id 1 but ends elsewhere and stays. Of the three arcs, the second repeats the first
    // under another id and is dropped, while swapped ends make a different arc.
    monitor.addLine(1, 1, CPoint(0, 0), CPoint(10, 10));
    monitor.addLine(1, 2, CPoint(10, 10), CPoint(0, 0));
    monitor.addLine(1, 1, CPoint(0, 0), CPoint(20, 20));
    monitor.addArc(1, 3, CPoint(10, 0), CPoint(0, 0), CPoint(0, 10));
    monitor.addArc(1, 4, CPoint(10, 0), CPoint(0, 0), CPoint(0, 10));
    monitor.addArc(1, 4, CPoint(0, 10), CPoint(0, 0), CPoint(10, 0));
    // There is no object 9, so this line is dropped and no object is made for it.
    monitor.addLine(9, 1, CPoint(0, 0), CPoint(5, 5));
    monitor.addSymbol(1, 7, CPoint(5, 5), 4);
    // Symbols are told apart by their id: the second one with id 7 is dropped although it lies
    // elsewhere.
    monitor.addSymbol(1, 7, CPoint(6, 6), 4);
    std::vector<int> ids;
    for (const VyMonitorDrawEntry* entry : entriesOf(monitor, 1))
        ids.push_back(entry->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 1, 3, 4})) << "swapped points make the same line; ids do not matter";
    EXPECT_EQ(objectOf(monitor, 1)->symbols().getElements(), 1);

    // The factor is applied to drawing values before they become integers: 1.5 and 2.25 become
    // 1500 and 2250 and keep their fractions.
    monitor.setPreScale(1000);
    monitor.addObject(2, VyCALGePoint2d(1.5, 2.25), VyCALGePoint2d(3.0, 4.0));
    ASSERT_TRUE(monitor.getObject(2, rect));
    EXPECT_EQ(rect, CRect(1500, 4000, 3000, 2250));
    monitor.setPreScale(1);
    // With a factor of 1 the fractions are cut off: -0.7 gives 0, -1.9 gives -1 and 2.9 gives 2.
    // 1e30 does not fit an int and is held at INT_MAX, since converting it directly would be
    // undefined.
    monitor.addObject(3, VyCALGePoint2d(-0.7, -1.9), VyCALGePoint2d(2.9, 1e30));
    ASSERT_TRUE(monitor.getObject(3, rect));
    EXPECT_EQ(rect, CRect(0, INT_MAX, 2, -1)) << "truncated towards zero, and held within an int";

    monitor.clear();
    EXPECT_EQ(monitor.objects().getElements(), 0);
    EXPECT_FALSE(monitor.getObject(1, rect));
}

TEST_F(Monitor, SelectionFlagsFollowThePaints) {
    MonitorWindow window;
    VyMonitorControl& monitor = window.monitor;
    for (const int object : {5, 6}) {
        addSquareObject(monitor, object);
        // Both objects get lines with the same ids 1 to 3, so a selection by line id alone can
        // reach into both.
        for (const int line : {1, 2, 3})
            monitor.addLine(object, line, CPoint(10 * line, object), CPoint(10 * line, 90));
    }
    // The flags are read from the entries themselves, in their stored order.
    const auto highlighted = [&](int object) {
        std::vector<int> ids;
        for (const VyMonitorDrawEntry* entry : entriesOf(monitor, object))
            if (entry->highlighted)
                ids.push_back(entry->id);
        return ids;
    };
    using Ids = std::vector<int>;

    monitor.selectHighlightObject(-1, 3);
    window.paint();
    EXPECT_EQ(highlighted(5), Ids{3});
    EXPECT_EQ(highlighted(6), Ids{3});
    // -1 for the entry means all entries of the object. The selection now names object 5 only, and
    // the next paint adds its flags to those already set.
    monitor.selectHighlightObject(5, -1);
    window.paint();
    EXPECT_EQ(highlighted(5), (Ids{1, 2, 3}));
    EXPECT_EQ(highlighted(6), Ids{3}) << "flags stay on an object that the selection no longer names";

    monitor.resetSelection();
    monitor.selectHighlightObject(5, 1);
    window.paint();
    monitor.selectHighlightObject(6, 1);
    window.paint();
    EXPECT_EQ(highlighted(5), Ids{1});
    EXPECT_EQ(highlighted(6), Ids{1});
    // Selecting after a reset starts afresh: the next paint drops the flag on object 5, which the
    // same selection without a reset had left in place.
    monitor.resetSelection();
    monitor.selectHighlightObject(6, 1);
    window.paint();
    EXPECT_EQ(highlighted(5), Ids{});
    EXPECT_EQ(highlighted(6), Ids{1});

    // Marks set at once are held through paints that select no mark.
    monitor.resetSelection();
    // Unlike the select calls, this sets the flag on the entry directly, and the paint that
    // follows must not clear it.
    monitor.markObject(6, 2, true, false);
    window.paint();
    const auto marked = [&](int object) {
        std::vector<int> ids;
        for (const VyMonitorDrawEntry* entry : entriesOf(monitor, object))
            if (entry->marked)
                ids.push_back(entry->id);
        return ids;
    };
    EXPECT_EQ(marked(6), Ids{2});
    monitor.markObject(-1, -1, true, true);
    // Checked without a paint in between, which shows that marking takes effect at once.
    EXPECT_EQ(marked(5), (Ids{1, 2, 3}));
    monitor.resetSelection();
    // The marks are checked after a reset and a paint together, the same two steps that clear the
    // highlights above.
    window.paint();
    EXPECT_EQ(marked(5), Ids{});
}

TEST_F(Monitor, HighlightedAndMarkedEntriesShowInTheirPens) {
    MonitorWindow window;
    VyMonitorControl& monitor = window.monitor;
    addSquareObject(monitor);
    monitor.addLine(1, 1, CPoint(10, 20), CPoint(90, 20));
    // The second line lies in row 120 - 2 (80 - 50) = 60 and is not selected, so it must keep its
    // grey next to the highlighted one.
    monitor.addLine(1, 2, CPoint(10, 80), CPoint(90, 80));
    monitor.addSymbol(1, 7, CPoint(50, 50), 10);
    monitor.selectHighlightObject(1, 1);
    monitor.selectMarkSymbol(1, 7);
    window.paint();
    EXPECT_EQ(window.at(80, 180), Red);
    // Measured down column 80, across the horizontal line, so the span is the thickness of the
    // pen.
    const Span width = spanOf(window, Red, 80, false);
    EXPECT_EQ(width.last - width.first + 1, 2) << "the highlight pen is two pixels wide";
    EXPECT_EQ(window.at(80, 60), ObjectGrey);
    EXPECT_EQ(spanOf(window, Yellow, 120, true).first, -1) << "no yellow left";
    EXPECT_NEAR(spanOf(window, Green, 120, true).first, 110, 1);
}

TEST_F(Monitor, LabelTakesThePlaceOfItsSymbol) {
    MonitorWindow window;
    VyMonitorControl& monitor = window.monitor;
    addSquareObject(monitor);
    monitor.addSymbol(1, 7, CPoint(50, 50), 10);
    // Lands at (120 + 2 (20 - 50), 120 - 2 (80 - 50)) = (60, 60), well away from the label of
    // symbol 7.
    monitor.addSymbol(1, 8, CPoint(20, 80), 5);
    monitor.selectLabelSymbol(1, 7, L"");
    window.paint();
    EXPECT_NE(spanOf(window, Yellow, 120, true).first, -1) << "an empty label leaves the circle";

    monitor.selectLabelSymbol(1, 7, L"W12");
    window.paint();
    const VyMonitorSymbolEntry* const symbol =
        VyMonitorSymbolEntry::cast_c(objectOf(monitor, 1)->symbols().getFirstElement());
    // Symbol 7 was added first, so it is the first element of the object's symbols. The check is
    // fatal because the rectangle below belongs to a label only if one was shown.
    ASSERT_TRUE(symbol->labelShown);
    CRect label = symbol->hitRectangle;
    // Width and height are compared below, and either would be negative if the rectangle were
    // stored with its edges reversed.
    label.NormalizeRect();
    EXPECT_NEAR(label.CenterPoint().x, 120, 1);
    EXPECT_NEAR(label.CenterPoint().y, 120, 1);
    EXPECT_GT(label.Width(), label.Height()) << "three letters";
    EXPECT_GT(label.Height(), 20) << "three times the symbol's size";
    EXPECT_EQ(spanOf(window, Yellow, 120, true).first, -1) << "no circle";
    // The area that is hit has moved from the circle to the label.
    EXPECT_TRUE(hits(monitor, label.CenterPoint()));
    EXPECT_TRUE(hits(monitor, CPoint(60, 60), 1, 8)) << "the other symbol keeps its circle";
}

TEST_F(Monitor, WhatTheFiltersLeaveOutCannotBeHit) {
    MonitorWindow window;
    VyMonitorControl& monitor = window.monitor;
    // Two objects over the same square with a symbol 7 in the same place: only the order or a
    // filter can decide which one a click finds.
    addSquareObject(monitor, 1);
    addSquareObject(monitor, 2);
    monitor.addSymbol(1, 7, CPoint(50, 50), 10);
    monitor.addSymbol(2, 7, CPoint(50, 50), 10);
    monitor.addSymbol(2, 8, CPoint(20, 80), 5);
    window.paint();
    EXPECT_TRUE(hits(monitor, CPoint(120, 120), 1, 7)) << "overlapping symbols: the first object wins";

    monitor.selectObject(2);
    window.paint();
    // With object 1 filtered out, the symbol beneath it is found at the same pixel.
    EXPECT_TRUE(hits(monitor, CPoint(120, 120), 2, 7));
    // The two filters work together: only symbol 8 of object 2 is left, so the middle is empty and
    // (60, 60) is hit.
    monitor.selectSymbol(8);
    window.paint();
    EXPECT_FALSE(hits(monitor, CPoint(120, 120)));
    EXPECT_TRUE(hits(monitor, CPoint(60, 60), 2, 8));
    // No object has the id 3, so the filter leaves nothing, although symbol 8 itself is still
    // selected.
    monitor.selectObject(3);
    window.paint();
    EXPECT_FALSE(hits(monitor, CPoint(60, 60)));
}

TEST_F(Monitor, FarFlatAndHugeContentIsStillMapped) {
    // The centre is the last argument here, but the middle point in addArc. 50,000 squared is
    // 2,500,000,000 and exceeds a 32-bit int, so the radius needs wider arithmetic.
    EXPECT_EQ(VyMonitorArcEntry(CPoint(50'000, 0), CPoint(0, 50'000), CPoint(0, 0)).radius(), 50'000);
    // The squares add up to 20,000,000,000, whose root is 141,421.36; the fraction is dropped.
    EXPECT_EQ(VyMonitorArcEntry(CPoint(100'000, 100'000), CPoint(0, 0), CPoint(0, 0)).radius(), 141'421);

    {
        // Beyond the empty extents: the content is fitted as if it lay at the origin.
        MonitorWindow window;
        // Only the distance from the origin differs from the usual square: the line at Far + 20
        // must land in the same row 180 as a line at y 20.
        constexpr int Far = 20'000'000;
        window.monitor.addObject(1, CRect(Far, Far + 100, Far + 100, Far));
        window.monitor.addLine(1, 1, CPoint(Far + 10, Far + 20), CPoint(Far + 90, Far + 20));
        window.paint();
        EXPECT_EQ(window.at(80, 180), ObjectGrey);
    }
    {
        // All on one line: no height to fit, the width decides.
        MonitorWindow window;
        // The width of 100 gives two pixels a unit as usual. The height of zero must not be
        // divided by, and the line is centred in the item, in row 120.
        window.monitor.addObject(1, CRect(0, 0, 100, 0));
        window.monitor.addLine(1, 1, CPoint(0, 0), CPoint(100, 0));
        window.paint();
        EXPECT_EQ(window.at(120, 120), ObjectGrey);
        EXPECT_EQ(window.at(120, 60), Blue);
        window.monitor.setPaintArea(50);
        window.paint();
        EXPECT_EQ(window.at(120, 60), Blue) << "the background is painted all the same";
    }
    {
        // An arc of radius 60,000 drawing units, its centre far below the item.
        MonitorWindow window;
        // The object shows 2,000 units in 200 pixels, a tenth of a pixel for each unit, with (0,
        // 60,000) in the middle. The circle then has a radius of 6,000 pixels and its centre in
        // row 6,120.
        window.monitor.addObject(1, CRect(-1'000, 61'000, 1'000, 59'000));
        // Two quarter circles meet at (0, 60,000), the middle of the item, so the line through it
        // belongs to both.
        window.monitor.addArc(1, 1, CPoint(0, 60'000), CPoint(0, 0), CPoint(-60'000, 0));
        window.monitor.addArc(1, 2, CPoint(60'000, 0), CPoint(0, 0), CPoint(0, 60'000));
        window.paint();
        EXPECT_EQ(window.at(120, 120), ObjectGrey) << "the top of the circle crosses the middle";
    }
}

TEST_F(Monitor, ReferenceMarkShowsOnlyWhenSelected) {
    MonitorWindow window;
    VyMonitorControl& monitor = window.monitor;
    addSquareObject(monitor);
    // The size is in drawing units, unlike that of a symbol: 10 units are 20 pixels, so the circle
    // begins at 120 - 20 = 100.
    monitor.addReference(CPoint(50, 50), 10);
    window.paint();
    EXPECT_EQ(spanOf(window, Green, 120, true).first, -1);
    monitor.selectReference(true);
    window.paint();
    EXPECT_NEAR(spanOf(window, Green, 120, true).first, 100, 1) << "a circle of 20 pixels";
    EXPECT_EQ(window.at(120, 120), Green) << "where the diagonals cross";
    // Ten pixels up and to the left of the centre, on one diagonal; the next point lies on the
    // other. Both are inside the circle, so they can only come from the cross.
    EXPECT_EQ(window.at(110, 110), Green);
    EXPECT_EQ(window.at(130, 110), Green);
}

TEST_F(Monitor, HostSettingsColourANewMonitor) {
    struct Row {
        int background, foreground;
        COLORREF fill, line;
    };
    // -1 leaves the default colours. Background 0 paints nothing, so the parent shows through.
    // When both settings name the same colour, the lines fall back to grey, as they would vanish
    // in the background.
    const Row rows[] = {
        {-1, -1, Blue, ObjectGrey},
        {250, 1, RGB(51, 51, 51), Red},
        {0, 3, ParentBackground, Green},
        {3, 3, Green, ObjectGrey},
    };
    for (const Row& row : rows) {
        // Set before the window is made, because the monitor has to find the settings when it is
        // created.
        _VyGlobal->monitorBackGroundColor = row.background;
        _VyGlobal->monitorForeGroundColor = row.foreground;
        MonitorWindow window;
        addSquareObject(window.monitor);
        window.monitor.addLine(1, 1, CPoint(10, 20), CPoint(90, 20));
        window.paint();
        EXPECT_EQ(window.at(60, 60), row.fill) << "background " << row.background;
        EXPECT_EQ(window.at(80, 180), row.line) << "foreground " << row.foreground;
    }
}

TEST_F(Monitor, BackgroundBitmapIsStretchedTiledOrKeyed) {
    const CString path = sandbox.path(L"back.bmp");
    writeBytes(path, fourColourBitmap());
    MonitorWindow window;
    VyMonitorControl& monitor = window.monitor;
    addSquareObject(monitor);

    // Stretched over the item's 200 x 200 pixels, each of the four bitmap pixels covers a quarter
    // of 100 x 100, and the points below lie one in each quarter.
    monitor.setBackgroundBitmap(path, true);
    window.paint();
    EXPECT_EQ(window.at(70, 70), Blue);
    EXPECT_EQ(window.at(170, 70), White);
    EXPECT_EQ(window.at(70, 170), Red);
    EXPECT_EQ(window.at(170, 170), Green);

    monitor.setTransparency(true);
    window.paint();
    EXPECT_EQ(window.at(170, 70), ParentBackground) << "white is keyed out";
    EXPECT_EQ(window.at(70, 170), Red);

    monitor.setTransparency(false);
    monitor.setBackgroundBitmap(path, false);
    window.paint();
    // The bitmap repeats every two pixels, so an even column and an even row show its top left
    // pixel, blue.
    EXPECT_EQ(window.at(40, 40), Blue) << "tiled from the window's corner";
    EXPECT_EQ(window.at(41, 40), White);
    EXPECT_EQ(window.at(40, 41), Red);
    EXPECT_EQ(window.at(41, 41), Green);

    // A bitmap of the caller's stays the caller's.
    std::unique_ptr<CBitmap> own = loadBitmapFile(path);
    ASSERT_TRUE(own);
    monitor.setBackgroundBitmap(own.get(), true);
    window.paint();
    EXPECT_EQ(window.at(170, 170), Green);
    // An empty path takes the background bitmap away, and the plain background colour returns.
    monitor.setBackgroundBitmap(CString(), true);
    window.paint();
    EXPECT_EQ(window.at(170, 170), Blue);
    // GetObjectType gives 0 for a handle that has been deleted, so this shows that the monitor let
    // go of the bitmap without destroying it.
    EXPECT_EQ(GetObjectType(own->m_hObject), static_cast<DWORD>(OBJ_BITMAP));
}

TEST_F(Monitor, ABitmapFileThatLiesAboutItsSizesIsNoBitmap) {
    const CString path = sandbox.path(L"bad.bmp");
    std::string truncatedPixels = fourColourBitmap();
    // Only the end of the last row is cut off; both headers are intact and still promise the full
    // size.
    truncatedPixels.resize(truncatedPixels.size() - 3);
    std::string notABitmap = fourColourBitmap();
    notABitmap[0] = 'M';
    struct Row {
        const char* what;
        std::string bytes;
    };
    // The palette file has 66 bytes, so 200 colours of four bytes cannot fit. 0xFFFFFFF0 colours
    // times four would wrap round in 32 bits, and eight bits allow only 256 colours. The last two
    // rows give a header size beyond the file and one below the 40 bytes that the fields take.
    const Row rows[] = {
        {"pixels cut short", truncatedPixels},
        {"no BM", notABitmap},
        {"headers only", fourColourBitmap().substr(0, 54)},
        {"a colour table beyond the file", paletteBitmap(200)},
        {"more colours than the bits allow", paletteBitmap(0xFFFFFFF0u)},
        {"a header larger than the file", paletteBitmap(2, 0x7FFFFFFF)},
        {"a header smaller than its fields", paletteBitmap(2, 12)},
    };
    writeBytes(path, paletteBitmap());
    // Shows that the unchanged palette file loads, so the refusals below come from the altered
    // value and not from the format.
    ASSERT_TRUE(loadBitmapFile(path)) << "the good one";

    MonitorWindow window;
    addSquareObject(window.monitor);
    for (const Row& row : rows) {
        // Each round begins with a working bitmap in place. Its pixel at (170, 170) is green, so
        // blue after the refused file shows that the old one was not kept.
        writeBytes(sandbox.path(L"good.bmp"), fourColourBitmap());
        window.monitor.setBackgroundBitmap(sandbox.path(L"good.bmp"), true);
        writeBytes(path, row.bytes);
        EXPECT_FALSE(loadBitmapFile(path)) << row.what;
        window.monitor.setBackgroundBitmap(path, true);
        window.paint();
        EXPECT_EQ(window.at(170, 170), Blue) << row.what << ": the earlier bitmap is released all the same";
    }
    EXPECT_FALSE(loadBitmapFile(sandbox.path(L"missing.bmp")));
}

TEST_F(Monitor, Painting200WindowsLeavesNoWindowOrGdiObject) {
    const CString path = sandbox.path(L"back.bmp");
    writeBytes(path, fourColourBitmap());
    // The round number varies the object's colour from 1 to 200, the transparency and the
    // stretching, so the different ways of painting the bitmap are all run through. The second
    // paint highlights every entry of the object.
    const auto openAndClose = [&](int round) {
        MonitorWindow window;
        VyMonitorControl& monitor = window.monitor;
        monitor.addObject(1, CRect(0, 100, 100, 0), 1 + round % 200, PS_DASH, 1);
        monitor.addLine(1, 1, CPoint(0, 0), CPoint(100, 100));
        monitor.addArc(1, 2, CPoint(100, 50), CPoint(50, 50), CPoint(0, 50));
        monitor.addSymbol(1, 7, CPoint(50, 50), 8);
        monitor.addSymbol(1, 8, CPoint(20, 20), 8);
        monitor.addReference(CPoint(10, 10), 5);
        monitor.selectReference(true);
        monitor.selectLabelSymbol(1, 8, L"P1");
        monitor.setTransparency(round % 2 == 0);
        monitor.setBackgroundBitmap(path, round % 3 != 0);
        window.paint();
        monitor.selectHighlightObject(1, -1);
        window.paint();
    };
    // One round runs before the counts are taken, so whatever is created once on first use is
    // already part of them.
    openAndClose(0);
    // Messages still waiting are handled before counting, here and at the end, so that both counts
    // are taken in the same state.
    pumpWaitingMessages();
    const int windows = threadWindowCount();
    const int objects = gdiObjectCount();
    for (int round = 1; round <= 200; ++round)
        openAndClose(round);
    pumpWaitingMessages();
    // A single window or GDI object left behind in each round would raise the count by 200.
    EXPECT_EQ(threadWindowCount(), windows);
    EXPECT_EQ(gdiObjectCount(), objects);
}

TEST_F(Monitor, AWidePenDoesNotWidenTheSquareThatIsHit) {
    MonitorWindow window;
    VyMonitorControl& monitor = window.monitor;
    addSquareObject(monitor);
    // Drawing point (65, 85) lands at (150, 50); a size of 10 pixels gives the square (140, 40, 160, 60).
    monitor.addSymbol(1, 7, CPoint(65, 85), 10);
    monitor.selectHighlightSymbol(1, 7);
    window.paint();
    // The left edge of the square is column 140; a pen two pixels wide covers the columns 139 and
    // 140.
    EXPECT_EQ(spanOf(window, Red, 50, true).first, 139) << "the two-pixel pen reaches one pixel beyond the square";
    struct Case {
        CPoint point;
        bool hit;
    };
    // The square contains the columns 140 to 159 and the rows 40 to 59. (139, 50) is painted red
    // and still misses, and so does (160, 60), as the right and bottom edges do not belong to it.
    const Case cases[] = {{{140, 40}, true},  {{159, 59}, true},  {{150, 50}, true}, {{139, 39}, false},
                          {{139, 50}, false}, {{150, 39}, false}, {{160, 60}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(hits(monitor, c.point), c.hit) << c.point.x << "," << c.point.y;
}
