/*
 * Feeds points, rectangles and outlines holding NaN or infinity to the geometry tool and to the
 * linear, radial and region extents, and checks that they change nothing. Two patterns carry the
 * proof. Either state is captured first and compared after the refused calls, or a twin object
 * receives just the finite data and must end up equal to the one that received everything. A
 * shared table supplies the bad points, and a small helper reduces an extents object to four
 * corners, so that the three kinds can be compared alike.
 */
#include "geometry/VyExtents.h"
#include "geometry/VyRadialExtents.h"
#include "geometry/VyRegionExtents.h"
#include "tests/geometry/GeometryTesting.h"

#include <algorithm>
#include <cfloat>
#include <limits>
#include <random>

using namespace RizuriDA;
using NonFinitePoints = HostTest;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Infinity = std::numeric_limits<double>::infinity();

// Mixes NaN and both infinities over x and y. Apart from the all-NaN entry each z is finite, so a
// point bad in z alone is not covered here and is tested by itself in the first test.
const VyCALGePoint3d NotFinite[] = {{NaN, NaN, NaN},   {NaN, 0, 0},      {0, NaN, 0},       {Infinity, 0, 0},
                                    {-Infinity, 2, 0}, {0, Infinity, 0}, {NaN, Infinity, 0}};

// The corner order matters to callers that index the result: 0 is down left and 3 is top right,
// which together fix the whole box.
template <class Extents>
std::vector<VyCALGePoint3d> cornersOf(Extents& extents) {
    Vy_RectAngle r;
    extents.getBoundingBox(r);
    return {r.getDownLeft(), r.getDownRight(), r.getTopLeft(), r.getTopRight()};
}

} // namespace

TEST_F(NonFinitePoints, AreRefusedByAnOrderedListWhichStaysAsItWas) {
    VyGeometryTool tool;
    WBArray<VyCALGePoint3d> list{{1, 0, 0}, {3, 0, 0}};
    const WBArray<VyCALGePoint3d> before = list;
    for (const VyCALGePoint3d& p : NotFinite)
        for (const bool testRange : {true, false})
            for (const bool keepZ : {false, true}) {
                // 99 is a value the call is not expected to give, so finding -2 afterwards proves
                // that the refusal wrote the index.
                int index = 99;
                EXPECT_FALSE(tool.sortToReference(p, list, index, false, testRange, false, keepZ))
                    << testing::PrintToString(p) << " range " << testRange << " keep z " << keepZ;
                EXPECT_EQ(index, -2);
                EXPECT_EQ(list, before);
            }
    int index = 99;
    // A z that is not a number would be stored with keep z, and is dropped without it.
    EXPECT_FALSE(tool.sortToReference({2, 0, NaN}, list, index, false, false, false, true));
    EXPECT_EQ(list, before);
    // This call does change the list: with z dropped the point becomes (2, 0, 0), which falls
    // between x = 1 and x = 3 and so lands at index 1. From here on the list no longer equals the
    // saved copy.
    EXPECT_TRUE(tool.sortToReference({2, 0, NaN}, list, index, false, false, false, false));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(list[1], VyCALGePoint3d(2, 0, 0));

    // DBL_MAX is refused by the point range; without it, along a turned base line its distance overflows.
    EXPECT_FALSE(tool.sortToReference({DBL_MAX, DBL_MAX, 0}, list, index, false, true, false, false));
    // Along the unit vector of (1, 1, 0) each coordinate contributes about 0.707 * DBL_MAX, and
    // the sum of 1.414 * DBL_MAX is beyond a double. Finite input can therefore still give an
    // infinite distance. The new direction stays set on the tool, so an empty list is used.
    tool.setNewBaseDirection({1, 1, 0});
    WBArray<VyCALGePoint3d> turned;
    EXPECT_FALSE(tool.sortToReference({DBL_MAX, DBL_MAX, 0}, turned, index, false, false, false, false));
    EXPECT_EQ(index, -2);
    EXPECT_TRUE(turned.isEmpty());
}

TEST_F(NonFinitePoints, AmongTenThousandLeaveTheOthersInOrder) {
    VyGeometryTool tool; // snaps to whole units
    std::mt19937 random(17);
    // Holds each whole number from -5000 to 4999 once. No two points share an x, so both the
    // number of insertions and the final place of each point are known in advance.
    std::vector<int> positions(10'000);
    for (int k = 0; k < 10'000; ++k)
        positions[k] = k - 5000;
    std::ranges::shuffle(positions, random);
    std::uniform_real_distribution<double> across(-50, 50);

    WBArray<VyCALGePoint3d> list;
    VyLinearExtents linear, linearClean;
    VyRadialExtents radial, radialClean;
    VyRegionExtents region, regionClean;
    linear.initialize({0, 0, 0}, {3, 4, 0});
    linearClean.initialize({0, 0, 0}, {3, 4, 0});
    radial.initialize({0, -20000, 0}, {0, -10000, 0}, {10, -10000, 0}, 0);
    radialClean.initialize({0, -20000, 0}, {0, -10000, 0}, {10, -10000, 0}, 0);
    region.initialize({0, 0, 0}, {1, 0, 0});
    regionClean.initialize({0, 0, 0}, {1, 0, 0});
    Vy_RectAngle notch = box(-1, -1, 0.25, 0.25);
    region.addRegion(notch, 0);
    regionClean.addRegion(notch, 0);

    // Feeds the list and the three extents under test, not their clean twins. The result reports
    // the list's answer alone; the extents are judged at the end.
    auto addToAll = [&](const VyCALGePoint3d& p) {
        int index = 99;
        const bool inserted = tool.sortToReference(p, list, index, true, true, false, false);
        linear.add(p);
        radial.add(p);
        region.add(p);
        return inserted;
    };
    // First of all, a point that is not a number.
    EXPECT_FALSE(addToAll({NaN, NaN, NaN}));
    int inserted = 0;
    for (int k = 0; k < 10'000; ++k) {
        // True 104 times, from k = 0 to k = 9991. As 97 and 7 have no common factor, the table
        // index runs 0, 6, 5 and so on through all seven bad points.
        if (k % 97 == 0) {
            EXPECT_FALSE(addToAll(NotFinite[k % std::size(NotFinite)]));
        }
        const VyCALGePoint3d p(positions[k], across(random), 0);
        inserted += addToAll(p);
        // The twins take the same finite points in the same order, so rounding is identical and
        // the corners can be compared exactly, without a tolerance.
        linearClean.add(p);
        radialClean.add(p);
        regionClean.add(p);
    }
    EXPECT_EQ(inserted, 10'000);
    // Must stop the test on failure, because the loop below indexes up to 9999. The random y is
    // expected to be gone: the stored points lie on the base line with y = 0.
    ASSERT_EQ(list.length(), 10'000);
    for (int k = 0; k < 10'000; ++k)
        ASSERT_EQ(list[k], VyCALGePoint3d(k - 5000, 0, 0)) << k;
    // The extents grew exactly as from the finite points alone.
    EXPECT_EQ(cornersOf(linear), cornersOf(linearClean));
    EXPECT_EQ(cornersOf(radial), cornersOf(radialClean));
    EXPECT_EQ(cornersOf(region), cornersOf(regionClean));
    VyCALGePoint3d point, cleanPoint;
    int index = -1, cleanIndex = -1;
    region.getRegion(point, index);
    regionClean.getRegion(cleanPoint, cleanIndex);
    EXPECT_EQ(point, cleanPoint);
    EXPECT_EQ(index, cleanIndex);
}

TEST_F(NonFinitePoints, LeaveExtentsFromAnOutlineToTheFinitePoints) {
    Vy_Geo outline, finite;
    outline.addLine({0, 0}, {10, 0});
    outline.addLine({3, 3}, {Infinity, 5});
    outline.addLine({2, -4}, {6, 7});
    outline.addArc({NaN, 0}, {1, 0}, {0, 1});
    // The twin spells out what should survive: a line with one infinite end counts as its finite
    // end alone, written here as a line of zero length.
    finite.addLine({0, 0}, {10, 0});
    finite.addLine({3, 3}, {3, 3});
    finite.addLine({2, -4}, {6, 7});
    finite.addLine({1, 0}, {1, 0}); // the arc's start, all of it that is finite

    VyLinearExtents linear;
    linear.initialize({0, 0, 0}, {1, 0, 0});
    linear.setFrom(&outline);
    EXPECT_TRUE(closeTo(cornersOf(linear)[0], {0, -4, 0}));
    EXPECT_TRUE(closeTo(cornersOf(linear)[3], {10, 7, 0}));
    linear.add(VyCALGePoint3d(20, 20, 0));
    Vy_RectAngle r;
    linear.getBoundingBox(r);
    EXPECT_TRUE(closeTo(r, box(0, -4, 20, 20)));

    VyRadialExtents radial, radialFinite;
    radial.initialize({0, -100, 0}, {0, -50, 0}, {1, -50, 0}, 0);
    radialFinite.initialize({0, -100, 0}, {0, -50, 0}, {1, -50, 0}, 0);
    radial.setFrom(&outline);
    radialFinite.setFrom(&finite);
    EXPECT_EQ(cornersOf(radial), cornersOf(radialFinite));

    // Seeding from points that are not finite leaves the extents as they were.
    linear.initialize({NaN, 0, 0}, {1, 0, 0});
    linear.initialize({0, 0, 0}, {Infinity, 0, 0});
    linear.initialize({0, 0, 0}, {NaN, 0, 0}, {1, 0, 0}, 0);
    Vy_RectAngle bad = box(0, 0, NaN, 4);
    linear.setFrom(bad);
    linear.add(bad, true);
    Vy_RectAngle after;
    linear.getBoundingBox(after);
    EXPECT_EQ(after, r);
    // Nor does such a rectangle take away the notch of region extents.
    VyRegionExtents region;
    region.initialize();
    Vy_RectAngle square = box(0, 0, 10, 10), attached = box(-10, -5, 5, 3);
    region.setFrom(square);
    region.addRegion(attached, 1);
    region.setFrom(bad);
    EXPECT_TRUE(region.hasRegion());
    // The union of both rectangles: left and bottom come from the attached one at (-10, -5), right
    // and top from the square at (10, 10).
    EXPECT_EQ(cornersOf(region), (std::vector<VyCALGePoint3d>{{-10, -5, 0}, {10, -5, 0}, {-10, 10, 0}, {10, 10, 0}}));

    VyCALGePoint2d low, high;
    ASSERT_TRUE(outline.extents(low, high));
    EXPECT_EQ(low, VyCALGePoint2d(0, -4));
    EXPECT_EQ(high, VyCALGePoint2d(10, 7));
}

TEST_F(NonFinitePoints, LieInsideNothingAndArePickedByNoRule) {
    const VyGeometryTool tool;
    Vy_RectAngle r = box(0, 0, 4, 2);
    VyPosition position = posNone;
    for (const VyCALGePoint3d& p : NotFinite) {
        EXPECT_FALSE(tool.checkInside(p, r)) << testing::PrintToString(p);
        // Four of the seven points qualify. For those that are infinite without a NaN, nothing is
        // claimed about this overload.
        if (std::isnan(p.x) || std::isnan(p.y)) {
            EXPECT_FALSE(tool.checkInside(p, {1, 0, 0}, {0, 0, 0}, {10, 0, 0}, position)) << testing::PrintToString(p);
        }
    }
    // A rectangle without height, on which y = 0 lies exactly, so that x alone can cause the
    // refusal.
    Vy_RectAngle segment = box(0, 0, 4, 0);
    EXPECT_FALSE(tool.checkInside({NaN, 0, 0}, segment));

    // Distance counts without sign: -5 is the farthest and 3 the nearest, where plain x would give
    // 4 and -5. The NaN comes first because a comparison with NaN is false, so a search that
    // started from it would never replace it.
    WBArray<VyCALGePoint3d> points{{NaN, NaN, 0}, {3, 0, 0}, {Infinity, 0, 0}, {-5, 0, 0}, {4, 0, 0}};
    EXPECT_EQ(tool.getFarPointFrom(points, {1, 0, 0}, {}), VyCALGePoint3d(-5, 0, 0));
    EXPECT_EQ(tool.getNearPointFrom(points, {1, 0, 0}, {}), VyCALGePoint3d(3, 0, 0));
    const VyCALGeCircArc3d arc({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 5, 0, Pi);
    // Both finite points lie at radius 5, so the centre cannot tell them apart. From the arc's
    // start at (5, 0, 0) they are a quarter and a half turn away.
    WBArray<VyCALGePoint3d> around{{NaN, 1, 0}, {0, 5, 0}, {-5, 0, 0}};
    EXPECT_EQ(tool.getNearPointFrom(around, arc, {}), VyCALGePoint3d(0, 5, 0));
    EXPECT_EQ(tool.getFarPointFrom(around, arc, {}), VyCALGePoint3d(-5, 0, 0));

    // A bad point is dropped whole: the finite 0 in {Infinity, 0} would otherwise pull the minimum
    // y from 1 down to 0.
    WBArray<VyCALGePoint2d> flat{{NaN, NaN}, {5, 1}, {Infinity, 0}, {2, 7}};
    VyCALGePoint2d minimum, maximum;
    EXPECT_EQ(tool.getMidpointFrom(flat, minimum, maximum), VyCALGePoint2d(3.5, 4));
    EXPECT_EQ(minimum, VyCALGePoint2d(2, 1));
    EXPECT_EQ(maximum, VyCALGePoint2d(5, 7));
    WBArray<VyCALGePoint3d> spatial{{NaN, 0, 0}, {1, 2, 3}, {3, 2, 1}};
    EXPECT_EQ(tool.getMidpointFrom(spatial), VyCALGePoint3d(2, 2, 2));

    // Near no line of an outline, nor the nearer to a plane, nor projected onto one.
    Vy_Geo outline;
    outline.addLine({0, 0}, {10, 0});
    WBArray<VyCALGePoint3d> loose{{NaN, 1, 0}, {20, 1, 0}}, result;
    EXPECT_TRUE(tool.assignToLine(loose, &outline, -1, result));
    EXPECT_EQ(result, (WBArray<VyCALGePoint3d>{{20, 1, 0}}));
    const VyCALGePlane plane({0, 0, 0}, {0, 0, 1});
    int side = 0, which = 0;
    // Judged by z alone the first point would win, at height 1 against 5; its NaN x rules it out.
    EXPECT_EQ(tool.getNearestViewPoint(plane, {NaN, 0, 1}, {0, 0, 5}, side, which), VyCALGePoint3d(0, 0, 5));
    EXPECT_EQ(which, 2);
    VyCALGePoint3d out;
    EXPECT_FALSE(tool.getProjectionToPlane(out, {0, NaN, 3}, plane, {0, 0, 1}));
}
