/*
 * Keeps template records as objects in one named dictionary of the drawing and finds them by kind,
 * by id or by content. Searches go through `forEachEntry`, which opens one entry at a time for
 * reading and closes it before the next. Looking up an id by content can also create the missing
 * entry, and removal marks the entry's object as erased.
 */
#include "host/drawing/VyRevision.h"

#include "host/drawing/Vy_Dictionary.h"

#include <memory>

namespace RizuriDA {

IMPLEMENT_DYNAMIC(VyDbTemplateDataEntry, VyCALDbObject)

namespace {

/// The entries are the records of one dictionary, named by their ids.
const wchar_t* const TemplateDataDictionary = L"Vy_TemplateDataDictionary";

/// Calls `visit` with each entry of the kind, opened for reading, until it answers true.
template <class Visit>
void forEachEntry(const CString& kind, Visit visit) {
    const Vy_Dictionary entries(TemplateDataDictionary, false);
    CString key;
    VyCALDbObjectId id;
    for (int number = 0; entries.getRecordByNumber(number, id, key) == VyCAL::eOk; ++number) {
        VyDbTemplateDataEntry* entry = nullptr;
        // Closes the entry at the end of each round, so `visit` must not keep its reference. An
        // entry that cannot be opened or is of another class leaves `entry` null and is passed
        // over.
        const VyOpenObject open(entry, id, kForRead);
        if (entry && entry->kind().CompareNoCase(kind) == 0 && visit(*entry))
            return;
    }
}

} // namespace

VyDbTemplateDataEntry::~VyDbTemplateDataEntry() = default;

VyCAL::ErrorStatus VyDbTemplateDataEntry::getTemplateData(Vy_DataRecord& record, CString& kind) const {
    if (const auto status = assertReadEnabled(); status != VyCAL::eOk)
        return status;
    record = m_record;
    kind = m_kind;
    return VyCAL::eOk;
}

VyCAL::ErrorStatus VyDbTemplateDataEntry::setTemplateData(const Vy_DataRecord& record, const CString& kind) {
    if (const auto status = assertWriteEnabled(); status != VyCAL::eOk)
        return status;
    m_record = record;
    m_kind = kind;
    return VyCAL::eOk;
}

VyCAL::ErrorStatus VyRevision::getTemplatesFromFile(const CString& kind, WBArray<uint64_t>& ids) {
    ids.clear();
    forEachEntry(kind, [&](const VyDbTemplateDataEntry& entry) {
        ids.append(entry.objectId().handle());
        // Answering false keeps the walk going through all entries of the kind.
        return false;
    });
    return VyCAL::eOk;
}

VyCAL::ErrorStatus VyRevision::getTemplateDataEntryFromId(uint64_t id, VyDbTemplateDataEntry*& entry, OpenMode mode) {
    entry = nullptr;
    VyCALDbObject* object = nullptr;
    if (const auto status = vyCAL_openObject(object, VyCALDbObjectId(id), mode); status != VyCAL::eOk)
        return status;
    entry = dynamicDowncast<VyDbTemplateDataEntry>(object);
    if (entry)
        return VyCAL::eOk;
    // The object was opened before its class was known, so it is closed here; the caller gets null
    // and has nothing to close.
    object->close();
    return VyCAL::eWrongObjectType;
}

VyCAL::ErrorStatus VyRevision::getTemplateDataEntryId(uint64_t& id, const Vy_DataRecord& record, const CString& kind,
                                                      bool create) {
    id = 0;
    forEachEntry(kind, [&](const VyDbTemplateDataEntry& entry) {
        Vy_DataRecord held;
        CString heldKind;
        if (entry.getTemplateData(held, heldKind) == VyCAL::eOk && held == record)
            id = entry.objectId().handle();
        // Zero is the handle of a null id, so it can stand for "not found yet", and the first
        // match ends the walk.
        return id != 0;
    });
    if (id != 0)
        return VyCAL::eOk;
    if (!create)
        return VyCAL::eKeyNotFound;

    Vy_Dictionary entries(TemplateDataDictionary, true, kForWrite);
    auto entry = std::make_unique<VyDbTemplateDataEntry>();
    // An object in no drawing counts as open for writing, so this works before the entry is added.
    entry->setTemplateData(record, kind);
    // The entry has no id before it is added, so its key is only a free number.
    int number = entries.Records() + 1;
    // Gaps left by removed entries can make the count collide with a key in use: if `Records()`
    // answers 2 and "3" is taken, the key becomes "4".
    while (entries.existRecord(CString::formatted(L"%d", number)))
        ++number;
    const CString key = CString::formatted(L"%d", number);
    // On failure the entry still belongs to the unique pointer, which deletes it on return.
    if (const auto status = entries.Append(key, entry.get(), false); status != VyCAL::eOk)
        return status;
    id = entry->objectId().handle();
    // The drawing owns the entry once it is added, so the pointer lets go of it without deleting
    // it.
    entry.release()->close();
    return VyCAL::eOk;
}

VyCAL::ErrorStatus VyRevision::removeEntry(EntryType type, uint64_t id) {
    if (type != TemplateDataEntry)
        return VyCAL::eNotApplicable;
    VyDbTemplateDataEntry* entry = nullptr;
    if (const auto status = getTemplateDataEntryFromId(id, entry, kForWrite); status != VyCAL::eOk)
        return status;
    // The status is kept so that the entry is closed whether or not erasing succeeded.
    const auto status = entry->erase();
    entry->close();
    return status;
}

} // namespace RizuriDA
