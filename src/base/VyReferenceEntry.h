#pragma once
// Leaves and nodes that stand for a drawing object or another list element. They live at run time only: they report
// the run-time class of their base, so an archive would read them back as plain leaves and nodes.

#include "base/VyTreeNode.h"
#include "host/drawing/VyCALDbObjectId.h"

/// What a reference carries besides the referred element: three flags and an info text with a kind and a value.
class VY_API VyReferenceData {
public:
    /// Flag i from 0 to 2; any other i reads 0 and changes nothing.
    int getFlag(int i) const;
    void setFlag(int i, int value);
    /// The info kind; `value` and `text` receive the rest.
    int getInfo(int& value, CString& text) const;

protected:
    /// Kind 2 shows `alternative`, or `ownName` when that is empty, in place of `text`.
    void setInfo(int kind, int value, const CString& text, const CString& alternative, const CString& ownName);
    void copyReferenceData(const VyReferenceData& other);

    RizuriDA::VyListElement* m_data = nullptr;
    int m_flags[3] = {0, 0, 0};
    CString m_infoText;
    int m_infoKind = 0;
    int m_infoValue = 0;
};

class VY_API VyReferenceEntry : public VyTreeLeaf, public VyReferenceData {
    VY_ELEMENT_CLASS(VyReferenceEntry)

    explicit VyReferenceEntry(const CString& name = {});
    ~VyReferenceEntry() override;

    CString getName() const override;
    /// Flag 0 when it is set, else -1.
    int getTreeIcon() const override;
    using VyTreeLeaf::copyFrom;
    void copyFrom(const VyTreeLeaf* other) override;

    /// The referred element, which the reference never owns.
    RizuriDA::VyListElement* getData() const { return m_data; }
    void setData(RizuriDA::VyListElement* data) { m_data = data; }
    RizuriDA::VyCALDbObjectId getObject() const { return m_object; }
    void setObject(const RizuriDA::VyCALDbObjectId& object) { m_object = object; }
    void setInfo(int kind, int value, const CString& text, const CString& alternative);

private:
    CString m_name;
    RizuriDA::VyCALDbObjectId m_object;
};

class VY_API VyReferenceNode : public VyTreeNode, public VyReferenceData {
    VY_ELEMENT_CLASS(VyReferenceNode)

    explicit VyReferenceNode(const CString& name = {});
    ~VyReferenceNode() override;

    /// Both flag 0 when it is set, else both -1.
    void getTreeIcon(int& first, int& second) const override;
    using VyTreeNode::copyFrom;
    void copyFrom(const VyTreeNode* other) override;

    RizuriDA::VyListElement* getData() const { return m_data; }
    void setData(RizuriDA::VyListElement* data) { m_data = data; }
    void setInfo(int kind, int value, const CString& text, const CString& alternative);
};
