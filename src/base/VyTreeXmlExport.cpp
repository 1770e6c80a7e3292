// The generic XML export of the record tree. Names and texts come from the user, so they are escaped here, unlike what
// callers of the document itself put in. A name that XML cannot hold fails the export and leaves the old file.

#include "base/VyDatabase.h"
#include "base/VyXMLFile.h"
#include "base/XmlText.h"
#include "host/services/HostFrame.h"
#include "host/services/Texts.h"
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

bool refuse(const CString& path) {
    RizuriDA::vyCAL_printf(RizuriDA::resourceFileDllString(TextId::CannotCreateFile), path);
    return false;
}

/// Replaces the file as VyTextFile::write does. Lines that XML cannot hold leave the old file.
bool writeFile(const CString& path, const XmlText& text) {
    ReplacementFile file;
    if (text.refused() || !file.create(path))
        return refuse(path);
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
    if (!std::ranges::all_of(nodes, [](const VyTreeNode* node) { return isPlainNode(*node); })) {
        for (VyTreeNode* node : nodes)
            node->xmlOut(data);
        return writeDocument(document, path);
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
    return writeFile(path, text);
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
