#pragma once

#include "base/VyTreeNode.h"
#include "base/VyXMLDataEntry.h"

/// An element of an XML document: its name is the node's name, its attributes and texts are its leaves and its child
/// elements its sub-nodes, each in the order of insertion. Everything added belongs to the element.
class VY_API VyXMLChildEntry : public VyTreeNode {
    VY_ELEMENT_CLASS(VyXMLChildEntry)

    explicit VyXMLChildEntry(const CString& name, const CString& tagExtension = {});
    ~VyXMLChildEntry() override;

    using VyTreeNode::copyFrom;
    /// The node's part, then the tag extension of another element.
    void copyFrom(const VyTreeNode* other) override;

    /// Null for an empty name.
    VyXMLChildEntry* addChild(const CString& name);
    /// Null is ignored.
    void addChild(VyXMLChildEntry* element);
    /// A text item.
    VyXMLDataEntry* addData(const CString& value);
    /// A child element with one text item; answers the item, or null for an empty name.
    VyXMLDataEntry* addData(const CString& name, const CString& value);
    void addData(VyXMLDataEntry* entry);
    VyXMLDataEntry* addAtrribute(const CString& name, const CString& value);

    VyXMLChildEntry* getFirstChild() const;
    /// The first child of that name, without regard to case.
    VyXMLChildEntry* getChild(const CString& name) const;
    VyXMLDataEntry* getFirstData() const;
    VyXMLDataEntry* getFirstAttribute() const;
    /// The first text item's text; false and empty without one.
    bool getData(CString& value) const;
    /// The first text of the child of that name.
    bool getData(const CString& name, CString& value) const;
    /// Of the first attribute of that name, without regard to case; empty without one.
    CString getAttributeValue(const CString& name) const;
    int getAttributes() const;
    int getDataEntries() const;
    /// Whether this element's own name is `name`, without regard to case.
    bool isChild(const CString& name) const;

    CString getTagExtension() const { return m_tagExtension; }
    CString getStartTag() const;
    CString getEmptyTag() const;
    CString getEndTag() const;

private:
    /// "<", the name, the extension and the attributes, without the closing bracket.
    CString openTag() const;

    CString m_tagExtension;
};
