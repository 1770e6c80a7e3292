#pragma once

#include "base/VyTreeLeaf.h"

/// A text item or an attribute of an XML element. It is known by its value.
class VY_API VyXMLDataEntry : public VyTreeLeaf {
    VY_ELEMENT_CLASS(VyXMLDataEntry)

    /// An attribute.
    VyXMLDataEntry(const CString& name, const CString& value);
    /// A text item.
    explicit VyXMLDataEntry(const CString& value);
    ~VyXMLDataEntry() override;

    CString getName() const override;
    using VyTreeLeaf::copyFrom;
    /// The leaf's part and the value; the attribute name and flag stay.
    void copyFrom(const VyTreeLeaf* other) override;

    CString getData() const { return m_value; }
    CString getAttributeName() const { return m_attributeName; }
    bool IsAtrribute() const { return m_isAttribute; }

private:
    CString m_value;
    CString m_attributeName;
    bool m_isAttribute;
};
