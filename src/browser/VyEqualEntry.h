#pragma once

#include "base/VyTextEntry.h"

/// One record a display driver has shown under a name, so that a later record that shows the same can be merged
/// with it. It refers to the record without owning it.
class VY_API VyEqualEntry : public VyTextEntry {
    VY_ELEMENT_CLASS(VyEqualEntry)

    VyEqualEntry(const CString& text, VyTreeLeaf* record);

    using VyTextEntry::copyFrom;
    /// The text and, from another equal entry, its record and key.
    void copyFrom(const VyTreeLeaf* other) override;

    VyTreeLeaf* getLeaf() const { return m_record; }
    const CString& getSearchKey() const { return m_searchKey; }
    void setSearchKey(const CString& key) { m_searchKey = key; }

private:
    VyTreeLeaf* m_record;
    CString m_searchKey;
};
