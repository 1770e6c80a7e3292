// Record tables are 8-bit files: a text that their code page cannot hold fails the save, and so does any value that
// does not go into its column whole. The message says which value and why.

#include "host/services/ConfigurationVariables.h"
#include "host/services/Texts.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "platform/files/Paths.h"
#include "templates/store/Vy_MenuTransfer.h"
#include "tests/store/StoreFixture.h"

#include <functional>
#include <limits>
#include <vector>

namespace {

/// The store's message for a table that was not written because of one value.
CString refusedTable(const CString& table, const CString& why) {
    // The reason is passed without a full stop, since one is added here.
    return RizuriDA::resourceFileDllString(TextId::TemplateWriteFailed) + L"The file " + table +
           L" was not written and is as it was: " + why + L".";
}

} // namespace

TEST_F(TemplateStore, ATextTheRecordTableCannotHoldFailsTheSaveAndKeepsTheOldTable) {
    HostFrameWindow frame;
    // The same file that saveAllTemplates writes for this kind, so its bytes can be compared
    // before and after a refused save.
    const CString table = _WbConfigurationManager->FindFile(WB_TEMPLATEPATH, L"Roof.dbf", true);

    RoofSettings settings;
    Vy_TreeMenuTransfer pool(L"Roof", &settings.leaf);
    ASSERT_TRUE(pool.saveTemplate(L"A/fits"));
    ASSERT_TRUE(pool.saveAllTemplates(RecordTable));
    const std::string old = readBytes(table);
    // Reaches only templates saved from here on; A/fits keeps its old cover, so the message has to
    // name A/wide.
    settings.entry.cover = L"\x4E2D";
    ASSERT_TRUE(pool.saveTemplate(L"A/wide"));
    // The placeholder takes the name of the template: the full path A/wide in the tree pool, plain
    // wide in the flat one.
    const CString why = L"the value of column \"COVER\" in the template \"%s\" holds the character \"\x4E2D\" "
                        L"(U+4E2D), which is outside the file's code page";
    EXPECT_FALSE(pool.saveAllTemplates(RecordTable));
    EXPECT_EQ(readBytes(table), old);
    ASSERT_FALSE(user.boxes.empty());
    EXPECT_EQ(user.boxes.back().text, refusedTable(table, CString::formatted(why, L"A/wide")));
    // An export to a new path has no old table to keep, so a refusal must leave no file at all,
    // not even a part of one.
    EXPECT_FALSE(pool.exportAll(sandbox.path(L"export.dbf"), RecordTable));
    EXPECT_FALSE(fileExists(sandbox.path(L"export.dbf")));
    EXPECT_EQ(user.boxes.back().text, refusedTable(sandbox.path(L"export.dbf"), CString::formatted(why, L"A/wide")));

    // The flat pool of the kind would share the tree pool's file, which it cannot read and so never writes over.
    ASSERT_TRUE(CFile::Remove(_WbConfigurationManager->FindFile(WB_TEMPLATEPATH, L"Roof.tpl", true)));
    Vy_RoofTemplate current;
    Vy_MenuTransfer flat(L"Roof", &current);
    // The transfer works on the object it was given, so a change made after its construction is
    // what the next save takes.
    current.cover = L"\x4E2D";
    ASSERT_TRUE(flat.saveCurrentEntryAs(L"wide", true));
    EXPECT_FALSE(flat.saveDBaseTemplateData());
    EXPECT_EQ(readBytes(table), old);
    EXPECT_EQ(user.boxes.back().text, refusedTable(table, CString::formatted(why, L"wide")));

    // The cover fits again, so the slope is the one value left to refuse. Saving under the same
    // name replaces the template, which keeps the pool at one. The binary pool takes the wide
    // character and the NaN alike; the limits are those of the table.
    current.cover = L"Trapez";
    current.slope = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(flat.saveCurrentEntryAs(L"wide", true));
    EXPECT_FALSE(flat.saveDBaseTemplateData());
    EXPECT_EQ(readBytes(table), old);
    EXPECT_EQ(user.boxes.back().text,
              refusedTable(table, L"the value of column \"SLOPEANGL\" in the template \"wide\" is not a finite "
                                  L"number, which no number of the file can be"));
}

TEST_F(TemplateStore, AValueThatDoesNotGoInWholeFailsTheSaveWithItsMessageAndKeepsTheOldTable) {
    HostFrameWindow frame;
    const CString table = _WbConfigurationManager->FindFile(WB_TEMPLATEPATH, L"Roof.dbf", true);
    // The change is applied to the settings once A/fits is saved with the default values. A case
    // that fits leaves the reason empty, and a path is given just where the path itself is the
    // value under test.
    struct Case {
        const char* what;
        std::function<void(Vy_RoofTemplate&)> change;
        bool fits;
        CString why = {};
        CString path = L"A/changed";
    };
    // A column of the file is at most 255 bytes wide; PANELS is 3 wide, SLOPEANGLE 8 with 2 decimals (the file names
    // it SLOPEANGL) and COVER 9, as wide as "Trapez 35" of the other template. A column declared wider than the file
    // can hold is told with the template whose value made it so; a message shows 60 characters of a text.
    const CString changed = L"the value of column \"%s\" in the template \"A/changed\" ";
    // The figures in the messages follow from the values. "A/" and 298 letters make 300
    // characters, of which 60 are shown: "A/", 58 letters, then the dots. 1e9 with two decimals is
    // 10 digits, a point and 2 digits, so 13. "  Trapez 35" is 9 characters and 2 blanks, so 11,
    // while its column was measured without the blanks in front. 255 characters still fit, as the
    // limit itself is allowed.
    const std::vector<Case> cases = {
        {"a text of 300 characters", [](Vy_RoofTemplate& roof) { roof.cover = CString(L'c', 300); }, false,
         CString::formatted(changed, L"COVER") +
             L"takes 300 characters, more than the 255 that a column of the file can hold"},
        {"a path of 300 characters", [](Vy_RoofTemplate&) {}, false,
         L"the value of column \"PATH\" in the template \"A/" + CString(L'n', 58) +
             L"...\" takes 300 characters, more than the 255 that a column of the file can hold",
         L"A/" + CString(L'n', 298)},
        {"a number wider than its column", [](Vy_RoofTemplate& roof) { roof.panels = 1000; }, false,
         CString::formatted(changed, L"PANELS") + L"is 1000, which takes 4 characters where its column holds 3"},
        {"a number with decimals wider than its column", [](Vy_RoofTemplate& roof) { roof.slope = 1e9; }, false,
         CString::formatted(changed, L"SLOPEANGL") +
             L"is 1000000000.00, which takes 13 characters where its column holds 8"},
        {"a number that is not a number",
         [](Vy_RoofTemplate& roof) { roof.slope = std::numeric_limits<double>::quiet_NaN(); }, false,
         CString::formatted(changed, L"SLOPEANGL") + L"is not a finite number, which no number of the file can be"},
        {"an infinite number", [](Vy_RoofTemplate& roof) { roof.slope = -std::numeric_limits<double>::infinity(); },
         false,
         CString::formatted(changed, L"SLOPEANGL") + L"is not a finite number, which no number of the file can be"},
        {"a text that begins with blanks its column leaves out",
         [](Vy_RoofTemplate& roof) { roof.cover = L"  Trapez 35"; }, false,
         CString::formatted(changed, L"COVER") +
             L"is \"  Trapez 35\", which takes 11 characters where its column holds 9"},
        {"a text of 255 characters", [](Vy_RoofTemplate& roof) { roof.cover = CString(L'c', 255); }, true},
        {"a text with blanks at its end", [](Vy_RoofTemplate& roof) { roof.cover = L"Trapez  "; }, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Without this, the A/changed of the case before would still be in the pool and could fail
        // the first save of the table. The result is not checked, as there need not be a pool yet
        // in the first round.
        CFile::Remove(poolPath());
        RoofSettings settings;
        Vy_TreeMenuTransfer pool(L"Roof", &settings.leaf);
        ASSERT_TRUE(pool.saveTemplate(L"A/fits"));
        ASSERT_TRUE(pool.saveAllTemplates(RecordTable));
        const std::string old = readBytes(table);
        // Comes after the first table is written, so that the old bytes are those of a table with
        // A/fits alone.
        test.change(settings.entry);
        ASSERT_TRUE(pool.saveTemplate(test.path));
        // Boxes of earlier cases are still in the list, so the test compares with the count before
        // the save: one more for a refusal, none for a table that was written.
        const size_t boxes = user.boxes.size();
        EXPECT_EQ(pool.saveAllTemplates(RecordTable), test.fits);
        if (!test.fits) {
            EXPECT_EQ(readBytes(table), old);
            // Exactly one message is expected, and stopping here also keeps back() below from
            // reading an empty list.
            ASSERT_EQ(user.boxes.size(), boxes + 1);
            EXPECT_EQ(user.boxes.back().text, refusedTable(table, test.why));
            // The reason stays the same for an export; the message differs only in the file that
            // it names.
            EXPECT_FALSE(pool.exportAll(sandbox.path(L"export.dbf"), RecordTable));
            EXPECT_FALSE(fileExists(sandbox.path(L"export.dbf")));
            EXPECT_EQ(user.boxes.back().text, refusedTable(sandbox.path(L"export.dbf"), test.why));
            continue;
        }
        EXPECT_EQ(user.boxes.size(), boxes);
        // A fresh tree, so that what is compared comes from the file and not from the pool in
        // memory.
        Vy_TreeMenuTemplate read;
        ASSERT_TRUE(pool.readTemplatesFromDBase(&read, table));
        const Vy_RoofTemplate* back = roofOf(read.getEntry(test.path, true));
        ASSERT_TRUE(back);
        // A copy, because TrimRight changes the string it is called on. Blanks at the end of a
        // text do not come back from a column, so "Trapez  " is expected as "Trapez", while the
        // 255 letters return unchanged.
        CString cover = settings.entry.cover;
        EXPECT_EQ(back->cover, cover.TrimRight());
    }
}
