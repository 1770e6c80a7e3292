// The construction-data file of the parameter editor: the tables as an XML document.

#include "base/VyTextFile.h"
#include "base/VyXMLFile.h"
#include "base/XmlText.h"
#include "dialogs/parameters/VyEditParameters.h"
#include "platform/core/CException.h"

namespace {

// Written as the root's name, but loadFromXML itself goes by the Type in the header and does not
// compare this.
const wchar_t* const RootElement = L"WB3DConstrucionData";
const wchar_t* const DataType = L"WB3D_PCDT";
const wchar_t* const FormatVersion = L"1";

// The document's reader takes no markup inside a text, so names, keys and data carry their angle brackets as
// references. An ampersand stays as it is, as files written before and the drawings that read them expect.
constexpr std::wstring_view Escaped = L"<>";

CString escaped(const CString& text) {
    return escapedXml(text, Escaped);
}

CString unescaped(const CString& text) {
    return unescapedXml(text, Escaped);
}

// A missing element gives an empty text, so callers can test for empty without checking the
// element first.
CString itemOf(const VyXMLChildEntry* element, const wchar_t* name) {
    CString value;
    if (element)
        element->getData(name, value);
    return value;
}

} // namespace

// Writes a header for the set, then for each table an element with its own header and one Standard
// element per variable. The names and nesting must match what loadFromXML looks for.
bool VyEditParameters::saveToXML(const CString& path) const {
    VyXMLFile document;
    document.setRootKey(RootElement);
    VyXMLChildEntry* root = document.getRoot();
    VyXMLChildEntry* header = root->addChild(L"Header");
    header->addData(L"Version", FormatVersion);
    header->addData(L"Description", L"Parametric construction data set");
    header->addData(L"Application", L"Vantrell");
    header->addData(L"Type", DataType);
    // The loader does not read this count or ParameterCount; it walks the elements that are there.
    header->addData(L"TableCount", CString::formatted(L"%d", m_tables.getNumNodes()));
    for (const VyTreeNode* table : m_tables.nodes().all<VyTreeNode>()) {
        VyXMLChildEntry* element = root->addChild(L"Table");
        VyXMLChildEntry* tableHeader = element->addChild(L"Header");
        tableHeader->addData(L"Version", FormatVersion);
        tableHeader->addData(L"Description", L"Parametric construction data table");
        tableHeader->addData(L"Name", escaped(table->getName()));
        tableHeader->addData(L"ParameterCount", CString::formatted(L"%d", table->getNumLeaves()));
        for (const VyParameterEntry* entry : table->leaves().all<VyParameterEntry>()) {
            VyXMLChildEntry* parameter = element->addChild(L"Standard");
            parameter->addData(L"Version", FormatVersion);
            parameter->addData(L"Key", escaped(entry->getKey()));
            parameter->addData(L"Data", escaped(entry->getData()));
        }
    }
    return writeDocument(document, path);
}

// Works in two stages: whatever can reject the file comes first, and only then are the current
// tables replaced. A false result therefore leaves them untouched.
bool VyEditParameters::loadFromXML(const CString& path) {
    VyTextFile file;
    VyXMLFile document;
    try {
        if (!file.read(path) || !document.copyContentFrom(&file))
            return false;
    } catch (const CException&) {
        return false;
    }
    // Case does not matter, so a type of wb3d_pcdt is accepted too. Without a Type the text is
    // empty and the file is refused.
    const VyXMLChildEntry* header = document.getChild(L"Header");
    if (!header || itemOf(header, L"Type").CompareNoCase(DataType) != 0)
        return false;
    // The old tables go here. A valid file without tables still returns true and leaves the editor
    // with none.
    m_tables.clear();
    // The root also holds the set's own Header, so children other than Table are passed over. A
    // table without a name is skipped with its variables.
    for (const VyXMLChildEntry* element : document.getRoot()->nodes().all<VyXMLChildEntry>()) {
        if (!element->isChild(L"Table"))
            continue;
        const CString name = unescaped(itemOf(element->getChild(L"Header"), L"Name"));
        if (name.IsEmpty())
            continue;
        auto table = std::make_unique<VyTreeNode>(name);
        for (const VyXMLChildEntry* parameter : element->nodes().all<VyXMLChildEntry>()) {
            if (!parameter->isChild(L"Standard"))
                continue;
            const CString key = unescaped(itemOf(parameter, L"Key"));
            const CString data = unescaped(itemOf(parameter, L"Data"));
            // Only the incomplete variable is dropped; its table is still added, even if it ends
            // up with no variables.
            if (key.IsEmpty() || data.IsEmpty())
                continue;
            auto entry = std::make_unique<VyParameterEntry>(key, data, false);
            // The entry is not in the table yet, so the table's name is passed along.
            checkCRC(entry.get(), name);
            table->insert(entry.release());
        }
        // Inserted once it is filled; until then the unique_ptr owns the table.
        m_tables.insert(table.release());
    }
    return true;
}
