#pragma once

#include "host/drawing/VyCALDbDictionary.h"

namespace RizuriDA {

/// One named dictionary of the working drawing, kept open while the object lives. Changes need it open for writing:
/// `upgradeOpen` before and `downgradeOpen` after.
class VY_HOST_API Vy_Dictionary {
public:
    /// With `create`, a dictionary that the drawing lacks is made.
    Vy_Dictionary(const CString& name, bool create, OpenMode mode = kForRead);
    ~Vy_Dictionary();
    Vy_Dictionary(const Vy_Dictionary&) = delete;
    Vy_Dictionary& operator=(const Vy_Dictionary&) = delete;

    /// eOk while the dictionary is open.
    VyCAL::ErrorStatus openStatus() const { return m_status; }
    VyCALDbDictionary* dictionary() const { return m_dictionary; }

    int Records() const;
    /// `number` counts from 0 in the order in which the records were added.
    VyCAL::ErrorStatus getRecordByNumber(int number, VyCALDbObjectId& id, CString& key) const;
    VyCAL::ErrorStatus getRecordByName(const CString& name, VyCALDbObjectId& id) const;
    bool existRecord(const CString& name) const;
    /// Puts a new object under the name; the drawing then owns it, and it is left open for writing. A name that is
    /// taken gives eDuplicateKey unless `replace` is set.
    VyCAL::ErrorStatus Append(const CString& name, VyCALDbObject* object, bool replace);
    /// Erases the record's object.
    VyCAL::ErrorStatus removeRecordByName(const CString& name);

    VyCAL::ErrorStatus upgradeOpen();
    VyCAL::ErrorStatus downgradeOpen();

private:
    VyCALDbDictionary* m_dictionary = nullptr;
    VyCAL::ErrorStatus m_status = VyCAL::eKeyNotFound;
};

} // namespace RizuriDA
