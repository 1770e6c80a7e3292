#include "managers/VyTranslationEntry.h"

#include "platform/files/CArchive.h"

IMPLEMENT_SERIAL(VyTranslationEntry, VyTreeLeaf, VERSIONABLE_SCHEMA | 1)

VyTranslationEntry::VyTranslationEntry() = default;

VyTranslationEntry::VyTranslationEntry(const CString& language, const CString& text)
    : m_language(language), m_text(text) {}

CString VyTranslationEntry::getName() const {
    return m_language;
}

void VyTranslationEntry::copyFrom(const VyTreeLeaf* other) {
    if (other == this)
        return;
    VyTreeLeaf::copyFrom(other);
    if (const VyTranslationEntry* entry = cast_c(other)) {
        m_language = entry->m_language;
        m_text = entry->m_text;
        noteChange();
    }
}

bool VyTranslationEntry::isEqualTo(const VyTreeLeaf* other) const {
    const VyTranslationEntry* entry = cast_c(other);
    return entry && m_language.CompareNoCase(entry->m_language) == 0 && m_text.CompareNoCase(entry->m_text) == 0;
}

void VyTranslationEntry::Serialize(CArchive& archive) {
    VyTreeLeaf::Serialize(archive);
    archive.exchange(m_language);
    archive.exchange(m_text);
}
