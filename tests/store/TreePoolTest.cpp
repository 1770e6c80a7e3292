/*
 * Runs pools of templates through their transfers: settings are saved under folder paths, written
 * to the pool file and read back by a new transfer, once even in a second process. Where the
 * layout matters, the tests build the file's bytes by hand, both to pin the current form and to
 * offer older, flat or damaged ones. Each such file is in place before the transfer that is to
 * read it is created. The last test turns to the files of a single entry, the last-used and the
 * factory one, which lie in folders apart from the pool.
 */
#include "templates/store/Vy_MenuTemplate.h"
#include "templates/store/Vy_MenuTransfer.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/Processes.h"

#include "host/services/Texts.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "platform/files/Paths.h"
#include "platform/windows/AfxMessageBox.h"

namespace {

/// Fills a pool of roofs into nested folders, with a locked and a favourite one.
void fillNestedPool(Vy_TreeMenuTransfer& transfer, RoofSettings& settings) {
    // The leaf in `settings` points at this entry, so whatever is set here is what the next
    // saveCurrentEntryAs stores. The pool keeps values of its own: "Thirty" is still 30 after the
    // entry has moved on to 5 and 12.5.
    settings.entry.slope = 30;
    settings.entry.cover = L"Sandwich 80";
    ASSERT_TRUE(transfer.saveCurrentEntryAs(L"Halls/North/Steep", L"Thirty", true));
    settings.entry.slope = 5;
    ASSERT_TRUE(transfer.saveCurrentEntryAs(L"Halls/North", L"Flat", true));
    settings.entry.slope = 12.5;
    ASSERT_TRUE(transfer.saveCurrentEntryAs(L"Sheds", L"Lean-to", true));
    Vy_TreeMenuTemplate* pool = transfer.getTemplate();
    // Three different marks: a lock on a leaf, a favourite leaf, and a lock on a folder. The
    // reader checks that none of them spreads to a neighbour or a parent.
    pool->getEntry(L"Halls/North/Flat", true)->setLocked(true);
    pool->getEntry(L"Sheds/Lean-to", true)->setAsFavorite(true);
    pool->getNode(L"Halls/North/Steep")->setLocked(true);
    // The marks were set on the pool after the last saveCurrentEntryAs, so it takes this write to
    // bring them into the file.
    ASSERT_TRUE(transfer.saveBinaryTemplateData());
}

// Runs in the child process, which shares nothing with the parent but the sandbox folders;
// whatever it finds must have come from the files.
const ChildRoutine readNestedPool(L"readNestedPool", [](const CString& root) {
    // A new process starts with its own configuration, so the folders have to be set before a
    // transfer looks for its pool.
    for (const wchar_t* variable : {WB_TEMPLATEPATH, WB_FACTORYSETTINGSPATH, WB_TEMPLATESLASTUSED})
        _WbConfigurationManager->SetString(variable, joinPath(root, variable));
    RoofSettings settings;
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    CStringList names;
    transfer.getAllTemplateNames(&names, false);
    // Leaves are listed with their whole path. "Thirty" was saved before "Flat" and still comes
    // after it, so the list does not follow the order of saving.
    EXPECT_EQ(names, (CStringList{L"Halls/North/Flat", L"Halls/North/Steep/Thirty", L"Sheds/Lean-to"}));
    const Vy_TreeMenuTemplate* pool = transfer.getTemplate();
    // A path is found whatever its case.
    const Vy_TreeTemplateEntry* flat = pool->getEntry(L"halls/north/FLAT", true);
    EXPECT_TRUE(flat && flat->isLocked() && !flat->isFavorite());
    const Vy_TreeTemplateEntry* leanTo = pool->getEntry(L"Sheds/Lean-to", true);
    EXPECT_TRUE(leanTo && leanTo->isFavorite() && leanTo->isBold() && !leanTo->isLocked());
    EXPECT_TRUE(pool->getNode(L"Halls/North/Steep")->isLocked());
    EXPECT_FALSE(pool->getNode(L"Halls/North")->isLocked());
    // "Halls" has no leaf of its own; the locked one lies a level further down in "North", so the
    // search goes through the subfolders.
    EXPECT_TRUE(pool->getNode(L"Halls")->hasLockedLeaf());
    EXPECT_FALSE(pool->getNode(L"Sheds")->hasLockedLeaf());
    EXPECT_TRUE(transfer.setCurrentEntryFrom(L"Halls/North/Steep/Thirty"));
    EXPECT_EQ(settings.entry.slope, 30);
    EXPECT_EQ(settings.entry.cover, L"Sandwich 80");
    // An entry's version is the schema it was read with, so 3 shows that the file holds the roof's
    // schema 3.
    EXPECT_EQ(settings.entry.version, 3u);
    return 0;
});

} // namespace

TEST_F(TemplateStore, AnotherProcessFindsTheNestedPool) {
    {
        // The inner block ends the transfer before the child starts, which leaves the file as the
        // only source.
        RoofSettings settings;
        Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
        fillNestedPool(transfer, settings);
        // The favourite mark went to the pool's leaf, not to the caller's.
        EXPECT_FALSE(settings.leaf.isFavorite());
    }
    ChildProcess child(readNestedPool, sandbox.root());
    EXPECT_EQ(child.wait(), 0) << child.output();
}

TEST_F(TemplateStore, PoolFileHoldsTheTreeAsObjects) {
    RoofSettings settings;
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    // The entry is called "r" but saved as "x". Both names turn up in the bytes below: the leaf
    // takes the new one and the entry inside keeps its own.
    settings.entry.setName(L"r", L"d");
    settings.entry.slope = 2;
    settings.entry.panels = 3;
    settings.entry.cover = L"c";
    settings.leaf.setFlagText(L"note");
    ASSERT_TRUE(transfer.saveCurrentEntryAs(L"A", L"x", true));
    transfer.getTemplate()->getEntry(L"A/x", true)->setAsFavorite(true);
    transfer.getTemplate()->getEntry(L"A/x", true)->setLocked(true);
    ASSERT_TRUE(transfer.saveBinaryTemplateData());

    // A folder is written as its name, a lock byte, the number of its leaves, the leaves, and last
    // the number of its subfolders, here 0. A leaf has no lock byte: its lock and favourite states
    // travel as markers at the end of the flag text, so "note" becomes "note$FAV_ON$$LOCK_ON$".
    const Bytes expected = Bytes()
                               .newClass("Vy_TreeMenuTemplate", 17)
                               .u32(1)
                               .newClass("Vy_TreeTemplateNode", 2)
                               .text(L"A")
                               .u8(0)
                               .u32(1)
                               .newClass("Vy_TreeTemplateEntry", 1)
                               .u32(0)
                               .text(L"x")
                               .text(L"note$FAV_ON$$LOCK_ON$")
                               .newClass("Vy_RoofTemplate", 3)
                               .text(L"r")
                               .text(L"d")
                               .f64(2)
                               .i32(3)
                               .text(L"c")
                               .u32(0);
    EXPECT_EQ(readBytes(poolPath()), expected.str());

    // Schema 1 of a folder had no lock; the markers come off the flag text.
    writeBytes(poolPath(), Bytes()
                               .newClass("Vy_TreeMenuTemplate", 17)
                               .u32(1)
                               .newClass("Vy_TreeTemplateNode", 1)
                               .text(L"Old")
                               .u32(1)
                               .newClass("Vy_TreeTemplateEntry", 1)
                               .u32(7)
                               .text(L"y")
                               .text(L"$LOCK_ON$keep$FAV_ON$")
                               .newClass("Vy_RoofTemplate", 1)
                               .text(L"y")
                               .text(L"")
                               .f64(9)
                               .u32(0)
                               .str());
    settings.leaf.setLocked(true);
    settings.leaf.setAsFavorite(true);
    Vy_TreeMenuTransfer old(L"Roof", &settings.leaf);
    const Vy_TreeTemplateEntry* leaf = old.getTemplate()->getEntry(L"Old/y", true);
    ASSERT_TRUE(leaf);
    EXPECT_FALSE(old.getTemplate()->getNode(L"Old")->isLocked());
    // The markers are found wherever they stand, here one on each side of "keep", and only the
    // user's own text remains.
    EXPECT_EQ(leaf->getFlagText(), L"keep");
    EXPECT_TRUE(leaf->isLocked() && leaf->isFavorite());
    EXPECT_EQ(roofOf(leaf)->panels, 4) << "schema 1 had no panels";
    // The entry remembers the schema of its file, although a new save would write schema 3.
    EXPECT_EQ(roofOf(leaf)->version, 1u);
}

TEST_F(TemplateStore, AFlatPoolIsReadAsOneFolder) {
    {
        Vy_RoofTemplate current;
        Vy_MenuTransfer flat(L"Roof", &current);
        for (const auto* name : {L"b", L"a"}) {
            // The character code serves as a slope that tells the two apart: 98 for "b" and 97 for
            // "a".
            current.slope = name[0];
            ASSERT_TRUE(flat.saveCurrentEntryAs(name, true));
        }
    }
    RoofSettings settings;
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    CStringList names;
    transfer.getAllTemplateNames(&names, false);
    // The flat pool has no folders, so its entries appear in one that is named after the file.
    // They keep the order in which they were saved, "b" first.
    EXPECT_EQ(names, (CStringList{L"Roof.tpl/b", L"Roof.tpl/a"}));
    EXPECT_EQ(roofOf(transfer.getTemplate()->getEntry(L"Roof.tpl/a", true))->slope, 'a');
    ASSERT_TRUE(transfer.saveBinaryTemplateData());
    // The first 25 bytes are the class header: a tag, the schema and the name's length with 2
    // bytes each, then the 19 letters of the name. They show that saving turned the flat file into
    // the tree form.
    EXPECT_EQ(readBytes(poolPath()).substr(0, 25), Bytes().newClass("Vy_TreeMenuTemplate", 17).str());
}

TEST_F(TemplateStore, AnUnreadablePoolIsNeverSavedOver) {
    // Announces five folders and ends before the first.
    const std::string damaged = Bytes().newClass("Vy_TreeMenuTemplate", 17).u32(5).str();
    // The tree itself is complete, but the entry in its leaf is a Vy_WallTemplate in a pool of
    // roofs.
    const std::string otherClass = Bytes()
                                       .newClass("Vy_TreeMenuTemplate", 17)
                                       .u32(1)
                                       .newClass("Vy_TreeTemplateNode", 2)
                                       .text(L"W")
                                       .u8(0)
                                       .u32(1)
                                       .newClass("Vy_TreeTemplateEntry", 1)
                                       .u32(0)
                                       .text(L"w")
                                       .text(L"")
                                       .newClass("Vy_WallTemplate", 1)
                                       .text(L"w")
                                       .text(L"")
                                       .u32(0)
                                       .str();
    // A folder that holds itself, and a template without its entry.
    const std::string selfNested = Bytes()
                                       .newClass("Vy_TreeMenuTemplate", 17)
                                       .u32(1)
                                       .newClass("Vy_TreeTemplateNode", 2)
                                       .text(L"A")
                                       .u8(0)
                                       .u32(0)
                                       .u32(1)
                                       .knownObject(2)
                                       .str();
    // The two zero bytes of u16(0) are the archive's mark for a null object, in the place where
    // the leaf's entry belongs.
    const std::string nullEntry = Bytes()
                                      .newClass("Vy_TreeMenuTemplate", 17)
                                      .u32(1)
                                      .newClass("Vy_TreeTemplateNode", 2)
                                      .text(L"A")
                                      .u8(0)
                                      .u32(1)
                                      .newClass("Vy_TreeTemplateEntry", 1)
                                      .u32(0)
                                      .text(L"x")
                                      .text(L"")
                                      .u16(0)
                                      .u32(0)
                                      .str();
    for (const std::string& bytes : {damaged, otherClass, selfNested, nullEntry}) {
        writeBytes(poolPath(), bytes);
        RoofSettings settings;
        Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
        // A pool that failed to load looks empty, with a count of 0. The transfer has to remember
        // the failure and refuse both ways of adding; otherwise the next save would replace the
        // user's file with a pool of one entry.
        EXPECT_EQ(transfer.getCount(), 0);
        EXPECT_FALSE(transfer.saveCurrentEntryAs(L"New", L"one", true));
        EXPECT_FALSE(transfer.insertNode(L"", L"Folder"));
        EXPECT_EQ(readBytes(poolPath()), bytes);
    }
    // Eight is two boxes for each of the four files.
    EXPECT_GE(user.boxes.size(), 8u);
    // The pool that is cut short is neither of the tree nor of the flat form: the program's own box says so.
    const CString readFailed = RizuriDA::resourceFileDllString(TextId::ReadFailed);
    // The first box belongs to `damaged`, the first file of the loop. Only the beginning is
    // compared, since the error's own text follows it.
    EXPECT_EQ(user.boxes[0].text.Left(readFailed.GetLength()), readFailed);
    EXPECT_GT(user.boxes[0].text.GetLength(), readFailed.GetLength()) << "followed by the error's text";
    EXPECT_EQ(user.boxes[0].title, AfxGetAppName());

    // Held open by somebody else, it cannot even be read.
    RoofSettings settings;
    // The last broken file of the loop is still there, and with it the save below would be
    // refused.
    CFile::Remove(poolPath());
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    ASSERT_TRUE(transfer.saveCurrentEntryAs(L"Kept", L"one", true));
    const std::string kept = readBytes(poolPath());
    {
        const FileLock lock(poolPath());
        // The two transfers fail at different points: `locked` is new and cannot read the pool at
        // all, while `transfer` had it before the lock and fails only when it writes.
        Vy_TreeMenuTransfer locked(L"Roof", &settings.leaf);
        EXPECT_EQ(locked.getCount(), 0);
        EXPECT_FALSE(locked.saveCurrentEntryAs(L"Kept", L"two", true));
        EXPECT_FALSE(transfer.saveCurrentEntryAs(L"Kept", L"three", true)) << "the save fails";
    }
    // Read after the lock's block has ended; neither "two" nor "three" has reached the file.
    EXPECT_EQ(readBytes(poolPath()), kept);
}

TEST_F(TemplateStore, LastUsedAndFactoryEntries) {
    RoofSettings settings;
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    settings.entry.slope = 22;
    settings.leaf.setName(L"mine");
    settings.leaf.setAsFavorite(true);
    ASSERT_TRUE(transfer.save());

    RoofSettings other;
    Vy_TreeMenuTransfer again(L"Roof", &other.leaf);
    EXPECT_TRUE(again.load(false));
    EXPECT_EQ(other.entry.slope, 22);
    EXPECT_EQ(other.leaf.getName(), L"mine");
    EXPECT_TRUE(other.leaf.isFavorite());

    // The factory file is missing: with the create flag the values stay and the leaf's own data is cleared.
    EXPECT_FALSE(again.factory(false));
    EXPECT_TRUE(again.factory(true));
    EXPECT_EQ(other.entry.slope, 22);
    EXPECT_EQ(other.leaf.getName(), L"");
    EXPECT_FALSE(other.leaf.isFavorite());

    // A last-used file in the older form holds the bare entry: load reports false and falls back to the factory.
    Vy_RoofTemplate bare;
    bare.slope = 40;
    // Puts a file with a roof alone in the place of the Roof.sve that the tree transfer saved
    // above.
    Vy_MenuTransfer(L"Roof", &bare).save();
    // Neither 22 nor 40, the two slopes saved so far, so a value that slipped in from a file would
    // be noticed.
    other.entry.slope = 1;
    EXPECT_FALSE(again.load(true));
    EXPECT_EQ(other.entry.slope, 1);
    // The same file is readable when it is named directly, and the 40 arrives; the false from load
    // was about the form of the file, not about damage.
    EXPECT_TRUE(again.readEntryFromBinary(&other.leaf, sandbox.path(L"WB_TEMPLATESLASTUSED\\Roof.sve"), true));
    EXPECT_EQ(other.entry.slope, 40);

    // Window configurations keep their own folder.
    RoofSettings window;
    // Only the kind's name differs from the saves above, so it is the name that picks the folder.
    Vy_TreeMenuTransfer configuration(L"Frame_WndCfg", &window.leaf);
    ASSERT_TRUE(configuration.save());
    EXPECT_TRUE(fileExists(sandbox.path(L"WB_WNDCFG\\Frame_WndCfg.sve")));
    EXPECT_FALSE(fileExists(sandbox.path(L"WB_TEMPLATESLASTUSED\\Frame_WndCfg.sve")));
}
