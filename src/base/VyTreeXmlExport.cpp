// The generic XML export of the record tree. Names and texts come from the user, so they are escaped here, unlike what
// callers of the document itself put in.

#include "base/VyDatabase.h"
#include "base/VyTextFile.h"
#include "base/VyXMLFile.h"
#include "platform/core/Encoding.h"

namespace {

CString escaped(const CString& text) {
    CString result;
    for (const wchar_t character : text) {
        switch (character) {
        case L'&': result += L"&amp;"; break;
        case L'<': result += L"&lt;"; break;
        case L'>': result += L"&gt;"; break;
        case L'"': result += L"&quot;"; break;
        case L'\'': result += L"&apos;"; break;
        default: result += character;
        }
    }
    return result;
}

void addText(VyXMLChildEntry* element, const wchar_t* name, const CString& text) {
    element->addData(name, escaped(text));
}

void addNumber(VyXMLChildEntry* element, const wchar_t* name, const wchar_t* format, auto number) {
    element->addData(name, CString::formatted(format, number));
}

void addClass(VyXMLChildEntry* element, const CObject& object) {
    VyXMLChildEntry* described = element->addChild(L"RTOBJClass");
    const CRuntimeClass* runtimeClass = object.GetRuntimeClass();
    addText(described, L"Class", decodeText(runtimeClass->m_lpszClassName));
    addNumber(described, L"Schema", L"%u", runtimeClass->m_wSchema);
    addNumber(described, L"Size", L"%d", runtimeClass->m_nObjectSize);
}

const wchar_t* yesOrNo(bool flag) {
    return flag ? L"Yes" : L"No";
}

} // namespace

bool VyDatabase::xmlOut(const CString& path) {
    VyTextFile file;
    VyXMLFile document;
    document.setRootKey(L"root");
    VyXMLChildEntry* header = document.addChild(L"Header");
    VyXMLChildEntry* data = document.addChild(L"Data");
    addText(header, L"Name", m_name);
    addText(header, L"Description", m_description);
    addNumber(header, L"Version", L"%u", static_cast<unsigned>(getFileVersion()));
    for (VyTreeNode* node : m_nodes->all<VyTreeNode>())
        node->xmlOut(data);
    document.copyContentTo(&file);
    return file.write(path);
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
    addNumber(element, L"Version", L"%u", m_node->getVersion());
    addNumber(element, L"NodeCount", L"%d", m_node->getNumNodes());
    addNumber(element, L"ItemCount", L"%d", m_node->getNumLeaves());
    element->addData(L"Hidden", yesOrNo(m_node->isHidden()));
    return true;
}

bool VyTreeLeaf::xmlOut(VyXMLChildEntry* item) {
    const CString name = getName();
    if (name.IsEmpty())
        return true;
    addClass(item, *this);
    addText(item, L"Name", name);
    addNumber(item, L"Version", L"%u", m_version);
    addNumber(item, L"Index", L"%d", m_index);
    item->addData(L"Hidden", yesOrNo(m_hidden));
    return true;
}
