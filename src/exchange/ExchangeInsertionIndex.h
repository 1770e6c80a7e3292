#pragma once
// The index through which the exchange map inserts its entries while it is filled in bulk.

#include "exchange/VyExchangeMap.h"

#include <deque>
#include <unordered_map>

class VyExchangeMap::InsertionIndex {
public:
    /// Indexes the map's tree until it goes.
    explicit InsertionIndex(VyExchangeMap& map) : m_map(map), m_previous(std::exchange(map.m_insertionIndex, this)) {
        for (VyTreeNode* node : map.m_database->nodes().all<VyTreeNode>()) {
            for (VyExchangeMapEntry* entry : node->leaves().all<VyExchangeMapEntry>())
                m_entries[key(node->getName(), entry)].push_back(entry);
        }
    }
    ~InsertionIndex() { m_map.m_insertionIndex = m_previous; }
    InsertionIndex(const InsertionIndex&) = delete;
    InsertionIndex& operator=(const InsertionIndex&) = delete;

    bool insert(VyExchangeMapEntry* entry, const CString& nodeName) {
        if (!entry || nodeName.IsEmpty())
            return false;
        // An insert replaces the first equal entry of the node; the new one goes behind the others.
        std::deque<VyExchangeMapEntry*>& equal = m_entries[key(nodeName, entry)];
        if (!equal.empty()) {
            VyExchangeMapEntry* replaced = equal.front();
            equal.pop_front();
            replaced->getNode()->removeLeaf(replaced);
            delete replaced;
        }
        m_map.m_database->insert(static_cast<VyTreeLeaf*>(entry), nodeName);
        equal.push_back(entry);
        return true;
    }

private:
    /// The node's name without regard to case, then what makes two entries equal: the base-system name and the flag.
    /// The node name's length leads, so that names holding any character give keys of their own.
    CString key(CString nodeName, const VyExchangeMapEntry* entry) const {
        const int system = m_map.getBaseDimensionSystem();
        const CString name = system == 0 ? entry->getMetricInternal() : entry->getImperialInternal();
        return CString::formatted(L"%d:", nodeName.GetLength()) + foldedCase(nodeName) + name +
               (entry->getIsMirrored() ? L"m" : L"n");
    }

    VyExchangeMap& m_map;
    InsertionIndex* m_previous;
    std::unordered_map<CString, std::deque<VyExchangeMapEntry*>> m_entries;
};
