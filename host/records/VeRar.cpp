/*
 * Holds dBASE tables whole in memory, one of them active, and passes values between them and the
 * caller through one record buffer per table. Opening a file parses all its bytes; the store
 * functions change the buffer, D_append_record copies it behind the earlier records, and
 * D_read_record copies a record back into it. A new table goes through description, layout,
 * creation and opening in that order, each step checking what the one before left behind. The file
 * is written when a created table is closed, from the records gathered until then.
 */
#include "host/records/VeRar.h"

#include "host/HostState.h"
#include "platform/core/Encoding.h"
#include "platform/files/ReplacementFile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// parseTable compares the low three bits with this, so a first byte of 0x83 is accepted as well as
// 0x03.
constexpr uint8_t DbaseVersion = 0x03;
constexpr char LiveRecord = ' ', DeletedRecord = '*';
constexpr char HeaderEnd = 0x0D, FileEnd = 0x1A;
// A header takes 32 bytes, 32 more per field and one end byte. The limit below comes to 2046
// fields, whose header of 65505 bytes still fits its 16-bit length.
constexpr size_t HeaderSize = 32, DescriptorSize = 32;
/// The header length is a 16-bit number.
constexpr int MaxFields = (0xFFFF - HeaderSize - 1) / DescriptorSize;
constexpr int MaxTables = 255;
/// A descriptor holds a field's width in one byte; a text field's decimals byte stays 0, as readers of the format
/// take it for decimals.
constexpr uint32_t MaxTextWidth = 0xFF, MaxNumberWidth = 0xFF;

// `info.fields` points into `fields`, so that vector must not grow once the pointer is set. Tables
// are held by unique_ptr, which keeps the addresses given out by getActDat valid until the table
// is erased.
struct Table {
    D_datei_info info{};
    std::vector<D_feld_info> fields;
    /// The names as the file has them, which may be a character longer than a description holds.
    std::vector<CString> names;
    // One record with its deletion mark at byte 0. It is empty until the table is opened, which is
    // how bufferField knows that there is nothing to store into yet.
    std::string buffer;
    // The records back to back, `recordLength` bytes each, without the header and the end mark of
    // the file.
    std::string records;
    // Set by D_create_file. A table read from a file keeps it false, so it can be neither locked
    // for writing nor written on closing.
    bool creating = false;
    bool open = false;
    bool writeLocked = false;
    /// A text held a character that the code page lacks, so the table is not to replace the file.
    bool textLost = false;
    /// The first value that the table did not take whole.
    D_refusal refusal;
};

// `active` may hold a number that has no table yet, because D_SetAkt comes before the table is
// allocated.
struct RecordFiles {
    std::map<int, std::unique_ptr<Table>> tables;
    int lastNumber = 0;
    int active = D_NoActiveTable;
};

RecordFiles& files() {
    return RizuriDA::hostState().get<RecordFiles>();
}

// Null both when no table is active and when the active number has no table.
Table* activeTable() {
    RecordFiles& state = files();
    const auto found = state.tables.find(state.active);
    return found == state.tables.end() ? nullptr : found->second.get();
}

CString pathOf(const Table& table) {
    return CString(table.info.path);
}

// Cuts a path to 259 characters and a terminator. Both callers refuse longer paths beforehand, as
// a cut path would name another file.
void setPath(Table& table, const CString& path) {
    const int length = std::min(path.GetLength(), static_cast<int>(std::size(table.info.path)) - 1);
    std::wmemcpy(table.info.path, path.GetString(), length);
    table.info.path[length] = L'\0';
}

bool isText(char type) {
    return type == 'A' || type == 'C';
}

char fileType(char type) {
    return type == 'A' ? 'C' : type;
}

/// The field of the active table's open record buffer, or null.
const D_feld_info* bufferField(int field, Table*& table) {
    // Sets `table` even when the answer is null. The description can be changed through getActDat,
    // so the field's place is checked against the buffer on every call; the 1 added to the offset
    // skips the deletion mark.
    table = activeTable();
    if (!table || field < 0 || static_cast<uint32_t>(field) >= table->info.fieldCount || table->buffer.empty())
        return nullptr;
    const D_feld_info& info = table->fields[field];
    return info.offset + 1 + info.width <= table->buffer.size() ? &info : nullptr;
}

/// Keeps the first refusal of the table.
void noteRefusal(Table& table, D_refusal refusal) {
    if (table.refusal.reason != D_refusal::None)
        return;
    // The buffer being filled becomes the record after those already appended, so with 4 records
    // the refusal names record 5. Before opening there is only the layout, hence 0.
    refusal.record = table.open ? table.info.recordCount + 1 : 0;
    table.refusal = std::move(refusal);
}

// Fits the bytes to the field's exact width, so the buffer keeps its length. With a width of 5,
// the text "ABCDEFG" becomes "ABCDE" and the number "123456" becomes "*****"; both answer 0 and
// are noted as refused.
int putText(int field, std::string bytes, bool alignRight, bool givenAsText) {
    Table* table = nullptr;
    const D_feld_info* info = bufferField(field, table);
    if (!info)
        return 0;
    const size_t width = info->width;
    // Blanks at the end of a text are the field's padding, which a reader takes off.
    const size_t kept = isText(info->type) ? bytes.find_last_not_of(' ') + 1 : bytes.size();
    const bool fits = kept <= width;
    if (!fits)
        noteRefusal(*table, {D_refusal::TooWide, field, 0, givenAsText, decodeText(bytes), static_cast<uint32_t>(kept),
                             static_cast<uint32_t>(width)});
    // A number cut short would read back as a different, valid number, so the whole field is
    // filled with stars instead.
    if (!fits && !isText(info->type))
        bytes = std::string(width, '*');
    // This also drops surplus blanks of a text that fits: "AB" with four blanks in a field of 4
    // keeps two of them.
    bytes.resize(std::min(bytes.size(), width));
    const std::string padding(width - bytes.size(), ' ');
    table->buffer.replace(info->offset + 1, width, alignRight ? padding + bytes : bytes + padding);
    return fits ? 1 : 0;
}

/// The field's bytes without the blanks around them.
bool fieldText(int field, std::string& text) {
    Table* table = nullptr;
    const D_feld_info* info = bufferField(field, table);
    if (!info)
        return false;
    text = table->buffer.substr(info->offset + 1, info->width);
    // The set is a blank and a zero byte. Its length of 2 has to be given, since the zero would
    // otherwise end the set. Leading blanks stay in a text field and are removed from the others.
    const size_t last = text.find_last_not_of(" \0", std::string::npos, 2);
    text.erase(last == std::string::npos ? 0 : last + 1);
    if (!isText(info->type))
        text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    return true;
}

// Reads a number with a decimal point whatever the locale. from_chars takes no leading plus sign,
// so that is skipped first. Characters behind the number are ignored, while an empty or starred
// field fails.
bool parseNumber(const std::string& text, double& value) {
    const char* first = text.data();
    const char* const last = first + text.size();
    if (first != last && *first == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end != first && std::isfinite(value);
}

std::string formatNumber(double value, int decimals) {
    // The largest double has 309 digits before the point, which leaves room for a sign, the point
    // and 89 decimals. A longer result gives an empty string, which D_store_fvalue turns into
    // stars.
    char digits[400];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(digits, end) : std::string();
}

// Low byte first: 0x41 0x03 gives 0x0341, or 833. The casts keep bytes from 0x80 up from turning
// negative. The caller must have checked that both bytes exist.
uint16_t read16(const std::string& bytes, size_t at) {
    return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
}

uint32_t read32(const std::string& bytes, size_t at) {
    return read16(bytes, at) | static_cast<uint32_t>(read16(bytes, at + 2)) << 16;
}

// Low byte first, the counterpart of read16.
void put16(std::string& bytes, uint16_t value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8);
}

void put32(std::string& bytes, uint32_t value) {
    put16(bytes, value & 0xFFFF);
    put16(bytes, value >> 16);
}

/// False when the bytes are no dBASE table whose records are all there.
bool parseTable(const std::string& bytes, Table& table) {
    // At least 33 bytes are needed, so the fixed header fields read below lie inside the data.
    if (bytes.size() < HeaderSize + 1 || (static_cast<uint8_t>(bytes[0]) & 0x07) != DbaseVersion)
        return false;
    const uint32_t recordCount = read32(bytes, 4);
    const size_t headerLength = read16(bytes, 8), recordLength = read16(bytes, 10);
    if (headerLength < HeaderSize + 1 || headerLength > bytes.size() || recordLength == 0)
        return false;

    size_t offset = 0;
    // Stops at the end byte, or where no whole descriptor fits into the header any more.
    for (size_t at = HeaderSize; at + DescriptorSize <= headerLength && bytes[at] != HeaderEnd; at += DescriptorSize) {
        D_feld_info field{};
        // A name ends at its first zero byte or after 11 bytes. The description keeps at most 9 of
        // them, and the whole name goes to `names`.
        const std::string name = bytes.substr(at, std::min(bytes.find('\0', at), at + 11) - at);
        std::memcpy(field.name, name.data(), std::min(name.size(), sizeof field.name - 1));
        field.type = bytes[at + 11];
        field.width = static_cast<uint8_t>(bytes[at + 16]);
        field.decimals = static_cast<uint8_t>(bytes[at + 17]);
        // Tables written before the width was held to one byte keep a wide text field's high byte here.
        if (field.type == 'C') {
            // A width byte of 44 and a high byte of 1 give 300.
            field.width |= field.decimals << 8;
            field.decimals = 0;
        }
        field.offset = static_cast<uint32_t>(offset);
        offset += field.width;
        table.fields.push_back(field);
        table.names.push_back(decodeText(name));
    }
    // The widths and the deletion mark must add up to the stated record length: fields of 10 and 8
    // need 19. Dividing the remaining bytes, rather than multiplying the count, avoids an overflow
    // from a huge record count.
    if (offset + 1 != recordLength || (bytes.size() - headerLength) / recordLength < recordCount)
        return false;

    // Taken after the last push_back, since growing the vector moves its entries.
    table.info.fields = table.fields.data();
    table.info.fieldCount = table.info.fieldCapacity = static_cast<uint32_t>(table.fields.size());
    table.info.recordCount = recordCount;
    table.info.recordLength = static_cast<uint32_t>(recordLength);
    table.info.headerLength = static_cast<uint32_t>(headerLength);
    // Whatever follows the last counted record, such as the end mark, is left out.
    table.records = bytes.substr(headerLength, recordCount * recordLength);
    table.buffer.assign(recordLength, ' ');
    return true;
}

// Builds the file from the description and the records. The lengths in the header come from
// D_berechne_satz_lange, so the descriptors written here have to match the layout it computed.
std::string tableBytes(const Table& table) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    std::string bytes;
    bytes += static_cast<char>(DbaseVersion);
    // The year is counted from 1900 in one byte, so 2024 is stored as 124.
    bytes += static_cast<char>(now.wYear - 1900);
    bytes += static_cast<char>(now.wMonth);
    bytes += static_cast<char>(now.wDay);
    put32(bytes, table.info.recordCount);
    put16(bytes, static_cast<uint16_t>(table.info.headerLength));
    put16(bytes, static_cast<uint16_t>(table.info.recordLength));
    // Twelve bytes are written so far; these fill the header up to 32.
    bytes.append(20, '\0');
    for (uint32_t i = 0; i < table.info.fieldCount; ++i) {
        const D_feld_info& field = table.fields[i];
        std::string descriptor(DescriptorSize, '\0');
        // The name may fill all 10 bytes without a terminator, so its length is bounded. The rest
        // of the descriptor stays zero.
        std::memcpy(descriptor.data(), field.name, strnlen(field.name, sizeof field.name));
        descriptor[11] = fileType(field.type);
        descriptor[16] = static_cast<char>(field.width & 0xFF);
        descriptor[17] = static_cast<char>(isText(field.type) ? 0 : field.decimals);
        bytes += descriptor;
    }
    // The one byte that `headerLength` counts beyond the descriptors.
    bytes += HeaderEnd;
    bytes += table.records;
    bytes += FileEnd;
    return bytes;
}

} // namespace

namespace {

bool isFileNumber(int number) {
    return number >= 1 && number < D_NoActiveTable;
}

} // namespace

// Goes round the numbers 1 to 65534, skipping those in use, and answers D_NoActiveTable when 255
// tables exist. The number is not reserved, but the next call goes on from it, so two calls in a
// row give different numbers.
int D_dispatch_filenumber() {
    RecordFiles& state = files();
    if (state.tables.size() >= MaxTables)
        return D_NoActiveTable;
    do
        state.lastNumber = state.lastNumber % (D_NoActiveTable - 1) + 1;
    while (state.tables.contains(state.lastNumber));
    return state.lastNumber;
}

// Does not ask for a table with that number, because a new table's number is made active before
// its description exists.
void D_SetAkt(int fileNumber) {
    files().active = isFileNumber(fileNumber) ? fileNumber : D_NoActiveTable;
}

int D_get_act_db() {
    return files().active;
}

int D_allocateEmptyPartlistFile(int fileNumber, const CString& path, int fieldCount) {
    RecordFiles& state = files();
    if (!isFileNumber(fileNumber) || fieldCount < 0 || fieldCount > MaxFields || path.IsEmpty() ||
        path.GetLength() >= static_cast<int>(std::size(D_datei_info{}.path)))
        return 0;
    auto table = std::make_unique<Table>();
    table->fields.resize(fieldCount);
    table->info.fields = table->fields.data();
    // Only the capacity is set; `fieldCount` stays 0 until the caller enters how many fields it
    // filled in.
    table->info.fieldCapacity = fieldCount;
    table->info.fileNumber = fileNumber;
    setPath(*table, path);
    // A table already under this number is destroyed here without being written, and pointers to
    // its description end with it.
    state.tables[fileNumber] = std::move(table);
    state.active = fileNumber;
    return 1;
}

// The table keeps ownership; the pointer is valid until the table is closed, discarded or
// replaced.
D_datei_info* getActDat(int fileNumber) {
    RecordFiles& state = files();
    const auto found = state.tables.find(fileNumber == -1 ? state.active : fileNumber);
    return found == state.tables.end() ? nullptr : &found->second->info;
}

// Gives each field its offset and sets the record and header lengths that the later steps rely on.
// An open table is refused, since its buffer and records are already cut to the old length.
int D_berechne_satz_lange() {
    Table* table = activeTable();
    if (!table || table->open || table->info.fieldCount > table->info.fieldCapacity)
        return -1;
    // Starts at 1 for the deletion mark, which the offsets leave out. Fields of 10 and 8 get
    // offsets 0 and 10, and the record length is 19.
    size_t length = 1;
    table->names.clear();
    // A new layout starts without the refusal of an earlier attempt.
    table->refusal = {};
    for (uint32_t i = 0; i < table->info.fieldCount; ++i) {
        D_feld_info& field = table->fields[i];
        // The caller filled in the name, so a terminator is put at its end in case there is none.
        field.name[sizeof field.name - 1] = '\0';
        table->names.push_back(decodeText(std::string_view(field.name, strnlen(field.name, sizeof field.name))));
        const bool text = isText(field.type);
        if (!text && !std::strchr("NFLD", field.type))
            return -1;
        if (const uint32_t widest = text ? MaxTextWidth : MaxNumberWidth; field.width > widest) {
            noteRefusal(*table, {D_refusal::TooWide, static_cast<int>(i), 0, text, {}, field.width, widest});
            return -1;
        }
        // The decimals may equal the width but not exceed it: a width of 5 allows 5 decimals, not
        // 6.
        if (!text && field.decimals >= field.width + 1)
            return -1;
        field.offset = static_cast<uint32_t>(length - 1);
        length += field.width;
    }
    // The file holds the record length in 16 bits.
    if (length > 0xFFFF)
        return -1;
    table->info.recordLength = static_cast<uint32_t>(length);
    // Two fields give 32 + 64 + 1 = 97.
    table->info.headerLength = static_cast<uint32_t>(HeaderSize + DescriptorSize * table->info.fieldCount + 1);
    return static_cast<int>(length);
}

// Needs a layout, which a record length of 0 shows to be absent. It just marks the table; no file
// is touched.
int D_create_file(int mode) {
    Table* table = activeTable();
    if (mode != 1 || !table || table->open || table->info.recordLength == 0)
        return -1;
    table->creating = true;
    return 0;
}

// A table marked by D_create_file is opened without reading the disk, provided it is active and
// the path is the one it was allocated with, in any letter case. Otherwise the answer is 1 when
// the file can't be read, 2 when the path is too long or the bytes are no complete table, and 3
// when no number is left.
int D_beginne_datei(const CString& path, bool, bool) {
    RecordFiles& state = files();
    if (Table* table = activeTable();
        table && table->creating && !table->open && pathOf(*table).CompareNoCase(path) == 0) {
        table->open = true;
        table->records.clear();
        table->info.recordCount = 0;
        table->buffer.assign(table->info.recordLength, ' ');
        return 0;
    }
    const auto bytes = readWholeFile(path);
    if (!bytes)
        return 1;
    auto table = std::make_unique<Table>();
    if (path.GetLength() >= static_cast<int>(std::size(table->info.path)) || !parseTable(*bytes, *table))
        return 2;
    const int number = D_dispatch_filenumber();
    if (number == D_NoActiveTable)
        return 3;
    setPath(*table, path);
    table->info.fileNumber = number;
    table->open = true;
    state.tables[number] = std::move(table);
    state.active = number;
    return 0;
}

namespace {

/// The table of the path, the active one first.
auto tableOfPath(RecordFiles& state, const CString& path) {
    // The same file may be open twice under different numbers. Closing then takes the active one,
    // or else the one with the lowest number, as the map is sorted.
    auto found = state.tables.find(state.active);
    if (found == state.tables.end() || pathOf(*found->second).CompareNoCase(path) != 0)
        found = std::ranges::find_if(state.tables,
                                     [&](const auto& entry) { return pathOf(*entry.second).CompareNoCase(path) == 0; });
    return found;
}

/// 0 when the table took the file's place, else 2.
int writeTable(const Table& table, const CString& path) {
    // A file exception is turned into 2 here, so D_beende_datei still goes on to remove the table.
    try {
        ReplacementFile file;
        const std::string bytes = tableBytes(table);
        if (!file.create(path))
            return 2;
        file.Write(bytes.data(), bytes.size());
        file.commit();
        return 0;
    } catch (const CFileException&) {
        return 2;
    }
}

} // namespace

int D_verwerfe_datei(const CString& path) {
    RecordFiles& state = files();
    const auto found = tableOfPath(state, path);
    if (found == state.tables.end())
        return 1;
    if (state.active == found->first)
        state.active = D_NoActiveTable;
    state.tables.erase(found);
    return 0;
}

// Answers 1 when no table has the path, 2 when writing failed and 3 when a text was lost. The
// table is removed even after a failure, so D_get_refusal has to be called before this.
int D_beende_datei(const CString& path) {
    RecordFiles& state = files();
    auto found = tableOfPath(state, path);
    if (found == state.tables.end())
        return 1;
    int result = 0;
    // A table that was described but not opened is dropped without writing.
    if (const Table& table = *found->second; table.creating && table.open)
        result = table.textLost ? 3 : writeTable(table, path);
    if (state.active == found->first)
        state.active = D_NoActiveTable;
    state.tables.erase(found);
    return result;
}

// Appending leaves the buffer as it is, so without this call a field that is not stored again
// repeats the previous record's value.
void D_clear_data() {
    if (Table* table = activeTable(); table && table->open)
        std::ranges::fill(table->buffer, ' ');
}

int D_store_svalue(int field, const CString& value) {
    Table* table = nullptr;
    const D_feld_info* info = bufferField(field, table);
    if (!info)
        return 0;
    std::optional<std::string> bytes = encodeWhole(value);
    if (!bytes) {
        // Stays set for the rest of the table's life and makes D_beende_datei answer 3. A text
        // that is merely too long does not set it.
        table->textLost = true;
        noteRefusal(*table, {D_refusal::OutsideCodePage, field, 0, true, value, 0, info->width});
        return 0;
    }
    return putText(field, std::move(*bytes), !isText(info->type), true);
}

// Writes no decimals, whatever the field has: 7 in a field of 8 with 2 decimals is seven blanks
// and "7".
int D_store_lvalue(int field, long value) {
    Table* table = nullptr;
    const D_feld_info* info = bufferField(field, table);
    return info ? putText(field, std::to_string(value), !isText(info->type), false) : 0;
}

// Rounds to the field's decimals: 3.14159 in a number field of 8 with 2 decimals becomes four
// blanks and "3.14".
int D_store_fvalue(int field, double value) {
    Table* table = nullptr;
    const D_feld_info* info = bufferField(field, table);
    if (!info)
        return 0;
    const std::string text = std::isfinite(value) ? formatNumber(value, static_cast<int>(info->decimals)) : "";
    if (!std::isfinite(value))
        noteRefusal(*table,
                    {D_refusal::NotFinite, field, 0, false, std::isnan(value) ? L"NaN" : L"infinity", 0, info->width});
    // One star more than the width makes putText treat the value as too wide, so the field is
    // filled with stars and the answer is 0. A NotFinite refusal noted above stays, as the first
    // one is kept.
    if (text.empty())
        return putText(field, std::string(info->width + 1, '*'), true, false);
    return putText(field, text, !isText(info->type), false);
}

// A mark on the table in memory, which D_append_record asks for. It lasts over several appends
// until D_clear_file_write.
int D_lock_file_write() {
    Table* table = activeTable();
    if (!table || !table->open || !table->creating)
        return 0;
    table->writeLocked = true;
    return 1;
}

int D_append_record() {
    Table* table = activeTable();
    if (!table || !table->writeLocked || table->info.recordCount == UINT32_MAX)
        return 0;
    // The buffer may hold a deleted record from D_read_record, whose mark must not go into the new
    // one.
    table->buffer[0] = LiveRecord;
    table->records += table->buffer;
    ++table->info.recordCount;
    return 1;
}

int D_clear_file_write() {
    Table* table = activeTable();
    if (!table || !table->writeLocked)
        return 0;
    table->writeLocked = false;
    return 1;
}

// A deleted record is loaded and becomes the current one, yet answers 0 just like a number out of
// range; in that second case the buffer and `currentRecord` stay as they were.
int D_read_record(int record) {
    Table* table = activeTable();
    if (!table || !table->open || record < 1 || static_cast<uint32_t>(record) > table->info.recordCount)
        return 0;
    const size_t length = table->info.recordLength;
    // With a length of 19, record 3 starts at byte 38.
    table->buffer = table->records.substr((record - 1) * length, length);
    table->info.currentRecord = record;
    return table->buffer[0] == DeletedRecord ? 0 : 1;
}

int D_get_svalue(int field, CString& value) {
    std::string text;
    value.Empty();
    if (!fieldText(field, text))
        return 0;
    value = decodeText(text);
    return 1;
}

int D_get_svalue(int field, wchar_t* buffer, int size) {
    if (!buffer || size <= 0)
        return 0;
    CString value;
    const int read = D_get_svalue(field, value);
    // A text that is cut to the buffer still answers 1. When the read fails, the buffer receives
    // an empty string.
    const int length = std::min(value.GetLength(), size - 1);
    std::wmemcpy(buffer, value.GetString(), length);
    buffer[length] = L'\0';
    return read;
}

int D_get_fvalue(int field, double& value) {
    std::string text;
    value = 0;
    if (!fieldText(field, text) || !parseNumber(text, value)) {
        // parseNumber can fail after setting an infinity or NaN, so the value is cleared again.
        value = 0;
        return 0;
    }
    return 1;
}

int D_get_lvalue(int field, long& value) {
    double number = 0;
    value = 0;
    // The range is checked first, because converting a double outside it is undefined. Decimals
    // are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (!D_get_fvalue(field, number) || number < LONG_MIN || number > LONG_MAX)
        return 0;
    value = static_cast<long>(number);
    return 1;
}

// Works on tables that are not open too, but needs the names, which come from reading a file or
// from D_berechne_satz_lange.
int D_get_field_info(int field, CString& name, char& type, int& width) {
    const Table* table = activeTable();
    if (!table || field < 0 || static_cast<uint32_t>(field) >= table->info.fieldCount ||
        static_cast<size_t>(field) >= table->names.size())
        return 0;
    name = table->names[field];
    type = fileType(table->fields[field].type);
    width = static_cast<int>(table->fields[field].width);
    return 1;
}

// Answers a copy, which outlives the table.
D_refusal D_get_refusal() {
    const Table* table = activeTable();
    return table ? table->refusal : D_refusal{};
}
