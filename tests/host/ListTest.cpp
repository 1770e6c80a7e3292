/*
 * Exercises a doubly linked list through a one-letter element and a list that is built from a
 * string and read back as one. A change is made through the raw pointers in items, and text() then
 * compares the order with the expected string while checking the links. The list owns its
 * elements, yet an element may also be deleted directly and then unlinks itself.
 */
#include "host/list/VyList.h"
#include "platform/core/CObject.h"
#include "tests/support/HostTest.h"

using namespace RizuriDA;

namespace {

/// Ordered without regard to case; in compare mode 1 every letter claims to be the higher one.
class Letter : public CObject, public VyListElement {
    // Dynamic creation makes an element without arguments, so the constructor needs its default
    // value.
    DECLARE_DYNCREATE(Letter)

    explicit Letter(wchar_t value = L'?') : m_value(value) {}
    CString getElementText(int) const override { return CString(m_value); }
    // Takes over the letter but not the compare mode.
    void copyFrom(const VyListElement* other) override { m_value = other->getElementText(0)[0]; }
    bool isHigherThan(const VyListElement* other) const override { return m_mode == 1 || compare(other) > 0; }
    bool isLowerThan(const VyListElement* other) const override { return compare(other) < 0; }
    void setCompareMode(int mode) override { m_mode = mode; }

private:
    int compare(const VyListElement* other) const { return getElementText(0).CompareNoCase(other->getElementText(0)); }

    wchar_t m_value;
    int m_mode = 0;
};
IMPLEMENT_DYNCREATE(Letter, CObject)

struct Letters : VyList {
    explicit Letters(const CString& text) {
        for (const wchar_t value : text)
            items.push_back(append(std::make_unique<Letter>(value)));
    }

    /// Also checks that the backward links and the count agree with the forward links.
    CString text() const {
        CString forward, backward;
        for (const VyListElement* element : all())
            forward += element->getElementText(0);
        for (const VyListElement* element = getLastElement(); element; element = element->getPreviousElement())
            backward.Insert(0, element->getElementText(0));
        EXPECT_EQ(forward, backward);
        EXPECT_EQ(forward.GetLength(), getElements());
        return forward;
    }

    // Pointers in the order of creation, which rearranging the list does not change: items[0]
    // stays "a" wherever it moves. They own nothing, and the pointer to a deleted element must not
    // be used again.
    std::vector<Letter*> items;
};

} // namespace

TEST(List, Rearranges) {
    // In insertAfter the first element is moved behind the second, so "a" after "c" gives "bcad".
    // A null position in insertBefore means the end. Moving the first element up, the last one
    // down or an element behind itself changes nothing, nor does removing an element through a
    // list that does not hold it.
    const std::pair<std::function<void(Letters&)>, const wchar_t*> cases[] = {
        {[](Letters& l) { l.insertBefore(new Letter(L'x'), nullptr); }, L"abcdx"},
        {[](Letters& l) { l.insertBefore(new Letter(L'x'), l.items[0]); }, L"xabcd"},
        {[](Letters& l) { l.insertAfter(l.items[0], l.items[2]); }, L"bcad"},
        {[](Letters& l) { l.insertAfter(l.items[1], l.items[1]); }, L"abcd"},
        {[](Letters& l) { l.swap(l.items[0], l.items[3]); }, L"dbca"},
        {[](Letters& l) { l.moveUp(l.items[0]), l.moveUp(l.items[3]); }, L"abdc"},
        {[](Letters& l) { l.moveDown(l.items[3]), l.moveDown(l.items[0]); }, L"bacd"},
        {[](Letters& l) { l.reverse(); }, L"dcba"},
        {[](Letters& l) { delete l.items[1]; }, L"acd"},
        {[](Letters& l) { l.copyFrom(Letters(L"xy")); }, L"xy"},
        {[](Letters& l) { Letters(L"").remove(l.items[0]); }, L"abcd"},
    };
    for (const auto& [change, expected] : cases) {
        Letters letters(L"abcd");
        change(letters);
        EXPECT_EQ(letters.text(), expected);
    }
}

TEST(List, HandsElementsToAnotherList) {
    Letters letters(L"abcd"), tail(L"x");
    // The element and all that follow it go to the end of the other list: "cd" joins "x". Merging
    // later appends everything and leaves the source empty.
    letters.divide(letters.items[2], tail);
    EXPECT_EQ(tail.text(), L"xcd");
    EXPECT_FALSE(letters.hasElement(letters.items[2]));
    letters.mergeWith(tail);
    EXPECT_EQ(letters.text() + L'|' + tail.text(), L"abxcd|");
}

TEST(List, TheCursorOutlivesItsElement) {
    Letters letters(L"abc");
    // Given null, the cursor goes to the first element and returns it. Deleting "a" there leaves
    // no current element, but the cursor still knows its place, so getNext() continues with "b".
    delete letters.setIteratorTo(nullptr);
    EXPECT_EQ(letters.getIterator(), nullptr);
    EXPECT_EQ(letters.getNext(), letters.items[1]);
    EXPECT_EQ(letters.getNext(), letters.items[2]);
    EXPECT_EQ(letters.getNext(), nullptr);
}

TEST(List, SortsStablyAndSurvivesAComparisonThatIsNoOrder) {
    Letters letters(L"cBabACa");
    letters.sortIncreasing();
    // Equal letters keep their earlier order: a, A, a from "cBabACa" stay in that sequence, as do
    // B before b and c before C. Sorting downwards keeps it too, so the result is not a plain
    // reversal.
    EXPECT_EQ(letters.text(), L"aAaBbcC");
    letters.sortDecreasing();
    EXPECT_EQ(letters.text(), L"cCBbaAa");
    // Now each of two letters claims to be higher than the other. The sort must still end and lose
    // no element; here it turns "cCBbaAa" round completely.
    letters.setCompareMode(1);
    letters.sortIncreasing();
    EXPECT_EQ(letters.text(), L"aAabBCc");
}
