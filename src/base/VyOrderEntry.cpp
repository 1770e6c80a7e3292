#include "base/VyOrderEntry.h"

#include <utility>

VyOrderEntry::VyOrderEntry(const CString& text, RizuriDA::VyListElement* data) : m_text(text), m_data(data) {}

VyOrderEntry::~VyOrderEntry() = default;

void VyOrderEntry::copyFrom(const RizuriDA::VyListElement* other) {
    RizuriDA::VyListElement::copyFrom(other);
    if (const VyOrderEntry* step = cast_c(other))
        m_text = step->m_text;
}

bool VyOrderEntry::isEqualTo(const RizuriDA::VyListElement* other) const {
    const VyOrderEntry* step = cast_c(other);
    return step && equalNoCase(m_text, step->m_text);
}

CString VyOrderEntry::getElementText(int) const {
    return m_text;
}

RizuriDA::VyListElement* VyOrderEntry::getElementData(int) const {
    return m_data;
}

void VyOrderEntry::setElementData(RizuriDA::VyListElement* data) {
    if (data != m_data)
        delete m_data;
    m_data = data;
}

RizuriDA::VyListElement* VyOrderEntry::releaseData() {
    return std::exchange(m_data, nullptr);
}
