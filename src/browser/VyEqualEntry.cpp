/*
 * Copies share the record pointer; a source of another class leaves record and key as they were.
 */
#include "browser/VyEqualEntry.h"

VyEqualEntry::VyEqualEntry(const CString& text, VyTreeLeaf* record) : VyTextEntry(text), m_record(record) {}

void VyEqualEntry::copyFrom(const VyTreeLeaf* other) {
    VyTextEntry::copyFrom(other);
    if (const VyEqualEntry* equal = cast_c(other)) {
        m_record = equal->m_record;
        m_searchKey = equal->m_searchKey;
    }
}
