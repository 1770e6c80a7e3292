#include "dialogs/parameters/VyParameterEntry.h"

#include "base/VyTreeNode.h"
#include "platform/files/CArchive.h"

IMPLEMENT_SERIAL(VyParameterEntry, VyTreeLeaf, VERSIONABLE_SCHEMA | 1)

VyParameterEntry::VyParameterEntry() = default;

VyParameterEntry::VyParameterEntry(const CString& key, const CString& data, bool changed)
    : m_key(key), m_data(data), m_changed(changed) {}

CString VyParameterEntry::getName() const {
    return m_key;
}

void VyParameterEntry::copyFrom(const VyTreeLeaf* other) {
    const VyParameterEntry* source = cast_c(other);
    if (!source || source == this)
        return;
    VyTreeLeaf::copyFrom(other);
    m_key = source->m_key;
    m_data = source->m_data;
    m_referenceCode = source->m_referenceCode;
}

bool VyParameterEntry::isEqualTo(const VyTreeLeaf* other) const {
    const VyParameterEntry* entry = cast_c(other);
    return entry && entry->m_key.CompareNoCase(m_key) == 0;
}

CString VyParameterEntry::getElementText(int column) const {
    switch (column) {
    case 0: return m_key;
    case 1: return m_data;
    default: return {};
    }
}

bool VyParameterEntry::isElementHigherThan(const RizuriDA::VyListElement* other, int column) const {
    return other && getElementText(column).CompareNoCase(other->getElementText(column)) > 0;
}

void VyParameterEntry::Serialize(CArchive& archive) {
    VyTreeLeaf::Serialize(archive);
    archive.exchange(m_key, m_data, m_referenceCode);
}

CString VyParameterEntry::getVariableName(const CString& tableName) const {
    const CString table = getNodeName();
    if (table.IsEmpty() || table.CompareNoCase(tableName) == 0)
        return m_key;
    return table + L"." + m_key;
}

CString VyParameterEntry::getVariableName(const VyTreeNode* table) const {
    if (!m_node || m_node == table || m_node->getName().IsEmpty())
        return m_key;
    return m_node->getName() + L"." + m_key;
}
