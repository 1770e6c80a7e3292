/*
 * Pins how field and reference entries compare, display and copy. Entries are built in memory and,
 * in part, handed over as base-class pointers, so the overloads that must first recognise the
 * entry's type are covered too. Equality looks at the name alone while ordering looks at label and
 * value, so the two can disagree. Only the display test needs the host fixture, because it sets
 * _VyGlobal.
 */
#include "base/VyFieldEntry.h"
#include "base/VyReferenceEntry.h"
#include "base/VyTextEntry.h"
#include "host/services/Vy_Global.h"
#include "tests/support/HostTest.h"

// Equality respects case and ignores the value, so WIDTH 10 equals WIDTH 99. Ordering ignores case
// and goes on to the value, so WIDTH 10 and width 10 are neither higher nor lower and still not
// equal.
TEST(FieldEntry, IsEqualOnlyToTheSameNameInTheSameCase) {
    VyFieldEntry upper(L"WIDTH", 10);
    VyFieldEntry sameName(L"WIDTH", 99);
    VyFieldEntry lower(L"width", 10);
    VyTextEntry text(L"WIDTH");
    EXPECT_TRUE(upper.isEqualTo(&sameName));
    EXPECT_FALSE(upper.isEqualTo(&lower));
    EXPECT_FALSE(upper.isHigherThan(&lower));
    EXPECT_FALSE(upper.isLowerThan(&lower));
    EXPECT_TRUE(upper.isLowerThan(&sameName));

    // The text entry has the same name, so only its type can make the answers false.
    const VyTreeLeaf* asLeaf = &text;
    EXPECT_FALSE(upper.isEqualTo(asLeaf));
    EXPECT_FALSE(upper.isHigherThan(asLeaf));
    EXPECT_FALSE(upper.isLowerThan(asLeaf));
    EXPECT_FALSE(upper.isEqualTo(static_cast<const RizuriDA::VyListElement*>(&text)));

    VyFieldEntry nameless(L"", 1);
    VyFieldEntry alsoNameless;
    EXPECT_TRUE(nameless.isEqualTo(&alsoNameless));
    EXPECT_EQ(nameless.getName(), L"");
    EXPECT_EQ(nameless.getAccess(), L"");
    EXPECT_EQ(VyFieldEntry::mpStringMap->getStringPtr(L"WIDTH"), VyFieldEntry::mpStringMap->getStringPtr(L"WIDTH"));
}

TEST(FieldEntry, OrdersByLabelThenByValue) {
    struct Case {
        VyFieldEntry a;
        VyFieldEntry b;
        int order; ///< Of a against b.
    };
    // The rows pin a tolerance for doubles, numbers compared as numbers (as text, 10 would precede
    // 2), and labels and texts compared without case. In the last row the label decides although 9
    // is greater than 1.
    Case cases[] = {
        {VyFieldEntry(L"L", 10.0, true), VyFieldEntry(L"L", 10.0000000001, true), 0},
        {VyFieldEntry(L"L", 10.0, true), VyFieldEntry(L"L", 10.5, true), -1},
        {VyFieldEntry(L"L", 3.0, false), VyFieldEntry(L"L", 2.0, false), 1},
        {VyFieldEntry(L"N", 2), VyFieldEntry(L"N", 10), -1},
        {VyFieldEntry(L"U", 7u, UnsignedNumber), VyFieldEntry(L"U", 5u, UnsignedNumber), 1},
        {VyFieldEntry(L"D", 20260101u, DateCode), VyFieldEntry(L"D", 20251231u, DateCode), 1},
        {VyFieldEntry(L"T", CString(L"abc")), VyFieldEntry(L"T", CString(L"ABD")), -1},
        {VyFieldEntry(L"a", 9), VyFieldEntry(L"B", 1), -1},
    };
    for (Case& c : cases) {
        EXPECT_EQ(c.a.isHigherThan(&c.b), c.order > 0) << c.a.getName();
        EXPECT_EQ(c.a.isLowerThan(&c.b), c.order < 0) << c.a.getName();
    }

    // A description set with 1 replaces the name as label, so alpha sorts before beta although Z
    // follows A. Setting it with 0 brings the name back.
    VyFieldEntry byDescription(L"Z", 1);
    byDescription.setDescription(L"alpha", 1);
    VyFieldEntry other(L"A", 1);
    other.setDescription(L"beta", 1);
    EXPECT_TRUE(byDescription.isLowerThan(&other));
    EXPECT_EQ(byDescription.getAccess(), L"alpha");
    byDescription.setDescription(L"alpha", 0);
    EXPECT_EQ(byDescription.getAccess(), L"Z");
}

class FieldDisplay : public HostTest {};

TEST_F(FieldDisplay, ShowsTheValueByType) {
    // One decimal turns 12.26 into 12.3 where the converted flag is true.
    _VyGlobal->accuracyLength = 1;
    EXPECT_EQ(VyFieldEntry(L"N", 7).getData(), L"7");
    EXPECT_EQ(VyFieldEntry(L"N", -7).getData(), L"-7");
    EXPECT_EQ(VyFieldEntry(L"T", CString(L"HEA 200")).getData(), L"HEA 200");
    EXPECT_EQ(VyFieldEntry(L"U", 4000000000u, UnsignedNumber).getData(), L"4000000000");
    EXPECT_EQ(VyFieldEntry(L"L", 12.26, true).getData(), L"12.3");
    EXPECT_EQ(VyFieldEntry(L"D", 1.5, false).getData(), L"1.5");
    // A DateCode reads as year, month, day and a TimeCode as hours, minutes, seconds, so 134502
    // shows as 13:45. Zero shows as empty text for both.
    EXPECT_EQ(VyFieldEntry(L"D", 0u, DateCode).getData(), L"");
    EXPECT_EQ(VyFieldEntry(L"D", 20260307u, DateCode).getData(), L"07.03.2026");
    EXPECT_EQ(VyFieldEntry(L"T", 134502u, TimeCode).getData(), L"13:45");
    EXPECT_EQ(VyFieldEntry(L"D", 0u, TimeCode).getData(), L"");
    VyFieldEntry unknown(L"X", 1);
    unknown.type = 9;
    EXPECT_EQ(unknown.getData(), L"");
}

TEST(FieldEntry, CopiesValuesAndLabelsButNotTheLeafsPlace) {
    VyTreeNode node(L"N");
    auto* source = new VyFieldEntry(L"S", CString(L"text"));
    source->setDescription(L"Described", 1);
    source->setIsFromUserData(true);
    source->width = 12;
    source->setHidden(true);
    source->setSelected(true);
    node.insert(source);

    // Hidden, width and the user-data mark travel with the copy; selection and the owning node
    // stay behind.
    VyFieldEntry copy;
    copy.copyFrom(static_cast<const VyTreeLeaf*>(source));
    EXPECT_EQ(copy.getName(), L"S");
    EXPECT_EQ(copy.getDescription(), L"Described");
    EXPECT_EQ(copy.getAccess(), L"Described");
    EXPECT_EQ(copy.text, L"text");
    EXPECT_EQ(copy.textCRC, source->textCRC);
    EXPECT_TRUE(copy.isFromUserData());
    EXPECT_EQ(copy.width, 12);
    EXPECT_TRUE(copy.isHidden());
    EXPECT_FALSE(copy.isSelected());
    EXPECT_EQ(copy.getNode(), nullptr);
    // Copying an entry onto itself must not lose its text.
    copy.copyFrom(&copy);
    EXPECT_EQ(copy.text, L"text");
}

TEST(ReferenceEntry, KeepsThreeFlagsAndAnInfo) {
    VyReferenceEntry entry(L"Beam");
    // Index 3 and -1 lie outside the three flags: writing there is ignored and reading gives 0.
    // Flag 0 doubles as the tree icon, which is -1 until set.
    entry.setFlag(0, 5);
    entry.setFlag(3, 9);
    entry.setFlag(-1, 9);
    EXPECT_EQ(entry.getFlag(0), 5);
    EXPECT_EQ(entry.getFlag(3), 0);
    EXPECT_EQ(entry.getFlag(-1), 0);
    EXPECT_EQ(entry.getTreeIcon(), 5);
    EXPECT_EQ(VyReferenceEntry(L"x").getTreeIcon(), -1);

    // Kind 2 delivers the fourth argument, or the entry's name when that is empty; kind 1 delivers
    // the third.
    entry.setInfo(2, 8, L"given", L"");
    CString text;
    int value = 0;
    EXPECT_EQ(entry.getInfo(value, text), 2);
    EXPECT_EQ(text, L"Beam");
    EXPECT_EQ(value, 8);
    entry.setInfo(1, 3, L"given", L"other");
    entry.getInfo(value, text);
    EXPECT_EQ(text, L"given");

    entry.setObject(RizuriDA::VyCALDbObjectId(42));
    VyReferenceEntry copy;
    copy.copyFrom(static_cast<const VyTreeLeaf*>(&entry));
    EXPECT_EQ(copy.getName(), L"Beam");
    EXPECT_EQ(copy.getObject(), RizuriDA::VyCALDbObjectId(42));
    EXPECT_EQ(copy.getFlag(0), 5);
    EXPECT_EQ(copy.getInfo(value, text), 1);

    VyReferenceNode node(L"Group");
    node.setFlag(0, 3);
    node.setInfo(2, 0, L"", L"Shown");
    int first = 0, second = 0;
    node.getTreeIcon(first, second);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 3);
    VyReferenceNode nodeCopy;
    nodeCopy.copyFrom(static_cast<const VyTreeNode*>(&node));
    EXPECT_EQ(nodeCopy.getName(), L"Group");
    EXPECT_EQ(nodeCopy.getInfo(value, text), 2);
    EXPECT_EQ(text, L"Shown");
    // The node reports the runtime class of its base.
    EXPECT_EQ(node.GetRuntimeClass(), RUNTIME_CLASS(VyTreeNode));
}
