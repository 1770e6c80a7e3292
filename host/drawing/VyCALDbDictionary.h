#pragma once

#include "host/drawing/VyCALDbObject.h"
#include "platform/core/CString.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace RizuriDA {

class VyCALDbDictionaryIterator;

/// Objects of the drawing by name, in the order in which they were added. Names compare without regard to case.
/// Entries of erased objects are not seen.
class VY_HOST_API VyCALDbDictionary : public VyCALDbObject {
    DECLARE_DYNAMIC(VyCALDbDictionary)

    VyCALDbDictionary() = default;
    ~VyCALDbDictionary() override;

    /// eKeyNotFound when there is no such entry.
    VyCAL::ErrorStatus getAt(const CString& name, VyCALDbObjectId& id) const;
    /// Opens the entry's object; the caller closes it.
    VyCAL::ErrorStatus getAt(const CString& name, VyCALDbObject*& object, OpenMode mode) const;
    bool has(const CString& name) const;
    VyCAL::ErrorStatus nameAt(VyCALDbObjectId id, CString& name) const;
    int numEntries() const;

    /// Puts an object under the name. A new object goes into the drawing, stays open for writing and gets `id`; an
    /// object of the drawing is only entered. An object that held the name before is erased. The dictionary must be
    /// in a drawing and open for writing.
    VyCAL::ErrorStatus setAt(const CString& name, VyCALDbObject* object, VyCALDbObjectId& id);
    /// Takes the entry out; its object stays in the drawing.
    VyCAL::ErrorStatus remove(const CString& name);

    /// The caller deletes it. It walks the entries as they were when it was made.
    VyCALDbDictionaryIterator* newIterator() const;
    /// The entry at that place among the entries that an iterator would walk; eKeyNotFound outside them.
    VyCAL::ErrorStatus entryAt(int number, CString& name, VyCALDbObjectId& id) const;

private:
    using Entry = std::pair<CString, VyCALDbObjectId>;
    /// An entry in the order of adding; one that was taken out keeps its place until the places are made anew.
    struct Slot {
        Entry entry;
        bool removed = false;
        mutable bool live = false; ///< As the places of the live entries were last made.
    };
    /// Letter case does not count, and a name ends at its first zero character, as in the comparison of names.
    struct NameHash {
        size_t operator()(const CString& name) const noexcept;
    };
    struct NameEqual {
        bool operator()(const CString& a, const CString& b) const noexcept { return a.CompareNoCase(b) == 0; }
    };

    /// The first live entry of that name.
    const Slot* find(const CString& name) const;
    std::vector<Entry> liveEntries() const;
    bool isLive(VyCALDbObjectId id) const;
    /// Whether the slot's object is live, from what the places of the live entries know while they are true.
    bool isLive(const Slot& slot) const;
    bool livePlacesAreTrue() const;
    void add(const CString& name, VyCALDbObjectId id);
    void takeOut(const Slot* slot);
    /// Drops the places of entries taken out once they are the most, so that the slots stay within twice the entries.
    void compact();
    /// The places of the live entries in order; made again after a change of the entries or of any erased flag.
    const std::vector<size_t>& livePlaces() const;

    std::vector<Slot> m_slots;
    size_t m_removed = 0;
    /// The places of one name or object in order; most have one, which needs no room of its own.
    struct Places {
        size_t first;
        std::vector<size_t> further;

        /// The first slot that answers true, or null.
        template <class Test>
        const Slot* find(const std::vector<Slot>& slots, Test test) const {
            if (test(slots[first]))
                return &slots[first];
            for (const size_t place : further) {
                if (test(slots[place]))
                    return &slots[place];
            }
            return nullptr;
        }
    };
    std::unordered_map<CString, Places, NameHash, NameEqual> m_byName;
    std::unordered_map<uint64_t, Places> m_byHandle;
    uint64_t m_changes = 0;
    mutable std::vector<size_t> m_livePlaces;
    mutable uint64_t m_livePlacesChanges = UINT64_MAX;
    mutable uint64_t m_livePlacesErasures = 0;
};

class VY_HOST_API VyCALDbDictionaryIterator {
public:
    bool done() const { return m_next >= m_entries.size(); }
    void next() { ++m_next; }
    CString name() const { return done() ? CString() : m_entries[m_next].first; }
    VyCALDbObjectId objectId() const { return done() ? VyCALDbObjectId() : m_entries[m_next].second; }
    /// Opens the object of the entry; the caller closes it.
    VyCAL::ErrorStatus getObject(VyCALDbObject*& object, OpenMode mode) const;

private:
    friend class VyCALDbDictionary;
    VyCALDbDictionaryIterator(ZepModelRef* database, std::vector<std::pair<CString, VyCALDbObjectId>> entries)
        : m_database(database), m_entries(std::move(entries)) {}

    ZepModelRef* m_database;
    std::vector<std::pair<CString, VyCALDbObjectId>> m_entries;
    size_t m_next = 0;
};

} // namespace RizuriDA
