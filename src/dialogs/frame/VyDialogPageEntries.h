#pragma once

#include "base/VyTreeLeaf.h"
#include "base/VyTreeNode.h"

class CXFrameTree;
class CXFrameTreePage;

/// The part that a page-tree entry adds to its record: the page it shows, which it drives.
class VY_API VyDialogPageEntry {
public:
    explicit VyDialogPageEntry(CXFrameTreePage* page) : m_page(page) {}

    CXFrameTreePage* getDialogPage() const { return m_page; }
    /// False without a frame, with an id below 1, without a page or without the page area. A page whose window
    /// exists already keeps it.
    bool createPage(CXFrameTree* frame, int areaId);
    /// Destroys the page's window, deletes the page and forgets it.
    void deletePage();
    void initPage();
    void updatePage();
    /// The page's controls to its data.
    void getPage();
    bool pageSelected(bool select);
    bool hasTemplate() const;
    int pageIcon() const;

protected:
    CXFrameTreePage* m_page;
};

/// An entry of the page tree with sub-entries; a folder when it has no page.
class VY_API VyDialogPageNode : public VyTreeNode, public VyDialogPageEntry {
    VY_ELEMENT_CLASS(VyDialogPageNode)

    VyDialogPageNode(const CString& name, CXFrameTreePage* page) : VyTreeNode(name), VyDialogPageEntry(page) {}

    void getTreeIcon(int& first, int& second) const override;
    using VyTreeNode::copyFrom;
    using VyTreeNode::isEqualTo;
    using VyTreeNode::isHigherThan;
    void copyFrom(const VyTreeNode* other) override;
    bool isEqualTo(const VyTreeNode* other) const override;
    bool isHigherThan(const VyTreeNode* other) const override;
};

/// An entry of the page tree without sub-entries.
class VY_API VyDialogPageLeaf : public VyTreeLeaf, public VyDialogPageEntry {
    VY_ELEMENT_CLASS(VyDialogPageLeaf)

    VyDialogPageLeaf(const CString& name, CXFrameTreePage* page) : VyDialogPageEntry(page), m_name(name) {}

    CString getName() const override { return m_name; }
    int getTreeIcon() const override { return pageIcon(); }
    using VyTreeLeaf::copyFrom;
    using VyTreeLeaf::isEqualTo;
    using VyTreeLeaf::isHigherThan;
    void copyFrom(const VyTreeLeaf* other) override;
    bool isEqualTo(const VyTreeLeaf* other) const override;
    bool isHigherThan(const VyTreeLeaf* other) const override;

private:
    CString m_name;
};
