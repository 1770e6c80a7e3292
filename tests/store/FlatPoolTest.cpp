/*
 * Checks the flat pool, a list of templates with unique names, through Vy_MenuTransfer: editing,
 * merging, converting old record files and loading last-used settings. A transfer works on the
 * template object it was given: saving takes that object's fields, and loading or choosing an
 * entry overwrites them. The tests therefore set a field before a save and look at it after a
 * load. Answers to questions are queued before the call that asks them.
 */
#include "host/services/OldTemplateFiles.h"
#include "host/services/Texts.h"
#include "platform/files/Paths.h"
#include "platform/windows/AfxMessageBox.h"
#include "templates/store/Vy_MenuTemplate.h"
#include "templates/store/Vy_MenuTransfer.h"
#include "tests/store/StoreFixture.h"

#include <cstring>

namespace {

using Names = std::vector<CString>;

// The position of the walk is kept in the transfer: 1 starts at the first entry, 0 goes on from
// the last one given, and false ends the loop. Two walks over one transfer would therefore disturb
// each other. Names come in list order, which the tests rely on.
Names namesOf(Vy_MenuTransfer& transfer) {
    Names names;
    CString name;
    for (bool more = transfer.getNextEntryName(name, 1); more; more = transfer.getNextEntryName(name, 0))
        names.push_back(name);
    return names;
}

/// Roofs whose old records were their panel count.
class OldRoofTemplate : public Vy_RoofTemplate {
    DECLARE_SERIAL(OldRoofTemplate)
public:
    void getOldFile(CString& key, CString& oldFileName, unsigned& size) override {
        key = L"ROOF";
        oldFileName = L"roofs.sts";
        // The size covers only the data after the name, four bytes here; the fixed-width name that
        // oldRecord puts in front is not counted.
        size = sizeof(int32_t);
    }
    bool getOldData(const uint8_t* bytes) override {
        int32_t stored;
        // Copying the bytes avoids reading an integer through a pointer that may not be aligned
        // for it.
        std::memcpy(&stored, bytes, sizeof stored);
        panels = stored;
        // False drops this record alone: in the conversion test Broken with 0 panels disappears,
        // while Shed before it and Barn after it stay.
        return stored > 0;
    }
};
IMPLEMENT_SERIAL(OldRoofTemplate, Vy_RoofTemplate, VERSIONABLE_SCHEMA | 3)

std::string oldRecord(const wchar_t* name, int32_t panels) {
    wchar_t padded[OldTemplateNameLength] = {};
    // One character less than the field is copied into the zeroed array, so even a long name keeps
    // its terminator and each record has the same length.
    std::wcsncpy(padded, name, OldTemplateNameLength - 1);
    return Bytes().raw({reinterpret_cast<const char*>(padded), sizeof padded}).i32(panels).str();
}

} // namespace

TEST_F(TemplateStore, FlatPoolKeepsTemplatesByName) {
    HostFrameWindow frame;
    Vy_RoofTemplate current;
    Vy_MenuTransfer transfer(L"Roof", &current);
    EXPECT_EQ(transfer.getCount(), 0);
    EXPECT_FALSE(transfer.setCurrentEntryFrom(L"a"));
    for (const auto* name : {L"c", L"a", L"b"}) {
        // The letter's code serves as the slope, 99 for c, so that an entry can be recognised by
        // its content after a rename.
        current.slope = name[0];
        ASSERT_TRUE(transfer.saveCurrentEntryAs(name, false));
    }
    EXPECT_FALSE(transfer.saveCurrentEntryAs(L"", false));
    // A taken name brings up a question when saving: No leaves the entry alone and fails, Yes
    // replaces it where it stands. Renaming to a taken name, further down, fails without an answer
    // being queued.
    user.answerNextBox(IDNO);
    EXPECT_FALSE(transfer.saveCurrentEntryAs(L"a", false));
    current.slope = 1;
    user.answerNextBox(IDYES);
    ASSERT_TRUE(transfer.saveCurrentEntryAs(L"a", false));
    EXPECT_FALSE(transfer.renameEntry(L"a", L"b"));
    ASSERT_TRUE(transfer.renameEntry(L"c", L"d"));
    ASSERT_TRUE(transfer.deleteEntry(L"b"));

    // The pool file holds the list: a count and each template as an object.
    const Bytes expected = Bytes()
                               .newClass("Vy_MenuTemplate", 1)
                               .u32(2)
                               .newClass("Vy_RoofTemplate", 3)
                               .text(L"d")
                               .text(L"")
                               .f64('c')
                               .i32(4)
                               .text(L"Trapez 35")
                               .knownClass(3)
                               .text(L"a")
                               .text(L"")
                               .f64(1)
                               .i32(4)
                               .text(L"Trapez 35");
    EXPECT_EQ(readBytes(poolPath()), expected.str());

    Vy_MenuTransfer reread(L"Roof", &current);
    EXPECT_EQ(reread.getCount(), 0) << "it loads nothing by itself";
    ASSERT_TRUE(reread.loadTemplate(L"d", TemplateArchive));
    EXPECT_EQ(current.slope, 'c');
    EXPECT_EQ(namesOf(reread), (Names{L"d", L"a"}));

    // A record table adds to the list; names that it holds already are dropped.
    ASSERT_TRUE(transfer.saveCurrentEntryAs(L"e", true));
    // The table now holds d, a and e. The list is then changed to d, e and f, so loading the table
    // drops d and e as taken and appends a at the end.
    ASSERT_TRUE(transfer.saveAllTemplates(RecordTable));
    ASSERT_TRUE(transfer.deleteEntry(L"a"));
    current.slope = 2;
    ASSERT_TRUE(transfer.saveCurrentEntryAs(L"f", true));
    ASSERT_TRUE(transfer.loadAllTemplates(RecordTable));
    EXPECT_EQ(namesOf(transfer), (Names{L"d", L"e", L"f", L"a"}));
}

TEST_F(TemplateStore, FlatMergesAskAboutNamesThatAreTaken) {
    HostFrameWindow frame;
    Vy_RoofTemplate current;
    Vy_MenuTransfer other(L"Other", &current);
    current.slope = 3;
    for (const auto* name : {L"a", L"b"})
        ASSERT_TRUE(other.saveCurrentEntryAs(name, true));
    const CString otherPool = sandbox.path(L"WB_TEMPLATEPATH\\Other.tpl");

    Vy_MenuTransfer transfer(L"Roof", &current);
    current.slope = 9;
    ASSERT_TRUE(transfer.saveCurrentEntryAs(L"a", true));
    // In these tests 1 goes with .tpl files and 2 with .sts files, in the order of the filters
    // checked below; 4 lies beyond the three filters.
    EXPECT_FALSE(transfer.mergeWithAllFrom(otherPool, 4));
    // Cancel gives up the whole merge. No, in the next try, skips only the taken name: a keeps
    // slope 9 and b is still added.
    user.answerNextBox(IDCANCEL);
    EXPECT_FALSE(transfer.mergeWithAllFrom(otherPool, 1));
    user.answerNextBox(IDNO);
    ASSERT_TRUE(transfer.mergeWithAllFrom(otherPool, 1));
    ASSERT_TRUE(transfer.setCurrentEntryFrom(L"a"));
    EXPECT_EQ(current.slope, 9);
    EXPECT_EQ(namesOf(transfer), (Names{L"a", L"b"}));

    Vy_WallTemplate wall;
    Vy_MenuTransfer walls(L"Wall", &wall);
    ASSERT_TRUE(walls.saveCurrentEntryAs(L"w", true));
    EXPECT_FALSE(transfer.mergeWithAllFrom(sandbox.path(L"WB_TEMPLATEPATH\\Wall.tpl"), 1));
    EXPECT_EQ(user.boxes.back().text, RizuriDA::resourceFileDllString(TextId::MergeOtherKind));

    CString extension;
    EXPECT_EQ(transfer.getMergeSelection(extension),
              L"Template files (*.tpl)|*.tpl|Old template files (*.sts)|*.sts|All files (*.*)|*.*||");
    EXPECT_EQ(extension, L"tpl");
}

TEST_F(TemplateStore, OldTemplateFilesAreConverted) {
    HostFrameWindow frame;
    writeBytes(sandbox.path(L"WB_TEMPLATEPATH\\roofs.sts"),
               oldRecord(L"Shed", 2) + oldRecord(L"Broken", 0) + oldRecord(L"Barn", 8));
    writeBytes(sandbox.path(L"WB_TEMPLATEPATH\\other.sts"), oldRecord(L"Hut", 1));
    OldRoofTemplate current;
    Vy_MenuTransfer transfer(L"Roof", &current);
    user.answerNextBox(IDNO);
    // Only the file name counts, and the file is looked for in the template folder. other.sts is
    // not the name that getOldFile gives, hence the question; roofs.sts matches and needs no
    // answer.
    EXPECT_FALSE(transfer.mergeWithAllFrom(L"C:\\elsewhere\\other.sts", 2)) << "another old file, declined";
    ASSERT_TRUE(transfer.mergeWithAllFrom(L"C:\\elsewhere\\roofs.sts", 2));
    EXPECT_EQ(namesOf(transfer), (Names{L"Shed", L"Barn"}));
    ASSERT_TRUE(transfer.setCurrentEntryFrom(L"Barn"));
    EXPECT_EQ(current.panels, 8);

    Vy_MenuTemplate list;
    // The merge has left the old file in place, so it can be converted again here; this call, with
    // true, removes it afterwards.
    EXPECT_TRUE(list.setFromOldData(RUNTIME_CLASS(OldRoofTemplate), L"roofs.sts", true));
    EXPECT_FALSE(fileExists(sandbox.path(L"WB_TEMPLATEPATH\\roofs.sts")));

    // The file's name ends at the last separator of either kind, so a conversion never reaches beside the folder.
    writeBytes(sandbox.path(L"roofs.sts"), oldRecord(L"Outside", 3));
    writeBytes(sandbox.path(L"WB_TEMPLATEPATH\\roofs.sts"), oldRecord(L"Inside", 4));
    Vy_MenuTemplate converted;
    // Cutting at the last backslash alone would leave ../roofs.sts, which leads out of the
    // template folder to the record named Outside.
    EXPECT_TRUE(converted.setFromOldData(RUNTIME_CLASS(OldRoofTemplate), L"C:\\elsewhere\\../roofs.sts", true));
    EXPECT_TRUE(converted.getEntry(L"Inside"));
    EXPECT_TRUE(fileExists(sandbox.path(L"roofs.sts")));
}

TEST_F(TemplateStore, FlatLastUsedAndFactory) {
    Vy_RoofTemplate current;
    Vy_MenuTransfer transfer(L"Roof", &current);
    current.slope = 3;
    // With neither a last-used nor a factory file, load(false) fails and leaves the object as it
    // was.
    EXPECT_FALSE(transfer.load(false));
    EXPECT_EQ(current.slope, 3);
    EXPECT_TRUE(transfer.load(true));
    EXPECT_EQ(current.slope, 15) << "the class's defaults";

    current.slope = 33;
    ASSERT_TRUE(transfer.save());
    current.slope = 0;
    ASSERT_TRUE(transfer.load(false));
    EXPECT_EQ(current.slope, 33);

    Vy_RoofTemplate factory;
    factory.slope = 44;
    {
        Vy_MenuTransfer writer(L"Roof", &factory);
        ASSERT_TRUE(writer.save());
    }
    // A last-used file takes precedence, so it has to go before the factory file is read.
    CFile::Remove(sandbox.path(L"WB_TEMPLATESLASTUSED\\Roof.sve"));
    writeBytes(sandbox.path(L"WB_FACTORYSETTINGSPATH\\Roof.sve"),
               Bytes().newClass("Vy_RoofTemplate", 3).text(L"f").text(L"").f64(44).i32(1).text(L"x").str());
    ASSERT_TRUE(transfer.load(false));
    EXPECT_EQ(current.slope, 44);
    EXPECT_EQ(current.name, L"f");

    // A damaged last-used file is reported, and the factory settings are taken.
    writeBytes(sandbox.path(L"WB_TEMPLATESLASTUSED\\Roof.sve"), Bytes().newClass("Vy_RoofTemplate", 3).str());
    // The load before left 44 here; clearing it proves that the factory file is read again.
    current.slope = 0;
    EXPECT_TRUE(transfer.load(false));
    EXPECT_EQ(current.slope, 44);
    ASSERT_FALSE(user.boxes.empty());
    // The first 30 characters are the fixed line with its line break; the text after it is left
    // open.
    EXPECT_EQ(user.boxes.back().text.Left(30), L"Template could not be read ::\n");
    EXPECT_EQ(user.boxes.back().title, AfxGetAppName()) << "the program's own message box";
}
