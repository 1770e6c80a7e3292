/*
 * Copies, compares and orders partner names for the host's list. Equality takes name, type and
 * organization, but the order looks at the name alone, so two unequal elements may be neither
 * higher nor lower than each other.
 */
#include "exchange/VyExchangeData.h"

#include <cwchar>

namespace {

int compareLowered(const CString& a, const CString& b) {
    return a.CompareNoCase(b);
}

} // namespace

VyExchangeData::VyExchangeData(const CString& name, const CString& type, const CString& organization)
    : m_name(name), m_type(type), m_organization(organization) {}

VyExchangeData::VyExchangeData(const VyExchangeData& other)
    : RizuriDA::VyListElement(other), m_name(other.m_name), m_type(other.m_type), m_organization(other.m_organization) {
}

// Assigns the three texts only; the base class part of the element stays as it was.
VyExchangeData& VyExchangeData::operator=(const VyExchangeData& other) {
    m_name = other.m_name;
    m_type = other.m_type;
    m_organization = other.m_organization;
    return *this;
}

VyExchangeData::~VyExchangeData() = default;

void VyExchangeData::copyFrom(const RizuriDA::VyListElement* other) {
    // The cast gives null for an element of another class, which leaves this one unchanged.
    if (const VyExchangeData* data = cast_c(other); data && data != this)
        *this = *data;
}

bool VyExchangeData::isEqualTo(const RizuriDA::VyListElement* other) const {
    const VyExchangeData* data = cast_c(other);
    return data && m_name.CompareNoCase(data->m_name) == 0 && m_type.CompareNoCase(data->m_type) == 0 &&
           _wcsicoll(m_organization, data->m_organization) == 0;
}

bool VyExchangeData::isHigherThan(const RizuriDA::VyListElement* other) const {
    // For an element of another class both order tests answer false.
    const VyExchangeData* data = cast_c(other);
    return data && compareLowered(m_name, data->m_name) > 0;
}

bool VyExchangeData::isLowerThan(const RizuriDA::VyListElement* other) const {
    const VyExchangeData* data = cast_c(other);
    return data && compareLowered(m_name, data->m_name) < 0;
}
