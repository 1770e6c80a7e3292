#pragma once

#include "host/Export.h"
#include "platform/core/CString.h"

#include <vector>

namespace RizuriDA {

/// The application's reader of its catalogue databases. A database here is a text table: 8-bit text in the Western
/// code page, where a line "[name]" starts a table, every other line of a table is a record whose fields are separated
/// by tabs, and empty lines and lines beginning with ";" are skipped. Fields count from 0, records from 0.
class VY_HOST_API Vy_AdoMdb {
public:
    /// A database larger than this is not opened.
    enum : int { MaxFileBytes = 64 << 20 };

    Vy_AdoMdb();
    ~Vy_AdoMdb();
    Vy_AdoMdb(const Vy_AdoMdb&) = delete;
    Vy_AdoMdb& operator=(const Vy_AdoMdb&) = delete;

    /// Reads the table of that name (letter case counting not); false when the file or the table is missing. The mode
    /// and the exclusive flag are kept for the callers: the reader only ever reads.
    bool open(const CString& path, const CString& table, int mode, bool exclusive);
    void close();
    bool isOpen() const { return m_open; }
    int getRecordCount() const { return static_cast<int>(m_records.size()); }
    /// Makes the record current; false outside the table.
    bool readRecord(int index);
    /// A field of the current record; false, with an empty value, when there is no such field.
    bool getField(int field, CString& value) const;
    int getFieldCount() const;

private:
    std::vector<std::vector<CString>> m_records;
    int m_current = -1;
    bool m_open = false;
};

/// The application's material table: the file that WB_MATERIALTABLE names (a text table "Material" whose records are
/// a number and a name), else a small table of European and American steels. Separator lines are part of it.
VY_HOST_API int materialCount();
/// The number of the material at a place of the table, from 0; -1 outside.
VY_HOST_API int materialIndex(int position);
/// The name of the material of that number; empty when there is none.
VY_HOST_API CString materialName(int index);
/// Whether the catalogue of assembly materials can be asked: when a version of it is configured (WB_TVQ_VERSION).
VY_HOST_API bool isTVQAvailable(bool report);

} // namespace RizuriDA
