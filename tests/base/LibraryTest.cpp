#include "base/VyResourceTool.h"
#include "exchange/VyExchangeMap.h"
#include "platform/core/ExtensionModule.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "tests/support/HostTest.h"

#include <memory>
#include <utility>

TEST(ResourceTool, RestoresWhatWasInForceExactlyOnce) {
    const HINSTANCE program = AfxGetInstanceHandle();
    const HINSTANCE library = GetModuleHandleW(L"VyCommonBase.dll");
    {
        const VyResourceTool outer(CString(L"vycommonbase.DLL"));
        EXPECT_EQ(AfxGetResourceHandle(), library);
        {
            const VyResourceTool nameless{CString()};
            VyResourceTool inner(ApplicationResources);
            EXPECT_NE(AfxGetResourceHandle(), library);
            inner.restore();
            EXPECT_EQ(AfxGetResourceHandle(), library);
            AfxSetResourceHandle(nullptr);
        }
        EXPECT_EQ(AfxGetResourceHandle(), nullptr);
    }
    EXPECT_EQ(AfxGetResourceHandle(), program);

    const VyResourceTool byNumber(CommonBaseResources);
    EXPECT_EQ(AfxGetResourceHandle(), library);
}

// Archives create objects by these names and read their stored schema against these numbers, so a lost or renamed
// registration makes old files unreadable.
TEST(Library, RegistersItsFortyEightClassesWithTheirSchemas) {
    const std::pair<const char*, UINT> classes[] = {
        // records, files and the template store
        {"VyDatabase", 1},
        {"VyTreeNode", 1},
        {"VyTreeLeaf", 1},
        {"VyFieldEntry", 3},
        {"VyTextEntry", 1},
        {"VyBinaryFile", 1},
        {"Vy_GlobalDataStorageTemplate", 1},
        {"Vy_MenuTemplate", 1},
        {"Vy_TemplateEntry", 1},
        {"Vy_TreeMenuTemplate", 17},
        {"Vy_TreeTemplateEntry", 1},
        {"Vy_TreeTemplateNode", 2},
        // dialogs
        {"VyFrameExtensionTemplate", 3},
        {"VyParameterEntry", 1},
        // settings templates
        {"Vy_EndplateTemplate", 5},
        {"Vy_HaunchTemplate", 5},
        {"Vy_DirectWeldedTemplate", 1},
        {"Vy_LascheTemplate", 6},
        {"Vy_SchearplateTemplate", 9},
        {"Vy_WebangleTemplate", 8},
        {"Vy_CopeTemplate", 5},
        {"Vy_BasePlateTemplate", 8},
        {"Vy_AnalysisTemplate", 2},
        {"Vy_PurlinTemplate", 3},
        {"Vy_RipsTemplate", 6},
        {"Vy_WeldTemplate", 9},
        {"Vy_TextFlagTemplate", 5},
        {"Vy_UnwindTemplate", 3},
        {"VyUserDimensioningTemplate", 5},
        {"Vy_PartComparerTemplate", 1},
        {"Vy_NcDataTemplate", 17},
        {"VyDetailWizardSettings", 14},
        {"VyDetEngineTemplate", 12},
        {"VyRevisionCenterTemplate", 1},
        {"VyInsertWizardSettings", 2},
        {"VyInsertWizardMainSettings", 1},
        {"VyInsertWizardBatchSettings", 1},
        // exchange maps, filters, the browser and translations
        {"VyExchangeMapEntry", 2},
        {"VyCondition", 1},
        {"VyLogicalCondition", 1},
        {"VyStringCondition", 1},
        {"VyNumberCondition", 1},
        {"VyCodeCondition", 1},
        {"VyValueCondition", 1},
        {"VyDatabaseFilter", 1},
        {"VyDatabaseFilterTemplate", 1},
        {"VyBrowserDisplayTemplate", 2},
        {"VyTranslationEntry", 1},
    };
    static_assert(std::size(classes) == 48);
    for (const auto& [name, schema] : classes) {
        const CRuntimeClass* found = CRuntimeClass::FromName(name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->m_wSchema, VERSIONABLE_SCHEMA | schema) << name;
        std::unique_ptr<CObject> object(found->CreateObject());
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->GetRuntimeClass(), found) << name;
    }
    // A detail block's record is a file of its own and never stands in an archive by its class name.
    EXPECT_EQ(CRuntimeClass::FromName("VyDetailBlockInfo"), nullptr);
}

// The template store and the exchange map name their files by one kind, so a module may use both.
TEST(Library, TemplatesAndExchangeMapsShareOneFileKind) {
    static_assert(TemplateArchive == 1 && RecordTable == 2 && XmlDocument == 4);
    static_assert(ExchangeArchiveFile == TemplateArchive && ExchangeDBaseFile == RecordTable &&
                  ExchangeXmlFile == XmlDocument);
    const VyFileType kind = ExchangeXmlFile;
    EXPECT_EQ(kind, XmlDocument);
}
