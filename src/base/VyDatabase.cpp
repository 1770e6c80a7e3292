#include "base/VyDatabase.h"

#include "platform/files/CArchive.h"

#include <utility>

using RizuriDA::VyList;
using RizuriDA::VyListElement;

IMPLEMENT_SERIAL(VyDatabase, VyBinaryFile, VERSIONABLE_SCHEMA | 1)

namespace {

// The fewest bytes that a stored node and a stored leaf take: an object header, an empty name and a leaf count; and
// the tag of a null object, which a leaf may be.
constexpr size_t StoredNodeBytes = 2 + 1 + 4;
constexpr size_t StoredLeafBytes = 2;

} // namespace

VyDatabase::VyDatabase() : m_nodes(std::make_unique<VyList>()) {
    setVersion(1);
}

VyDatabase::~VyDatabase() {
    m_nodes->clear(true);
}

bool VyDatabase::dBaseIn(const CString&) {
    return false;
}

bool VyDatabase::xmlIn(const CString&) {
    return false;
}

bool VyDatabase::insertNode(const CString& name) {
    if (name.IsEmpty() || searchNode(name))
        return false;
    m_nodes->insertAfter(new VyTreeNode(name), nullptr);
    return true;
}

void VyDatabase::removeNode(VyTreeNode* node) {
    if (!node)
        return;
    if (VyTreeNode* parent = node->getParentNode()) {
        parent->removeNode(node);
        if (parent->isEmpty() && m_autoDelete) {
            removeNode(parent);
            delete parent;
        }
    } else {
        m_nodes->remove(node);
    }
    m_currentNode = nullptr;
    m_currentLeaf = nullptr;
}

bool VyDatabase::selectNode(const CString& name) {
    m_currentLeaf = nullptr;
    m_currentNode = searchNode(name);
    return m_currentNode != nullptr;
}

VyTreeNode* VyDatabase::nodeNamed(const CString& name) {
    if (VyTreeNode* node = searchNode(name))
        return node;
    return m_nodes->append(std::make_unique<VyTreeNode>(name));
}

bool VyDatabase::insertLeaf(VyTreeLeaf* leaf, const CString& nodeName) {
    if (!leaf || nodeName.IsEmpty())
        return false;
    VyTreeNode* node = nodeNamed(nodeName);
    if (m_overwrite) {
        // Unlinked from the node directly, so that auto-delete cannot take the node that is to receive the leaf.
        for (VyTreeLeaf* old : node->leaves().all<VyTreeLeaf>()) {
            if (old != leaf && old->isEqualTo(leaf)) {
                node->removeLeaf(old);
                if (m_currentLeaf == old)
                    m_currentLeaf = nullptr;
                delete old;
                break;
            }
        }
    }
    if (!node->insertLeaf(leaf, true))
        return false;
    m_currentNode = node;
    m_currentLeaf = leaf;
    return true;
}

void VyDatabase::removeLeaf(VyTreeLeaf* leaf) {
    if (!leaf)
        return;
    if (VyTreeNode* node = leaf->getNode()) {
        node->removeLeaf(leaf);
        if (node->isEmpty() && m_autoDelete) {
            removeNode(node);
            delete node;
        }
    }
    m_currentLeaf = nullptr;
}

bool VyDatabase::selectLeaf(const CString& name) {
    m_currentLeaf = nullptr;
    if (!m_currentNode)
        return false;
    for (VyTreeLeaf* leaf : m_currentNode->leaves().all<VyTreeLeaf>()) {
        if (leaf->getName() == name) {
            m_currentLeaf = leaf;
            return true;
        }
    }
    return false;
}

bool VyDatabase::insert(VyTreeNode* node, VyListElement* path) {
    if (!node || !path)
        return false;
    VyTreeNode* target = VyTreeNode::nodeAlongPath(*m_nodes, nullptr, path);
    if (!target || !target->insert(node))
        return false;
    m_currentNode = target;
    m_currentLeaf = nullptr;
    return true;
}

bool VyDatabase::insert(VyTreeLeaf* leaf, VyListElement* path) {
    if (!leaf || !path)
        return false;
    VyTreeNode* target = VyTreeNode::nodeAlongPath(*m_nodes, nullptr, path);
    if (!target)
        return false;
    target->insert(leaf);
    m_currentNode = target;
    m_currentLeaf = leaf;
    return true;
}

bool VyDatabase::insert(VyTreeLeaf* leaf, const CString& nodeName) {
    if (!leaf || nodeName.IsEmpty())
        return false;
    VyTreeNode* node = nodeNamed(nodeName);
    node->insert(leaf);
    m_currentNode = node;
    m_currentLeaf = leaf;
    return true;
}

bool VyDatabase::insert(VyTreeNode* node) {
    if (!node)
        return false;
    // A sub-node that moves to the top has no parent any more.
    node->setParentNode(nullptr);
    m_nodes->insertAfter(node, nullptr);
    m_currentNode = node;
    m_currentLeaf = nullptr;
    return true;
}

bool VyDatabase::insertNodeBefore(VyTreeNode* node, VyTreeNode* reference, bool check) {
    if (!node || (check && m_nodes->hasElement(node)))
        return false;
    node->setParentNode(nullptr);
    m_nodes->insertBefore(node, reference);
    m_currentLeaf = nullptr;
    m_currentNode = node;
    return true;
}

bool VyDatabase::insertNodeAfter(VyTreeNode* node, VyTreeNode* reference, bool check) {
    if (!node || (check && m_nodes->hasElement(node)))
        return false;
    node->setParentNode(nullptr);
    m_nodes->insertAfter(node, reference);
    m_currentLeaf = nullptr;
    m_currentNode = node;
    return true;
}

VyTreeNode* VyDatabase::searchNode(const CString& name) const {
    return VyTreeNode::findNode(*m_nodes, name);
}

bool VyDatabase::hasLeaf(const VyTreeLeaf* leaf, const CString& nodeName, bool recursive) const {
    if (!nodeName.IsEmpty()) {
        const VyTreeNode* node = searchNode(nodeName);
        return node && node->hasLeaf(leaf, recursive);
    }
    for (const VyTreeNode* node : m_nodes->all<VyTreeNode>()) {
        if (node->hasLeaf(leaf, recursive))
            return true;
    }
    return false;
}

VyTreeLeaf* VyDatabase::searchLeaf(const CString& nodeName, const CString& leafName) const {
    const VyTreeNode* node = searchNode(nodeName);
    return node ? node->searchLeaf(leafName) : nullptr;
}

void VyDatabase::Serialize(CArchive& archive) {
    VyBinaryFile::Serialize(archive);
    if (archive.IsStoring()) {
        archive << m_name << m_description << m_lastIndex << static_cast<int32_t>(m_nodes->getElements());
        for (const VyTreeNode* node : m_nodes->all<VyTreeNode>()) {
            archive.WriteObject(node);
            archive << static_cast<int32_t>(node->getNumLeaves());
            for (const VyTreeLeaf* leaf : node->leaves().all<VyTreeLeaf>())
                archive.WriteObject(leaf);
        }
        return;
    }
    clear();
    archive >> m_name >> m_description >> m_lastIndex;
    const auto nodeCount = archive.read<int32_t>();
    if (nodeCount < 1)
        return;
    archive.checkCount(nodeCount, StoredNodeBytes);
    for (int32_t n = 0; n < nodeCount; ++n) {
        VyTreeNode* node = m_nodes->append(archive.readNewObject<VyTreeNode>());
        const auto leafCount = archive.read<int32_t>();
        if (leafCount < 1)
            continue;
        archive.checkCount(leafCount, StoredLeafBytes);
        for (int32_t l = 0; l < leafCount; ++l) {
            if (std::unique_ptr<VyTreeLeaf> leaf = archive.readNewObjectOrNull<VyTreeLeaf>())
                node->insertLeaf(leaf.release(), false);
        }
    }
}

void VyDatabase::initialize() {
    clear();
    setFileName({});
    m_name.Empty();
    m_description.Empty();
}

void VyDatabase::setName(const CString& name, const CString& description) {
    m_name = name;
    m_description = description;
}

void VyDatabase::getName(CString& name, CString& description) const {
    name = m_name;
    description = m_description;
}

VyTreeNode* VyDatabase::getFirstNode() const {
    return VyTreeNode::cast(m_nodes->getFirstElement());
}

VyTreeNode* VyDatabase::getIterator() const {
    return VyTreeNode::cast(m_nodes->getIterator());
}

bool VyDatabase::nextNode(VyTreeNode*& node, bool restart) {
    node = VyTreeNode::cast(restart ? m_nodes->setIteratorTo(nullptr) : m_nodes->getNext());
    return node != nullptr;
}

VyTreeNode* VyDatabase::getCurrentNode(bool orFirst) const {
    return m_currentNode || !orFirst ? m_currentNode : getFirstNode();
}

VyTreeLeaf* VyDatabase::getCurrentLeaf(bool orFirst) const {
    if (m_currentLeaf || !orFirst)
        return m_currentLeaf;
    const VyTreeNode* node = getCurrentNode(true);
    return node ? node->getFirstLeaf() : nullptr;
}

VyTreeLeaf* VyDatabase::getAnyLeaf() const {
    if (m_currentLeaf)
        return m_currentLeaf;
    for (const VyTreeNode* node : m_nodes->all<VyTreeNode>()) {
        if (VyTreeLeaf* leaf = node->getAnyLeaf())
            return leaf;
    }
    return nullptr;
}

VyTreeLeaf* VyDatabase::getFirstLeaf(const CString& nodeName) const {
    const VyTreeNode* node = searchNode(nodeName);
    return node ? node->getFirstLeaf() : nullptr;
}

void VyDatabase::clearNode(const CString& name) {
    if (VyTreeNode* node = searchNode(name)) {
        removeNode(node);
        delete node;
    }
}

void VyDatabase::clear() {
    m_nodes->clear(true);
    m_currentNode = nullptr;
    m_currentLeaf = nullptr;
    m_position = nullptr;
}

void VyDatabase::takeContentFrom(VyDatabase& other) {
    if (&other == this)
        return;
    clear();
    m_nodes->mergeWith(*other.m_nodes);
    other.clear();
    m_lastIndex = std::exchange(other.m_lastIndex, 0);
    m_name = other.m_name;
    m_description = other.m_description;
    takeFileStateFrom(other);
}

void VyDatabase::clearEmptyNodes() {
    for (VyTreeNode* node : m_nodes->all<VyTreeNode>()) {
        node->clearEmptyNodes();
        if (node->isEmpty()) {
            removeNode(node);
            delete node;
        }
    }
}

void VyDatabase::resetAllIterators() {
    m_nodes->setIteratorTo(nullptr);
    for (VyTreeNode* node : m_nodes->all<VyTreeNode>())
        node->resetAllIterators();
    m_position = nullptr;
}

VyTreeNode* VyDatabase::followingNode(const VyTreeNode* node) {
    for (; node; node = node->getParentNode()) {
        if (VyTreeNode* sibling = VyTreeNode::cast(node->getNextElement()))
            return sibling;
    }
    return nullptr;
}

VyTreeNode* VyDatabase::nodeWithLeaves(VyTreeNode* node) {
    while (node && node->getNumLeaves() == 0)
        node = node->getFirstNode() ? node->getFirstNode() : followingNode(node);
    return node;
}

bool VyDatabase::nextIteratingNode(VyTreeNode*& node, bool restart) {
    node = nullptr;
    if (restart) {
        m_position = getFirstNode();
    } else if (const VyTreeNode* at = VyTreeNode::cast(m_position)) {
        m_position = at->getFirstNode() ? at->getFirstNode() : followingNode(at);
    } else {
        return false;
    }
    node = VyTreeNode::cast(m_position);
    return node != nullptr;
}

bool VyDatabase::nextIteratingLeaf(VyTreeLeaf*& leaf, bool restart) {
    leaf = nullptr;
    if (restart) {
        const VyTreeNode* node = nodeWithLeaves(getFirstNode());
        m_position = node ? node->getFirstLeaf() : nullptr;
    } else if (const VyTreeLeaf* at = VyTreeLeaf::cast(m_position)) {
        if (VyTreeLeaf* sibling = VyTreeLeaf::cast(at->getNextElement())) {
            m_position = sibling;
        } else {
            VyTreeNode* node = at->getNode();
            node = node ? nodeWithLeaves(node->getFirstNode() ? node->getFirstNode() : followingNode(node)) : nullptr;
            m_position = node ? node->getFirstLeaf() : nullptr;
        }
    } else {
        return false;
    }
    leaf = VyTreeLeaf::cast(m_position);
    return leaf != nullptr;
}

void VyDatabase::sortNodes(VySortType type, int compareMode) {
    VyTreeNode::sortList(*m_nodes, type, compareMode);
    for (VyTreeNode* node : m_nodes->all<VyTreeNode>())
        node->sortLeafes(type, compareMode);
}

void VyDatabase::sortCurrentNode(const CString& nodeName, VySortType type, int compareMode) {
    m_currentNode = searchNode(nodeName);
    if (m_currentNode)
        m_currentNode->sortLeafes(type, compareMode);
}
