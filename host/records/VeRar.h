#pragma once
// The application's record-file library: dBASE tables, one of which is active at a time. Fields count from 0,
// records from 1.
//
// Writing: D_SetAkt(D_dispatch_filenumber()), D_allocateEmptyPartlistFile(number, path, fields), fill the field
// table of getActDat(-1), D_berechne_satz_lange(), D_create_file(1), D_beginne_datei(path, false, false), then per
// record D_clear_data, D_store_*, D_lock_file_write, D_append_record, D_clear_file_write, and D_beende_datei(path),
// which puts the whole file in place of the old one. Reading: D_beginne_datei(path, false, false), D_read_record(k),
// D_get_*, D_beende_datei(path).

#include "host/Export.h"
#include "platform/core/CString.h"

#include <cstddef>
#include <cstdint>

/// One field of a table, 64 bytes.
struct D_feld_info {
    char name[10]; ///< 8-bit, zero-terminated, so at most 9 characters.
    char type;     ///< "A" or "C" text, "N" number, "F" floating, "L" logical, "D" date.
    char reserved1[9];
    uint32_t width; ///< Up to 255, which a descriptor of the file can hold.
    uint32_t decimals;
    uint32_t offset; ///< Of the field's bytes in a record, behind the deletion mark.
    char reserved2[32];
};
static_assert(sizeof(D_feld_info) == 64);

/// The description of a table.
struct D_datei_info {
    wchar_t path[260];
    char reserved1[88];
    D_feld_info* fields; ///< At byte 608: `fieldCapacity` entries.
    uint32_t recordLength;
    uint32_t headerLength;
    uint32_t fileNumber;
    uint32_t currentRecord;
    uint32_t recordCount; ///< At byte 632.
    char reserved2[20];
    uint32_t fieldCount; ///< At byte 656: the entries of `fields` in use.
    uint32_t fieldCapacity;
};
static_assert(offsetof(D_datei_info, fields) == 608);
static_assert(offsetof(D_datei_info, recordCount) == 632);
static_assert(offsetof(D_datei_info, fieldCount) == 656);

/// What D_get_act_db answers while no table is active.
inline constexpr int D_NoActiveTable = 65535;

/// A number for a new table.
VY_HOST_API int D_dispatch_filenumber();
/// Makes the number the active one; a number outside 1 to 65534 leaves none active.
VY_HOST_API void D_SetAkt(int fileNumber);
VY_HOST_API int D_get_act_db();
/// Makes an empty description of `fieldCount` zeroed fields for a new file, and makes it active. Answers 1.
VY_HOST_API int D_allocateEmptyPartlistFile(int fileNumber, const CString& path, int fieldCount);
/// The active description for -1, else that of the number; null when there is none.
VY_HOST_API D_datei_info* getActDat(int fileNumber);
/// Lays out the fields of the active table. Answers the record length, or -1 when a field is not sound or wider than
/// 255.
VY_HOST_API int D_berechne_satz_lange();
/// With 1, the active table is to become a new file. Answers 0 when it can.
VY_HOST_API int D_create_file(int mode);
/// Opens the file: the active table when it is to be created, else a table read from the path, which becomes the
/// active one. Answers 0 when the file is open.
VY_HOST_API int D_beginne_datei(const CString& path, bool exclusive, bool readOnly);
/// Closes the table of the path; one being created is written now. Answers 0 when that went well. A table that was
/// refused a text by D_store_svalue is not written, and the old file stays.
VY_HOST_API int D_beende_datei(const CString& path);
/// Closes the table of the path without writing anything, so that a file being created leaves the old one as it was.
/// Answers 0 when there was such a table.
VY_HOST_API int D_verwerfe_datei(const CString& path);

// The record buffer of the active table. The store and get functions answer non-zero when they did their work.
VY_HOST_API void D_clear_data();
/// Answers 0, and stores nothing, for a text with a character that the file's code page lacks; the table is then
/// not written. A text longer than a text field is cut to it, and also answers 0; blanks at its end do not count.
VY_HOST_API int D_store_svalue(int field, const CString& value);
/// A number too wide for its field is stored as "*" and answers 0, and so is one that is not finite.
VY_HOST_API int D_store_lvalue(int field, long value);
VY_HOST_API int D_store_fvalue(int field, double value);
VY_HOST_API int D_lock_file_write();
/// Needs the file locked for writing.
VY_HOST_API int D_append_record();
VY_HOST_API int D_clear_file_write();
VY_HOST_API int D_read_record(int record);
VY_HOST_API int D_get_svalue(int field, CString& value);
/// At most size - 1 characters and a terminator.
VY_HOST_API int D_get_svalue(int field, wchar_t* buffer, int size = 260);
VY_HOST_API int D_get_lvalue(int field, long& value);
VY_HOST_API int D_get_fvalue(int field, double& value);
/// The type is the letter of the file: "C", "N", "F", "L" or "D".
VY_HOST_API int D_get_field_info(int field, CString& name, char& type, int& width);

/// Why a table being written did not take a value whole: the first field that D_berechne_satz_lange or a store
/// call of the table refused.
struct D_refusal {
    enum Reason : int { None = 0, OutsideCodePage, TooWide, NotFinite };
    Reason reason = None;
    int field = -1;      ///< Counted from 0.
    uint32_t record = 0; ///< The record being filled, counted from 1; 0 when the layout refused the field.
    bool text = false;   ///< Whether the value was given as a text.
    CString value;       ///< As given; a number as the field would hold it.
    uint32_t length = 0; ///< The bytes that the value takes.
    uint32_t width = 0;  ///< The most that the field takes: its width, or the widest that a field can be.
};
/// The first refusal of the active table, or one with reason None.
VY_HOST_API D_refusal D_get_refusal();
