/*
 * Drives a dBASE table library through real files: tables are written, then compared with
 * hand-built bytes or read back. The library works on one active table, chosen by D_SetAkt and
 * returned by getActDat(-1), so its calls share state and their order counts. writeTable holds the
 * whole writing order, from taking a file number to closing the table, and takes the values from a
 * callback. When a step is refused it returns false, and the tests look at the bytes on disk and
 * at the active table to see what remained.
 */
#include "host/records/VeRar.h"
#include "tests/support/HostTest.h"

#include <functional>

using RecordFiles = HostTest;

namespace {

struct Column {
    std::string name;
    char type;
    uint32_t width, decimals = 0;
};

/// Writes a table through the library as the template stores do; `fill` stores the values of record k.
bool writeTable(const CString& path, const std::vector<Column>& columns, int records,
                const std::function<void(int record)>& fill) {
    D_SetAkt(D_dispatch_filenumber());
    if (D_get_act_db() == D_NoActiveTable ||
        D_allocateEmptyPartlistFile(D_dispatch_filenumber(), path, static_cast<int>(columns.size())) != 1)
        return false;
    D_datei_info* table = getActDat(-1);
    // copy() writes at most nine characters and no terminating null, so a shorter name ends
    // properly only if the field's name was zero before. BOLTSTYLE0 is cut to BOLTSTYLE.
    for (size_t i = 0; i < columns.size(); ++i) {
        D_feld_info& field = table->fields[i];
        columns[i].name.copy(field.name, 9);
        field.type = columns[i].type;
        field.width = columns[i].width;
        field.decimals = columns[i].decimals;
    }
    table->fieldCount = static_cast<uint32_t>(columns.size());
    // The chain stops at the first step that fails, so a negative record length keeps
    // D_create_file from being called at all.
    if (D_berechne_satz_lange() < 0 || D_create_file(1) != 0 || D_beginne_datei(path, false, false) != 0)
        return false;
    for (int record = 1; record <= records; ++record) {
        // Clearing first lets fill leave a column out: fillWide stores nothing in column 3, which
        // reads back empty.
        D_clear_data();
        fill(record);
        D_lock_file_write();
        D_append_record();
        D_clear_file_write();
    }
    // The results of the calls in the loop are not looked at, so a value refused there can show
    // only in the result of closing.
    return D_beende_datei(path) == 0;
}

CString text(int field) {
    CString value;
    EXPECT_TRUE(D_get_svalue(field, value)) << field;
    return value;
}

/// The 227 columns of the widest template table: texts, integers and reals, names that repeat once cut to nine
/// characters, and a column that no value made wider than 0.
std::vector<Column> wideColumns() {
    std::vector<Column> columns{{"PATH", 'A', 40}, {"VERSION", 'N', 3}, {"NAME", 'A', 12}, {"NOTE", 'A', 0}};
    // The first column made here has index 4, so column c comes from i = c - 4. Column 5 is the
    // integer N1, column 6 the real L2, and column 226 has i = 222, a multiple of 3, which makes
    // it a text.
    for (int i = 0; columns.size() < 227; ++i) {
        const std::string number = std::to_string(i);
        switch (i % 3) {
        case 0: columns.push_back({"BOLTSTYLE" + number, 'A', 20}); break;
        case 1: columns.push_back({"N" + number, 'N', 6}); break;
        default: columns.push_back({"L" + number, 'N', 12, 3}); break;
        }
    }
    return columns;
}

void fillWide(int record) {
    const std::vector<Column> columns = wideColumns();
    D_store_svalue(0, CString::formatted(L"Default/Plate %d", record));
    D_store_lvalue(1, 3);
    D_store_svalue(2, L"Größe");
    // Here i is the column index itself. In record 2, column 5 holds -10, column 6 holds 12.125
    // and column 226 holds M452. The fraction 0.125 fits the three decimals exactly, so reals come
    // back unchanged.
    for (int i = 4; i < static_cast<int>(columns.size()); ++i) {
        if (columns[i].type == 'A')
            D_store_svalue(i, CString::formatted(L"M%d", i * record));
        else if (columns[i].decimals == 0)
            D_store_lvalue(i, -i * record);
        else
            D_store_fvalue(i, i * record + 0.125);
    }
}

} // namespace

TEST_F(RecordFiles, WriteTheBytesOfADbaseTable) {
    const CString path = sandbox.path(L"small.dbf");
    ASSERT_TRUE(writeTable(path, {{"PATH", 'A', 5}, {"VERSION", 'N', 3}, {"X", 'N', 6, 2}}, 2, [](int record) {
        // Record 2 takes values that do not fit as they are: the text is cut to "toolo", 1000 in
        // three places becomes three stars, and -2.126 is rounded to -2.13. The table is still
        // written.
        D_store_svalue(0, record == 1 ? L"A/b" : L"toolong");
        D_store_lvalue(1, record == 1 ? 7 : 1000);
        D_store_fvalue(2, record == 1 ? 1.5 : -2.126);
    }));

    std::string bytes = readBytes(path);
    ASSERT_GT(bytes.size(), 4u);
    const Bytes descriptorEnd = Bytes().u32(0).raw(std::string(14, '\0'));
    // The three date bytes change from day to day and are taken from the file itself. The header
    // length is 32 bytes, 32 for each of three columns and one end mark, 129 in all; a record is a
    // deletion flag plus 5 + 3 + 6 bytes, 15 in all.
    Bytes expected = Bytes().u8(3).raw(bytes.substr(1, 3)).u32(2).u16(32 * 3 + 33).u16(1 + 5 + 3 + 6);
    expected.raw(std::string(20, '\0'));
    expected.raw(std::string("PATH\0\0\0\0\0\0\0C", 12)).u32(0).u8(5).u8(0).raw(std::string(14, '\0'));
    expected.raw(std::string("VERSION\0\0\0\0N", 12)).u32(0).u8(3).u8(0).raw(std::string(14, '\0'));
    expected.raw(std::string("X\0\0\0\0\0\0\0\0\0\0N", 12)).u32(0).u8(6).u8(2).raw(std::string(14, '\0'));
    // A blank in front of each record means that it is not deleted. Texts are padded on the right,
    // numbers on the left.
    expected.u8(0x0D).raw(" A/b    7  1.50").raw(" toolo*** -2.13").u8(0x1A);
    EXPECT_EQ(bytes, expected.str());
    EXPECT_GE(bytes[2], 1);
    EXPECT_LE(bytes[2], 12);
}

TEST_F(RecordFiles, ReadBackTheWidestTable) {
    const CString path = outputPath(L"wide.dbf");
    const std::vector<Column> columns = wideColumns();
    ASSERT_TRUE(writeTable(path, columns, 2, fillWide));

    ASSERT_EQ(D_beginne_datei(path, false, false), 0);
    const D_datei_info* table = getActDat(-1);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->recordCount, 2u);
    ASSERT_EQ(table->fieldCount, 227u);
    CString name;
    char type = 0;
    int width = -1;
    // Columns 4 and 7 were named BOLTSTYLE0 and BOLTSTYLE3, so both report the same cut name. The
    // type given as 'A' comes back as the file's 'C'.
    ASSERT_TRUE(D_get_field_info(4, name, type, width));
    EXPECT_EQ(name, L"BOLTSTYLE");
    EXPECT_EQ(type, 'C');
    ASSERT_TRUE(D_get_field_info(7, name, type, width));
    EXPECT_EQ(name, L"BOLTSTYLE");
    ASSERT_TRUE(D_get_field_info(3, name, type, width));
    EXPECT_EQ(width, 0);
    EXPECT_FALSE(D_get_field_info(227, name, type, width));

    // Reading the last record first shows that a record is found by its number and not by reading
    // on.
    for (int record : {2, 1}) {
        ASSERT_EQ(D_read_record(record), 1);
        EXPECT_EQ(text(0), CString::formatted(L"Default/Plate %d", record));
        long version = 0;
        EXPECT_TRUE(D_get_lvalue(1, version));
        EXPECT_EQ(version, 3);
        EXPECT_EQ(text(2), L"Größe");
        EXPECT_EQ(text(3), L"");
        EXPECT_EQ(text(226), CString::formatted(L"M%d", 226 * record));
        long number = 0;
        EXPECT_TRUE(D_get_lvalue(5, number));
        EXPECT_EQ(number, -5 * record);
        double length = 0;
        EXPECT_TRUE(D_get_fvalue(6, length));
        EXPECT_DOUBLE_EQ(length, 6 * record + 0.125);
        EXPECT_FALSE(D_get_fvalue(4, length)) << "no number";
    }
    EXPECT_EQ(D_read_record(3), 0);
    EXPECT_EQ(D_beende_datei(path), 0);
    EXPECT_EQ(D_get_act_db(), D_NoActiveTable);
    EXPECT_EQ(getActDat(-1), nullptr);
}

TEST_F(RecordFiles, ATextFieldIsAtMostOneByteWideWithoutDecimalsAndItsPaddingDoesNotCount) {
    const CString path = sandbox.path(L"widest.dbf");
    std::vector<int> stored;
    ASSERT_TRUE(writeTable(path, {{"PATH", 'A', 255}, {"NAME", 'A', 3}}, 1, [&](int) {
        stored.push_back(D_store_svalue(0, CString(L'p', 255)));
        stored.push_back(D_store_svalue(1, L"abc   "));
        // The fourth character is refused with 0, while blanks at the end, as in the line before,
        // do not count towards the width.
        stored.push_back(D_store_svalue(1, L"abcd"));
    }));
    EXPECT_EQ(stored, (std::vector<int>{1, 1, 0}));
    const std::string bytes = readBytes(path);
    ASSERT_GT(bytes.size(), 32u + 64u);
    // Descriptors start at byte 32, with the width at offset 16 and the decimals at 17. The cast
    // matters because 255 in a signed char would compare as -1.
    EXPECT_EQ(static_cast<uint8_t>(bytes[32 + 16]), 255);
    EXPECT_EQ(bytes[32 + 17], 0) << "no decimals for a text";
    EXPECT_EQ(bytes.substr(32 + 64, 1 + 1 + 255 + 3), "\x0D " + std::string(255, 'p') + "abc");
}

TEST_F(RecordFiles, AFailedWriteKeepsTheOldFile) {
    const CString path = sandbox.path(L"pool.dbf");
    const auto fill = [](int) { D_store_svalue(0, L"new"); };
    ASSERT_TRUE(writeTable(path, {{"PATH", 'A', 8}}, 1, fill));
    const std::string old = readBytes(path);
    {
        // The lock lasts to the end of this block, so it is gone before the old bytes are read
        // again.
        const FileLock lock(path);
        EXPECT_FALSE(writeTable(path, {{"PATH", 'A', 8}}, 3, fill));
    }
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(D_get_act_db(), D_NoActiveTable);

    // A text that the code page lacks is not stored as "?": it is refused, and so is the table that was to hold it.
    std::vector<int> stored;
    // Both characters of record 1 can be stored, and only record 2 is refused; that alone makes
    // the whole write fail and leaves the old file in place.
    EXPECT_FALSE(writeTable(path, {{"PATH", 'A', 8}}, 2, [&](int record) {
        stored.push_back(D_store_svalue(0, record == 1 ? L"\x00C4\x20AC" : L"\x4E2D"));
    }));
    EXPECT_EQ(stored, (std::vector<int>{1, 0}));
    EXPECT_EQ(readBytes(path), old);

    // Fields that cannot be laid out, and steps out of order, are refused.
    EXPECT_FALSE(writeTable(path, {{"PATH", 'Q', 8}}, 1, fill));
    EXPECT_FALSE(writeTable(path, {{"N", 'N', 300}}, 1, fill));
    EXPECT_FALSE(writeTable(path, {{"PATH", 'A', 256}}, 1, fill)) << "a descriptor holds the width in one byte";
    EXPECT_EQ(readBytes(path), old);
    D_SetAkt(0);
    EXPECT_EQ(D_get_act_db(), D_NoActiveTable);
    // These two calls report refusal with 0, whereas D_beginne_datei returns 0 for success.
    EXPECT_EQ(D_allocateEmptyPartlistFile(D_NoActiveTable, path, 1), 0);
    EXPECT_EQ(D_append_record(), 0);
    EXPECT_NE(D_beginne_datei(sandbox.path(L"missing.dbf"), false, false), 0);
    // Three bytes less take the end mark and the last two bytes of the only record, so the file is
    // shorter than its header says.
    writeBytes(sandbox.path(L"short.dbf"), old.substr(0, old.size() - 3));
    EXPECT_NE(D_beginne_datei(sandbox.path(L"short.dbf"), false, false), 0);
}
