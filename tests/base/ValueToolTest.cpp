/*
 * Pins down snapping to multiples of a step, bit access, number formatting, text and path
 * splitting, and the ordering of names by the numbers in them. A snapping tool carries state from
 * call to call: its step, a tolerance band, a running length error and an error flag, so a check
 * can depend on the calls before it. The default step and some formats also read the unit and
 * dimension system of the working database, which the tests set first.
 */
#include "base/VyNumberString.h"
#include "base/VyValueTool.h"
#include "host/drawing/WorkingDrawing.h"
#include "tests/support/HostTest.h"

#include <limits>

using namespace RizuriDA;
using ValueTool = HostTest;

TEST_F(ValueTool, SnapsToTheMultiplesOfItsStep) {
    VyValueTool tool(10);
    // Halves go away from zero, 25 to 30 and -25 to -30. Lower and upper follow the number line
    // and not the magnitude, so -21 goes down to -30 and up to -20.
    const struct {
        double (VyValueTool::*snap)(double, int);
        double value, expected;
    } cases[] = {
        {&VyValueTool::getNearest, 25, 30},        {&VyValueTool::getNearest, 24.9, 20},
        {&VyValueTool::getNearest, -25, -30},      {&VyValueTool::getNearestLower, 25, 20},
        {&VyValueTool::getNearestLower, 20, 20},   {&VyValueTool::getNearestUpper, 21, 30},
        {&VyValueTool::getNearestUpper, 20, 20},   {&VyValueTool::getNearestLower, -25, -30},
        {&VyValueTool::getNearestUpper, -21, -20}, {&VyValueTool::getNearestLower, -21, -30},
        {&VyValueTool::getNearestUpper, -29, -20},
    };
    // A second argument of 0 keeps the change out of the running length error, so the sum is still
    // zero after the whole table.
    for (const auto& c : cases)
        EXPECT_EQ((tool.*c.snap)(c.value, 0), c.expected) << c.value;
    EXPECT_EQ(tool.getLengthError(), 0);

    // With 1 each call adds result minus value: -2 for 12, +3 for 17 and +2 for -12, together 3.
    // The sum is signed, so opposite changes cancel.
    for (const double value : {12.0, 17.0, -12.0})
        tool.getNearest(value, 1);
    EXPECT_DOUBLE_EQ(tool.getLengthError(), 3);
    tool.resetLengthError();
    EXPECT_EQ(tool.getLengthError(), 0);
}

TEST_F(ValueTool, SnapsInsideItsToleranceOrFlagsTheFailure) {
    VyValueTool tool(10);
    tool.setSingleTolerance(0, 8);
    // The band reaches 0 below and 8 above the value, so 23 cannot drop to the closer 20 and rises
    // by 7 to 30.
    EXPECT_EQ(tool.getNearestInside(23, 1), 30);
    EXPECT_EQ(tool.isError(), 0);
    EXPECT_EQ(tool.getLengthError(), 7);
    tool.resetLengthError();
    tool.setSingleTolerance(0, 0);
    // A band without width lets only exact multiples through. The failed 23 sets the flag and the
    // exact 20 clears it again.
    EXPECT_EQ(tool.getNearestInside(23, 0), 23);
    EXPECT_EQ(tool.isError(), 1);
    EXPECT_EQ(tool.getNearestInside(20, 0), 20);
    EXPECT_EQ(tool.isError(), 0);

    tool.setDoubleTolerance(1, 2); // 2 below and 4 above
    EXPECT_EQ(tool.getNearestInside(27, 0), 30);
    EXPECT_EQ(tool.getNearestInside(21.5, 0), 20);
    // Neither neighbour is in reach: 20 lies 5.5 below and 30 lies 4.5 above, just past the 4
    // allowed.
    EXPECT_EQ(tool.getNearestInside(25.5, 0), 25.5);
    EXPECT_EQ(tool.isError(), 1);
    tool.setSingleTolerance(0, 8); // negative values keep to their band as well
    EXPECT_EQ(tool.getNearestInside(-17, 0), -10);
    EXPECT_EQ(tool.getNearestInside(-23, 0), -20);
    EXPECT_EQ(tool.getNearestInside(-27, 0), -20);
    // The way up to -20 is 9 and -30 lies below, where the band has no room. The flag set here is
    // the one that the last check of this test still finds.
    EXPECT_EQ(tool.getNearestInside(-29, 0), -29);

    // Snapping off: values come back as they are and nothing else changes, not even the error flag.
    tool.setNewBase(0);
    EXPECT_EQ(tool.getNearest(23.4, 1), 23.4);
    EXPECT_EQ(tool.getNearestInside(23.4, 1), 23.4);
    EXPECT_EQ(tool.getLengthError(), 0);
    EXPECT_EQ(tool.isError(), 1);
}

TEST_F(ValueTool, TheDefaultStepAndTheMinimumFollowTheDrawingsUnit) {
    VyWorkingDatabase()->unit = 1000;
    VyValueTool tool;
    EXPECT_EQ(tool.getNearest(1400, 0), 1000);
    // With a unit of 1000 the limit is 0.001, so 0.0005 switches snapping off, as a step of 0
    // does.
    tool.setNewBase(0.0005); // below one millionth of the unit: off
    EXPECT_EQ(tool.getNearest(1400.25, 0), 1400.25);
}

TEST_F(ValueTool, ReadsAndWritesSingleBits) {
    const VyValueTool tool;
    unsigned value = 0;
    tool.setBit(value, 3, true);
    tool.setBit(value, 31, 1);
    // Positions outside 0 to 31 are ignored, so only bits 3 and 31 end up set.
    tool.setBit(value, 32, 1);
    tool.setBit(value, -1, 1);
    EXPECT_EQ(value, 0x80000008u);
    EXPECT_TRUE(tool.getBit(value, 31));
    EXPECT_FALSE(tool.getBit(0xFFFFFFFFu, 32));
    // flipBit returns the state before the flip: bit 3 was set and is now clear, bit 4 was clear
    // and is now set. Position 40 gives false and changes nothing.
    EXPECT_TRUE(tool.flipBit(value, 3));
    EXPECT_FALSE(tool.flipBit(value, 4));
    EXPECT_FALSE(tool.flipBit(value, 40));
    EXPECT_EQ(value, 0x80000010u);
    tool.setBit(value, 31, 0);
    EXPECT_EQ(value, 0x10u);
}

TEST_F(ValueTool, WritesNumbersToAWidth) {
    const VyValueTool tool;
    // The width of an integer counts digits without the sign, hence three digits after the minus.
    EXPECT_EQ(tool.getStringFrom(-5, 3), L"-005");
    EXPECT_EQ(tool.getStringFrom(7, 0), L"7");
    EXPECT_EQ(tool.getStringFrom(INT_MIN, 12), L"-002147483648");

    // For a double the sign and the decimals count towards the width, and one place is kept for
    // the point even when there is none: 5 at width 4 gets three digits, -1.5 at width 6 becomes
    // -01.50. A width that is too small cuts nothing.
    const struct {
        double value;
        int decimals, width;
        const wchar_t* text;
    } cases[] = {
        {5, 0, 4, L"005"}, {-1.5, 2, 6, L"-01.50"}, {0.25, 3, 0, L"0.250"}, {-0.5, 1, 0, L"-0.5"}, {12, 2, 3, L"12.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tool.getStringFrom(c.value, c.decimals, false, c.width), c.text) << c.value;

    // Any double fits: the largest has 309 digits.
    const CString huge = tool.getStringFrom(std::numeric_limits<double>::max(), 2, false, 0);
    EXPECT_EQ(huge.GetLength(), 312);
    EXPECT_EQ(huge.Right(3), L".00");
    EXPECT_EQ(tool.getStringFrom(-std::numeric_limits<double>::max(), 0, true, 0).GetLength(), 310);

    VyWorkingDatabase()->unit = 25.4;
    VyWorkingDatabase()->dimensionSystem = Nalu::Imperial;
    // 368.3 divided by the unit 25.4 is 14.5 inches, that is 1 foot and 2 1/2 inches. The vector
    // below stays decimal under the same settings because its flag is false.
    EXPECT_EQ(tool.getStringFrom(368.3, 2, true, 0), L"1'-2 1/2\"");
    EXPECT_EQ(tool.getStringFrom(VyCALGeVector3d(1, -2, 0.5), 1, L";", false, 0), L"1.0;-2.0;0.5");
}

TEST_F(ValueTool, WritesStyledNumbersWithTheHostsMarkup) {
    const VyValueTool tool;
    int number = -1;
    EXPECT_EQ(tool.getStringFrom(2.5, number, valueFraction, {}, true), L"%349%2 1/2%350%");
    // The number receives the whole part, cut towards zero: 2 for 2.5 and -3 for -3.25.
    EXPECT_EQ(number, 2);
    EXPECT_EQ(tool.getStringFrom(-3.25, number, valuePlain, {0, 2, false}, true), L"%347%-3.25%348%");
    EXPECT_EQ(number, -3);
    VyWorkingDatabase()->unit = 10;
    EXPECT_EQ(tool.getStringFrom(125, number, valueLength, {0, 1, false}, false), L"12.5");
    EXPECT_EQ(number, 12);
    // NaN gives an empty text even with markup asked for, and resets the number instead of leaving
    // the earlier 12.
    EXPECT_EQ(tool.getStringFrom(std::nan(""), number, valueLength, {}, true), L"");
    EXPECT_EQ(number, 0);
    EXPECT_EQ(tool.getFractionString(L"0.375"), L"3/8");
    EXPECT_EQ(tool.getFractionString(L"L100"), L"L100");
}

TEST_F(ValueTool, SizesAndSplitsTexts) {
    const VyValueTool tool;
    CString text = L"  ab ";
    // Blanks at the ends go first, then the text is filled or cut to the size. A zero character as
    // filler means no filling.
    EXPECT_EQ(tool.getSizedString(text, 4, L'*', true), L"**ab");
    EXPECT_EQ(tool.getSizedString(text, 4, L'*', false), L"ab**");
    EXPECT_EQ(tool.getSizedString(text, 1, L'*', false), L"a");
    EXPECT_EQ(tool.getSizedString(text, 4, L'\0', false), L"ab");
    EXPECT_EQ(text, L"  ab ");

    CString prefix, suffix;
    // The first run of digits is the number and the rest goes to prefix and suffix. Without digits
    // the result is -1 and the prefix takes the whole text; too large a number stops at INT_MAX.
    EXPECT_EQ(tool.getNumericPartFrom(L"HEA200x10", prefix, suffix), 200);
    EXPECT_EQ(prefix, L"HEA");
    EXPECT_EQ(suffix, L"x10");
    EXPECT_EQ(tool.getNumericPartFrom(L"abc", prefix, suffix), -1);
    EXPECT_EQ(prefix, L"abc");
    EXPECT_EQ(tool.getNumericPartFrom(L"", prefix, suffix), -1);
    EXPECT_EQ(tool.getNumericPartFrom(L"x99999999999", prefix, suffix), INT_MAX);
    EXPECT_EQ(tool.getNumericPartFrom(L"2.5", prefix, suffix), 2);
    EXPECT_EQ(suffix, L".5");

    CString left, right;
    EXPECT_TRUE(tool.split(L"a = b", L'=', left, right));
    EXPECT_EQ(left + L"|" + right, L"a|b");
    // An empty left side is a failure that clears both outputs, while an empty right side is
    // accepted.
    EXPECT_FALSE(tool.split(L"=b", L'=', left, right));
    EXPECT_EQ(left + right, L"");
    EXPECT_TRUE(tool.split(L"a=", L'=', left, right));
    EXPECT_EQ(left + L"|" + right, L"a|");
    EXPECT_TRUE(tool.splitReverse(L"a=b=c", L'=', left, right));
    EXPECT_EQ(left + L"|" + right, L"a=b|c");

    CStringList list;
    EXPECT_TRUE(tool.splitList(L"a/b//c", L'/', list));
    // The second of two separators in a row stays with the piece after it, so no empty piece
    // arises here.
    EXPECT_EQ(list, (CStringList{L"a", L"b", L"/c"}));
    EXPECT_FALSE(tool.splitList(L"", L'/', list));
    EXPECT_EQ(list, CStringList{L""});
}

TEST_F(ValueTool, SplitsAndRewritesPaths) {
    const VyValueTool tool;
    const struct {
        const wchar_t *path, *folder, *name, *extension;
        bool result;
    } cases[] = {
        {L"C:\\dir\\file.txt", L"C:\\dir", L"file", L"txt", true},
        {L"file.txt", L"", L"", L"txt", false},
        {L"C:\\dir.old\\file", L"C:\\dir.old", L"file", L"", true},
    };
    for (const auto& c : cases) {
        CString folder, name, extension;
        EXPECT_EQ(tool.splitPath(c.path, folder, name, extension), c.result) << c.path;
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(extension, c.extension);
    }

    // The old folder must be followed by a separator: the folder alone and C:\Older both stay as
    // they are. The last argument makes the comparison ignore case.
    EXPECT_EQ(tool.replacePath(L"C:\\Old\\sub\\f.txt", L"C:\\Old", L"D:\\New", false), L"D:\\New\\sub\\f.txt");
    EXPECT_EQ(tool.replacePath(L"C:\\Old", L"C:\\Old", L"D:\\New", false), L"C:\\Old");
    EXPECT_EQ(tool.replacePath(L"C:\\Older\\x", L"C:\\Old", L"D:\\New", false), L"C:\\Older\\x");
    EXPECT_EQ(tool.replacePath(L"C:\\OLD\\sub", L"c:\\old", L"d:\\new", true), L"d:\\new\\sub");
    EXPECT_EQ(tool.replacePath(L"C:\\x", L"", L"D:\\", false), L"C:\\x");
}

TEST_F(ValueTool, ReplacesInsideOptionalGroups) {
    const VyValueTool tool;
    // A group has the form $(label,content). If the first match lies in a group, only that group
    // is resolved: it shrinks to its content, or vanishes whole when the replacement is empty.
    // Otherwise every match in the text is replaced.
    const struct {
        const wchar_t *text, *find, *replacement, *result;
    } cases[] = {
        {L"A $(X,B=#) C", L"#", L"5", L"A B=5 C"},
        {L"A $(X,B=#) C", L"#", L"", L"A  C"},
        {L"# and #", L"#", L"5", L"5 and 5"},
        {L"#$(X,#)", L"#", L"5", L"5$(X,5)"},                 // the first one lies before every group
        {L"A $(Xn,(#)) $(X,#)", L"#", L"7", L"A (7) $(X,#)"}, // only the group of the first occurrence
        {L"A $(XB#) C", L"#", L"5", L"A $(XB5 C"},            // a group without a label keeps its marker
        {L"A $(X,B=# C", L"#", L"5", L"A $(X,B=5 C"},         // no closing bracket: plain
        {L"no match", L"#", L"5", L"no match"},
    };
    for (const auto& c : cases) {
        CString text = c.text, replacement = c.replacement;
        tool.replace(text, c.find, replacement);
        EXPECT_EQ(text, c.result) << c.text;
    }
}

TEST(NumberString, ComparesNamesByTheirNumbers) {
    auto of = [](const wchar_t* text) {
        VyNumberString s;
        s.setString(text);
        return s;
    };
    // Compared as text, x10 would sort before x8; here it ranks higher because the numbers in the
    // suffix count.
    VyNumberString l10 = of(L"L100x10"), l8 = of(L"L100x8");
    EXPECT_TRUE(l10.isHigherThan(l8, true));
    EXPECT_FALSE(l8.isHigherThan(l10, true));
    EXPECT_FALSE(l10.isEqualTo(l8, false));

    VyNumberString upper = of(L"Item"), lower = of(L"item");
    EXPECT_TRUE(upper.isEqualTo(lower, false));
    EXPECT_FALSE(upper.isEqualTo(lower, true));

    VyNumberString a = of(L"A100x5"), b = of(L"B100x5");
    // Equal and higher do not exclude each other with false: the differing prefix is left out of
    // equality but still decides the order.
    EXPECT_TRUE(a.isEqualTo(b, false));
    EXPECT_TRUE(b.isHigherThan(a, false));
    EXPECT_TRUE(b.isHigherThan(a, true));
    EXPECT_FALSE(a.isHigherThan(b, false));

    VyNumberString plain = of(L"Z"), numbered = of(L"A1");
    EXPECT_TRUE(numbered.isHigherThan(plain, false)); // a name without a number sorts first
    VyNumberString copy;
    copy.copyFrom(l10);
    EXPECT_TRUE(copy.isEqualTo(l10, true));
    // The copy takes what the comparisons need but not the text itself.
    EXPECT_EQ(copy.getString(), L"");
    EXPECT_TRUE(of(L"L100x10x1").isHigherThan(l10, true)); // the suffix x1 decides
}

TEST_F(ValueTool, AFiniteValueNeverSnapsToInfinity) {
    // Where the step is finer than the doubles near the largest one, every multiple rounds to the value itself;
    // where the next multiple lies beyond the largest double, the value stays, unless the snap may go the other way.
    const double top = std::numeric_limits<double>::max();
    using Snap = double (VyValueTool::*)(double, int);
    const Snap nearest = &VyValueTool::getNearest, lower = &VyValueTool::getNearestLower,
               upper = &VyValueTool::getNearestUpper, inside = &VyValueTool::getNearestInside;
    const struct {
        double step;
        Snap snap;
        const char* mode;
        double value, expected;
    } cases[] = {
        {7, nearest, "nearest", top, top},
        {7, nearest, "nearest", -top, -top},
        {7, lower, "lower", top, top},
        {7, upper, "upper", -top, -top},
        {7, inside, "inside", top, top},
        {3, nearest, "nearest", top, top},
        {3, upper, "upper", top, top},
        {3, lower, "lower", -top, -top},
        {0.1, nearest, "nearest", 1.7e308, 1.7e308},
        {0.1, nearest, "nearest", -1.7e308, -1.7e308},
        {0.1, lower, "lower", 1.7e308, 1.7e308},
        {0.1, upper, "upper", -1.7e308, -1.7e308},
        {0.1, inside, "inside", -top, -top},
        {1e308, nearest, "nearest", top, top},
        {1e308, lower, "lower", top, 1e308},
        {1e308, upper, "upper", top, top},
        {1e308, upper, "upper", -top, -1e308},
        {1e308, lower, "lower", -1.7e308, -1.7e308},
        {1e308, upper, "upper", 1.2e308, 1.2e308},
        {1e308, lower, "lower", -1.2e308, -1.2e308},
        {1e308, inside, "inside", top, top},
    };
    for (const auto& c : cases) {
        // A fresh tool for each case keeps the length error down to this one snap.
        VyValueTool tool(c.step);
        EXPECT_EQ((tool.*c.snap)(c.value, 1), c.expected) << "step " << c.step << ", " << c.mode << ", " << c.value;
        EXPECT_EQ(tool.getLengthError(), c.expected - c.value);
    }

    VyValueTool tool(1e308);
    EXPECT_EQ(tool.getNearestInside(top, 0), top);
    EXPECT_EQ(tool.isError(), 1) << "the multiple below lies outside the band";
    // The largest double is about 1.798e308, so 1e308 lies some 0.798e308 below it, just inside a
    // band of 0.8e308.
    tool.setSingleTolerance(0.8e308, 0);
    EXPECT_EQ(tool.getNearestInside(top, 0), 1e308);
    EXPECT_EQ(tool.isError(), 0);
    // What is not finite passes through as it is.
    const double infinity = std::numeric_limits<double>::infinity();
    for (const Snap snap : {nearest, lower, upper, inside}) {
        EXPECT_EQ((tool.*snap)(infinity, 0), infinity);
        EXPECT_EQ((tool.*snap)(-infinity, 0), -infinity);
        // NaN is unequal even to itself, so an equality check could not hold here.
        EXPECT_TRUE(std::isnan((tool.*snap)(std::numeric_limits<double>::quiet_NaN(), 0)));
    }
}
