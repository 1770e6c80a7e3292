/*
 * Stores named entries as slots in the order of adding and finds them through two indexes, by name
 * and by object handle, that hold positions in the slot list. Taking an entry out marks its slot,
 * and the list is rebuilt once marked slots outnumber the others. Entries of erased objects keep
 * their slots but are passed over, so queries depend on which objects are live. That knowledge is
 * cached and stamped with the dictionary's change count and the global erasure count.
 */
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

// Must agree with `NameEqual`: names that compare equal have to hash alike, or the index would
// miss them. Hence each character is folded before it is mixed in, and the loop ends at the first
// zero character.
size_t VyCALDbDictionary::NameHash::operator()(const CString& name) const noexcept {
    // FNV-1a
    size_t hash = 14695981039346656037ULL;
    for (const wchar_t* character = name.GetString(); *character; ++character)
        hash = (hash ^ foldCase(*character)) * 1099511628211ULL;
    return hash;
}

const VyCALDbDictionary::Slot* VyCALDbDictionary::find(const CString& name) const {
    const auto named = m_byName.find(name);
    return named == m_byName.end()
               ? nullptr
               : named->second.find(m_slots, [&](const Slot& slot) { return !slot.removed && isLive(slot); });
}

bool VyCALDbDictionary::livePlacesAreTrue() const {
    // Two stamps are needed because an object can be erased without this dictionary being touched.
    // `m_livePlacesChanges` starts at UINT64_MAX and `m_changes` at 0, so the first query builds
    // the list.
    return m_livePlacesChanges == m_changes && m_livePlacesErasures == VyCALDbObject::erasures();
}

bool VyCALDbDictionary::isLive(const Slot& slot) const {
    // `slot.live` counts only while the stamps match. A slot just added still holds false there,
    // so the database is asked instead.
    return livePlacesAreTrue() ? slot.live : isLive(slot.entry.second);
}

std::vector<VyCALDbDictionary::Entry> VyCALDbDictionary::liveEntries() const {
    std::vector<Entry> live;
    live.reserve(livePlaces().size());
    for (const size_t place : livePlaces())
        live.push_back(m_slots[place].entry);
    return live;
}

const std::vector<size_t>& VyCALDbDictionary::livePlaces() const {
    if (!livePlacesAreTrue()) {
        m_livePlaces.clear();
        for (size_t place = 0; place < m_slots.size(); ++place) {
            const Slot& slot = m_slots[place];
            slot.live = !slot.removed && isLive(slot.entry.second);
            if (slot.live)
                m_livePlaces.push_back(place);
        }
        m_livePlacesChanges = m_changes;
        m_livePlacesErasures = VyCALDbObject::erasures();
    }
    return m_livePlaces;
}

void VyCALDbDictionary::add(const CString& name, VyCALDbObjectId id) {
    // Taken before the push, so it is the index of the new slot. Places grow from call to call,
    // which keeps `further` in order and lets a search return the oldest match.
    const size_t place = m_slots.size();
    m_slots.push_back({{name, id}});
    if (const auto [named, added] = m_byName.try_emplace(name, Places{place, {}}); !added)
        named->second.further.push_back(place);
    if (const auto [held, added] = m_byHandle.try_emplace(id.handle(), Places{place, {}}); !added)
        held->second.further.push_back(place);
    ++m_changes;
}

void VyCALDbDictionary::takeOut(const Slot* slot) {
    // The pointer must point into `m_slots`, as the one from `find` does. It may dangle after this
    // call, because compacting rebuilds the vector.
    const size_t place = static_cast<size_t>(slot - m_slots.data());
    m_slots[place].removed = true;
    ++m_removed;
    ++m_changes;
    compact();
}

void VyCALDbDictionary::compact() {
    // With 5 slots, 2 marked ones stay (4 <= 5); a third (6 > 5) starts the rebuild, which leaves
    // 2 slots.
    if (m_removed * 2 <= m_slots.size())
        return;
    std::vector<Slot> kept;
    kept.reserve(m_slots.size() - m_removed);
    for (Slot& slot : m_slots) {
        if (!slot.removed)
            kept.push_back(std::move(slot));
    }
    m_slots.clear();
    m_byName.clear();
    m_byHandle.clear();
    m_removed = 0;
    // Positions have shifted, so both indexes are refilled through `add`, which also moves
    // `m_changes` on and so voids the cached places.
    for (Slot& slot : kept)
        add(slot.entry.first, slot.entry.second);
}

VyCAL::ErrorStatus VyCALDbDictionary::getAt(const CString& name, VyCALDbObjectId& id) const {
    if (const auto status = assertReadEnabled(); status != VyCAL::eOk)
        return status;
    const Slot* slot = find(name);
    if (!slot)
        return VyCAL::eKeyNotFound;
    id = slot->entry.second;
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
    // Every entry of the object is as live as the object; the first that is still in the dictionary answers.
    if (const auto held = m_byHandle.find(id.handle()); held != m_byHandle.end()) {
        if (const Slot* slot =
                held->second.find(m_slots, [&](const Slot& each) { return !each.removed && isLive(each); })) {
            name = slot->entry.first;
            return VyCAL::eOk;
        }
    }
    return VyCAL::eKeyNotFound;
}

int VyCALDbDictionary::numEntries() const {
    return isReadEnabled() ? static_cast<int>(livePlaces().size()) : 0;
}

VyCAL::ErrorStatus VyCALDbDictionary::setAt(const CString& name, VyCALDbObject* object, VyCALDbObjectId& id) {
    if (!object || name.IsEmpty())
        return VyCAL::eInvalidInput;
    if (const auto status = assertWriteEnabled(); status != VyCAL::eOk)
        return status;
    // A new object has no drawing yet and is added below; one that already belongs to another
    // drawing is refused.
    if (isNewObject() || (!object->isNewObject() && object->database() != database()))
        return VyCAL::eNotApplicable;
    if (object->isNewObject()) {
        if (const auto status = VyCALDbDatabase::addObject(database(), object, id); status != VyCAL::eOk)
            return status;
    } else {
        id = object->objectId();
    }
    if (const Slot* old = find(name)) {
        VyCALDbObject* replaced = nullptr;
        // Entering an object again under its own name must not erase it, hence the comparison of
        // ids. Its entry still moves to the end of the order, as the old slot is taken out and a
        // new one added.
        if (old->entry.second != id &&
            VyCALDbDatabase::openObject(database(), replaced, old->entry.second, kForWrite) == VyCAL::eOk) {
            replaced->erase();
            replaced->close();
        }
        takeOut(old);
    }
    add(name, id);
    object->m_owner = objectId();
    return VyCAL::eOk;
}

VyCAL::ErrorStatus VyCALDbDictionary::remove(const CString& name) {
    if (const auto status = assertWriteEnabled(); status != VyCAL::eOk)
        return status;
    const Slot* slot = find(name);
    if (!slot)
        return VyCAL::eKeyNotFound;
    takeOut(slot);
    return VyCAL::eOk;
}

VyCALDbDictionaryIterator* VyCALDbDictionary::newIterator() const {
    return new VyCALDbDictionaryIterator(database(), isReadEnabled() ? liveEntries() : std::vector<Entry>());
}

VyCAL::ErrorStatus VyCALDbDictionary::entryAt(int number, CString& name, VyCALDbObjectId& id) const {
    if (!isReadEnabled() || number < 0 || static_cast<size_t>(number) >= livePlaces().size())
        return VyCAL::eKeyNotFound;
    // `number` counts live entries, so it is translated to a slot position first. The cached
    // places make a walk by number cheap as long as nothing changes in between.
    const Entry& entry = m_slots[livePlaces()[static_cast<size_t>(number)]].entry;
    id = entry.second;
    name = entry.first;
    return VyCAL::eOk;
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
