#pragma once

#include "base/Export.h"
#include "base/WriteRefusal.h"
#include "host/list/VyList.h"

#include <cstdint>
#include <vector>

class VyDbfFile;

/// The column types of a table.
enum VyDbfType : int { DbfNone = 0, DbfCharacter = 1, DbfNumeric = 2, DbfLogical = 3, DbfDate = 4 };

/// One column: its number among the table's columns, its offset inside the record data and its descriptor.
class VY_API VyDbfField : public RizuriDA::VyListElement {
    VY_ELEMENT_CLASS(VyDbfField)

    /// The bytes of a stored descriptor.
    struct Descriptor {
        char name[11];
        char type;
        uint8_t address[4];
        uint8_t length;
        uint8_t decimals;
        uint8_t reserved[14];
    };

    VyDbfField(unsigned number, VyDbfFile* owner);

    void copyFrom(const RizuriDA::VyListElement* other) override;
    bool isEqualTo(const RizuriDA::VyListElement* other) const override;

    /// The type code; `name` receives the name.
    int getType(CString& name) const;
    int getType() const;
    unsigned getNumber() const { return m_number; }
    uint8_t getLength() const { return m_descriptor.length; }
    void setLength(uint8_t length) { m_descriptor.length = length; }
    uint8_t getDecimals() const { return m_descriptor.decimals; }
    void setDecimals(uint8_t decimals) { m_descriptor.decimals = decimals; }
    uint16_t getOffset() const { return m_offset; }
    void setOffset(uint16_t offset) { m_offset = offset; }
    /// The name goes into the thread's 8-bit code page, cut to 10 bytes.
    void setName(int type, const CString& name);
    /// False when the name held a character that the code page lacks; such a field cannot be written.
    bool nameFits() const { return m_nameFits; }
    Descriptor& descriptor() { return m_descriptor; }
    const Descriptor& descriptor() const { return m_descriptor; }

private:
    unsigned m_number;
    VyDbfFile* m_owner;
    uint16_t m_offset = 0;
    Descriptor m_descriptor{};
    bool m_nameFits = true;
};

/// One row: its number, whether it is live, and its data, which is blank when the record is made.
class VY_API VyDbfRecord : public RizuriDA::VyListElement {
    VY_ELEMENT_CLASS(VyDbfRecord)

    VyDbfRecord(unsigned number, VyDbfFile* owner, size_t length);

    void copyFrom(const RizuriDA::VyListElement* other) override;
    bool isEqualTo(const RizuriDA::VyListElement* other) const override;

    /// Character fields only: `text` receives at most the field's length and a terminating zero, so it needs room
    /// for the length and one byte. Bytes that the record lacks read as blanks.
    bool getValue(const VyDbfField* field, char* text) const;
    bool getValue(int type, const CString& name, char* text) const;
    /// Character fields only: the text's bytes, at most the field's length; the rest of the field stays.
    bool setValue(const VyDbfField* field, const char* text);
    bool setValue(int type, const CString& name, const char* text);

    unsigned getNumber() const { return m_number; }
    bool isValid() const { return m_valid != 0; }
    void setValid(bool valid) { m_valid = valid ? 1 : 0; }
    /// The data after the deletion byte; it may be shorter than the table's records when fields came later.
    std::vector<uint8_t>& data() { return m_data; }
    const std::vector<uint8_t>& data() const { return m_data; }

private:
    unsigned m_number;
    uint8_t m_valid = 1;
    VyDbfFile* m_owner;
    std::vector<uint8_t> m_data;
};

/// One dBASE III table in memory, read from and written to a ".dbf" file. Declare every field, compute the record
/// length, then add records.
class VY_API VyDbfFile {
public:
    enum : uint8_t { Version = 3 };

    VyDbfFile();
    ~VyDbfFile();
    VyDbfFile(const VyDbfFile&) = delete;
    VyDbfFile& operator=(const VyDbfFile&) = delete;

    void clear();
    /// Null for type 0 or an empty name. A field of that type and name (in any case) grows to the larger width and
    /// decimals and is answered; fields of one name and different types are different fields.
    VyDbfField* addField(int type, const CString& name, uint8_t width, uint8_t decimals);
    /// A blank, live record as long as the record length computed last.
    VyDbfRecord* addRecord();
    VyDbfField* getField(unsigned number);
    VyDbfField* searchField(int type, const CString& name);
    VyDbfRecord* getRecord(unsigned number);
    VyDbfField* getFirstField() const;
    VyDbfRecord* getFirstRecord() const;
    unsigned getFieldCount() const { return m_fieldCount; }
    unsigned getRecordCount() const { return m_recordCount; }

    /// Puts the fields one behind the other, in list order.
    void calculateOffsets();
    /// 1 for the deletion byte and the sum of the field lengths.
    void calculateRecordLength();
    uint16_t getRecordLength() const;

    /// The field's type code when the record and the field exist and the value could be read; otherwise 0.
    int getValue(unsigned record, unsigned field, char* text);
    bool getValue(unsigned record, VyDbfField* field, char* text);
    bool getValue(unsigned record, int type, const CString& name, char* text);

    /// False when the file cannot be opened. A damaged file raises CArchiveException; records that are marked
    /// deleted are read too.
    bool read(const CString& path);
    /// False when the file cannot be created, when the table's header or records would be longer than 16 bits can
    /// say, or when a field's name does not fit the code page; the old file then stays as it was. Errors while
    /// writing raise CFileException.
    bool write(const CString& path);
    /// The first name that the table could not hold, which keeps it from being written; empty when none.
    const WriteRefusal& refusal() const { return m_refusal; }
    /// Keeps the first refusal.
    void refuse(const WriteRefusal& refusal);

    /// The 32 header bytes as they were read or last written.
    struct Header {
        uint8_t version;
        uint8_t date[3];
        uint32_t recordCount;
        uint16_t headerLength;
        uint16_t recordLength;
        uint8_t reserved[20];
    };
    const Header& header() const { return m_header; }

private:
    unsigned m_runningOffset = 0;
    VyDbfField* m_cachedField = nullptr;
    VyDbfRecord* m_cachedRecord = nullptr;
    Header m_header{};
    uint32_t m_recordLength = 1;
    RizuriDA::VyList m_fields;
    unsigned m_fieldCount = 0;
    RizuriDA::VyList m_records;
    unsigned m_recordCount = 0;
    // Both by number, which is the position in the list.
    std::vector<VyDbfField*> m_fieldsByNumber;
    std::vector<VyDbfRecord*> m_recordsByNumber;
    WriteRefusal m_refusal;
};
