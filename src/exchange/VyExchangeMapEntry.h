#pragma once

#include "base/VyTreeLeaf.h"
#include "exchange/VyExchangeData.h"
#include "host/list/VyList.h"

class VyExchangeMap;

/// One internal name of the application, in its metric and its imperial form, with the partner names that other
/// programs use for it, in order: the first is given on output, every one is accepted on input. The entry belongs to
/// the node of its catalogue; its map only chooses which of its internal names is its name. Whatever changes the name
/// tells the node, so that an index of the tree by name sees it.
class VY_API VyExchangeMapEntry : public VyTreeLeaf {
    DECLARE_SERIAL(VyExchangeMapEntry)
    VY_ELEMENT_CLASS(VyExchangeMapEntry)

    VyExchangeMapEntry();
    /// The type is "Standard".
    VyExchangeMapEntry(VyExchangeMap* map, const CString& metric, const CString& imperial);
    ~VyExchangeMapEntry() override;
    VyExchangeMapEntry(const VyExchangeMapEntry&) = delete;
    VyExchangeMapEntry& operator=(const VyExchangeMapEntry&) = delete;

    /// The archive form: the leaf, the two internal names, file, type, the partner count, the mirrored flag and the
    /// partner names. Partner types and organizations, and the catalog, are not kept.
    void Serialize(CArchive& archive) override;
    /// The internal name of the map's base system (metric without a map), with the mirror mark when mirrored.
    CString getName() const override;
    using VyTreeLeaf::copyFrom;
    using VyTreeLeaf::isEqualTo;
    /// Takes names, file, type, catalog, the mirrored flag and copies of the partner names of another entry.
    void copyFrom(const VyTreeLeaf* other) override;
    /// The same internal name of the base system, letter case counting, and the same mirrored flag.
    bool isEqualTo(const VyTreeLeaf* other) const override;
    // The dBASE form, written by the map through the record-file library's active table: the Set forms declare their
    // columns on the entry's map, the Out forms write one record each and answer whether it was appended. The table
    // argument is not used.
    bool dBaseSet(VyDbfFile* table) override;
    bool dBaseOut(VyDbfFile* table) override;
    bool dBaseNodeSet(VyDbfFile* table) override;
    bool dBaseNodeOut(VyDbfFile* table) override;

    /// The name of a partner column: "EXCHANGE" for 0, "IMPORT1", "IMPORT2", ... after it.
    static CString dBaseField(int index);
    /// Fills the entry from a "MapEntry" element; false for another element or one without children.
    bool readFromXML(VyXMLChildEntry* element);
    /// Appends the entry's "MapEntry" element to `parent`; its catalogue is the name of the entry's node.
    bool writeToXML(VyXMLChildEntry* parent) const;

    /// The internal name of the map's other system (imperial without a map), never with the mirror mark.
    CString getOtherName() const;
    CString getMetricInternal() const { return m_internal[0]; }
    void setMetricInternal(const CString& name) {
        m_internal[0] = name;
        noteChange();
    }
    CString getImperialInternal() const { return m_internal[1]; }
    void setImperialInternal(const CString& name) {
        m_internal[1] = name;
        noteChange();
    }
    CString getFile() const { return m_file; }
    void setFile(const CString& file) { m_file = file; }
    CString getType() const { return m_type; }
    void setType(const CString& type) { m_type = type; }
    CString getCatalog() const { return m_catalog; }
    void setCatalog(const CString& catalog) { m_catalog = catalog; }
    bool getIsMirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored) {
        m_mirrored = mirrored;
        noteChange();
    }
    VyExchangeMap* getMap() const { return m_map; }
    /// The map chooses the entry's name by its base system.
    void linkTo(VyExchangeMap* map) {
        m_map = map;
        noteChange();
    }

    int count() const { return m_partners.getElements(); }
    void clear();
    RizuriDA::VyList& getTranslatedName() { return m_partners; }
    const RizuriDA::VyList& getTranslatedName() const { return m_partners; }
    const VyExchangeData* firstPartner() const { return VyExchangeData::cast_c(m_partners.getFirstElement()); }

    /// Appends a partner name; an empty type becomes the entry's. False for an empty name or one equal to a partner
    /// that the entry has.
    bool append(const CString& name, const CString& type, const CString& organization);
    /// Puts an equal partner in front, or a new one with exactly these texts. False only for an empty name.
    bool insertTop(const CString& name, const CString& type, const CString& organization);
    /// Deletes the first partner equal to these texts; false when there is none.
    bool remove(const CString& name, const CString& type, const CString& organization);
    /// The first partner equal to these texts, or null.
    VyExchangeData* search(const CString& name, const CString& type, const CString& organization) const;
    /// Walks the partner names with the list's one cursor: `first` starts again. False, with three empty texts, at
    /// the end.
    bool getNext(CString& name, CString& type, CString& organization, bool first);
    /// Makes the organization the catalog and every partner's organization; partners that become equal go.
    bool setYotOrganization(const CString& organization);

private:
    VyExchangeMap* m_map = nullptr;
    CString m_internal[2];
    RizuriDA::VyList m_partners;
    CString m_file;
    CString m_type;
    CString m_catalog;
    bool m_mirrored = false;
};
