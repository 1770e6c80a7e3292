#include "host/services/Texts.h"
#include "tests/exchange/ExchangeFixture.h"

using Names = std::vector<CString>;

namespace {

const CString mirror = RizuriDA::resourceFileDllString(TextId::MirrorMark);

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
    addSection(map, L"Tubes", L"x12", L"x12 in", {L"X12"});
    addSection(map, L"Tubes", L"2x3X", L"2x3X in", {L"odd"});
    addSection(map, L"Angles", L"L 50x5", L"L 2x2x3/16", {L"L50X5"})->setFile(L"Euro.L");
    map.addMirroredEntry(map.getEntry(L"Angles", L"L 50x5"));
    map.addNewEntry(L"Material", L"S355J2", L"A572 Gr.50", L"Material", L"S355", {});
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
        CString partner, file = L"stale";
        EXPECT_EQ(map.mapToOutput(l.kind, l.name, partner, file, cancel, false), l.found) << CString(l.name);
        EXPECT_EQ(partner, l.result) << CString(l.name);
        EXPECT_EQ(file, l.file) << CString(l.name);
    }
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
    for (const wchar_t* name : {L"HE 100 A", L"HE 100 A", L""})
        EXPECT_FALSE(map.mapFromInput(ExchangeCollectedSection, name, internal, file, cancel, true, true));
    EXPECT_EQ(internal, L"");
    map.currentOrganization = L"Steelworks";
    map.mapFromInput(ExchangeCollectedSection, L"HE 100 A", internal, file, cancel, true, true);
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
    map.currentOrganization = L"ACME";
    EXPECT_FALSE(
        map.mapFromUnknownYotInput(ExchangeCollectedSection, L"HE 200 A", L"Acme", internal, file, cancel, true));
    EXPECT_EQ(internal, L"HE 200 A");
    EXPECT_FALSE(
        map.mapFromUnknownYotInput(ExchangeCollectedSection, L"HE 300 A", L"ACME", internal, file, cancel, true))
        << "a pair without a file";
    EXPECT_EQ(map.getUnknownSections(), (CStringList{L"HE 200 A@@@ACME", L"HE 300 A@@@ACME"}));
}
