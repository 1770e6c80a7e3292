#include "dialogs/parameters/VyEditParameters.h"

#include "base/VyResourceTool.h"
#include "dialogs/input/CXFrameLineInput.h"
#include "dialogs/parameters/CEditParameters.h"
#include "dialogs/parameters/CEditParametersData.h"
#include "dialogs/parameters/ParameterMessages.h"
#include "host/drawing/VyParameter.h"
#include "host/services/Checksums.h"
#include "host/services/Texts.h"

#include <cwctype>
#include <unordered_map>

using namespace RizuriDA;

namespace {

/// The entries of one table by key, without regard to case.
class KeyIndex {
public:
    explicit KeyIndex(const VyTreeNode& table) {
        for (VyParameterEntry* entry : table.leaves().all<VyParameterEntry>())
            m_entries.emplace(folded(entry->getKey()), entry);
    }
    VyParameterEntry* find(const CString& key) const {
        const auto found = m_entries.find(folded(key));
        return found == m_entries.end() ? nullptr : found->second;
    }
    void add(VyParameterEntry* entry) { m_entries[folded(entry->getKey())] = entry; }

    static std::wstring folded(const CString& text) {
        std::wstring key(text.GetString(), static_cast<size_t>(text.GetLength()));
        for (wchar_t& character : key)
            character = toLower(character);
        return key;
    }

private:
    std::unordered_map<std::wstring, VyParameterEntry*> m_entries;
};

VyParameterEntry* entryWithKey(const VyTreeNode& table, const CString& key) {
    for (VyParameterEntry* entry : table.leaves().all<VyParameterEntry>()) {
        if (entry->getKey().CompareNoCase(key) == 0)
            return entry;
    }
    return nullptr;
}

bool startsWithLetter(const CString& key) {
    return !key.IsEmpty() && std::iswalpha(key[0]);
}

} // namespace

VyEditParameters::VyEditParameters() {
    m_tables.insertNode(m_currentTable);
}

VyEditParameters::~VyEditParameters() {
    m_tableless.clear(true);
}

void VyEditParameters::readParameters() {
    readFromDrawing();
}

void VyEditParameters::readFromDrawing() {
    m_tables.clear();
    m_tableless.clear(true);
    VyList list;
    getParameterList(list);
    // A later variable with the key of an earlier one of its table takes its place, as the database's insertion
    // would have it; the index spares that insertion its walk through the table.
    std::unordered_map<std::wstring, std::pair<VyTreeNode*, KeyIndex>> tables;
    for (VyListReference* reference : list.all<VyListReference>()) {
        const VyParameter* variable = VyParameter::cast_c(reference->getReference());
        if (!variable)
            continue;
        if (variable->getTableName().IsEmpty()) {
            keepTableless(variable);
            continue;
        }
        const std::wstring tableKey = KeyIndex::folded(variable->getTableName());
        auto known = tables.find(tableKey);
        if (known == tables.end()) {
            VyTreeNode* table = m_tables.searchNode(variable->getTableName());
            if (!table) {
                m_tables.insertNode(variable->getTableName());
                table = m_tables.searchNode(variable->getTableName());
            }
            known = tables.emplace(tableKey, std::pair<VyTreeNode*, KeyIndex>(table, KeyIndex(*table))).first;
        }
        auto& [table, keys] = known->second;
        auto entry = std::make_unique<VyParameterEntry>(variable->getName(), variable->getValue(), false);
        entry->setReferenceCode(static_cast<unsigned>(variable->getIdentifier()));
        if (VyParameterEntry* earlier = keys.find(entry->getKey())) {
            table->removeLeaf(earlier);
            delete earlier;
        }
        keys.add(entry.get());
        table->insert(entry.release());
    }
    list.clear(true);
}

void VyEditParameters::keepTableless(const VyListElement* variable) {
    if (const VyParameter* source = VyParameter::cast_c(variable))
        m_tableless.append(std::make_unique<VyParameter>(source->getIdentifier(), source->getTableName(),
                                                         source->getName(), source->getValue()));
}

void VyEditParameters::writeToDrawing() {
    VyList variables;
    for (VyTreeNode* table : m_tables.nodes().all<VyTreeNode>()) {
        for (VyParameterEntry* entry : table->leaves().all<VyParameterEntry>())
            variables.append(std::make_unique<VyParameter>(static_cast<int>(entry->getReferenceCode()),
                                                           table->getName(), entry->getKey(), entry->getData()));
    }
    // Variables without a table are none of the editor's business; they go back as they came.
    VyList references;
    for (VyListElement* variable : variables.all<VyListElement>())
        references.append(std::make_unique<VyListReference>(variable));
    for (VyListElement* variable : m_tableless.all<VyListElement>())
        references.append(std::make_unique<VyListReference>(variable));
    setFromParameterList(references);
    references.clear(true);
    variables.clear(true);
}

void VyEditParameters::checkAllDirtyFlags(WBArray<int>& codes) {
    for (VyTreeNode* table : m_tables.nodes().all<VyTreeNode>()) {
        const KeyIndex keys(*table);
        for (VyParameterEntry* entry : table->leaves().all<VyParameterEntry>()) {
            if (entry->isChanged()) {
                codes.append(static_cast<int>(entry->getReferenceCode()));
                continue;
            }
            WBArray<int> found;
            WBArray<CString> names;
            CheckDependantCRCs(entry->getData(), found, names);
            for (const int code : found) {
                const VyParameter* variable = getParameter(code);
                const VyParameterEntry* used = variable ? keys.find(variable->getName()) : nullptr;
                if (used && used->isChanged()) {
                    entry->setChanged(true);
                    codes.append(static_cast<int>(entry->getReferenceCode()));
                    break;
                }
            }
        }
    }
}

void VyEditParameters::clearAllDirtyFlags() {
    for (VyTreeNode* table : m_tables.nodes().all<VyTreeNode>()) {
        for (VyParameterEntry* entry : table->leaves().all<VyParameterEntry>())
            entry->setChanged(false);
    }
    writeToDrawing();
}

void VyEditParameters::checkTable() {}

VyTreeNode* VyEditParameters::getFirstTable() const {
    return m_tables.getFirstNode();
}

VyTreeNode* VyEditParameters::getTable(const CString& name) const {
    return name.IsEmpty() ? nullptr : m_tables.searchNode(name);
}

bool VyEditParameters::checkCRC(VyParameterEntry* entry, const CString& tableName) const {
    if (!entry)
        return false;
    const CString reference = !tableName.IsEmpty() && tableName != m_currentTable
                                  ? CString::formatted(L"%s.%s", tableName.GetString(), entry->getKey().GetString())
                                  : entry->getVariableName(m_currentTable);
    entry->setReferenceCode(static_cast<unsigned>(getCRC2(reference)));
    return true;
}

CString VyEditParameters::askTableName() {
    CXFrameLineInput input(parameterText(TextId::TableNamePrompt) + L":", parameterText(TextId::NewTableTitle), 0);
    return input.DoModal() == IDOK ? input.getSelection() : CString();
}

VyTreeNode* VyEditParameters::addTable(const CString& name, bool ask) {
    CString tableName = name;
    if (ask && tableName.IsEmpty())
        tableName = askTableName();
    if (tableName.IsEmpty())
        return nullptr;
    if (m_tables.searchNode(tableName)) {
        if (ask)
            tellUser(parameterText(TextId::TableExists), parameterText(TextId::NewTableTitle), MB_ICONEXCLAMATION);
        return nullptr;
    }
    auto table = std::make_unique<VyTreeNode>(tableName);
    VyTreeNode* added = table.get();
    m_tables.insert(table.release());
    return added;
}

VyParameterEntry* VyEditParameters::addData(VyTreeNode* table, VyParameterEntry* entry) {
    if (!table)
        return nullptr;
    const CString shownKey = entry ? entry->getKey() : CString();
    const CString shownData = entry ? entry->getData() : CString();
    CEditParametersData dialog(this, shownKey, shownData);
    if (dialog.DoModal() != IDOK)
        return nullptr;
    const CString key = dialog.getKey();
    const CString data = dialog.getData();
    const bool changed = key != shownKey || data != shownData;
    if (key.IsEmpty() || data.IsEmpty() || !startsWithLetter(key))
        return nullptr;
    if (VyParameterEntry* existing = entryWithKey(*table, key)) {
        if (!changed)
            return nullptr;
        existing->setData(data);
        existing->setChanged(true);
        return existing;
    }
    auto added = std::make_unique<VyParameterEntry>(key, data, changed);
    VyParameterEntry* made = added.get();
    table->insert(added.release());
    checkCRC(made, table->getName());
    return made;
}

VyParameterEntry* VyEditParameters::addData(VyTreeNode* table, const CString& key, const CString& data) {
    if (!table || key.IsEmpty() || data.IsEmpty())
        return nullptr;
    if (VyParameterEntry* existing = entryWithKey(*table, key)) {
        existing->setData(data);
        return existing;
    }
    auto added = std::make_unique<VyParameterEntry>(key, data, true);
    VyParameterEntry* made = added.get();
    table->insert(added.release());
    checkCRC(made, table->getName());
    return made;
}

bool VyEditParameters::deleteData(VyParameterEntry* entry, bool ask) {
    if (!entry)
        return false;
    if (ask) {
        const CString question =
            CString::formatted(parameterText(TextId::DeleteVariableQuestion).GetString(), entry->getKey().GetString()) +
            L"\r\n" + parameterText(TextId::DeleteVariableNote);
        if (!askYesNo(question, parameterText(TextId::DeleteVariableCaption)))
            return false;
    }
    m_tables.removeLeaf(entry);
    delete entry;
    return true;
}

bool VyEditParameters::deleteTable(VyTreeNode* table, bool ask) {
    if (!table)
        return false;
    if (table->getName().CompareNoCase(m_currentTable) == 0) {
        if (ask)
            tellUser(parameterText(TextId::CurrentTableStays), parameterText(TextId::DeleteTableCaption),
                     MB_ICONEXCLAMATION);
        return false;
    }
    if (ask) {
        const CString question =
            CString::formatted(parameterText(TextId::DeleteTableQuestion).GetString(), table->getName().GetString()) +
            L"\r\n" + parameterText(TextId::DeleteTableNote);
        if (!askYesNo(question, parameterText(TextId::DeleteTableCaption)))
            return false;
    }
    m_tables.removeNode(table);
    delete table;
    return true;
}

bool VyEditParameters::runEditor(int mode, CString* selection) {
    const VyResourceTool library(CString(L"VyCommonBase.dll"));
    CEditParameters editor(this, mode);
    const bool ok = editor.DoModal() == IDOK;
    if (ok && selection)
        *selection = editor.getSelection();
    return ok;
}

void VyEditParameters::editParameters() {
    if (m_editingBlocked)
        return;
    readFromDrawing();
    if (!m_tables.searchNode(m_currentTable))
        m_tables.insertNode(m_currentTable);
    if (runEditor(0, nullptr))
        writeToDrawing();
}

CString VyEditParameters::selectParameter(int mode, bool read) {
    if (m_editingBlocked)
        return {};
    if (read)
        readFromDrawing();
    CString selection;
    return runEditor(mode, &selection) ? selection : CString();
}
