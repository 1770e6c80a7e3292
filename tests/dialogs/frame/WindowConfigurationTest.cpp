// The window configuration as the store keeps it: its bytes for every version, its place in the store and the
// placement it gives back.

#include "dialogs/frame/WindowConfiguration.h"
#include "platform/files/CArchive.h"
#include "platform/files/Paths.h"
#include "tests/support/HostTest.h"

using WindowConfiguration = HostTest;

namespace {

/// The header and base part of a stored configuration.
Bytes configurationHead(unsigned schema) {
    // The header carries the class name and the schema number, which the reader reports as the
    // record's version. The name and an empty second text of the base part follow, so a test only
    // has to append the fields of its own version.
    return std::move(Bytes().newClass("VyFrameExtensionTemplate", schema).text(L"Plate_WndCfg").text(L""));
}

// Writes through WriteObject, so the bytes include the object header that configurationHead builds
// by hand, and the two can be compared directly.
std::string storedBytes(const VyFrameExtensionTemplate& record) {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    archive.WriteObject(&record);
    // Closed first, so that whatever the archive still buffers has reached the file before its
    // bytes are copied.
    archive.Close();
    return {file.bytes().begin(), file.bytes().end()};
}

/// The record, read from bytes that it must use up.
std::unique_ptr<VyFrameExtensionTemplate> loaded(const std::string& bytes) {
    CMemFile file(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    CArchive archive(&file, CArchive::load);
    auto record = archive.readNewObject<VyFrameExtensionTemplate>();
    // A reader that skips a field or stops too early leaves bytes behind, even when the values it
    // did read look right. An EXPECT is used because a fatal ASSERT cannot stand in a function
    // that returns a value.
    EXPECT_EQ(archive.bytesLeft(), 0u);
    return record;
}

} // namespace

TEST_F(WindowConfiguration, StoresEveryFieldWithLeftBeforeTop) {
    VyFrameExtensionTemplate record;
    record.name = L"Plate_WndCfg";
    record.bitmapPanelShown = true;
    record.restoreSize = true;
    // The four edges all differ, so two of them swapped in the stored order would show.
    record.top = 20;
    record.left = 30;
    record.bottom = 420;
    record.right = 630;
    record.extra = 2;
    record.selectedTreePath = L"Bolts/Holes";
    record.expandedTreePaths = {L"Bolts", L"Bolts/Holes"};

    // After the head come the three flags (panel, roll-up, restore size), then left 30, top 20,
    // bottom 420 and right 630. Left stands before top, but bottom before right. The list of paths
    // is led by its count as a 64-bit number.
    const std::string expected = configurationHead(3)
                                     .i32(1)
                                     .i32(0)
                                     .i32(1)
                                     .i32(30)
                                     .i32(20)
                                     .i32(420)
                                     .i32(630)
                                     .i32(2)
                                     .text(L"Bolts/Holes")
                                     .i64(2)
                                     .text(L"Bolts")
                                     .text(L"Bolts/Holes")
                                     .str();
    // Writing and reading are each held against the same handwritten bytes. A round trip alone
    // would pass if both sides made the same mistake in the order.
    EXPECT_EQ(storedBytes(record), expected);

    auto read = loaded(expected);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->version, 3u);
    EXPECT_TRUE(read->bitmapPanelShown);
    EXPECT_FALSE(read->rollUpMode);
    EXPECT_TRUE(read->restoreSize);
    // CRect takes left, top, right, bottom, which is not the stored order, so 420 and 630 change
    // places here.
    EXPECT_EQ(CRect(read->left, read->top, read->right, read->bottom), CRect(30, 20, 630, 420));
    EXPECT_EQ(read->extra, 2);
    EXPECT_EQ(read->selectedTreePath, L"Bolts/Holes");
    EXPECT_EQ(read->expandedTreePaths, (CStringList{L"Bolts", L"Bolts/Holes"}));
}

TEST_F(WindowConfiguration, OlderVersionsKeepTheDefaultsOfWhatTheyLack) {
    // Version 1: flags, left, top and the page; version 2 adds the tree state.
    auto first = loaded(configurationHead(1).i32(0).i32(7).i32(50).i32(60).i32(1).str());
    ASSERT_TRUE(first);
    // The stored flag is 7: any value but zero counts as set, not just 1.
    EXPECT_TRUE(first->rollUpMode);
    EXPECT_FALSE(first->restoreSize);
    // Version 1 ends its rectangle after left and top, so right and bottom keep their default of
    // -1, which restoredPlacement takes as no known size.
    EXPECT_EQ(CRect(first->left, first->top, first->right, first->bottom), CRect(50, 60, -1, -1));
    EXPECT_EQ(first->extra, 1);
    EXPECT_TRUE(first->selectedTreePath.IsEmpty());
    EXPECT_TRUE(first->expandedTreePaths.IsEmpty());

    // Version 2 still has two flags and two edges, then the page, the selected path and the
    // counted list. The flag for restoring the size and the other two edges are first read in
    // version 3.
    auto second =
        loaded(configurationHead(2).i32(1).i32(0).i32(50).i32(60).i32(0).text(L"A/B").i64(1).text(L"A").str());
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->bitmapPanelShown);
    EXPECT_FALSE(second->restoreSize);
    EXPECT_EQ(CRect(second->left, second->top, second->right, second->bottom), CRect(50, 60, -1, -1));
    EXPECT_EQ(second->selectedTreePath, L"A/B");
    EXPECT_EQ(second->expandedTreePaths, CStringList{L"A"});
}

TEST_F(WindowConfiguration, ARecordIsTakenOnlyWhenReadWholeAndANegativeCountHoldsNoPaths) {
    struct Case {
        int64_t count;
        bool taken;
        CStringList paths;
    };
    // One path follows the count in the bytes. A count of 3 runs out of bytes after the first
    // path. The low 32 bits of 1 << 40 are all zero, so a count cut to an int would read as 0 and
    // the record would be taken instead of refused.
    const Case cases[] = {
        {1, true, {L"A"}},
        {-1, true, {}},
        {int64_t{-1} << 40, true, {}},
        {3, false, {L"kept"}},
        {int64_t{1} << 40, false, {L"kept"}},
    };
    for (const Case& c : cases) {
        // Read over a record that holds other values, without an object header, so every field is read.
        const std::string bytes = Bytes()
                                      .text(L"Plate_WndCfg")
                                      .text(L"")
                                      .i32(1)
                                      .i32(1)
                                      .i32(1)
                                      .i32(400)
                                      .i32(300)
                                      .i32(700)
                                      .i32(900)
                                      .i32(2)
                                      .text(L"A")
                                      .i64(c.count)
                                      .text(L"A")
                                      .str();
        VyFrameExtensionTemplate record;
        record.name = L"Old_WndCfg";
        record.left = 7;
        record.top = 8;
        // The old path serves both outcomes: it must survive a refused read, and it must be gone
        // after a negative count, which empties the list instead of leaving it alone.
        record.expandedTreePaths = {L"kept"};
        CMemFile file(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        CArchive archive(&file, CArchive::load);
        if (c.taken) {
            EXPECT_NO_THROW(record.Serialize(archive)) << c.count;
            // The bytes hold 400, 300, 700, 900 as left, top, bottom, right.
            EXPECT_EQ(CRect(record.left, record.top, record.right, record.bottom), CRect(400, 300, 900, 700));
            EXPECT_EQ(record.name, L"Plate_WndCfg");
        } else {
            EXPECT_THROW(record.Serialize(archive), CArchiveException) << c.count;
            EXPECT_EQ(CPoint(record.left, record.top), CPoint(7, 8)) << "nothing of a refused record is taken";
            EXPECT_EQ(record.name, L"Old_WndCfg");
            // The stored roll-up flag is 1, so false here shows that the flags, read long before
            // the failing list, were not taken either.
            EXPECT_FALSE(record.rollUpMode);
        }
        EXPECT_EQ(record.expandedTreePaths, c.paths) << c.count;
    }
}

TEST_F(WindowConfiguration, CopiesEveryFieldButOnlyFromItsOwnClass) {
    VyFrameExtensionTemplate source;
    source.name = L"Sheet_WndCfg";
    source.rollUpMode = true;
    source.left = 5;
    source.bottom = 300;
    source.extra = 4;
    source.expandedTreePaths = {L"X"};
    VyFrameExtensionTemplate copy;
    copy.copyFrom(&source);
    // Comparing the stored bytes covers every stored field at once, also those left at their
    // defaults.
    EXPECT_EQ(storedBytes(copy), storedBytes(source));

    // An entry of another class has only its name to give. The fields of the configuration keep
    // what the first copy brought, so extra is still 4.
    Vy_TemplateEntry other;
    other.name = L"Other";
    copy.copyFrom(&other);
    EXPECT_EQ(copy.name, L"Other");
    EXPECT_EQ(copy.extra, 4);
}

TEST_F(WindowConfiguration, LivesInTheConfigurationFolderUnderTheTemplateName) {
    EXPECT_EQ(windowConfigurationName(L"Endplate"), L"Endplate_WndCfg");
    // A template without a name falls back to a fixed one, so its file does not end up being
    // called just "_WndCfg".
    EXPECT_EQ(windowConfigurationName(L""), L"FrameDlg_WndCfg");

    VyFrameExtensionTemplate record;
    record.left = 240;
    record.top = 130;
    record.extra = 2;
    record.expandedTreePaths = {L"Plates", L"Plates/Holes"};
    // Saving takes the bare template name. The suffix, the folder and the extension are added on
    // the way to the file, as the next check shows.
    ASSERT_TRUE(saveWindowConfiguration(record, L"Endplate"));
    EXPECT_TRUE(fileExists(sandbox.path(L"WB_WNDCFG\\Endplate_WndCfg.sve")));
    VyFrameExtensionTemplate unnamed;
    ASSERT_TRUE(saveWindowConfiguration(unnamed, L""));
    EXPECT_TRUE(fileExists(sandbox.path(L"WB_WNDCFG\\FrameDlg_WndCfg.sve")));

    VyFrameExtensionTemplate read;
    loadWindowConfiguration(read, L"Endplate");
    EXPECT_EQ(read.left, 240);
    EXPECT_EQ(read.top, 130);
    EXPECT_EQ(read.extra, 2);
    EXPECT_EQ(read.expandedTreePaths, (CStringList{L"Plates", L"Plates/Holes"}));

    // Nothing saved and no factory record: the defaults stay, and nobody is asked anything.
    VyFrameExtensionTemplate fresh;
    loadWindowConfiguration(fresh, L"Never");
    EXPECT_EQ(CRect(fresh.left, fresh.top, fresh.right, fresh.bottom), CRect(100, 100, -1, -1));
}

TEST_F(WindowConfiguration, RestoresTheSizeOnlyWhenAskedAndKnown) {
    struct Case {
        bool restoreSize;
        CRect stored;
        CRect expected;
    };
    const CRect current(0, 0, 400, 300);
    // The current size is 400 x 300, so a place of (10, 20) without a restored size ends at (410,
    // 320). In the third case bottom equals top: a height of zero counts as unknown, and then the
    // width is not restored either.
    const Case cases[] = {
        {false, {10, 20, 810, 620}, {10, 20, 410, 320}},
        {true, {10, 20, 810, 620}, {10, 20, 810, 620}},
        {true, {10, 20, 810, 20}, {10, 20, 410, 320}},
        {true, {10, 20, -1, -1}, {10, 20, 410, 320}},
    };
    for (const Case& c : cases) {
        VyFrameExtensionTemplate record;
        record.restoreSize = c.restoreSize;
        record.left = c.stored.left;
        record.top = c.stored.top;
        record.right = c.stored.right;
        record.bottom = c.stored.bottom;
        EXPECT_EQ(restoredPlacement(record, current), c.expected) << c.restoreSize << " " << c.stored.bottom;
    }
}

TEST_F(WindowConfiguration, APlaceWhereNoMonitorShowsTheCaptionComesOntoTheNearestMonitor) {
    ASSERT_EQ(GetSystemMetrics(SM_CMONITORS), 1) << "the cases are worked out for the one monitor of the display";
    CRect work;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    // The strip at the top of the window that has to be visible: the sizing frame and the caption
    // bar below it.
    const int caption = GetSystemMetrics(SM_CYSIZEFRAME) + GetSystemMetrics(SM_CYCAPTION);
    const CSize size(400, 300);
    // Only the direction that is out of view is corrected: below the work area x stays 300 and y
    // becomes bottom - 300. A strip that starts at top - caption ends exactly where the work area
    // begins, so nothing of it shows, while two pixels lower two rows do and the place is kept.
    const struct {
        CPoint stored;
        CPoint expected;
        const char* why;
    } cases[] = {
        {{-3000, -2500}, work.TopLeft(), "far above and to the left"},
        {{work.right + 2000, 200}, {work.right - size.cx, 200}, "to the right, where a second monitor was"},
        {{300, work.bottom + 10}, {300, work.bottom - size.cy}, "below"},
        {{300, work.top - caption}, {300, work.top}, "the body shows, the caption is just above"},
        {{300, work.top - caption + 2}, {300, work.top - caption + 2}, "two pixels of the caption show"},
        {{work.right - 10, work.bottom - 5}, {work.right - 10, work.bottom - 5}, "a corner of the caption shows"},
        {{-size.cx + 10, 100}, {-size.cx + 10, 100}, "the caption's right end shows"},
        {{-size.cx, 100}, {work.left, 100}, "the caption ends where the work area begins"},
    };
    for (const auto& c : cases) {
        // The stored size, or the current one that is the same: the caption is judged on the place it gives.
        for (const bool restoreSize : {false, true}) {
            VyFrameExtensionTemplate record;
            record.restoreSize = restoreSize;
            record.left = c.stored.x;
            record.top = c.stored.y;
            // The stored size equals the current one, so both values of restoreSize must give the
            // same rectangle.
            record.right = c.stored.x + size.cx;
            record.bottom = c.stored.y + size.cy;
            EXPECT_EQ(restoredPlacement(record, CRect(CPoint(0, 0), size)), CRect(c.expected, size))
                << c.why << (restoreSize ? ", sized" : "");
        }
    }
}
