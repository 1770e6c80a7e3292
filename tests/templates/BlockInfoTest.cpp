/*
 * Checks how a block record is stored and loaded: old versions built byte by byte, damaged
 * records, document paths mapped to local copies, and files in the sandbox. loadBlock and
 * blockBytes are the two halves of a round trip through memory, so a test compares what it put in
 * with what a second object reads out. One test works on the fields in memory alone and settles
 * which object owns an entry.
 */
#include "templates/blocks/VyDetailBlockInfo.h"
#include "tests/templates/TemplateArchives.h"

using namespace RizuriDA;
using DetailBlockInfo = HostTest;

namespace {

/// Loads the record from bytes; fails the test unless it took them all.
std::unique_ptr<VyDetailBlockInfo> loadBlock(const std::string& bytes) {
    auto block = std::make_unique<VyDetailBlockInfo>();
    CMemFile file(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    CArchive archive(&file, CArchive::load);
    block->Serialize(archive);
    EXPECT_EQ(archive.bytesLeft(), 0u);
    return block;
}

std::string blockBytes(VyDetailBlockInfo& block) {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    block.Serialize(archive);
    // Closed before the bytes are taken, so that nothing still buffered in the archive is missing
    // from them.
    archive.Close();
    return {file.bytes().begin(), file.bytes().end()};
}

std::string fieldObject(const VyFieldEntry& entry) {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    // In a fresh archive the class takes number 1 and the entry number 2, which is how the damaged
    // record further down can name the same entry again as object 2.
    archive.WriteObject(&entry);
    archive.Close();
    return {file.bytes().begin(), file.bytes().end()};
}

} // namespace

TEST_F(DetailBlockInfo, OldVersionsNameTheirDocumentsByFolderAndName) {
    // Version 24: the first document's name and folder lead the record; its other places hold zeros.
    const std::string v24 = Bytes().i32(24).text(L"A1").text(L"C:\\Blocks").raw(std::string(245 - 6, '\0')).str();
    const auto block = loadBlock(v24);
    EXPECT_EQ(block->getFileVersion(), 24);
    EXPECT_EQ(block->documents[0].getFileName(), L"C:\\Blocks\\A1.zep");
    // Folder and name are both empty here, which leaves just the separator and the extension.
    EXPECT_EQ(block->documents[1].getFileName(), L"\\.zep");
    EXPECT_EQ(block->blockNumber, 0);

    // Stored again, the record is of the newest version, with every document in one place.
    block->documents[2].setFileSectionId(0x1'0000'0005);
    // The id just set needs 33 bits; its low 32 bits are 5, the value expected after loading.
    const std::string stored = blockBytes(*block);
    EXPECT_EQ(stored.substr(0, 4), Bytes().i32(25).str());
    const auto again = loadBlock(stored);
    EXPECT_EQ(again->documents[0].getFileName(), L"C:\\Blocks\\A1.zep");
    EXPECT_EQ(again->documents[2].getFileSectionId(), 5u) << "the id travels in 32 bits";
}

TEST_F(DetailBlockInfo, FieldsCameWithVersion13) {
    VyFieldEntry weight(L"Weight", 12.5, false);
    // Without the field object the record has 192 bytes: 4 for the version, 172 zeros, 4 for the
    // number of fields, 4 for the revision and 8 for the last value.
    const std::string v13 = Bytes()
                                .i32(13)
                                .raw(std::string(192 - 4 - 4 - 12, '\0'))
                                .u32(1)
                                .raw(fieldObject(weight))
                                .u32(7)
                                .i64(1'700'000'000)
                                .str();
    const auto block = loadBlock(v13);
    ASSERT_TRUE(block->getFirstField());
    EXPECT_EQ(block->getFirstField()->doubleValue, 12.5);
    CTime time;
    EXPECT_EQ(block->getDataRevision(time), 7);
    EXPECT_EQ(block->creationDate, 0u) << "older records hold these bytes for nothing";

    // A record that names the same entry twice is damaged.
    const std::string repeated = Bytes()
                                     .i32(13)
                                     .raw(std::string(192 - 4 - 4 - 12, '\0'))
                                     .u32(2)
                                     .raw(fieldObject(weight))
                                     .knownObject(2)
                                     .u32(7)
                                     .i64(1'700'000'000)
                                     .str();
    // Loaded here and not by loadBlock, because the object must outlive the exception to be
    // examined.
    VyDetailBlockInfo damaged;
    CMemFile file(std::vector<uint8_t>(repeated.begin(), repeated.end()));
    CArchive archive(&file, CArchive::load);
    EXPECT_THROW(damaged.Serialize(archive), CArchiveException);
    // The count announces two, but the repeated entry is refused after the first was taken, so one
    // remains.
    EXPECT_EQ(damaged.fields.getElements(), 1);
}

TEST_F(DetailBlockInfo, TheDocumentStoreGivesLocalCopies) {
    VyDetailBlockInfo block;
    block.storePath = L"/Blocks/B1.zep";
    block.documents[0].setFileName(L"\\\\store\\Drawings\\D1.zep");
    block.documents[1].setFileName(L"E:\\Local\\D2.zep");
    const std::string stored = blockBytes(block);
    // With no session open, the path comes back as it was stored.
    EXPECT_EQ(loadBlock(stored)->documents[0].getFileName(), L"\\\\store\\Drawings\\D1.zep");

    CWbDMSession::open(L"\\\\store", L"C:\\Copies");
    const auto local = loadBlock(stored);
    EXPECT_EQ(local->documents[0].getFileName(), L"C:\\Copies\\Drawings\\D1.zep");
    // This path does not begin with the store's root, so it stays as it is.
    EXPECT_EQ(local->documents[1].getFileName(), L"E:\\Local\\D2.zep");
    // The third document was given no name; its path comes from storePath, with the slashes turned
    // and the copies' folder in front.
    EXPECT_EQ(local->documents[2].getFileName(), L"C:\\Copies\\Blocks\\B1.zep");
}

TEST_F(DetailBlockInfo, KeepsItsFieldsByName) {
    VyDetailBlockInfo block;
    // Both marks stay set through the three checks, so the changing kind alone moves the level
    // from 2 to 1 to 0.
    block.blockKind = 1;
    block.partMark = L"P1";
    block.subAssemblyMark = L"S1";
    EXPECT_EQ(block.getPartLevel(), 2);
    block.blockKind = 51;
    EXPECT_EQ(block.getPartLevel(), 1);
    block.blockKind = 2;
    EXPECT_EQ(block.getPartLevel(), 0);

    VyFieldEntry first(L"WEIGHT", 1.0, false);
    block.setField(&first);
    VyFieldEntry update(L"Weight", 2.0, false);
    block.setField(&update);
    // The names differ only in case, so the second call updates the entry that is there and adds
    // none.
    EXPECT_EQ(block.fields.getElements(), 1);
    EXPECT_EQ(block.searchField(L"weight")->doubleValue, 2);
    // The block holds an entry of its own, not the caller's, which lives on the stack.
    EXPECT_NE(block.searchField(L"weight"), &update);

    VyDetailBlockInfo copy;
    copy.creationUser = L"Anna";
    block.creationUser = L"Carla";
    block.blockName = L"Stair";
    copy.copyFrom(&block);
    EXPECT_EQ(copy.blockName, L"Stair");
    // copyFrom takes over the name but leaves the creator of the target alone.
    EXPECT_EQ(copy.creationUser, L"Anna");
    EXPECT_NE(copy.getFirstField(), block.getFirstField());
    block.deleteField(L"WEIGHT");
    EXPECT_EQ(block.fields.getElements(), 0);
    // The copy's entry survives the deletion in the source, as the two share no field objects.
    EXPECT_EQ(copy.getFirstField()->doubleValue, 2);
    // Copying a record onto itself must not empty its fields before they are read.
    copy.copyFrom(&copy);
    EXPECT_EQ(copy.fields.getElements(), 1);
}

TEST_F(DetailBlockInfo, IsAFileOfItsOwn) {
    VyDetailBlockInfo block;
    block.blockName = L"Frame 7";
    block.extents[3] = 1200;
    block.locked = true;
    useDrawing(2);
    const CString path = sandbox.path(L"frame7.dbi");
    ASSERT_TRUE(block.write(path));
    // A second object, so that the values can only have come from the file.
    VyDetailBlockInfo read;
    ASSERT_TRUE(read.read(path));
    EXPECT_EQ(read.blockName, L"Frame 7");
    EXPECT_EQ(read.extents[3], 1200);
    EXPECT_TRUE(read.locked);
    EXPECT_EQ(read.getFileName(), path);
}

TEST_F(DetailBlockInfo, AVersionBelowOneIsADamagedRecord) {
    VyDetailBlockInfo block;
    block.blockName = L"Frame 7";
    const CString path = sandbox.path(L"frame7.dbi");
    ASSERT_TRUE(block.write(path));
    const std::string good = readBytes(path);
    for (const int32_t version : {0, -1, INT32_MIN}) {
        // Only the leading four bytes change; the rest is a valid record, so the version alone can
        // make the read fail.
        writeBytes(path, Bytes().i32(version).str() + good.substr(4));
        // Queued before the read, which shows a message box and needs an answer to go on.
        user.answerNextBox(IDOK);
        VyDetailBlockInfo read;
        EXPECT_FALSE(read.read(path)) << version;
    }
    EXPECT_EQ(user.boxes.size(), 3u) << "each was reported as a file that could not be read";
}
