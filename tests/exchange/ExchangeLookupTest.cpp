/*
 * Checks how names are looked up in a VyExchangeMap, in both directions and after changes to its
 * tree. Entries go into the tree first, rebuild fills the tables from it, and mapToOutput and
 * mapFromInput then read those tables, while the file comes from the entry itself. Other tests
 * follow the lists of unknown names and the separate table of recorded pairs. The last one
 * compares lookups with a plain walk of the tree after each change, so a lookup that remembers an
 * outdated entry shows up.
 */
#include "host/services/Texts.h"
#include "tests/exchange/ExchangeFixture.h"

using Names = std::vector<CString>;

namespace {

const CString mirror = RizuriDA::resourceFileDllString(TextId::MirrorMark);

// One expected lookup. On a miss, result repeats the name that was asked for, because the lookup
// hands it back untranslated.
struct Lookup {
    int kind;
    const wchar_t* name;
    bool found;
    const wchar_t* result;
    const wchar_t* file;
};

} // namespace

TEST_F(ExchangeTest, LookupsTryTheNameThenItsVariantInEachTable) {
    VyExchangeMap map;
    addSection(map, L"Tubes", L"2X3", L"2X3 in", {L"TUBE 2X3"})->setFile(L"Tubes.db");
    // The partner equals the name X12 looked up below, so only the return value tells that miss
    // from a translation.
    addSection(map, L"Tubes", L"x12", L"x12 in", {L"X12"});
    // Differs from the looked up 2x3x in the last letter alone. The expected miss shows that no
    // variant is tried in which just that x is changed.
    addSection(map, L"Tubes", L"2x3X", L"2x3X in", {L"odd"});
    addSection(map, L"Angles", L"L 50x5", L"L 2x2x3/16", {L"L50X5"})->setFile(L"Euro.L");
    map.addMirroredEntry(map.getEntry(L"Angles", L"L 50x5"));
    map.addNewEntry(L"Material", L"S355J2", L"A572 Gr.50", L"Material", L"S355", {});
    // The lookups read tables, not the tree, and in a new map these are empty until the rebuild.
    map.rebuild();

    bool cancel = false;
    const Lookup outputs[] = {
        {ExchangeSection, L"2x3", true, L"TUBE 2X3",
         L"Tubes.db"}, // the variant's partner; entries are found caselessly
        {ExchangeSection, L"2X3", true, L"TUBE 2X3", L"Tubes.db"},    //
        {ExchangeSection, L"X12", false, L"X12", L""},                // an x that stands first has no variant
        {ExchangeSection, L"2x3x", false, L"2x3x", L""},              //
        {ExchangeSection, L"L 2x2x3/16", true, L"L50X5", L""},        // the other system; no entry has that name
        {ExchangeMaterial, L"A572 Gr.50", true, L"S355", L""},        //
        {ExchangeMaterial, L"a572 gr.50", false, L"a572 gr.50", L""}, // the tables compare exactly
        {ExchangeOtherName, L"2x3", false, L"2x3", L""},              // no variant for other names
    };
    for (const Lookup& l : outputs) {
        // The preset text proves that the lookup empties the file when it has none to give, on a
        // miss as well.
        CString partner, file = L"stale";
        EXPECT_EQ(map.mapToOutput(l.kind, l.name, partner, file, cancel, false), l.found) << CString(l.name);
        EXPECT_EQ(partner, l.result) << CString(l.name);
        EXPECT_EQ(file, l.file) << CString(l.name);
    }
    // Here result is the internal name in the map's base system, so the imperial "2x3X in" comes
    // back as the metric 2x3X.
    const Lookup inputs[] = {
        {ExchangeSection, L"TUBE 2x3", true, L"2X3", L"Tubes.db"},
        {ExchangeSection, L"2x3X in", true, L"2x3X", L""},
        {ExchangeMaterial, L"S355", true, L"S355J2", L""},
    };
    for (const Lookup& l : inputs) {
        CString internal, file;
        EXPECT_EQ(map.mapFromInput(l.kind, l.name, internal, file, cancel, false, false), l.found) << CString(l.name);
        EXPECT_EQ(internal, l.result) << CString(l.name);
        EXPECT_EQ(file, l.file) << CString(l.name);
    }
    CString internal, file;
    EXPECT_TRUE(map.mapFromInput(ExchangeSection, L"L 2x2x3/16", internal, file, cancel, false, false));
    EXPECT_EQ(internal, L"L 50x5" + mirror) << "the twin came later and keeps its mark";
    EXPECT_EQ(file, L"Euro.L") << "the file of the name without the mark";
    EXPECT_FALSE(cancel);
}

TEST_F(ExchangeTest, MissesAreCollectedOncePerOrganization) {
    VyExchangeMap map;
    bool cancel = false;
    CString internal, file;
    map.currentOrganization = L"ACME";
    // The repeated name is recorded once and the empty one not at all, so these three calls leave
    // a single record.
    for (const wchar_t* name : {L"HE 100 A", L"HE 100 A", L""})
        EXPECT_FALSE(map.mapFromInput(ExchangeCollectedSection, name, internal, file, cancel, true, true));
    EXPECT_EQ(internal, L"");
    // A record is the name, @@@ and the organization, so the same name counts as a new miss under
    // another organization.
    map.currentOrganization = L"Steelworks";
    map.mapFromInput(ExchangeCollectedSection, L"HE 100 A", internal, file, cancel, true, true);
    // Materials are recorded with N/A in place of the current organization, which is still
    // Steelworks here.
    map.mapFromInput(ExchangeMaterial, L"St 37", internal, file, cancel, true, true);
    map.mapFromInput(ExchangeMaterial, L"St 37", internal, file, cancel, true, true);
    EXPECT_EQ(internal, L"St 37");
    EXPECT_EQ(map.getUnknownSections(), (CStringList{L"HE 100 A@@@ACME", L"HE 100 A@@@Steelworks"}));
    EXPECT_EQ(map.getUnknownMaterials(), (CStringList{L"St 37@@@N/A"}));
    EXPECT_FALSE(map.mapFromInput(ExchangeSection, L"HE 200 A", internal, file, cancel, true, true))
        << "kind 1 is never collected; without a main window nobody is asked";
    EXPECT_EQ(map.getUnknownSections().GetCount(), 2);
}

TEST_F(ExchangeTest, TheModelExchangeLookupKnowsOnlyItsRecordedPairsLetterForLetter) {
    VyExchangeMap map;
    map.SetUnknownSectionTableMap(L"HE 200 A", L"ACME", L"HEA 200", L"Euro.HEA");
    map.SetUnknownSectionTableMap(L"HE 300 A", L"ACME", L"HEA 300", L"");
    bool cancel = false;
    CString internal, file;
    EXPECT_TRUE(
        map.mapFromUnknownYotInput(ExchangeCollectedSection, L"HE 200 A", L"ACME", internal, file, cancel, true));
    EXPECT_EQ(internal, L"HEA 200");
    EXPECT_EQ(file, L"Euro.HEA");
    // A miss is collected under this member and not under the organization passed in: the next
    // call passes Acme, yet the list below says ACME.
    map.currentOrganization = L"ACME";
    EXPECT_FALSE(
        map.mapFromUnknownYotInput(ExchangeCollectedSection, L"HE 200 A", L"Acme", internal, file, cancel, true));
    EXPECT_EQ(internal, L"HE 200 A");
    EXPECT_FALSE(
        map.mapFromUnknownYotInput(ExchangeCollectedSection, L"HE 300 A", L"ACME", internal, file, cancel, true))
        << "a pair without a file";
    EXPECT_EQ(map.getUnknownSections(), (CStringList{L"HE 200 A@@@ACME", L"HE 300 A@@@ACME"}));
}

namespace {

/// The entry of a name as a walk of the tree finds it: the first of the node, or of the nodes not named "Material".
const VyExchangeMapEntry* walkedEntry(const VyExchangeMap& map, const wchar_t* nodeName, const CString& name) {
    for (const VyTreeNode* node : map.getDatabase()->nodes().all<VyTreeNode>()) {
        // With a node name, only the node that searchNode returns is walked. Without one, a node
        // called Material in whatever letter case is passed over, as materials are not sections.
        if (nodeName ? node != map.getDatabase()->searchNode(nodeName) : equalNoCase(node->getName(), L"Material"))
            continue;
        for (const VyExchangeMapEntry* entry : node->leaves().all<VyExchangeMapEntry>()) {
            if (equalNoCase(entry->getName(), name))
                return entry;
        }
    }
    return nullptr;
}

} // namespace

TEST_F(ExchangeTest, TheEntryOfANameStaysTheOneAWalkFindsAfterEveryChangeOfTheTree) {
    VyExchangeMap map;
    // Spreads 40 entries over four nodes of ten: HE5 goes to Series 1, HE6 to Series 2 and HE39 to
    // Series 3, since 39 % 4 is 3.
    for (int i = 0; i < 40; ++i)
        addSection(map, CString::formatted(L"Series %d", i % 4), CString::formatted(L"HE%d", i),
                   CString::formatted(L"W%d", i), {L"P"})
            ->setFile(CString::formatted(L"file%d", i));
    addSection(map, L"Series 3", L"he5", L"w5 twin", {L"Q"})->setFile(L"twin"); // the same name in another node
    addSection(map, L"Series 2", L"he6", L"w6 twin", {L"R"})->setFile(L"twin"); // and in the same node
    map.rebuild();
    const CString names[] = {L"HE5", L"he5", L"W5", L"HE6", L"HE39", L"he39" + mirror, L"NEW", L"W5 twin"};
    VyDatabase& tree = *map.getDatabase();
    // Compares two things for each name: the file that mapToOutput reports with that of the walked
    // entry, and getEntry with the walk of each node. The tables can still know a name whose entry
    // has left the tree, so an empty file is expected unless both the lookup and the walk succeed.
    const auto sameAsAWalk = [&](const char* change) {
        for (const CString& name : names) {
            const VyExchangeMapEntry* walked = walkedEntry(map, nullptr, name);
            bool cancel = false;
            CString partner, file;
            const bool found = map.mapToOutput(ExchangeSection, name, partner, file, cancel, false);
            EXPECT_EQ(file, found && walked ? walked->getFile() : CString()) << change << ": " << name;
            for (const VyTreeNode* node : tree.nodes().all<VyTreeNode>())
                EXPECT_EQ(map.getEntry(node->getName(), name), walkedEntry(map, node->getName(), name))
                    << change << ": " << name << " in " << node->getName();
        }
    };
    sameAsAWalk("as built");
    // The walk for HE5 now passes Series 1 and ends at he5 in Series 3, so the expected file
    // changes from file5 to twin.
    map.getEntry(L"Series 1", L"HE5")->setMetricInternal(L"HE5 renamed");
    sameAsAWalk("an entry renamed");
    // The new first node holds an he6 too, which now comes before HE6 of Series 2.
    tree.insertNodeBefore(new VyTreeNode(L"Series 9"), tree.getFirstNode(), true);
    tree.insertLeaf(new VyExchangeMapEntry(&map, L"he6", L"w6"), L"Series 9");
    sameAsAWalk("a node put first");
    // The node is still first but no longer counts as sections, so HE6 is found in Series 2 again.
    tree.searchNode(L"Series 9")->setName(L"material");
    sameAsAWalk("a node renamed to the materials");
    VyExchangeMapEntry* removed = map.getEntry(L"Series 3", L"he5");
    // removeLeaf only detaches the entry; it then belongs to the test, which deletes it. No entry
    // named HE5 is left after this.
    tree.removeLeaf(removed);
    delete removed;
    sameAsAWalk("an entry removed");
    // In reverse order the twin he6 comes before HE6, so the file changes from file6 to twin.
    tree.searchNode(L"Series 2")->leaves().reverse();
    sameAsAWalk("a node reversed");
    map.getEntry(L"Series 3", L"HE39")->setMirrored(true);
    sameAsAWalk("an entry mirrored");
    // Entries now go by their imperial names: W5 finds the entry renamed above, and HE6 finds
    // none.
    map.setDimensionSystem(1);
    sameAsAWalk("imperial");
    map.setDimensionSystem(0);
    ASSERT_NE(map.addNewEntry(L"Series 0", L"HE4", L"W4 new", L"Standard Section", L"P", {}), nullptr);
    EXPECT_EQ(entryNames(map, L"Series 0").back(), L"HE4") << "the equal entry gave way to the new one at the end";
    EXPECT_EQ(map.getEntry(L"Series 0", L"HE4")->getImperialInternal(), L"W4 new");
    map.addNewEntry(L"Series 7", L"NEW", L"NEW in", L"Standard Section", L"P", {});
    sameAsAWalk("entries added");
    // Without overwriting, an equal entry is added beside the old one instead of replacing it,
    // which makes the ten entries of Series 0 eleven.
    tree.enableOverwrite(false);
    map.addNewEntry(L"Series 0", L"HE4", L"W4 newer", L"Standard Section", L"P", {});
    EXPECT_EQ(map.getEntry(L"Series 0", L"HE4")->getImperialInternal(), L"W4 new") << "kept, and found first";
    EXPECT_EQ(entryNames(map, L"Series 0").size(), 11u);
    sameAsAWalk("an entry added beside its twin");
    tree.enableOverwrite(true);
    const CString path = sandbox.path(L"changed.exm");
    // Saved before Series 1 is removed, so the file still contains that node when it is loaded.
    ASSERT_TRUE(map.save(path, L"", ExchangeArchiveFile));
    map.removeNode(L"Series 1");
    sameAsAWalk("a node removed");
    ASSERT_TRUE(map.load(path, ExchangeArchiveFile));
    map.rebuild();
    sameAsAWalk("loaded");
}
