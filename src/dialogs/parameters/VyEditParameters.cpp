#include "dialogs/parameters/VyEditParameters.h"

#include "base/VyResourceTool.h"
#include "dialogs/input/CXFrameLineInput.h"
#include "dialogs/parameters/CEditParameters.h"
#include "dialogs/parameters/CEditParametersData.h"
#include "dialogs/parameters/ParameterMessages.h"
#include "host/drawing/VyParameter.h"
#include "host/services/Checksums.h"
#include "host/services/Texts.h"

#include <algorithm>
#include <cwctype>
#include <deque>
#include <unordered_map>

using namespace RizuriDA;

namespace {

/// Hashes and compares texts without regard to case, through pointers to texts that outlive the index.
struct FoldedHash {
    size_t operator()(const CString* text) const noexcept {
        size_t hash = 14695981039346656037ULL;
        for (const wchar_t character : *text)
            hash = (hash ^ static_cast<size_t>(foldCase(character))) * 1099511628211ULL;
        return hash;
    }
};
struct FoldedEqual {
    bool operator()(const CString* a, const CString* b) const noexcept {
        return a->GetLength() == b->GetLength() && a->CompareNoCase(*b) == 0;
    }
};

/// The entries of one table by key, without regard to case: an open-addressed table of the entries themselves, so
/// that indexing a large table costs no block for each entry. An entry's key must not change while it is listed.
class KeyIndex {
public:
    explicit KeyIndex(const VyTreeNode& table) {
        for (VyParameterEntry* entry : table.leaves().all<VyParameterEntry>()) {
            if (VyParameterEntry*& slot = slotFor(entry->getKey()); !slot)
                slot = entry;
        }
    }
    VyParameterEntry* find(const CString& key) const {
        if (m_slots.empty())
            return nullptr;
        const size_t mask = m_slots.size() - 1;
        for (size_t index = FoldedHash()(&key) & mask;; index = (index + 1) & mask) {
            VyParameterEntry* entry = m_slots[index];
            if (!entry || FoldedEqual()(&entry->getKey(), &key))
                return entry;
        }
    }
    /// The place of the entry with that key, or the empty place where it belongs; valid until the next call.
    VyParameterEntry*& slotFor(const CString& key) {
        if (2 * (m_count + 1) > m_slots.size())
            grow();
        const size_t mask = m_slots.size() - 1;
        for (size_t index = FoldedHash()(&key) & mask;; index = (index + 1) & mask) {
            VyParameterEntry*& slot = m_slots[index];
            if (!slot) {
                ++m_count;
                return slot;
            }
            if (FoldedEqual()(&slot->getKey(), &key))
                return slot;
        }
    }

private:
    void grow() {
        std::vector<VyParameterEntry*> old(std::max<size_t>(16, 2 * m_slots.size()), nullptr);
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (VyParameterEntry* entry : old) {
            if (!entry)
                continue;
            size_t index = FoldedHash()(&entry->getKey()) & mask;
            while (m_slots[index])
                index = (index + 1) & mask;
            m_slots[index] = entry;
        }
    }

    std::vector<VyParameterEntry*> m_slots;
    size_t m_count = 0;
};

/// The tables that a reading of the drawing has met, by name without regard to case.
class TableIndex {
public:
    struct Table {
        Table(CString name, VyTreeNode* node) : name(std::move(name)), node(node), keys(*node) {}
        CString name;
        VyTreeNode* node;
        KeyIndex keys;
    };

    /// The database's table of that name, made when it has none.
    Table& tableNamed(VyDatabase& tables, const CString& name) {
        // The drawing lists the variables of a table together.
        if (m_last && FoldedEqual()(&m_last->name, &name))
            return *m_last;
        if (const auto found = m_byName.find(&name); found != m_byName.end())
            return *(m_last = found->second);
        VyTreeNode* node = tables.searchNode(name);
        if (!node) {
            tables.insertNode(name);
            node = tables.searchNode(name);
        }
        Table& table = m_tables.emplace_back(name, node);
        m_byName.emplace(&table.name, &table);
        return *(m_last = &table);
    }

private:
    std::deque<Table> m_tables;
    std::unordered_map<const CString*, Table*, FoldedHash, FoldedEqual> m_byName;
    Table* m_last = nullptr;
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
    TableIndex tables;
    for (VyListReference* reference : list.all<VyListReference>()) {
        const VyParameter* variable = VyParameter::cast_c(reference->getReference());
        if (!variable)
            continue;
        if (variable->getTableName().IsEmpty()) {
            keepTableless(variable);
            continue;
        }
        TableIndex::Table& table = tables.tableNamed(m_tables, variable->getTableName());
        auto entry = std::make_unique<VyParameterEntry>(variable->getName(), variable->getValue(), false);
        entry->setReferenceCode(static_cast<unsigned>(variable->getIdentifier()));
        VyParameterEntry*& slot = table.keys.slotFor(entry->getKey());
        if (VyParameterEntry* earlier = std::exchange(slot, entry.get())) {
            table.node->removeLeaf(earlier);
            delete earlier;
        }
        table.node->insert(entry.release());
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
    // The host appends what each expression uses; the arrays only grow, so that no entry costs them a block.
    WBArray<int> used;
    WBArray<CString> names;
    for (VyTreeNode* table : m_tables.nodes().all<VyTreeNode>()) {
        const KeyIndex keys(*table);
        for (VyParameterEntry* entry : table->leaves().all<VyParameterEntry>()) {
            if (entry->isChanged()) {
                codes.append(static_cast<int>(entry->getReferenceCode()));
                continue;
            }
            const int first = used.length();
            CheckDependantCRCs(entry->getData(), used, names);
            for (int index = first; index < used.length(); ++index) {
                // A variable of another table may share a key with one of this table; only this table's own
                // variables pass their changes on.
                const VyParameter* variable = getParameter(used[index]);
                const bool ownTable = variable && variable->getTableName().CompareNoCase(table->getName()) == 0;
                const VyParameterEntry* source = ownTable ? keys.find(variable->getName()) : nullptr;
                if (source && source->isChanged()) {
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
