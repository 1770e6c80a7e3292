// The archive files that a newer version of the program may write with more than this one knows: each is refused
// whole with a message, what was loaded before stays, and no save goes over it. An empty file is refused too, but
// saved over.

#include "base/VyDatabase.h"
#include "base/VyTextEntry.h"
#include "exchange/VyExchangeMap.h"
#include "managers/VyTranslation.h"
#include "templates/blocks/VyDetailBlockInfo.h"
#include "tests/support/HostTest.h"

#include <functional>

namespace {

struct ArchiveFile {
    const char* name;
    const wchar_t* file;
    std::function<void(const CString& path)> write;
    /// The bytes as a newer version would write them, with the filler where it puts its new fields.
    std::function<std::string(const std::string& bytes, const std::string& filler)> newer;
    /// Whether the file was taken; when not, the object must still hold what it held before.
    std::function<bool(const CString& path)> read;
    std::function<bool(const CString& path)> save;
};

void PrintTo(const ArchiveFile& file, std::ostream* stream) {
    *stream << file.name;
}

/// A newer version that appended fields to the file's own data.
std::string appended(const std::string& bytes, const std::string& filler) {
    return bytes + filler;
}

const ArchiveFile ArchiveFiles[] = {
    {"RecordTree", L"parts.vdb",
     [](const CString& path) {
         VyDatabase database;
         database.insert(new VyTextEntry(L"note"), CString(L"Notes"));
         database.write(path);
     },
     // A newer text entry, the last object of the file.
     [](const std::string& bytes, const std::string& filler) { return asNewerVersion(bytes, "VyTextEntry", filler); },
     [](const CString& path) { return VyDatabase().read(path); },
     [](const CString& path) {
         VyDatabase database;
         database.insert(new VyTextEntry(L"other"), CString(L"Notes"));
         return database.write(path);
     }},
    {"TranslationTable", L"hall.tra",
     [](const CString& path) {
         VyTranslation table;
         table.addTranslation(L"Beam", L"German", L"Träger");
         table.saveData(path);
     },
     appended,
     [](const CString& path) {
         VyTranslation table;
         table.addTranslation(L"Column", L"German", L"Stütze");
         const bool loaded = table.loadData(path);
         EXPECT_TRUE(loaded || table.getTranslation(L"Column", L"German") == L"Stütze");
         return loaded;
     },
     [](const CString& path) {
         VyTranslation table;
         table.addTranslation(L"Column", L"German", L"Stütze");
         return table.saveData(path);
     }},
    {"ExchangeMapArchive", L"map.exm",
     [](const CString& path) {
         VyExchangeMap map;
         map.addNewEntry(L"HEA", L"HEA 200", L"W8x28", L"Standard Section", L"HE200A", L"IPB");
         map.save(path, L"Sample", ExchangeArchiveFile);
     },
     appended,
     [](const CString& path) {
         VyExchangeMap map;
         map.addNewEntry(L"Material", L"S235JR", L"A36", L"Material", L"S235JR", {});
         const bool loaded = map.load(path, ExchangeArchiveFile);
         EXPECT_TRUE(loaded || map.getDatabase()->searchNode(L"Material"));
         return loaded;
     },
     [](const CString& path) {
         VyExchangeMap map;
         map.addNewEntry(L"Material", L"S235JR", L"A36", L"Material", L"S235JR", {});
         return map.save(path, L"Other", ExchangeArchiveFile);
     }},
    {"DetailBlock", L"stair2.dbi",
     [](const CString& path) {
         VyDetailBlockInfo block;
         block.blockName = L"Stair 2";
         block.write(path);
     },
     // The record begins with its own version.
     [](const std::string& bytes, const std::string& filler) {
         EXPECT_EQ(bytes.substr(0, 4), Bytes().i32(VyDetailBlockInfo::RecordVersion).str());
         return Bytes().i32(VyDetailBlockInfo::RecordVersion + 1).str() + bytes.substr(4) + filler;
     },
     [](const CString& path) { return VyDetailBlockInfo().read(path); },
     [](const CString& path) {
         VyDetailBlockInfo block;
         block.blockName = L"Other";
         return block.write(path);
     }},
};

class ArchiveOfANewerVersion : public HostTest, public testing::WithParamInterface<ArchiveFile> {};

} // namespace

TEST_P(ArchiveOfANewerVersion, IsRefusedWholeAndNeverSavedOver) {
    const ArchiveFile& file = GetParam();
    const CString path = sandbox.path(file.file);
    file.write(path);
    const std::string bytes = readBytes(path);
    ASSERT_FALSE(bytes.empty());

    // What this version can read to its end is read as it is.
    const std::string known = file.newer(bytes, "");
    writeBytes(path, known);
    EXPECT_TRUE(file.read(path));
    EXPECT_TRUE(user.boxes.empty());

    for (const std::string& filler : {std::string(12, '\0'), std::string("\x31\x00\xFE\x7F\x02", 5)}) {
        const std::string newer = file.newer(bytes, filler);
        writeBytes(path, newer);
        user.boxes.clear();
        EXPECT_FALSE(file.read(path)) << filler.size() << " bytes";
        ASSERT_EQ(user.boxes.size(), 1u);
        EXPECT_EQ(user.boxes[0].text.Find(L"File could not be read ::\n"), 0);
        EXPECT_FALSE(file.save(path));
        ASSERT_EQ(user.boxes.size(), 2u);
        EXPECT_EQ(user.boxes[1].text.Find(L"File could not be written ::\n"), 0);
        EXPECT_TRUE(readBytes(path) == newer);
    }
}

INSTANTIATE_TEST_SUITE_P(Archives, ArchiveOfANewerVersion, testing::ValuesIn(ArchiveFiles),
                         [](const testing::TestParamInfo<ArchiveFile>& row) { return std::string(row.param.name); });

// An empty file, such as a copy or a full disk may leave, is no file of this version either, but it holds nothing that
// a save could lose.
TEST_P(ArchiveOfANewerVersion, AnEmptyFileIsRefusedButSavedOver) {
    const ArchiveFile& file = GetParam();
    const CString path = sandbox.path(file.file);
    writeBytes(path, "");
    EXPECT_FALSE(file.read(path));
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].text.Find(L"File could not be read ::\n"), 0);
    EXPECT_TRUE(file.save(path));
    EXPECT_EQ(user.boxes.size(), 1u);
    EXPECT_TRUE(file.read(path));
}
