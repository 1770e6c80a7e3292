// The name lookups of the exchange map: a translation through the hash tables, and on a miss a collected name, a
// question to the user or the name itself.

#include "exchange/ExchangeEntryIndex.h"
#include "exchange/ExchangeNames.h"
#include "exchange/VyExchangeMap.h"

using namespace exchange;

namespace {

// Names of these two kinds alone get a spelling variant and a file in the lookups below.
bool isSectionKind(int kind) {
    return kind == ExchangeCollectedSection || kind == ExchangeSection;
}

/// The other spelling of a section's dimensions: "2x3" for "2X3" and back. Empty when the name has none, when its
/// only "x" stands first or when it has both cases.
CString sectionVariant(const CString& name) {
    // Find gives -1 for a missing letter and 0 for one at the start. Only the first place counts:
    // "2x3x4" becomes "2X3X4", but "x2x3" gets no variant.
    const int lower = name.Find(L'x');
    const int upper = name.Find(L'X');
    CString variant = name;
    if (lower >= 1 && upper < 0) {
        variant.Replace(L'x', L'X');
        return variant;
    }
    if (lower < 0 && upper >= 1) {
        variant.Replace(L'X', L'x');
        return variant;
    }
    return {};
}

/// The value of the first key found in the table, the name before its variant.
const CString* lookUp(const VyExchangeMap::Table& table, const CString& name, const CString& variant) {
    // The result is a pointer so that a miss differs from a stored empty text. An empty variant
    // means there is none and is not looked up.
    if (const CString* found = table.find(name))
        return found;
    return variant.IsEmpty() ? nullptr : table.find(variant);
}

} // namespace

// Both ways give the first entry of that name without regard to case. The index may answer only
// after a successful refresh; when it cannot follow the tree, the node's leaves are walked
// instead. A null node, as from a search for a missing one, gives null.
VyExchangeMapEntry* VyExchangeMap::entryIn(const VyTreeNode* node, const CString& name) const {
    if (!node)
        return nullptr;
    if (m_entryIndex->refresh())
        return m_entryIndex->inNode(node, name);
    for (VyExchangeMapEntry* entry : node->leaves().all<VyExchangeMapEntry>()) {
        if (equalNoCase(entry->getName(), name))
            return entry;
    }
    return nullptr;
}

// Material entries are left out, so a material that shares a section's name is not taken for it.
VyExchangeMapEntry* VyExchangeMap::sectionEntry(const CString& name) const {
    if (m_entryIndex->refresh())
        return m_entryIndex->inSections(name);
    for (const VyTreeNode* node : m_database->nodes().all<VyTreeNode>()) {
        if (equalNoCase(node->getName(), MaterialNode))
            continue;
        if (VyExchangeMapEntry* entry = entryIn(node, name))
            return entry;
    }
    return nullptr;
}

// Sections are confined to the current organization's node only when the caller wants that and
// m_isYotCommand is set; otherwise the nodes other than the material one are searched. Other kinds
// have no entry, so an answer for them cannot be remembered in the tree.
VyExchangeMapEntry* VyExchangeMap::entryOfName(int kind, const CString& name, bool yotNode) const {
    switch (kind) {
    case ExchangeCollectedSection:
    case ExchangeSection:
        return yotNode && m_isYotCommand ? entryIn(m_database->searchNode(currentOrganization), name)
                                         : sectionEntry(name);
    case ExchangeMaterial: return entryIn(m_database->searchNode(MaterialNode), name);
    case ExchangeBolt: return entryIn(m_database->searchNode(BoltNode), name);
    default: return nullptr;
    }
}

CString VyExchangeMap::sectionFile(const CString& name) const {
    const VyExchangeMapEntry* entry = sectionEntry(name);
    return entry ? entry->getFile() : CString();
}

void VyExchangeMap::addUnknownSection(const CString& name) {
    // The organization is part of the text, so one name is collected separately for each
    // organization.
    const CString text = name + UnknownSeparator + currentOrganization;
    if (!name.IsEmpty() && !m_unknownSections.Find(text))
        m_unknownSections.AddTail(text);
}

// Translates an internal name to the partner's. The base system's table is tried with the name and
// its variant before the other system's: "2x3", then "2X3", then both again. On a miss the user is
// asked if allowed; without an answer the name itself is the partner and the result is false.
bool VyExchangeMap::mapToOutput(int kind, CString name, CString& partner, CString& file, bool& cancel, bool ask) {
    file.Empty();
    const CString variant = isSectionKind(kind) ? sectionVariant(name) : CString();
    const CString* found = lookUp(m_outputTable[getBaseDimensionSystem()], name, variant);
    if (!found)
        found = lookUp(m_outputTable[getOtherDimensionSystem()], name, variant);
    if (found) {
        partner = *found;
    } else {
        CString answer;
        bool remember = false;
        if (!ask || !getUnknown(kind, name, answer, remember, cancel)) {
            partner = name;
            return false;
        }
        partner = answer;
        // The answer enters the table even when it is not to be remembered, so the next lookup of
        // this name finds it without a question.
        m_outputTable[getBaseDimensionSystem()][name] = answer;
        if (remember) {
            VyExchangeMapEntry* entry = entryOfName(kind, name, false);
            // The map counts as changed only when the entry took the new partner.
            if (entry && entry->append(answer, {}, {}))
                m_changed = true;
        }
    }
    if (isSectionKind(kind))
        file = sectionFile(name);
    return true;
}

// Translates a partner's name to the internal one. The internal table comes second, so that a name
// can also be found there when no partner name matches.
bool VyExchangeMap::mapFromInput(int kind, CString name, CString& internal, CString& file, bool& cancel, bool ask,
                                 bool collect) {
    file.Empty();
    const CString variant = isSectionKind(kind) ? sectionVariant(name) : CString();
    const CString* found = lookUp(m_inputTable, name, variant);
    if (!found)
        found = lookUp(m_internalTable, name, variant);
    if (found) {
        // Collecting replaces the question for these two kinds only; bolts and ExchangeSection go
        // on to the question even when collect is set.
        internal = *found;
    } else if (collect && (kind == ExchangeCollectedSection || kind == ExchangeMaterial)) {
        if (kind == ExchangeCollectedSection) {
            addUnknownSection(name);
        } else if (const CString text = name + UnknownSeparator + NoOrganization;
                   !name.IsEmpty() && !m_unknownMaterials.Find(text)) {
            m_unknownMaterials.AddTail(text);
        }
        internal = name;
        return false;
    } else {
        CString answer;
        bool remember = false;
        if (!ask || !getUnknown(kind, name, answer, remember, cancel)) {
            internal = name;
            return false;
        }
        internal = answer;
        m_inputTable[name] = answer;
        if (remember) {
            // The roles are reversed from mapToOutput: the answer is the internal name that finds
            // the entry, and the name that was read becomes its partner.
            VyExchangeMapEntry* entry = entryOfName(kind, answer, true);
            if (entry && entry->append(name, {}, {}))
                m_changed = true;
        }
    }
    if (isSectionKind(kind)) {
        // The mirror mark is taken out for the file lookup only; the internal name handed back
        // keeps it.
        CString plain = internal;
        plain.Replace(mirrorMark(), L"");
        file = sectionFile(plain);
    }
    return true;
}

// Asks without looking in the tables first. A remembered partner goes to the top of the entry's
// list, where the other lookups append it. For a bolt the answer enters the table only.
bool VyExchangeMap::mapUnknown(int kind, CString name, CString& partner, CString&, bool& cancel) {
    bool remember = false;
    if (!getUnknown(kind, name, partner, remember, cancel))
        return false;
    m_outputTable[getBaseDimensionSystem()][name] = partner;
    if (remember) {
        VyExchangeMapEntry* entry = nullptr;
        if (kind == ExchangeMaterial)
            entry = entryIn(m_database->searchNode(MaterialNode), name);
        else if (kind != ExchangeBolt)
            entry = sectionEntry(name);
        if (entry && entry->insertTop(partner, {}, {}))
            m_changed = true;
    }
    return true;
}

bool VyExchangeMap::mapFromUnknownYotInput(int kind, CString name, CString organization, CString& internal,
                                           CString& file, bool&, bool) {
    file.Empty();
    // Name and organization must match exactly, letter case included. A value lacking its name or
    // its file is passed over, so such a section still counts as unknown.
    for (const auto& [key, value] : m_unknownSectionTable) {
        if (key.name == name && key.qualifier == organization && key.type == StandardSectionType &&
            !value.name.IsEmpty() && !value.qualifier.IsEmpty()) {
            internal = value.name;
            file = value.qualifier;
            return true;
        }
    }
    if (kind == ExchangeCollectedSection)
        addUnknownSection(name);
    internal = name;
    return false;
}

// For callers that need no file: the one getUnknown2 may give is dropped.
bool VyExchangeMap::getUnknown(int kind, CString name, CString& answer, bool& remember, bool& cancel) {
    CString file;
    return getUnknown2(kind, name, file, answer, remember, cancel);
}
