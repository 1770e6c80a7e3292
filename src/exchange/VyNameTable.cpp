/*
 * Stores names in a power-of-two array of slots by linear probing, with each key's hash kept
 * beside it. Slots are never freed singly, so an unused slot ends a search, and growing ahead of
 * each insertion keeps one available.
 */
#include "exchange/VyNameTable.h"

#include <bit>
#include <functional>
#include <stdexcept>

namespace {

/// The table is grown before more than half of its slots are used, so that probes stay short.
constexpr size_t slotsFor(size_t count) {
    // Eight names fit in 16 slots; nine ask for 18, rounded up to 32, because slotOf's mask needs
    // a power of two.
    return std::bit_ceil(std::max<size_t>(16, count * 2));
}

} // namespace

void VyNameTable::reserve(size_t count) {
    if (slotsFor(count) > m_slots.size())
        rehash(slotsFor(count));
}

void VyNameTable::clear() {
    for (Slot& slot : m_slots)
        slot = Slot();
    m_size = 0;
}

size_t VyNameTable::slotOf(const CString& key, size_t hash) const {
    const size_t mask = m_slots.size() - 1;
    for (size_t place = hash & mask;; place = (place + 1) & mask) {
        const Slot& slot = m_slots[place];
        if (!slot.used || (slot.hash == hash && slot.key == key))
            return place;
    }
}

const CString* VyNameTable::find(const CString& key) const {
    // Without slots, the mask in slotOf would wrap round and index an empty vector.
    if (m_slots.empty())
        return nullptr;
    const Slot& slot = m_slots[slotOf(key, std::hash<CString>()(key))];
    return slot.used ? &slot.value : nullptr;
}

CString& VyNameTable::operator[](const CString& key) {
    // Growth comes before the lookup, because rehash replaces the slots and would leave the
    // reference dangling.
    if (slotsFor(m_size + 1) > m_slots.size())
        rehash(slotsFor(m_size + 1));
    const size_t hash = std::hash<CString>()(key);
    Slot& slot = m_slots[slotOf(key, hash)];
    if (!slot.used) {
        slot.key = key;
        slot.hash = hash;
        slot.used = true;
        ++m_size;
    }
    return slot.value;
}

const CString& VyNameTable::at(const CString& key) const {
    const CString* value = find(key);
    if (!value)
        throw std::out_of_range("no such name");
    return *value;
}

void VyNameTable::rehash(size_t capacity) {
    std::vector<Slot> old(capacity);
    old.swap(m_slots);
    for (Slot& slot : old) {
        if (slot.used)
            m_slots[slotOf(slot.key, slot.hash)] = std::move(slot);
    }
}
