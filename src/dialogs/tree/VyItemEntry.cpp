/*
 * Copies and compares selection entries by item handle alone; an element of another class changes
 * nothing and is never equal.
 */
#include "dialogs/tree/VyItemEntry.h"

VyItemEntry::~VyItemEntry() = default;

void VyItemEntry::copyFrom(const RizuriDA::VyListElement* other) {
    if (const VyItemEntry* const entry = cast_c(other))
        m_item = entry->m_item;
}

bool VyItemEntry::isEqualTo(const RizuriDA::VyListElement* other) const {
    const VyItemEntry* const entry = cast_c(other);
    return entry && entry->m_item == m_item;
}
