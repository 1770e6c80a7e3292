#include "host/geometry/VyCALGeCircArc3d.h"
#include "tests/support/ExactCrossing.h"
#include "tests/support/HostTest.h"

#include <cmath>
#include <limits>
#include <random>

using namespace RizuriDA;
using NearlyParallelLines = HostTest;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

/// The angles of the table: each the angle from one direction to the next, as a sine.
const double Angles[] = {1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8, 1e-9, 2e-10};

} // namespace

TEST_F(NearlyParallelLines, CrossFarAwayWhereExactArithmeticSaysTheyDo) {
    // d2 is d1 turned by atan(1/k); the lines pass a few units apart near the origin, so they cross some 1/angle
    // units out. Every input is an integer, so the expected crossing is exact.
    const VyCALGePoint3d a(7, -3, 0), b(-4, 11, 0);
    const VyCALGeVector3d d1(12, 5, 0);
    for (const double angle : Angles) {
        const double k = std::round(1 / angle);
        const VyCALGeVector3d d2(12 * k - 5, 5 * k + 12, 0);
        ASSERT_FALSE(d1.isParallelTo(d2)) << angle;
        const ExactCrossing exact = exactCrossing(a, d1, b, d2);
        const VyCALGePoint3d expected = exact.point();
        // Segments long enough to hold the crossing, with integer ends.
        const double s = std::ceil(2 * std::abs(expected.x - a.x) / 12) + 1;
        const double t = std::ceil(2 * std::abs(expected.x - b.x) / std::abs(d2.x)) + 1;
        const VyCALGeLineSeg3d segment1(a - d1 * s, a + d1 * s), segment2(b - d2 * t, b + d2 * t);
        const VyCALGeLine3d line1(a, d1), line2(b, d2);

        struct Answer {
            const char* what;
            int met = 0;
            VyCALGePoint3d crossing;
        } answers[] = {{"line with line", 0, {}},
                       {"line with line, the other way", 0, {}},
                       {"line with segment", 0, {}},
                       {"segment with line", 0, {}},
                       {"segment with segment", 0, {}}};
        answers[0].met = line1.intersectWith(line2, answers[0].crossing);
        answers[1].met = line2.intersectWith(line1, answers[1].crossing);
        answers[2].met = line1.intersectWith(segment2, answers[2].crossing);
        answers[3].met = segment1.intersectWith(line2, answers[3].crossing);
        answers[4].met = segment1.intersectWith(segment2, answers[4].crossing);
        for (const auto& answer : answers) {
            ASSERT_EQ(answer.met, 1) << answer.what << " at " << angle;
            EXPECT_LE(answer.crossing.distanceTo(expected), crossingAllowance(expected))
                << answer.what << " at " << angle << ": " << testing::PrintToString(answer.crossing) << " for "
                << testing::PrintToString(expected);
        }
    }
    // Below the tolerance's sine the lines are parallel, and parallel lines never cross.
    VyCALGePoint3d crossing(9, 9, 9);
    EXPECT_EQ(VyCALGeLine3d(a, d1).intersectWith(VyCALGeLine3d(b, VyCALGeVector3d(12e11 - 5, 5e11 + 12, 0)), crossing),
              0);
    EXPECT_EQ(crossing, VyCALGePoint3d(9, 9, 9));
}

TEST_F(NearlyParallelLines, CrossNearTheirInputsToTheLastDigits) {
    // Segments from -p to p and from -q to q cross at the origin, whatever p and q are rounded to.
    for (const double turn : {0.0, 0.6, 2.5})
        for (const double angle : Angles) {
            const VyCALGePoint3d p(std::cos(turn), std::sin(turn), 0);
            const VyCALGePoint3d q(std::cos(turn + angle), std::sin(turn + angle), 0);
            const VyCALGePoint3d minusP(-p.x, -p.y, 0), minusQ(-q.x, -q.y, 0);
            VyCALGePoint3d crossing(9, 9, 9);
            ASSERT_EQ(VyCALGeLineSeg3d(minusP, p).intersectWith(VyCALGeLineSeg3d(minusQ, q), crossing), 1)
                << turn << " turned, " << angle << " apart";
            EXPECT_LE(crossing.distanceTo({}), VyCALGeTol().equalPoint())
                << turn << " turned, " << angle << " apart: " << testing::PrintToString(crossing);
            ASSERT_EQ(VyCALGeLine3d(minusQ, q).intersectWith(VyCALGeLine3d(p, minusP), crossing), 1);
            EXPECT_LE(crossing.distanceTo({}), VyCALGeTol().equalPoint());
        }
}

TEST_F(NearlyParallelLines, PassBesideEachOtherWhenSkewAndNeverMeetANaN) {
    VyCALGePoint3d crossing(9, 9, 9);
    // A hair apart in angle, and 1e-6 apart in height: they pass each other.
    EXPECT_EQ(VyCALGeLine3d({0, 0, 0}, VyCALGeVector3d(1, 0, 0))
                  .intersectWith(VyCALGeLine3d({0, 1, 1e-6}, VyCALGeVector3d(1, 1e-7, 0)), crossing),
              0);
    EXPECT_EQ(
        VyCALGeLineSeg3d({-1, -1, 0}, {1, 1, 0}).intersectWith(VyCALGeLineSeg3d({-1, 1, 0}, {1, -1, 1e-3}), crossing),
        0);
    EXPECT_EQ(VyCALGeLine3d({0, 0, 0}, VyCALGeVector3d(1, 0, 0))
                  .intersectWith(VyCALGeLine3d({NaN, 1, 0}, VyCALGeVector3d(0, 1, 0)), crossing),
              0);
    EXPECT_EQ(VyCALGeLineSeg3d({0, 0, 0}, {4, 0, 0}).intersectWith(VyCALGeLineSeg3d({2, -1, 0}, {2, NaN, 0}), crossing),
              0);
    EXPECT_EQ(VyCALGePlane({0, 0, 0}, {0, 0, 1})
                  .intersectWith(VyCALGeLine3d({NaN, 0, 3}, VyCALGeVector3d(0, 0, 1)), crossing),
              0);
    EXPECT_EQ(VyCALGePlane({0, 0, 0}, {0, 0, 1}).intersectWith(VyCALGeLineSeg3d({0, 0, NaN}, {0, 0, -1}), crossing), 0);
    EXPECT_EQ(crossing, VyCALGePoint3d(9, 9, 9));
    int count = -1;
    VyCALGePoint3d second;
    VyCALGeCircArc3d({0, 0, 0}, {0, 0, 1}, 5)
        .intersectWith(VyCALGeLineSeg3d({-9, NaN, 0}, {9, 0, 0}), count, crossing, second);
    EXPECT_EQ(count, 0);
    // Crossing in space, off the drawing's plane.
    ASSERT_EQ(VyCALGeLine3d({0, 0, 5}, VyCALGeVector3d(1, 1, 1))
                  .intersectWith(VyCALGeLine3d({4, 0, 9}, VyCALGeVector3d(-1, 1, -1)), crossing),
              1);
    EXPECT_LE(crossing.distanceTo({2, 2, 7}), 1e-12) << testing::PrintToString(crossing);
}

namespace {

/// The crossing as the normal equations gave it, kept to show that lines at ordinary angles cross where they did.
int normalEquations(VyCALGePoint3d o1, VyCALGeVector3d d1, VyCALGePoint3d o2, VyCALGeVector3d d2,
                    VyCALGePoint3d& crossing) {
    const VyCALGeVector3d w = o1 - o2;
    const double aa = d1.dotProduct(d1), ab = d1.dotProduct(d2), bb = d2.dotProduct(d2);
    const double da = d1.dotProduct(w), db = d2.dotProduct(w);
    const double denominator = aa * bb - ab * ab;
    if (!(denominator > 0))
        return 0;
    crossing = o1 + d1 * ((ab * db - bb * da) / denominator);
    return 1;
}

} // namespace

TEST_F(NearlyParallelLines, CrossWhereTheyDidAtOrdinaryAngles) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coordinate(-1000, 1000), turn(0, 2 * std::numbers::pi),
        apart(0.01, std::numbers::pi - 0.01);
    int met = 0;
    for (int round = 0; round < 20000; ++round) {
        const VyCALGePoint3d a(coordinate(random), coordinate(random), 0), b(coordinate(random), coordinate(random), 0);
        const double first = turn(random), second = first + apart(random), length = std::abs(coordinate(random)) + 1;
        const VyCALGeVector3d d1(std::cos(first) * length, std::sin(first) * length, 0);
        const VyCALGeVector3d d2(std::cos(second) * 3 * length, std::sin(second) * 3 * length, 0);
        VyCALGePoint3d expected, crossing;
        ASSERT_EQ(normalEquations(a, d1, b, d2, expected), 1);
        const double within = 1e-9 * std::max({1.0, std::abs(expected.x), std::abs(expected.y)});
        ASSERT_EQ(VyCALGeLine3d(a, d1).intersectWith(VyCALGeLine3d(b, d2), crossing), 1) << round;
        ASSERT_LE(crossing.distanceTo(expected), within) << round;
        // The segments from a and b along their directions: met where the crossing lies on both.
        const double s = (expected - a).dotProduct(d1) / d1.lengthSqrd(),
                     t = (expected - b).dotProduct(d2) / d2.lengthSqrd();
        const bool onBoth = s > 1e-6 && s < 1 - 1e-6 && t > 1e-6 && t < 1 - 1e-6;
        if (!onBoth && (s > -1e-6 && s < 1 + 1e-6 && t > -1e-6 && t < 1 + 1e-6))
            continue; // at an end, where snapping decides
        ASSERT_EQ(VyCALGeLineSeg3d(a, a + d1).intersectWith(VyCALGeLineSeg3d(b, b + d2), crossing), onBoth ? 1 : 0)
            << round;
        if (onBoth) {
            ASSERT_LE(crossing.distanceTo(expected), within) << round;
        }
        met += onBoth;
    }
    EXPECT_GT(met, 1000);
}
