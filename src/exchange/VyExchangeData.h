#pragma once

#include "base/Export.h"
#include "host/list/VyListElement.h"
#include "platform/core/CString.h"

/// One partner name of an exchange map entry: the other program's name, its kind and the organization it belongs to.
class VY_API VyExchangeData : public RizuriDA::VyListElement {
    VY_ELEMENT_CLASS(VyExchangeData)

    VyExchangeData(const CString& name, const CString& type, const CString& organization);
    VyExchangeData(const VyExchangeData& other);
    VyExchangeData& operator=(const VyExchangeData& other);
    ~VyExchangeData() override;

    /// Takes the three texts of another partner name; nothing for an element of another class.
    void copyFrom(const RizuriDA::VyListElement* other) override;
    /// Name and type equal without regard to case, and the organizations equal by the locale's caseless collation.
    bool isEqualTo(const RizuriDA::VyListElement* other) const override;
    // The order of the host list's sorting: the names in lower case, by code point.
    bool isHigherThan(const RizuriDA::VyListElement* other) const override;
    bool isLowerThan(const RizuriDA::VyListElement* other) const override;
    bool operator==(const VyExchangeData* other) const { return isEqualTo(other); }

    CString getName() const { return m_name; }
    CString getType() const { return m_type; }
    CString getOrganization() const { return m_organization; }

private:
    CString m_name;
    CString m_type;
    CString m_organization;
};
