#pragma once

#include "base/VyFieldEntry.h"
#include "host/list/VyList.h"

#include <memory>
#include <vector>

/// Records of named fields in which the application module hands over template data. At most one record is current;
/// the field operations act on it. It owns its records and cannot be copied.
class VY_API VyTemplateData {
public:
    VyTemplateData();
    VyTemplateData(const VyTemplateData&) = delete;
    VyTemplateData& operator=(const VyTemplateData&) = delete;
    virtual ~VyTemplateData();

    /// Deletes every record with its fields; none is current afterwards.
    virtual void clear();
    virtual uint64_t count() const;
    /// Appends an empty record and answers its index; the current record stays.
    virtual int newRecord();
    /// The record at `index`, which becomes current; null, and none current, outside the records.
    virtual RizuriDA::VyList* selectRecord(int index);

    VyFieldEntry* getFirstField() const;
    /// The first field of the current record with that name, without regard to case.
    VyFieldEntry* searchField(const CString& name) const;
    // Each getter reads the member of its kind, whatever the field's type; without the field, the value is -1, 0 (and
    // not converted) or empty.
    VyFieldEntry* getField(const CString& name, int& value) const;
    VyFieldEntry* getField(const CString& name, long& value) const;
    VyFieldEntry* getField(const CString& name, double& value, bool& converted) const;
    VyFieldEntry* getField(const CString& name, CString& value) const;
    // An existing field takes the value in its member of that kind and keeps its type; a missing one is appended under
    // the name in upper case. Null when no record is current.
    VyFieldEntry* setField(const CString& name, const CString& value);
    VyFieldEntry* setField(const CString& name, int value);
    VyFieldEntry* setField(const CString& name, long value);
    VyFieldEntry* setField(const CString& name, double value, bool converted);

private:
    template <class Set, class Create>
    VyFieldEntry* setOrAdd(const CString& name, Set set, Create create);

    std::vector<std::unique_ptr<RizuriDA::VyList>> m_records;
    RizuriDA::VyList* m_current = nullptr;
};
