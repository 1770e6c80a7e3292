/*
 * Checks VyGeometryTool against values worked out by hand, from signed distances and angles
 * through picking points, crossings, rectangles, sorting and merging to projection and drawing.
 * Linear, region and radial extents go through the same tool where it accepts them. Several out
 * parameters start at odd values such as -1 or 9, which shows whether a call wrote them. The
 * sorting test depends on the order of its calls, because the list and the tool's base line carry
 * over from one to the next. Drawing is checked through the ids the tool appends and the elements
 * found under them.
 */
#include "geometry/VyExtents.h"
#include "geometry/VyRadialExtents.h"
#include "geometry/VyRegionExtents.h"
#include "host/geometry/DrawingElements.h"
#include "tests/geometry/GeometryTesting.h"

using namespace RizuriDA;
using GeometryTool = HostTest;

TEST_F(GeometryTool, MeasuresDirectedDistancesAndAngles) {
    const VyGeometryTool tool;
    // Distances are projections in the xy plane on a direction of any length: {0, 2, 9} acts as
    // the y axis, so the heights 7 and -2 do not count and 4 remains. A last argument of 1 keeps
    // the sign, 0 drops it.
    EXPECT_EQ(tool.getDistanceBetween(VyCALGePoint3d(0, 0, 7), {3, 4, -2}, {0, 2, 9}, 1), 4);
    EXPECT_EQ(tool.getDistanceBetween(VyCALGePoint3d(0, 0, 7), {3, 4, -2}, {0, -1, 0}, 1), -4);
    EXPECT_EQ(tool.getDistanceBetween(VyCALGePoint3d(0, 0, 7), {3, 4, -2}, {0, -1, 0}, 0), 4);

    const VyCALGeVector3d x(1, 0, 0), y(0, 1, 0), down(0, 0, -1);
    // Angles run counterclockwise from the first vector to the second, from 0 up to a full turn,
    // so swapping the vectors gives 3 * Pi / 2 instead of -Pi / 2.
    EXPECT_DOUBLE_EQ(tool.getAngleBetween(x, y, 1e-5), Pi / 2);
    EXPECT_DOUBLE_EQ(tool.getAngleBetween(y, x, 1e-5), 3 * Pi / 2);
    // A normal that points down reverses the sense of turning; a zero normal, further below, gives
    // the same as no normal.
    EXPECT_DOUBLE_EQ(tool.getAngleBetween(x, y, down, 1e-5), 3 * Pi / 2);
    EXPECT_DOUBLE_EQ(tool.getAngleBetween(y, x, down, 1e-5), Pi / 2);
    EXPECT_EQ(tool.getAngleBetween(x, -x, 1e-5), Pi);
    EXPECT_DOUBLE_EQ(tool.getAngleBetween(x, y, VyCALGeVector3d(), 1e-5), Pi / 2);

    // Folding turns a direction by Pi if it points into the other half, and reports that as
    // flipped. 3 * Pi / 2 is the same direction as -Pi / 2 and must be turned to Pi / 2, while -3
    // * Pi / 2 already is Pi / 2 and needs no turn. Pi and -Pi are not interchangeable for the
    // upper half: the first gives 0 with a flip, the second Pi without.
    const struct {
        double (VyGeometryTool::*fold)(double, int&) const;
        double angle, result;
        int flipped;
    } folds[] = {
        {&VyGeometryTool::getAngleIntoRightHalf, 3 * Pi / 2, Pi / 2, 1},
        {&VyGeometryTool::getAngleIntoRightHalf, -3 * Pi / 2, Pi / 2, 0},
        {&VyGeometryTool::getAngleIntoRightHalf, Pi, 0, 1},
        {&VyGeometryTool::getAngleIntoRightHalf, 2.5, 2.5 - Pi, 1},
        {&VyGeometryTool::getAngleIntoUpperHalf, Pi, 0, 1},
        {&VyGeometryTool::getAngleIntoUpperHalf, -Pi, Pi, 0},
        {&VyGeometryTool::getAngleIntoUpperHalf, -Pi / 2, Pi / 2, 1},
        {&VyGeometryTool::getAnglePositiveIntoRightHalf, -Pi / 4, 7 * Pi / 4, 0},
        {&VyGeometryTool::getAnglePositiveIntoRightHalf, Pi, 0, 1},
    };
    for (const auto& f : folds) {
        int flipped = -1;
        EXPECT_NEAR((tool.*f.fold)(f.angle, flipped), f.result, 1e-12) << f.angle;
        EXPECT_EQ(flipped, f.flipped) << f.angle;
    }
}

TEST_F(GeometryTool, ClassesSlopesAgainstAReference) {
    const VyGeometryTool tool;
    const VyCALGeVector3d reference(2, 0, 0);
    // Only directions matter, not lengths. Near and far are divided where the cosine to the
    // reference is 0.707: {1, 1, 0} has 0.70711 and is near, {1, 3, 0} has 0.316 and is far. A
    // vector against the reference is reversed first, so {-1, 3, 0} is classed as {1, -3, 0},
    // clockwise, with flipped set to 1.
    const struct {
        VyCALGeVector3d v;
        VySlopeType type;
        int flipped;
    } cases[] = {
        {{1, 1, 0}, slopeCounterClockwiseNear, 0}, // exactly 45 degrees lies nearer than 0.707
        {{1, -1, 0}, slopeClockwiseNear, 0},
        {{0.707, std::sqrt(1 - 0.707 * 0.707), 0}, slopeCounterClockwiseAt, 0},
        {{1, 3, 0}, slopeCounterClockwiseFar, 0},
        {{-1, 3, 0}, slopeClockwiseFar, 1},
        {{5, 0, 0}, slopeAlong, 0},
        {{-5, 0, 0}, slopeAlong, 1},
        {{0, 3, 0}, slopeSquare, 0},
    };
    for (const auto& c : cases) {
        int flipped = -1;
        EXPECT_EQ(tool.getSlopeDirectionType(c.v, reference, flipped), c.type) << c.v.x << ", " << c.v.y;
        EXPECT_EQ(flipped, c.flipped) << c.v.x << ", " << c.v.y;
    }
    // The opposite of an axis is the other axis, that of a side the side across, and the middle is
    // its own opposite.
    EXPECT_EQ(tool.getOppositeSideFrom(posHorizontal), posVertical);
    EXPECT_EQ(tool.getOppositeSideFrom(posTop), posBottom);
    EXPECT_EQ(tool.getOppositeSideFrom(posMiddle), posMiddle);
}

TEST_F(GeometryTool, MeasuresGapsAndLengthsAlongArcs) {
    const VyGeometryTool tool;
    int kind = -1;
    EXPECT_EQ(
        tool.getDistanceBetween(VyCALGeLineSeg3d({0, 0, 0}, {2, 0, 0}), VyCALGeLineSeg3d({2, 0, 0}, {5, 0, 0}), kind),
        0);
    EXPECT_EQ(kind, 0);
    // For overlapping segments the value runs from the end of the first, 10, back to the start of
    // the second, 3. It is therefore -7 and not the shared length of 5.
    EXPECT_EQ(
        tool.getDistanceBetween(VyCALGeLineSeg3d({0, 0, 0}, {10, 0, 0}), VyCALGeLineSeg3d({3, 0, 0}, {8, 0, 0}), kind),
        -7);
    EXPECT_EQ(kind, 1);

    const VyCALGeCircArc3d circle({0, 0, 0}, VyCALGeVector3d::kZAxis, 1);
    const double degree = Pi / 180;
    const VyCALGePoint3d at10(std::cos(10 * degree), std::sin(10 * degree), 0);
    const VyCALGePoint3d at350(std::cos(350 * degree), std::sin(350 * degree), 0);
    // On a circle of radius 1 the length along the arc equals the angle in radians. The first flag
    // keeps the sign and the second takes the shorter way round: from 10 to 350 degrees that is 20
    // backwards, and without it 340 forwards.
    EXPECT_NEAR(tool.getDistanceBetween(at10, at350, circle, 1, 1), -20 * degree, 1e-9);
    EXPECT_NEAR(tool.getDistanceBetween(at10, at350, circle, 0, 1), 20 * degree, 1e-9);
    EXPECT_NEAR(tool.getDistanceBetween(at10, at350, circle, 1, 0), 340 * degree, 1e-9);

    // A quarter arc of radius 5 from +x to +y; a probe from its centre along -x misses it, and the distance falls
    // back to its end points rather than to a crossing that was not found.
    const VyCALGeCircArc3d quarter({0, 0, 0}, VyCALGeVector3d::kZAxis, {1, 0, 0}, 5, 0, Pi / 2);
    // The end points (5, 0) and (0, 5) lie at -5 and 0 along -x. Far takes the greater signed
    // value and near the smaller, not the greater and smaller size.
    EXPECT_EQ(tool.getDistanceBetween(VyCALGePoint3d(0, 0, 0), quarter, {-1, 0, 0}, checkFar), 0);
    EXPECT_NEAR(tool.getDistanceBetween(VyCALGePoint3d(0, 0, 0), quarter, {-1, 0, 0}, checkNear), -5, 1e-12);
    // This is a projection on the diagonal, not the length of the ray. The arc reaches 5 along (1,
    // 1) from its centre, and the start is already at the square root of 0.5, which leaves about
    // 4.29; the ray itself meets the arc at (4, 3), about 4.24 away.
    EXPECT_NEAR(tool.getDistanceBetween(VyCALGePoint3d(1, 0, 0), quarter, {1, 1, 0}, checkFar), 5 - std::sqrt(0.5),
                1e-12);
    EXPECT_TRUE(closeTo(tool.getMidpointBetween({}, {}, quarter), {5 * std::sqrt(0.5), 5 * std::sqrt(0.5), 0}));

    WBArray<VyCALGePoint2d> flat{{5, 1}, {2, 7}};
    VyCALGePoint2d low, high;
    // The midpoint is the centre of the bounding box. Its corners are taken per coordinate, so low
    // and high need not be points of the list, as here.
    EXPECT_EQ(tool.getMidpointFrom(flat, low, high), VyCALGePoint2d(3.5, 4));
    EXPECT_EQ(low, VyCALGePoint2d(2, 1));
    EXPECT_EQ(high, VyCALGePoint2d(5, 7));
}

TEST_F(GeometryTool, AlignsRectanglesAndPicksCorners) {
    const VyGeometryTool tool;
    Vy_RectAngle r = box(0, 0, 4, 2), aligned;
    // The aligned rectangle is the smallest one along (1, 1) that holds all the corners. Along
    // that direction they span 0 to 4.24 and across it -2.83 to 1.41, which puts the new down-left
    // corner at (2, -2).
    tool.alignRectangleExtents(r, {1, 1, 0}, aligned);
    EXPECT_TRUE(closeTo(aligned, {{2, -2, 0}, {5, 1, 0}, {-1, 1, 0}, {2, 4, 0}}));
    // Input and result are the same object, so the old corners must have been read before the
    // first new one is written.
    tool.alignRectangleExtents(r, {1, 1, 0}, r); // into itself
    EXPECT_TRUE(closeTo(r, aligned));

    r = box(0, 0, 4, 2);
    // From (1, 1) along x the sides lie at -1 and 3, so the far corner is on x = 4. Of the two
    // there (4, 0) is taken, until a second direction ranks (4, 2) higher. From the centre, with 0
    // as the last argument, both sides are 2 away and the down-left corner wins the tie.
    EXPECT_EQ(tool.getFarPointFrom(r, {1, 1, 0}, {1, 0, 0}, 1), VyCALGePoint3d(4, 0, 0));
    EXPECT_EQ(tool.getNearPointFrom(r, {1, 1, 0}, {1, 0, 0}, 1), VyCALGePoint3d(0, 0, 0));
    EXPECT_EQ(tool.getFarPointFrom(r, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}, 1), VyCALGePoint3d(4, 2, 0));
    EXPECT_EQ(tool.getFarPointFrom(r, {2, 1, 0}, {1, 0, 0}, 0), VyCALGePoint3d(0, 0, 0));

    EXPECT_TRUE(tool.checkInside({4, 2, 0}, r));
    EXPECT_FALSE(tool.checkInside({4 + 2e-6, 1, 0}, r));
}

TEST_F(GeometryTool, PicksFarAndNearPointsOfLists) {
    const VyGeometryTool tool;
    WBArray<VyCALGePoint3d> line{{3, 0, 0}, {-5, 0, 0}, {4, 0, 0}};
    // Points are ranked by the size of their distance, whatever its sign: -5 is farther than 4.
    EXPECT_EQ(tool.getFarPointFrom(line, {1, 0, 0}, {}), VyCALGePoint3d(-5, 0, 0));
    EXPECT_EQ(tool.getNearPointFrom(line, {1, 0, 0}, {}), VyCALGePoint3d(3, 0, 0));
    WBArray<VyCALGePoint3d> ties{{5, 1, 0}, {5, 7, 0}, {-5, 2, 0}};
    // All three points are 5 away, so the second direction decides, and it prefers the greatest y
    // for the far and the near point alike. Without one, the first in the list stays.
    EXPECT_EQ(tool.getFarPointFrom(ties, {1, 0, 0}, {0, 1, 0}), VyCALGePoint3d(5, 7, 0));
    EXPECT_EQ(tool.getNearPointFrom(ties, {1, 0, 0}, {0, 1, 0}), VyCALGePoint3d(5, 7, 0));
    EXPECT_EQ(tool.getFarPointFrom(ties, {1, 0, 0}, {}), VyCALGePoint3d(5, 1, 0));
    // Site coordinates lie beyond ten million; the nearest of them is still found.
    WBArray<VyCALGePoint3d> site{{3e7, 1, 0}, {2e7, 2, 0}, {2.5e7, 3, 0}};
    EXPECT_EQ(tool.getNearPointFrom(site, {1, 0, 0}, {}), VyCALGePoint3d(2e7, 2, 0));
    WBArray<VyCALGePoint3d> none;
    // An empty list is no error; it yields a default point.
    EXPECT_EQ(tool.getNearPointFrom(none, {1, 0, 0}, {}), VyCALGePoint3d());

    const VyCALGeCircArc3d circle({0, 0, 0}, VyCALGeVector3d::kZAxis, {1, 0, 0}, 2, 0, 2 * Pi);
    WBArray<VyCALGePoint3d> round{{0, 2, 0}, {0, -2, 0}, {-2, 0, 0}};
    // Distances run counterclockwise from the start of the circle at (2, 0) and do not take the
    // shorter way: (0, 2) is a quarter round, (-2, 0) a half and (0, -2) three quarters, which
    // makes the last the farthest.
    EXPECT_EQ(tool.getFarPointFrom(round, circle, {}), VyCALGePoint3d(0, -2, 0));
    EXPECT_EQ(tool.getNearPointFrom(round, circle, {}), VyCALGePoint3d(0, 2, 0));

    Vy_Geo outline;
    outline.addLine({1, 1}, {9, 1});
    outline.addArc({0, 0}, {-3, 0}, {0, -3});
    EXPECT_EQ(tool.getFarPointFrom(&outline, {7, 7, 7}, {1, 0, 0}, {}), VyCALGePoint3d(9, 1, 0));
    // Along y the end points of the outline lie at 1, 1, 0 and -3, counted from the origin, so the
    // one at 0 is nearest. The point (7, 7, 7) plays no part in that; it is what comes back when
    // there is no outline.
    EXPECT_EQ(tool.getNearPointFrom(&outline, {7, 7, 7}, {0, 1, 0}, {}), VyCALGePoint3d(-3, 0, 0));
    EXPECT_EQ(tool.getNearPointFrom(static_cast<Vy_Geo*>(nullptr), {7, 7, 7}, {0, 1, 0}, {}), VyCALGePoint3d(7, 7, 7));
}

TEST_F(GeometryTool, FindsCrossingsWithRectanglesAndOutlines) {
    const VyGeometryTool tool;
    Vy_RectAngle r = box(0, 0, 4, 2);
    VyCALGePoint3d first(9, 9, 9), second(9, 9, 9);
    // With both flags false only crossings ahead of the start count, in the order in which the ray
    // meets them.
    EXPECT_EQ(tool.getIntersectionPointsFrom(r, VyCALGePoint3d(-1, 1, 0), VyCALGeVector3d(1, 0, 0), first, second,
                                             false, false),
              2);
    EXPECT_EQ(first, VyCALGePoint3d(0, 1, 0));
    EXPECT_EQ(second, VyCALGePoint3d(4, 1, 0));
    // From inside only the exit lies ahead, and both out parameters receive it.
    EXPECT_EQ(tool.getIntersectionPointsFrom(r, VyCALGePoint3d(2, 1, 0), VyCALGeVector3d(1, 0, 0), first, second, false,
                                             false),
              1);
    EXPECT_EQ(first, VyCALGePoint3d(4, 1, 0));
    EXPECT_EQ(second, VyCALGePoint3d(4, 1, 0));
    // The last flag lets crossings behind the start count too. They are still ordered along the
    // direction, so for -x the one at x = 4 comes first.
    EXPECT_EQ(tool.getIntersectionPointsFrom(r, VyCALGePoint3d(2, 1, 0), VyCALGeVector3d(-1, 0, 0), first, second,
                                             false, true),
              2);
    EXPECT_EQ(first, VyCALGePoint3d(4, 1, 0));
    EXPECT_EQ(second, VyCALGePoint3d(0, 1, 0));
    // Through a corner, which two sides share: the corner once, and the real exit.
    EXPECT_EQ(tool.getIntersectionPointsFrom(r, VyCALGePoint3d(-4, -1, 0), VyCALGeVector3d(4, 1, 0), first, second,
                                             false, false),
              2);
    EXPECT_TRUE(closeTo(first, {0, 0, 0}));
    EXPECT_TRUE(closeTo(second, {4, 1, 0}, 1e-6));
    first = second = {9, 9, 9};
    EXPECT_EQ(tool.getIntersectionPointsFrom(r, VyCALGePoint3d(-1, 5, 0), VyCALGePoint3d(0, 5, 0), first, second, false,
                                             false),
              0);
    // Without a crossing the out parameters keep what they held, so the count has to be looked at
    // before the points.
    EXPECT_EQ(first, VyCALGePoint3d(9, 9, 9));

    Vy_Geo outline;
    outline.addLine({0, 0}, {10, 0});
    outline.addLine({10, 0}, {10, 10});
    outline.addArc({5, 10}, {10, 10}, {0, 10});
    WBArray<VyCALGePoint3d> crossings;
    // The ray meets the half circle of radius 5 about (5, 10) at its top, y = 15, and then the
    // bottom line at y = 0. The right side runs parallel to it and gives nothing.
    EXPECT_EQ(tool.getIntersectionPointsFrom(&outline, {5, 20, 0}, {0, -1, 0}, crossings), 2);
    EXPECT_TRUE(closeTo(crossings[0], {5, 15, 0}));

    VyCALGePoint3d start, hit, end;
    ASSERT_TRUE(tool.getFarIntersection(&outline, {-5, 5, 0}, {1, 0, 0}, {0, -1, 0}, start, hit, end));
    EXPECT_EQ(hit, VyCALGePoint3d(10, 5, 0));
    EXPECT_EQ(start, VyCALGePoint3d(10, 10, 0)); // ordered along the side direction
    // Crossings behind the start are accepted, and only those with straight parts: the arc is
    // ahead at (5, 15), but the hit is on the bottom line at (5, 0).
    ASSERT_TRUE(tool.getNearIntersection(&outline, {5, 5, 0}, {0, 1, 0}, {1, 0, 0}, start, hit, end));
    EXPECT_EQ(hit, VyCALGePoint3d(5, 0, 0));
    Vy_Geo arcsOnly;
    arcsOnly.addArc({0, 0}, {1, 0}, {0, 1});
    // The line y = 0.5 does cross this quarter arc, but an outline with no straight part has
    // nothing to find.
    EXPECT_FALSE(tool.getFarIntersection(&arcsOnly, {-5, 0.5, 0}, {1, 0, 0}, {0, 1, 0}, start, hit, end));
}

TEST_F(GeometryTool, MeasuresGapsBetweenRectanglesAndExtents) {
    const VyGeometryTool tool;
    Vy_RectAngle a = box(0, 0, 1, 1), b = box(3, 0, 4, 1);
    VyPosition side = posNone;
    // With a last argument of 0 the result is the clear gap, 3 - 1 = 2, for either direction;
    // which way b lies is told by side alone.
    EXPECT_EQ(tool.getDistanceBetween(a, b, {1, 0, 0}, side, 0), 2);
    EXPECT_EQ(side, posAfter);
    EXPECT_EQ(tool.getDistanceBetween(a, b, {-1, 0, 0}, side, 0), 2);
    EXPECT_EQ(side, posBefore);
    // With 1 the value has the size of the whole span from x = 0 to x = 4, and it is negative
    // because b lies against the direction.
    EXPECT_EQ(tool.getDistanceBetween(a, b, {-1, 0, 0}, side, 1), -4);
    EXPECT_EQ(tool.getDistanceBetween(a, b, {1, 0, 0}, side, 2), 3);

    VyLinearExtents linear;
    linear.setFrom(a);
    EXPECT_EQ(tool.getDistanceBetween(&linear, b, {1, 0, 0}, side, true, 0), 2);
    // Missing extents measure as 0, which is also the distance of boxes that touch, so the value
    // alone does not tell the two apart.
    EXPECT_EQ(tool.getDistanceBetween(static_cast<VyExtents*>(nullptr), b, {1, 0, 0}, side, true, 0), 0);

    // Region extents measure from their region point.
    VyRegionExtents region;
    Vy_RectAngle square = box(0, 0, 10, 10), notch = box(-10, -5, 5, 3);
    region.setFrom(square);
    region.addRegion(notch, 1);
    Vy_RectAngle right = box(20, -5, 22, 0);
    // The box on the right is level with the lower part of the region, which ends at x = 5: 20 - 5
    // = 15. With the flag false the distance counts from the outer right side, 20 - 10 = 10.
    EXPECT_EQ(tool.getDistanceBetween(&region, right, {1, 0, 0}, side, true, 0), 15);
    EXPECT_EQ(tool.getDistanceBetween(&region, right, {1, 0, 0}, side, false, 0), 10);
}

TEST_F(GeometryTool, BuildsAndGrowsRectangles) {
    const VyGeometryTool tool;
    Vy_RectAngle r = box(100, 100, 101, 101);
    // With 5 the given point is the centre: half of 4 and half of 2 are taken off and added to
    // (10, 10). The previous content of r has no influence.
    tool.setRectangleExtents(r, {10, 10, 3}, {1, 0, 0}, 4, {0, 1, 0}, 2, 5, false);
    EXPECT_EQ(r, box(8, 9, 12, 11));
    tool.setRectangleExtents(r, {10, 10, 3}, {1, 0, 0}, 4, {0, 1, 0}, 2, 0, false);
    EXPECT_EQ(r, box(8, 9, 12, 11)); // keeps the down-left corner
    // Here the point is the top right corner, so the down-left one is (10 - 4, 10 - 2).
    tool.setRectangleExtents(r, {10, 10, 0}, {1, 0, 0}, 4, {0, 1, 0}, 2, posRight, posTop, false);
    EXPECT_EQ(r.getDownLeft(), VyCALGePoint3d(6, 8, 0));

    // A direction limits the growth to what lies across it: along {1, 0, 0} the point (6, 5) lifts
    // the top to 5 and leaves the right side at 4. The slanting {4, 2, 0} lets both grow, and a
    // point inside changes nothing.
    const struct {
        VyCALGePoint3d p;
        VyCALGeVector3d d;
        Vy_RectAngle result;
    } growths[] = {
        {{6, 5, 0}, {4, 2, 0}, box(0, 0, 6, 5)}, {{6, 5, 0}, {1, 0, 0}, box(0, 0, 4, 5)},
        {{6, 5, 0}, {0, 1, 0}, box(0, 0, 6, 2)}, {{-1, -3, 0}, {4, 2, 0}, box(-1, -3, 4, 2)},
        {{2, 1, 0}, {4, 2, 0}, box(0, 0, 4, 2)},
    };
    for (const auto& g : growths) {
        Vy_RectAngle grown = box(0, 0, 4, 2);
        // The rectangle is input and result at once, here and in the calls that follow.
        tool.expandRectangleExtents(grown, g.p, g.d, grown);
        EXPECT_EQ(grown, g.result) << g.p.x << ", " << g.p.y;
    }
    Vy_RectAngle grown = box(0, 0, 4, 2);
    tool.expandRectangleExtents(grown, {6, 5, 0}, grown);
    EXPECT_EQ(grown, box(0, 0, 6, 5));
    grown = box(0, 0, 4, 2);
    // With posHorizontal the first amount goes to the left and the second to the right: -1 and 4 +
    // 2 = 6.
    tool.expandRectangleExtents(grown, posHorizontal, 1, 2, grown);
    EXPECT_EQ(grown, box(-1, 0, 6, 2));
    grown = box(0, 0, 4, 2);
    tool.expandRectangleExtents(grown, posMiddle, 1, 7, grown);
    EXPECT_EQ(grown, box(-1, -1, 5, 3));

    Vy_RectAngle a = box(0, 0, 4, 2), b = box(3, -1, 5, 1);
    tool.addRectangleExtents(a, b, a);
    EXPECT_EQ(a, box(0, -1, 5, 2));
    EXPECT_FALSE(tool.compareRectangleExtents(a, 0, 0, 0));
}

TEST_F(GeometryTool, DividesRectanglesAndNamesTheirPoints) {
    VyGeometryTool tool;
    Vy_RectAngle r = box(0, 0, 4, 2);
    WBArray<VyCALGePoint3d> first, second;
    // Four divisions give five points on each of the two sides along the axis, both ends included;
    // first is the bottom side and second the top.
    tool.divideRectangleExtents(r, posHorizontal, 4, first, second);
    EXPECT_EQ(first, (WBArray<VyCALGePoint3d>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}));
    EXPECT_EQ(second, (WBArray<VyCALGePoint3d>{{0, 2, 0}, {1, 2, 0}, {2, 2, 0}, {3, 2, 0}, {4, 2, 0}}));
    // A count below one is no error and leaves just the two ends, as a single division would.
    tool.divideRectangleExtents(r, posVertical, -3, first, second);
    EXPECT_EQ(first, (WBArray<VyCALGePoint3d>{{0, 0, 0}, {0, 2, 0}}));
    EXPECT_EQ(second, (WBArray<VyCALGePoint3d>{{4, 0, 0}, {4, 2, 0}}));

    // A step of 1.3 fits three times into 4, which makes four points. A step of 3 fits only once;
    // the call then returns false and empties the lists, so no points of an earlier call remain.
    EXPECT_TRUE(tool.divideRectangleExtents(r, posHorizontal, 1.3, 0, first, second));
    EXPECT_EQ(first.length(), 4);
    EXPECT_FALSE(tool.divideRectangleExtents(r, posHorizontal, 3, 0, first, second));
    EXPECT_TRUE(first.isEmpty());
    // A spacing so fine that the count does not fit.
    Vy_RectAngle long_ = box(0, 0, 1e7, 1);
    // 1e7 / 1.1e-6 is about 9e12, far more than a 32-bit int can hold, so the quotient must be
    // checked before it is converted.
    EXPECT_FALSE(tool.divideRectangleExtents(long_, posHorizontal, 1.1e-6, 0, first, second));
    EXPECT_TRUE(first.isEmpty());

    VyCALGePoint3d p, q;
    tool.getRectPoints(r, posBottom, p, q);
    EXPECT_EQ(p, VyCALGePoint3d(0, 0, 0));
    EXPECT_EQ(q, VyCALGePoint3d(4, 0, 0));
    // An axis gives the ends of the centre line, here at half the height, while posNone gives the
    // diagonal.
    tool.getRectPoints(r, posHorizontal, p, q);
    EXPECT_EQ(p, VyCALGePoint3d(0, 1, 0));
    EXPECT_EQ(q, VyCALGePoint3d(4, 1, 0));
    tool.getRectPoints(r, posNone, p, q);
    EXPECT_EQ(q, VyCALGePoint3d(4, 2, 0));
    EXPECT_EQ(tool.getRectPoint(r, 0.25, 0.5), VyCALGePoint3d(1, 1, 0));
    EXPECT_EQ(tool.getRectPoint(r, posRight, posMiddle), VyCALGePoint3d(4, 1, 0));
    VyPosition where = posNone;
    EXPECT_EQ(tool.getRectangleSideFrom(r, {5, 1, 0}, posHorizontal, where), posRight);
    EXPECT_EQ(where, posBeyond);
}

TEST_F(GeometryTool, IntersectsRectangles) {
    const VyGeometryTool tool;
    const struct {
        Vy_RectAngle b;
        bool overlap;
        Vy_RectAngle result;
    } cases[] = {
        {box(2, 2, 6, 6), true, box(2, 2, 4, 4)},   {box(1, 1, 3, 3), true, box(1, 1, 3, 3)},
        {box(6, 0, 8, 4), false, box(0, 0, 4, 4)},  {box(-1, 1, 5, 3), true, box(0, 1, 4, 3)},
        {box(-1, 6, 5, 8), false, box(0, 0, 4, 4)}, {box(6, -1, 8, 5), false, box(0, 0, 4, 4)},
        {box(-1, -1, 5, 5), true, box(0, 0, 4, 4)}, {box(-2, -2, 2, 2), true, box(0, 0, 2, 2)},
    };
    for (const auto& c : cases) {
        Vy_RectAngle a = box(0, 0, 4, 4), b = c.b, result;
        // Without overlap the result is a itself, also when b is beside it in one direction and
        // spans it in the other, as box(-1, 6, 5, 8) does.
        EXPECT_EQ(tool.intersectRectangleExtents(a, b, result), c.overlap) << testing::PrintToString(c.b.getDownLeft());
        EXPECT_TRUE(closeTo(result, c.result)) << testing::PrintToString(c.b.getDownLeft());
        // Into either input.
        EXPECT_EQ(tool.intersectRectangleExtents(a, b, b), c.overlap);
        EXPECT_TRUE(closeTo(b, c.result));
        // The call above wrote its result into b, so b is restored before a takes its turn as the
        // output.
        b = c.b;
        EXPECT_EQ(tool.intersectRectangleExtents(a, b, a), c.overlap);
        EXPECT_TRUE(closeTo(a, c.result));
    }
}

TEST_F(GeometryTool, SortsPointsAlongTheBaseLine) {
    VyGeometryTool tool;
    WBArray<VyCALGePoint3d> list, withZ;
    int index = 99;
    // The entry is the projection on the base line, with 3.4 stored as 3 and the height dropped;
    // with the last flag true the height is kept. The index is -1 when the point goes to the end,
    // which includes an empty list.
    EXPECT_TRUE(tool.sortToReference({3.4, 2, 5}, list, index, true, false, false, false));
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(tool.sortToReference({3.4, 2, 5}, withZ, index, true, false, false, true));
    EXPECT_EQ(withZ[0], VyCALGePoint3d(3, 0, 5));
    EXPECT_TRUE(tool.sortToReference({7, 1, 0}, list, index, true, false, false, false));
    EXPECT_EQ(index, -1);
    // The calls build on one another: the list holds 3 and 7, so 5 goes in at index 1, and 1 then
    // at index 0.
    EXPECT_TRUE(tool.sortToReference({5, -1, 0}, list, index, true, false, false, false));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(tool.sortToReference({1, 0, 0}, list, index, true, false, false, false));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(list, (WBArray<VyCALGePoint3d>{{1, 0, 0}, {3, 0, 0}, {5, 0, 0}, {7, 0, 0}}));
    // 3.2 also becomes 3, which is already there; without the last flag a duplicate is refused,
    // with -2 as the index.
    EXPECT_FALSE(tool.sortToReference({3.2, 0, 0}, list, index, true, false, false, false));
    EXPECT_EQ(index, -2);
    EXPECT_TRUE(tool.sortToReference({3, 0, 0}, list, index, true, false, false, true)); // before the equal entry
    EXPECT_EQ(index, 1);

    // The default distance range [0, 0] takes only points on the base line, also along a turned one.
    tool.setNewBaseDirection({0, -3, 0});
    tool.setNewBasePoint({1, 1, 0});
    WBArray<VyCALGePoint3d> turned;
    // The base line now runs down from (1, 1), so (1, -4) lies on it, 5 along. The next point is
    // 0.5 beside it and is refused by the distance range.
    EXPECT_TRUE(tool.sortToReference({1, -4, 0}, turned, index, true, false, true, false));
    EXPECT_FALSE(tool.sortToReference({1.5, -4, 0}, turned, index, true, false, true, false));
    tool.setPointRange({1, 1, 0}, {-5, -7, 0}); // 0 to 8 along the base line
    // (1, 5) lies at -4 along the base line, before the range begins. (2, -2) is at 3 and
    // accepted, since its distance of 1 to the side is not tested here; it is stored on the line,
    // ahead of the entry at 5.
    EXPECT_FALSE(tool.sortToReference({1, 5, 0}, turned, index, false, true, false, false));
    EXPECT_TRUE(tool.sortToReference({2, -2, 0}, turned, index, false, true, false, false));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(turned[0], VyCALGePoint3d(1, -2, 0));

    WBArray<VyCALGePoint3d> points{{2, 5, 0}, {-3, 1, 0}, {0, 9, 0}};
    VyCALGePoint3d before, after;
    // Along x the points lie at 2, -3 and 0. The one level with the start is neither before nor
    // after it, and the neighbours come back as they are, not projected.
    EXPECT_EQ(tool.getNeighbourPoints({0, 0, 0}, {1, 0, 0}, points, before, after), 3);
    EXPECT_EQ(after, VyCALGePoint3d(2, 5, 0));
    EXPECT_EQ(before, VyCALGePoint3d(-3, 1, 0));
}

TEST_F(GeometryTool, MergesCollinearLinesAndTestsBetween) {
    const VyGeometryTool tool;
    const VyCALGePoint3d a1(0, 0, 0), a2(10, 0, 0);
    // The kind tells how b lies to a: 1 before it, 5 after it, 2 over its start, 4 over its end, 3
    // within it and 6 around it. A gap is no obstacle, as 0 to 10 and 12 to 15 become 0 to 15, and
    // a reversed b gives the same line.
    const struct {
        VyCALGePoint3d b1, b2;
        int kind;
        VyCALGePoint3d r1, r2;
    } cases[] = {
        {{12, 0, 0}, {15, 0, 0}, 5, a1, {15, 0, 0}},         {{-2, 0, 0}, {4, 0, 0}, 2, {-2, 0, 0}, a2},
        {{-5, 0, 0}, {-2, 0, 0}, 1, {-5, 0, 0}, a2},         {{2, 0, 0}, {8, 0, 0}, 3, a1, a2},
        {{-1, 0, 0}, {11, 0, 0}, 6, {-1, 0, 0}, {11, 0, 0}}, {{11, 0, 0}, {-1, 0, 0}, 6, {-1, 0, 0}, {11, 0, 0}},
        {{4, 0, 0}, {12, 0, 0}, 4, a1, {12, 0, 0}},          {{12, 0, 0}, {4, 0, 0}, 4, a1, {12, 0, 0}},
    };
    for (const auto& c : cases) {
        VyCALGePoint3d r1, r2;
        int kind = -1;
        EXPECT_TRUE(tool.addLine(a1, a2, c.b1, c.b2, r1, r2, kind));
        EXPECT_EQ(kind, c.kind) << c.b1.x << " to " << c.b2.x;
        EXPECT_EQ(r1, c.r1) << c.b1.x << " to " << c.b2.x;
        EXPECT_EQ(r2, c.r2) << c.b1.x << " to " << c.b2.x;
    }
    VyCALGePoint3d r1, r2;
    int kind = -1;
    // One end of b is off the line of a, and nothing is merged.
    EXPECT_FALSE(tool.addLine(a1, a2, {1, 1, 0}, {2, 0, 0}, r1, r2, kind));

    VyPosition position = posNone;
    // Only the position along the direction counts, so (2, 3) lies at 2, within 0 to 10 and nearer
    // to the first end. With the ends swapped it is still inside, but nearer to the second.
    const struct {
        VyCALGePoint3d p, a, b;
        bool inside;
        VyPosition position;
    } between[] = {
        {{2, 3, 0}, a1, a2, true, posInsideNearFirst},  {{8, 0, 0}, a1, a2, true, posInsideNearSecond},
        {{-1, 0, 0}, a1, a2, false, posBefore},         {{11, 0, 0}, a1, a2, false, posAfter},
        {{2, 3, 0}, a2, a1, true, posInsideNearSecond},
    };
    for (const auto& c : between) {
        EXPECT_EQ(tool.checkInside(c.p, {1, 0, 0}, c.a, c.b, position), c.inside);
        EXPECT_EQ(position, c.position);
    }

    Vy_Geo outline;
    outline.addLine({0, 0}, {10, 0});
    outline.addLine({0, 5}, {10, 5});
    WBArray<VyCALGePoint3d> points{{2, 1, 0}, {3, 4, 0}, {20, 1, 0}}, result;
    // Each point goes to the line it is closest to: (2, 1) is 1 from the first line and 4 from the
    // second, and (3, 4) the other way round. (20, 1) is past the ends of both and comes back
    // under index -1. The result list is replaced by each of these calls, not extended.
    EXPECT_TRUE(tool.assignToLine(points, &outline, 0, result));
    EXPECT_EQ(result, (WBArray<VyCALGePoint3d>{{2, 1, 0}}));
    EXPECT_TRUE(tool.assignToLine(points, &outline, -1, result));
    EXPECT_EQ(result, (WBArray<VyCALGePoint3d>{{20, 1, 0}}));
    EXPECT_FALSE(tool.assignToLine(points, nullptr, 0, result));
}

TEST_F(GeometryTool, ProjectsOntoPlanes) {
    const VyGeometryTool tool;
    const VyCALGePlane plane({0, 0, 0}, {1, 0, 0});
    int side = 0, which = 0;
    // Of the two points the one nearer to the plane x = 0 is returned, 2 away against 3, so which
    // is 2. Here side is 3 with the plane between the points and 2 with both on its negative side.
    EXPECT_EQ(tool.getNearestViewPoint(plane, {3, 0, 0}, {-2, 1, 0}, side, which), VyCALGePoint3d(-2, 1, 0));
    EXPECT_EQ(side, 3);
    EXPECT_EQ(which, 2);
    EXPECT_EQ(tool.getNearestViewPoint(plane, {-3, 0, 0}, {-2, 1, 0}, side, which), VyCALGePoint3d(-2, 1, 0));
    EXPECT_EQ(side, 2);

    VyCALGePoint3d out;
    // Two steps of {-2, 0, 1} bring x from 4 to 0 and raise z from 1 to 3. A direction parallel to
    // the plane never meets it; the call then returns false with the point itself in out.
    EXPECT_TRUE(tool.getProjectionToPlane(out, {4, 2, 1}, plane, {-2, 0, 1}));
    EXPECT_EQ(out, VyCALGePoint3d(0, 2, 3));
    EXPECT_FALSE(tool.getProjectionToPlane(out, {4, 2, 1}, plane, {0, 1, 0}));
    EXPECT_EQ(out, VyCALGePoint3d(4, 2, 1));

    // Turned about the z axis through (5, 0): the circle through (8, 0) meets x = 5 at y = +-3.
    const VyCALGeCircArc3d axis({5, 0, 0}, VyCALGeVector3d::kZAxis, 1);
    const VyCALGePlane across({5, 10, 0}, {1, 0, 0});
    // Counterclockwise from (8, 0) the plane is met after a quarter turn at y = 3 and after three
    // quarters at y = -3; these are near and far. The height of 2 is kept.
    EXPECT_TRUE(tool.getProjectionToPlane(out, {8, 0, 2}, across, axis, checkFar));
    EXPECT_TRUE(closeTo(out, {5, -3, 2}));
    EXPECT_TRUE(tool.getProjectionToPlane(out, {8, 0, 2}, across, axis, checkNear));
    EXPECT_TRUE(closeTo(out, {5, 3, 2}));
    // A point on the axis has no circle to turn on, so the answer is false even though it already
    // lies in the plane.
    EXPECT_FALSE(tool.getProjectionToPlane(out, {5, 0, 2}, across, axis, checkNear));
}

TEST_F(GeometryTool, DrawsPreviewsIntoTheDrawing) {
    const VyGeometryTool tool;
    Vy_RectAngle r = box(0, 0, 4, 2);
    WBArray<VyCALDbObjectId> ids;
    tool.draw(ids, r, 3, 0, false);
    EXPECT_EQ(ids.length(), 4);
    ids.clear();
    tool.draw(ids, r, 3, 1, true);
    // The ids are appended, four sides first and then the marks, so the list has to be cleared
    // between calls for the fixed indices to hold.
    ASSERT_EQ(ids.length(), 7);
    const DrawnElement* circle = findDrawnElement(ids[4]);
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->kind, DrawnElement::Circle);
    EXPECT_EQ(circle->arc.radius(), 20);
    EXPECT_EQ(circle->level, L"Default");
    EXPECT_EQ(circle->colour, 3);

    VyLinearExtents linear;
    linear.setFrom(r);
    ids.clear();
    tool.draw(ids, &linear, 1, 1, true);
    ASSERT_EQ(ids.length(), 7);
    EXPECT_EQ(findDrawnElement(ids[4])->kind, DrawnElement::Circle);
    VyRegionExtents region;
    region.initialize();
    region.setFrom(r);
    ids.clear();
    tool.draw(ids, &region, 1, 1, true);
    ASSERT_EQ(ids.length(), 7);
    // A region lists six lines before its circle, which moves the circle from index 4 to index 6.
    EXPECT_EQ(findDrawnElement(ids[6])->kind, DrawnElement::Circle);

    Vy_RectAngle square = box(0, 0, 10, 10), notch = box(-10, -5, 5, 3);
    region.setFrom(square);
    region.addRegion(notch, 1);
    ids.clear();
    tool.draw(ids, &region, 1, 1, true);
    ASSERT_EQ(ids.length(), 7);
    // The outline follows the outer box of both rectangles, from (-10, -5) to (10, 10), except for
    // the step at the lower right through (5, -5), (5, 0) and (10, 0). The upper left corner,
    // covered by neither rectangle, is included.
    const VyCALGePoint3d outline[][2] = {{{-10, -5, 0}, {5, -5, 0}},  {{5, -5, 0}, {5, 0, 0}},
                                         {{5, 0, 0}, {10, 0, 0}},     {{10, 0, 0}, {10, 10, 0}},
                                         {{10, 10, 0}, {-10, 10, 0}}, {{-10, 10, 0}, {-10, -5, 0}}};
    for (int k = 0; k < 6; ++k) {
        const DrawnElement* line = findDrawnElement(ids[k]);
        EXPECT_TRUE(closeTo(line->start, outline[k][0]) && closeTo(line->end, outline[k][1])) << k;
    }

    VyRadialExtents radial;
    radial.initialize({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, 0);
    // The new point is 20 from the centre, and the first arc drawn must reach out to it.
    radial.add(VyCALGePoint3d(0, 20, 0));
    ids.clear();
    tool.draw(ids, &radial, 1, 0, true);
    ASSERT_EQ(ids.length(), 4);
    EXPECT_EQ(findDrawnElement(ids[0])->kind, DrawnElement::Arc);
    EXPECT_NEAR(findDrawnElement(ids[0])->arc.radius(), 20, 1e-12);

    ids.clear();
    // Drawing no extents adds nothing, so the four ids counted below belong to the box about (5,
    // 5). Its size of 4 by 2 puts the first line's start at (3, 4).
    tool.draw(ids, static_cast<VyExtents*>(nullptr), 1, 1, true);
    tool.draw(ids, VyCALGePoint3d(5, 5, 0), 4, 2, 2, false);
    ASSERT_EQ(ids.length(), 4);
    EXPECT_EQ(findDrawnElement(ids[0])->start, VyCALGePoint3d(3, 4, 0));
    // Without an id list the elements can only be counted in the drawing, where those of the
    // earlier calls remain, hence the difference.
    const size_t before = drawnElements().size();
    tool.draw(r, 3, 0, false);
    EXPECT_EQ(drawnElements().size(), before + 4);
}
