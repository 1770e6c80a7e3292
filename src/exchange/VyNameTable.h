#pragma once

#include "base/Export.h"
#include "platform/core/CString.h"

#include <vector>

/// A hash table from name to name, with keys compared letter for letter. Its entries lie side by side in one block
/// (open addressing), so that filling it with tens of thousands of names allocates nothing per name.
class VY_API VyNameTable {
public:
    VyNameTable() = default;

    /// Room for `count` names without growing.
    void reserve(size_t count);
    /// Forgets every name and keeps the room.
    void clear();
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    /// The value of the key, or null.
    const CString* find(const CString& key) const;
    /// The value of the key, made empty when the key is new.
    CString& operator[](const CString& key);
    /// The value of the key; std::out_of_range when there is none.
    const CString& at(const CString& key) const;
    size_t count(const CString& key) const { return find(key) ? 1 : 0; }

private:
    struct Slot {
        CString key;
        CString value;
        size_t hash = 0;
        bool used = false;
    };

    size_t slotOf(const CString& key, size_t hash) const;
    void rehash(size_t capacity);

    std::vector<Slot> m_slots;
    size_t m_size = 0;
};
