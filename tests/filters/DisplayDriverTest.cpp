// The display driver without windows: which records pass, how the display is built, its settings and equal data.

#include "base/VyTextEntry.h"
#include "browser/VyBrowserDisplayTemplate.h"
#include "host/services/Texts.h"
#include "platform/files/CArchive.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"
#include "tests/filters/SampleParts.h"
#include "tests/support/HostTest.h"

using namespace RizuriDA;

namespace {

// Runs the display driver over a small set of sample parts without opening a window. The settings
// member is the driver's own template, so a value assigned there counts at the next checkFilter or
// update, with nothing to hand over. checkFilter decides about one record; update rebuilds the
// display tree from the records that pass, and shown() flattens that tree for comparison. Other
// tests write settings to memory or to template files and read them back, partly with a second
// driver, to tell what is stored from what is merely still in memory.
class DisplayDriver : public HostTest {
public:
    // The order of these three members matters: the driver refers to the parts and settings refers
    // into the driver, so they are built in this order and destroyed in reverse.
    std::unique_ptr<VyDatabase> parts = sampleParts();
    PartsDriver driver{*parts};
    VyBrowserDisplayTemplate& settings = driver.getDisplayTemplate();

    /// The display data as "node/leaf" paths and bare nodes, in order.
    std::vector<CString> shown() const {
        std::vector<CString> paths;
        // A std::function, because the walk calls itself through the captured name. It lists a
        // node, then its leaves, then its child nodes with their contents.
        std::function<void(VyTreeNode*)> walk = [&](VyTreeNode* node) {
            paths.push_back(node->getPath(L'/'));
            for (VyTreeLeaf* leaf : node->leaves().all<VyTreeLeaf>())
                paths.push_back(leaf->getPath(L'/'));
            for (VyTreeNode* child : node->nodes().all<VyTreeNode>())
                walk(child);
        };
        // The walk starts below the root of the display data, so the root itself never appears in
        // the result.
        for (VyTreeNode* node : driver.getDisplayData()->nodes().all<VyTreeNode>())
            walk(node);
        return paths;
    }
};

// The text that stands for "no template chosen". It comes from the resources, so tests compare
// with this and not with a fixed text.
CString none() {
    return resourceFileDllString(TextId::NoFavorite);
}

} // namespace

TEST_F(DisplayDriver, ARecordPassesItsOwnTestThenThePreAndTheMainFilter) {
    PartRecord* ipe = partNamed(*parts, L"IPE 200");
    VyDatabaseFilter* main = driver.getMainDisplayFilter();
    VyDatabaseFilter* pre = driver.getPreDisplayFilter();
    // The entries give the name and kind of the field; their own empty value is not used, as the
    // value to compare with is passed to addCondition.
    VyFieldEntry family(L"FAMILY", CString(L"")), grade(L"GRADE", CString(L""));
    main->addCondition(&family, L"HE?");
    pre->addCondition(&grade, L"S235");
    settings.preFilterOn = true;
    settings.standardFilter = 1;
    settings.groupMode = 2;

    EXPECT_TRUE(driver.checkFilter(ipe)) << "with the main filter off nothing else is asked";
    // Both filters have a condition and the pre filter is switched on, yet neither is asked: the
    // pre filter counts only together with the main filter.
    EXPECT_TRUE(ipe->asked.empty());
    EXPECT_EQ(ipe->lastStandardFilter, 1);
    EXPECT_EQ(ipe->lastGroupMode, 2);

    settings.mainFilterOn = true;
    // The IPE has grade S235 and so passes the pre filter, but "HE?" does not fit its family. Both
    // counts are therefore 1.
    EXPECT_FALSE(driver.checkFilter(ipe)) << "an IPE passes the pre filter only";
    EXPECT_EQ(ipe->asked[pre], 1);
    EXPECT_EQ(ipe->asked[main], 1);
    EXPECT_TRUE(driver.checkFilter(partNamed(*parts, L"HEB 300")));
    EXPECT_FALSE(driver.checkFilter(partNamed(*parts, L"HEA 200"))) << "S355 fails the pre filter";
    // This shows the order of the tests: the pre filter has already refused the part, so the main
    // filter is not asked at all.
    EXPECT_EQ(partNamed(*parts, L"HEA 200")->asked[main], 0);

    ipe->passesOwnTest = false;
    // The counts from the checks above are dropped, so that an empty map means that no filter was
    // asked this time.
    ipe->asked.clear();
    EXPECT_FALSE(driver.checkFilter(ipe));
    EXPECT_TRUE(ipe->asked.empty());
    ipe->setHidden(true);
    const int tests = ipe->ownTests;
    EXPECT_FALSE(driver.checkFilter(ipe));
    EXPECT_EQ(ipe->ownTests, tests) << "a hidden record is rejected before its own test";
    EXPECT_FALSE(driver.checkFilter(nullptr));
}

TEST_F(DisplayDriver, UpdateBuildsSortsAndPrunesTheDisplay) {
    // Without sorting, the families keep the order of their records: IPE, HEA, HEB.
    settings.sortMode = 0;
    driver.addEmptyFolders = true;
    driver.update();
    EXPECT_EQ(shown(), (std::vector<CString>{L"IPE", L"IPE/IPE 200", L"HEA", L"HEA/HEA 200", L"HEA/HEA 300", L"HEB",
                                             L"HEB/HEB 300", L"Spare", L"Spare/Inner"}));

    settings.sortMode = SortDecreasing;
    // Spare holds nothing but the empty folder Inner. Both disappear, so a folder that becomes
    // empty through the pruning goes as well.
    settings.noEmptyFolder = true;
    driver.update();
    EXPECT_EQ(shown(), (std::vector<CString>{L"IPE", L"IPE/IPE 200", L"HEB", L"HEB/HEB 300", L"HEA", L"HEA/HEA 300",
                                             L"HEA/HEA 200"}));

    // This mode groups the same parts by grade. No family folder is left over, because update
    // starts afresh and does not add to the previous tree.
    settings.displayMode = 1;
    settings.sortMode = SortIncreasing;
    driver.update();
    EXPECT_EQ(shown(), (std::vector<CString>{L"S235", L"S235/HEB 300", L"S235/IPE 200", L"S355", L"S355/HEA 200",
                                             L"S355/HEA 300"}));
}

TEST_F(DisplayDriver, AMainFilterNamedByTemplateIsReloadedAtEveryUpdate) {
    VyFieldEntry family(L"FAMILY", CString(L""));
    settings.mainFilterOn = true;
    driver.getMainDisplayFilter()->addCondition(&family, L"HEA");
    driver.update();
    EXPECT_EQ(shown(), (std::vector<CString>{L"HEA", L"HEA/HEA 200", L"HEA/HEA 300"}))
        << "without a template name the tree built in the dialog applies";

    // The condition is stored without a control, since a template belongs to no particular filter.
    storeFilterTemplate(L"PartsFilter", L"Lengths/Long", new VyValueCondition(nullptr, L"LENGTH", L">", 5000, true));
    // The name is the folder and the entry joined by a slash. From now on the stored condition
    // replaces the one added by hand: HEA 300 and IPE 200 are the parts longer than 5000.
    settings.mainFilterName = L"Lengths/Long";
    driver.update();
    EXPECT_EQ(shown(), (std::vector<CString>{L"HEA", L"HEA/HEA 300", L"IPE", L"IPE/IPE 200"}));
    driver.getMainDisplayFilter()->setOperator(uint32_t{OperatorAnd});
    // This changes the filter in memory but not the template, so the reload in the next update
    // discards it.
    driver.getMainDisplayFilter()->addCondition(&family, L"HEA");
    driver.update();
    EXPECT_EQ(driver.getMainDisplayFilter()->getDisplay(), L"LENGTH>5000") << "the unsaved condition is gone";

    settings.mainFilterName = L"Lengths/Missing";
    driver.update();
    // Three families and four parts make seven lines: an empty filter lets everything pass, even
    // though it is switched on.
    EXPECT_EQ(shown().size(), 7u) << "a template that cannot be loaded leaves the filter empty";
}

TEST_F(DisplayDriver, DisplaySettingsAreArchivedWithTheCompareOrderAsDescription) {
    // The second text does not survive: the description field of the archive carries the compare
    // order, here "1".
    settings.setName(L"Columns", L"ignored");
    settings.displayMode = 1;
    settings.standardFilter = 1;
    settings.mainFilterOn = true;
    settings.mainFilterName = L"Lengths/Long";
    settings.newPerGroup = true;
    settings.preSort = true;
    settings.sortMode = 2;
    settings.groupMode = 1;
    settings.compareOrder = 1;
    // The plain pointer is needed for setDescription, and the list takes ownership of the entry
    // right after.
    auto* width = new VyFieldEntry(L"WIDTH", 12.5, true);
    width->setDescription(L"Width", 1);
    settings.displayFields().append(std::unique_ptr<VyFieldEntry>(width));
    // The order is name, compare order as text, display mode, standard filter, the main and pre
    // filter flags, their two names, four more flags, sort mode, group mode, and the number of
    // display fields followed by the fields. Flags take four bytes each. The pre filter was never
    // named, so the text from none() is written for it.
    const std::string expected = Bytes()
                                     .newClass("VyBrowserDisplayTemplate", 2)
                                     .text(L"Columns")
                                     .text(L"1")
                                     .i32(1)
                                     .i32(1)
                                     .u32(1)
                                     .u32(0)
                                     .text(L"Lengths/Long")
                                     .text(none().GetString())
                                     .u32(0)
                                     .u32(1)
                                     .u32(0)
                                     .u32(1)
                                     .i32(2)
                                     .i32(1)
                                     .u32(1)
                                     .newClass("VyFieldEntry", 3)
                                     .u32(0)
                                     .text(L"WIDTH")
                                     .text(L"Width")
                                     .u32(1)
                                     .u32(2)
                                     .f64(12.5)
                                     .str();
    CMemFile file;
    {
        // The inner scope ends the archive before the bytes of the file are compared.
        CArchive archive(&file, CArchive::store);
        archive.WriteObject(&settings);
        archive.Close();
    }
    EXPECT_EQ(std::string(file.bytes().begin(), file.bytes().end()), expected);

    // The first schema has no standard filter; a description that is no number is compare order 0.
    const std::string old = Bytes()
                                .newClass("VyBrowserDisplayTemplate", 1)
                                .text(L"Old")
                                .text(L"by hand")
                                .i32(0)
                                .u32(7)
                                .u32(0)
                                .text(L"A")
                                .text(L"B")
                                .u32(0)
                                .u32(0)
                                .u32(2)
                                .u32(0)
                                .i32(0)
                                .i32(2)
                                .u32(0)
                                .str();
    CMemFile oldFile({old.begin(), old.end()});
    CArchive archive(&oldFile, CArchive::load);
    // The older form has one number less before the flags, so reading it like the newer one would
    // shift everything that follows. Flags of 7 and 2 are read as true, and "by hand" gives
    // compare order 0.
    const auto read = archive.readNewObject<VyBrowserDisplayTemplate>();
    EXPECT_EQ(read->standardFilter, 0) << "the default is kept";
    EXPECT_TRUE(read->mainFilterOn);
    EXPECT_TRUE(read->noEmptyFolder);
    EXPECT_EQ(read->compareOrder, 0);
    EXPECT_EQ(read->groupMode, 2);
    EXPECT_EQ(read->displayFields().getElements(), 0);
}

TEST_F(DisplayDriver, DisplaySettingsCompareEveryValue) {
    VyBrowserDisplayTemplate base;
    base.setName(L"A", L"");
    base.mainFilterName = L"Heavy";
    // Each entry changes one value. Two of them differ from the base in upper and lower case
    // alone, so the names have to be compared exactly.
    const std::vector<std::pair<const char*, std::function<void(VyBrowserDisplayTemplate&)>>> changes = {
        {"pre filter", [](auto& t) { t.preFilterOn = true; }},
        {"case of a filter name", [](auto& t) { t.mainFilterName = L"heavy"; }},
        {"a display field more", [](auto& t) { t.displayFields().append(std::make_unique<VyFieldEntry>(L"X", 1)); }},
        {"compare order", [](auto& t) { t.compareOrder = 1; }},
        {"name", [](auto& t) { t.setName(L"a", L""); }},
    };
    for (const auto& [what, change] : changes) {
        VyBrowserDisplayTemplate other;
        other.copyFrom(&base);
        // The copy is checked before the change, so that the inequality below can come from that
        // change alone.
        EXPECT_TRUE(other.isEqualTo(&base));
        change(other);
        EXPECT_FALSE(other.isEqualTo(&base)) << what;
    }
    // The type is passed by reference and could be altered; a value of 7 has to come back as it
    // was.
    RizuriDA::Vy_DataRecord::RecordType type = static_cast<RizuriDA::Vy_DataRecord::RecordType>(7);
    EXPECT_TRUE(base.dataRecordEnable(type));
    EXPECT_EQ(type, static_cast<RizuriDA::Vy_DataRecord::RecordType>(7));
}

TEST_F(DisplayDriver, EqualDataMergesRecordsAndPrunesWhatItNames) {
    PartRecord* heavy = partNamed(*parts, L"HEA 200");
    PartRecord* other = partNamed(*parts, L"HEA 300");
    // The entry is stored as leaf "12" under node "A". The second argument is a text of the entry,
    // which the deletion below searches.
    VyEqualEntry* entry = driver.addEqualData(heavy, L"", L"A", L"12");
    ASSERT_TRUE(entry);
    // A record does not find the entry it made itself, while another record does, with "a" for
    // "A".
    EXPECT_EQ(driver.findEqualData(heavy, L"A", L"12"), nullptr) << "the record that made it";
    EXPECT_EQ(driver.findEqualData(other, L"a", L"12"), entry);
    EXPECT_EQ(driver.addEqualData(nullptr, L"", L"A", L"1"), nullptr);

    driver.addEqualData(other, L"xA12y", L"B", L"1");
    driver.addEqualData(other, L"none", L"B", L"2");
    driver.addEqualData(other, L"A12", L"C", L"3");
    driver.addEqualData(other, L"", L"A12 folder", L"4");
    // Deleting A/12 with pruning also removes whatever names "A12", the two names joined. "xA12y"
    // contains it and goes, "none" stays, and the node "A12 folder" goes because of its own name.
    // The pointer is passed by reference and set to null, so it cannot be used afterwards.
    driver.deleteEqualData(entry, true);
    EXPECT_EQ(entry, nullptr);
    VyDatabase* equal = driver.getEqualData();
    EXPECT_EQ(equal->searchLeaf(L"B", L"1"), nullptr);
    EXPECT_NE(equal->searchLeaf(L"B", L"2"), nullptr);
    EXPECT_EQ(equal->searchNode(L"C"), nullptr) << "emptied by the prune";
    EXPECT_EQ(equal->searchNode(L"A12 folder"), nullptr);
    EXPECT_EQ(equal->searchNode(L"A"), nullptr);
}

TEST_F(DisplayDriver, DisplayDataIsFoundByPath) {
    // The display data is filled by update, so a search by path needs this call first.
    driver.update();
    EXPECT_EQ(driver.getDisplayDataFrom(L"", L'/'), nullptr);
    VyListElement* found = driver.getDisplayDataFrom(L"HEA/HEA 300", L'/');
    ASSERT_TRUE(VyTreeLeaf::cast(found));
    EXPECT_EQ(VyTreeLeaf::cast(found)->getName(), L"HEA 300");
    EXPECT_EQ(VyTreeNode::cast(driver.getDisplayDataFrom(L"HEB", L'/')), driver.getDisplayData()->searchNode(L"HEB"));
    EXPECT_EQ(driver.getDisplayDataFrom(L"hea/HEA 300", L'/'), nullptr) << "paths compare with case";
    EXPECT_EQ(driver.getDisplayDataFrom(nullptr), nullptr);

    // A node and one of its leaves with the same path: the node wins.
    auto* node = new VyTreeNode(L"X");
    // The display data takes over the node, and the pointer is used below only to compare.
    driver.getDisplayData()->insert(node);
    driver.getDisplayData()->insert(new VyTextEntry(L""), CString(L"X"));
    EXPECT_EQ(driver.getDisplayDataFrom(L"X", L'/'), node);
}

TEST_F(DisplayDriver, SettingsAreKeptAsTemplatesAndResetToTheirDefaults) {
    driver.loadSettings();
    EXPECT_EQ(settings.sortMode, 1) << "without a last-used file the factory, here the defaults";
    settings.groupMode = 2;
    settings.mainFilterOn = true;
    settings.mainFilterName = L"Lengths/Long";
    // The display settings store just the name of the filter, so the filter template itself has to
    // exist for the load further down to find its condition.
    storeFilterTemplate(L"PartsFilter", L"Lengths/Long", new VyValueCondition(nullptr, L"LENGTH", L">", 5000, true));
    driver.saveSettings();
    {
        // The inner scope ends the entry and the pool before another driver reads the same
        // templates.
        Vy_TreeTemplateEntry leaf(&settings);
        Vy_TreeMenuTransfer pool(L"PartsDisplay", &leaf);
        ASSERT_TRUE(pool.saveCurrentEntryAs(L"Views", L"Long ones", true));
    }

    // The second driver shares nothing but the parts and the stored files with the first, so group
    // mode 2 must come from what saveSettings wrote.
    PartsDriver fresh(*parts);
    fresh.loadSettings();
    EXPECT_EQ(fresh.getDisplayTemplate().groupMode, 2);
    EXPECT_FALSE(fresh.loadDisplayTemplate(L""));
    ASSERT_TRUE(fresh.loadDisplayTemplate(L"Views/Long ones"));
    // Loading display settings also loads the filter they name, with no update in between.
    EXPECT_EQ(fresh.getMainDisplayFilter()->getDisplay(), L"LENGTH>5000");

    // With an empty name the defaults apply. The reset also clears the condition in the main
    // filter, which would otherwise stay behind without a name.
    fresh.resetDisplayTemplate(L"");
    EXPECT_EQ(fresh.getDisplayTemplate().groupMode, 0);
    EXPECT_EQ(fresh.getDisplayTemplate().mainFilterName, none());
    EXPECT_EQ(fresh.getMainDisplayFilter()->getCondition(), nullptr);
}
