/*
 * Checks the tree of named nodes and leaves that VyDatabase keeps: searching, selecting,
 * inserting, removing, walking, sorting and copying. Inserted objects pass to the tree, while
 * refused or removed ones stay with the caller, which is why some tests hold them in a unique_ptr.
 * Many calls also move or clear the current node and leaf, so the checks on these depend on the
 * call just before. The last test tries to close rings in the tree and repairs it if a try
 * succeeds.
 */
#include "base/VyDatabase.h"
#include "base/VyFieldEntry.h"
#include "base/VyOrderEntry.h"
#include "base/VyReferenceEntry.h"
#include "base/VyTextEntry.h"
#include "tests/support/HostTest.h"

using RizuriDA::VyList;

namespace {

/// A leaf that is known by a name of its own, as the application's records are.
class NamedLeaf : public VyTreeLeaf {
public:
    explicit NamedLeaf(const CString& name) : m_name(name) {}
    CString getName() const override { return m_name; }

private:
    CString m_name;
};

// Lists one level only, in list order, without going down into subnodes. An element that is
// neither node nor leaf is left out.
std::vector<CString> names(const VyList& list) {
    std::vector<CString> result;
    for (const RizuriDA::VyListElement* element : list.all()) {
        if (const VyTreeNode* node = VyTreeNode::cast_c(element))
            result.push_back(node->getName());
        else if (const VyTreeLeaf* leaf = VyTreeLeaf::cast_c(element))
            result.push_back(leaf->getName());
    }
    return result;
}

/// A
///   A1 (leaves a, b)
///     A11 (leaf c)
/// B (leaf d)
void buildSample(VyDatabase& database) {
    auto* a = new VyTreeNode(L"A");
    auto* a1 = new VyTreeNode(L"A1");
    auto* a11 = new VyTreeNode(L"A11");
    a1->insert(new VyTextEntry(L"a"));
    a1->insert(new VyTextEntry(L"b"));
    a11->insert(new VyTextEntry(L"c"));
    a1->insert(a11);
    a->insert(a1);
    database.insert(a);
    // No node B exists yet; inserting a leaf under a name creates the node.
    database.insert(new VyTextEntry(L"d"), CString(L"B"));
}

} // namespace

TEST(TreeDatabase, FindsNamesWithoutRegardToCaseButSelectsLeavesExactly) {
    VyDatabase database;
    database.insert(new VyTextEntry(L"ABC"), CString(L"ABC"));
    database.insert(new NamedLeaf(L""), CString(L"ABC"));
    // A node without a name is accepted as an object and is found by the empty name, although
    // inserting by an empty name is refused.
    database.insert(new VyTreeNode());

    EXPECT_EQ(database.searchNode(L"abc"), database.getFirstNode());
    EXPECT_EQ(database.searchNode(L"")->getName(), L"");
    EXPECT_TRUE(database.selectNode(L"abc"));
    // The node was found as abc, but the leaf ABC is not: selectLeaf compares exactly, while
    // searchLeaf ignores case for node and leaf alike. The failed selection leaves no current
    // leaf.
    EXPECT_FALSE(database.selectLeaf(L"abc"));
    EXPECT_EQ(database.getCurrentLeaf(false), nullptr);
    EXPECT_TRUE(database.selectLeaf(L"ABC"));
    EXPECT_TRUE(database.selectLeaf(L""));
    EXPECT_EQ(database.getCurrentLeaf(false)->getName(), L"");
    EXPECT_EQ(database.searchLeaf(L"abc", L"abc")->getName(), L"ABC");
    EXPECT_EQ(database.searchLeaf(L"missing", L"abc"), nullptr);

    // A selection that fails also drops the former current node. With true, the getters fall back
    // to the first node and its first leaf instead of returning null.
    EXPECT_FALSE(database.selectNode(L"missing"));
    EXPECT_EQ(database.getCurrentNode(false), nullptr);
    EXPECT_EQ(database.getCurrentNode(true), database.getFirstNode());
    EXPECT_EQ(database.getCurrentLeaf(true)->getName(), L"ABC");

    // The probe is only compared and never inserted, so it can live on the stack. It matches the
    // stored leaf although it is another object and differs in case.
    VyTextEntry probe(L"abc");
    EXPECT_TRUE(database.hasLeaf(&probe, L"", false));
    EXPECT_FALSE(database.hasLeaf(&probe, L"elsewhere", true));
}

TEST(TreeDatabase, RefusesEmptyNamesAndDuplicateNodesByName) {
    VyDatabase database;
    // Refused leaves are not taken over, so the unique_ptr remains the owner through both tries.
    auto leaf = std::make_unique<VyTextEntry>(L"x");
    EXPECT_FALSE(database.insertNode(L""));
    EXPECT_FALSE(database.insert(leaf.get(), CString()));
    EXPECT_FALSE(database.insertLeaf(leaf.get(), L""));
    EXPECT_FALSE(database.insert(static_cast<VyTreeNode*>(nullptr)));
    // A refused insert must not leave a new node behind either.
    EXPECT_EQ(database.getNumNodes(), 0);

    EXPECT_TRUE(database.insertNode(L"N"));
    EXPECT_FALSE(database.insertNode(L"n"));
    // Names are compared only when a node is inserted by name. A node object with an equal name is
    // accepted, and the check refuses just the object that is already in the list.
    auto* second = new VyTreeNode(L"n");
    EXPECT_TRUE(database.insertNodeBefore(second, nullptr, true));
    EXPECT_FALSE(database.insertNodeAfter(second, nullptr, true));
    EXPECT_EQ(database.getNumNodes(), 2);
    EXPECT_EQ(database.getCurrentNode(false), second);
    // With two equal names the search returns the first in list order.
    EXPECT_EQ(database.searchNode(L"N"), database.getFirstNode());
}

TEST(TreeDatabase, OverwritesEqualLeavesOnlyWhenAskedAndNeverTwiceTheSameLeaf) {
    VyDatabase database;
    ASSERT_TRUE(database.insertLeaf(new VyTextEntry(L"Plate"), L"N"));
    auto* replacement = new VyTextEntry(L"PLATE");
    ASSERT_TRUE(database.insertLeaf(replacement, L"N"));
    // The replaced leaf was the node's only one: the node must survive it.
    const VyTreeNode* node = database.searchNode(L"N");
    ASSERT_TRUE(node);
    EXPECT_EQ(names(node->leaves()), std::vector<CString>{L"PLATE"});
    EXPECT_EQ(database.getCurrentLeaf(false), replacement);
    // Overwriting deletes the equal leaf, which here would be the very leaf being inserted, so
    // this has to be refused.
    EXPECT_FALSE(database.insertLeaf(replacement, L"N"));
    EXPECT_EQ(node->getNumLeaves(), 1);

    // Without overwriting, both ways of inserting add equal leaves: PLATE and two times Plate.
    database.enableOverwrite(false);
    EXPECT_TRUE(database.insertLeaf(new VyTextEntry(L"Plate"), L"N"));
    EXPECT_TRUE(database.insert(new VyTextEntry(L"Plate"), CString(L"N")));
    EXPECT_EQ(node->getNumLeaves(), 3);
}

TEST(TreeDatabase, RemovingTheLastLeafTakesEmptiedAncestorsAlong) {
    for (const bool autoDelete : {true, false}) {
        VyDatabase database;
        database.enableAutoDelete(autoDelete);
        auto* a = new VyTreeNode(L"A");
        auto* b = new VyTreeNode(L"B");
        auto* c = new VyTreeNode(L"C");
        auto* leaf = new VyTextEntry(L"x");
        c->insert(leaf);
        b->insert(c);
        a->insert(b);
        database.insert(a);
        // Other is empty from the start and survives in both rounds: only the ancestors of the
        // removed leaf are cleaned up. One node remains with automatic deletion, two without.
        database.insertNode(L"Other");

        database.removeLeaf(leaf);
        // removeLeaf takes the leaf out without deleting it, so the test has to do that.
        std::unique_ptr<VyTextEntry> owned(leaf);
        EXPECT_EQ(database.getNumNodes(), autoDelete ? 1 : 2);
        EXPECT_EQ(database.searchNode(L"A") != nullptr, !autoDelete);
        EXPECT_EQ(database.getCurrentLeaf(false), nullptr);
        // With automatic deletion c no longer exists at this point and must not be touched.
        if (!autoDelete) {
            EXPECT_TRUE(c->isEmpty());
        }
    }
}

TEST(TreeDatabase, InsertsAlongPathsAndHandsStepNodesOverOnce) {
    VyDatabase database;
    database.insertNode(L"A");
    // A step can carry a node to be used if its name is missing. A exists already, so this one is
    // not needed; B is missing, so the second one goes into the tree.
    auto* carriedForExisting = new VyTreeNode(L"unused");
    auto* carriedForMissing = new VyReferenceNode(L"B");
    VyList path;
    auto* first = new VyOrderEntry(L"a", carriedForExisting);
    auto* second = new VyOrderEntry(L"B", carriedForMissing);
    // insertAfter with nullptr appends, so the steps stand in the order A, B, C.
    path.insertAfter(first, nullptr);
    path.insertAfter(second, nullptr);
    path.insertAfter(new VyOrderEntry(L"C"), nullptr);

    auto* leaf = new VyTextEntry(L"x");
    ASSERT_TRUE(database.insert(leaf, path.getFirstElement()));
    // Both steps have given up their node, whether it was used or not. A step that kept B's node
    // would share it with the tree.
    EXPECT_EQ(first->getElementData(), nullptr);
    EXPECT_EQ(second->getElementData(), nullptr);
    EXPECT_EQ(leaf->getPath(L'/'), L"A/B/C/x");
    EXPECT_EQ(leaf->getPath(L'.'), L"A.B.C.x");
    const VyTreeNode* b = database.searchNode(L"A")->searchNode(L"B");
    EXPECT_EQ(b, carriedForMissing);
    EXPECT_EQ(b->getParentNode(), database.searchNode(L"A"));
    EXPECT_EQ(database.getCurrentNode(false)->getPath(L'/'), L"A/B/C");
    EXPECT_EQ(database.getCurrentLeaf(false), leaf);

    // The same path again finds every node and deletes nothing of the tree.
    auto* node = new VyTreeNode(L"D");
    ASSERT_TRUE(database.insert(node, path.getFirstElement()));
    EXPECT_EQ(node->getPath(L'/'), L"A/B/C/D");
    // Inserting a node leaves no current leaf, although the leaf x was current before.
    EXPECT_EQ(database.getCurrentLeaf(false), nullptr);
    EXPECT_EQ(database.searchNode(L"A")->getNumNodes(), 1);
    // None of the steps holds a node any more, so clearing them takes nothing from the tree.
    path.clear(true);
}

TEST(TreeDatabase, IteratesDepthFirst) {
    VyDatabase database;
    VyTreeLeaf* leaf = nullptr;
    VyTreeNode* node = nullptr;
    // On an empty tree even the start of a walk gives false.
    EXPECT_FALSE(database.nextIteratingLeaf(leaf, true));

    buildSample(database);
    std::vector<CString> visited;
    // true starts a walk from the top, false goes on from the last position. A node comes before
    // its subnodes.
    for (bool more = database.nextIteratingNode(node, true); more; more = database.nextIteratingNode(node, false))
        visited.push_back(node->getName());
    EXPECT_EQ(visited, (std::vector<CString>{L"A", L"A1", L"A11", L"B"}));
    // A finished walk stays finished and sets the pointer to null; it does not start over.
    EXPECT_FALSE(database.nextIteratingNode(node, false));
    EXPECT_EQ(node, nullptr);

    visited.clear();
    // The leaves of a node come before those of its subnodes: a and b of A1, then c of A11.
    for (bool more = database.nextIteratingLeaf(leaf, true); more; more = database.nextIteratingLeaf(leaf, false))
        visited.push_back(leaf->getName());
    EXPECT_EQ(visited, (std::vector<CString>{L"a", L"b", L"c", L"d"}));

    // The two walks share one position and do not mix.
    ASSERT_TRUE(database.nextIteratingLeaf(leaf, true));
    // Going on with nodes during a walk over leaves gives false but keeps the position, so the
    // next leaf is still b.
    EXPECT_FALSE(database.nextIteratingNode(node, false));
    EXPECT_TRUE(database.nextIteratingLeaf(leaf, false));
    EXPECT_EQ(leaf->getName(), L"b");
    // d is the only leaf directly on a top-level node. The first leaf in walking order would be a.
    EXPECT_EQ(database.getAnyLeaf()->getName(), L"d");
}

TEST(TreeDatabase, SortsEveryLevelByName) {
    VyDatabase database;
    for (const wchar_t* name : {L"b", L"C", L"a"}) {
        auto* node = new VyTreeNode(name);
        for (const wchar_t* leafName : {L"y", L"X", L"z"})
            node->insert(new VyTextEntry(leafName));
        node->insert(new VyTreeNode(L"s2"));
        node->insert(new VyTreeNode(L"S1"));
        database.insert(node);
    }
    // 3 is not a known sort type, and the order has to stay as it was.
    database.sortNodes(static_cast<VySortType>(3), 0);
    EXPECT_EQ(names(database.nodes()), (std::vector<CString>{L"b", L"C", L"a"}));

    // Case is ignored: by character code C would come before a and b. Leaves and subnodes are
    // sorted too, each in their own list.
    database.sortNodes(SortIncreasing, 0);
    EXPECT_EQ(names(database.nodes()), (std::vector<CString>{L"a", L"b", L"C"}));
    const VyTreeNode* c = database.searchNode(L"c");
    EXPECT_EQ(names(c->leaves()), (std::vector<CString>{L"X", L"y", L"z"}));
    EXPECT_EQ(names(c->nodes()), (std::vector<CString>{L"S1", L"s2"}));

    database.sortCurrentNode(L"B", SortDecreasing, 0);
    EXPECT_EQ(names(database.searchNode(L"b")->leaves()), (std::vector<CString>{L"z", L"y", L"X"}));
    // A name that is not found sorts nothing and leaves no current node.
    database.sortCurrentNode(L"missing", SortIncreasing, 0);
    EXPECT_EQ(database.getCurrentNode(false), nullptr);
}

TEST(TreeDatabase, CopiesNodesWithClonesOfTheirLeaves) {
    VyTreeNode source(L"Source");
    source.setHidden(true);
    source.setRoot(true);
    source.setBold(true);
    source.insert(new VyFieldEntry(L"W", 4));
    source.insert(new VyTextEntry(L"t"));

    VyTreeNode target(L"Target");
    target.insert(new VyTextEntry(L"old"));
    target.insert(new VyTreeNode(L"kept"));
    target.setSelected(true);
    // Takes over the name, the hidden and root marks and the leaves, and drops the old leaf. The
    // bold mark is not copied, and the target's own selection and subnodes stay.
    target.copyFrom(&source);
    EXPECT_EQ(target.getName(), L"Source");
    EXPECT_TRUE(target.isHidden());
    EXPECT_TRUE(target.isRoot());
    EXPECT_FALSE(target.isBold());
    EXPECT_TRUE(target.isSelected());
    EXPECT_EQ(names(target.nodes()), std::vector<CString>{L"kept"});
    ASSERT_EQ(target.getNumLeaves(), 2);
    const VyFieldEntry* field = VyFieldEntry::cast(target.getFirstLeaf());
    ASSERT_TRUE(field);
    // The leaves have to be clones, since each node owns its leaves and sharing one would delete
    // it twice.
    EXPECT_NE(field, source.getFirstLeaf());
    EXPECT_EQ(field->intValue, 4);
    EXPECT_EQ(field->getNode(), &target);

    // Copying onto itself must do nothing: clearing the old leaves first would destroy the source.
    target.copyFrom(&target);
    EXPECT_EQ(target.getNumLeaves(), 2);
    target.clearEmptyNodes();
    EXPECT_EQ(target.getNumNodes(), 0);
}

TEST(TreeDatabase, ClearsEmptyNodesDepthFirst) {
    VyDatabase database;
    buildSample(database);
    // E1 has to go first; only then is E empty and goes as well. A has no leaves of its own but
    // stays because of what lies below it.
    auto* empty = new VyTreeNode(L"E");
    empty->insert(new VyTreeNode(L"E1"));
    database.insert(empty);
    database.clearEmptyNodes();
    EXPECT_EQ(names(database.nodes()), (std::vector<CString>{L"A", L"B"}));

    // Removes A together with everything below it, again without regard to case.
    database.clearNode(L"a");
    EXPECT_EQ(names(database.nodes()), std::vector<CString>{L"B"});
    database.initialize();
    EXPECT_EQ(database.getNumNodes(), 0);
}

TEST(TreeDatabase, CountsIndicesFromOne) {
    VyDatabase database;
    EXPECT_EQ(database.getNextIndex(), 1u);
    EXPECT_EQ(database.getNextIndex(), 2u);
    EXPECT_EQ(database.getLastIndex(), 2u);
}

TEST(TreeDatabase, ANodeIsNeverPutInsideItself) {
    VyDatabase database;
    auto* a = new VyTreeNode(L"A");
    auto* b = new VyTreeNode(L"B");
    auto* c = new VyTreeNode(L"C");
    a->insert(b);
    b->insert(c);
    database.insert(a);
    // Takes the chain A, B, C out of the database again, so that the tries below work on a tree
    // that the test owns through a.
    database.removeNode(a);
    std::unique_ptr<VyTreeNode> owned(a);

    // Each try would close a ring; one that went through is undone at once, so that no walk of the tree runs on.
    const auto refused = [&](VyTreeNode* target, VyTreeNode* node, bool inserted, VyTreeNode* parent = nullptr) {
        if (inserted) {
            target->removeNode(node);
            node->setParentNode(nullptr);
            if (parent)
                parent->insert(node);
        }
        return !inserted;
    };
    // The flag turns off the check for nodes already in the list, but must not turn off the
    // protection against rings.
    for (const bool check : {true, false}) {
        EXPECT_TRUE(refused(b, a, b->insertNode(a, check))) << check;
        EXPECT_TRUE(refused(a, a, a->insertNode(a, check))) << check;
        EXPECT_TRUE(refused(c, a, c->insertNodeBefore(a, nullptr, check))) << check;
        EXPECT_TRUE(refused(c, b, c->insertNodeAfter(b, nullptr, check), a)) << check;
    }
    EXPECT_TRUE(refused(c, a, c->insert(a)));
    // Refused tries must not have changed a parent or a list on the way.
    EXPECT_EQ(a->getParentNode(), nullptr);
    EXPECT_EQ(b->getParentNode(), a);
    EXPECT_EQ(c->getParentNode(), b);
    EXPECT_EQ(c->getPath(L'/'), L"A/B/C");
    EXPECT_EQ(names(a->nodes()), std::vector<CString>{L"B"});
    EXPECT_EQ(names(b->nodes()), std::vector<CString>{L"C"});
    EXPECT_EQ(c->getNumNodes(), 0);

    // Along a path: the step names a node above the target, which stays with the step.
    VyList path;
    // X is missing below c, so the node carried by the step would normally be used. It is a, which
    // lies above c, so a new node X has to be created instead.
    auto* step = new VyOrderEntry(L"X", a);
    path.insertAfter(step, nullptr);
    VyTreeNode* took = c->insert(new VyTextEntry(L"x"), step);
    ASSERT_TRUE(took);
    if (took == a) {
        ADD_FAILURE() << "the step's node went below itself";
        c->removeNode(a);
        a->setParentNode(nullptr);
    } else {
        EXPECT_EQ(took->getPath(L'/'), L"A/B/C/X");
        EXPECT_EQ(step->getElementData(), a);
        // a is owned by the unique_ptr, so the step must let go of it before it is destroyed.
        step->releaseData();
    }
    VyList again;
    auto* below = new VyOrderEntry(L"Y");
    again.insertAfter(below, nullptr);
    // Y would lie below c and c lies below a, so no node may be returned.
    if (VyTreeNode* target = c->insert(a, below)) {
        ADD_FAILURE() << "a node went below itself along a path";
        target->removeNode(a);
    }
    a->setParentNode(nullptr);

    // Moving a node to the top leaves it without a parent, and a move between branches stays a tree.
    ASSERT_TRUE(database.insert(c));
    EXPECT_EQ(c->getParentNode(), nullptr);
    EXPECT_EQ(c->getPath(L'/'), L"C");
    // The same insert was refused before; now that c has left b, a is no longer above it and the
    // move is allowed.
    EXPECT_TRUE(c->insertNode(a, true));
    EXPECT_EQ(b->getPath(L'/'), L"C/A/B");
    // a is taken out before the test ends, as otherwise both the unique_ptr and the database,
    // through c, would delete it.
    c->removeNode(a);
}
