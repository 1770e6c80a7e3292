/*
 * Checks the parts of a VyExchangeMap one by one: partner names within an entry, entries within a
 * node, mirrored twins, key triples, modes, and the tables derived from the tree. Changes to
 * entries reach the tables only through a rebuild, so the table tests fill the tree first and
 * rebuild before they look. The two kinds of table settle duplicates in opposite ways: in the hash
 * tables a later node replaces an earlier one, while the ordered maps keep the first key.
 */
#include "host/services/Texts.h"
#include "tests/exchange/ExchangeFixture.h"

using Names = std::vector<CString>;

namespace {

/// Opens the protected rebuild of the ordered maps.
class OrderedMapExchange : public VyExchangeMap {
public:
    using VyExchangeMap::rebuildMap;
};

const CString mirror = RizuriDA::resourceFileDllString(TextId::MirrorMark);

} // namespace

TEST_F(ExchangeTest, PartnerNamesAreAppendedMovedAndRemovedByTheirThreeTexts) {
    VyExchangeMap map;
    VyExchangeMapEntry* entry = addSection(map, L"HEA", L"HEA 200", L"W8x28", {L"HE200A"});
    EXPECT_FALSE(entry->append(L"he200a", {}, {})) << "the same name in other letters, with the entry's type";
    EXPECT_FALSE(entry->append({}, {}, {}));
    // Another type makes another partner, so the same name may stand in the list twice.
    EXPECT_TRUE(entry->append(L"HE200A", L"Other", {}));
    EXPECT_TRUE(entry->append(L"IPB 200", {}, L"DIN"));
    EXPECT_EQ(partnerNames(entry), (Names{L"HE200A", L"HE200A", L"IPB 200"}));
    EXPECT_EQ(entry->getTranslatedName().getLastElement()->getVyExchangeDataPtr()->getType(), L"Standard Section");

    // The three texts match without regard to letter case, and the partner that moves keeps its
    // stored spelling, IPB 200.
    EXPECT_TRUE(entry->insertTop(L"ipb 200", L"standard section", L"din"));
    EXPECT_EQ(partnerNames(entry), (Names{L"IPB 200", L"HE200A", L"HE200A"})) << "moved, not copied";
    EXPECT_TRUE(entry->insertTop(L"HEB", {}, {}));
    EXPECT_EQ(VyExchangeData::cast_c(entry->getTranslatedName().getFirstElement())->getType(), L"")
        << "a new name in front keeps its empty type";

    // Neither HE200A has this type, so nothing is removed. The next call names the type Other and
    // takes only that one of the two.
    EXPECT_FALSE(entry->remove(L"HE200A", L"Custom Section", {}));
    EXPECT_TRUE(entry->remove(L"HE200A", L"Other", {}));
    EXPECT_EQ(partnerNames(entry), (Names{L"HEB", L"IPB 200", L"HE200A"}));

    CString name, type, organization;
    Names walked;
    // The flag is true for the opening call alone. The call that finds no further partner returns
    // false and empties all three texts.
    for (bool first = true; entry->getNext(name, type, organization, first); first = false)
        walked.push_back(name + L"|" + type + L"|" + organization);
    EXPECT_EQ(walked, (Names{L"HEB||", L"IPB 200|Standard Section|DIN", L"HE200A|Standard Section|"}));
    EXPECT_TRUE(name.IsEmpty() && type.IsEmpty() && organization.IsEmpty());

    // Gives the partners this organization as well: HE200A had none in the walk above and is found
    // under din below.
    entry->setYotOrganization(L"DIN");
    EXPECT_EQ(entry->getCatalog(), L"DIN");
    EXPECT_EQ(partnerNames(entry), (Names{L"HEB", L"IPB 200", L"HE200A"}));
    // An empty type is not a wildcard here, nor does it stand for the entry's type as it does in
    // append.
    EXPECT_EQ(entry->search(L"HE200A", {}, L"din"), nullptr);
    EXPECT_NE(entry->search(L"HE200A", L"Standard Section", L"din"), nullptr);
}

TEST_F(ExchangeTest, AnEntryIsNamedInTheMapsBaseSystemAndReplacesOnlyItsExactTwin) {
    VyExchangeMap map;
    VyExchangeMapEntry* beam = addSection(map, L"W", L"W 310x52", L"W12x35", {L"W310X52", L"W12X35"});
    EXPECT_EQ(beam->getName(), L"W 310x52");
    EXPECT_EQ(beam->getOtherName(), L"W12x35");
    EXPECT_EQ(beam->getCatalog(), L"W");

    addSection(map, L"W", L"w 310X52", L"other", {});
    EXPECT_EQ(entryNames(map, L"W"), (Names{L"W 310x52", L"w 310X52"})) << "letter case makes another entry";
    // The node is found without regard to letter case, but an entry is replaced only if its name
    // matches letter for letter.
    addSection(map, L"w", L"W 310x52", L"W12x35", {L"fresh", L"W310X52", L"W12X35"});
    EXPECT_EQ(entryNames(map, L"W"), (Names{L"w 310X52", L"W 310x52"})) << "the equal one went, the new one is last";
    EXPECT_EQ(partnerNames(map.getEntry(L"W", L"w 310x52")), (Names{})) << "the first of that name, letter case aside";

    // The last leaf is the new W 310x52 with its three partners; a search by name would return w
    // 310X52, which has none.
    VyExchangeMapEntry* mirrored = map.addMirroredEntry(VyExchangeMapEntry::cast(map.getNode(L"W")->getLastLeaf()));
    ASSERT_TRUE(mirrored);
    EXPECT_EQ(mirrored->getName(), L"W 310x52" + mirror);
    EXPECT_EQ(mirrored->getOtherName(), L"W12x35");
    EXPECT_EQ(partnerNames(mirrored), (Names{L"fresh", L"W310X52", L"W12X35"}));

    // The mark belongs to whichever name getName returns, so it moves from the metric to the
    // imperial name, and the other name goes without.
    map.setDimensionSystem(1);
    EXPECT_EQ(mirrored->getName(), L"W12x35" + mirror);
    EXPECT_EQ(mirrored->getOtherName(), L"W 310x52");

    VyExchangeMapEntry copy;
    copy.copyFrom(mirrored);
    EXPECT_EQ(copy.getName(), L"W 310x52" + mirror) << "without a map, the metric name";
    EXPECT_EQ(partnerNames(&copy), (Names{L"fresh", L"W310X52", L"W12X35"})) << "all three, in order";
    EXPECT_EQ(copy.getCatalog(), L"W");
}

TEST_F(ExchangeTest, MirroringRefusesAMirroredEntryAndATwinThatExists) {
    VyExchangeMap map;
    VyExchangeMapEntry* angle = addSection(map, L"L", L"L 102x102x12.7", L"L 4\"x4\"x1/2\"", {L"L4X4X1/2"});
    VyExchangeMapEntry* twin = map.addMirroredEntry(angle);
    ASSERT_TRUE(twin);
    // Makes the twin distinguishable: had a second mirroring replaced it, this partner would be
    // missing from the list below.
    twin->append(L"L4X4X1/2 mirrored", {}, {});

    EXPECT_EQ(map.addMirroredEntry(twin), nullptr);
    EXPECT_EQ(map.addMirroredEntry(angle), nullptr);
    EXPECT_EQ(entryNames(map, L"L"), (Names{L"L 102x102x12.7", L"L 102x102x12.7" + mirror}));
    EXPECT_EQ(partnerNames(map.getEntry(L"L", L"L 102x102x12.7" + mirror)), (Names{L"L4X4X1/2", L"L4X4X1/2 mirrored"}))
        << "the twin and its partner names stay";
    EXPECT_EQ(map.addMirroredEntry(nullptr), nullptr);
    VyExchangeMapEntry loose(&map, L"IPE 200", L"");
    EXPECT_EQ(map.addMirroredEntry(&loose), nullptr) << "an entry without a node";
}

TEST_F(ExchangeTest, KeyTriplesIgnoreLetterCaseAndOrderByTypeQualifierName) {
    // The arguments are type, name and qualifier, but the comparison goes by type, qualifier and
    // then name.
    const VyExchangeMapData a(L"Standard Section", L"HEA 200", L"DIN");
    EXPECT_TRUE(a == VyExchangeMapData(L"standard section", L"hea 200", L"din"));
    EXPECT_FALSE(a != VyExchangeMapData(L"STANDARD SECTION", L"HEA 200", L"DIN"));
    // By name alone AAA would come before HEA 200; DIN before EN decides first.
    EXPECT_TRUE(a < VyExchangeMapData(L"Standard Section", L"AAA", L"EN")) << "the qualifier before the name";
    EXPECT_TRUE(VyExchangeMapData(L"Material", L"ZZZ", L"ZZZ") < a) << "the type first";
    EXPECT_FALSE(a < a);
    EXPECT_FALSE(a > a);
    EXPECT_TRUE(VyExchangeMapData(L"Standard Section", L"HEA 300", L"din") > a);
}

TEST_F(ExchangeTest, ModesAndDimensionSystemsTakeOnlyTheirValues) {
    VyExchangeMap map;
    map.setMappingMode(4);
    // A value out of range is ignored and the mode set before stays.
    map.setMappingMode(5);
    EXPECT_EQ(map.getMappingMode(), 4);
    map.setUpdateMode(-1);
    EXPECT_EQ(map.getUpdateMode(), 1);

    addSection(map, L"W", L"W 310x52", L"W12x35", {L"W310X52"});
    map.setDimensionSystem(0);
    EXPECT_TRUE(map.internalTable().empty()) << "metric already: no rebuild";
    map.setDimensionSystem(1);
    EXPECT_EQ(map.outputTable(1).at(L"W12x35"), L"W310X52");
    // With the tree emptied, setting the same system again must empty the table too, which shows
    // that the rebuild took place.
    map.getDatabase()->clear();
    map.setDimensionSystem(1);
    EXPECT_TRUE(map.outputTable(1).empty()) << "imperial rebuilds every time";
    map.setDimensionSystem(2);
    EXPECT_EQ(map.getBaseDimensionSystem(), 1);

    // A map takes its base system from the drawing when it is constructed, so this has to come
    // before the declaration.
    RizuriDA::VyWorkingDatabase()->dimensionSystem = RizuriDA::Nalu::Imperial;
    VyExchangeMap imperial;
    EXPECT_EQ(imperial.getBaseDimensionSystem(), 1);
    EXPECT_EQ(imperial.getOtherDimensionSystem(), 0);
}

TEST_F(ExchangeTest, RebuildLetsLaterNodesAndMaterialsWinTheHashTables) {
    VyExchangeMap map;
    // Material is the first node and shares S235 with the later Plates. If only the order counted,
    // the output would be plate and not S235JR.
    map.addNewEntry(L"Material", L"S235", L"A36", L"Material", L"S235JR", {});
    addSection(map, L"Plates", L"S235", L"PL", {L"plate"});
    addSection(map, L"HEA", L"HEA 200", L"W8x28", {L"HE200A", L"IPB 200"});
    addSection(map, L"IPE", L"IPE 200", L"W8x15", {L"IPB 200"});
    // An entry without partners still gets its names into the internal table, but there is nothing
    // to put into the output table.
    addSection(map, L"IPE", L"IPE 300", L"W12x26", {});
    addSection(map, L"L", L"L 50x5", L"L2x2", {L"L50"});
    map.addMirroredEntry(map.getEntry(L"L", L"L 50x5"))->append(L"L50M", {}, {});
    // The output table takes an entry's first partner. The twin copied L50 from its original, so
    // L50M has to move in front of it to be the one expected below.
    map.getEntry(L"L", L"L 50x5" + mirror)->insertTop(L"L50M", {}, {});
    map.rebuild();

    EXPECT_EQ(map.internalTable().at(L"S235"), L"S235") << "the material's own";
    EXPECT_EQ(map.outputTable(0).at(L"S235"), L"S235JR");
    EXPECT_EQ(map.inputTable().at(L"IPB 200"), L"IPE 200") << "the later node";
    EXPECT_EQ(map.inputTable().at(L"HE200A"), L"HEA 200");
    EXPECT_EQ(map.internalTable().at(L"W12x26"), L"IPE 300");
    EXPECT_EQ(map.outputTable(0).count(L"IPE 300"), 0u);
    EXPECT_EQ(map.outputTable(0).at(L"L 50x5"), L"L50");
    EXPECT_EQ(map.outputTable(0).at(L"L 50x5" + mirror), L"L50M");
    EXPECT_EQ(map.outputTable(1).at(L"L2x2"), L"L50M") << "the mirrored twin's other name is the same";
    EXPECT_EQ(map.internalTable().at(L"L2x2"), L"L 50x5" + mirror);

    // Writes to the input table only. The tree knows nothing of the pair, so the next rebuild
    // drops it.
    map.SetMappedEntry(L"HE-200-A", L"HEA 200");
    EXPECT_EQ(map.inputTable().at(L"HE-200-A"), L"HEA 200");
    map.rebuild();
    EXPECT_EQ(map.inputTable().count(L"HE-200-A"), 0u);
}

TEST_F(ExchangeTest, OrderedMapsKeepTheFirstOfKeysEqualWithoutLetterCase) {
    OrderedMapExchange map;
    addSection(map, L"HEA", L"HEA 200", L"W8x28", {L"HE200A", L"IPB 200"});
    addSection(map, L"IPE", L"IPE 200", L"W8x15", {L"ipb 200"});
    map.rebuildMap();
    const VyExchangeMapData partner(L"Standard Section", L"IPB 200", L"");
    // Both nodes have this partner if letter case is ignored, and HEA 200 stays because its node
    // comes first. The qualifier of an internal name is its node, that of a partner its
    // organization. isIdenticalTo is used because == would ignore letter case.
    EXPECT_TRUE(map.partnerToInternal().at(partner).isIdenticalTo({L"Standard Section", L"HEA 200", L"HEA"}));
    EXPECT_TRUE(map.internalToPartner()
                    .at({L"Standard Section", L"IPE 200", L"IPE"})
                    .isIdenticalTo({L"Standard Section", L"ipb 200", L""}));

    map.SetUnknownSectionTableMap(L"HE 200 A", L"ACME", L"HEA 200", L"Euro.HEA");
    // The key equals the one above apart from letter case, so the table keeps one record with the
    // first values.
    map.SetUnknownSectionTableMap(L"he 200 a", L"acme", L"HEB 200", L"Euro.HEB");
    ASSERT_EQ(map.unknownSectionTable().size(), 1u);
    EXPECT_EQ(map.unknownSectionTable().begin()->second.name, L"HEA 200");
    EXPECT_TRUE(map.isKeyValid({L"Standard Section", L"HE 200 A", L"ACME"}));
    // The table finds the record for Acme as well, but a key is valid only if it matches the
    // recorded one letter for letter.
    EXPECT_FALSE(map.isKeyValid({L"Standard Section", L"HE 200 A", L"Acme"}));
}
