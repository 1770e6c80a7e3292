#pragma once

#include "base/Export.h"
#include "host/list/VyList.h"
#include "platform/core/CString.h"

#include <functional>
#include <vector>

class VyFieldEntry;

/// The column declarations of a template store's record table, which every entry of the store adds to, and the
/// writing of the table through the record-file library.
///
/// A name is declared once, compared without regard to case: the first declaration fixes its place and type, and
/// later ones only widen it. An empty name declares nothing.
class VY_API Vy_RecordFields {
public:
    Vy_RecordFields() = default;
    Vy_RecordFields(const Vy_RecordFields&) = delete;
    Vy_RecordFields& operator=(const Vy_RecordFields&) = delete;

    /// As wide as the text without white space at either end. The store's first column, PATH, names the template of
    /// a record: its declaration starts the declarations of that record, so that a column too wide for the file is
    /// told with the template that made it so.
    void addText(const CString& name, const CString& text);
    void addInteger(const CString& name, int width);
    void addDouble(const CString& name, int width, int decimals);

    VyFieldEntry* find(const CString& name) const;
    VyFieldEntry* first() const;
    int count() const { return m_fields.getElements(); }
    void clear() {
        m_fields.clear(true);
        m_widestIn.clear();
        m_declaring.Empty();
    }

    /// Makes a new table of these columns at the path the active one, open for records. Names are cut to nine
    /// characters. False, after saying so, when the library refuses a step (as for a text wider than a column of
    /// the file can be, or more columns than a file can describe).
    bool beginTable(const CString& path) const;
    /// One record, of the template named `record` (its path, or its name in the flat store): a cleared buffer,
    /// whatever `store` puts into it, appended.
    static void appendRecord(const CString& record, const std::function<void()>& store);
    /// Takes the answer of one of the library's store calls for the table being written, and gives it back. A value
    /// that the table refused, or cut to its column, keeps the table from replacing the file.
    static int keep(int stored);
    /// Puts the table in place of the file; false, after saying so, when it cannot or when a value did not go in
    /// whole, and the old file stays. The message names the first such value: its column, its template and what it
    /// holds that the file cannot hold.
    static bool endTable(const CString& path);

private:
    VyFieldEntry* declare(const CString& name, int width, int decimals, const std::function<VyFieldEntry*()>& make);

    RizuriDA::VyList m_fields;
    /// For each column in order, the template that declared its widest value.
    std::vector<CString> m_widestIn;
    CString m_declaring;
};
