// The record filter: building its tree step by step, record and selection data, and its templates.

#include "base/VyFieldEntry.h"
#include "base/VyTextEntry.h"
#include "filters/VyDatabaseFilter.h"
#include "host/services/Texts.h"
#include "platform/files/CArchive.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"
#include "tests/filters/SampleParts.h"
#include "tests/support/HostTest.h"

using namespace RizuriDA;

namespace {

// Feeds one filter object the calls a dialog would make and checks the tree it builds by its
// display text and its answer for a record. Conditions and operators go in through step() or
// addCondition(), and addData() fills either the current record or the values offered for
// selection, whichever selectData() chose last. getResult() then judges the record by the tree.
// The filter lasts for a whole test, so tree, record and offered fields pile up until
// resetFilter(), resetData() or resetFields() clears its own part. The last tests swap the tree
// through template files and archives.
class Filter : public HostTest {
public:
    VyFieldEntry field(const wchar_t* name) { return VyFieldEntry(name, CString(L"")); }
    /// One step of the filter dialog: an operator button, or an insert of field=value.
    void step(const CString& what) {
        // The three button names are compared whole; everything else is cut at fixed places. "A=1"
        // gives field A from the first character and value 1 from index 2 on, so field names here
        // must be one letter, and the character between them is skipped rather than read as the
        // comparison.
        if (what == L"AND")
            filter.setOperator(uint32_t{OperatorAnd});
        else if (what == L"OR")
            filter.setOperator(uint32_t{OperatorOr});
        else if (what == L"()")
            filter.setFullBrackets();
        else {
            // This entry is gone when the step ends, while the tree is displayed and evaluated
            // later, so a condition must not depend on its address.
            VyFieldEntry text(what.Left(1), CString(L""));
            filter.addCondition(&text, what.Mid(2));
        }
    }
    VyDatabaseFilter filter;
};

CString emptyMark() {
    return L"<" + resourceFileDllString(TextId::EmptyFieldValue) + L">";
}

// A null node, which getUsedData() returns for a field without values, gives an empty vector. The
// order is that of the node's leaves.
std::vector<CString> valuesOf(VyTreeNode* node) {
    std::vector<CString> values;
    for (VyTreeLeaf* leaf = node ? node->getFirstLeaf() : nullptr; leaf;
         leaf = VyTreeLeaf::cast(leaf->getNextElement()))
        values.push_back(leaf->getName());
    return values;
}

} // namespace

TEST_F(Filter, InsertsAreJoinedByThePlacementOfTheDialog) {
    struct Step {
        const wchar_t* action;
        const wchar_t* display;
    };
    // The operator at the end of a display is the pending one, and it stays pending after an
    // insert. In the first sequence D=4 under AND pairs with the last leaf, C=3. E=5 under the
    // same AND finds that pair complete, so it joins the root by the root's own OR instead.
    const std::vector<std::vector<Step>> sequences = {
        {{L"A=1", L"A=1"},
         {L"AND", L"A=1 AND"},
         {L"B=2", L"(A=1) AND (B=2) AND"},
         {L"OR", L"(A=1) AND (B=2) OR"},
         {L"C=3", L"((A=1) AND (B=2)) OR (C=3) OR"},
         {L"AND", L"((A=1) AND (B=2)) OR (C=3) AND"},
         {L"D=4", L"((A=1) AND (B=2)) OR ((C=3) AND (D=4)) AND"},
         {L"E=5", L"((A=1) AND (B=2)) OR ((C=3) AND (D=4)) OR (E=5) AND"}},
        // Without an operator a second comparison has nowhere to go.
        {{L"A=1", L"A=1"}, {L"B=2", L"A=1"}},
        // Brackets around the whole tree take the operator chosen last; on a single leaf they do nothing.
        {{L"A=1", L"A=1"},
         {L"AND", L"A=1 AND"},
         {L"()", L"A=1 AND"},
         {L"B=2", L"(A=1) AND (B=2) AND"},
         {L"OR", L"(A=1) AND (B=2) OR"},
         {L"()", L"((A=1) AND (B=2)) OR"},
         {L"()", L"((A=1) AND (B=2)) OR"},
         {L"C=3", L"((A=1) AND (B=2)) OR (C=3) OR"}},
    };
    for (const auto& sequence : sequences) {
        // Also drops the pending operator: the first sequence ends with AND, yet the next one must
        // show a bare A=1.
        filter.resetFilter();
        for (const Step& s : sequence) {
            step(s.action);
            // Checked after each step, so a wrong placement shows at the action that caused it and
            // not only in the final tree.
            EXPECT_EQ(filter.getDisplay(), s.display) << s.action;
        }
    }
}

TEST_F(Filter, BracketsWithoutAnOperatorLeaveEveryRecordInPlace) {
    step(L"A=1");
    step(L"AND");
    step(L"B=2");
    // Takes back the AND still pending after B=2. The brackets then have no operator to put over
    // the tree, and must leave both conditions as they were instead of wrapping them in a node
    // with one side missing.
    filter.setOperator(uint32_t{NoOperator});
    step(L"()");
    EXPECT_EQ(filter.getDisplay(), L"(A=1) AND (B=2)");
    filter.addData(L"A", CString(L"1"));
    filter.addData(L"B", CString(L"2"));
    EXPECT_TRUE(filter.getResult());
}

TEST_F(Filter, AnEmptyFilterPassesEverythingAndShowsNothing) {
    // An operator chosen without any condition stays out of the display, and the missing tree
    // counts as a match.
    filter.setOperator(uint32_t{OperatorAnd});
    EXPECT_TRUE(filter.getResult());
    EXPECT_EQ(filter.getDisplay(), L"");
    VyFieldEntry name = field(L"NAME");
    // A missing field and an empty value are both refused, so the tree stays null and the filter
    // goes on passing everything.
    filter.addCondition(nullptr, L"1");
    filter.addCondition(&name, L"");
    EXPECT_EQ(filter.getCondition(), nullptr);
}

TEST_F(Filter, RecordLookupsTakeTheFirstFieldAndOnlyItsOwnMember) {
    VyFieldEntry date(L"DATE", 20261229u, DateCode);
    // The name is looked up without regard to case and the first entry wins: "Name" finds HEA 200,
    // not the IPE 100 added after it as "name".
    filter.addData(L"NAME", CString(L"HEA 200"));
    filter.addData(L"name", CString(L"IPE 100"));
    filter.addData(L"COUNT", 4);
    filter.addData(&date);
    CString text;
    // Starts at -1 so that the 0 expected below proves the lookup wrote to it. Asking for the
    // wrong type still succeeds and gives that type's empty member; only an unknown field such as
    // GRADE returns false.
    int number = -1;
    unsigned code = 1;
    EXPECT_TRUE(filter.getData(L"Name", text));
    EXPECT_EQ(text, L"HEA 200");
    EXPECT_TRUE(filter.getData(L"NAME", number));
    EXPECT_EQ(number, 0) << "a text field has no integer";
    EXPECT_TRUE(filter.getData(L"DATE", text));
    EXPECT_EQ(text, L"") << "the text lookup gives the text member";
    EXPECT_TRUE(filter.getData(L"DATE", code));
    EXPECT_EQ(code, 20261229u);
    EXPECT_FALSE(filter.getData(L"GRADE", text));
    // From here an empty text is returned as the mark for empty values, even for a date field
    // whose text member was never filled.
    filter.enableEmptyData(true);
    EXPECT_TRUE(filter.getData(L"DATE", text));
    EXPECT_EQ(text, emptyMark());

    // Read by kind from the text: a minus in front is the sign, inside a name it is not.
    struct Case {
        const wchar_t* text;
        // Kind 1 is read back as an integer, 4 as an unsigned number, 2 and 3 as floating point; 2
        // is tried with a decimal point and 3 with a comma.
        int kind;
        double expected;
    } cases[] = {{L"-5", 1, -5}, {L"HEA-200", 1, 200}, {L"12.5", 2, 12.5}, {L"7,25", 3, 7.25}, {L"42", 4, 42}};
    for (const Case& c : cases) {
        // Without this reset the V of the case before would answer again, because lookups take the
        // first entry of a name.
        filter.resetData();
        VyFieldEntry source(L"V", CString(c.text));
        filter.addData(&source, c.kind);
        int i = 0;
        double d = 0;
        unsigned u = 0;
        filter.getData(L"V", i);
        filter.getData(L"V", d);
        filter.getData(L"V", u);
        // Picks the one variable that the kind should have filled. The mixed types meet as double,
        // so -5 and 42 compare exactly with the expected value.
        EXPECT_EQ(c.kind == 1 ? i : c.kind == 4 ? u : d, c.expected) << c.text;
    }
}

TEST_F(Filter, LettersBeyondAsciiCompareWithoutRegardToCase) {
    // For each record text and condition value, the answers of "=", "!=", "<", ">", "<=" and ">=" in that order.
    const bool same[] = {true, false, false, false, true, true};
    // The value orders the record before it: "=" fails, "<" and "<=" hold. The next array is the
    // mirror image.
    const bool before[] = {false, true, true, false, true, false};
    const bool after[] = {false, true, false, true, false, true};
    // Here "=" holds by pattern while the order is still strict: Ä10 matches ä1? and yet counts as
    // greater, so ">" is true and "<=" is false.
    const bool matchedAfter[] = {true, false, false, true, false, true};
    struct Case {
        const wchar_t* field;
        const wchar_t* record;
        const wchar_t* value;
        const bool* answers;
    } cases[] = {
        {L"Name", L"Träger", L"TRÄGER", same},
        {L"Name", L"Öse", L"ÖSE", same},
        {L"Name", L"École", L"ÉCOLE", same},
        {L"Name", L"Ωmega", L"ωMEGA", same},
        {L"Name", L"ärger", L"ÄRGER", same},
        {L"Name", L"Träger", L"TRÄ*", same},
        {L"Name", L"Öse", L"ÖS?", same},
        {L"Name", L"École", L"éCO*", same},
        {L"Name", L"Ωmega", L"*ΩM?GA", same},
        {L"Name", L"ärger", L"ÄRGET", before},
        {L"Name", L"öse", L"ÖSF", before},
        {L"Name", L"ÉCOLF", L"école", after},
        // Position numbers: "=" and "!=" match wildcards, the others order by the number after the letters.
        {L"POSNUMBER", L"Ä10", L"ä1?", matchedAfter},
        {L"POSNUMBER", L"Ä10", L"ä9", after},
        {L"POSNUMBER", L"ö2", L"Ö10", before},
    };
    const wchar_t* comparisons[] = {L"=", L"!=", L"<", L">", L"<=", L">="};
    // The last two rows tell number order from text order: as text 10 sorts before 9 and before 2,
    // as numbers it comes after both.
    for (const Case& c : cases) {
        for (size_t i = 0; i < std::size(comparisons); ++i) {
            filter.resetFilter();
            // The text overload sets the comparison for the condition added next, so it has to
            // come before addCondition(); the numeric overload sets AND or OR.
            filter.setOperator(CString(comparisons[i]));
            VyFieldEntry name(c.field, CString(L""));
            filter.addCondition(&name, c.value);
            filter.resetData();
            // The record carries the name in capitals while the condition keeps "Name", so these
            // rows also depend on field names being matched without regard to case.
            filter.addData(CString(c.field).MakeUpper(), CString(c.record));
            EXPECT_EQ(filter.getResult(), c.answers[i]) << c.record << L" " << filter.getDisplay().GetString();
        }
    }
}

TEST_F(Filter, OfferedValuesBuildConditionsThatMatchTheirOwnRecords) {
    VyFieldEntry count(L"COUNT", -5);
    VyFieldEntry date(L"DATE", 20261229u, DateCode);
    VyFieldEntry number(L"NUMBER", 17u, UnsignedNumber);
    VyFieldEntry section(L"SECTION", CString(L"HEA-200"));
    filter.selectData(FilterSelectionData);
    // All four fields are offered before the first round, and resetFilter() in the loop must leave
    // them: each round still finds exactly one value for its field.
    for (VyFieldEntry* f : {&count, &date, &number, &section})
        filter.addData(f);

    for (VyFieldEntry* f : {&count, &date, &number, &section}) {
        filter.resetFilter();
        filter.selectData(FilterSelectionData);
        const std::vector<CString> offered = valuesOf(filter.getUsedData(f->getName()));
        ASSERT_EQ(offered.size(), 1u) << f->getName().GetString();
        // The offered text goes back in unchanged, as if picked from a list. For COUNT that is a
        // value with a minus sign, for SECTION one with a minus inside the name.
        filter.addCondition(filter.getField(f->getName()), offered[0]);
        // The mode has to change before the next addData(): in selection mode the same call would
        // collect the value as one more offer.
        filter.selectData(FilterRecordData);
        filter.resetData();
        filter.addData(f);
        EXPECT_TRUE(filter.getResult()) << filter.getDisplay().GetString();
    }
    EXPECT_EQ(filter.getDisplay(), L"SECTION=HEA-200");
    filter.resetFilter();
    // The minus of a negative number must survive in the display too, next to the "=" of the
    // comparison.
    filter.addCondition(&count, L"-5");
    EXPECT_EQ(filter.getDisplay(), L"COUNT=-5");
}

TEST_F(Filter, TheCacheTellsFieldsAndValuesApartWhateverTheyHold) {
    // With "@" as a plain separator both this pair and the next would give the key a@b@c. The two
    // pairs after them both read 1:ax when name and value are simply run together.
    VyFieldEntry joined(L"a@b", CString(L"c"));
    VyFieldEntry split(L"a", CString(L"b@c"));
    VyFieldEntry counted(L"1:a", CString(L"x"));
    VyFieldEntry looksCounted(L"1", CString(L":ax"));
    filter.selectData(FilterSelectionData);
    filter.activateFieldDataCacheForAdding();
    for (VyFieldEntry* field : {&joined, &split, &counted, &looksCounted})
        EXPECT_TRUE(filter.addData(field)) << field->getName();
    // A false return means the cache already knew this pair and nothing was added; the list for
    // "a" below therefore has one entry.
    EXPECT_FALSE(filter.addData(&split)) << "the same field and value";
    filter.deactivateFieldDataCacheForAdding();
    EXPECT_EQ(valuesOf(filter.getUsedData(L"a")), std::vector<CString>{L"b@c"});
    EXPECT_EQ(valuesOf(filter.getUsedData(L"a@b")), std::vector<CString>{L"c"});
    EXPECT_EQ(valuesOf(filter.getUsedData(L"1")), std::vector<CString>{L":ax"});
}

TEST_F(Filter, SelectionDataCollectsValuesOncePerFieldWithTheCache) {
    VyFieldEntry name(L"NAME", CString(L"HEA 200"));
    VyFieldEntry other(L"name", CString(L"HEA 200"));
    VyFieldEntry empty(L"GRADE", CString(L""));
    filter.selectData(FilterSelectionData);
    EXPECT_TRUE(filter.addData(&name));
    EXPECT_TRUE(filter.addData(&other)) << "without the cache every value is collected again";
    // An empty text is no value to offer until enableEmptyData() is switched on; further down the
    // same entry is accepted and listed as the mark.
    EXPECT_FALSE(filter.addData(&empty));
    EXPECT_EQ(valuesOf(filter.getUsedData(L"NAME")).size(), 2u);

    // Drops the two values collected so far, so the single HEA 200 expected below comes from the
    // cached run alone.
    filter.resetFields();
    filter.activateFieldDataCacheForAdding();
    filter.enableEmptyData(true);
    EXPECT_TRUE(filter.addData(&name));
    EXPECT_FALSE(filter.addData(&other)) << "the cache folds the field's name";
    EXPECT_TRUE(filter.addData(&empty));
    filter.deactivateFieldDataCacheForAdding();
    EXPECT_EQ(valuesOf(filter.getUsedData(L"NAME")), std::vector<CString>{L"HEA 200"});
    EXPECT_EQ(valuesOf(filter.getUsedData(L"GRADE")), std::vector<CString>{emptyMark()});
    ASSERT_TRUE(filter.getFirstField());
    // Fields keep the order in which they were first added: NAME comes before GRADE, which an
    // alphabetical list would reverse.
    EXPECT_EQ(filter.getFirstField()->getName(), L"NAME");
    EXPECT_EQ(VyFieldEntry::cast(filter.getFirstField()->getNextElement())->getName(), L"GRADE");

    // An empty record text then matches the offered empty value.
    filter.addCondition(filter.getField(L"grade"), emptyMark());
    filter.selectData(FilterRecordData);
    filter.addData(&empty);
    EXPECT_TRUE(filter.getResult());
}

TEST_F(Filter, RemovingTheLastValueOfAFieldWithdrawsTheField) {
    VyFieldEntry heavy(L"NAME", CString(L"HEA 200"));
    VyFieldEntry light(L"NAME", CString(L"IPE 100"));
    VyFieldEntry grade(L"GRADE", CString(L"S235"));
    grade.setDescription(L"Steel grade", 1);
    filter.selectData(FilterSelectionData);
    for (VyFieldEntry* f : {&heavy, &light, &grade})
        filter.addData(f);

    filter.selectData(FilterRecordData);
    // The mode chosen by selectData() guards removal as well as adding, so working on a record
    // cannot thin out the offered values.
    filter.removeData(&heavy);
    EXPECT_EQ(valuesOf(filter.getUsedData(L"NAME")).size(), 2u) << "record mode removes nothing";

    filter.selectData(FilterSelectionData);
    filter.removeData(&heavy);
    EXPECT_EQ(valuesOf(filter.getUsedData(L"NAME")), std::vector<CString>{L"IPE 100"});
    EXPECT_TRUE(filter.getField(L"NAME"));
    // getSelection() finds a field by its description, without regard to case, where getField()
    // goes by its name.
    EXPECT_EQ(filter.getSelection(L"steel GRADE"), filter.getField(L"GRADE"));
    // S235 was the only value of GRADE, so its value node and its field both go. NAME survived the
    // removal of HEA 200 because IPE 100 was left.
    filter.removeData(&grade);
    EXPECT_EQ(filter.getUsedData(L"GRADE"), nullptr);
    EXPECT_EQ(filter.getField(L"GRADE"), nullptr);
    filter.removeData(&light);
    EXPECT_EQ(filter.getFirstField(), nullptr);
}

TEST_F(Filter, TemplatesKeepTheTreeAndHandItToTheFilter) {
    VyFieldEntry name(L"NAME", CString(L""));
    storeFilterTemplate(L"FilterTemplate", L"Beams/Heavy",
                        new VyLogicalCondition(nullptr, new VyStringCondition(nullptr, L"NAME", L"=", L"HEA*"),
                                               OperatorOr, new VyStringCondition(nullptr, L"NAME", L"=", L"HEB*")));
    // Gives the filter a tree of its own, so the display below shows that loading replaces it and
    // does not join the two.
    step(L"A=1");
    EXPECT_TRUE(filter.setTemplate(L"Beams/Heavy"));
    EXPECT_EQ(filter.getDisplay(), L"(NAME=HEA*) OR (NAME=HEB*)");
    // The stored tree was built apart from this filter, so a match shows that loading ties its
    // conditions to the record held here.
    filter.addData(L"NAME", CString(L"HEB 300"));
    EXPECT_TRUE(filter.getResult()) << "the loaded tree reads this filter's record";

    // A failed load still clears the tree loaded before; the filter then passes everything and
    // does not keep filtering by the old name.
    EXPECT_FALSE(filter.setTemplate(L"Beams/Missing"));
    EXPECT_EQ(filter.getCondition(), nullptr);
    step(L"A=1");
    EXPECT_FALSE(filter.setTemplate(L""));
    EXPECT_EQ(filter.getCondition(), nullptr) << "an empty name resets too";
}

TEST_F(Filter, AFavouriteOrTheFactoryReplacesTheTreeExactlyOnce) {
    storeFilterTemplate(L"FilterTemplate", L"Beams/Heavy", new VyStringCondition(nullptr, L"NAME", L"=", L"HEA*"));
    ASSERT_TRUE(filter.setTemplate(L"Beams/Heavy"));
    // An insert that puts a new node over the root, then a reset and another tree, as a user would before picking.
    step(L"AND");
    step(L"B=2");
    // Throws away a tree whose inner node came from the template, the case in which filter and
    // template might both still hold the same node.
    filter.resetFilter();
    step(L"C=3");
    step(L"OR");
    step(L"D=4");

    // The frame loads a favourite straight into the filter's template.
    {
        Vy_TreeTemplateEntry leaf(filter.getTemplate());
        Vy_TreeMenuTransfer transfer(filter.getTemplateFileName(), &leaf);
        ASSERT_TRUE(transfer.loadTemplate(L"Beams/Heavy"));
    }
    // Hands the tree just loaded into the template over to the filter. C=3 OR D=4 is gone, but the
    // OR chosen last stays pending, hence the "OR" at the end of the display.
    filter.writeFromTemplate();
    EXPECT_EQ(filter.getDisplay(), L"NAME=HEA* OR");
    filter.addData(L"NAME", CString(L"HEA 100"));
    EXPECT_TRUE(filter.getResult());

    // The factory settings of the kind hold a tree of their own.
    {
        VyDatabaseFilterTemplate factory;
        factory.setCondition(new VyStringCondition(nullptr, L"GRADE", L"=", L"S355"));
        Vy_TreeTemplateEntry leaf(&factory);
        Vy_TreeMenuTransfer transfer(filter.getTemplateFileName(), &leaf);
        // The factory file goes into the sandbox under the template's own file name, where
        // factory() below has to find it.
        ASSERT_TRUE(transfer.writeEntryToBinary(&leaf, sandbox.path(L"WB_FACTORYSETTINGSPATH\\FilterTemplate.sve")));
    }
    {
        Vy_TreeTemplateEntry leaf(filter.getTemplate());
        Vy_TreeMenuTransfer transfer(filter.getTemplateFileName(), &leaf);
        ASSERT_TRUE(transfer.factory(true));
    }
    filter.writeFromTemplate();
    EXPECT_EQ(filter.getDisplay(), L"GRADE=S355 OR");
    // The record still holds nothing but NAME = HEA 100, so a condition on GRADE cannot match; a
    // true here would mean the old tree was still in use.
    EXPECT_FALSE(filter.getResult());
}

TEST_F(Filter, AFilterTemplateIsArchivedWithItsTree) {
    VyDatabaseFilterTemplate entry;
    entry.setName(L"Heavy", L"beams");
    entry.setCondition(new VyNumberCondition(nullptr, L"COUNT", L">", 2));
    // The layout is name, group, a 1 announcing a tree, then the tree as an archived object. In
    // the condition the value 2 is stored before the comparison, although the constructor takes
    // them the other way round.
    const Bytes body =
        Bytes().text(L"Heavy").text(L"beams").u32(1).newClass("VyNumberCondition", 1).text(L"COUNT").i32(2).text(L">");
    CMemFile file;
    {
        CArchive archive(&file, CArchive::store);
        entry.Serialize(archive);
        // The archive buffers its output, so it must be closed before the bytes of the file are
        // compared.
        archive.Close();
    }
    EXPECT_EQ(std::string(file.bytes().begin(), file.bytes().end()), body.str());

    // No tree stored leaves the one held.
    const std::string none = Bytes().text(L"Other").text(L"").u32(0).str();
    CMemFile empty({none.begin(), none.end()});
    CArchive archive(&empty, CArchive::load);
    entry.Serialize(archive);
    EXPECT_EQ(entry.name, L"Other");
    ASSERT_TRUE(entry.getCondition());
    EXPECT_EQ(entry.getCondition()->getDisplay(), L"COUNT>2");

    // The 1 announces a tree, but the object tag after it is 0, which the archive reads as a null
    // object. Loading must throw and leave the held tree untouched.
    const std::string nullTree = Bytes().text(L"X").text(L"").u32(1).u16(0).str();
    CMemFile broken({nullTree.begin(), nullTree.end()});
    CArchive reader(&broken, CArchive::load);
    EXPECT_THROW(entry.Serialize(reader), CArchiveException);
    EXPECT_EQ(entry.getCondition()->getDisplay(), L"COUNT>2");
}
