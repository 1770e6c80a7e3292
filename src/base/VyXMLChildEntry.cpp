/*
 * Builds and queries the elements of an XML tree. Child elements are sub-nodes, while attributes
 * and texts share one list of leaves and differ only by the flag their constructor sets, so the
 * leaf queries have to test it. Adding goes through insert, which hands the new object to the
 * element; lookups cover direct children only. The tag methods turn an element into its markup,
 * with openTag as the common part of start and empty tags.
 */
#include "base/VyXMLChildEntry.h"

#include "base/XmlText.h"

#include <string>

// The choice of constructor decides for good whether the entry is an attribute, as copyFrom leaves
// the flag alone.
VyXMLDataEntry::VyXMLDataEntry(const CString& name, const CString& value)
    : m_value(value), m_attributeName(name), m_isAttribute(true) {}

VyXMLDataEntry::VyXMLDataEntry(const CString& value) : m_value(value), m_isAttribute(false) {}

VyXMLDataEntry::~VyXMLDataEntry() = default;

// Code that asks a leaf for its name gets the value. To find an attribute by its name, compare
// getAttributeName, as getAttributeValue does.
CString VyXMLDataEntry::getName() const {
    return m_value;
}

void VyXMLDataEntry::copyFrom(const VyTreeLeaf* other) {
    if (other == this)
        return;
    VyTreeLeaf::copyFrom(other);
    // When the cast gives null, only the leaf's own part has been copied and m_value stays.
    if (const VyXMLDataEntry* entry = cast_c(other))
        m_value = entry->m_value;
}

VyXMLChildEntry::VyXMLChildEntry(const CString& name, const CString& tagExtension)
    : VyTreeNode(name), m_tagExtension(tagExtension) {}

VyXMLChildEntry::~VyXMLChildEntry() = default;

void VyXMLChildEntry::copyFrom(const VyTreeNode* other) {
    if (other == this)
        return;
    VyTreeNode::copyFrom(other);
    if (const VyXMLChildEntry* element = cast_c(other))
        m_tagExtension = element->m_tagExtension;
}

VyXMLChildEntry* VyXMLChildEntry::addChild(const CString& name) {
    if (name.IsEmpty())
        return nullptr;
    auto* child = new VyXMLChildEntry(name);
    // The cast names the node form of insert; data entries go in as VyTreeLeaf. The element owns
    // the child from here on, so the caller must not delete the returned pointer.
    insert(static_cast<VyTreeNode*>(child));
    return child;
}

void VyXMLChildEntry::addChild(VyXMLChildEntry* element) {
    insert(static_cast<VyTreeNode*>(element));
}

VyXMLDataEntry* VyXMLChildEntry::addData(const CString& value) {
    auto* entry = new VyXMLDataEntry(value);
    insert(static_cast<VyTreeLeaf*>(entry));
    return entry;
}

// Creates a new child on each call without looking for one of the same name. getData by name reads
// the first match, so a second call does not change what that answers.
VyXMLDataEntry* VyXMLChildEntry::addData(const CString& name, const CString& value) {
    VyXMLChildEntry* child = addChild(name);
    return child ? child->addData(value) : nullptr;
}

void VyXMLChildEntry::addData(VyXMLDataEntry* entry) {
    insert(static_cast<VyTreeLeaf*>(entry));
}

VyXMLDataEntry* VyXMLChildEntry::addAtrribute(const CString& name, const CString& value) {
    auto* entry = new VyXMLDataEntry(name, value);
    insert(static_cast<VyTreeLeaf*>(entry));
    return entry;
}

VyXMLChildEntry* VyXMLChildEntry::getFirstChild() const {
    return cast(nodes().getFirstElement());
}

VyXMLChildEntry* VyXMLChildEntry::getChild(const CString& name) const {
    for (VyXMLChildEntry* child : nodes().all<VyXMLChildEntry>()) {
        if (child->isChild(name))
            return child;
    }
    return nullptr;
}

// Attributes may stand in front of the texts in the same list and have to be passed over.
VyXMLDataEntry* VyXMLChildEntry::getFirstData() const {
    for (VyXMLDataEntry* entry : leaves().all<VyXMLDataEntry>()) {
        if (!entry->IsAtrribute())
            return entry;
    }
    return nullptr;
}

VyXMLDataEntry* VyXMLChildEntry::getFirstAttribute() const {
    for (VyXMLDataEntry* entry : leaves().all<VyXMLDataEntry>()) {
        if (entry->IsAtrribute())
            return entry;
    }
    return nullptr;
}

// The result tells an empty text from a missing one: both leave value empty, but only the first
// answers true.
bool VyXMLChildEntry::getData(CString& value) const {
    const VyXMLDataEntry* entry = getFirstData();
    value = entry ? entry->getData() : CString();
    return entry != nullptr;
}

bool VyXMLChildEntry::getData(const CString& name, CString& value) const {
    if (const VyXMLChildEntry* child = getChild(name))
        return child->getData(value);
    value.Empty();
    return false;
}

CString VyXMLChildEntry::getAttributeValue(const CString& name) const {
    for (const VyXMLDataEntry* entry : leaves().all<VyXMLDataEntry>()) {
        if (entry->IsAtrribute() && equalNoCase(entry->getAttributeName(), name))
            return entry->getData();
    }
    // An attribute with an empty value gives the same answer as a missing one.
    return {};
}

int VyXMLChildEntry::getAttributes() const {
    int count = 0;
    // The flag adds 1 for an attribute and 0 for a text.
    for (const VyXMLDataEntry* entry : leaves().all<VyXMLDataEntry>())
        count += entry->IsAtrribute();
    return count;
}

int VyXMLChildEntry::getDataEntries() const {
    int count = 0;
    for (const VyXMLDataEntry* entry : leaves().all<VyXMLDataEntry>())
        count += !entry->IsAtrribute();
    return count;
}

bool VyXMLChildEntry::isChild(const CString& name) const {
    return isNodeName(name);
}

CString VyXMLChildEntry::openTag() const {
    std::wstring tag;
    XmlText::appendOpenTag(tag, *this);
    return CString(std::wstring_view(tag));
}

CString VyXMLChildEntry::getStartTag() const {
    return openTag() + L">";
}

CString VyXMLChildEntry::getEmptyTag() const {
    return openTag() + L"/>";
}

// Uses the name alone, since extension and attributes belong only in the opening tag.
CString VyXMLChildEntry::getEndTag() const {
    return L"</" + getName() + L">";
}
