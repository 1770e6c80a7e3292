#pragma once

#include "base/VyTreeLeaf.h"

/// One parameter variable of a table: its key, its value or expression as typed, and the code by which the drawing
/// knows it. The changed flag lives only in memory, between reading the drawing and writing it back.
class VY_API VyParameterEntry : public VyTreeLeaf {
    DECLARE_SERIAL(VyParameterEntry)
    VY_ELEMENT_CLASS(VyParameterEntry)

    VyParameterEntry();
    VyParameterEntry(const CString& key, const CString& data, bool changed);

    /// The key.
    CString getName() const override;
    using VyTreeLeaf::copyFrom;
    /// The leaf part, key, data and code; not the changed flag.
    void copyFrom(const VyTreeLeaf* other) override;
    /// The keys, without regard to case.
    using VyTreeLeaf::isEqualTo;
    bool isEqualTo(const VyTreeLeaf* other) const override;
    /// Column 0 the key, column 1 the data.
    CString getElementText(int column) const override;
    /// That column's texts without regard to case: true when this one sorts after.
    bool isElementHigherThan(const RizuriDA::VyListElement* other, int column) const override;
    /// The leaf part, then key, data and code.
    void Serialize(CArchive& archive) override;

    /// The key for a variable of `tableName` (or of no table); otherwise the table's name, "." and the key.
    CString getVariableName(const CString& tableName) const;
    /// As above, by the table node itself.
    CString getVariableName(const VyTreeNode* table) const;

    const CString& getKey() const { return m_key; }
    void setKey(const CString& key) { m_key = key; }
    const CString& getData() const { return m_data; }
    void setData(const CString& data) { m_data = data; }
    bool isChanged() const { return m_changed; }
    void setChanged(bool changed) { m_changed = changed; }
    unsigned getReferenceCode() const { return m_referenceCode; }
    void setReferenceCode(unsigned code) { m_referenceCode = code; }

private:
    CString m_key;
    CString m_data;
    bool m_changed = false;
    uint32_t m_referenceCode = 0;
};
