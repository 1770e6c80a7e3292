/*
 * Pins down the byte layout in which trees and field entries are archived, and how loading treats
 * old, odd and broken streams. Expected streams are put together by hand with Bytes and compared
 * with what Serialize writes, or fed to it through a memory file. Classes and objects share one
 * running number in a stream, starting at 1, and later entries refer back to those numbers. A
 * change to the stored layout therefore has to show up in these byte sequences.
 */
#include "base/VyDatabase.h"
#include "base/VyFieldEntry.h"
#include "base/VyTextEntry.h"
#include "platform/files/CArchive.h"
#include "tests/support/HostTest.h"

namespace {

std::string stored(VyDatabase& database) {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    database.Serialize(archive);
    // The archive is closed before the bytes are taken, so that the file holds the complete
    // stream.
    archive.Close();
    return {file.bytes().begin(), file.bytes().end()};
}

void load(VyDatabase& database, const std::string& bytes) {
    // The file is declared before the archive that points to it, so it is still there when the
    // archive is destroyed, also when Serialize throws.
    CMemFile file({bytes.begin(), bytes.end()});
    CArchive archive(&file, CArchive::load);
    database.Serialize(archive);
}

Bytes header() {
    return Bytes().u32(0).i64(0);
}

} // namespace

TEST(TreeArchive, KeepsTopLevelNodesWithTheirLeavesOnly) {
    VyDatabase database;
    database.setName(L"Parts", L"Beams");
    database.insert(new VyTextEntry(L"x"), CString(L"A"));
    // The leaf just inserted is the current one; x gets index 1 while y keeps 0, which makes the
    // two distinguishable in the stream.
    database.getCurrentLeaf(false)->setIndex(database.getNextIndex());
    database.insert(new VyTextEntry(L"y"), CString(L"A"));
    database.getCurrentNode(false)->setBold(true);
    // B holds no leaf of its own, only the subnode C with leaf z. Neither C nor z appears in the
    // stream, so B is written with 0 leaves.
    auto* b = new VyTreeNode(L"B");
    auto* c = new VyTreeNode(L"C");
    c->insert(new VyTextEntry(L"z"));
    b->insert(c);
    database.insert(b);
    // Raises the counter to 2, above the highest leaf index of 1, so that the stream shows the
    // counter itself being stored.
    database.getNextIndex();

    // The numbers run: class VyTreeNode 1, node A 2, class VyTextEntry 3, x 4, y 5, B 6. This is
    // why y names its class as 3 and B as 1. A node is its name, its leaf count and its leaves;
    // the bold mark is not written.
    const std::string expected = header()
                                     .text(L"Parts")
                                     .text(L"Beams")
                                     .u32(2)
                                     .i32(2)
                                     .newClass("VyTreeNode", 1)
                                     .text(L"A")
                                     .i32(2)
                                     .newClass("VyTextEntry", 1)
                                     .u32(1)
                                     .text(L"x")
                                     .knownClass(3)
                                     .u32(0)
                                     .text(L"y")
                                     .knownClass(1)
                                     .text(L"B")
                                     .i32(0)
                                     .str();
    ASSERT_EQ(stored(database), expected);

    VyDatabase loaded;
    load(loaded, expected);
    CString name, description;
    loaded.getName(name, description);
    EXPECT_EQ(name, L"Parts");
    EXPECT_EQ(description, L"Beams");
    EXPECT_EQ(loaded.getLastIndex(), 2u);
    // Counting goes on from the stored 2, so new leaves do not get an index that was already given
    // out.
    EXPECT_EQ(loaded.getNextIndex(), 3u);
    ASSERT_EQ(loaded.getNumNodes(), 2);
    const VyTreeNode* a = loaded.searchNode(L"a");
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->isBold());
    EXPECT_EQ(a->getNumLeaves(), 2);
    EXPECT_EQ(a->getFirstLeaf()->getName(), L"x");
    EXPECT_EQ(a->getFirstLeaf()->getIndex(), 1u);
    EXPECT_EQ(a->getFirstLeaf()->getNode(), a);
    EXPECT_EQ(a->getLastLeaf()->getName(), L"y");
    EXPECT_TRUE(loaded.searchNode(L"B")->isEmpty());
    // Loading selects nothing.
    EXPECT_EQ(loaded.getCurrentNode(false), nullptr);
}

TEST(TreeArchive, SkipsNullLeavesAlsoAtTheEndOfTheFile) {
    // A null leaf is a 16-bit zero and still counts in the leaf count: A announces 3 and ends up
    // with 1. B announces 1 with just two bytes left in the file, so a test of the count against
    // the remaining bytes must not ask for more than two bytes a leaf.
    const std::string bytes = header()
                                  .text(L"")
                                  .text(L"")
                                  .u32(0)
                                  .i32(2)
                                  .newClass("VyTreeNode", 1)
                                  .text(L"A")
                                  .i32(3)
                                  .u16(0)
                                  .newClass("VyTextEntry", 1)
                                  .u32(0)
                                  .text(L"x")
                                  .u16(0)
                                  .knownClass(1)
                                  .text(L"B")
                                  .i32(1)
                                  .u16(0)
                                  .str();
    VyDatabase database;
    load(database, bytes);
    ASSERT_EQ(database.getNumNodes(), 2);
    ASSERT_EQ(database.getFirstNode()->getNumLeaves(), 1);
    EXPECT_EQ(database.getFirstNode()->getFirstLeaf()->getName(), L"x");
    EXPECT_TRUE(database.searchNode(L"B")->isEmpty());
}

TEST(TreeArchive, RefusesWhatCannotBeATreeAndKeepsWhatCameBefore) {
    const Bytes start = header().text(L"").text(L"").u32(0);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // In the third case class VyTreeNode is 1, A 2, class VyTextEntry 3 and x 4, so object 4 is x
    // again, which would put one leaf into the list twice. The last case announces 100000 nodes
    // with nothing behind the count.
    const Case cases[] = {
        {"a leaf where a node belongs", Bytes(start).i32(1).newClass("VyTextEntry", 1).u32(0).text(L"x").str()},
        {"a null node", Bytes(start).i32(1).u16(0).str()},
        {"a leaf read twice", Bytes(start)
                                  .i32(1)
                                  .newClass("VyTreeNode", 1)
                                  .text(L"A")
                                  .i32(2)
                                  .newClass("VyTextEntry", 1)
                                  .u32(0)
                                  .text(L"x")
                                  .knownObject(4)
                                  .str()},
        {"more nodes than bytes", Bytes(start).i32(100000).str()},
    };
    for (const Case& bad : cases) {
        VyDatabase database;
        EXPECT_THROW(load(database, bad.bytes), CArchiveException) << bad.what;
    }

    VyDatabase database;
    // Index 2 is the leaf read twice, so the order of the cases matters here. Node A and its first
    // leaf were read before the failure and stay in the database.
    EXPECT_THROW(load(database, cases[2].bytes), CArchiveException);
    ASSERT_EQ(database.getNumNodes(), 1);
    EXPECT_EQ(database.getFirstNode()->getNumLeaves(), 1);
}

TEST(FieldArchive, ReadsEverySchemaAndStoresTheNewest) {
    VyFieldEntry width(L"WIDTH", 12.5, true);
    width.setDescription(L"Width", 1);
    width.setIndex(7);
    CMemFile file;
    {
        CArchive archive(&file, CArchive::store);
        archive.WriteObject(&width);
        archive.Close();
    }
    // After name and description come the access, 1, and the kind of value, 2 for a double. The
    // other streams below show kind 0 with a text, 1 with a signed and 4 with an unsigned number.
    EXPECT_EQ(std::string(file.bytes().begin(), file.bytes().end()),
              Bytes().newClass("VyFieldEntry", 3).u32(7).text(L"WIDTH").text(L"Width").u32(1).u32(2).f64(12.5).str());

    // Schema 1 has neither description nor access: the kind follows the name directly. Both are
    // expected to be empty or 0 after loading.
    const std::string schemaOne = Bytes().newClass("VyFieldEntry", 1).u32(3).text(L"NAME").u32(0).text(L"HEA").str();
    CMemFile old({schemaOne.begin(), schemaOne.end()});
    CArchive archive(&old, CArchive::load);
    const auto field = archive.readNewObject<VyFieldEntry>();
    EXPECT_EQ(field->getVersion(), 1u);
    EXPECT_EQ(field->getIndex(), 3u);
    EXPECT_EQ(field->getName(), L"NAME");
    EXPECT_EQ(field->getDescription(), L"");
    EXPECT_EQ(field->access, 0u);
    EXPECT_EQ(field->text, L"HEA");
    // The checksum is not part of the stream, so loading has to work it out from the text.
    EXPECT_EQ(field->textCRC, VyFieldEntry(L"", CString(L"HEA")).textCRC);

    // Schema 2 has the description but no access, so the 1 after Count is already the kind of
    // value.
    const std::string schemaTwo =
        Bytes().newClass("VyFieldEntry", 2).u32(0).text(L"N").text(L"Count").u32(1).i32(-4).str();
    CMemFile second({schemaTwo.begin(), schemaTwo.end()});
    CArchive secondArchive(&second, CArchive::load);
    const auto counted = secondArchive.readNewObject<VyFieldEntry>();
    EXPECT_EQ(counted->getDescription(), L"Count");
    EXPECT_EQ(counted->access, 0u);
    EXPECT_EQ(counted->intValue, -4);
}

TEST(FieldArchive, ReadsTheWholeLayoutWithoutAnObjectHeader) {
    const std::string bytes = Bytes().u32(1).text(L"N").text(L"Count").u32(1).u32(4).u32(12).str();
    CMemFile file({bytes.begin(), bytes.end()});
    CArchive archive(&file, CArchive::load);
    VyFieldEntry field;
    // Called directly, Serialize finds no class header and thus no schema. The version then reads
    // as the largest 32-bit number, and the layout including the access is expected.
    field.Serialize(archive);
    EXPECT_EQ(field.getVersion(), 4294967295u);
    EXPECT_EQ(field.getAccess(), L"Count");
    EXPECT_EQ(field.unsignedValue, 12u);
}

TEST(FieldArchive, TextEntryTakesTheChecksumOfWhatItRead) {
    const std::string bytes = Bytes().newClass("VyTextEntry", 1).u32(0).text(L"Plate").str();
    CMemFile file({bytes.begin(), bytes.end()});
    CArchive archive(&file, CArchive::load);
    const auto entry = archive.readNewObject<VyTextEntry>();
    // The checksum ignores case: Plate and PLATE agree, Plates differs.
    EXPECT_EQ(entry->getTextCRC(), VyTextEntry(L"PLATE").getTextCRC());
    EXPECT_NE(entry->getTextCRC(), VyTextEntry(L"Plates").getTextCRC());
}

// Object numbers from 0x7FFF on take a longer form in the archive.
TEST(BigTreeArchive, KeepsMoreObjectsThanShortNumbersCanCount) {
    // 40 nodes, 40000 fields and 2 classes take 40042 numbers, well past 0x7FFF, which is 32767.
    // The limit is crossed within the 33rd node.
    constexpr int Nodes = 40;
    constexpr int Leaves = 1000;
    VyDatabase database;
    for (int n = 0; n < Nodes; ++n) {
        auto* node = new VyTreeNode(CString::formatted(L"N%d", n));
        for (int l = 0; l < Leaves; ++l)
            node->insert(new VyFieldEntry(CString::formatted(L"F%d", l), n * Leaves + l));
        database.insert(node);
    }
    VyDatabase loaded;
    load(loaded, stored(database));
    ASSERT_EQ(loaded.getNumNodes(), Nodes);
    // Fields were numbered from 0 to 39999 in insertion order, so one running counter finds a
    // lost, doubled or misplaced field. ASSERT ends the test at the first mismatch instead of
    // reporting thousands.
    int expected = 0;
    for (const VyTreeNode* node : loaded.nodes().all<VyTreeNode>()) {
        ASSERT_EQ(node->getNumLeaves(), Leaves);
        for (const VyFieldEntry* field : node->leaves().all<VyFieldEntry>())
            ASSERT_EQ(field->intValue, expected++);
    }
    EXPECT_EQ(expected, Nodes * Leaves);
}
