// Files that keep only the last state of one thing, which every save replaces whole, and pool files that hold no byte.
// Neither holds anything that a save could lose: a file of a last state that cannot be read is replaced by the next
// save, and an empty pool takes its first template.

#include "host/services/Texts.h"
#include "templates/store/Vy_GlobalDataStorage.h"
#include "templates/store/Vy_MenuTransfer.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/Files.h"

#include <functional>
#include <optional>

namespace {

/// A file of a last state, by the operations of the store that read and save it. Each keeps one number.
struct LastStateFile {
    const char* name;
    /// Of the kind `kind`, relative to the sandbox.
    std::function<CString(const CString& kind)> file;
    /// The class of the object that the file holds, as it stands in the file.
    const char* storedClass;
    std::function<bool(const CString& kind, int value)> save;
    /// The value read, or nothing when the load answered false.
    std::function<std::optional<int>(const CString& kind)> load;
};

std::optional<int> loadedSlope(bool loaded, const RoofSettings& settings) {
    return loaded ? std::optional<int>(static_cast<int>(settings.entry.slope)) : std::nullopt;
}

/// A file of the tree store's transfer: the last-used file of the kind with `suffix`, in `folder`.
LastStateFile treeStoreFile(const char* name, const wchar_t* folder, const wchar_t* suffix) {
    return {name, [=](const CString& kind) { return folder + kind + suffix + L".sve"; }, "Vy_RoofTemplate",
            [=](const CString& kind, int value) {
                RoofSettings settings;
                settings.entry.slope = value;
                return Vy_TreeMenuTransfer(kind + suffix, &settings.leaf).save();
            },
            [=](const CString& kind) {
                RoofSettings settings;
                return loadedSlope(Vy_TreeMenuTransfer(kind + suffix, &settings.leaf).load(false), settings);
            }};
}

const LastStateFile LastStateFiles[] = {
    treeStoreFile("last-used template", L"WB_TEMPLATESLASTUSED\\", L""),
    treeStoreFile("window configuration", L"WB_WNDCFG\\", L"_WndCfg"),
    {"flat last-used template", [](const CString& kind) { return L"WB_TEMPLATESLASTUSED\\" + kind + L".sve"; },
     "Vy_RoofTemplate",
     [](const CString& kind, int value) {
         RoofSettings settings;
         settings.entry.slope = value;
         return Vy_MenuTransfer(kind, &settings.entry).save();
     },
     [](const CString& kind) {
         RoofSettings settings;
         return loadedSlope(Vy_MenuTransfer(kind, &settings.entry).load(false), settings);
     }},
    {"global data of a module", [](const CString& kind) { return L"WB_TEMPLATESLASTUSED\\" + kind + L".sve"; },
     "Vy_GlobalDataStorageTemplate",
     [](const CString& kind, int value) {
         Vy_GlobalDataStorage storage(L"", kind);
         storage.append(value);
         return storage.writeToFile() == RizuriDA::VyCAL::eOk;
     },
     [](const CString& kind) -> std::optional<int> {
         Vy_GlobalDataStorage storage(L"", kind);
         int value = 0;
         if (storage.readFromFile() != RizuriDA::VyCAL::eOk || storage.getAt(0, value) != RizuriDA::VyCAL::eOk)
             return std::nullopt;
         return value;
     }},
};

/// How a file may come to be unreadable: from the bytes that this version wrote, and whether the user is told.
struct Damage {
    const char* name;
    std::function<std::string(const std::string& bytes, const char* storedClass)> apply;
    bool told;
};

const Damage Damages[] = {
    {"of a newer version",
     [](const std::string& bytes, const char* storedClass) {
         return asNewerVersion(bytes, storedClass, std::string(12, '\0'));
     },
     true},
    {"with 12 bytes more", [](const std::string& bytes, const char*) { return bytes + std::string(12, '\x5A'); }, true},
    {"cut in half", [](const std::string& bytes, const char*) { return bytes.substr(0, bytes.size() / 2); }, true},
    {"empty", [](const std::string&, const char*) { return std::string(); }, false},
};

} // namespace

TEST_F(TemplateStore, AFileOfALastStateThatCannotBeReadIsToldOnceAndReplacedByTheNextSave) {
    int serial = 0;
    for (const LastStateFile& file : LastStateFiles) {
        for (const Damage& damage : Damages) {
            // A kind of its own for each damage, since each file is told of once in a run of the program.
            const CString kind = CString::formatted(L"Roof%d", ++serial);
            const CString path = sandbox.path(file.file(kind));
            const std::string what = std::string(file.name) + " " + damage.name;
            ASSERT_TRUE(file.save(kind, 33)) << what;
            writeBytes(path, damage.apply(readBytes(path), file.storedClass));
            user.boxes.clear();

            EXPECT_EQ(file.load(kind), std::nullopt) << what;
            EXPECT_EQ(user.boxes.size(), damage.told ? 1u : 0u) << what;
            EXPECT_EQ(file.load(kind), std::nullopt) << what << ": read again";
            EXPECT_EQ(user.boxes.size(), damage.told ? 1u : 0u) << what << ": told once";

            EXPECT_TRUE(file.save(kind, 44)) << what;
            EXPECT_EQ(file.load(kind), std::optional<int>(44)) << what;
            EXPECT_EQ(user.boxes.size(), damage.told ? 1u : 0u) << what << ": nothing said of the save";
            // Damaged again later in the same run, it is not told of again.
            writeBytes(path, damage.apply(readBytes(path), file.storedClass));
            EXPECT_EQ(file.load(kind), std::nullopt) << what;
            EXPECT_TRUE(file.save(kind, 55)) << what;
            EXPECT_EQ(file.load(kind), std::optional<int>(55)) << what;
            EXPECT_EQ(user.boxes.size(), damage.told ? 1u : 0u) << what;
        }
    }
}

TEST_F(TemplateStore, AFactoryTemplateThatCannotBeReadIsToldOfOnceAndLeftAsItIs) {
    RoofSettings settings;
    settings.entry.slope = 33;
    ASSERT_TRUE(Vy_TreeMenuTransfer(L"Factory", &settings.leaf).save());
    const CString path = sandbox.path(L"WB_FACTORYSETTINGSPATH\\Roof.sve");
    ASSERT_TRUE(MoveFileW(sandbox.path(L"WB_TEMPLATESLASTUSED\\Factory.sve"), path));
    const std::string newer = asNewerVersion(readBytes(path), "Vy_RoofTemplate", std::string(12, '\0'));
    writeBytes(path, newer);
    for (int use = 0; use < 3; ++use) {
        RoofSettings reader;
        reader.entry.slope = 7;
        EXPECT_FALSE(Vy_TreeMenuTransfer(L"Roof", &reader.leaf).factory(false));
        EXPECT_EQ(reader.entry.slope, 7);
    }
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].text.Find(RizuriDA::resourceFileDllString(TextId::ReadFailed)), 0);
    EXPECT_TRUE(readBytes(path) == newer);
}

TEST_F(TemplateStore, AnEmptyPoolFileIsAnEmptyPoolThatTakesTheFirstSave) {
    const struct {
        const char* name;
        const wchar_t* file;
        std::function<bool()> saveFirst;
        std::function<int()> count;
    } pools[] = {
        {"tree pool", L"WB_TEMPLATEPATH\\Roof.tpl",
         [] {
             RoofSettings settings;
             settings.entry.slope = 21;
             Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
             return transfer.getCount() == 0 && transfer.saveCurrentEntryAs(L"Halls", L"First", true);
         },
         [] {
             RoofSettings settings;
             Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
             return transfer.loadTemplate(L"Halls/First") && settings.entry.slope == 21 ? transfer.getCount() : -1;
         }},
        {"flat pool", L"WB_TEMPLATEPATH\\Flat.tpl",
         [] {
             RoofSettings settings;
             settings.entry.slope = 21;
             Vy_MenuTransfer transfer(L"Flat", &settings.entry);
             return transfer.loadBinaryTemplateData(L"") && transfer.saveCurrentEntryAs(L"First", true);
         },
         [] {
             RoofSettings settings;
             Vy_MenuTransfer transfer(L"Flat", &settings.entry);
             return transfer.loadTemplate(L"First", TemplateArchive) && settings.entry.slope == 21 ? 1 : -1;
         }},
        {"factory pool", L"WB_FACTORYSETTINGSPATH\\Roof.fac",
         [] {
             RoofSettings settings;
             Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
             if (!transfer.setCurrentSource(FactoryTemplates) || !transfer.loadBinaryTemplateData(L"") ||
                 transfer.getCount() != 0)
                 return false;
             transfer.getTemplate()->addEntry(roofLeaf(L"First", 21).release(), L"Halls");
             return transfer.saveBinaryTemplateData();
         },
         [] {
             RoofSettings settings;
             Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
             transfer.setCurrentSource(FactoryTemplates);
             return transfer.loadBinaryTemplateData(L"") ? transfer.getCount() : -1;
         }},
    };
    for (const auto& pool : pools) {
        const CString path = sandbox.path(pool.file);
        writeBytes(path, "");
        EXPECT_TRUE(pool.saveFirst()) << pool.name;
        EXPECT_TRUE(user.boxes.empty()) << pool.name;
        EXPECT_GT(readBytes(path).size(), 0u) << pool.name;
        EXPECT_EQ(pool.count(), 1) << pool.name;
        EXPECT_TRUE(user.boxes.empty()) << pool.name;
    }
}

TEST_F(TemplateStore, APoolEmptiedAfterTheReadIsAnEmptyPoolToTheNextOperation) {
    RoofSettings settings;
    {
        Vy_TreeMenuTransfer writer(L"Roof", &settings.leaf);
        ASSERT_TRUE(writer.saveCurrentEntryAs(L"Halls", L"A", true));
        ASSERT_TRUE(writer.saveCurrentEntryAs(L"Halls", L"B", true));
    }
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    ASSERT_EQ(transfer.getCount(), 2);
    writeBytes(poolPath(), "");
    // What the file holds now is what an operation works on, so nothing of what was read before comes back.
    EXPECT_FALSE(transfer.renameEntry(L"Halls/A", L"A2"));
    EXPECT_EQ(readBytes(poolPath()), "");
    EXPECT_TRUE(transfer.saveCurrentEntryAs(L"Sheds", L"C", true));
    Vy_TreeMenuTransfer reader(L"Roof", &settings.leaf);
    EXPECT_EQ(reader.getCount(), 1);
    EXPECT_TRUE(reader.loadTemplate(L"Sheds/C"));
    EXPECT_TRUE(user.boxes.empty());
}
