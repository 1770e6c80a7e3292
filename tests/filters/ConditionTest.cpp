// Condition trees: evaluation against a record, display texts, copies and the archive.

#include "base/VyFieldEntry.h"
#include "filters/VyCondition.h"
#include "filters/VyDatabaseFilter.h"
#include "host/drawing/WorkingDrawing.h"
#include "host/services/TextMatching.h"
#include "platform/files/CArchive.h"
#include "tests/support/HostTest.h"

#include <limits>

using namespace RizuriDA;

namespace {

// Checks condition trees against one small record held by a filter, which serves as the control
// that the leaves ask for their fields. Leaves compare a field by the kind of their value, and
// logical nodes combine the answers of their children, which they own once they are passed in; the
// tests delete no such child unless they have removed it first. Archive tests write to memory and
// compare with bytes put together by hand, then read such bytes back, including ones that must be
// refused. The last two tests need no record: they cover the wild card match and the order of
// position numbers.
class Conditions : public HostTest {
public:
    Conditions() {
        filter.addData(L"NAME", CString(L"HEA 200"));
        filter.addData(L"COUNT", -1);
        // The u suffix matters, as the type of the value decides the kind of the field: a signed
        // value with these bits would be -1 and not greater than 1.
        filter.addData(L"CODE", 0xFFFFFFFFu);
        // Half a tolerance above 10, so that an exact comparison and one with tolerance give
        // different answers.
        filter.addData(L"LENGTH", 10.0 + getDimensionTol(0.001) / 2);
        filter.addData(L"POSNUMBER", CString(L"  Pos. 12 "));
    }
    VyDatabaseFilter filter;
};

/// Counts how often it is asked, and answers as told.
class CountingCondition : public VyCondition {
public:
    explicit CountingCondition(bool answer) : m_answer(answer) {}
    bool getResult() override {
        ++asked;
        return m_answer;
    }
    CString getDisplay() override { return m_answer ? L"T" : L"F"; }
    // Tests keep a plain pointer to the node and read this after a logical node has taken it over,
    // so the tree must still be alive at that point.
    int asked = 0;

private:
    bool m_answer;
};

// The archive is closed before the bytes are taken, so that nothing still held in its buffer is
// missing.
std::string stored(const CObject* object) {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    archive.WriteObject(object);
    archive.Close();
    return {file.bytes().begin(), file.bytes().end()};
}

// Reads one object with its class header. The result owns the whole tree, but its nodes have no
// control until setControl is called.
std::unique_ptr<VyCondition> loaded(const std::string& bytes) {
    CMemFile file({bytes.begin(), bytes.end()});
    CArchive archive(&file, CArchive::load);
    return archive.readNewObject<VyCondition>();
}

} // namespace

TEST_F(Conditions, LeavesCompareTheRecordsFieldsByTheirKind) {
    struct Case {
        // Cases cannot be copied because of this pointer, so they are built in place in an array
        // and visited by reference.
        std::unique_ptr<VyCondition> condition;
        bool expected;
    };
    VyDatabaseFilter* f = &filter;
    // Field names and texts are compared without regard to case, as "count" and "hea*" show. The
    // comparison itself must be spelled exactly: " =" and "==" are unknown and answer false even
    // though the value is the same.
    Case cases[] = {
        {std::make_unique<VyStringCondition>(f, L"NAME", L"=", L"hea*"), true},
        {std::make_unique<VyStringCondition>(f, L"NAME", L"=", L"HEA ?00"), true},
        {std::make_unique<VyStringCondition>(f, L"NAME", L"!=", L"IPE*"), true},
        {std::make_unique<VyStringCondition>(f, L"NAME", L"<", L"IPE 100"), true},
        {std::make_unique<VyStringCondition>(f, L"NAME", L">", L"IPE 100"), false},
        {std::make_unique<VyStringCondition>(f, L"NAME", L" =", L"HEA 200"), false},
        {std::make_unique<VyStringCondition>(f, L"NAME", L"==", L"HEA 200"), false},
        {std::make_unique<VyNumberCondition>(f, L"COUNT", L"<", 1), true},
        {std::make_unique<VyNumberCondition>(f, L"count", L">=", -1), true},
        {std::make_unique<VyCodeCondition>(f, L"CODE", L">", 1u, 7), true},
        {std::make_unique<VyCodeCondition>(f, L"CODE", L"<=", 1u, 7), false},
        // Half a tolerance apart is equal, and so neither less nor greater.
        {std::make_unique<VyValueCondition>(f, L"LENGTH", L"=", 10.0, true), true},
        {std::make_unique<VyValueCondition>(f, L"LENGTH", L"<=", 10.0, true), true},
        {std::make_unique<VyValueCondition>(f, L"LENGTH", L">=", 10.0, true), true},
        {std::make_unique<VyValueCondition>(f, L"LENGTH", L"<", 10.0, true), false},
        {std::make_unique<VyValueCondition>(f, L"LENGTH", L">", 10.0, true), false},
        {std::make_unique<VyValueCondition>(f, L"LENGTH", L"<", 10.1, true), true},
        // A position number is compared after its mark, by the drawing's order of position numbers.
        {std::make_unique<VyStringCondition>(f, L"POSNUMBER", L"=", L" 1? "), true},
        {std::make_unique<VyStringCondition>(f, L"POSNUMBER", L"<", L"100"), true},
        {std::make_unique<VyStringCondition>(f, L"POSNUMBER", L">", L"9"), true},
        {std::make_unique<VyStringCondition>(f, L"POSNUMBER", L">", L"A1"), false},
    };
    for (Case& c : cases)
        EXPECT_EQ(c.condition->getResult(), c.expected) << c.condition->getDisplay().GetString();
}

// GRADE is not in the record. All four kinds of leaf have to agree here, whatever they would
// otherwise compare.
TEST_F(Conditions, AFieldThatTheRecordLacksSatisfiesOnlyNotEqual) {
    for (const wchar_t* comparison : {L"=", L"!=", L"<", L">", L"<=", L">="}) {
        const bool expected = CString(comparison) == L"!=";
        EXPECT_EQ(VyStringCondition(&filter, L"GRADE", comparison, L"S235").getResult(), expected) << comparison;
        // The value 0 is deliberate: if a missing field were read as 0, then "=", "<=" and ">="
        // would wrongly be true.
        EXPECT_EQ(VyNumberCondition(&filter, L"GRADE", comparison, 0).getResult(), expected) << comparison;
        EXPECT_EQ(VyCodeCondition(&filter, L"GRADE", comparison, 0, 0).getResult(), expected) << comparison;
        EXPECT_EQ(VyValueCondition(&filter, L"GRADE", comparison, 0, true).getResult(), expected) << comparison;
    }
    // Even a pattern that fits any text fails when there is no control to ask for the field.
    EXPECT_FALSE(VyStringCondition(nullptr, L"NAME", L"=", L"*").getResult()) << "without a control";
}

// Comparisons written as the negation of their opposite break here: "not less than" would be true
// for a NaN, while ">=" has to be false. The NaN may stand in the condition, in the record or in
// both.
TEST_F(Conditions, AValueThatIsNotANumberSatisfiesOnlyNotEqual) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    VyDatabaseFilter record;
    record.addData(L"D", 1.0);
    record.addData(L"N", nan);
    struct Case {
        const wchar_t* field;
        double value;
    } cases[] = {{L"D", nan}, {L"N", 1.0}, {L"N", nan}, {L"N", -std::numeric_limits<double>::infinity()}};
    // The answers of "=", "!=", "<", ">", "<=" and ">=", the same for every row.
    const wchar_t* comparisons[] = {L"=", L"!=", L"<", L">", L"<=", L">="};
    // The answers run parallel to the comparisons above, so the two arrays must keep the same
    // order and length.
    const bool answers[] = {false, true, false, false, false, false};
    for (const Case& c : cases) {
        for (size_t i = 0; i < std::size(comparisons); ++i) {
            VyValueCondition condition(&record, c.field, comparisons[i], c.value, false);
            EXPECT_EQ(condition.getResult(), answers[i]) << c.field << comparisons[i] << c.value;
        }
    }
}

TEST_F(Conditions, LogicalNodesAskEveryChildAndShowTheirStructure) {
    // A node without children answers false even for AND, so an empty filter tree must not be
    // taken for one that lets everything pass.
    VyLogicalCondition empty(&filter, OperatorAnd);
    EXPECT_FALSE(empty.getResult());
    EXPECT_EQ(empty.getDisplay(), L"");

    auto* yes = new CountingCondition(true);
    auto* no = new CountingCondition(false);
    // The false child comes first on purpose: an AND that stopped at the first false would leave
    // the second child with a count of 0.
    VyLogicalCondition both(&filter, no, OperatorAnd, yes);
    EXPECT_FALSE(both.getResult());
    EXPECT_EQ(yes->asked, 1) << "no short cut after a false child";
    EXPECT_EQ(both.getDisplay(), L"(F) AND (T)");

    auto* first = new CountingCondition(true);
    auto* second = new CountingCondition(false);
    VyLogicalCondition either(&filter, first, OperatorOr, second);
    EXPECT_TRUE(either.getResult());
    EXPECT_EQ(second->asked, 1) << "no short cut after a true child";

    // A null second child is left out, so the node has one child. The leaf is false because the
    // field is missing, and NOT turns that into true.
    VyLogicalCondition negated(&filter, new VyNumberCondition(&filter, L"A", L"=", 1), OperatorNot, nullptr);
    EXPECT_EQ(negated.getDisplay(), L"!(A=1)");
    EXPECT_TRUE(negated.getResult()) << "the record has no A";
    VyLogicalCondition notTrue(&filter, new CountingCondition(true), OperatorNot, new CountingCondition(true));
    EXPECT_FALSE(notTrue.getResult());

    VyLogicalCondition single(&filter, new CountingCondition(true), OperatorAnd, nullptr);
    EXPECT_TRUE(single.getResult());
    // An operator that is not known answers false even with two true children, and its display
    // puts the children side by side without a joiner.
    VyLogicalCondition unknown(&filter, new CountingCondition(true), 7, new CountingCondition(true));
    EXPECT_FALSE(unknown.getResult());
    EXPECT_EQ(unknown.getDisplay(), L"(T)(T)");
    // Children with nothing to show leave no joiner behind.
    VyLogicalCondition gaps(&filter, new VyCondition(&filter), OperatorOr, new CountingCondition(true));
    EXPECT_EQ(gaps.getDisplay(), L"(T)");
}

TEST_F(Conditions, DisplaysJoinFieldOperatorAndValue) {
    EXPECT_EQ(VyStringCondition(&filter, L"NAME", L"=", L"HEA*").getDisplay(), L"NAME=HEA*");
    EXPECT_EQ(VyNumberCondition(&filter, L"COUNT", L"<", -3).getDisplay(), L"COUNT<-3");
    // The value is shown unsigned; a signed conversion on the way would give -1.
    EXPECT_EQ(VyCodeCondition(&filter, L"CODE", L">", 0xFFFFFFFFu, 0).getDisplay(), L"CODE>4294967295");
    EXPECT_EQ(VyValueCondition(&filter, L"LENGTH", L">=", 12.5, false).getDisplay(), L"LENGTH>=12.5");
}

TEST_F(Conditions, ATreeIsArchivedAsItsNodesInOrder) {
    VyLogicalCondition tree(&filter, new VyStringCondition(&filter, L"NAME", L"=", L"HEA*"), OperatorAnd,
                            new VyNumberCondition(&filter, L"COUNT", L"<", -3));
    tree.add(new VyCodeCondition(&filter, L"CODE", L"!=", 4u, -9));
    tree.add(new VyValueCondition(&filter, L"LENGTH", L">", 2.5, false));
    // A logical node writes its operator, the number of children and then the children in order. A
    // leaf writes its field, value and comparison; a code leaf adds its last number and a value
    // leaf its converted flag. For example, CODE != 4 with -9 becomes "CODE", 4, "!=", -9.
    const std::string expected = Bytes()
                                     .newClass("VyLogicalCondition", 1)
                                     .u32(1)
                                     .u32(4)
                                     .newClass("VyStringCondition", 1)
                                     .text(L"NAME")
                                     .text(L"HEA*")
                                     .text(L"=")
                                     .newClass("VyNumberCondition", 1)
                                     .text(L"COUNT")
                                     .i32(-3)
                                     .text(L"<")
                                     .newClass("VyCodeCondition", 1)
                                     .text(L"CODE")
                                     .u32(4)
                                     .text(L"!=")
                                     .i32(-9)
                                     .newClass("VyValueCondition", 1)
                                     .text(L"LENGTH")
                                     .f64(2.5)
                                     .text(L">")
                                     .u32(0)
                                     .str();
    EXPECT_EQ(stored(&tree), expected);

    std::unique_ptr<VyCondition> back = loaded(expected);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getDisplay(), L"(NAME=HEA*) AND (COUNT<-3) AND (CODE!=4) AND (LENGTH>2.5)");
    // The control is not part of the archive, so it has to be set again before the tree can be
    // evaluated. One call on the root is enough for the children too.
    back->setControl(&filter);
    EXPECT_EQ(back->getResult(), tree.getResult());

    // Another schema reads the same fields; any non-zero converted flag is true; null children are skipped.
    const std::string other = Bytes()
                                  .newClass("VyLogicalCondition", 5)
                                  .u32(2)
                                  .u32(2)
                                  .u16(0)
                                  .newClass("VyValueCondition", 3)
                                  .text(L"L")
                                  .f64(1)
                                  .text(L"=")
                                  .u32(9)
                                  .str();
    auto node = loaded(other);
    EXPECT_EQ(node->getVersion(), 5u);
    // This points into the object owned by node, which must live as long as it is used.
    auto* logical = VyLogicalCondition::cast(node.get());
    ASSERT_TRUE(logical);
    // The bytes announce two children, but the first is null and leaves no gap, so the value leaf
    // is the first condition.
    EXPECT_EQ(logical->getCount(), 1);
    EXPECT_TRUE(VyValueCondition::cast(logical->getFirstCondition())->isConverted());
    EXPECT_EQ(logical->getFirstCondition()->getVersion(), 3u);

    // Reading into a node with children replaces them.
    CMemFile file({expected.begin() + Bytes().newClass("VyLogicalCondition", 1).str().size(), expected.end()});
    // Serialize reads only the contents of a node, so the class header was cut off the front of
    // the bytes. That works because these bytes define each class where it is used and never refer
    // back to an earlier one by number.
    CArchive archive(&file, CArchive::load);
    logical->Serialize(archive);
    EXPECT_EQ(logical->getCount(), 4);
    EXPECT_EQ(logical->getOperator(), OperatorAnd);
}

TEST_F(Conditions, AnArchiveThatLoopsLinksTwiceOrNestsTooDeepIsRefused) {
    // Classes and objects share one running number, starting at 1. Here the class is 1 and the
    // root is 2, so object 2 as the child is the root itself.
    const std::string loop = Bytes().newClass("VyLogicalCondition", 1).u32(1).u32(1).knownObject(2).str();
    // Class 1, root 2, string class 3 and its leaf 4: the second child is the leaf already linked
    // as the first. Accepted, it would have two owners.
    const std::string twice = Bytes()
                                  .newClass("VyLogicalCondition", 1)
                                  .u32(1)
                                  .u32(2)
                                  .newClass("VyStringCondition", 1)
                                  .text(L"A")
                                  .text(L"1")
                                  .text(L"=")
                                  .knownObject(4)
                                  .str();
    Bytes deep;
    deep.newClass("VyLogicalCondition", 1).u32(1).u32(1);
    // Each level announces one child, which is the next level, and there are four more levels than
    // the archive allows to nest.
    for (int level = 0; level < CArchive::MaxNesting + 4; ++level)
        deep.knownClass(1).u32(1).u32(1);
    // The class is a valid one that the archive can name, but it is not a condition and so cannot
    // be a child.
    const std::string notACondition =
        Bytes().newClass("VyLogicalCondition", 1).u32(1).u32(1).newClass("VyTextEntry", 1).u32(0).text(L"x").str();
    for (const std::string& bytes : {loop, twice, deep.str(), notACondition})
        EXPECT_THROW(loaded(bytes), CArchiveException);
}

TEST_F(Conditions, ACopyIsADeepTreeOfTheSameClassesAndNeverEqual) {
    VyLogicalCondition tree(
        &filter, new VyStringCondition(&filter, L"NAME", L"=", L"HEA*"), OperatorOr,
        new VyLogicalCondition(&filter, new VyCodeCondition(&filter, L"CODE", L">", 1u, 3), OperatorNot, nullptr));
    auto copy = copyCondition(&tree);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetRuntimeClass(), tree.GetRuntimeClass());
    EXPECT_EQ(copy->getDisplay(), L"(NAME=HEA*) OR (!(CODE>1))");
    EXPECT_EQ(copy->getControl(), &filter);
    // Conditions never count as equal, not even to a copy with the same display. The next line
    // asks through the base class, with the very same object on both sides.
    EXPECT_FALSE(copy->isEqualTo(&tree));
    EXPECT_FALSE(static_cast<const RizuriDA::VyListElement&>(tree).isEqualTo(&tree));

    // remove() takes the child out without deleting it, so ownership passes to this pointer.
    std::unique_ptr<VyCondition> first(tree.getFirstCondition());
    tree.remove(first.get());
    EXPECT_EQ(tree.getCount(), 1);
    EXPECT_EQ(copy->getDisplay(), L"(NAME=HEA*) OR (!(CODE>1))") << "the copy does not share children";
}

TEST_F(Conditions, ANodeIsNeverPutInsideItself) {
    auto* inner =
        new VyLogicalCondition(&filter, new VyStringCondition(&filter, L"NAME", L"=", L"HEA*"), OperatorNot, nullptr);
    VyLogicalCondition tree(&filter, inner, OperatorOr, new VyCodeCondition(&filter, L"CODE", L">", 1u, 3));
    const CString display = tree.getDisplay();
    // A node that went in is taken out again at once, so that no walk of the tree runs on.
    const auto refused = [](VyLogicalCondition& target, VyCondition* condition) {
        const int count = target.getCount();
        target.add(condition);
        if (target.getCount() == count)
            return true;
        target.remove(condition);
        return false;
    };
    EXPECT_TRUE(refused(tree, &tree));
    // The tree already holds inner, so this would close a ring over two levels, not just link a
    // node to itself.
    EXPECT_TRUE(refused(*inner, &tree));
    EXPECT_TRUE(refused(*inner, inner));
    EXPECT_EQ(tree.getDisplay(), display);
    EXPECT_EQ(tree.getCount(), 2);
    EXPECT_EQ(inner->getCount(), 1);

    // A copy from a child of the node itself is taken whole before the children go.
    tree.copyFrom(inner);
    // The tree has become what inner was. The old children are gone, so inner must not be used
    // from here on.
    EXPECT_EQ(tree.getDisplay(), L"!(NAME=HEA*)");
    EXPECT_EQ(tree.getOperator(), OperatorNot);
}

// "?" takes exactly one character, "*" any number including none, and the whole text must be used
// up: a*b*c fails on "abca" because an "a" remains. For *a*b on "xaybzb" the last star has to move
// past the first "b" to reach the final one.
TEST(WildCards, MatchWithoutRegardToCaseAndInLinearTime) {
    struct Case {
        const wchar_t* pattern;
        const wchar_t* text;
        bool matches;
    } cases[] = {
        {L"hea*", L"HEA 200", true},
        {L"*200", L"HEA 200", true},
        {L"H?A*0", L"hea 200", true},
        {L"*", L"", true},
        {L"", L"", true},
        {L"?", L"", false},
        {L"HEA", L"HEA 200", false},
        {L"*a*b", L"xaybzb", true},
        {L"a*b*c", L"abca", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stringWildCmpNoCase(c.pattern, c.text) == 0, c.matches) << c.pattern << " " << c.text;
    // Without a match the sign gives the alphabetical order, pattern first, so the result serves
    // for "<" and ">" as well as for equality.
    EXPECT_LT(stringWildCmpNoCase(L"HEA", L"IPE"), 0);
    EXPECT_GT(stringWildCmpNoCase(L"IPE", L"HEA 200"), 0);

    // A pattern of many stars against a long text that almost fits would take for ever when matched by recursion.
    CString pattern, text;
    for (int i = 0; i < 200; ++i)
        pattern += L"*a";
    pattern += L"b";
    for (int i = 0; i < 20000; ++i)
        text += L"a";
    // The text has no "b", so the match must fail, and can do so only after the stars have used up
    // their chances.
    EXPECT_NE(stringWildCmpNoCase(pattern, text), 0);
}

// Runs of digits count by their value, so 2 comes before 10 and a2 before A10, and case does not
// matter. In B1 and B01x the numbers are equal and the extra letter decides.
TEST(PositionNumbers, OrderNumbersByValueAndBeforeLetters) {
    const wchar_t* ordered[] = {L"1", L"2", L"10", L"A1", L"a2", L"A10", L"B1", L"B01x"};
    for (size_t i = 0; i + 1 < std::size(ordered); ++i) {
        // Neighbours are compared in both directions, so that an order that is not symmetrical
        // shows up as well.
        EXPECT_LT(comparePosnum(ordered[i], ordered[i + 1]), 0) << ordered[i] << " " << ordered[i + 1];
        EXPECT_GT(comparePosnum(ordered[i + 1], ordered[i]), 0) << ordered[i + 1] << " " << ordered[i];
    }
    EXPECT_EQ(comparePosnum(L"a007", L"A7"), 0);
}
