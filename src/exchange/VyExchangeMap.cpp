// The exchange map's tree, its dimension systems and modes, and its hash tables and ordered maps.

#include "exchange/VyExchangeMap.h"

#include "exchange/ExchangeEntryIndex.h"
#include "exchange/ExchangeInsertionIndex.h"
#include "exchange/ExchangeNames.h"
#include "host/drawing/WorkingDrawing.h"
#include "host/services/HostFrame.h"
#include "host/services/Texts.h"

using namespace exchange;

// During a bulk fill the insertion index does the whole job. Otherwise the entry index is tried
// first, and the tree inserts only if that answers false, so an entry never goes in twice. On
// false the entry is still the caller's, which is why callers release their pointer only after
// true.
bool VyExchangeMap::insertReplacing(VyExchangeMapEntry* entry, const CString& nodeName) {
    if (m_insertionIndex)
        return m_insertionIndex->insert(entry, nodeName);
    return m_entryIndex->insert(entry, nodeName) || m_database->insertLeaf(entry, nodeName);
}

VyExchangeMap::VyExchangeMap()
    : m_database(std::make_unique<VyDatabase>()), m_entryIndex(std::make_unique<EntryIndex>(*this)) {
    for (Table* table : {&m_internalTable, &m_inputTable, &m_outputTable[0], &m_outputTable[1]})
        table->reserve(TableBuckets);
    // The base system starts as 0, so a metric drawing causes no rebuild here, while an imperial
    // one rebuilds from the still empty tree. Called from the constructor, rebuild is this class's
    // own, not an override.
    setDimensionSystem(RizuriDA::getDimensionSystem());
}

// Defined here because deleting the entry index needs its complete class, which the header only
// declares.
VyExchangeMap::~VyExchangeMap() = default;

// Both systems are set before rebuild, which reads them to decide which output table takes which
// name.
void VyExchangeMap::setDimensionSystem(int system) {
    if (system == 0) {
        const bool wasMetric = m_baseSystem == 0;
        m_baseSystem = 0;
        m_otherSystem = 1;
        if (!wasMetric)
            rebuild();
    } else if (system == 1) {
        m_baseSystem = 1;
        m_otherSystem = 0;
        rebuild();
    }
}

int VyExchangeMap::getBaseDimensionSystem() {
    // The value is used as an index into the two output tables, so anything but 0 or 1 is reported
    // and put back to metric.
    if (m_baseSystem != 0 && m_baseSystem != 1) {
        RizuriDA::vyCAL_printf(L"%s", RizuriDA::resourceFileDllString(TextId::ExchangeBaseSystemInvalid).GetString());
        m_baseSystem = 0;
    }
    return m_baseSystem;
}

int VyExchangeMap::getOtherDimensionSystem() {
    // As for the base system, but the fallback is imperial.
    if (m_otherSystem != 0 && m_otherSystem != 1) {
        RizuriDA::vyCAL_printf(L"%s", RizuriDA::resourceFileDllString(TextId::ExchangeOtherSystemInvalid).GetString());
        m_otherSystem = 1;
    }
    return m_otherSystem;
}

void VyExchangeMap::setMappingMode(int mode) {
    // A mode out of range is ignored and the former one stays.
    if (mode >= 0 && mode <= 4)
        m_mappingMode = mode;
}

void VyExchangeMap::setUpdateMode(int mode) {
    // Of the accepted values, update treats only 1 specially: it then fills in partner names from
    // the catalogues and shape files.
    if (mode >= 0 && mode <= 4)
        m_updateMode = mode;
}

void VyExchangeMap::setSelectionTitles(const CString& sectionTitle, const CString& materialTitle) {
    m_sectionTitle = sectionTitle;
    m_materialTitle = materialTitle;
}

// The tree.

VyTreeNode* VyExchangeMap::getNode(const CString& name) const {
    return name.IsEmpty() ? m_database->getFirstNode() : m_database->searchNode(name);
}

VyExchangeMapEntry* VyExchangeMap::getEntry(const CString& nodeName, const CString& entryName) const {
    const VyTreeNode* node = m_database->searchNode(nodeName);
    if (!node)
        return nullptr;
    if (entryName.IsEmpty())
        return VyExchangeMapEntry::cast(node->getFirstLeaf());
    return entryIn(node, entryName);
}

CString VyExchangeMap::getFile(CString& description) const {
    CString name;
    m_database->getName(name, description);
    return m_database->getFileName();
}

void VyExchangeMap::getTypeList(CStringList& types) const {
    for (const VyTreeNode* node : m_database->nodes().all<VyTreeNode>()) {
        const VyExchangeMapEntry* first = VyExchangeMapEntry::cast(node->getFirstLeaf());
        // A node without entries adds no type, and a type shared by several nodes is listed once.
        if (first && !types.Find(first->getType()))
            types.AddTail(first->getType());
    }
}

void VyExchangeMap::removeNode(const CString& name) {
    // Works on the tree; the hash tables go on answering with the node's names until the next
    // rebuild.
    m_database->clearNode(name);
}

VyExchangeMapEntry* VyExchangeMap::addNewEntry(const CString& nodeName, const CString& metric, const CString& imperial,
                                               const CString& type, const CString& exchangeName,
                                               const CString& importName) {
    if (nodeName.IsEmpty() || metric.IsEmpty())
        return nullptr;
    auto entry = std::make_unique<VyExchangeMapEntry>(this, metric, imperial);
    // The entry is inserted with its names alone. Type, catalog and partners follow once it has
    // its place, so a refused entry is simply dropped.
    if (!insertReplacing(entry.get(), nodeName))
        return nullptr;
    VyExchangeMapEntry* inserted = entry.release();
    inserted->setType(type);
    inserted->setCatalog(nodeName);
    // The exchange name goes in first because rebuild takes the first partner for the output
    // tables. The import name serves for output only when there is no exchange name.
    if (!exchangeName.IsEmpty())
        inserted->append(exchangeName, {}, {});
    if (!importName.IsEmpty())
        inserted->append(importName, {}, {});
    return inserted;
}

bool VyExchangeMap::addNewEntry(const VyExchangeMapEntry* entry, const CString& nodeName) {
    if (!entry)
        return false;
    auto copy = std::make_unique<VyExchangeMapEntry>();
    copy->copyFrom(entry);
    // Ties the copy to this map, whatever map the source entry is linked to.
    copy->linkTo(this);
    if (!insertReplacing(copy.get(), nodeName.IsEmpty() ? entry->getCatalog() : nodeName))
        return false;
    copy.release();
    return true;
}

VyExchangeMapEntry* VyExchangeMap::addMirroredEntry(const VyExchangeMapEntry* entry) {
    // A mirrored entry would be its own twin, and inserting it would replace and delete it; an existing twin keeps
    // the partner names that were given to it.
    if (!entry || entry->getIsMirrored() || entry->getNodeName().IsEmpty() || entry->getMetricInternal().IsEmpty())
        return nullptr;
    auto mirrored =
        std::make_unique<VyExchangeMapEntry>(this, entry->getMetricInternal(), entry->getImperialInternal());
    mirrored->setType(entry->getType());
    mirrored->setMirrored(true);
    for (const VyExchangeData* partner : entry->getTranslatedName().all<VyExchangeData>())
        mirrored->append(partner->getName(), partner->getType(), partner->getOrganization());
    const CString nodeName = entry->getNodeName();
    // The twin is looked for before inserting, and insertLeaf is called directly, since
    // insertReplacing would put the new entry in place of an existing one. Type and mirrored flag
    // must be set by now, so that the comparison sees the finished twin.
    if (entry->getNode()->getEqualTo(mirrored.get()) || !m_database->insertLeaf(mirrored.get(), nodeName))
        return nullptr;
    mirrored->setCatalog(nodeName);
    return mirrored.release();
}

// The tables.

void VyExchangeMap::rebuild() {
    // Sized for the whole tree at once, so that filling the tables never spreads their entries anew.
    size_t entries = 0;
    size_t partners = 0;
    for (const VyTreeNode* node : m_database->nodes().all<VyTreeNode>()) {
        for (const VyExchangeMapEntry* entry : node->leaves().all<VyExchangeMapEntry>()) {
            ++entries;
            partners += static_cast<size_t>(entry->count());
        }
    }
    for (Table* table : {&m_internalTable, &m_inputTable, &m_outputTable[0], &m_outputTable[1]})
        table->clear();
    // Each entry writes two internal names, one input name per partner and at most one output name
    // per system. With 10,000 entries the internal table gets room for 20,000 names, while each
    // output table keeps the minimum of 15,013.
    m_internalTable.reserve(std::max<size_t>(TableBuckets, 2 * entries));
    m_inputTable.reserve(std::max<size_t>(TableBuckets, partners));
    for (Table& table : m_outputTable)
        table.reserve(std::max<size_t>(TableBuckets, entries));
    // The last write wins in these tables, so "Material" is held back: a name that both a section
    // and a material use then leads to the material.
    for (VyTreeNode* node : m_database->nodes().all<VyTreeNode>()) {
        if (!equalNoCase(node->getName(), MaterialNode))
            rebuild(node, false);
    }
    if (VyTreeNode* materials = m_database->searchNode(MaterialNode))
        rebuild(materials, false);
}

// Take an entry with name A, other name B and partners P and Q, with base system 0. Output table 0
// gets A to P, output table 1 gets B to P, the input table gets P and Q to A, and the internal
// table gets A and B to A. Q is understood on input but never written on output.
void VyExchangeMap::rebuild(VyTreeNode* node, bool) {
    const int base = getBaseDimensionSystem();
    const int other = getOtherDimensionSystem();
    for (const VyExchangeMapEntry* entry : node->leaves().all<VyExchangeMapEntry>()) {
        const CString name = entry->getName();
        const CString otherName = entry->getOtherName();
        // An entry without partners goes into the internal table only, so a lookup can still tell
        // that its name is known.
        if (const VyExchangeData* first = entry->firstPartner()) {
            m_outputTable[base][name] = first->getName();
            m_outputTable[other][otherName] = first->getName();
            for (const VyExchangeData* partner : entry->getTranslatedName().all<VyExchangeData>())
                m_inputTable[partner->getName()] = name;
        }
        m_internalTable[name] = name;
        m_internalTable[otherName] = name;
    }
}

void VyExchangeMap::rebuildMap() {
    for (VyTreeNode* node : m_database->nodes().all<VyTreeNode>())
        buildMap(node);
}

// Internal keys hold type, name and node name; partner keys hold type, name and organization.
// Since emplace keeps a key that is there already, the first entry in node order wins, unlike in
// the hash tables.
void VyExchangeMap::buildMap(VyTreeNode* node) {
    const CString nodeName = node->getName();
    for (const VyExchangeMapEntry* entry : node->leaves().all<VyExchangeMapEntry>()) {
        const VyExchangeMapData internal(entry->getType(), entry->getName(), nodeName);
        const VyExchangeData* first = entry->firstPartner();
        // Entries without a partner are recorded under an empty key, so partnerToInternal holds
        // only the first of them.
        const VyExchangeMapData firstKey =
            first ? VyExchangeMapData(first->getType(), first->getName(), first->getOrganization())
                  : VyExchangeMapData();
        m_internalToPartner.emplace(internal, firstKey);
        m_partnerToInternal.emplace(firstKey, internal);
        for (const VyExchangeData* partner : entry->getTranslatedName().all<VyExchangeData>()) {
            // The first partner was entered above.
            if (partner != first)
                m_partnerToInternal.emplace(
                    VyExchangeMapData(partner->getType(), partner->getName(), partner->getOrganization()), internal);
        }
    }
}

void VyExchangeMap::SetMappedEntry(const CString& partnerName, const CString& internalName) {
    // Replaces an earlier answer for the same partner name, but only in the input table; the tree
    // isn't touched.
    m_inputTable[partnerName] = internalName;
}

void VyExchangeMap::SetUnknownSectionTableMap(const CString& partnerName, const CString& organization,
                                              const CString& internalName, const CString& file) {
    // The third text is the organization in the key but the file in the value.
    m_unknownSectionTable.emplace(VyExchangeMapData(StandardSectionType, partnerName, organization),
                                  VyExchangeMapData(StandardSectionType, internalName, file));
}

bool VyExchangeMap::isKeyValid(const VyExchangeMapData& key) const {
    // Walks the whole table because the map's own search ignores case: it would take "hea 200" for
    // a recorded "HEA 200".
    for (const auto& [recorded, value] : m_unknownSectionTable) {
        if (recorded.isIdenticalTo(key))
            return true;
    }
    return false;
}
