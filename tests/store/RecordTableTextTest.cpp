// Record tables are 8-bit files: a text that their code page cannot hold fails the save.

#include "host/services/ConfigurationVariables.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "platform/files/Paths.h"
#include "templates/store/Vy_MenuTransfer.h"
#include "tests/store/StoreFixture.h"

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
