/*
 * Drives the tree store's pool through a transfer bound to the leaf of a RoofSettings and checks
 * what saving, moving, renaming, deleting, exporting and merging leave behind. The tests that use
 * a transfer start from the four templates of fillPool and compare the whole ordered list from
 * namesOf, so a lost template and a wrong place both show. Answers to questions are queued before
 * the call that asks, so they must stand in the order of the questions. The last test needs no
 * transfer and works on bare nodes.
 */
#include "host/records/VeRar.h"
#include "templates/store/Vy_TreeTemplateNode.h"
#include "tests/store/StoreFixture.h"

namespace {

using Names = std::vector<CString>;

// The order is part of what the tests compare: a folder's own templates come first, then its
// subfolders, then the next folder, as in A/x, A/y, A/A/z, B/w.
Names namesOf(Vy_TreeMenuTransfer& transfer) {
    CStringList names;
    transfer.getAllTemplateNames(&names, false);
    return Names(names.begin(), names.end());
}

/// A pool of A/x, A/y (locked), A/A/z and B/w.
void fillPool(Vy_TreeMenuTransfer& transfer) {
    // The four templates take the values that the settings hold at the time of the call, so a test
    // sets those up first. A failed ASSERT here leaves this function, not the test that called it.
    for (const auto* path : {L"A/x", L"A/y", L"A/A/z", L"B/w"})
        ASSERT_TRUE(transfer.saveTemplate(path));
    // The lock is set on the entry in memory, so the pool must be saved afterwards for the file to
    // hold it too.
    transfer.getTemplate()->getEntry(L"A/y", true)->setLocked(true);
    ASSERT_TRUE(transfer.saveBinaryTemplateData());
}

} // namespace

TEST_F(TemplateStore, SavingFindsOrMakesItsPlace) {
    RoofSettings settings;
    // Set before the pool is filled, so that the check of A/x below proves that a saved template
    // does not take the flag over.
    settings.leaf.setAsFavorite(true);
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    fillPool(transfer);
    EXPECT_EQ(namesOf(transfer), (Names{L"A/x", L"A/y", L"A/A/z", L"B/w"}));
    EXPECT_FALSE(transfer.getTemplate()->getEntry(L"A/x", true)->isFavorite());
    EXPECT_EQ(transfer.getCount(), 4);

    // A locked template is refused even without the question; another one is replaced after it.
    EXPECT_FALSE(transfer.saveCurrentEntryAs(L"A", L"y", true));
    EXPECT_EQ(user.boxes.back().text, L"Save failed,the template is locked for changes!");
    // With false as the last argument the save asks before it replaces A/x, and No makes it fail.
    user.answerNextBox(IDNO);
    EXPECT_FALSE(transfer.saveCurrentEntryAs(L"A", L"x", false));
    settings.entry.slope = 77;
    user.answerNextBox(IDYES);
    // X meets the existing x because names are compared without case. The old template goes and
    // the new one is added at the end of the folder with the new spelling, hence A/y before A/X
    // below.
    EXPECT_TRUE(transfer.saveCurrentEntryAs(L"A", L"X", false));
    EXPECT_EQ(namesOf(transfer), (Names{L"A/y", L"A/X", L"A/A/z", L"B/w"}));
    EXPECT_EQ(roofOf(transfer.getTemplate()->getEntry(L"a/x", true))->slope, 77);

    // Writing a pool template over itself changes nothing; empty parts of a path make nothing.
    Vy_TreeTemplateEntry* own = transfer.getTemplate()->getEntry(L"B/w", true);
    // Source and target are the same object here, so a write that removed the target first would
    // have nothing left to copy.
    EXPECT_TRUE(transfer.writeTemplate(own, L"B/w", PoolTemplates, true, L""));
    EXPECT_EQ(transfer.getCount(), 4);
    for (const auto* path : {L"/A", L"A//B", L"A/"})
        EXPECT_FALSE(transfer.getTemplate()->addPath(path)) << path;
    // The empty part in the middle refuses the whole path before anything is made, so not even the
    // folder C may be left behind.
    EXPECT_FALSE(transfer.saveCurrentEntryAs(L"C//D", L"q", true));
    EXPECT_FALSE(transfer.getTemplate()->getNode(L"C"));

    EXPECT_TRUE(transfer.setCurrentSource(FactoryTemplates));
    EXPECT_FALSE(transfer.saveCurrentEntryAs(L"A", L"f", true)) << "the factory pool takes nothing";
    // A source that cannot be set leaves the current one in place, here still the factory pool.
    EXPECT_FALSE(transfer.setCurrentSource(DrawingTemplates));
    EXPECT_EQ(transfer.getCurrentSource(), FactoryTemplates);
}

TEST_F(TemplateStore, MovingTemplatesAndFolders) {
    HostFrameWindow frame;
    RoofSettings settings;
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    fillPool(transfer);

    // The target folder comes first, then the template. True as the third argument respects the
    // lock of the moved template, and true as the fourth moves without a question.
    EXPECT_FALSE(transfer.dropEntry(L"A", L"A/x", true, true)) << "its own folder";
    EXPECT_FALSE(transfer.dropEntry(L"", L"A/x", true, true)) << "no target";
    EXPECT_FALSE(transfer.dropEntry(L"B", L"A/y", true, true)) << "locked";
    EXPECT_TRUE(transfer.dropEntry(L"B", L"A/y", false, true));
    // B/New does not exist yet; the drop makes it.
    EXPECT_TRUE(transfer.dropEntry(L"B/New", L"A/x", true, true));
    EXPECT_EQ(namesOf(transfer), (Names{L"A/A/z", L"B/w", L"B/y", L"B/New/x"}));
    // Onto a template of the same name, which goes even though it is locked.
    ASSERT_TRUE(transfer.saveTemplate(L"C/y"));
    user.answerNextBox(IDYES);
    // The lock that counts is that of the moved template, and C/y has none. The unlocked B/y
    // afterwards shows that the one from C took the place of the locked one.
    EXPECT_TRUE(transfer.dropEntry(L"B", L"C/y", true, false));
    EXPECT_EQ(namesOf(transfer), (Names{L"A/A/z", L"B/w", L"B/y", L"B/New/x"}));
    EXPECT_FALSE(transfer.getTemplate()->getEntry(L"B/y", true)->isLocked());

    // An empty target means the top level for a folder, whereas dropEntry refuses it for a
    // template.
    EXPECT_FALSE(transfer.dropNode(L"B/New", L"B", false, false)) << "below itself";
    EXPECT_FALSE(transfer.dropNode(L"B", L"B", false, false)) << "itself";
    EXPECT_FALSE(transfer.dropNode(L"B", L"B/New", false, false)) << "its parent";
    EXPECT_FALSE(transfer.dropNode(L"", L"A", false, false)) << "already at the top";
    // A folder moved out of a folder of its own name replaces that folder and keeps its templates.
    user.answerNextBox(IDYES);
    // The moved folder lies inside the one that it replaces, so it must be taken out before the
    // old A is deleted, or z would go with it. A/x and A/y were moved away above, so the old A
    // holds no other template.
    EXPECT_TRUE(transfer.dropNode(L"", L"A/A", false, false));
    EXPECT_EQ(namesOf(transfer), (Names{L"B/w", L"B/y", L"B/New/x", L"A/z"}));
    user.answerNextBox(IDNO);
    ASSERT_TRUE(transfer.insertNode(L"C", L"New"));
    // C/New was made so that the move meets a folder of the same name and asks; No leaves both
    // folders where they are.
    EXPECT_FALSE(transfer.dropNode(L"C", L"B/New", false, false));
    EXPECT_EQ(namesOf(transfer), (Names{L"B/w", L"B/y", L"B/New/x", L"A/z"}));
    transfer.getTemplate()->getEntry(L"B/y", true)->setLocked(true);
    // One locked template in the folder is enough to hold back the whole move while the third
    // argument is true. With false the same move goes through and takes B/New along.
    EXPECT_FALSE(transfer.dropNode(L"A", L"B", true, false));
    EXPECT_TRUE(transfer.dropNode(L"A", L"B", false, false));
    EXPECT_EQ(namesOf(transfer), (Names{L"A/z", L"A/B/w", L"A/B/y", L"A/B/New/x"}));

    // What was saved is what the next transfer sees.
    RoofSettings again;
    Vy_TreeMenuTransfer reread(L"Roof", &again.leaf);
    EXPECT_EQ(namesOf(reread), namesOf(transfer));
}

TEST_F(TemplateStore, RenamingAndDeleting) {
    RoofSettings settings;
    // The entry gets a name of its own before it is copied into the pool, so the test can tell it
    // from the name of the leaf, which forms the path and is what a rename changes.
    settings.entry.setName(L"mine", L"");
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    fillPool(transfer);
    // Y clashes with A/y, since case does not count; b clashes with the folder B in the same way
    // below.
    EXPECT_FALSE(transfer.renameEntry(L"A/x", L"Y"));
    EXPECT_FALSE(transfer.renameEntry(L"A/x", L""));
    EXPECT_TRUE(transfer.renameEntry(L"A/x", L"v"));
    EXPECT_EQ(roofOf(transfer.getTemplate()->getEntry(L"A/v", true))->name, L"mine") << "the entry keeps its name";
    EXPECT_FALSE(transfer.renameNode(L"A", L"b"));
    EXPECT_FALSE(transfer.renameNode(L"A/A", L""));
    EXPECT_TRUE(transfer.renameNode(L"A/A", L"Deep"));

    EXPECT_FALSE(transfer.deleteEntry(L"A/y", true, true));
    // The locked A/y inside keeps the whole folder. A/Deep can go later with the same arguments
    // because its one template is not locked.
    EXPECT_FALSE(transfer.deleteNode(L"A", true, true));
    user.answerNextBox(IDNO);
    EXPECT_FALSE(transfer.deleteEntry(L"A/v", false, false));
    EXPECT_TRUE(transfer.deleteEntry(L"A/y", false, true));
    EXPECT_TRUE(transfer.deleteNode(L"A/Deep", true, true));
    EXPECT_EQ(namesOf(transfer), (Names{L"A/v", L"B/w"}));

    // The walk of the names stops at an empty one.
    transfer.getAllTemplateNames(nullptr, false);
    CString name;
    // 1 starts the walk at the first name and 0 takes the next. With A/v and B/w in the pool, the
    // third call finds nothing, returns false and empties the name.
    EXPECT_TRUE(transfer.getNextEntryName(name, 1));
    EXPECT_EQ(name, L"A/v");
    EXPECT_TRUE(transfer.getNextEntryName(name, 0));
    EXPECT_FALSE(transfer.getNextEntryName(name, 0));
    EXPECT_EQ(name, L"");

    // A pool file that cannot be replaced makes the operation fail and keeps its content.
    const std::string before = readBytes(poolPath());
    {
        // Neither template is locked and no question is asked, so the held file is what makes both
        // calls fail. The lock ends with the block, before the bytes are compared.
        const FileLock lock(poolPath());
        EXPECT_FALSE(transfer.renameEntry(L"A/v", L"u"));
        EXPECT_FALSE(transfer.deleteEntry(L"B/w", false, true));
    }
    EXPECT_EQ(readBytes(poolPath()), before);
}

TEST_F(TemplateStore, ExportMergeAndRecordTables) {
    HostFrameWindow frame;
    RoofSettings settings;
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    fillPool(transfer);
    const CString single = sandbox.path(L"single.tpl"), table = sandbox.path(L"pool.dbf");
    ASSERT_TRUE(transfer.exportEntry(L"A/A/z", single, TemplateArchive));
    ASSERT_TRUE(transfer.exportAll(table, RecordTable));
    {
        // One column per declared name, cut to nine characters, each as wide as its widest value.
        ASSERT_EQ(D_beginne_datei(table, false, false), 0);
        // PATH is 5 wide for "A/A/z", COVER 9 for "Trapez 35", and NAME 0 because no template here
        // has a name. The number columns keep their declared widths whatever the values are.
        // SLOPEANGLE loses its tenth letter.
        const struct {
            const wchar_t* name;
            char type;
            int width;
        } columns[] = {{L"PATH", 'C', 5},      {L"VERSION", 'N', 3}, {L"NAME", 'C', 0},
                       {L"SLOPEANGL", 'N', 8}, {L"PANELS", 'N', 3},  {L"COVER", 'C', 9}};
        // The loop below visits just the expected columns, so a surplus one would show only here.
        EXPECT_EQ(getActDat(-1)->fieldCount, std::size(columns));
        EXPECT_EQ(getActDat(-1)->recordCount, 4u);
        for (int i = 0; i < static_cast<int>(std::size(columns)); ++i) {
            CString name;
            char type = 0;
            // Starts at -1 because 0 is a real width here, that of NAME.
            int width = -1;
            ASSERT_TRUE(D_get_field_info(i, name, type, width));
            EXPECT_EQ(name, columns[i].name);
            EXPECT_EQ(type, columns[i].type) << i;
            EXPECT_EQ(width, columns[i].width) << i;
        }
        // Records count from 1 and fields from 0: record 3 is the third name of the pool, and
        // field 0 is PATH.
        ASSERT_EQ(D_read_record(3), 1);
        CString path;
        D_get_svalue(0, path);
        EXPECT_EQ(path, L"A/A/z");
        D_beende_datei(table);
    }

    RoofSettings otherSettings;
    Vy_TreeMenuTransfer other(L"Other", &otherSettings.leaf);
    // The exported file holds z without its folders A/A, and with no target folder given it goes
    // into Default.
    ASSERT_TRUE(other.mergeWithAllFrom(single, TemplateArchive, L""));
    EXPECT_EQ(namesOf(other), (Names{L"Default/z"}));
    EXPECT_FALSE(other.mergeWithAllFrom(single, TemplateArchive, L"Missing"));
    EXPECT_FALSE(other.mergeWithAllFrom(single, static_cast<VyFileType>(4), L""));

    // The table holds every template by its path. Merged into a pool that has folders of the same names, each
    // folder is replaced or kept as answered.
    otherSettings.entry.slope = 99;
    ASSERT_TRUE(other.saveTemplate(L"A/x"));
    ASSERT_TRUE(other.saveTemplate(L"B/w"));
    // The answers follow the order of the folders: No keeps A, Yes replaces B. Keeping A shuts out
    // the whole folder of the table, so A/y and A/A/z do not arrive. Slope 99 marks what was there
    // before, 15 what came from the table.
    user.answerNextBox(IDNO);
    user.answerNextBox(IDYES);
    ASSERT_TRUE(other.mergeWithAllFrom(table, RecordTable, L""));
    EXPECT_EQ(namesOf(other), (Names{L"Default/z", L"A/x", L"B/w"}));
    EXPECT_EQ(roofOf(other.getTemplate()->getEntry(L"A/x", true))->slope, 99);
    EXPECT_EQ(roofOf(other.getTemplate()->getEntry(L"B/w", true))->slope, 15);

    // Into a folder, templates of the same names are replaced or kept one by one.
    ASSERT_TRUE(other.mergeWithAllFrom(table, RecordTable, L"Default"));
    // Three templates were there, and four come in below Default, where no name clashes yet: 3 + 4
    // = 7.
    EXPECT_EQ(namesOf(other).size(), 7u);
    for (const auto* path : {L"Default/A/x", L"Default/A/y"})
        const_cast<Vy_RoofTemplate*>(roofOf(other.getTemplate()->getEntry(path, true)))->slope = 50;
    // All four templates now exist below Default, so there is one question for each in the order
    // of the table: A/x yes, A/y no, A/A/z yes, B/w no. A/x returns to 15, A/y keeps its 50, and
    // the count stays 7.
    for (const int answer : {IDYES, IDNO, IDYES, IDNO})
        user.answerNextBox(answer);
    ASSERT_TRUE(other.mergeWithAllFrom(table, RecordTable, L"Default"));
    EXPECT_EQ(namesOf(other).size(), 7u);
    EXPECT_EQ(roofOf(other.getTemplate()->getEntry(L"Default/A/x", true))->slope, 15);
    EXPECT_EQ(roofOf(other.getTemplate()->getEntry(L"Default/A/y", true))->slope, 50);
    EXPECT_TRUE(other.getTemplate()->getNode(L"Default/A/A"));

    CString extension;
    EXPECT_EQ(transfer.getFileTypeSelection(extension), L"Template files (*.tpl)|*.tpl|Record tables (*.dbf)|*.dbf||");
    EXPECT_EQ(extension, L"tpl");
    int count = -1;
    // Here the pattern stands before its description, and the count is that of the file types, not
    // of the four parts between the commas.
    EXPECT_EQ(transfer.getFileTypeSelectionDovra(extension, count),
              L"*.tpl,Template files [*.tpl],*.dbf,Record tables [*.dbf]");
    EXPECT_EQ(count, 2);
}

TEST_F(TemplateStore, AFolderIsNeverCopiedIntoItsOwnBranch) {
    // The nodes take over the raw pointers handed to insert, so the test deletes none of them.
    Vy_TreeTemplateNode top(L"A");
    auto* middle = new Vy_TreeTemplateNode(L"B");
    top.insert(middle);
    top.insert(roofLeaf(L"upper", 1).release());
    middle->insert(roofLeaf(L"lower", 2).release());

    // Into a folder below: the copy would take the folder that it fills along.
    middle->copyFrom(&top, true);
    EXPECT_EQ(middle->getNumNodes(), 0);
    EXPECT_EQ(middle->getNumLeaves(), 1);
    // From a folder below: emptying the folder first would delete what is to be copied.
    top.copyFrom(middle, false);
    // Must stop the test on failure: had top been emptied, middle would point to a deleted node
    // and the last check would read it.
    ASSERT_EQ(top.getNumNodes(), 1);
    EXPECT_EQ(top.getFirstNode(), middle);
    EXPECT_EQ(top.getNumLeaves(), 1);
    EXPECT_EQ(middle->getFirstLeaf()->getName(), L"lower");
}
