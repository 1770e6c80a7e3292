// The store's files of one template, and its factory pool, as a newer version of the program writes them.

#include "host/services/Texts.h"
#include "templates/store/Vy_MenuTransfer.h"
#include "tests/store/StoreFixture.h"

#include <functional>

namespace {

/// One file of the store: how this version writes it, and the operations that read and save it.
struct StoreFile {
    const char* name;
    const wchar_t* path;
    /// The template class whose object ends the file.
    const char* lastClass;
    /// Writes the file at its path.
    std::function<void(RoofSettings&, const CString& path)> write;
    std::function<bool(RoofSettings&)> load;
};

const StoreFile StoreFiles[] = {
    {"last-used template", L"WB_TEMPLATESLASTUSED\\Roof.sve", "Vy_RoofTemplate",
     [](RoofSettings& s, const CString&) { Vy_TreeMenuTransfer(L"Roof", &s.leaf).save(); },
     [](RoofSettings& s) { return Vy_TreeMenuTransfer(L"Roof", &s.leaf).load(false); }},
    {"window configuration", L"WB_WNDCFG\\Frame_WndCfg.sve", "Vy_RoofTemplate",
     [](RoofSettings& s, const CString&) { Vy_TreeMenuTransfer(L"Frame_WndCfg", &s.leaf).save(); },
     [](RoofSettings& s) { return Vy_TreeMenuTransfer(L"Frame_WndCfg", &s.leaf).load(false); }},
    {"flat last-used template", L"WB_TEMPLATESLASTUSED\\Flat.sve", "Vy_RoofTemplate",
     [](RoofSettings& s, const CString&) { Vy_MenuTransfer(L"Flat", &s.entry).save(); },
     [](RoofSettings& s) { return Vy_MenuTransfer(L"Flat", &s.entry).load(false); }},
    {"factory template", L"WB_FACTORYSETTINGSPATH\\Roof.sve", "Vy_RoofTemplate",
     // The store writes none, so it is the last-used file of another kind, moved.
     [](RoofSettings& s, const CString& path) {
         Vy_TreeMenuTransfer(L"Factory", &s.leaf).save();
         MoveFileW(joinPath(folderOf(folderOf(path)), L"WB_TEMPLATESLASTUSED\\Factory.sve"), path);
     },
     [](RoofSettings& s) { return Vy_TreeMenuTransfer(L"Roof", &s.leaf).factory(false); }},
};

} // namespace

TEST_F(TemplateStore, AFileOfOneTemplateOfANewerVersionIsReadWholeOrRefused) {
    const CString readFailed = RizuriDA::resourceFileDllString(TextId::ReadFailed);
    for (const StoreFile& file : StoreFiles) {
        const CString path = sandbox.path(file.path);
        RoofSettings settings;
        settings.entry.slope = 33;
        file.write(settings, path);
        const std::string bytes = readBytes(path);

        // Only the schema raised: read as it is.
        writeBytes(path, asNewerVersion(bytes, file.lastClass, ""));
        RoofSettings reader;
        EXPECT_TRUE(file.load(reader)) << file.name;
        EXPECT_EQ(reader.entry.slope, 33) << file.name;
        EXPECT_TRUE(user.boxes.empty()) << file.name;

        // With fields that this version does not know: refused, and told of once.
        for (const std::string& filler : {std::string(12, '\0'), std::string("\x07\xE9\x01\x00\xFF\x10\x22", 7)}) {
            writeBytes(path, asNewerVersion(bytes, file.lastClass, filler));
            RoofSettings refusing;
            refusing.entry.slope = 7;
            EXPECT_FALSE(file.load(refusing)) << file.name;
        }
        ASSERT_EQ(user.boxes.size(), 1u) << file.name;
        EXPECT_TRUE(user.boxes[0].text.Find(readFailed) == 0 ||
                    user.boxes[0].text.Find(L"Template could not be read ::\n") == 0)
            << file.name;
        user.boxes.clear();
    }
}

TEST_F(TemplateStore, AFactoryPoolOfANewerVersionIsRefusedAndNeverSavedOver) {
    RoofSettings settings;
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    ASSERT_TRUE(transfer.setCurrentSource(FactoryTemplates));
    transfer.getTemplate()->addEntry(roofLeaf(L"Kept", 1).release(), L"A");
    ASSERT_TRUE(transfer.saveBinaryTemplateData());
    const CString path = sandbox.path(L"WB_FACTORYSETTINGSPATH\\Roof.fac");
    const std::string newer = asNewerVersion(readBytes(path), "Vy_RoofTemplate", std::string(12, '\0'));
    writeBytes(path, newer);
    EXPECT_FALSE(transfer.loadBinaryTemplateData(L""));
    EXPECT_EQ(transfer.getCount(), 1) << "what was read before stays";
    EXPECT_FALSE(transfer.saveBinaryTemplateData());
    EXPECT_FALSE(transfer.renameEntry(L"A/Kept", L"Renamed"));
    EXPECT_FALSE(transfer.deleteNode(L"A", false, true));
    EXPECT_TRUE(readBytes(path) == newer);
    EXPECT_GE(user.boxes.size(), 4u);
}
