// Record tables are 8-bit files: a text that their code page cannot hold fails the save.

#include "host/services/ConfigurationVariables.h"
#include "host/services/Texts.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "platform/files/Paths.h"
#include "templates/store/Vy_MenuTransfer.h"
#include "tests/store/StoreFixture.h"

#include <functional>
#include <vector>

TEST_F(TemplateStore, ATextTheRecordTableCannotHoldFailsTheSaveAndKeepsTheOldTable) {
    HostFrameWindow frame;
    const CString table = _WbConfigurationManager->FindFile(WB_TEMPLATEPATH, L"Roof.dbf", true);

    RoofSettings settings;
    Vy_TreeMenuTransfer pool(L"Roof", &settings.leaf);
    ASSERT_TRUE(pool.saveTemplate(L"A/fits"));
    ASSERT_TRUE(pool.saveAllTemplates(RecordTable));
    const std::string old = readBytes(table);
    settings.entry.cover = L"\x4E2D";
    ASSERT_TRUE(pool.saveTemplate(L"A/wide"));
    EXPECT_FALSE(pool.saveAllTemplates(RecordTable));
    EXPECT_EQ(readBytes(table), old);
    EXPECT_FALSE(pool.exportAll(sandbox.path(L"export.dbf"), RecordTable));
    EXPECT_FALSE(fileExists(sandbox.path(L"export.dbf")));

    // The flat pool of the kind would share the tree pool's file, which it cannot read and so never writes over.
    ASSERT_TRUE(CFile::Remove(_WbConfigurationManager->FindFile(WB_TEMPLATEPATH, L"Roof.tpl", true)));
    Vy_RoofTemplate current;
    Vy_MenuTransfer flat(L"Roof", &current);
    current.cover = L"\x4E2D";
    ASSERT_TRUE(flat.saveCurrentEntryAs(L"wide", true));
    EXPECT_FALSE(flat.saveDBaseTemplateData());
    EXPECT_EQ(readBytes(table), old);
}

TEST_F(TemplateStore, AValueThatDoesNotGoInWholeFailsTheSaveWithItsMessageAndKeepsTheOldTable) {
    HostFrameWindow frame;
    const CString table = _WbConfigurationManager->FindFile(WB_TEMPLATEPATH, L"Roof.dbf", true);
    const CString failed = RizuriDA::resourceFileDllString(TextId::TemplateWriteFailed);
    struct Case {
        const char* what;
        std::function<void(Vy_RoofTemplate&)> change;
        bool fits;
        CString path = L"A/changed";
    };
    // A column of the file is at most 255 bytes wide; PANELS is 3 wide and SLOPEANGLE 8 with 2 decimals.
    const std::vector<Case> cases = {
        {"a text of 300 characters", [](Vy_RoofTemplate& roof) { roof.cover = CString(L'c', 300); }, false},
        {"a path of 300 characters", [](Vy_RoofTemplate&) {}, false, L"A/" + CString(L'n', 298)},
        {"a number wider than its column", [](Vy_RoofTemplate& roof) { roof.panels = 1000; }, false},
        {"a number with decimals wider than its column", [](Vy_RoofTemplate& roof) { roof.slope = 1e9; }, false},
        {"a text that begins with blanks its column leaves out",
         [](Vy_RoofTemplate& roof) { roof.cover = L"  Trapez 35"; }, false},
        {"a text of 255 characters", [](Vy_RoofTemplate& roof) { roof.cover = CString(L'c', 255); }, true},
        {"a text with blanks at its end", [](Vy_RoofTemplate& roof) { roof.cover = L"Trapez  "; }, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        CFile::Remove(poolPath());
        RoofSettings settings;
        Vy_TreeMenuTransfer pool(L"Roof", &settings.leaf);
        ASSERT_TRUE(pool.saveTemplate(L"A/fits"));
        ASSERT_TRUE(pool.saveAllTemplates(RecordTable));
        const std::string old = readBytes(table);
        test.change(settings.entry);
        ASSERT_TRUE(pool.saveTemplate(test.path));
        const size_t boxes = user.boxes.size();
        EXPECT_EQ(pool.saveAllTemplates(RecordTable), test.fits);
        if (!test.fits) {
            EXPECT_EQ(readBytes(table), old);
            ASSERT_EQ(user.boxes.size(), boxes + 1);
            EXPECT_EQ(user.boxes.back().text.Left(failed.GetLength()), failed);
            EXPECT_FALSE(pool.exportAll(sandbox.path(L"export.dbf"), RecordTable));
            EXPECT_FALSE(fileExists(sandbox.path(L"export.dbf")));
            continue;
        }
        EXPECT_EQ(user.boxes.size(), boxes);
        Vy_TreeMenuTemplate read;
        ASSERT_TRUE(pool.readTemplatesFromDBase(&read, table));
        const Vy_RoofTemplate* back = roofOf(read.getEntry(test.path, true));
        ASSERT_TRUE(back);
        CString cover = settings.entry.cover;
        EXPECT_EQ(back->cover, cover.TrimRight());
    }
}
