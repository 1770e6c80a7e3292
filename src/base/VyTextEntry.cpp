#include "base/VyTextEntry.h"

#include "host/services/Checksums.h"
#include "platform/files/CArchive.h"

IMPLEMENT_SERIAL(VyTextEntry, VyTreeLeaf, VERSIONABLE_SCHEMA | 1)

VyTextEntry::VyTextEntry() = default;

VyTextEntry::VyTextEntry(const CString& text) {
    setText(text);
}

CString VyTextEntry::getName() const {
    return m_text;
}

void VyTextEntry::copyFrom(const VyTreeLeaf* other) {
    if (other == this)
        return;
    VyTreeLeaf::copyFrom(other);
    if (const VyTextEntry* entry = cast_c(other)) {
        m_text = entry->m_text;
        m_textCRC = entry->m_textCRC;
    }
}

void VyTextEntry::Serialize(CArchive& archive) {
    VyTreeLeaf::Serialize(archive);
    archive.exchange(m_text);
    if (archive.IsLoading())
        setText(m_text);
}

void VyTextEntry::setText(const CString& text) {
    m_text = text;
    m_textCRC = RizuriDA::getCRC(text);
}
