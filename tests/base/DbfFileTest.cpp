/*
 * Tests the dBASE table class in memory and as a file, and the export of a record tree into such a
 * table. Helpers build the expected header, field descriptors and records byte by byte, so that
 * files are compared exactly. In a table, fields are added first, then offsets and record length
 * are calculated, and records are filled after that. The export tests use small leaves that
 * declare their columns and write their own records.
 */
#include "base/VyDatabase.h"
#include "base/VyDbfFile.h"
#include "base/VyTextEntry.h"
#include "platform/files/Paths.h"
#include "tests/support/HostTest.h"

namespace {

class DbfFile : public HostTest {};

// The table keeps its year in one byte, counted from 2000.
uint8_t yearByte() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return static_cast<uint8_t>(now.wYear - 2000);
}

/// The 32 header bytes of a table written today.
Bytes header(uint32_t records, unsigned fields, unsigned recordLength) {
    // The header length is 32 bytes, 32 more for each field and one for the closing 0x0D: three
    // fields give 129. The date is today's, as a written table carries the day of writing.
    SYSTEMTIME now;
    GetLocalTime(&now);
    return Bytes()
        .u8(3)
        .u8(now.wYear - 2000)
        .u8(now.wMonth)
        .u8(now.wDay)
        .u32(records)
        .u16(32 * fields + 33)
        .u16(recordLength)
        .raw(std::string(20, '\0'));
}

// A descriptor takes 32 bytes: 11 for the name, filled with zeros, then the type, four zero bytes,
// length, decimals and 14 zero bytes.
Bytes descriptor(std::string_view name, char type, unsigned length, unsigned decimals = 0) {
    std::string padded(name);
    padded.resize(11, '\0');
    return Bytes().raw(padded).u8(type).u32(0).u8(length).u8(decimals).raw(std::string(14, '\0'));
}

// A field is at most 255 bytes wide, so the buffer also has room for the terminator. "(none)"
// tells a refused value from an empty one.
std::string value(VyDbfRecord* record, VyDbfField* field) {
    char text[256];
    return record->getValue(field, text) ? text : "(none)";
}

/// A record that exports itself: its node declares a column for the node's name, and the leaf its own.
class PartLeaf : public VyTreeLeaf {
public:
    // Only the pointers are kept, so the texts must outlive the leaf; the tests pass literals.
    PartLeaf(const char* name, const char* material) : m_name(name), m_material(material) {}

    bool dBaseNodeSet(VyDbfFile* table) override { return table->addField(DbfCharacter, L"GROUP", 8, 0); }
    // Several leaves declare the same columns, which is harmless because addField returns the
    // existing field for a known name and type.
    bool dBaseSet(VyDbfFile* table) override {
        return table->addField(DbfCharacter, L"NAME", 10, 0) && table->addField(DbfCharacter, L"MATERIAL", 6, 0);
    }
    // The columns must have been declared by now, since setValue looks them up by name. The
    // lower-case "name" finds NAME. The result is false as soon as one value is refused.
    bool dBaseOut(VyDbfFile* table) override {
        VyDbfRecord* record = table->addRecord();
        return record->setValue(DbfCharacter, L"GROUP", encodeText(getNodeName()).c_str()) &&
               record->setValue(DbfCharacter, L"name", m_name) &&
               record->setValue(DbfCharacter, L"MATERIAL", m_material);
    }

private:
    const char* m_name;
    const char* m_material;
};

/// A record in a column of the name it is given.
class NamedColumnLeaf : public VyTreeLeaf {
public:
    explicit NamedColumnLeaf(const CString& column) : m_column(column) {}

    bool dBaseSet(VyDbfFile* table) override { return table->addField(DbfCharacter, m_column, 12, 0); }
    bool dBaseOut(VyDbfFile* table) override {
        // The search uses the name as given, before any change that storing it makes.
        return table->addRecord()->setValue(table->searchField(DbfCharacter, m_column), "HEA 200");
    }

private:
    CString m_column;
};

} // namespace

TEST_F(DbfFile, ATreeOfPlainRecordsGivesAnEmptyTable) {
    VyDatabase database;
    database.insert(new VyTextEntry(L"x"), CString(L"A"));
    const CString path = sandbox.path(L"plain.dbf");
    ASSERT_TRUE(database.dBaseOut(path));
    // No entry declared a column, so the header is 33 bytes long and a record would be only its
    // one-byte deletion mark. The byte 0x0D closes the header and 0x1A the file.
    EXPECT_EQ(readBytes(path), header(0, 0, 1).raw("\x0D\x1A").str());
    EXPECT_EQ(yearByte(), 26);
}

TEST_F(DbfFile, MergesFieldsOfOneNameAndTypeAndPlacesThemInOrder) {
    VyDbfFile table;
    VyDbfField* name = table.addField(DbfCharacter, L"NAME", 10, 0);
    // A known name, in any case, gives the existing field, which takes the larger length and the
    // larger number of decimals. Lengths 10, 20 and 5 leave 20, and decimals 0, 1 and 0 leave 1.
    EXPECT_EQ(table.addField(DbfCharacter, L"name", 20, 1), name);
    EXPECT_EQ(table.addField(DbfCharacter, L"NAME", 5, 0), name);
    // The type is part of the identity, so a numeric NAME stands beside the character NAME.
    VyDbfField* number = table.addField(DbfNumeric, L"NAME", 8, 2);
    EXPECT_NE(number, name);
    // A field without a type or a name is refused and not counted.
    EXPECT_EQ(table.addField(DbfNone, L"X", 1, 0), nullptr);
    EXPECT_EQ(table.addField(DbfCharacter, L"", 1, 0), nullptr);
    // Names are stored with ten characters. The second call with the long name must find the
    // shortened one instead of adding a fourth field.
    VyDbfField* longName = table.addField(DbfCharacter, L"ABCDEFGHIJKL", 3, 0);
    EXPECT_EQ(table.addField(DbfCharacter, L"ABCDEFGHIJKL", 3, 0), longName);
    EXPECT_EQ(table.getFieldCount(), 3u);
    EXPECT_EQ(name->getLength(), 20);
    EXPECT_EQ(name->getDecimals(), 1);
    CString stored;
    EXPECT_EQ(longName->getType(stored), DbfCharacter);
    EXPECT_EQ(stored, L"ABCDEFGHIJ");

    // Offsets count from the first field and leave out the deletion mark: 0, 20 and 20 + 8 = 28.
    // The record length includes it: 20 + 8 + 3 + 1 = 32.
    table.calculateOffsets();
    table.calculateRecordLength();
    EXPECT_EQ(name->getOffset(), 0);
    EXPECT_EQ(number->getOffset(), 20);
    EXPECT_EQ(longName->getOffset(), 28);
    EXPECT_EQ(table.getRecordLength(), 32);
}

TEST_F(DbfFile, FindsFieldsByTheirStoredNamesWithoutRegardToCase) {
    VyDbfFile table;
    VyDbfField* length = table.addField(DbfCharacter, L"Längenangabe", 4, 0); // stored as its first ten bytes
    VyDbfField* size = table.addField(DbfCharacter, L"Size", 4, 0);
    VyDbfField* label = table.addField(DbfCharacter, L"LABEL_OF_PART", 4, 0);
    // A searched name is cut to ten characters too, so "längenangabe 2" finds the first field.
    // Case is ignored for the umlaut as well, but "a" does not stand for "ä". A trailing blank
    // counts, a mere beginning such as "Siz" is not enough, and "LABEL_OF_X" differs from the
    // stored name in its tenth character.
    struct Search {
        const wchar_t* name;
        VyDbfField* field;
    } searches[] = {
        {L"LÄNGENANGA", length},  {L"längenangabe 2", length},
        {L"Langenanga", nullptr}, {L"SIZE", size},
        {L"size", size},          {L"Size ", nullptr},
        {L"Siz", nullptr},        {L"label_of_p", label},
        {L"LABEL_OF_X", nullptr}, {L"", nullptr},
    };
    for (int round = 0; round < 2; ++round) { // once as the last found field changes, once in the other order
        for (const auto& search : searches)
            EXPECT_EQ(table.searchField(DbfCharacter, search.name), search.field) << CString(search.name);
        std::reverse(std::begin(searches), std::end(searches));
    }
    EXPECT_EQ(table.searchField(DbfNumeric, L"SIZE"), nullptr);
    // A shared name still leads to the one field, whose length grows from 4 to 9.
    EXPECT_EQ(table.addField(DbfCharacter, L"size", 9, 0), size);
    EXPECT_EQ(size->getLength(), 9);
}

TEST_F(DbfFile, WritesCharacterValuesCutToTheirFields) {
    VyDbfFile table;
    VyDbfField* first = table.addField(DbfCharacter, L"FIRST", 5, 0);
    VyDbfField* second = table.addField(DbfCharacter, L"SECOND", 3, 0);
    VyDbfField* count = table.addField(DbfNumeric, L"COUNT", 2, 0);
    // Values are placed by these offsets, so both calls come before the first record. The fields
    // take 5 + 3 + 2 bytes and the deletion mark one more, which makes 11.
    table.calculateOffsets();
    table.calculateRecordLength();
    EXPECT_EQ(second->getOffset(), 5);
    EXPECT_EQ(table.getRecordLength(), 11);
    VyDbfRecord* record = table.addRecord();
    EXPECT_TRUE(record->setValue(first, "ABCDEFG"));
    EXPECT_TRUE(record->setValue(DbfCharacter, L"second", "XY"));
    // A text is not accepted for a numeric field, whether the field is given directly or by name.
    EXPECT_FALSE(record->setValue(count, "12"));
    EXPECT_FALSE(record->setValue(DbfCharacter, L"COUNT", "12"));
    EXPECT_EQ(value(record, first), "ABCDE");
    EXPECT_EQ(value(record, count), "(none)");
    char text[8];
    // Record and field are counted from 0. The result is the field's type, or 0 when the record or
    // the field does not exist. Short values come back filled with blanks to the width of the
    // field.
    EXPECT_EQ(table.getValue(0, 1, text), DbfCharacter);
    EXPECT_STREQ(text, "XY ");
    EXPECT_EQ(table.getValue(1, 1, text), 0);
    EXPECT_EQ(table.getValue(0, 7, text), 0);

    const CString path = sandbox.path(L"values.dbf");
    ASSERT_TRUE(table.write(path));
    // The record reads as a blank deletion mark, "ABCDE", "XY" with one blank, and two blanks for
    // the COUNT that was never set.
    EXPECT_EQ(readBytes(path), header(1, 3, 11)
                                   .raw(descriptor("FIRST", 'C', 5).str())
                                   .raw(descriptor("SECOND", 'C', 3).str())
                                   .raw(descriptor("COUNT", 'N', 2).str())
                                   .raw("\x0D ABCDEXY   \x1A")
                                   .str());
}

TEST_F(DbfFile, PadsRecordsThatAFieldOutgrew) {
    VyDbfFile table;
    table.addField(DbfCharacter, L"A", 2, 0);
    table.calculateOffsets();
    table.calculateRecordLength();
    VyDbfRecord* early = table.addRecord();
    early->setValue(DbfCharacter, L"A", "ab");
    // The first record was made when records were 3 bytes long. The new field starts at offset 2,
    // behind its data, and the record length becomes 7.
    VyDbfField* late = table.addField(DbfCharacter, L"B", 4, 0);
    table.calculateOffsets();
    table.calculateRecordLength();
    // Reading past the end of the shorter record gives blanks, and setting a value there lengthens
    // the record.
    EXPECT_EQ(value(early, late), "    ");
    EXPECT_TRUE(early->setValue(late, "wxyz"));
    table.addRecord()->setValue(late, "q");

    const CString path = sandbox.path(L"grown.dbf");
    ASSERT_TRUE(table.write(path));
    // The records start behind 32 header bytes and two descriptors of 32. The second record has
    // two blanks for the unset A before "q".
    EXPECT_EQ(readBytes(path).substr(32 + 64), "\x0D abwxyz   q   \x1A");
}

TEST_F(DbfFile, ReadsDeletedRecordsAndWritesThemBackSo) {
    // Twenty bytes with values at both ends, so that a lost or shifted byte shows.
    const std::string reserved = "\x01\x02" + std::string(17, '\0') + "\x57";
    const std::string bytes = Bytes()
                                  .u8(3)
                                  .u8(99)
                                  .u8(12)
                                  .u8(31)
                                  .u32(2)
                                  .u16(65)
                                  .u16(4)
                                  .raw(reserved)
                                  .raw(descriptor("CODE", 'C', 3).str())
                                  .raw("\x0D*old new\x1A")
                                  .str();
    const CString path = sandbox.path(L"deleted.dbf");
    writeBytes(path, bytes);
    VyDbfFile table;
    ASSERT_TRUE(table.read(path));
    ASSERT_EQ(table.getRecordCount(), 2u);
    // The star in front of "old" marks a deleted record. It stays in the table, and its value can
    // still be read.
    EXPECT_FALSE(table.getRecord(0)->isValid());
    EXPECT_TRUE(table.getRecord(1)->isValid());
    EXPECT_EQ(value(table.getRecord(0), table.getField(0)), "old");
    EXPECT_EQ(value(table.getRecord(1), table.getField(0)), "new");

    ASSERT_TRUE(table.write(path));
    const std::string written = readBytes(path);
    // The reserved bytes start at byte 12, behind the type, date, counts and lengths. They and
    // everything after the header come back unchanged, while the year moves from 99 to the current
    // one.
    EXPECT_EQ(written.substr(12, 20), reserved);
    EXPECT_EQ(written.substr(32), bytes.substr(32));
    EXPECT_EQ(static_cast<uint8_t>(written[1]), yearByte());
}

TEST_F(DbfFile, RefusesTablesThatTheFileCannotHold) {
    VyDbfFile table;
    // A missing file only gives false; a file whose content contradicts its header raises an
    // exception.
    EXPECT_FALSE(table.read(sandbox.path(L"missing.dbf")));

    const CString path = sandbox.path(L"short.dbf");
    // The header claims a million records of four bytes, but the file holds one.
    writeBytes(path, header(1000000, 1, 4).raw(descriptor("CODE", 'C', 3).str()).raw("\x0D abc\x1A").str());
    EXPECT_THROW(table.read(path), CArchiveException);

    // A header or a record longer than 16 bits can say cannot be written; the old file stays.
    for (int n = 0; n < 260; ++n)
        table.addField(DbfCharacter, CString::formatted(L"F%d", n), 255, 0);
    writeBytes(path, "old");
    // Here the record is too long: 260 fields of 255 bytes and the deletion mark make 66301, more
    // than 65535. The header would still fit with 32 * 260 + 33 = 8353 bytes.
    EXPECT_FALSE(table.write(path));
    EXPECT_EQ(readBytes(path), "old");

    // A field name that the code page cannot hold would be stored as "?".
    VyDbfFile foreign;
    foreign.addField(DbfCharacter, L"\x0416", 4, 0);
    foreign.calculateRecordLength();
    foreign.addRecord();
    EXPECT_FALSE(foreign.write(path));
    EXPECT_EQ(readBytes(path), "old");
}

TEST_F(DbfFile, TablesWithoutFieldsOrWithAnEmptyFieldRoundTripByteForByte) {
    // Without fields a record is only its deletion mark, so the first table holds a blank and a
    // star. In the second, a field of width 0 shares its offset with the field after it and must
    // not disturb it.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"records without fields", header(2, 0, 1).raw("\x0D").raw(" *").raw("\x1A").str()},
        {"a field of width 0", header(2, 2, 4)
                                   .raw(descriptor("EMPTY", 'C', 0).str())
                                   .raw(descriptor("CODE", 'C', 3).str())
                                   .raw("\x0D abc xyz\x1A")
                                   .str()},
    };
    for (const auto& c : cases) {
        const CString path = sandbox.path(L"other.dbf"), copy = sandbox.path(L"copy.dbf");
        writeBytes(path, c.bytes);
        VyDbfFile table;
        ASSERT_TRUE(table.read(path)) << c.name;
        // The table without fields has no first field and skips this block. For the field of width
        // 0, setting a value succeeds but stores nothing.
        if (VyDbfField* empty = table.getFirstField()) {
            EXPECT_TRUE(table.getRecord(0)->setValue(empty, "lost")) << c.name;
            EXPECT_EQ(value(table.getRecord(0), empty), "") << c.name;
        }
        ASSERT_TRUE(table.write(copy)) << c.name;
        // The date bytes match as well, because the expected header was built with today's date.
        EXPECT_EQ(readBytes(copy), c.bytes) << c.name;
    }
}

TEST_F(DbfFile, ReadsATableOfAnotherWriter) {
    VyDbfFile table;
    ASSERT_TRUE(table.read(sourcePath(L"tests/base/data/parts.dbf")));
    ASSERT_EQ(table.getFieldCount(), 3u);
    ASSERT_EQ(table.getRecordCount(), 3u);
    CString name;
    // LENGTH is numeric, so getValue gives 0 for it further down although the field and the record
    // exist.
    EXPECT_EQ(table.getField(2)->getType(name), DbfNumeric);
    EXPECT_EQ(name, L"LENGTH");
    EXPECT_EQ(table.getField(2)->getDecimals(), 2);
    char text[16];
    ASSERT_TRUE(table.getValue(0, DbfCharacter, L"name", text));
    // Values keep the blanks that fill the field: seven characters and five blanks in a field of
    // 12.
    EXPECT_STREQ(text, "HEA 200     ");
    ASSERT_TRUE(table.getValue(1, DbfCharacter, L"MATERIAL", text));
    EXPECT_STREQ(text, "S355    ");
    EXPECT_EQ(table.getValue(2, 2, text), 0);
    EXPECT_TRUE(table.getRecord(2)->isValid());
    EXPECT_EQ(table.header().reserved[17], 0x57);
}

// verify.sh reads this table with an independent reader.
TEST_F(DbfFile, ExportsATreeThatOthersCanRead) {
    // Three leaves under two nodes give three records. Their repeated declarations merge into
    // GROUP, NAME and MATERIAL, and the plain text entry adds neither a column nor a record.
    VyDatabase database;
    database.insert(new PartLeaf("HEA 200", "S235"), CString(L"Beams"));
    database.insert(new PartLeaf("IPE 300", "S355JR"), CString(L"Beams"));
    database.insert(new PartLeaf("PL 10", "S235"), CString(L"Plates"));
    database.insert(new VyTextEntry(L"note"), CString(L"Plates"));
    ASSERT_TRUE(database.dBaseOut(outputPath(L"parts.dbf")));

    VyDbfFile table;
    ASSERT_TRUE(table.read(outputPath(L"parts.dbf")));
    ASSERT_EQ(table.getFieldCount(), 3u);
    ASSERT_EQ(table.getRecordCount(), 3u);
    char text[16];
    // Record 2 is the plate, as records follow the order of insertion here. Its group is the
    // node's name, filled to the eight characters of the column.
    ASSERT_TRUE(table.getValue(2, DbfCharacter, L"GROUP", text));
    EXPECT_STREQ(text, "Plates  ");
}

TEST_F(DbfFile, LeavesTheOldFileWhenItCannotBeReplaced) {
    VyDatabase database;
    database.insert(new PartLeaf("HEA 200", "S235"), CString(L"Beams"));
    // Both export formats have to keep an existing file that is locked against replacement.
    for (const CString& path : {sandbox.path(L"held.dbf"), sandbox.path(L"held.xml")}) {
        writeBytes(path, "old");
        {
            const FileLock held(path);
            EXPECT_FALSE(path.Right(3) == L"dbf" ? database.dBaseOut(path) : database.xmlOut(path)) << path;
        }
        // The lock ended with the inner block, so the file can be read again.
        EXPECT_EQ(readBytes(path), "old") << path;
    }
}

TEST_F(DbfFile, AnExportThatCannotHoldAColumnNameSaysWhichAndWhyAndLeavesTheOldFile) {
    const CString path = sandbox.path(L"parts.dbf");
    VyDatabase database;
    // The literal is split because the "A" would otherwise be read as another digit of the
    // hexadecimal escape.
    database.insert(new NamedColumnLeaf(L"\x0416"
                                        L"AR"),
                    CString(L"Beams"));
    writeBytes(path, "old");
    // The export returns false instead of raising an exception, and the message names the file,
    // the column and the first character that does not fit.
    EXPECT_FALSE(database.dBaseOut(path));
    EXPECT_EQ(readBytes(path), "old");
    EXPECT_EQ(
        sandbox.messageLines,
        std::vector<CString>{L"The file " + path +
                             L" was not written and is as it was: the column name \"\x0416"
                             L"AR\" holds the character \"\x0416\" (U+0416), which is outside the file's code page."});
}
