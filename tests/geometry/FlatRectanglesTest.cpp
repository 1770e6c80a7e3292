/*
 * Checks the rectangle operations of VyGeometryTool, and VyLinearExtents beside them, on
 * rectangles that have shrunk to a segment or a point. Hand-worked tables cover union,
 * intersection and containment, and single calls cover growth, side queries and alignment. A
 * parameterized grid then compares intersection with plain interval arithmetic, upright and
 * turned, and a seeded random run compares containment in rectangles with area against four signed
 * distances. Cases are copied out of their const tables before each call, so the failure messages
 * still print the values of the table.
 */
#include "geometry/VyExtents.h"
#include "host/geometry/VyCALGeMatrix3d.h"
#include "tests/geometry/GeometryTesting.h"

#include <random>

using namespace RizuriDA;
using FlatRectangles = HostTest;

// The box of a straight part or of a line has no height: such a rectangle is the segment, or the point, that it is.

TEST_F(FlatRectangles, UniteWithWhatTheyAreAddedTo) {
    const VyGeometryTool tool;
    const struct {
        Vy_RectAngle a, b, expected;
    } cases[] = {
        {box(0, -5, 1, -5), box(5, 3, 8, 6), box(0, -5, 8, 6)}, {box(2, 0, 2, 10), box(5, 3, 8, 6), box(2, 0, 8, 10)},
        {box(0, 0, 0, 0), box(5, 3, 8, 6), box(0, 0, 8, 6)},    {box(5, 3, 8, 6), box(0, -5, 1, -5), box(0, -5, 8, 6)},
        {box(0, 0, 4, 0), box(1, 0, 6, 0), box(0, 0, 6, 0)},    {box(0, 0, 4, 0), box(2, 3, 2, 3), box(0, 0, 4, 3)},
        {box(1, 1, 1, 1), box(1, 1, 1, 1), box(1, 1, 1, 1)},    {box(1, 1, 1, 1), box(-2, 4, -2, 4), box(-2, 1, 1, 4)},
    };
    for (const auto& c : cases) {
        Vy_RectAngle a = c.a, b = c.b, result;
        // A flat rectangle counts fully in the union. For box(0, -5, 1, -5) with box(5, 3, 8, 6)
        // the left is min(0, 5) = 0, the bottom min(-5, 3) = -5, the right 8 and the top 6. Taking
        // a zero height for "empty" would give back the second box alone.
        tool.addRectangleExtents(a, b, result);
        EXPECT_TRUE(closeTo(result, c.expected))
            << testing::PrintToString(c.a.getDownLeft()) << " with " << testing::PrintToString(c.b.getDownLeft());
        // Extents set from the segment grow the same way, point by point.
        VyLinearExtents extents;
        extents.setFrom(a);
        // For a flat b these corners coincide in pairs, and for a point all four are the same, so
        // adding a duplicate must leave the extents as they are.
        for (const VyCALGePoint3d& p : {b.getDownLeft(), b.getDownRight(), b.getTopLeft(), b.getTopRight()})
            extents.add(p);
        extents.getBoundingBox(result);
        EXPECT_TRUE(closeTo(result, c.expected)) << testing::PrintToString(c.a.getDownLeft());
    }
}

// Touching counts as overlap, and without overlap the result is the first rectangle. box(0, 3, 4,
// 3) with box(1, 2, 2, 5) spans x from 1 to 2 and y from max(3, 2) = 3 to min(3, 5) = 3, which is
// a valid segment. Against box(1, 4, 2, 5) the bottom, 4, lies above the top, 3, so the answer is
// false.
TEST_F(FlatRectangles, OverlapOnlyWithinBoth) {
    const VyGeometryTool tool;
    const struct {
        Vy_RectAngle a, b;
        bool overlap;
        Vy_RectAngle result;
    } cases[] = {
        {box(0, 3, 4, 3), box(1, 4, 2, 5), false, box(0, 3, 4, 3)}, // above the segment
        {box(0, 3, 4, 3), box(1, 2, 2, 5), true, box(1, 3, 2, 3)},
        {box(0, 3, 4, 3), box(-1, 2, 5, 5), true, box(0, 3, 4, 3)},
        {box(0, 3, 4, 3), box(2, 0, 2, 6), true, box(2, 3, 2, 3)},  // two segments crossing
        {box(0, 3, 4, 3), box(5, 0, 5, 6), false, box(0, 3, 4, 3)}, // beside its end
        {box(2, 0, 2, 10), box(0, 4, 5, 6), true, box(2, 4, 2, 6)},
        {box(2, 0, 2, 10), box(3, 4, 5, 6), false, box(2, 0, 2, 10)},
        {box(0, 0, 4, 4), box(2, 2, 6, 2), true, box(2, 2, 4, 2)},
        {box(0, 0, 4, 4), box(5, 2, 6, 2), false, box(0, 0, 4, 4)},
        {box(0, 0, 4, 4), box(1, 1, 1, 1), true, box(1, 1, 1, 1)},
        {box(1, 1, 1, 1), box(0, 0, 4, 4), true, box(1, 1, 1, 1)},
        {box(1, 1, 1, 1), box(2, 2, 3, 3), false, box(1, 1, 1, 1)},
        {box(1, 1, 1, 1), box(1, 0, 1, 5), true, box(1, 1, 1, 1)},
    };
    for (const auto& c : cases) {
        Vy_RectAngle a = c.a, b = c.b, result;
        EXPECT_EQ(tool.intersectRectangleExtents(a, b, result), c.overlap)
            << testing::PrintToString(c.a.getDownLeft()) << " with " << testing::PrintToString(c.b.getDownLeft());
        // Compared for both answers, since a caller may read the result after a false return and
        // must then find the first rectangle in it.
        EXPECT_TRUE(closeTo(result, c.result))
            << testing::PrintToString(c.a.getDownLeft()) << " with " << testing::PrintToString(c.b.getDownLeft());
    }
}

// A side of no length has no direction to measure along, yet the distance across the segment must
// still count: (50, 2) is level with the segment at x = 2 but 48 away from it, hence outside.
// Height above the plane does not count, as (0, 0, 7) lies in the point at the origin.
TEST_F(FlatRectangles, ContainOnlyWhatLiesOnThemWithinTheTolerance) {
    const VyGeometryTool tool;
    // Half and twice the tolerance keep the cases clear of the limit itself, where rounding would
    // decide.
    const double within = 0.5e-6, beyond = 2e-6; // tol(1e-6) is 1e-6
    const struct {
        Vy_RectAngle r;
        VyCALGePoint3d p;
        bool inside;
    } cases[] = {
        {box(2, 1, 2, 3), {50, 2, 0}, false},
        {box(2, 1, 2, 3), {2, 2, 0}, true},
        {box(2, 1, 2, 3), {2 + within, 3, 0}, true},
        {box(2, 1, 2, 3), {2 - beyond, 2, 0}, false},
        {box(2, 1, 2, 3), {2, 3 + beyond, 0}, false},
        {box(0, 5, 10, 5), {4, -40, 0}, false},
        {box(0, 5, 10, 5), {4, 5 - within, 0}, true},
        {box(0, 5, 10, 5), {10 + beyond, 5, 0}, false},
        {box(0, 0, 0, 0), {50, 50, 0}, false},
        {box(0, 0, 0, 0), {0, 0, 7}, true},
        {box(0, 0, 0, 0), {within, -within, 0}, true},
        {box(0, 0, 0, 0), {0, beyond, 0}, false},
        {box(0, 0, 4, 2), {4, 2, 0}, true}, // with area, as ever
        {box(0, 0, 4, 2), {4 + beyond, 1, 0}, false},
    };
    for (const auto& c : cases) {
        Vy_RectAngle r = c.r;
        EXPECT_EQ(tool.checkInside(c.p, r), c.inside)
            << testing::PrintToString(c.p) << " in " << testing::PrintToString(c.r.getDownLeft()) << " to "
            << testing::PrintToString(c.r.getTopRight());
    }
}

TEST_F(FlatRectangles, GrowAndAnswerForTheirSidesAsSegments) {
    const VyGeometryTool tool;
    Vy_RectAngle segment = box(0, 0, 4, 0), result;
    tool.expandRectangleExtents(segment, {6, 5, 0}, result);
    EXPECT_TRUE(closeTo(result, box(0, 0, 6, 5)));
    // The point lies past the right end, at 6 against 4, but the right side stays where it is;
    // only the bottom moves, to -5.
    tool.expandRectangleExtents(segment, {6, -5, 0}, {1, 0, 0}, result); // along the segment: only across it
    EXPECT_TRUE(closeTo(result, box(0, -5, 4, 0)));
    // With posMiddle the first amount goes to all four sides, and the second, 0 here, has no
    // effect.
    tool.expandRectangleExtents(segment, posMiddle, 1, 0, result);
    EXPECT_TRUE(closeTo(result, box(-1, -1, 5, 1)));
    Vy_RectAngle point = box(3, 3, 3, 3);
    // With posVertical the amounts go below and above: 3 - 1 = 2 and 3 + 2 = 5. The width stays
    // zero.
    tool.expandRectangleExtents(point, posVertical, 1, 2, result);
    EXPECT_TRUE(closeTo(result, box(3, 2, 3, 5)));

    VyPosition where = posNone;
    EXPECT_EQ(tool.getRectangleSideFrom(segment, {2, 3, 0}, posVertical, where), posTop);
    EXPECT_EQ(where, posBeyond);
    // On the segment itself top and bottom are equally near; the tie goes to posTop, and the point
    // counts as within.
    EXPECT_EQ(tool.getRectangleSideFrom(segment, {2, 0, 0}, posVertical, where), posTop);
    EXPECT_EQ(where, posWithin);

    VyLinearExtents extents;
    extents.setFrom(segment);
    VyCALGeVector3d a, b;
    // The second direction comes out as a unit vector across the segment, although there is no
    // height to derive it from.
    extents.getBorderDirection(posHorizontal, a, b);
    EXPECT_EQ(a, VyCALGeVector3d(1, 0, 0));
    EXPECT_EQ(b, VyCALGeVector3d(0, 1, 0));
    EXPECT_EQ(extents.getBorderPoint(VyCALGePoint3d(2, 7, 0), posBottom), VyCALGePoint3d(2, 0, 0));
    Vy_Geo outline;
    outline.addLine({1, -2}, {3, 6});
    extents.setFrom(&outline);
    extents.getBoundingBox(result);
    EXPECT_TRUE(closeTo(result, box(1, -2, 3, 6)));

    // Aligned to a frame with no second direction, a rectangle keeps its size across the first.
    Vy_RectAngle r = box(0, 0, 4, 2);
    tool.alignRectangleExtents(r, {1, 0, 0}, {0, 0, 0}, result);
    EXPECT_TRUE(closeTo(result, r));
}

namespace {

// Adds the turn, in radians, as a parameter to the host fixture, so the same grid runs once for
// each angle instantiated below.
class FlatOverlap : public HostTest, public testing::WithParamInterface<double> {};

} // namespace

// Turning both rectangles by the same matrix changes neither whether they overlap nor where,
// relative to them. The expected overlap can therefore be worked out upright from intervals and
// turned afterwards.
TEST_P(FlatOverlap, AgreesWithIntervalsOverAGridOfPlacements) {
    const double turn = GetParam();
    const VyGeometryTool tool;
    const VyCALGeMatrix3d rotation = VyCALGeMatrix3d::rotation(turn, VyCALGeVector3d::kZAxis, {3, -2, 0});
    // Corners are turned one by one and handed over as down-left, down-right, top-left, top-right.
    // Corners that coincide before the turn get identical results, so a flat rectangle stays
    // exactly flat.
    auto placed = [&](double left, double bottom, double right, double top) {
        const Vy_RectAngle r = box(left, bottom, right, top);
        return Vy_RectAngle(VyCALGePoint3d(r.getDownLeft()).transformBy(rotation),
                            VyCALGePoint3d(r.getDownRight()).transformBy(rotation),
                            VyCALGePoint3d(r.getTopLeft()).transformBy(rotation),
                            VyCALGePoint3d(r.getTopRight()).transformBy(rotation));
    };
    // The first rectangle: with area, of no height, of no width, a point. The second sized likewise.
    const double firsts[][4] = {{0, 0, 4, 3}, {0, 1.5, 4, 1.5}, {2, 0, 2, 3}, {2, 1.5, 2, 1.5}};
    const double sizes[][2] = {{2.5, 1.5}, {6.5, 5.5}, {3.5, 0}, {0, 4.5}, {0, 0}, {8.5, 0}, {0, 9.5}};
    int overlaps = 0, placements = 0;
    for (const auto& f : firsts)
        for (const auto& size : sizes)
            for (int column = 0; column < 15; ++column)
                for (int row = 0; row < 15; ++row) {
                    // Offsets run from -8.75 to 5.25 in steps of 1, so the sides of the second
                    // rectangle end in .25 or .75, while those of the first end in .0 or .5. Sides
                    // never come closer than 0.25, and the rounding of a turned placement cannot
                    // change the answer.
                    const double x = -8.75 + column, y = -8.75 + row;
                    const double left = std::max(f[0], x), right = std::min(f[2], x + size[0]);
                    const double bottom = std::max(f[1], y), top = std::min(f[3], y + size[1]);
                    // The <= admits overlaps of no width or height. For the first rectangle {2, 0,
                    // 2, 3} and a second from x = -2.75 to 3.75, left and right are both 2, and
                    // the overlap is a segment.
                    const bool expected = left <= right && bottom <= top;
                    Vy_RectAngle a = placed(f[0], f[1], f[2], f[3]), b = placed(x, y, x + size[0], y + size[1]);
                    Vy_RectAngle result;
                    const auto where = testing::Message()
                                       << "first " << f[0] << ", " << f[1] << " to " << f[2] << ", " << f[3]
                                       << "; second at " << x << ", " << y << " sized " << size[0] << " by " << size[1];
                    // An assertion that ends the test keeps a general failure from being reported
                    // for up to 6300 placements per angle.
                    ASSERT_EQ(tool.intersectRectangleExtents(a, b, result), expected) << where;
                    const Vy_RectAngle overlap = expected ? placed(left, bottom, right, top) : a;
                    ASSERT_TRUE(closeTo(result, overlap, 1e-9)) << where;
                    overlaps += expected;
                    ++placements;
                }
    // Guards the grid itself: with hardly any overlaps, an intersection that returned false and
    // the first rectangle would pass nearly everywhere. The limit is 315 of 6300.
    EXPECT_GT(overlaps, placements / 20);
}

// At Pi / 2 the sides are parallel to the axes again but have changed places, and the cosine is a
// tiny number rather than zero.
INSTANTIATE_TEST_SUITE_P(UprightAndTurned, FlatOverlap, testing::Values(0.0, 0.6, Pi / 2));

TEST_F(FlatRectangles, WithAreaContainWhatTheyDid) {
    // The test as it stood, over the sides as they are.
    const VyGeometryTool tool;
    // Each distance is signed along a side and turns positive once p has left through that end.
    // With a width of 4, a point at 4 + 2e-6 lies 2e-6 past dr, more than the tolerance of 1e-6,
    // and is outside.
    auto contained = [&](const VyCALGePoint3d& p, const Vy_RectAngle& r) {
        const VyCALGePoint3d dl = r.getDownLeft(), dr = r.getDownRight(), tl = r.getTopLeft();
        const double t = RizuriDA::getDimensionTol(1e-6);
        return !(tool.getDistanceBetween(p, dl, dr - dl, 1) > t || tool.getDistanceBetween(dr, p, dr - dl, 1) > t ||
                 tool.getDistanceBetween(p, dl, tl - dl, 1) > t || tool.getDistanceBetween(tl, p, tl - dl, 1) > t);
    };
    std::mt19937 random(23);
    // Sizes start at 0.001, so every side has a direction and is far longer than the jitter. The
    // jitter reaches 3e-6 either way and thus falls on both sides of the tolerance.
    std::uniform_real_distribution<double> coordinate(-100, 100), size(0.001, 50), turn(0, 2 * Pi), jitter(-3e-6, 3e-6);
    int inside = 0;
    for (int round = 0; round < 20000; ++round) {
        const VyCALGePoint3d dl(coordinate(random), coordinate(random), 0);
        const double angle = turn(random), width = size(random), height = size(random);
        // v is u turned a quarter counterclockwise, which makes the four corners below a true
        // rectangle at any angle.
        const VyCALGeVector3d u(std::cos(angle), std::sin(angle), 0), v(-u.y, u.x, 0);
        Vy_RectAngle r(dl, dl + u * width, dl + v * height, dl + u * width + v * height);
        // Points near a corner or a side, where the tolerance decides, and anywhere.
        const double s = round % 3 == 0   ? 0
                         : round % 3 == 1 ? 1
                                          : std::uniform_real_distribution<double>(-0.5, 1.5)(random);
        // round % 2 chooses the bottom or the top side and s the place along it, so two rounds in
        // three land near a corner.
        const VyCALGePoint3d p = dl + u * (width * s + jitter(random)) + v * (height * (round % 2) + jitter(random));
        const bool expected = contained(p, r);
        ASSERT_EQ(tool.checkInside(p, r), expected) << round;
        inside += expected;
    }
    // Both answers must come up in at least a tenth of the 20000 rounds, or the comparison would
    // say little about one of them.
    EXPECT_GT(inside, 2000);
    EXPECT_LT(inside, 18000);
}
