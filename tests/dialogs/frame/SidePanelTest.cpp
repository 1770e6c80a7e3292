// The side panel of frames: the sizes of its pictures, how they are read, how the panel is laid out and taken away,
// and the preview that a geometry makes.

#include "dialogs/frame/CXFramePage.h"
#include "dialogs/frame/CXFrameSheet.h"
#include "dialogs/frame/VyBitmapControl.h"
#include "dialogs/monitor/VyMonitorEntries.h"
#include "host/geometry/Vy_Geo.h"
#include "host/services/Texts.h"
#include "host/services/Vy_Global.h"
#include "tests/dialogs/frame/PlateFrame.h"
#include "tests/support/HostTest.h"

#include <array>

using namespace RizuriDA;

namespace {

class SidePanel : public HostTest {};

/// A grey 24-bit bitmap of any size.
std::string plainBitmap(int width, int height) {
    // Bitmap rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes
    // 16, while 200 needs 600 and takes just that.
    const int row = (width * 3 + 3) / 4 * 4;
    Bytes bytes;
    // The pixels start at byte 54, after a file header of 14 bytes and an info header of 40. A 4
    // by 2 bitmap has rows of 12 bytes and so a file size of 78.
    bytes.raw("BM").u32(54 + row * height).u16(0).u16(0).u32(54);
    bytes.u32(40).i32(width).i32(height).u16(1).u16(24).u32(BI_RGB).u32(row * height).i32(0).i32(0).u32(0).u32(0);
    bytes.raw(std::string(static_cast<size_t>(row) * height, '\x80'));
    return bytes.str();
}

// The rectangle is in screen coordinates, so those of frames and their pictures compare directly;
// clicks need it turned into client coordinates first.
CRect windowRectOf(const CWnd& window) {
    CRect rect;
    window.GetWindowRect(rect);
    return rect;
}

} // namespace

TEST_F(SidePanel, PicturesTakeTheirSizeFromTheFixedSideTheRatioOrTheBitmap) {
    const CString file = sandbox.path(L"plate.bmp");
    writeBytes(file, plainBitmap(200, 100));
    struct Case {
        // A width or height of 0 leaves that side open, and a ratio of 0 means the bitmap's own
        // proportions.
        const char* what;
        int width, height;
        double ratio;
        int available;
        CSize expected;
    };
    // The ratio is read as width over height at full size, but as height over width when the width
    // is fixed. Too tall a picture is cut to the available height and keeps its proportions: 120
    // wide at ratio 5 would be 600 high, so it becomes 300 high and 300 / 5 = 60 wide.
    const Case cases[] = {
        {"full size, the bitmap's proportions", 0, 0, 0, 300, {600, 300}},
        {"full size, width over height", 0, 0, 1.5, 300, {450, 300}},
        {"fixed width, height over width", 120, 0, 0.5, 300, {120, 60}},
        {"fixed width, too tall", 120, 0, 5, 300, {60, 300}},
        {"fixed height, the bitmap's proportions", 0, 50, 0, 300, {100, 50}},
        {"fixed height, cut to what is available", 0, 500, 0, 300, {600, 300}},
        {"both fixed", 80, 40, 0, 300, {80, 40}},
        {"both fixed, too tall", 80, 40, 0, 30, {60, 30}},
    };
    for (const Case& c : cases) {
        VyBitmapControl picture(nullptr, 0, file, c.width, c.height, c.ratio, false, false, 0);
        int width = 0, height = 0;
        picture.getSize(c.available, width, height);
        EXPECT_EQ(CSize(width, height), c.expected) << c.what;
    }
}

TEST_F(SidePanel, OnlyBitmapsAreReadAndAMissingFileIsToldAtDebugLevelOne) {
    writeBytes(sandbox.path(L"plate.BMP"), plainBitmap(4, 2));
    writeBytes(sandbox.path(L"plan.dwg"), "not a bitmap");
    struct Case {
        const wchar_t* name;
        int debugLevel;
        bool loads;
        bool told;
    };
    // The upper-case extension must load as well. plan.dwg exists and is passed over silently,
    // whereas gone.zep is reported because it is missing, whatever its extension. At level 0 even
    // a missing bitmap goes unreported.
    const Case cases[] = {
        {L"plate.BMP", 1, true, false}, {L"missing.bmp", 1, false, true},  {L"plan.dwg", 1, false, false},
        {L"gone.zep", 1, false, true},  {L"missing.bmp", 0, false, false},
    };
    for (const Case& c : cases) {
        _VyGlobal->debugLevel = c.debugLevel;
        // Emptied for each case, so that the count below sees only the lines of this one picture.
        sandbox.messageLines.clear();
        const CString file = sandbox.path(c.name);
        VyBitmapControl picture(file, 0, 0);
        EXPECT_EQ(picture.getBitmap() != nullptr, c.loads) << c.name;
        const CString told = CString::formatted(resourceFileDllString(1152), file.GetString());
        EXPECT_EQ(std::count(sandbox.messageLines.begin(), sandbox.messageLines.end(), told), c.told ? 1 : 0) << c.name;
    }
    // The level is global and would otherwise carry over into the checks below. The loop uses
    // EXPECT only, so a failed case still gets here.
    _VyGlobal->debugLevel = 0;

    // A second file replaces the first, and one that cannot be read leaves none.
    VyBitmapControl picture(sandbox.path(L"plate.BMP"), 0, 0);
    int width = 0, height = 0;
    picture.getSize(10, width, height);
    // The 4 by 2 bitmap is twice as wide as high, so an available height of 10 gives a width of
    // 20.
    EXPECT_EQ(CSize(width, height), CSize(20, 10));
    EXPECT_FALSE(picture.loadBitmap(sandbox.path(L"plan.dwg")));
    EXPECT_FALSE(picture.getBitmap());
    picture.getSize(10, width, height);
    EXPECT_EQ(CSize(width, height), CSize(10, 10)) << "square without a bitmap";
}

TEST_F(SidePanel, PicturesStandBesideTheFrameOneBelowTheOtherAndTheButtonTakesThemAway) {
    PlateFrame frame;
    frame.pictures = 3;
    ASSERT_TRUE(frame.Create(nullptr, false));
    EXPECT_FALSE(frame.GetDlgItem(FirstPanelBitmap)) << "the panel starts hidden";
    // Measured before the panel opens, as the size the frame must return to when it closes.
    const CRect closed = windowRectOf(frame);
    CRect area, page;
    frame.frameExtension(area, page);

    // Sends what a real click on the button would send to its parent: the id and notification in
    // one parameter, the button's handle in the other.
    frame.SendMessage(WM_COMMAND, MAKEWPARAM(FrameBitmapButton, BN_CLICKED),
                      reinterpret_cast<LPARAM>(frame.GetDlgItemHandle(FrameBitmapButton)));
    // Three pictures share the height with two gaps of 5. With an area 310 high, each is 100 high
    // and they start 0, 105 and 210 below its top.
    const int height = (area.Height() - 10) / 3;
    for (int i = 0; i < 3; ++i) {
        CWnd* picture = frame.GetDlgItem(FirstPanelBitmap + i);
        ASSERT_TRUE(picture) << i;
        const int top = area.top + i * (height + 5);
        EXPECT_EQ(windowRectOf(*picture), CRect(area.right + 5, top, area.right + 5 + height, top + height)) << i;
    }
    // The pictures are square, so their height is also the width that the frame gains, plus the
    // gap of 5.
    EXPECT_EQ(windowRectOf(frame).Width(), closed.Width() + height + 5);
    EXPECT_TRUE(frame.configuration().bitmapPanelShown);

    // The same button works as a switch: the second click removes the picture windows, restores
    // the frame's exact rectangle and clears the flag in the configuration.
    frame.SendMessage(WM_COMMAND, MAKEWPARAM(FrameBitmapButton, BN_CLICKED),
                      reinterpret_cast<LPARAM>(frame.GetDlgItemHandle(FrameBitmapButton)));
    EXPECT_FALSE(frame.GetDlgItem(FirstPanelBitmap));
    EXPECT_EQ(windowRectOf(frame), closed);
    EXPECT_FALSE(frame.configuration().bitmapPanelShown);
    frame.DestroyWindow();
}

TEST_F(SidePanel, AGeometryBecomesOneObjectForEachColourAroundTheOrigin) {
    PlateFrame frame;
    VyMonitorControl monitor;
    Vy_Geo geometry;
    // Three sides of a 100 by 50 rectangle with a circle at its centre. Colour 3 comes first and
    // returns after colour 1, so grouping by colour has to reach past neighbours.
    geometry.addLine({0, 0}, {100, 0}, 3);
    geometry.addLine({100, 0}, {100, 50}, 1);
    geometry.addLine({100, 50}, {0, 50}, 3);
    geometry.addCircle({50, 25}, 10, 3);
    frame.drawGeo(&geometry, &monitor);

    struct Expected {
        int id;
        int colour;
        int lines;
        int arcs;
    };
    // Ids count from 0 in the order in which the colours first appear. Colour 3 has two lines and
    // the circle, which arrives as two arcs; colour 1 has one line.
    const Expected expected[] = {{0, 3, 2, 2}, {1, 1, 1, 0}};
    // Has to stop the test on failure, because the loop below indexes expected by the number of
    // objects.
    ASSERT_EQ(monitor.objects().getElements(), 2);
    int i = 0;
    for (const VyMonitorObjectEntry* object : monitor.objects().all<VyMonitorObjectEntry>()) {
        EXPECT_EQ(object->id, expected[i].id);
        EXPECT_EQ(object->getColourIndex(), expected[i].colour);
        int lines = 0, arcs = 0;
        for (VyMonitorDrawEntry* entry : object->drawEntries().all<VyMonitorDrawEntry>()) {
            // The casts serve as type tests: the result is non-null only for an entry of that
            // kind.
            lines += VyMonitorLineEntry::cast(entry) ? 1 : 0;
            arcs += VyMonitorArcEntry::cast(entry) ? 1 : 0;
        }
        EXPECT_EQ(lines, expected[i].lines) << i;
        EXPECT_EQ(arcs, expected[i].arcs) << i;
        ++i;
    }
    // The geometry now lies around the origin.
    VyCALGePoint2d low, high;
    // drawGeo has moved the caller's own geometry, not a copy: the extents 0 to 100 by 0 to 50 are
    // shifted by -50 and -25.
    ASSERT_TRUE(geometry.extents(low, high));
    EXPECT_DOUBLE_EQ(low.x, -50);
    EXPECT_DOUBLE_EQ(high.y, 25);
}

TEST_F(SidePanel, AShownPanelTakesOtherPicturesAndAClickOnASymbolReachesTheFrame) {
    struct ClickedFrame : PlateFrame {
        void monitorSelected(int index, int object, int symbol) override {
            selections.push_back({index, object, symbol});
        }
        std::vector<std::array<int, 3>> selections;
    };
    const CString plate = sandbox.path(L"plate.bmp");
    writeBytes(plate, plainBitmap(200, 100));
    ClickedFrame frame;
    frame.pictures = 2;
    ASSERT_TRUE(frame.Create(nullptr, false));
    // The frame has to be visible, because Windows paints no hidden window and the symbol is to be
    // painted before it is clicked.
    frame.ShowWindow(SW_SHOW);
    const CRect closed = windowRectOf(frame);
    CRect area, page;
    frame.frameExtension(area, page);
    frame.SendMessage(WM_COMMAND, MAKEWPARAM(FrameBitmapButton, BN_CLICKED),
                      reinterpret_cast<LPARAM>(frame.GetDlgItemHandle(FrameBitmapButton)));
    ASSERT_TRUE(frame.GetDlgItem(FirstPanelBitmap + 1));

    // Another picture is stretched into the place of the old one; a file that is no bitmap leaves the place empty.
    const CRect second = windowRectOf(*frame.GetDlgItem(FirstPanelBitmap + 1));
    frame.changeBitmap(1, plate);
    ASSERT_TRUE(frame.getBitmapControl(1)->getBitmap());
    // The bitmap is 200 by 100 but the place is square, and the place must not change.
    EXPECT_EQ(windowRectOf(*frame.GetDlgItem(FirstPanelBitmap + 1)), second);
    frame.changeBitmap(1, sandbox.path(L"plan.dwg"));
    EXPECT_FALSE(frame.getBitmapControl(1)->getBitmap());
    EXPECT_TRUE(frame.GetDlgItem(FirstPanelBitmap + 1)) << "the place stays";

    // A symbol on the first picture's monitor, painted, then clicked.
    VyMonitorControl* monitor = frame.getMonitorControl(0);
    ASSERT_TRUE(monitor);
    // The object's area runs from 0 to 100 both ways, with the larger y at the top. The symbol at
    // (50, 50) therefore lands in the middle of the picture.
    monitor->addObject(4, CRect(0, 100, 100, 0));
    monitor->addSymbol(4, 7, CPoint(50, 50), 10);
    frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    CRect first = windowRectOf(*frame.GetDlgItem(FirstPanelBitmap));
    // Mouse messages carry client coordinates, so the screen rectangle is converted before the
    // click points are taken from it.
    frame.ScreenToClient(first);
    const CPoint centre = first.CenterPoint();
    frame.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    frame.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(first.left + 2, first.top + 2));
    // The entry reads picture 0, object 4, symbol 7. The second click, two pixels inside the
    // corner, is still on the picture but must add no entry.
    EXPECT_EQ(frame.selections, (std::vector<std::array<int, 3>>{{0, 4, 7}})) << "a click beside it hits nothing";

    // A show form makes the panel this one picture.
    frame.showXYSizedBitmap(plate, 80, 40);
    EXPECT_FALSE(frame.GetDlgItem(FirstPanelBitmap + 1));
    ASSERT_TRUE(frame.GetDlgItem(FirstPanelBitmap));
    EXPECT_EQ(windowRectOf(*frame.GetDlgItem(FirstPanelBitmap)),
              CRect(area.right + 5, area.top, area.right + 85, area.top + 40));
    // Measured from the closed frame: the 80 of the new picture and the gap of 5 replace the old
    // widening and are not added to it.
    EXPECT_EQ(windowRectOf(frame).Width(), closed.Width() + 85);

    frame.clearBitmaps();
    EXPECT_FALSE(frame.GetDlgItem(FirstPanelBitmap));
    EXPECT_EQ(windowRectOf(frame), closed);
    EXPECT_EQ(frame.getBitmapControl(0), nullptr);
    frame.DestroyWindow();
}

TEST_F(SidePanel, APageCarriesAPictureOfItsOwnThatAnswersClicks) {
    struct PicturePage : CXFramePage {
        PicturePage() : CXFramePage(IDD_PAGE_ONE) {}
        // Asks for a picture of 100 by 60 whose corner lies 10 to the right of and 12 below the
        // page's corner.
        void initDialog() override { createMonitorBitmap(100, 60, 10, 12, 100); }
        void updateMonitor(bool initial) override { updates.push_back(initial); }
        void monitorSelected(int index, int object, int symbol) override {
            selections.push_back({index, object, symbol});
        }
        std::vector<bool> updates;
        std::vector<std::array<int, 3>> selections;
    };
    struct PictureSheet : CXFrameSheet {
        PictureSheet() {
            SetTitle(L"Pictures");
            // The page is a member, so it is already built when the constructor's body runs and
            // lives as long as the sheet.
            addPage(&page);
        }
        PicturePage page;
    };
    PictureSheet sheet;
    ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME));
    sheet.ShowWindow(SW_SHOW);
    PicturePage& page = sheet.page;
    VyBitmapControl* picture = page.getMonitorBitmap();
    ASSERT_TRUE(picture);
    ASSERT_TRUE(page.GetDlgItem(FirstPanelBitmap));
    EXPECT_EQ(windowRectOf(*page.GetDlgItem(FirstPanelBitmap)),
              CRect(windowRectOf(page).TopLeft() + CSize(10, 12), CSize(100, 60)));
    ASSERT_FALSE(page.updates.empty());
    EXPECT_TRUE(page.updates.back()) << "the page is told of its new picture";

    picture->getMonitor()->addObject(2, CRect(0, 100, 100, 0));
    picture->getMonitor()->addSymbol(2, 5, CPoint(50, 50), 10);
    page.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    CRect place = windowRectOf(*page.GetDlgItem(FirstPanelBitmap));
    page.ScreenToClient(place);
    // The click goes to the page, not the sheet, so the point is relative to the page's client
    // area.
    page.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(place.CenterPoint().x, place.CenterPoint().y));
    page.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(place.left + 1, place.top + 1));
    EXPECT_EQ(page.selections, (std::vector<std::array<int, 3>>{{0, 2, 5}}));

    // A second picture takes the place of the first.
    page.createMonitorBitmap(40, 40, 0, 0, 100);
    // The page is asked again instead of reusing picture, which was fetched before the
    // replacement.
    EXPECT_NE(page.getMonitorBitmap(), nullptr);
    EXPECT_EQ(windowRectOf(*page.GetDlgItem(FirstPanelBitmap)).Size(), CSize(40, 40));
    sheet.DestroyWindow();
}
