#pragma once

#include "base/VyDatabase.h"
#include "base/VyTreeNode.h"
#include "platform/core/Collections.h"

class Vy_TreeMenuTransfer;
class Vy_TreeTemplateEntry;

/// A folder of the tree pool: templates and sub-folders, and a lock.
class VY_API Vy_TreeTemplateNode : public VyTreeNode {
    DECLARE_SERIAL(Vy_TreeTemplateNode)
    VY_ELEMENT_CLASS(Vy_TreeTemplateNode)

    Vy_TreeTemplateNode();
    explicit Vy_TreeTemplateNode(const CString& name);
    ~Vy_TreeTemplateNode() override;

    /// The name, the lock (from schema 2 on), the templates and the sub-folders. What is read must be new objects.
    void Serialize(CArchive& archive) override;
    void getTreeIcon(int& first, int& second) const override;

    bool isLocked() const { return m_locked; }
    void setLocked(bool locked) { m_locked = locked; }
    /// The folder or anything in it is locked.
    bool hasLockedLeaf() const;
    Vy_TreeTemplateEntry* searchEntry(const CString& path) const;
    Vy_TreeTemplateNode* searchNodeByPath(const CString& path);
    int getEntryCount() const;
    void getEntryNames(CStringList* names, bool favoritesOnly) const;

    using VyTreeNode::copyFrom;
    /// Takes the other's version, lock, name and hidden and root flags; without `merge` empties itself first. Asks
    /// before it replaces a template or folder of the same name. Does nothing when one of the two holds the other.
    void copyFrom(const Vy_TreeTemplateNode* other, bool merge);
    void copyFrom(const VyTreeNode* other, bool merge);
    /// Each top-level node of the database into a sub-folder of its name.
    void copyFrom(const VyDatabase* other, bool merge);

    Vy_TreeMenuTransfer* getTreeTransfer() const { return m_treeTransfer; }
    void setTreeTransfer(Vy_TreeMenuTransfer* transfer);
    using VyTreeNode::dBaseIn;
    using VyTreeNode::dBaseOut;
    using VyTreeNode::dBaseSet;
    bool dBaseSet();
    bool dBaseOut();
    bool dBaseIn();

    int displayMessage(const CString& text, UINT type) const;

private:
    Vy_TreeMenuTransfer* m_treeTransfer = nullptr;
    bool m_locked = false;
};
