// The generic XML export of the record tree. Names and texts come from the user, so they are escaped here, unlike what
// callers of the document itself put in. A name that XML cannot hold fails the export and leaves the old file, and the
// message names it as the user knows it: the tree's, a node's or a leaf's.

#include "base/FileMessages.h"
#include "base/VyDatabase.h"
#include "base/VyXMLFile.h"
#include "base/XmlText.h"
#include "platform/core/Encoding.h"
#include "platform/files/ReplacementFile.h"

#include <algorithm>
#include <charconv>
#include <concepts>
#include <iterator>
#include <typeinfo>

namespace {

void addText(VyXMLChildEntry* element, const wchar_t* name, const CString& text) {
    element->addData(name, escapedXml(text));
}

/// The number in decimal, as "%d" and "%u" write it.
void addNumber(VyXMLChildEntry* element, const wchar_t* name, std::integral auto number) {
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
    const std::wstring text(digits, written.ptr);
    element->addData(name, CString(std::wstring_view(text)));
}

/// A class name of plain letters is its own text in any code page.
CString className(const char* name) {
    const std::string_view bytes(name);
    if (std::ranges::all_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        const std::wstring text(bytes.begin(), bytes.end());
        return CString(std::wstring_view(text));
    }
    return decodeText(bytes);
}

void addClass(VyXMLChildEntry* element, const CObject& object) {
    VyXMLChildEntry* described = element->addChild(L"RTOBJClass");
    const CRuntimeClass* runtimeClass = object.GetRuntimeClass();
    addText(described, L"Class", className(runtimeClass->m_lpszClassName));
    addNumber(described, L"Schema", static_cast<unsigned>(runtimeClass->m_wSchema));
    addNumber(described, L"Size", static_cast<int>(runtimeClass->m_nObjectSize));
}

const wchar_t* yesOrNo(bool flag) {
    return flag ? L"Yes" : L"No";
}

/// A node of this class writes itself as VyTreeNode::xmlOut does, so its items can be written one by one.
bool isPlainNode(const VyTreeNode& node) {
    return typeid(node) == typeid(VyTreeNode);
}

/// Writes the element that VyTreeNode::xmlOut makes of a plain node under `parent`, making each item only when it is
/// written and deleting it then, so that a node of many leaves never stands in the document whole. What the node's
/// first leaf and its sub-nodes add comes first, so the node's element is complete but for its items when its start
/// is written; a leaf writes into the item that it is given.
void writeNode(XmlText& text, VyTreeNode& node, VyXMLChildEntry& parent, int depth) {
    const std::unique_ptr<VyXMLChildEntry> element(parent.addChild(L"Node"));
    if (VyTreeLeaf* first = node.getFirstLeaf())
        first->xmlFamilyOut(element.get());
    for (VyTreeNode* child : node.nodes().all<VyTreeNode>())
        child->xmlOut(element.get());
    const auto leaves = node.leaves().all<VyTreeLeaf>();
    if (leaves.begin() == leaves.end()) {
        text.element(*element, depth);
        return;
    }
    // Its items make the element one that holds others.
    text.start(*element, depth);
    for (const VyXMLChildEntry* child : element->nodes().all<VyXMLChildEntry>())
        text.element(*child, depth + 1);
    for (VyTreeLeaf* leaf : leaves) {
        const std::unique_ptr<VyXMLChildEntry> item(element->addChild(L"Item"));
        leaf->xmlOut(item.get());
        text.element(*item, depth + 1);
    }
    text.end(*element, depth);
}

std::optional<WriteRefusal> refusalOfText(const CString& value, const CString& text) {
    if (const std::optional<char32_t> character = firstCharacterXmlCannotHold(text.view()))
        return WriteRefusal{value, holdsCharacterXmlCannotHold(*character)};
    return std::nullopt;
}

/// The first name below and of the node that XML cannot hold, in the order that the export writes them.
std::optional<WriteRefusal> refusalOfNode(const VyTreeNode& node) {
    const CString name = node.getName();
    const auto leaves = node.leaves().all<VyTreeLeaf>();
    if (leaves.begin() != leaves.end()) {
        const VyTreeNode* parent = node.getParentNode();
        const CString where = parent ? L" in node " + quotedForMessage(parent->getName()) : CString();
        if (auto refusal = refusalOfText(L"the name " + quotedForMessage(name) + L" of a node" + where, name))
            return refusal;
    }
    for (const VyTreeNode* child : node.nodes().all<VyTreeNode>()) {
        if (auto refusal = refusalOfNode(*child))
            return refusal;
    }
    for (const VyTreeLeaf* leaf : leaves) {
        const CString leafName = leaf->getName();
        const CString value =
            L"the name " + quotedForMessage(leafName) + L" of a leaf in node " + quotedForMessage(name);
        if (auto refusal = refusalOfText(value, leafName))
            return refusal;
    }
    return std::nullopt;
}

/// The first text of the tree that XML cannot hold, named as the user knows it. Looked for only once the export was
/// refused, so that an export that goes through pays nothing for it.
std::optional<WriteRefusal> refusalOfTree(const CString& name, const CString& description,
                                          const RizuriDA::VyList& nodes) {
    if (auto refusal = refusalOfText(L"the tree's name " + quotedForMessage(name), name))
        return refusal;
    if (auto refusal = refusalOfText(L"the tree's description " + quotedForMessage(description), description))
        return refusal;
    for (const VyTreeNode* node : nodes.all<VyTreeNode>()) {
        if (auto refusal = refusalOfNode(*node))
            return refusal;
    }
    return std::nullopt;
}

/// Replaces the file as VyTextFile::write does. Lines that XML cannot hold leave the old file.
bool writeFile(const CString& path, const XmlText& text, const RefusalInWritersTerms& inWritersTerms) {
    if (text.refused()) {
        reportUnwrittenFile(path, inWritersTerms().value_or(text.refusal()));
        return false;
    }
    ReplacementFile file;
    if (!file.create(path)) {
        reportUnwrittenFile(path, {});
        return false;
    }
    file.Write(text.bytes().data(), text.bytes().size());
    file.commit();
    return true;
}

} // namespace

bool VyDatabase::xmlOut(const CString& path) {
    VyXMLFile document;
    document.setRootKey(L"root");
    VyXMLChildEntry* header = document.addChild(L"Header");
    VyXMLChildEntry* data = document.addChild(L"Data");
    addText(header, L"Name", m_name);
    addText(header, L"Description", m_description);
    addNumber(header, L"Version", static_cast<unsigned>(getFileVersion()));
    const auto nodes = m_nodes->all<VyTreeNode>();
    const RefusalInWritersTerms named = [this] { return refusalOfTree(m_name, m_description, *m_nodes); };
    if (!std::ranges::all_of(nodes, [](const VyTreeNode* node) { return isPlainNode(*node); })) {
        for (VyTreeNode* node : nodes)
            node->xmlOut(data);
        return writeDocument(document, path, named);
    }
    // The same lines, written as the nodes are gone through: the root holds the header and the data alone.
    XmlText text;
    text.declaration(document);
    const VyXMLChildEntry& root = *document.getRoot();
    text.start(root, 0);
    text.element(*header, 1);
    if (nodes.begin() == nodes.end()) {
        text.element(*data, 1);
    } else {
        text.start(*data, 1);
        for (VyTreeNode* node : nodes)
            writeNode(text, *node, *data, 2);
        text.end(*data, 1);
    }
    text.end(root, 0);
    return writeFile(path, text, named);
}

bool VyTreeNode::xmlOut(VyXMLChildEntry* parent) {
    VyXMLChildEntry* element = parent->addChild(L"Node");
    bool described = false;
    if (VyTreeLeaf* first = getFirstLeaf())
        described = first->xmlFamilyOut(element);
    for (VyTreeNode* node : m_nodes.all<VyTreeNode>())
        node->xmlOut(element);
    for (VyTreeLeaf* leaf : m_leaves.all<VyTreeLeaf>())
        leaf->xmlOut(element->addChild(L"Item"));
    return described;
}

bool VyTreeLeaf::xmlFamilyOut(VyXMLChildEntry* element) {
    if (!m_node || m_node->getName().IsEmpty())
        return false;
    addClass(element, *m_node);
    addText(element, L"Name", m_node->getName());
    addNumber(element, L"Version", static_cast<unsigned>(m_node->getVersion()));
    addNumber(element, L"NodeCount", static_cast<int>(m_node->getNumNodes()));
    addNumber(element, L"ItemCount", static_cast<int>(m_node->getNumLeaves()));
    element->addData(L"Hidden", yesOrNo(m_node->isHidden()));
    return true;
}

bool VyTreeLeaf::xmlOut(VyXMLChildEntry* item) {
    const CString name = getName();
    if (name.IsEmpty())
        return true;
    addClass(item, *this);
    addText(item, L"Name", name);
    addNumber(item, L"Version", static_cast<unsigned>(m_version));
    addNumber(item, L"Index", static_cast<int>(m_index));
    item->addData(L"Hidden", yesOrNo(m_hidden));
    return true;
}
