/*
 * Checks vectors, points, matrices, lines, planes, arcs, outlines and drawn elements against
 * coordinates that can be worked out by hand. Intersection calls answer through their return value
 * and write crossings into variables of the caller, so several tests preset those variables to see
 * whether a miss leaves them alone. Arc intersections also report a count, separate from the
 * return value. Results that may carry rounding go through expectNear or EXPECT_NEAR, the others
 * through plain equality. The last test differs in that it works on the shared working drawing and
 * empties it again.
 */
#include "host/drawing/WorkingDrawing.h"
#include "host/geometry/DrawingElements.h"
#include "host/geometry/VyCALGeMatrix3d.h"
#include "host/geometry/Vy_Geo.h"
#include "host/geometry/Vy_RectAngle.h"
#include "tests/support/HostTest.h"

#include <numbers>

using namespace RizuriDA;
using GeometryValues = HostTest;

namespace {

constexpr double Pi = std::numbers::pi;
const VyCALGeVector3d Z = VyCALGeVector3d::kZAxis;

// The limit is inclusive and applies to the distance in space, not to each coordinate. A NaN
// coordinate makes the comparison false and so fails. The check does not end the test.
void expectNear(const VyCALGePoint3d& actual, const VyCALGePoint3d& expected, double within = 1e-9) {
    EXPECT_LE(actual.distanceTo(expected), within)
        << testing::PrintToString(actual) << " is not " << testing::PrintToString(expected);
}

} // namespace

TEST_F(GeometryValues, QuarterTurnsAreExactAndAnglesKeepTheirPrecision) {
    VyCALGeVector3d v(3, -2, 5);
    // A quarter turn about Z takes (x, y) to (-y, x), so (3, -2) becomes (2, 3). The next turn of
    // -270 degrees equals another +90 and gives (-3, 2), and the half turn then restores (3, -2).
    v.rotateBy(Pi / 2, Z);
    EXPECT_EQ(v, VyCALGeVector3d(2, 3, 5));
    v.rotateBy(-3 * Pi / 2, Z).rotateBy(Pi, Z);
    EXPECT_EQ(v, VyCALGeVector3d(3, -2, 5));
    EXPECT_EQ(VyCALGeVector3d(0, 0, 4).rotatedBy(Pi / 2, {1, 0, 0}), VyCALGeVector3d(0, -4, 0));

    // The cosine of an angle this small rounds to exactly 1 in a double, so an angle taken from
    // the arc cosine would come out as 0. The allowance of 1e-22 asks for about thirteen correct
    // digits.
    EXPECT_NEAR(VyCALGeVector3d(1, 0, 0).angleTo({1, 1e-9, 0}), 1e-9, 1e-22);
    EXPECT_EQ(VyCALGeVector3d(1, 0, 0).angleTo({-2, 0, 0}), Pi);
    // A vector without length has no direction; normalizing leaves it at zero instead of dividing
    // by its length.
    VyCALGeVector3d null;
    EXPECT_EQ(null.normalize(), VyCALGeVector3d());
    EXPECT_TRUE(VyCALGeVector3d(1, 0, 0).isCodirectionalTo({5, 1e-12, 0}));
    EXPECT_FALSE(VyCALGeVector3d(1, 0, 0).isCodirectionalTo({-5, 0, 0}));
}

TEST_F(GeometryValues, MatricesMovePointsButOnlyTurnVectors) {
    // The right-hand factor acts first. The point (2, 1) lies (1, 0) from the centre (1, 1), turns
    // to (1, 2) and is then shifted to (11, 2). In the other order it would end at (1, 12). A
    // vector ignores both centre and shift: (2, 1) becomes (-1, 2).
    const VyCALGeMatrix3d m =
        VyCALGeMatrix3d::translation({10, 0, 0}) * VyCALGeMatrix3d::rotation(Pi / 2, Z, {1, 1, 0});
    EXPECT_EQ(VyCALGePoint3d(2, 1, 7).transformBy(m), VyCALGePoint3d(11, 2, 7));
    EXPECT_EQ(VyCALGeVector3d(2, 1, 7).transformBy(m), VyCALGeVector3d(-1, 2, 7));
    EXPECT_TRUE(VyCALGeMatrix3d().isIdentity());
    EXPECT_EQ(VyCALGePoint2d(3, 4).transformBy(VyCALGeMatrix2d::rotation(Pi)), VyCALGePoint2d(-3, -4));
}

TEST_F(GeometryValues, SegmentsMeetAtTheirEndsButNeverWhenParallel) {
    const VyCALGeLineSeg3d bottom({0, 0, 0}, {4, 0, 0});
    VyCALGePoint3d x(9, 9, 9);
    // A probe ten million units long that passes exactly through a corner.
    const VyCALGeLineSeg3d probe({-4, -1, 0}, VyCALGePoint3d(-4, -1, 0) + VyCALGeVector3d(4, 1, 0) * 1e7);
    ASSERT_EQ(bottom.intersectWith(probe, x), 1);
    EXPECT_EQ(x, VyCALGePoint3d(0, 0, 0));
    // Two steps of (4, 1) from (-4, -1) lead to (4, 1). The allowance is wider than usual because
    // the probe's far end lies at about 4e7.
    EXPECT_EQ(VyCALGeLineSeg3d({4, 0, 0}, {4, 2, 0}).intersectWith(probe, x), 1);
    expectNear(x, {4, 1, 0}, 1e-6);

    x = {9, 9, 9};
    EXPECT_EQ(bottom.intersectWith(VyCALGeLineSeg3d({2, 0, 0}, {8, 0, 0}), x), 0);  // overlapping, parallel
    EXPECT_EQ(bottom.intersectWith(VyCALGeLineSeg3d({5, -1, 0}, {5, 1, 0}), x), 0); // beyond the end
    EXPECT_EQ(bottom.intersectWith(VyCALGeLineSeg3d({1, 1, 1}, {1, -1, 1}), x), 0); // passes above it
    // None of the misses above may write to the caller's point.
    EXPECT_EQ(x, VyCALGePoint3d(9, 9, 9));
    // A segment stops at its end, so the upright line at x = 5 misses the one ending at 4. The
    // unbounded line along the same axis is met there. Lines can be built from a point and a
    // vector or from two points.
    EXPECT_EQ(bottom.intersectWith(VyCALGeLine3d({5, -1, 0}, VyCALGeVector3d(0, 1, 0)), x), 0);
    EXPECT_EQ(VyCALGeLine3d({0, 0, 0}, VyCALGeVector3d(1, 0, 0))
                  .intersectWith(VyCALGeLine3d({5, -1, 0}, VyCALGePoint3d(5, 1, 0)), x),
              1);
    EXPECT_EQ(x, VyCALGePoint3d(5, 0, 0));
    EXPECT_TRUE(bottom.isOn({4, 0, 0}));
    EXPECT_FALSE(bottom.isOn({4.001, 0, 0}));
}

TEST_F(GeometryValues, PlanesAreCrossedOnTheirNormalsSide) {
    // The normal points down and is not of unit length. From height 0 to the plane at 2 the signed
    // distance is (0 - 2) * -1 = 2; without scaling the normal it would be 6.
    const VyCALGePlane plane({0, 0, 2}, {0, 0, -3});
    EXPECT_EQ(plane.signedDistanceTo({5, 5, 0}), 2);
    VyCALGePoint3d x;
    ASSERT_EQ(plane.intersectWith(VyCALGeLine3d({1, 1, 0}, VyCALGeVector3d(1, 0, 1)), x), 1);
    EXPECT_EQ(x, VyCALGePoint3d(3, 1, 2));
    EXPECT_EQ(plane.intersectWith(VyCALGeLine3d({1, 1, 0}, VyCALGeVector3d(1, 1, 0)), x), 0);
    EXPECT_EQ(VyCALGePoint3d(7, 8, 9).orthoProject(plane), VyCALGePoint3d(7, 8, 2));
}

TEST_F(GeometryValues, ArcsAreMetWithinTheirSweep) {
    // A quarter of a circle of radius 5 about (1, 1), from +x to +y.
    const VyCALGeCircArc3d arc({1, 1, 0}, Z, {1, 0, 0}, 5, 0, Pi / 2);
    EXPECT_EQ(arc.endPoint(), VyCALGePoint3d(1, 6, 0));
    int count = -1;
    VyCALGePoint3d a, b;
    EXPECT_EQ(arc.intersectWith(VyCALGeLineSeg3d({-10, 4, 0}, {10, 4, 0}), count, a, b), 1);
    ASSERT_EQ(count, 1); // the crossing at x = -3 lies outside the sweep
    expectNear(a, {5, 4, 0});
    // Return value and count say different things: 1 with a count of 0 means that the question was
    // answered and nothing was met. The zero-length segment further down returns 0 instead.
    EXPECT_EQ(arc.intersectWith(VyCALGeLineSeg3d({-10, -10, 0}, {-9, -10, 0}), count, a, b), 1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(arc.intersectWith(VyCALGeLineSeg3d({-10, 6, 0}, {10, 6, 0}), count, a, b), 1);
    ASSERT_EQ(count, 1); // touches at the end point
    expectNear(a, {1, 6, 0});
    EXPECT_EQ(arc.intersectWith(VyCALGeLineSeg3d({3, 3, 0}, {3, 3, 0}), count, a, b), 0);

    const VyCALGeCircArc3d circle({7, 1, 0}, Z, 5);
    ASSERT_EQ(arc.intersectWith(circle, count, a, b), 1);
    ASSERT_EQ(count, 1); // the circles cross at x = 4, y = 1 +- 4; only the upper lies on the quarter
    expectNear(a, {4, 5, 0});

    ASSERT_EQ(circle.intersectWith(VyCALGePlane({7, 0, 0}, {1, 0, 0}), count, a, b), 1);
    ASSERT_EQ(count, 2);
    // The order of the two crossings, y = 6 and y = -4, is left open: one check takes the distance
    // from the centre, the other the sum, 2.
    EXPECT_NEAR(std::abs(a.y - 1), 5, 1e-9);
    EXPECT_NEAR(a.y + b.y, 2, 1e-9);
    // The circle lies wholly in this plane, so there are no single crossings to report.
    EXPECT_EQ(circle.intersectWith(VyCALGePlane({0, 0, 0}, Z), count, a, b), 0);
}

TEST_F(GeometryValues, OutlinesListTheirCrossingsAndExtents) {
    Vy_Geo outline;
    outline.addLine({0, 0}, {10, 0});
    outline.addLine({10, 0}, {10, 10});
    outline.addArc({5, 10}, {10, 10}, {0, 10}); // the upper half circle
    outline.addCircle({20, 20}, 1, 3);

    VyCALGePoint2d low, high;
    // The upper corner comes from the circle: centre 20 plus radius 1 gives 21, beyond the arc's
    // top at y = 15.
    ASSERT_TRUE(outline.extents(low, high));
    EXPECT_EQ(low, VyCALGePoint2d(0, 0));
    EXPECT_EQ(high, VyCALGePoint2d(21, 21));
    EXPECT_EQ(vector_split(low, high), VyCALGePoint2d(10.5, 10.5));

    Vy_PointList crossings;
    // Crossings are listed along the probe from its first point: the arc at y = 15 precedes the
    // line at y = 0, although the line was added first.
    EXPECT_EQ(outline.computeIntersectionPoints({5, 20, 0}, {5, -5, 0}, crossings, 0.001, true), 2);
    expectNear(crossings.getPosition(0), {5, 15, 0});
    expectNear(crossings.getPosition(1), {5, 0, 0});
    // Through the corner (10, 0), which two lines share: listed once.
    EXPECT_EQ(outline.computeIntersectionPoints({12, -2, 0}, {8, 2, 0}, crossings, 0.001, true), 1);
    // Position 0 now holds the corner and the count is 1, so the call replaced the earlier
    // crossings instead of adding to them.
    expectNear(crossings.getPosition(0), {10, 0, 0});

    VyCALGePoint3d centre, start, end;
    VyCALGeVector3d normal;
    // The last argument, -1, makes the arc run clockwise, so from +x to +y it covers three
    // quarters of a turn. It has index 1 because the circle is not counted among the arcs.
    outline.addArc({0, 0}, {1, 0}, {0, 3}, -1);
    outline.getArc(1, centre, normal, start, end);
    EXPECT_EQ(normal, VyCALGeVector3d(0, 0, -1));
    EXPECT_EQ(end, VyCALGePoint3d(0, 1, 0)); // taken onto the start's circle
    EXPECT_NEAR(outline.arcElement(1).sweep(), 3 * Pi / 2, 1e-12);

    outline.move(-5, 1, 0);
    EXPECT_EQ(outline.lines()[0].start, VyCALGePoint2d(-5, 1));
}

TEST_F(GeometryValues, DrawnElementsAreKeptInTheDrawing) {
    VyCALDbObjectId line, circle;
    EXPECT_EQ(drawLine(line, {0, 0, 0}, {1, 2, 0}, 0, L"Default", L"0", 3, -1, 0.0), VyCAL::eOk);
    EXPECT_EQ(drawCircle(circle, {1, 1, 0}, Z, 2, 0, L"Default", L"0", 5, -1, 0.0), VyCAL::eOk);
    EXPECT_NE(line, circle);
    // The exact count relies on the working drawing being empty when the test begins.
    ASSERT_EQ(drawnElements().size(), 2u);
    const DrawnElement* found = findDrawnElement(circle);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->kind, DrawnElement::Circle);
    EXPECT_EQ(found->arc.radius(), 2);
    EXPECT_EQ(found->colour, 5);
    newDrawing();
    EXPECT_TRUE(drawnElements().empty());
}
