#pragma once

#include "base/VyBinaryFile.h"
#include "base/VyTreeNode.h"

/// A forest of named nodes with their leaves: the library's universal container of records. It is an archive file
/// whose form keeps only the top-level nodes and their leaves, and it exports itself as dBASE table and as XML.
///
/// Names are compared without regard to case everywhere except in `selectLeaf`. The database owns its top-level nodes;
/// what the remove operations take out belongs to the caller, except the ancestors that auto-delete empties.
class VY_API VyDatabase : public VyBinaryFile {
    DECLARE_SERIAL(VyDatabase)

    VyDatabase();
    ~VyDatabase() override;

    /// Writes a table to which every node and leaf gives its columns and records; the result of the write.
    virtual bool dBaseOut(const CString& path);
    /// There is no import: false.
    virtual bool dBaseIn(const CString& path);
    /// Writes the generic XML export; the result of the write.
    virtual bool xmlOut(const CString& path);
    /// There is no import: false.
    virtual bool xmlIn(const CString& path);
    /// Appends a new node; false for an empty name or one that a top-level node has.
    virtual bool insertNode(const CString& name);
    /// Unlinks the node from its parent or from the top; with auto-delete, emptied ancestors are deleted.
    virtual void removeNode(VyTreeNode* node);
    /// Makes the top-level node of that name current; false when there is none.
    virtual bool selectNode(const CString& name);
    /// Appends the leaf to the top-level node of that name, created when missing. With overwrite on, an equal leaf of
    /// that node is deleted first. Takes ownership on true; false for a null leaf, an empty name or a leaf that the
    /// node holds already.
    virtual bool insertLeaf(VyTreeLeaf* leaf, const CString& nodeName);
    /// Unlinks the leaf from its node; with auto-delete an emptied node goes, and so on up.
    virtual void removeLeaf(VyTreeLeaf* leaf);
    /// Makes the first leaf of the current node whose name is exactly `name` current.
    virtual bool selectLeaf(const CString& name);
    /// Inserts along a list of VyOrderEntry steps from `path`, creating missing nodes. Takes ownership on true.
    virtual bool insert(VyTreeNode* node, RizuriDA::VyListElement* path);
    virtual bool insert(VyTreeLeaf* leaf, RizuriDA::VyListElement* path);
    /// As insertLeaf, without any check or overwrite.
    virtual bool insert(VyTreeLeaf* leaf, const CString& nodeName);
    /// Appends a top-level node without any check.
    virtual bool insert(VyTreeNode* node);
    virtual bool insertNodeBefore(VyTreeNode* node, VyTreeNode* reference, bool check);
    virtual bool insertNodeAfter(VyTreeNode* node, VyTreeNode* reference, bool check);
    /// The first top-level node of that name; sub-nodes are not searched.
    virtual VyTreeNode* searchNode(const CString& name) const;
    /// With an empty node name, every top-level node is asked.
    virtual bool hasLeaf(const VyTreeLeaf* leaf, const CString& nodeName, bool recursive) const;
    virtual VyTreeLeaf* searchLeaf(const CString& nodeName, const CString& leafName) const;

    /// Stores the name, description, last index and the top-level nodes with their leaves, after the file header.
    void Serialize(CArchive& archive) override;

    /// Empties the tree, the file name, the name and the description.
    void initialize();
    void setName(const CString& name, const CString& description);
    void getName(CString& name, CString& description) const;
    int getNumNodes() const { return m_nodes->getElements(); }
    VyTreeNode* getFirstNode() const;
    VyTreeNode* getIterator() const;
    bool nextNode(VyTreeNode*& node, bool restart);
    unsigned getLastIndex() const { return m_lastIndex; }
    /// Counts up and answers the new number: 1 on a new database.
    unsigned getNextIndex() { return ++m_lastIndex; }
    void enableAutoDelete(bool enable) { m_autoDelete = enable; }
    void enableOverwrite(bool enable) { m_overwrite = enable; }
    /// Whether an inserted leaf replaces an equal leaf of its node.
    bool overwrites() const { return m_overwrite; }
    VyTreeNode* getCurrentNode(bool orFirst) const;
    VyTreeLeaf* getCurrentLeaf(bool orFirst) const;
    /// The current leaf, else the first found depth first.
    VyTreeLeaf* getAnyLeaf() const;
    VyTreeLeaf* getFirstLeaf(const CString& nodeName) const;
    RizuriDA::VyList& nodes() { return *m_nodes; }
    const RizuriDA::VyList& nodes() const { return *m_nodes; }

    /// Removes and deletes the top-level node of that name.
    void clearNode(const CString& name);
    void clear();
    /// Puts the other's nodes, name, description, last index and file state in place of its own, and leaves the other
    /// empty. This object stays, so that whoever holds it sees what the other had read.
    void takeContentFrom(VyDatabase& other);
    /// Deletes, depth first, every node without leaves and sub-nodes.
    void clearEmptyNodes();
    void resetAllIterators();
    /// Pre-order walks over the whole tree, which share one position; restart them after changing the tree.
    bool nextIteratingNode(VyTreeNode*& node, bool restart);
    bool nextIteratingLeaf(VyTreeLeaf*& leaf, bool restart);
    void sortNodes(VySortType type, int compareMode);
    /// Makes the node of that name current and sorts below it; without such a node there is no current node.
    void sortCurrentNode(const CString& nodeName, VySortType type, int compareMode);

private:
    /// The node after `node` in pre-order, or null.
    static VyTreeNode* followingNode(const VyTreeNode* node);
    /// The first node from `node` on, in pre-order, that has a leaf.
    static VyTreeNode* nodeWithLeaves(VyTreeNode* node);
    /// The top-level node of that name, appended when missing.
    VyTreeNode* nodeNamed(const CString& name);

    std::unique_ptr<RizuriDA::VyList> m_nodes;
    unsigned m_lastIndex = 0;
    CString m_name;
    CString m_description;
    bool m_autoDelete = true;
    bool m_overwrite = true;
    VyTreeLeaf* m_currentLeaf = nullptr;
    VyTreeNode* m_currentNode = nullptr;
    RizuriDA::VyListElement* m_position = nullptr;
};
