#include "host/drawing/VyCALDbDictionary.h"

#include "host/drawing/VyCALDbDatabase.h"

#include <algorithm>

namespace RizuriDA {

IMPLEMENT_DYNAMIC(VyCALDbDictionary, VyCALDbObject)

bool VyCALDbDictionary::isLive(VyCALDbObjectId id) const {
    const VyCALDbObject* object = VyCALDbDatabase::find(database(), id);
    return object && !object->isErased();
}

VyCALDbDictionary::~VyCALDbDictionary() = default;

const VyCALDbDictionary::Entry* VyCALDbDictionary::find(const CString& name) const {
    for (const Entry& entry : m_entries) {
        if (entry.first.CompareNoCase(name) == 0 && isLive(entry.second))
            return &entry;
    }
    return nullptr;
}

std::vector<VyCALDbDictionary::Entry> VyCALDbDictionary::liveEntries() const {
    std::vector<Entry> live;
    for (const Entry& entry : m_entries) {
        if (isLive(entry.second))
            live.push_back(entry);
    }
    return live;
}

VyCAL::ErrorStatus VyCALDbDictionary::getAt(const CString& name, VyCALDbObjectId& id) const {
    if (const auto status = assertReadEnabled(); status != VyCAL::eOk)
        return status;
    const Entry* entry = find(name);
    if (!entry)
        return VyCAL::eKeyNotFound;
    id = entry->second;
    return VyCAL::eOk;
}

VyCAL::ErrorStatus VyCALDbDictionary::getAt(const CString& name, VyCALDbObject*& object, OpenMode mode) const {
    object = nullptr;
    VyCALDbObjectId id;
    if (const auto status = getAt(name, id); status != VyCAL::eOk)
        return status;
    return VyCALDbDatabase::openObject(database(), object, id, mode);
}

bool VyCALDbDictionary::has(const CString& name) const {
    return isReadEnabled() && find(name);
}

VyCAL::ErrorStatus VyCALDbDictionary::nameAt(VyCALDbObjectId id, CString& name) const {
    if (const auto status = assertReadEnabled(); status != VyCAL::eOk)
        return status;
    for (const Entry& entry : m_entries) {
        if (entry.second == id && isLive(id)) {
            name = entry.first;
            return VyCAL::eOk;
        }
    }
    return VyCAL::eKeyNotFound;
}

int VyCALDbDictionary::numEntries() const {
    return isReadEnabled() ? static_cast<int>(liveEntries().size()) : 0;
}

VyCAL::ErrorStatus VyCALDbDictionary::setAt(const CString& name, VyCALDbObject* object, VyCALDbObjectId& id) {
    if (!object || name.IsEmpty())
        return VyCAL::eInvalidInput;
    if (const auto status = assertWriteEnabled(); status != VyCAL::eOk)
        return status;
    if (isNewObject() || (!object->isNewObject() && object->database() != database()))
        return VyCAL::eNotApplicable;
    if (object->isNewObject()) {
        if (const auto status = VyCALDbDatabase::addObject(database(), object, id); status != VyCAL::eOk)
            return status;
    } else {
        id = object->objectId();
    }
    if (const Entry* old = find(name)) {
        VyCALDbObject* replaced = nullptr;
        if (old->second != id &&
            VyCALDbDatabase::openObject(database(), replaced, old->second, kForWrite) == VyCAL::eOk) {
            replaced->erase();
            replaced->close();
        }
        std::erase_if(m_entries, [&](const Entry& entry) { return &entry == old; });
    }
    m_entries.emplace_back(name, id);
    object->m_owner = objectId();
    return VyCAL::eOk;
}

VyCAL::ErrorStatus VyCALDbDictionary::remove(const CString& name) {
    if (const auto status = assertWriteEnabled(); status != VyCAL::eOk)
        return status;
    const Entry* entry = find(name);
    if (!entry)
        return VyCAL::eKeyNotFound;
    std::erase_if(m_entries, [&](const Entry& each) { return &each == entry; });
    return VyCAL::eOk;
}

VyCALDbDictionaryIterator* VyCALDbDictionary::newIterator() const {
    return new VyCALDbDictionaryIterator(database(), isReadEnabled() ? liveEntries() : std::vector<Entry>());
}

VyCAL::ErrorStatus VyCALDbDictionaryIterator::getObject(VyCALDbObject*& object, OpenMode mode) const {
    object = nullptr;
    if (done())
        return VyCAL::eInvalidInput;
    VyCALDbObject* opened = nullptr;
    const auto status = VyCALDbDatabase::openObject(m_database, opened, objectId(), mode);
    object = opened;
    return status;
}

} // namespace RizuriDA
