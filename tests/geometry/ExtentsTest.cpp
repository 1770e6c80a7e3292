/*
 * Tests the three kinds of extents, linear, radial and with a notched corner, and the overlap of
 * two rectangles. A typical test seeds extents from a point, a rectangle or an outline, grows them
 * by points or other extents, and reads the result back as a bounding box or through border
 * queries. Where a test sets the drawing unit, it does so before it makes the extents, because
 * seed size and tolerance follow that unit. The random tests compare against sampled points or a
 * plain calculation, and their fixed seeds make a failure repeatable.
 */
#include "geometry/VyExtents.h"
#include "geometry/VyRadialExtents.h"
#include "geometry/VyRegionExtents.h"
#include "tests/geometry/GeometryTesting.h"

#include <cstring>
#include <numbers>
#include <random>

using namespace RizuriDA;
using Extents = HostTest;

namespace {

Vy_RectAngle boundingBoxOf(VyExtents& extents) {
    Vy_RectAngle r;
    extents.getBoundingBox(r);
    return r;
}

// Compares the stored bytes instead of values, so even a difference in the last digit, or between
// 0.0 and -0.0, counts. The arrays hold the points themselves, so the size of the first covers all
// four corners.
bool sameBits(const Vy_RectAngle& a, const Vy_RectAngle& b) {
    const VyCALGePoint3d first[] = {a.getDownLeft(), a.getDownRight(), a.getTopLeft(), a.getTopRight()};
    const VyCALGePoint3d second[] = {b.getDownLeft(), b.getDownRight(), b.getTopLeft(), b.getTopRight()};
    return std::memcmp(first, second, sizeof first) == 0;
}

} // namespace

TEST_F(Extents, LinearExtentsGrowByEachPointAsOnesMadeAfreshFromTheirCorners) {
    // What a point does depends on the corners alone, however they came to be: set from a rectangle, seeded, copied
    // or grown.
    std::mt19937 random(11);
    // The coordinates go to both sides of zero, so growth is tried in all directions.
    std::uniform_real_distribution<double> coordinate(-500, 500), turn(0, 2 * std::numbers::pi);
    VyLinearExtents kept;
    kept.initialize(VyCALGePoint3d(0, 0, 0), VyCALGeVector3d(3, 4, 0));
    for (int step = 0; step < 6000; ++step) {
        VyCALGePoint3d p{coordinate(random), coordinate(random), 0};
        // True at steps 999, 1999 and so on up to 5999. Steps 999, 2999 and 4999 give a flat
        // rectangle of height 0, the others one of height 40.
        if (step % 1000 == 999) {
            // Corners set from outside, as a turned rectangle or a flat one.
            const double angle = turn(random);
            // The second vector is the first one turned anticlockwise by a quarter, so the four
            // corners below keep their usual sense.
            const VyCALGeVector3d u(std::cos(angle), std::sin(angle), 0), v(-u.y, u.x, 0);
            const double height = step % 2000 == 999 ? 0 : 40;
            Vy_RectAngle r(p, p + u * 30, p + v * height, p + u * 30 + v * height);
            kept.setFrom(r);
        } else if (step % 1500 == 0) {
            kept.initialize(p, VyCALGeVector3d(std::cos(turn(random)), std::sin(turn(random)), 0));
        } else if (step % 1700 == 0) {
            VyLinearExtents other;
            // Seeded from a centre and two more points. The branch runs at steps 1700, 3400 and
            // 5100, because step 0 is taken by the branch before it.
            other.initialize(p, {p.x + 1, p.y + 2, 0}, {p.x - 3, p.y + 1, 0}, 0);
            kept.copyFrom(&other);
        }
        VyLinearExtents fresh;
        // The corners must be read before the next point is added: both extents then start from
        // the same rectangle and get the same point.
        Vy_RectAngle corners = boundingBoxOf(kept);
        fresh.setFrom(corners);
        // A new point, so that the growth is not tested with the one that may just have been the
        // seed.
        p = {coordinate(random), coordinate(random), 0};
        kept.add(p);
        fresh.add(p);
        ASSERT_TRUE(sameBits(boundingBoxOf(kept), boundingBoxOf(fresh))) << "step " << step;
    }
}

TEST_F(Extents, LinearExtentsAreSeededAsSquaresAndGrowByPoints) {
    VyLinearExtents extents;
    EXPECT_EQ(boundingBoxOf(extents), Vy_RectAngle());
    EXPECT_EQ(extents.getType(), extentsLinear);
    EXPECT_EQ(extents.getNormal(), VyCALGeVector3d(0, 0, 1));

    VyWorkingDatabase()->unit = 0.25; // the square's side is one unit of the drawing
    const double e = 0.125, s = 0.25;
    extents.initialize(VyCALGePoint3d(0, 0, 9), VyCALGeVector3d(-1, 0, 0));
    // The square of side 0.25 is centred on the point, so it runs from -0.125 to 0.125 both ways.
    // The height of 9 is dropped, and the direction (-1, 0) is turned into the right half, so down
    // left is still the corner with the smallest coordinates.
    EXPECT_EQ(boundingBoxOf(extents), Vy_RectAngle({-e, -e, 0}, {s - e, -e, 0}, {-e, s - e, 0}, {s - e, s - e, 0}));
    VyLinearExtents three, other;
    three.initialize({0, 0, 0}, {3, 3, 0}, {2, 3, 0}, 1); // along (-1, 0), not turned into the right half
    // The second and third points matter just by their difference, (-8, 1) minus (-7, 1), which is
    // (-1, 0) again. Their place, the heights and the last argument change nothing.
    other.initialize({0, 0, 5}, {-7, 1, 0}, {-8, 1, 2}, 0);
    EXPECT_EQ(boundingBoxOf(three), boundingBoxOf(other));
    // With the direction left at (-1, 0) the square stands on its head, so its down left corner
    // has the largest x and y.
    EXPECT_TRUE(closeTo(boundingBoxOf(three).getDownLeft(), {e, e, 0}));

    extents.add(VyCALGePoint3d(10, 3, 7));
    // The point moves the right side to 10 and the top to 3; the left and bottom sides already
    // hold it and stay.
    EXPECT_EQ(boundingBoxOf(extents), Vy_RectAngle({-e, -e, 0}, {10, -e, 0}, {-e, 3, 0}, {10, 3, 0}));
    // The tolerance is 0.25 * 1e-6 = 2.5e-7, and the point lies just 2e-7 outside, so the side
    // stays at exactly 10.
    extents.add(VyCALGePoint3d(10 + 2e-7, 1, 0)); // within a millionth of the unit
    EXPECT_EQ(boundingBoxOf(extents).getDownRight(), VyCALGePoint3d(10, -e, 0));

    Vy_RectAngle distant = box(20, 20, 21, 22);
    VyLinearExtents replaced = extents;
    // With true the rectangle replaces the extents; with false, as below, it is merged, and the
    // old lower left corner remains.
    replaced.add(distant, true);
    EXPECT_EQ(boundingBoxOf(replaced), distant);
    extents.add(distant, false);
    EXPECT_EQ(boundingBoxOf(extents), box(-e, -e, 21, 22));
    // Null is accepted by both calls and changes nothing.
    extents.add(static_cast<VyExtents*>(nullptr));
    extents.copyFrom(nullptr);
    EXPECT_EQ(boundingBoxOf(extents), box(-e, -e, 21, 22));
}

TEST_F(Extents, LinearExtentsAnswerForTheirBorders) {
    VyLinearExtents extents;
    Vy_RectAngle r = box(0, 0, 10, 2);
    extents.setFrom(r);
    VyPosition where = posNone;
    // The rectangle is 10 by 2 with its centre at (5, 1). The half in which the point lies decides
    // the side, and the centre itself counts as right and as top. The tolerance moves the border
    // inwards: x = 8 is within 10, but with 2.5 the limit is 7.5, so the same point is beyond.
    const struct {
        VyCALGePoint3d p;
        VyPosition axis;
        double tolerance;
        VyPosition side, where;
    } sides[] = {
        {{12, 1, 0}, posHorizontal, 0, posRight, posBeyond},  {{8, 1, 0}, posHorizontal, 0, posRight, posWithin},
        {{8, 1, 0}, posHorizontal, 2.5, posRight, posBeyond}, {{5, 1, 0}, posHorizontal, 0, posRight, posWithin},
        {{5, 1, 0}, posVertical, 0, posTop, posWithin},       {{3, -1, 0}, posVertical, 0, posBottom, posBeyond},
        {{-1, 1, 0}, posHorizontal, 0, posLeft, posBeyond},
    };
    for (const auto& c : sides) {
        EXPECT_EQ(extents.getBorderSide(c.p, c.axis, where, c.tolerance), c.side) << c.p.x;
        EXPECT_EQ(where, c.where) << c.p.x;
    }
    // The value 5 stands for no side here, and the answer on both axes is the centre.
    EXPECT_EQ(extents.getBorderPoint(static_cast<VyPosition>(5), static_cast<VyPosition>(5)), VyCALGePoint3d(5, 1, 0));
    EXPECT_EQ(extents.getBorderPoint(posLeft, posTop), VyCALGePoint3d(0, 2, 0));
    // An axis instead of a side leaves the point where it is, apart from its height. A side, as in
    // the next two checks, moves one coordinate onto that side and keeps the other, even if it
    // lies outside.
    EXPECT_EQ(extents.getBorderPoint(VyCALGePoint3d(3, 7, 4), posHorizontal), VyCALGePoint3d(3, 7, 0));
    EXPECT_EQ(extents.getBorderPoint(VyCALGePoint3d(3, 7, 4), posRight), VyCALGePoint3d(10, 7, 0));
    EXPECT_EQ(extents.getBorderPoint(VyCALGePoint3d(3, 7, 4), posBottom), VyCALGePoint3d(3, 0, 0));
    // Fractions of width and height: 0.5 * 10 = 5 and 1.5 * 2 = 3. A fraction above 1 goes on past
    // the border.
    EXPECT_EQ(extents.getBorderPoint(0.5, 1.5), VyCALGePoint3d(5, 3, 0));
    // The reach is measured ahead along the direction: from x = 20 nothing lies ahead, which gives
    // 0 and not a negative distance, while from x = 4 the right side is 6 away.
    EXPECT_EQ(extents.getMaxDistanceTo({20, 0, 0}, {1, 0, 0}), 0);
    EXPECT_EQ(extents.getMaxDistanceTo({4, 0, 0}, {1, 0, 0}), 6);
    VyCALGeVector3d a, b, a2, b2;
    // On linear extents the direction is the same at any place along the border, so a fraction of
    // 0.3 must agree with the top.
    extents.getBorderDirection(0.3, a, b);
    extents.getBorderDirection(posTop, a2, b2);
    EXPECT_EQ(a, a2);
    EXPECT_EQ(b, VyCALGeVector3d(0, 1, 0));
    Vy_RectAngle turned;
    // Seen along (0, 1), "right" is up and "top" is left, so the down left corner of the result is
    // (10, 0) and the top right one (0, 2).
    extents.getBoundingBox(turned, {0, 1, 0});
    EXPECT_TRUE(closeTo(turned, {{10, 0, 0}, {10, 2, 0}, {0, 0, 0}, {0, 2, 0}}));

    Vy_Geo empty;
    extents.setFrom(&empty); // turned inside out, a billion units round the centre
    // The centre is that of the former rectangle, (5, 1). An empty outline does not keep the old
    // corners.
    EXPECT_EQ(boundingBoxOf(extents).getDownLeft(), VyCALGePoint3d(5 + 1e9, 1 + 1e9, 0));
}

TEST_F(Extents, RadialExtentsAreSeededAlongTheStartsCircle) {
    VyRadialExtents extents;
    // The start sets the radius, 10, and the end just the angle: it lies 15 from the centre, but
    // the sector's corner is at (5, 15).
    extents.initialize({5, 5, 3}, {15, 5, 0}, {5, 20, 0}, 0);
    EXPECT_EQ(extents.getType(), extentsRadial);
    EXPECT_EQ(extents.getCenterPoint(), VyCALGePoint3d(5, 5, 0));
    EXPECT_EQ(extents.getNormal(), VyCALGeVector3d(0, 0, 1));
    // The first fraction runs along the sweep, the second from the first arc to the second. The
    // two arcs coincide until a point moves one of them.
    EXPECT_TRUE(closeTo(extents.getBorderPoint(1.0, 1.0), {5, 15, 0}));
    EXPECT_TRUE(closeTo(extents.getBorderPoint(0.5, 0.0), {5 + 10 * std::sqrt(0.5), 5 + 10 * std::sqrt(0.5), 0}));

    VyRadialExtents clockwise;
    clockwise.initialize({5, 5, 3}, {15, 5, 0}, {5, 20, 0}, 1);
    EXPECT_EQ(clockwise.getNormal(), VyCALGeVector3d(0, 0, -1));
    // Clockwise from 0 to 90 degrees is a sweep of 270, so a third of it is 90 degrees clockwise,
    // straight below the centre.
    EXPECT_TRUE(closeTo(clockwise.getBorderPoint(1.0 / 3, 0.0), {5, -5, 0})); // a third of three quarters

    // Three independent copies, so each growth below starts from the same quarter circle of radius
    // 10.
    VyRadialExtents inward = extents, turned = extents, outward = extents;
    // The point is 4 from the centre, so the second arc shrinks to radius 4, while the first arc
    // stays at 10.
    inward.add(VyCALGePoint3d(5, 9, 0));
    EXPECT_TRUE(closeTo(inward.getBorderPoint(0.0, 1.0), {9, 5, 0}));
    EXPECT_TRUE(closeTo(inward.getBorderPoint(1.0, 1.0), {5, 9, 0}));
    EXPECT_TRUE(closeTo(inward.getBorderPoint(1.0, 0.0), {5, 15, 0}));
    // The point has the right radius but lies 90 degrees before the start, so the start moves
    // there and the end stays.
    turned.add(VyCALGePoint3d(5, -5, 0));
    EXPECT_TRUE(closeTo(turned.getBorderPoint(0.0, 0.0), {5, -5, 0}));
    EXPECT_TRUE(closeTo(turned.getBorderPoint(0.5, 0.0), {15, 5, 0})); // the sweep is now a half turn
    // At 20 from the centre the point moves the first arc outwards; the second arc keeps radius
    // 10.
    outward.add(VyCALGePoint3d(5, 25, 0));
    EXPECT_TRUE(closeTo(outward.getBorderPoint(0.0, 0.0), {25, 5, 0}));
    EXPECT_TRUE(closeTo(outward.getBorderPoint(0.0, 1.0), {15, 5, 0}));

    // Middle radius and half sweep belong to the top and the end.
    VyPosition where = posNone;
    const double middle = 15; // the first arc now lies at 20, the second at 10
    // With radii 10 and 20 the middle is 15, a tie that goes to the top.
    EXPECT_EQ(outward.getBorderSide({5 + middle, 5, 0}, posVertical, where, 3), posTop);
    // At 45 degrees, half of the quarter sweep, the tie goes to the end side, and the point is
    // still within.
    EXPECT_EQ(outward.getBorderSide({5 + 12, 5 + 12, 0}, posHorizontal, where, 0), posRight);
    EXPECT_EQ(where, posWithin);
    // About 104 degrees, past the end at 90, so the side stays the same but the point is beyond
    // it.
    EXPECT_EQ(outward.getBorderSide({5 - 3, 5 + 12, 0}, posHorizontal, where, 0), posRight);
    EXPECT_EQ(where, posBeyond);
    EXPECT_TRUE(closeTo(outward.getBorderPoint(posMiddle, posMiddle),
                        {5 + middle * std::sqrt(0.5), 5 + middle * std::sqrt(0.5), 0}));
    // As with linear extents, a value that names no side gives the centre, whatever the other
    // argument is.
    EXPECT_EQ(outward.getBorderPoint(posRight, static_cast<VyPosition>(5)), VyCALGePoint3d(5, 5, 0));
    EXPECT_EQ(outward.getBorderPoint(VyCALGePoint3d(1, 2, 0), static_cast<VyPosition>(5)), VyCALGePoint3d(5, 5, 0));

    VyLinearExtents linear;
    Vy_RectAngle r = box(0, 0, 1, 1);
    linear.setFrom(r);
    VyRadialExtents unchanged = extents;
    // Linear extents cannot describe a sector, so both calls leave the radial ones as they were.
    unchanged.copyFrom(&linear);
    unchanged.initialize(&linear);
    EXPECT_EQ(unchanged.getBorderPoint(0.0, 0.0), extents.getBorderPoint(0.0, 0.0));
}

TEST_F(Extents, RadialExtentsGiveTheirBoundingRectangleAndReach) {
    VyRadialExtents ring;
    ring.initialize({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, 0);
    // Moves one arc out to 20, so the ring is a quarter between the radii 10 and 20.
    ring.add(VyCALGePoint3d(0, 20, 0));
    Vy_RectAngle r;
    ring.getBoundingBox(r, {1, 0, 0});
    EXPECT_TRUE(closeTo(r, box(0, 0, 20, 20)));
    // The reach along the diagonal is that of the arc, 20. The corners (20, 0) and (0, 20) alone
    // would give about 14.1. The direction need not have unit length.
    EXPECT_NEAR(ring.getMaxDistanceTo({0, 0, 0}, {1, 1, 0}), 20, 1e-9);
    EXPECT_EQ(ring.getMaxDistanceTo({30, 0, 0}, {1, 0, 0}), 0);

    // Linear extents grow by the sector's reach, not by its corners alone.
    VyLinearExtents linear;
    Vy_RectAngle seed = box(-1, -1, 1, 1);
    linear.setFrom(seed);
    linear.add(&ring);
    EXPECT_TRUE(closeTo(boundingBoxOf(linear), box(-1, -1, 20, 20)));
    VyLinearExtents copy;
    // A copy takes the rectangle that the ring gives when it is asked without a direction, which
    // the check below reads in the same way.
    copy.copyFrom(&ring);
    Vy_RectAngle chord;
    ring.getBoundingBox(chord);
    EXPECT_TRUE(closeTo(boundingBoxOf(copy), chord));
}

TEST_F(Extents, RegionExtentsNotchACornerAndFollowTheirMode) {
    VyRegionExtents constructed;
    // Values that differ from the expected ones, so the checks show that the getters write all
    // their arguments. Index -1 stands for no region.
    VyCALGePoint3d region(9, 9, 9);
    int index = 9;
    constructed.getRegion(region, index);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(region, VyCALGePoint3d());
    VyPosition position = posBoth;
    EXPECT_EQ(constructed.getMode(position), 0);
    EXPECT_EQ(position, posNone);
    EXPECT_EQ(constructed.getState(), checkNone);

    // A square from 0 to 10 with a rectangle attached at its lower left. Together they span x from
    // -10 to 10 and y from -5 to 10, which leaves the lower right corner empty: x from 5 to 10, y
    // from -5 to 0. The region point is the inner corner of that notch, (5, 0).
    auto notched = [] {
        VyRegionExtents extents;
        extents.initialize();
        Vy_RectAngle square = box(0, 0, 10, 10), attached = box(-10, -5, 5, 3);
        extents.setFrom(square);
        extents.addRegion(attached, 1);
        return extents;
    };
    VyRegionExtents extents = notched();
    extents.getRegion(region, index);
    EXPECT_EQ(region, VyCALGePoint3d(5, 0, 0));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(boundingBoxOf(extents), box(-10, -5, 10, 10));
    // Copying extents onto themselves must not lose the notch.
    extents.copyFrom(&extents);
    EXPECT_TRUE(extents.hasRegion());

    extents.setMode(0, posBoth);
    // Copied before the next point is added, so both cases start from the same notch.
    VyRegionExtents dropped = extents;
    // The point lies below the notch, between x = 5 and 10. The bottom moves to -8, and the region
    // point follows to x = 7, so the point ends up on the notch's edge and not inside it.
    extents.add(VyCALGePoint3d(7, -8, 0));
    extents.getRegion(region, index);
    EXPECT_EQ(region, VyCALGePoint3d(7, 0, 0));
    EXPECT_EQ(boundingBoxOf(extents), box(-10, -8, 10, 10));
    // Past the corner on both axes no notch can leave the point outside, so the notch is dropped;
    // the box grows all the same.
    dropped.add(VyCALGePoint3d(12, -8, 0));
    EXPECT_FALSE(dropped.hasRegion());
    EXPECT_EQ(dropped.getState(), checkDropped);
    EXPECT_EQ(boundingBoxOf(dropped), box(-10, -8, 12, 10));

    VyRegionExtents flipped = notched();
    flipped.setMode(1, posHorizontal);
    // The point is past the right side but within the notch's depth. The notch moves to the upper
    // right corner, index 2: x from 10 to 12 and y from 0 to 10, beside the old square.
    flipped.add(VyCALGePoint3d(12, -3, 0));
    flipped.getRegion(region, index);
    EXPECT_EQ(region, VyCALGePoint3d(10, 0, 0));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(flipped.getState(), checkFlipped);
    EXPECT_EQ(boundingBoxOf(flipped), box(-10, -5, 12, 10));
    flipped.add(VyCALGePoint3d(14, 12, 0)); // a second move is refused
    flipped.getRegion(region, index);
    EXPECT_EQ(index, 2);

    VyRegionExtents still = notched(); // position 23: R stays, but a point beyond the corner drops the notch
    still.add(VyCALGePoint3d(7, -8, 0));
    still.getRegion(region, index);
    // Unlike in the case with mode 0 and both axes above, the region point does not follow the
    // point to x = 7.
    EXPECT_EQ(region, VyCALGePoint3d(5, 0, 0));
    still.add(VyCALGePoint3d(12, -9, 0));
    EXPECT_EQ(still.getState(), checkDropped);

    VyRegionExtents inside = notched();
    inside.setMode(0, posBoth);
    inside.add(VyCALGePoint3d(-5, 5, 0)); // inside the extents, outside the notch
    inside.getRegion(region, index);
    EXPECT_EQ(region, VyCALGePoint3d(5, 0, 0));
    inside.add(VyCALGePoint3d(8, -2, 0)); // inside the notch: it shrinks to leave the point on its edge
    inside.getRegion(region, index);
    // What remains of the notch is x from 8 to 10 and y from -5 to -2, with the point as its new
    // inner corner.
    EXPECT_EQ(region, VyCALGePoint3d(8, -2, 0));

    VyRegionExtents refused = notched();
    // Refused, because the point lies outside the box; the next call is refused because corner
    // indexes run from 0 to 3. Both leave the index at 1.
    refused.setRegion({50, 50, 0}, 2);
    refused.setRegion({1, 1, 0}, 4);
    refused.getRegion(region, index);
    EXPECT_EQ(index, 1);
    refused.setRegion({1, 1, 0}, 3);
    refused.getRegion(region, index);
    EXPECT_EQ(index, 3);
    Vy_RectAngle aligned = box(0, 0, 1, 1);
    // Replacing the extents by a rectangle takes the notch away with them.
    refused.add(aligned, true);
    EXPECT_FALSE(refused.hasRegion());

    VyRegionExtents moved = notched();
    VyCALGeMatrix3d shift = VyCALGeMatrix3d::translation({1, 2, 0});
    // The region point has to move with the corners: (5, 0) plus (1, 2) is (6, 2).
    moved.transformBy(shift);
    moved.getRegion(region, index);
    EXPECT_EQ(region, VyCALGePoint3d(6, 2, 0));
    VyRegionExtents copy;
    copy.copyFrom(&moved);
    copy.getRegion(region, index);
    EXPECT_EQ(region, VyCALGePoint3d(6, 2, 0));
    // Extents with a region report the linear type, so the type alone does not tell whether there
    // can be a notch.
    EXPECT_EQ(copy.getType(), extentsLinear);
}

namespace {

/// Random outlines of lines and arcs, and the points that they pass, to test that extents hold them.
struct RandomOutline {
    Vy_Geo outline;
    std::vector<VyCALGePoint3d> points;

    // Adds four lines and three arcs. Coordinates lie within 40 units and radii between 1 and 15,
    // so an arc may reach up to 15 units outside the square that holds its centre. The sweep stays
    // clear of zero and of a full circle.
    RandomOutline(std::mt19937& random, double scale, VyCALGePoint3d origin) {
        std::uniform_real_distribution<double> coordinate(0, 40 * scale), radius(scale, 15 * scale), angle(0, 2 * Pi),
            sweep(0.1, 2 * Pi - 0.1);
        auto at = [&](double x, double y) { return VyCALGePoint2d(origin.x + x, origin.y + y); };
        for (int k = 0; k < 4; ++k) {
            const VyCALGePoint2d a = at(coordinate(random), coordinate(random)),
                                 b = at(coordinate(random), coordinate(random));
            outline.addLine(a, b);
            points.emplace_back(a.x, a.y, 0);
            points.emplace_back(b.x, b.y, 0);
        }
        for (int k = 0; k < 3; ++k) {
            const VyCALGePoint2d c = at(coordinate(random), coordinate(random));
            const double r = radius(random), from = angle(random), span = sweep(random);
            // 1 runs anticlockwise, -1 clockwise; the end point and the samples below use the same
            // sign, so they follow the arc that is added.
            const int orientation = random() % 2 ? 1 : -1;
            const VyCALGePoint2d start(c.x + r * std::cos(from), c.y + r * std::sin(from));
            const VyCALGePoint2d end(c.x + r * std::cos(from + orientation * span),
                                     c.y + r * std::sin(from + orientation * span));
            outline.addArc(c, start, end, orientation);
            // Both ends are included, which gives 65 points. The largest step is about 0.097
            // radians, so at radius 15 the arc rises less than 0.02 units between two samples.
            for (int i = 0; i <= 64; ++i) {
                const double t = from + orientation * span * i / 64;
                points.emplace_back(c.x + r * std::cos(t), c.y + r * std::sin(t), 0);
            }
        }
    }
};

class OutlinesInsideExtents : public HostTest, public testing::WithParamInterface<double> {};

} // namespace

TEST_P(OutlinesInsideExtents, LieInsideTheLinearExtentsMadeFromThem) {
    const double unit = GetParam();
    VyWorkingDatabase()->unit = unit;
    std::mt19937 random(7);
    const VyGeometryTool tool;
    for (int round = 0; round < 40; ++round) {
        const RandomOutline shape(random, unit, {-20 * unit, -20 * unit, 0});
        VyLinearExtents extents;
        // The direction comes from the seed and the size from the outline, so the rectangle is
        // tested at random angles.
        const double direction = std::uniform_real_distribution<double>(0, 2 * Pi)(random);
        extents.initialize(VyCALGePoint3d(0, 0, 0), VyCALGeVector3d(std::cos(direction), std::sin(direction), 0));
        extents.setFrom(const_cast<Vy_Geo*>(&shape.outline));
        Vy_RectAngle r = boundingBoxOf(extents);
        for (const VyCALGePoint3d& p : shape.points)
            ASSERT_TRUE(tool.checkInside(p, r)) << "round " << round << ": " << testing::PrintToString(p);
        // And tightly: every side touches the outline.
        for (const VyPosition side : {posLeft, posRight, posBottom, posTop}) {
            // If no point lies in the half that belongs to this side, the value stays huge and the
            // check below fails.
            double nearest = 1e300;
            VyPosition where = posNone;
            for (const VyCALGePoint3d& p : shape.points) {
                const VyCALGePoint3d onSide = extents.getBorderPoint(p, side);
                // Left and right come first among the positions, so the comparison picks the axis
                // to which the side belongs. Points in the opposite half are left out.
                if (extents.getBorderSide(p, side <= posLeft ? posHorizontal : posVertical, where, 0) == side)
                    nearest = std::min(nearest, p.distanceTo(onSide));
            }
            // Leaves room for the gap between the samples of an arc, which stays below 0.02 units.
            EXPECT_LT(nearest, 0.05 * unit) << "round " << round << ", side " << side;
        }
    }
}

TEST_P(OutlinesInsideExtents, LieInsideTheRadialExtentsMadeFromThemInBothSenses) {
    const double unit = GetParam();
    VyWorkingDatabase()->unit = unit;
    std::mt19937 random(11);
    const VyGeometryTool tool;
    for (int round = 0; round < 40; ++round) {
        for (const int clockwise : {0, 1}) {
            // The outline lies off the centre, so that a sector of less than a half turn holds it.
            const RandomOutline shape(random, unit, {100 * unit, 60 * unit, 0});
            const VyCALGePoint3d centre(0, 0, 0), seed = shape.points[0];
            VyRadialExtents extents;
            // Start and end are the same point, so the sector begins without any sweep and its
            // size comes from the outline.
            extents.initialize(centre, seed, seed, clockwise);
            extents.setFrom(const_cast<Vy_Geo*>(&shape.outline));
            // Two corners on the first arc give the sweep and one on the second arc gives the
            // other radius.
            const VyCALGePoint3d c0 = extents.getBorderPoint(0.0, 0.0), c1 = extents.getBorderPoint(1.0, 0.0);
            const VyCALGePoint3d c2 = extents.getBorderPoint(0.0, 1.0);
            const VyCALGeVector3d normal = extents.getNormal();
            EXPECT_EQ(normal.z, clockwise ? -1 : 1);
            // Either arc can be the outer one, so the checks below take the smaller and the larger
            // of the two radii.
            const double r1 = centre.distanceTo(c0), r2 = centre.distanceTo(c2);
            const double sweep = tool.getAngleBetween(c0 - centre, c1 - centre, normal, 0);
            ASSERT_LT(sweep, Pi);
            for (const VyCALGePoint3d& p : shape.points) {
                const double rho = centre.distanceTo(p);
                const double angle = tool.getAngleBetween(c0 - centre, p - centre, normal, 0);
                ASSERT_GE(rho, std::min(r1, r2) - 1e-9 * unit) << "round " << round << ", " << clockwise;
                ASSERT_LE(rho, std::max(r1, r2) + 1e-9 * unit) << "round " << round << ", " << clockwise;
                // A point that lies a rounding error before the start is measured as almost a full
                // turn, hence the second condition.
                ASSERT_TRUE(angle <= sweep + 1e-9 || angle >= 2 * Pi - 1e-9)
                    << "round " << round << ", " << clockwise << ": " << angle << " beyond " << sweep;
            }
        }
    }
}

// The same outlines at a large and a small scale show that the tolerances follow the unit.
INSTANTIATE_TEST_SUITE_P(Units, OutlinesInsideExtents, testing::Values(1.0, 1000.0, 0.001));

TEST_F(Extents, RadialExtentsReachAnArcFarFromTheirCentre) {
    // The arc's near side lies at 95 from the centre, its far side at 105: well beyond twice its radius.
    Vy_Geo outline;
    // The half circle of radius 5 bulges away from the centre through (105, 0). Its nearest points
    // are its two ends, at hypot(100, 5), about 100.12, so the two arcs must lie at these radii.
    outline.addArc({100, 0}, {100, -5}, {100, 5});
    VyRadialExtents extents;
    extents.initialize({0, 0, 0}, {100, -5, 0}, {100, 5, 0}, 0);
    extents.setFrom(&outline);
    const VyCALGePoint3d c0 = extents.getBorderPoint(0.0, 0.0), c2 = extents.getBorderPoint(0.0, 1.0);
    EXPECT_NEAR(std::max(c0.distanceTo({}), c2.distanceTo({})), 105, 1e-9);
    EXPECT_NEAR(std::min(c0.distanceTo({}), c2.distanceTo({})), std::hypot(100, 5), 1e-9);
}

namespace {

class RectangleOverlap : public HostTest, public testing::WithParamInterface<std::tuple<double, double>> {};

} // namespace

// Both rectangles get the same turn about the same pivot, so whether they overlap can be worked
// out upright, as two intervals, and the expected result is turned afterwards.
TEST_P(RectangleOverlap, AgreesWithIntervalsOverAGridOfPlacements) {
    // Plain variables, because a lambda below captures them.
    const double unit = std::get<0>(GetParam());
    const double turn = std::get<1>(GetParam());
    VyWorkingDatabase()->unit = unit;
    const VyGeometryTool tool;
    const VyCALGePoint3d pivot(3 * unit, -2 * unit, 0);
    const VyCALGeMatrix3d rotation = VyCALGeMatrix3d::rotation(turn, VyCALGeVector3d::kZAxis, pivot);
    // Takes upright sides in units, scales them and then turns the four corners.
    auto placed = [&](double left, double bottom, double right, double top) {
        Vy_RectAngle r = box(left * unit, bottom * unit, right * unit, top * unit);
        r.set(VyCALGePoint3d(r.getDownLeft()).transformBy(rotation),
              VyCALGePoint3d(r.getDownRight()).transformBy(rotation),
              VyCALGePoint3d(r.getTopLeft()).transformBy(rotation),
              VyCALGePoint3d(r.getTopRight()).transformBy(rotation));
        return r;
    };
    // The sizes end in .5 and the positions below in .25 or .75, so no side ever falls on a side
    // of the 4 by 3 rectangle. Touching rectangles, where rounding would decide, do not occur.
    const double sizes[][2] = {{2.5, 1.5}, {6.5, 5.5}, {1.5, 7.5}, {7.5, 0.5}};
    int overlaps = 0, placements = 0;
    for (const auto& size : sizes)
        for (int column = 0; column < 15; ++column)
            for (int row = 0; row < 15; ++row) {
                const double x = -8.75 + column, y = -8.75 + row;
                const double left = std::max(0.0, x), right = std::min(4.0, x + size[0]);
                const double bottom = std::max(0.0, y), top = std::min(3.0, y + size[1]);
                // Strict comparison: an interval without length is no overlap.
                const bool expected = left < right && bottom < top;
                Vy_RectAngle a = placed(0, 0, 4, 3), b = placed(x, y, x + size[0], y + size[1]), result;
                ASSERT_EQ(tool.intersectRectangleExtents(a, b, result), expected) << x << ", " << y << " " << size[0];
                // Without an overlap the result is the first rectangle, not an empty one.
                ASSERT_TRUE(closeTo(result, expected ? placed(left, bottom, right, top) : a, 1e-9 * unit))
                    << x << ", " << y << " " << size[0];
                overlaps += expected;
                ++placements;
            }
    // Makes sure that both outcomes are really tried. The grid has 4 * 15 * 15 = 900 placements,
    // of which 187 overlap, just above the limit of 180, so a change to the sizes or the grid can
    // break this check.
    EXPECT_GT(overlaps, placements / 5);
    EXPECT_LT(overlaps, placements);
}

// Two units and three turns make six runs; the quarter turn swaps the axes.
INSTANTIATE_TEST_SUITE_P(UprightAndTurned, RectangleOverlap,
                         testing::Combine(testing::Values(1.0, 25.4), testing::Values(0.0, 0.6, Pi / 2)));

TEST_F(Extents, RegionExtentsNotchEachCornerAndDropInModeTwo) {
    // The corners are numbered anticlockwise from the lower left. For index 2 the attached
    // rectangle reaches up to 15 on the left, so the notch is the upper right corner, x from 5 to
    // 10 and y from 10 to 15, and its inner corner is (5, 10).
    const struct {
        Vy_RectAngle attached;
        int index;
        VyCALGePoint3d region;
        Vy_RectAngle grown;
    } corners[] = {
        {box(5, -5, 15, 3), 0, {5, 0, 0}, box(0, -5, 15, 10)},
        {box(-10, -5, 5, 3), 1, {5, 0, 0}, box(-10, -5, 10, 10)},
        {box(-5, 7, 5, 15), 2, {5, 10, 0}, box(-5, 0, 10, 15)},
        {box(5, 7, 15, 15), 3, {5, 10, 0}, box(0, 0, 15, 15)},
    };
    for (const auto& c : corners) {
        VyRegionExtents extents;
        Vy_RectAngle square = box(0, 0, 10, 10), attached = c.attached;
        extents.setFrom(square);
        // The rectangle is not const, because the call takes it by reference.
        extents.addRegion(attached, c.index);
        VyCALGePoint3d region;
        int index = -1;
        extents.getRegion(region, index);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(region, c.region) << c.index;
        EXPECT_EQ(boundingBoxOf(extents), c.grown) << c.index;
    }

    // The notch at the lower right again, x from 5 to 10 and y from -5 to 0, now with the mode and
    // axis as arguments.
    auto notched = [](int mode, VyPosition position) {
        VyRegionExtents extents;
        Vy_RectAngle square = box(0, 0, 10, 10), attached = box(-10, -5, 5, 3);
        extents.setFrom(square);
        extents.addRegion(attached, 1);
        extents.setMode(mode, position);
        return extents;
    };
    VyCALGePoint3d region;
    int index = -1;
    VyRegionExtents across = notched(2, posHorizontal);
    // Past the right side in mode 2: the notch is given up, where mode 1 would move it to the next
    // corner.
    across.add(VyCALGePoint3d(12, -3, 0));
    EXPECT_EQ(across.getState(), checkDropped);
    VyRegionExtents deep = notched(2, posVertical);
    deep.add(VyCALGePoint3d(7, -3, 0)); // inside the notch: only its depth follows the point
    deep.getRegion(region, index);
    EXPECT_EQ(region, VyCALGePoint3d(5, -3, 0));
    // The right side moves to 12, which widens the notch so that it would take in the point. The
    // depth gives way again, from -3 to -4, and the notch is kept.
    deep.add(VyCALGePoint3d(12, -4, 0)); // beside the notch, within its depth
    deep.getRegion(region, index);
    EXPECT_EQ(region, VyCALGePoint3d(5, -4, 0));
    EXPECT_EQ(deep.getState(), checkNone);
    VyRegionExtents turnedOver = notched(1, posVertical);
    // The bottom moves to -9 and the notch goes to the lower left, index 0: below the attached
    // rectangle, x from -10 to 5 and y from -9 to -5. Its inner corner is therefore (5, -5).
    turnedOver.add(VyCALGePoint3d(7, -9, 0)); // past the notch's depth: it moves to the neighbouring corner
    turnedOver.getRegion(region, index);
    EXPECT_EQ(region, VyCALGePoint3d(5, -5, 0));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(turnedOver.getState(), checkFlipped);

    // A rectangle whose corner lies in the wrong half makes no notch and changes nothing.
    VyRegionExtents refused;
    Vy_RectAngle square = box(0, 0, 10, 10), high = box(2, 6, 4, 8);
    refused.setFrom(square);
    // Index 1 asks for a lower corner, but the rectangle lies between 6 and 8, in the upper half
    // of the square.
    refused.addRegion(high, 1);
    EXPECT_FALSE(refused.hasRegion());
    EXPECT_EQ(boundingBoxOf(refused), square);
}
