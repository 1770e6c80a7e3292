#pragma once

#include "base/VyTreeLeaf.h"
#include "host/list/VyList.h"

/// How a tree is sorted.
enum VySortType : int { SortIncreasing = 1, SortDecreasing = 2 };

/// A named node of a record tree, with its leaves and sub-nodes in order. The node owns both and deletes them with
/// itself: the sub-nodes first, then the leaves.
class VY_API VyTreeNode : public CObject, public RizuriDA::VyListElement {
    DECLARE_SERIAL(VyTreeNode)
    VY_ELEMENT_CLASS(VyTreeNode)

    VyTreeNode();
    explicit VyTreeNode(const CString& name);
    ~VyTreeNode() override;

    /// The name, compared without regard to case.
    virtual bool isNodeName(const CString& name) const;
    /// No leaf and no sub-node.
    virtual bool isEmpty() const;
    virtual CString getName() const;
    virtual void initialize();
    /// The names from the top-level node down to this one, joined by the separator.
    virtual CString getPath(wchar_t separator) const;
    virtual CString getTreeName() const;
    /// Both -1: no icons.
    virtual void getTreeIcon(int& first, int& second) const;
    /// False: the node has no colour of its own, and the three are 0.
    virtual bool getTreeColor(int& red, int& green, int& blue) const;
    virtual void getFilterData(VyDatabaseFilter* filter);
    virtual void clearFilterData(VyDatabaseFilter* filter);
    /// Whether a leaf of the node equals `leaf`; with `recursive` the sub-nodes are asked too.
    virtual bool hasLeaf(const VyTreeLeaf* leaf, bool recursive) const;
    /// Takes version, name, hidden and root, and clones of the other's leaves in place of its own. Sub-nodes,
    /// bold, selected and the parent stay.
    virtual void copyFrom(const VyTreeNode* other);
    // The three compare the names without regard to case; null is neither equal, higher nor lower.
    virtual bool isEqualTo(const VyTreeNode* other) const;
    virtual bool isLowerThan(const VyTreeNode* other) const;
    virtual bool isHigherThan(const VyTreeNode* other) const;
    virtual bool hasValidData() const;
    // The dBASE export: the node's first leaf speaks for it. False for a node without leaves.
    virtual bool dBaseSet(VyDbfFile* table);
    virtual bool dBaseOut(VyDbfFile* table);
    virtual bool dBaseIn(VyDbfFile* table);
    /// Appends the node's "Node" element to `parent`. False for a node without leaves.
    virtual bool xmlOut(VyXMLChildEntry* parent);
    virtual bool xmlIn(VyXMLChildEntry* element);

    /// Stores the name only. Loading first deletes the leaves and sub-nodes.
    void Serialize(CArchive& archive) override;

    void copyFrom(const RizuriDA::VyListElement* other) override;
    bool isEqualTo(const RizuriDA::VyListElement* other) const override;
    bool isHigherThan(const RizuriDA::VyListElement* other) const override;
    bool isLowerThan(const RizuriDA::VyListElement* other) const override;
    void setCompareMode(int mode) override;
    int getCompareMode() const override;

    void setName(const CString& name) {
        m_name = name;
        noteChange();
    }
    VyTreeNode* getParentNode() const { return m_parent; }
    void setParentNode(VyTreeNode* parent) { m_parent = parent; }
    /// The parent's name; empty for a top-level node.
    CString getNodeName() const;
    unsigned getVersion() const { return m_version; }
    void setVersion(unsigned version) { m_version = version; }
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }
    bool isBold() const { return m_bold; }
    void setBold(bool bold) { m_bold = bold; }
    bool isRoot() const { return m_root; }
    void setRoot(bool root) { m_root = root; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }

    int getNumLeaves() const { return m_leaves.getElements(); }
    int getNumNodes() const { return m_nodes.getElements(); }
    VyTreeLeaf* getFirstLeaf() const;
    VyTreeLeaf* getLastLeaf() const;
    VyTreeNode* getFirstNode() const;
    /// The own first leaf, else the first found in the sub-nodes, depth first.
    VyTreeLeaf* getAnyLeaf() const;
    /// Walk the leaves or sub-nodes with the list's cursor: a non-zero `restart` begins at the first.
    bool nextLeaf(VyTreeLeaf*& leaf, int restart);
    bool nextNode(VyTreeNode*& node, int restart);
    RizuriDA::VyList& leaves() { return m_leaves; }
    RizuriDA::VyList& nodes() { return m_nodes; }
    const RizuriDA::VyList& leaves() const { return m_leaves; }
    const RizuriDA::VyList& nodes() const { return m_nodes; }

    /// The first direct sub-node of that name, without regard to case.
    VyTreeNode* searchNode(const CString& name) const;
    /// The first leaf of that name, without regard to case.
    VyTreeLeaf* searchLeaf(const CString& name) const;
    /// The first leaf that is equal to `leaf`.
    VyTreeLeaf* getEqualTo(const VyTreeLeaf* leaf) const;

    // Each takes ownership on true. `insert` appends without a check; with `check` an element that the list holds
    // already is refused. A node is never taken below itself: this node or one above it is refused (false, and the
    // tree is unchanged), since a tree that holds a node inside itself has no end for any walk.
    bool insert(VyTreeLeaf* leaf);
    bool insert(VyTreeNode* node);
    bool insertLeaf(VyTreeLeaf* leaf, bool check);
    bool insertNode(VyTreeNode* node, bool check);
    bool insertLeafBefore(VyTreeLeaf* leaf, VyTreeLeaf* reference, bool check);
    bool insertLeafAfter(VyTreeLeaf* leaf, VyTreeLeaf* reference, bool check);
    bool insertNodeBefore(VyTreeNode* node, VyTreeNode* reference, bool check);
    bool insertNodeAfter(VyTreeNode* node, VyTreeNode* reference, bool check);
    /// Inserts below this node along a list of VyOrderEntry steps that starts at `path`, creating the nodes that
    /// are missing. Answers the node that took the element, or null when either argument is null.
    VyTreeNode* insert(VyTreeNode* node, RizuriDA::VyListElement* path);
    VyTreeNode* insert(VyTreeLeaf* leaf, RizuriDA::VyListElement* path);
    /// Only unlink: the caller owns what it removed. A removed sub-node has no parent any more.
    void removeLeaf(VyTreeLeaf* leaf);
    void removeNode(VyTreeNode* node);

    /// Deletes, depth first, every sub-node that has neither leaves nor sub-nodes.
    void clearEmptyNodes();
    void resetAllIterators();
    /// Sorts the sub-nodes and leaves here and below.
    void sortLeafes(VySortType type, int compareMode);

    /// Sets the list's compare mode and sorts it by the elements' comparisons; other types only set the mode.
    static void sortList(RizuriDA::VyList& list, VySortType type, int compareMode);
    /// Whether `node` may become a sub-node here: false for null, for this node and for a node above it.
    bool mayHold(const VyTreeNode* node) const;
    /// The first node of that name in `list`, without regard to case.
    static VyTreeNode* findNode(const RizuriDA::VyList& list, const CString& name);
    /// Walks the VyOrderEntry steps from `path` down from `level`, whose nodes have `parent` as parent (null at the
    /// top), creating the nodes that are missing. Answers the node of the last step.
    static VyTreeNode* nodeAlongPath(RizuriDA::VyList& level, VyTreeNode* parent, RizuriDA::VyListElement* path);

private:
    CString m_name;
    RizuriDA::VyList m_leaves;
    RizuriDA::VyList m_nodes;
    VyTreeNode* m_parent = nullptr;
    unsigned m_version = 1;
    bool m_hidden = false;
    bool m_bold = false;
    bool m_root = false;
    bool m_selected = false;
};
