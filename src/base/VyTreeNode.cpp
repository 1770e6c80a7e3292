/*
 * Keeps a named tree in two lists per node, one of leaves and one of sub-nodes, with a pointer
 * back to the parent. Inserting sets that pointer and links the element, and the list then owns
 * it. Paths and the check against cycles climb the parent pointers, while searching, sorting and
 * clearing go down through the lists, so both directions must agree. The inserts along a path
 * first find or create the nodes of each step and then use the plain insert on the last one.
 */
#include "base/VyTreeNode.h"

#include "base/VyOrderEntry.h"
#include "base/VyTextEntry.h"
#include "host/services/Checksums.h"
#include "platform/files/CArchive.h"

#include <memory>

using RizuriDA::VyList;

IMPLEMENT_SERIAL(VyTreeNode, CObject, VERSIONABLE_SCHEMA | 1)

VyTreeNode::VyTreeNode() : VyTreeNode(CString()) {}

VyTreeNode::VyTreeNode(const CString& name) : m_name(name) {
    // A change below the node counts as a change of the list that holds it, and so of the whole tree.
    m_leaves.setOwner(this);
    m_nodes.setOwner(this);
}

VyTreeNode::~VyTreeNode() {
    // Deleting a sub-node runs this destructor for it in turn, so the whole subtree goes.
    m_nodes.clear(true);
    m_leaves.clear(true);
}

bool VyTreeNode::isNodeName(const CString& name) const {
    return equalNoCase(m_name, name);
}

// A node that holds nothing but empty sub-nodes is not empty itself, which is why clearEmptyNodes
// works from the bottom up.
bool VyTreeNode::isEmpty() const {
    return m_leaves.getElements() == 0 && m_nodes.getElements() == 0;
}

CString VyTreeNode::getName() const {
    return m_name;
}

void VyTreeNode::initialize() {}

CString VyTreeNode::getPath(wchar_t separator) const {
    // The recursion climbs to the node without a parent and adds names on the way back: C below B
    // below A gives A/B/C with L'/'. It ends only because mayHold keeps a node from standing above
    // itself.
    return m_parent ? m_parent->getPath(separator) + separator + getName() : getName();
}

CString VyTreeNode::getTreeName() const {
    return getName();
}

void VyTreeNode::getTreeIcon(int& first, int& second) const {
    first = second = -1;
}

bool VyTreeNode::getTreeColor(int& red, int& green, int& blue) const {
    red = green = blue = 0;
    return false;
}

void VyTreeNode::getFilterData(VyDatabaseFilter*) {}

void VyTreeNode::clearFilterData(VyDatabaseFilter*) {}

bool VyTreeNode::hasLeaf(const VyTreeLeaf* leaf, bool recursive) const {
    for (const VyTreeLeaf* own : m_leaves.all<VyTreeLeaf>()) {
        // The own leaf's class decides what equal means, since the call is virtual; the base
        // compares names.
        if (own->isEqualTo(leaf))
            return true;
    }
    if (recursive) {
        for (const VyTreeNode* node : m_nodes.all<VyTreeNode>()) {
            if (node->hasLeaf(leaf, true))
                return true;
        }
    }
    return false;
}

void VyTreeNode::copyFrom(const VyTreeNode* other) {
    if (!other || other == this)
        return;
    m_version = other->m_version;
    m_name = other->m_name;
    // The name was assigned without setName, so the change has to be noted here.
    noteChange();
    m_hidden = other->m_hidden;
    m_root = other->m_root;
    m_leaves.clear(true);
    for (const VyTreeLeaf* source : other->m_leaves.all<VyTreeLeaf>()) {
        // The clone is made from the source's runtime class, so a leaf of a subclass stays one.
        // The pointer holds it until the cast has shown that it is a leaf; an object of another
        // class is deleted and skipped.
        std::unique_ptr<CObject> object(source->GetRuntimeClass()->CreateObject());
        auto* leaf = dynamicDowncast<VyTreeLeaf>(object.get());
        if (!leaf)
            continue;
        object.release();
        leaf->copyFrom(source);
        insert(leaf);
    }
}

bool VyTreeNode::isEqualTo(const VyTreeNode* other) const {
    return other && m_name.CompareNoCase(other->getName()) == 0;
}

bool VyTreeNode::isLowerThan(const VyTreeNode* other) const {
    return other && m_name.CompareNoCase(other->getName()) < 0;
}

bool VyTreeNode::isHigherThan(const VyTreeNode* other) const {
    return other && m_name.CompareNoCase(other->getName()) > 0;
}

bool VyTreeNode::hasValidData() const {
    return true;
}

bool VyTreeNode::dBaseSet(VyDbfFile* table) {
    VyTreeLeaf* first = getFirstLeaf();
    // VyTreeLeaf answers false to the node forms, so a node takes part only when the class of its
    // first leaf overrides them. The order of the leaves therefore matters here.
    return first && first->dBaseNodeSet(table);
}

bool VyTreeNode::dBaseOut(VyDbfFile* table) {
    VyTreeLeaf* first = getFirstLeaf();
    return first && first->dBaseNodeOut(table);
}

bool VyTreeNode::dBaseIn(VyDbfFile* table) {
    VyTreeLeaf* first = getFirstLeaf();
    return first && first->dBaseNodeIn(table);
}

bool VyTreeNode::xmlIn(VyXMLChildEntry*) {
    return false;
}

void VyTreeNode::Serialize(CArchive& archive) {
    if (archive.IsLoading()) {
        // The archive holds no children for this node, so old ones would otherwise end up under
        // the loaded name.
        m_nodes.clear(true);
        m_leaves.clear(true);
        m_version = archive.GetObjectSchema();
    }
    archive.exchange(m_name);
}

void VyTreeNode::copyFrom(const VyListElement* other) {
    // Null or an element of another class leaves the node as it was.
    if (const VyTreeNode* node = cast_c(other))
        copyFrom(node);
}

bool VyTreeNode::isEqualTo(const VyListElement* other) const {
    const VyTreeNode* node = cast_c(other);
    return node && isEqualTo(node);
}

bool VyTreeNode::isHigherThan(const VyListElement* other) const {
    const VyTreeNode* node = cast_c(other);
    return node && isHigherThan(node);
}

bool VyTreeNode::isLowerThan(const VyListElement* other) const {
    const VyTreeNode* node = cast_c(other);
    return node && isLowerThan(node);
}

void VyTreeNode::setCompareMode(int) {}

int VyTreeNode::getCompareMode() const {
    return 0;
}

CString VyTreeNode::getNodeName() const {
    return m_parent ? m_parent->getName() : CString();
}

VyTreeLeaf* VyTreeNode::getFirstLeaf() const {
    return VyTreeLeaf::cast(m_leaves.getFirstElement());
}

VyTreeLeaf* VyTreeNode::getLastLeaf() const {
    return VyTreeLeaf::cast(m_leaves.getLastElement());
}

VyTreeNode* VyTreeNode::getFirstNode() const {
    return cast(m_nodes.getFirstElement());
}

VyTreeLeaf* VyTreeNode::getAnyLeaf() const {
    if (VyTreeLeaf* leaf = getFirstLeaf())
        return leaf;
    for (const VyTreeNode* node : m_nodes.all<VyTreeNode>()) {
        if (VyTreeLeaf* leaf = node->getAnyLeaf())
            return leaf;
    }
    return nullptr;
}

bool VyTreeNode::nextLeaf(VyTreeLeaf*& leaf, int restart) {
    // The position is kept in the list and not by the caller, so two walks over the same node's
    // leaves disturb each other. Begin with a non-zero restart and go on with 0 until the answer
    // is false; the leaf is null then.
    leaf = VyTreeLeaf::cast(restart ? m_leaves.setIteratorTo(nullptr) : m_leaves.getNext());
    return leaf != nullptr;
}

bool VyTreeNode::nextNode(VyTreeNode*& node, int restart) {
    node = cast(restart ? m_nodes.setIteratorTo(nullptr) : m_nodes.getNext());
    return node != nullptr;
}

VyTreeNode* VyTreeNode::findNode(const VyList& list, const CString& name) {
    for (VyTreeNode* node : list.all<VyTreeNode>()) {
        if (equalNoCase(node->getName(), name))
            return node;
    }
    return nullptr;
}

VyTreeNode* VyTreeNode::searchNode(const CString& name) const {
    return findNode(m_nodes, name);
}

VyTreeLeaf* VyTreeNode::searchLeaf(const CString& name) const {
    bool checksumKnown = false;
    int checksum = 0;
    for (VyTreeLeaf* leaf : m_leaves.all<VyTreeLeaf>()) {
        // A text leaf keeps the checksum of its text, which spares most comparisons.
        if (const VyTextEntry* text = VyTextEntry::cast_c(leaf)) {
            // The exchange yields false only at the first text leaf, so the checksum of the name
            // is worked out once, and not at all in a node without text leaves.
            if (!std::exchange(checksumKnown, true))
                checksum = RizuriDA::getCRC(name);
            if (text->getTextCRC() != checksum)
                continue;
        }
        // Different texts can share a checksum, so a match still needs the names compared.
        if (equalNoCase(leaf->getName(), name))
            return leaf;
    }
    return nullptr;
}

VyTreeLeaf* VyTreeNode::getEqualTo(const VyTreeLeaf* leaf) const {
    if (!leaf)
        return nullptr;
    for (VyTreeLeaf* own : m_leaves.all<VyTreeLeaf>()) {
        if (own->isEqualTo(leaf))
            return own;
    }
    return nullptr;
}

bool VyTreeNode::insert(VyTreeLeaf* leaf) {
    if (!leaf)
        return false;
    leaf->setNode(this);
    m_leaves.insertAfter(leaf, nullptr);
    return true;
}

// Climbs from this node to the top looking for the candidate. With C below B below A, C refuses A
// because the climb C, B, A meets it, while A accepts C.
bool VyTreeNode::mayHold(const VyTreeNode* node) const {
    if (!node)
        return false;
    for (const VyTreeNode* above = this; above; above = above->m_parent) {
        if (above == node)
            return false;
    }
    return true;
}

bool VyTreeNode::insert(VyTreeNode* node) {
    // The test comes before the parent is set, so a refused node keeps its old parent.
    if (!mayHold(node))
        return false;
    node->setParentNode(this);
    m_nodes.insertAfter(node, nullptr);
    return true;
}

bool VyTreeNode::insertLeaf(VyTreeLeaf* leaf, bool check) {
    // The conditions run from left to right, so the insert happens only after the null and
    // duplicate tests have passed.
    return leaf && !(check && m_leaves.hasElement(leaf)) && insert(leaf);
}

bool VyTreeNode::insertNode(VyTreeNode* node, bool check) {
    return node && !(check && m_nodes.hasElement(node)) && insert(node);
}

bool VyTreeNode::insertLeafBefore(VyTreeLeaf* leaf, VyTreeLeaf* reference, bool check) {
    if (!leaf || (check && m_leaves.hasElement(leaf)))
        return false;
    leaf->setNode(this);
    m_leaves.insertBefore(leaf, reference);
    return true;
}

bool VyTreeNode::insertLeafAfter(VyTreeLeaf* leaf, VyTreeLeaf* reference, bool check) {
    if (!leaf || (check && m_leaves.hasElement(leaf)))
        return false;
    leaf->setNode(this);
    // A null reference appends, as in insert.
    m_leaves.insertAfter(leaf, reference);
    return true;
}

bool VyTreeNode::insertNodeBefore(VyTreeNode* node, VyTreeNode* reference, bool check) {
    // mayHold also refuses null, so the calls below it need no test of their own.
    if (!mayHold(node) || (check && m_nodes.hasElement(node)))
        return false;
    node->setParentNode(this);
    m_nodes.insertBefore(node, reference);
    return true;
}

bool VyTreeNode::insertNodeAfter(VyTreeNode* node, VyTreeNode* reference, bool check) {
    if (!mayHold(node) || (check && m_nodes.hasElement(node)))
        return false;
    node->setParentNode(this);
    m_nodes.insertAfter(node, reference);
    return true;
}

// Each step looks for its name in the current level and then makes the found or new node's
// sub-nodes the next level. For the steps A, B with only A present, A is found, B is created below
// it and B is the answer. The walk ends at the first element that is not a VyOrderEntry; if that
// is the first one, the answer is null.
VyTreeNode* VyTreeNode::nodeAlongPath(VyList& level, VyTreeNode* parent, VyListElement* path) {
    VyList* list = &level;
    VyTreeNode* node = nullptr;
    for (VyOrderEntry* step = VyOrderEntry::cast(path); step; step = VyOrderEntry::cast(step->getNextElement())) {
        node = findNode(*list, step->getElementText());
        if (node) {
            // The tree owns the node it found. A step that carries this very node must let go of
            // it; whatever else the step carries is not needed and is cleared.
            if (step->getElementData() == node)
                step->releaseData();
            else
                step->setElementData(nullptr);
        } else {
            // The step's own node joins the tree, and the step forgets it, so that a second use of the path cannot
            // delete a node of the tree. A node that stands above this level would put the tree inside itself: it
            // stays with the step, as data of another kind does.
            node = cast(step->getElementData());
            // At the top level there is no parent and so nothing above that could close a cycle. A
            // node taken from the step brings its own leaves and sub-nodes along, and later steps
            // search among those.
            if (node && (!parent || parent->mayHold(node)))
                step->releaseData();
            else
                node = new VyTreeNode(step->getElementText());
            if (parent)
                node->setParentNode(parent);
            list->insertAfter(node, nullptr);
        }
        parent = node;
        list = &node->m_nodes;
    }
    return node;
}

VyTreeNode* VyTreeNode::insert(VyTreeNode* node, VyListElement* path) {
    if (!node || !path)
        return nullptr;
    VyTreeNode* target = nodeAlongPath(m_nodes, this, path);
    // The target refuses the node when it is the target itself or stands above it. The answer is
    // then null and the node stays with the caller, but nodes created along the path remain.
    return target && target->insert(node) ? target : nullptr;
}

VyTreeNode* VyTreeNode::insert(VyTreeLeaf* leaf, VyListElement* path) {
    if (!leaf || !path)
        return nullptr;
    VyTreeNode* target = nodeAlongPath(m_nodes, this, path);
    if (!target)
        return nullptr;
    target->insert(leaf);
    return target;
}

void VyTreeNode::removeLeaf(VyTreeLeaf* leaf) {
    m_leaves.remove(leaf);
}

void VyTreeNode::removeNode(VyTreeNode* node) {
    // Without this test a node that belongs to another parent would lose its parent pointer while
    // still standing in that parent's list.
    if (!m_nodes.hasElement(node))
        return;
    m_nodes.remove(node);
    // The node is out of the tree: a parent that may go now is no ancestor of it any more.
    node->m_parent = nullptr;
}

void VyTreeNode::clearEmptyNodes() {
    for (VyTreeNode* node : m_nodes.all<VyTreeNode>()) {
        // Going down first lets a chain vanish in one call: with C empty below B below A, C goes,
        // which empties B, and then A. The node on which the call was made stays, even when it
        // ends up empty.
        node->clearEmptyNodes();
        if (node->isEmpty()) {
            // Unlinked before it is deleted, so the list never holds a dead element.
            m_nodes.remove(node);
            delete node;
        }
    }
}

void VyTreeNode::resetAllIterators() {
    m_leaves.setIteratorTo(nullptr);
    m_nodes.setIteratorTo(nullptr);
    for (VyTreeNode* node : m_nodes.all<VyTreeNode>())
        node->resetAllIterators();
}

void VyTreeNode::sortList(VyList& list, VySortType type, int compareMode) {
    // The mode is set before sorting so that the comparisons run under it. The base node and leaf
    // ignore it and go by name.
    list.setCompareMode(compareMode);
    if (type == SortIncreasing)
        list.sortIncreasing();
    else if (type == SortDecreasing)
        list.sortDecreasing();
}

void VyTreeNode::sortLeafes(VySortType type, int compareMode) {
    // The sub-nodes may be sorted before the descent because each level's order is independent of
    // the levels below.
    sortList(m_nodes, type, compareMode);
    sortList(m_leaves, type, compareMode);
    for (VyTreeNode* node : m_nodes.all<VyTreeNode>())
        node->sortLeafes(type, compareMode);
}
