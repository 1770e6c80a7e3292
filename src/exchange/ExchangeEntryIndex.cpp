/*
 * Finds the entries of an exchange map by name without walking the database. Each name leads to
 * its places, sorted by the order of their nodes, so the first fitting place is the one a walk
 * would meet first. The index remembers the database, its change count and the dimension system it
 * was built for, and refresh builds it anew when one of them differs. insert changes database and
 * index together and then takes over the new change count, so its own change causes no rebuild.
 */
#include "exchange/ExchangeEntryIndex.h"

#include "exchange/ExchangeNames.h"

#include <algorithm>

using namespace exchange;

size_t VyExchangeMap::EntryIndex::NameHash::operator()(const CString& name) const noexcept {
    // FNV-1a
    size_t hash = 14695981039346656037ULL;
    // Each character is folded before it is mixed in, so names that differ only in case get the
    // same hash.
    for (const wchar_t* character = name.GetString(); *character; ++character)
        hash = (hash ^ foldCase(*character)) * 1099511628211ULL;
    return hash;
}

void VyExchangeMap::EntryIndex::Places::insert(const Place& place) {
    // An entry comes behind every entry of its node and of the nodes before it.
    if (!first.entry) {
        first = place;
        return;
    }
    // With orders 2, 0, 2 arriving in turn, the first 2 moves into further when 0 comes, and the
    // last 2 goes behind the earlier one.
    if (place.nodeOrder < first.nodeOrder) {
        further.insert(further.begin(), std::exchange(first, place));
        return;
    }
    further.insert(std::ranges::upper_bound(further, place.nodeOrder, {}, &Place::nodeOrder), place);
}

// True tells that the last place is gone and the caller has to erase the name. The place itself is
// not emptied then.
bool VyExchangeMap::EntryIndex::Places::remove(const VyExchangeMapEntry* entry) {
    if (first.entry == entry) {
        if (further.empty())
            return true;
        first = further.front();
        further.erase(further.begin());
        return false;
    }
    std::erase_if(further, [&](const Place& place) { return place.entry == entry; });
    return false;
}

bool VyExchangeMap::EntryIndex::isTrue() const {
    const VyDatabase* database = m_map.m_database.get();
    // The database pointer is compared first, and the mirror mark counts only when a mirrored
    // entry is in the index.
    return m_database == database && m_changes == database->nodes().getChanges() &&
           m_baseSystem == m_map.getBaseDimensionSystem() && (!m_mirrored || m_mirrorMark == mirrorMark());
}

bool VyExchangeMap::EntryIndex::refresh() {
    if (!isTrue())
        build();
    return m_usable;
}

void VyExchangeMap::EntryIndex::kept() {
    // Without this the next isTrue would take the index's own change for a foreign one and build
    // again.
    m_changes = m_map.m_database->nodes().getChanges();
}

void VyExchangeMap::EntryIndex::build() {
    m_nodes.clear();
    m_byName.clear();
    m_database = m_map.m_database.get();
    m_baseSystem = m_map.getBaseDimensionSystem();
    m_mirrored = false;
    m_mirrorMark.Empty();
    m_usable = true;
    // The leaves are counted first so that the map reserves its room once.
    size_t leaves = 0;
    for (const VyTreeNode* node : m_database->nodes().all<VyTreeNode>())
        leaves += static_cast<size_t>(node->getNumLeaves());
    m_byName.reserve(leaves);
    size_t order = 0;
    for (VyTreeNode* node : m_database->nodes().all<VyTreeNode>()) {
        NodeFacts facts{order++, equalNoCase(node->getName(), MaterialNode), true};
        for (RizuriDA::VyListElement* leaf : node->leaves().all()) {
            VyExchangeMapEntry* entry = VyExchangeMapEntry::cast(leaf);
            // A leaf that is no entry, or not one of this map, closes its node to insert. Lookups
            // still work.
            if (!entry || entry->getMap() != &m_map)
                facts.ownEntriesOnly = false;
            // An entry that belongs to another map makes the whole index unusable, and refresh
            // answers false until a later build finds none.
            if (entry && entry->getMap() && entry->getMap() != &m_map)
                m_usable = false;
        }
        m_nodes.emplace(node, facts);
        for (VyExchangeMapEntry* entry : node->leaves().all<VyExchangeMapEntry>())
            add(node, facts, entry);
    }
    m_changes = m_database->nodes().getChanges();
}

void VyExchangeMap::EntryIndex::add(VyTreeNode* node, const NodeFacts& facts, VyExchangeMapEntry* entry) {
    m_byName[entry->getName()].insert({node, facts.order, facts.material, entry});
    // The exchange lets only the first mirrored entry take the mark.
    if (entry->getIsMirrored() && !std::exchange(m_mirrored, true))
        m_mirrorMark = mirrorMark();
}

void VyExchangeMap::EntryIndex::remove(VyExchangeMapEntry* entry) {
    // The place is found by the entry's current name, so this has to run while the entry is alive
    // and still bears the name it was added under.
    if (const auto named = m_byName.find(entry->getName()); named != m_byName.end() && named->second.remove(entry))
        m_byName.erase(named);
}

VyExchangeMapEntry* VyExchangeMap::EntryIndex::equalIn(const VyTreeNode* node, const VyExchangeMapEntry* entry) const {
    const auto named = m_byName.find(entry->getName());
    if (named == m_byName.end())
        return nullptr;
    // Dimension system 0 compares the metric internal names, any other the imperial ones. Node and
    // mirroring have to agree as well.
    const bool metric = m_baseSystem == 0;
    const CString name = metric ? entry->getMetricInternal() : entry->getImperialInternal();
    const Place* equal = named->second.firstWhere([&](const Place& place) {
        return place.node == node && place.entry->getIsMirrored() == entry->getIsMirrored() &&
               (metric ? place.entry->getMetricInternal() : place.entry->getImperialInternal()) == name;
    });
    return equal ? equal->entry : nullptr;
}

VyExchangeMapEntry* VyExchangeMap::EntryIndex::inNode(const VyTreeNode* node, const CString& name) const {
    const auto named = m_byName.find(name);
    const Place* found = named == m_byName.end()
                             ? nullptr
                             : named->second.firstWhere([&](const Place& place) { return place.node == node; });
    return found ? found->entry : nullptr;
}

VyExchangeMapEntry* VyExchangeMap::EntryIndex::inSections(const CString& name) const {
    const auto named = m_byName.find(name);
    // Places are sorted by node, so this is the entry of the earliest node that is not the
    // material node.
    const Place* found = named == m_byName.end()
                             ? nullptr
                             : named->second.firstWhere([](const Place& place) { return !place.inMaterialNode; });
    return found ? found->entry : nullptr;
}

bool VyExchangeMap::EntryIndex::insert(VyExchangeMapEntry* entry, const CString& nodeName) {
    // Every false answer comes before the first change, so the database is as it was and the entry
    // still belongs to the caller.
    if (!entry || nodeName.IsEmpty() || entry->getMap() != &m_map || !refresh())
        return false;
    VyDatabase& database = *m_map.m_database;
    VyTreeNode* node = database.searchNode(nodeName);
    if (node) {
        const auto facts = m_nodes.find(node);
        if (facts == m_nodes.end() || !facts->second.ownEntriesOnly)
            return false;
        if (VyExchangeMapEntry* replaced = database.overwrites() ? equalIn(node, entry) : nullptr) {
            // The index lets go first, because it needs the entry's name. Then the node releases
            // the leaf, and only then is it deleted.
            remove(replaced);
            node->removeLeaf(replaced);
            delete replaced;
        }
    }
    database.insert(static_cast<VyTreeLeaf*>(entry), nodeName);
    // Asked again after inserting, since the database may have had no node of that name before.
    node = entry->getNode();
    auto facts = m_nodes.find(node);
    // A new node is numbered behind all known ones: with three nodes, 0 to 2, it gets 3.
    if (facts == m_nodes.end())
        facts =
            m_nodes.emplace(node, NodeFacts{m_nodes.size(), equalNoCase(node->getName(), MaterialNode), true}).first;
    add(node, facts->second, entry);
    kept();
    return true;
}
