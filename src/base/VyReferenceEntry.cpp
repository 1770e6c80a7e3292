#include "base/VyReferenceEntry.h"

namespace {

constexpr int FlagCount = 3;
/// The kind of info that shows a name in place of its text.
constexpr int NamedInfo = 2;

} // namespace

int VyReferenceData::getFlag(int i) const {
    return i >= 0 && i < FlagCount ? m_flags[i] : 0;
}

void VyReferenceData::setFlag(int i, int value) {
    if (i >= 0 && i < FlagCount)
        m_flags[i] = value;
}

int VyReferenceData::getInfo(int& value, CString& text) const {
    text = m_infoText;
    value = m_infoValue;
    return m_infoKind;
}

void VyReferenceData::setInfo(int kind, int value, const CString& text, const CString& alternative,
                              const CString& ownName) {
    m_infoText = text;
    m_infoKind = kind;
    m_infoValue = value;
    if (kind == NamedInfo)
        m_infoText = alternative.IsEmpty() ? ownName : alternative;
}

void VyReferenceData::copyReferenceData(const VyReferenceData& other) {
    m_data = other.m_data;
    std::copy(std::begin(other.m_flags), std::end(other.m_flags), m_flags);
    m_infoText = other.m_infoText;
    m_infoKind = other.m_infoKind;
    m_infoValue = other.m_infoValue;
}

VyReferenceEntry::VyReferenceEntry(const CString& name) : m_name(name) {}

VyReferenceEntry::~VyReferenceEntry() = default;

CString VyReferenceEntry::getName() const {
    return m_name;
}

int VyReferenceEntry::getTreeIcon() const {
    return m_flags[0] ? m_flags[0] : -1;
}

void VyReferenceEntry::copyFrom(const VyTreeLeaf* other) {
    if (other == this)
        return;
    VyTreeLeaf::copyFrom(other);
    if (const VyReferenceEntry* reference = cast_c(other)) {
        m_name = reference->m_name;
        m_object = reference->m_object;
        copyReferenceData(*reference);
    }
}

void VyReferenceEntry::setInfo(int kind, int value, const CString& text, const CString& alternative) {
    VyReferenceData::setInfo(kind, value, text, alternative, m_name);
}

VyReferenceNode::VyReferenceNode(const CString& name) : VyTreeNode(name) {}

VyReferenceNode::~VyReferenceNode() = default;

void VyReferenceNode::getTreeIcon(int& first, int& second) const {
    first = second = m_flags[0] ? m_flags[0] : -1;
}

void VyReferenceNode::copyFrom(const VyTreeNode* other) {
    if (other == this)
        return;
    VyTreeNode::copyFrom(other);
    if (const VyReferenceNode* reference = cast_c(other))
        copyReferenceData(*reference);
}

void VyReferenceNode::setInfo(int kind, int value, const CString& text, const CString& alternative) {
    VyReferenceData::setInfo(kind, value, text, alternative, getName());
}
