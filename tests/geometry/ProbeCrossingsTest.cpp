#include "tests/geometry/GeometryTesting.h"
#include "tests/support/ExactCrossing.h"

using namespace RizuriDA;
using ProbeCrossings = HostTest;

// A probe nearly along two sides of a rectangle, with the sides unbounded, crosses those two far out; the other two
// lie nearer, but come after them in the order of the sides.

TEST_F(ProbeCrossings, MeetNearlyParallelSidesFarOut) {
    const VyGeometryTool tool;
    // Turned by atan(3/4), 10 by 5, with integer corners. The probe's sine to the long sides is 1.5e-3.
    const VyCALGeVector3d along(8, 6, 0), across(-3, 4, 0);
    const VyCALGePoint3d dl(-10, 5, 0), dr = dl + along, tl = dl + across, tr = dr + across;
    Vy_RectAngle r(dl, dr, tl, tr);
    const VyCALGePoint3d p(-7, 10, 0);
    const VyCALGeVector3d d = along * 2000 + VyCALGeVector3d(-6, 8, 0) * 3;
    ASSERT_NEAR(std::abs(d.normal().crossProduct(along.normal()).z), 1.5e-3, 1e-8);

    const VyCALGePoint3d bottom = exactCrossing(p, d, dl, along).point(), top = exactCrossing(p, d, tl, along).point();
    // First along d: the one with the smaller parameter.
    const bool bottomFirst = (bottom - p).dotProduct(d) < (top - p).dotProduct(d);
    const VyCALGePoint3d expectedFirst = bottomFirst ? bottom : top, expectedSecond = bottomFirst ? top : bottom;
    ASSERT_GT(expectedFirst.distanceTo(p), 1000);
    VyCALGePoint3d first(9, 9, 9), second(9, 9, 9);
    ASSERT_EQ(tool.getIntersectionPointsFrom(r, p, d, first, second, true, true), 2);
    EXPECT_LE(first.distanceTo(expectedFirst), crossingAllowance(expectedFirst)) << testing::PrintToString(first);
    EXPECT_LE(second.distanceTo(expectedSecond), crossingAllowance(expectedSecond)) << testing::PrintToString(second);

    // Along (1, 1e-9) through the middle of an upright rectangle: the long sides' lines lie 1.5 away on either side.
    Vy_RectAngle upright = box(-3, 6, 6, 9);
    const VyCALGeVector3d shallow(1, 1e-9, 0);
    ASSERT_EQ(tool.getIntersectionPointsFrom(upright, VyCALGePoint3d(0, 7.5, 0), shallow, first, second, true, true),
              2);
    const VyCALGePoint3d below(-1.5 / shallow.y, 6, 0), above(1.5 / shallow.y, 9, 0);
    EXPECT_LE(first.distanceTo(below), crossingAllowance(below)) << testing::PrintToString(first);
    EXPECT_LE(second.distanceTo(above), crossingAllowance(above)) << testing::PrintToString(second);

    // Bounded, the same probe leaves through the short sides.
    ASSERT_EQ(tool.getIntersectionPointsFrom(upright, VyCALGePoint3d(0, 7.5, 0), shallow, first, second, false, true),
              2);
    EXPECT_TRUE(closeTo(first, {-3, 7.5 - 3e-9, 0}, 1e-12));
    EXPECT_TRUE(closeTo(second, {6, 7.5 + 6e-9, 0}, 1e-12));
}
