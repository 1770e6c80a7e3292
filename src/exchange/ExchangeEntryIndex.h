#pragma once
// The index through which the exchange map finds the entry of a name without a walk of its tree.

#include "exchange/VyExchangeMap.h"

#include <unordered_map>
#include <vector>

/// The entries of the map's top-level nodes by name, without regard to case. It answers only while it is true to the
/// tree: every change of the tree's nodes and entries, of an entry's names, of the map's base system and of the mirror
/// mark makes it build itself again before its next answer. The map's own inserts keep it true as they go, so that
/// adding entries one by one costs no walk of the tree.
class VyExchangeMap::EntryIndex {
public:
    explicit EntryIndex(VyExchangeMap& map) : m_map(map) {}
    EntryIndex(const EntryIndex&) = delete;
    EntryIndex& operator=(const EntryIndex&) = delete;

    /// Builds the index again when the tree changed since. False when it cannot answer for this tree: an entry of
    /// another map chooses its name by that map's dimension system, which this index does not follow.
    bool refresh();
    /// Forgets everything, so that the next refresh builds anew.
    void forget() { m_database = nullptr; }

    /// The first entry of that name in the node. Only after a refresh that answered true.
    VyExchangeMapEntry* inNode(const VyTreeNode* node, const CString& name) const;
    /// The first entry of that name in the nodes not named "Material", in tree order.
    VyExchangeMapEntry* inSections(const CString& name) const;
    /// Inserts the new entry into the node of that name, which is made when missing, in place of the first equal
    /// entry there when the tree overwrites, as the tree's own insert does. False, with nothing done, when the index
    /// cannot answer for the node; the caller then inserts through the tree.
    bool insert(VyExchangeMapEntry* entry, const CString& nodeName);

private:
    /// Letter case does not count, and a text ends at its first zero character, as in the comparison of names.
    struct NameHash {
        size_t operator()(const CString& name) const noexcept;
    };
    struct NameEqual {
        bool operator()(const CString& a, const CString& b) const noexcept { return equalNoCase(a, b); }
    };
    struct Place {
        const VyTreeNode* node = nullptr;
        size_t nodeOrder = 0;
        bool inMaterialNode = false;
        VyExchangeMapEntry* entry = nullptr;
    };
    /// The entries of one name in tree order; most names have one, which needs no room of its own.
    struct Places {
        Place first;
        std::vector<Place> further;

        void insert(const Place& place);
        /// True when no place is left.
        bool remove(const VyExchangeMapEntry* entry);
        template <class Predicate>
        const Place* firstWhere(Predicate matches) const {
            if (matches(first))
                return &first;
            for (const Place& place : further) {
                if (matches(place))
                    return &place;
            }
            return nullptr;
        }
    };
    struct NodeFacts {
        size_t order;
        bool material;
        /// Every leaf is an entry of this map, so that the index knows every leaf that an insert could replace.
        bool ownEntriesOnly;
    };

    bool isTrue() const;
    void build();
    void add(VyTreeNode* node, const NodeFacts& facts, VyExchangeMapEntry* entry);
    void remove(VyExchangeMapEntry* entry);
    /// The first entry of the node that the tree's insert would replace with `entry`: the same base-system name,
    /// letter case counting, and the same mirrored flag. Equal entries have equal names, so they share one key.
    VyExchangeMapEntry* equalIn(const VyTreeNode* node, const VyExchangeMapEntry* entry) const;
    /// Marks the index as true to the tree after a change that it kept up with.
    void kept();

    VyExchangeMap& m_map;
    // What the tree was when the index was last true to it.
    const VyDatabase* m_database = nullptr;
    uint32_t m_changes = 0;
    int m_baseSystem = 0;
    bool m_mirrored = false; ///< Some entry is mirrored, so that the mirror mark is part of a name.
    CString m_mirrorMark;
    bool m_usable = false;

    std::unordered_map<const VyTreeNode*, NodeFacts> m_nodes;
    std::unordered_map<CString, Places, NameHash, NameEqual> m_byName;
};
