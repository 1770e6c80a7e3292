#pragma once

#include "base/Export.h"
#include "host/list/VyListElement.h"
#include "platform/core/CObject.h"

class CBitmap;
class VyDatabaseFilter;
class VyDbfFile;
class VyTreeNode;
class VyXMLChildEntry;

/// The base of every record of a record tree. A leaf belongs to the leaf list of at most one node.
class VY_API VyTreeLeaf : public CObject, public RizuriDA::VyListElement {
    DECLARE_SERIAL(VyTreeLeaf)
    VY_ELEMENT_CLASS(VyTreeLeaf)

    VyTreeLeaf();
    ~VyTreeLeaf() override;

    /// The record's name; empty in the base.
    virtual CString getName() const;
    virtual void initialize();
    /// The node's path, the separator and the name; the name alone without a node.
    virtual CString getPath(wchar_t separator) const;
    virtual CString getTreeName() const;
    /// -1: no icon.
    virtual int getTreeIcon() const;
    virtual CBitmap* getTreeBitmap() const;
    /// False: the leaf has no colour of its own, and the three are 0.
    virtual bool getTreeColor(int& red, int& green, int& blue) const;
    virtual void getFilterData(VyDatabaseFilter* filter);
    virtual void clearFilterData(VyDatabaseFilter* filter);
    virtual bool checkFilter(int standardFilter, int groupMode);
    /// Copies version, index, hidden and bold; neither the node nor the selected flag.
    virtual void copyFrom(const VyTreeLeaf* other);
    // The three compare the names without regard to case; null is neither equal, higher nor lower.
    virtual bool isEqualTo(const VyTreeLeaf* other) const;
    virtual bool isLowerThan(const VyTreeLeaf* other) const;
    virtual bool isHigherThan(const VyTreeLeaf* other) const;
    virtual bool hasValidData() const;
    // The dBASE export: a subclass declares its columns in the Set forms and adds its record in the Out forms. The
    // Node forms speak for the leaf's node when the leaf is the node's first. The base takes no part.
    virtual bool dBaseSet(VyDbfFile* table);
    virtual bool dBaseOut(VyDbfFile* table);
    virtual bool dBaseIn(VyDbfFile* table);
    virtual bool dBaseNodeSet(VyDbfFile* table);
    virtual bool dBaseNodeOut(VyDbfFile* table);
    virtual bool dBaseNodeIn(VyDbfFile* table);
    /// Writes the leaf into its "Item" element of the XML export.
    virtual bool xmlOut(VyXMLChildEntry* item);
    virtual bool xmlIn(VyXMLChildEntry* item);
    /// Writes what describes the leaf's node into the node's element; false for a node without a name.
    virtual bool xmlFamilyOut(VyXMLChildEntry* element);
    virtual bool xmlFamilyIn(VyXMLChildEntry* element);

    void Serialize(CArchive& archive) override;

    // The list's forms, which do nothing with an element of another class.
    void copyFrom(const RizuriDA::VyListElement* other) override;
    bool isEqualTo(const RizuriDA::VyListElement* other) const override;
    bool isHigherThan(const RizuriDA::VyListElement* other) const override;
    bool isLowerThan(const RizuriDA::VyListElement* other) const override;
    void setCompareMode(int mode) override;
    int getCompareMode() const override;

    VyTreeNode* getNode() const { return m_node; }
    void setNode(VyTreeNode* node) { m_node = node; }
    /// The name of the leaf's node; empty without one.
    CString getNodeName() const;
    /// The archive schema under which the record was last read, or its class's schema.
    unsigned getVersion() const { return m_version; }
    unsigned getIndex() const { return m_index; }
    void setIndex(unsigned index) { m_index = index; }
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }
    bool isBold() const { return m_bold; }
    void setBold(bool bold) { m_bold = bold; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }

protected:
    VyTreeNode* m_node = nullptr;
    unsigned m_version = 1;
    unsigned m_index = 0;
    bool m_hidden = false;
    bool m_bold = false;
    bool m_selected = false;
};
