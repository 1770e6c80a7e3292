/*
 * Measures distances and angles in the drawing plane, folds directions into a half plane, classes
 * slopes and finds middles and means. The setters keep a base line, ranges, a snap step and
 * tolerances in the tool, while the queries are const and work almost wholly from their arguments.
 * Most of the angular work rests on one directed angle between two vectors: arc lengths, folded
 * directions, slope classes and the middle of an arc start from it.
 */
#include "geometry/VyGeometryTool.h"

#include "geometry/GeometryConstants.h"

using namespace geometry;

namespace {

// Built before the library's entry routine runs; nothing but the tolerance is read.
const VyCALGeTol defaultTolerance;
const VyCALGeMatrix3d identity3d;
const VyCALGeMatrix2d identity2d;
const VyCALGePlane planeXY(VyCALGePoint3d::kOrigin, VyCALGeVector3d::kZAxis);
const VyCALGePlane planeYZ(VyCALGePoint3d::kOrigin, VyCALGeVector3d::kXAxis);
const VyCALGePlane planeZX(VyCALGePoint3d::kOrigin, VyCALGeVector3d::kYAxis);

// In radians: angles this close to a quarter, half or full turn are treated as exactly that, so
// rounding noise cannot reverse a direction.
constexpr double FoldTolerance = 0.0001;
constexpr double SlopeThreshold = 0.707;

// Strict, so a difference of exactly e is not close.
bool closeTo(double x, double c, double e) {
    return std::abs(x - c) < e;
}

} // namespace

const VyCALGeTol& defaultGeometryTolerance() {
    return defaultTolerance;
}

// The point tolerance is worked out once here and kept until setTolerance replaces it; both values
// are also the floors used there.
VyGeometryTool::VyGeometryTool() : m_tolerance(tol(1e-6), 0.001) {}

void VyGeometryTool::setDistanceRange(double minimum, double maximum) {
    m_distanceMinimum = minimum;
    m_distanceMaximum = maximum;
}

void VyGeometryTool::setNewBaseDirection(VyCALGeVector3d direction) {
    m_baseDirection = unit(direction);
}

void VyGeometryTool::setNewBasePoint(VyCALGePoint3d point) {
    m_basePoint = point;
}

// Call this after the base point, base direction and snap step are set, because the limits are
// stored as distances and do not follow later changes. The points may come in either order: at 50
// and 20 along the base line they give 20 to 50 before snapping.
void VyGeometryTool::setPointRange(VyCALGePoint3d p1, VyCALGePoint3d p2) {
    const double d1 = along(*this, m_basePoint, p1, m_baseDirection);
    const double d2 = along(*this, m_basePoint, p2, m_baseDirection);
    m_pointMinimum = m_snap.getNearest(std::min(d1, d2), 0);
    m_pointMaximum = m_snap.getNearest(std::max(d1, d2), 0);
}

void VyGeometryTool::setSnapRange(double step) {
    m_snap.setNewBase(step);
}

void VyGeometryTool::setTolerance(double pointTolerance, double vectorTolerance) {
    m_tolerance.setEqualPoint(pointTolerance > tol(1e-6) ? pointTolerance : tol(1e-6));
    m_tolerance.setEqualVector(vectorTolerance > 0.001 ? vectorTolerance : 0.001);
}

// For a = (0, 0), b = (3, 4) and d = (0, -2), n is (0, -1) and the distance -4, or 4 when
// unsigned.
double VyGeometryTool::getDistanceBetween(VyCALGePoint3d a, VyCALGePoint3d b, VyCALGeVector3d d,
                                          int signedResult) const {
    VyCALGeVector2d n(d.x, d.y);
    n.normalize(defaultTolerance);
    const double distance = (b.x - a.x) * n.x + (b.y - a.y) * n.y;
    return signedResult ? distance : std::abs(distance);
}

// The sign is kept, so an overlap comes out negative. With s1 from 0 to 10 and s2 from 4 to 8 on
// one line, the middles are 5 and 6, kind is 1 and the result is 4 - 10 = -6.
double VyGeometryTool::getDistanceBetween(VyCALGeLineSeg3d s1, VyCALGeLineSeg3d s2, int& kind) const {
    kind = 0;
    const VyCALGeLine3d line(s1.startPoint(), s1.endPoint());
    // The tests differ on purpose of the result: s2 may start anywhere on the endless line, but
    // must end on the segment s1 itself.
    if (!line.isOn(s2.startPoint(), m_tolerance) || !s1.isOn(s2.endPoint(), m_tolerance))
        return 0;
    const VyCALGeVector3d d1 = s1.direction();
    const VyCALGePoint3d m1 = s1.midPoint(), m2 = s2.midPoint();
    if (d1.isCodirectionalTo(s2.direction(), m_tolerance)) {
        if (along(*this, m1, m2, d1) > 0) {
            kind = 1;
            return along(*this, s1.endPoint(), s2.startPoint(), d1);
        }
        kind = 2;
        return along(*this, s2.endPoint(), s1.startPoint(), d1);
    }
    // Here s2 runs against s1, so its end faces s1's end. With s1 from 0 to 10 and s2 from 14 to
    // 8, the middle 11 lies beyond 10, giving kind 3 and 8 - 10 = -2.
    if (along(*this, s1.endPoint(), m2, d1) > 0) {
        kind = 3;
        return along(*this, s1.endPoint(), s2.endPoint(), d1);
    }
    kind = 4;
    return along(*this, s2.startPoint(), s1.startPoint(), d1);
}

// The angle from p1 to p2 about the arc's normal is multiplied by the radius. Only mode 1 looks at
// signedResult; mode 2 can return a negative length regardless of it.
double VyGeometryTool::getDistanceBetween(VyCALGePoint3d p1, VyCALGePoint3d p2, VyCALGeCircArc3d arc, int signedResult,
                                          int mode) const {
    const VyCALGePoint3d c = flat(arc.center());
    p1 = flat(p1);
    p2 = flat(p2);
    const VyCALGeVector3d n = arc.normal();
    const double r = arc.radius();
    const VyCALGeVector3d u1 = unit(p1 - c), u2 = unit(p2 - c);
    double a = getAngleBetween(u1, u2, n, 1e-5);
    if (mode == 1) {
        // Three quarters of a turn forward becomes one quarter backward, which is the shorter way.
        if (a > Pi)
            a -= TwoPi;
        return r * (signedResult ? a : std::abs(a));
    }
    if (mode != 2)
        return r * a;
    const VyCALGeVector3d s = arc.startPoint() - c, e = arc.endPoint() - c;
    const double aE = getAngleBetween(s, e, n, 1e-5);
    const double a1 = getAngleBetween(s, u1, n, 1e-5), a2 = getAngleBetween(s, u2, n, 1e-5);
    // The part of the circle outside the arc is split in half: angles up to h count as after the
    // end, larger ones as before the start. For a quarter arc h is 5 Pi / 4, so a point at 3 Pi /
    // 2 lies before the start.
    const double h = (aE + TwoPi) / 2;
    auto classOf = [&](double angle) { return angle <= aE ? posWithin : angle <= h ? posAfter : posBefore; };
    const bool before1 = classOf(a1) == posBefore, before2 = classOf(a2) == posBefore;
    // A point before the start has a large angle although it comes first, so the comparison turns
    // round when just one of the two is before. On that quarter arc, p1 at Pi / 4 and p2 at 7 Pi /
    // 4 are not forward, and the result is -r * Pi / 2.
    const bool forward = before1 == before2 ? a1 < a2 : a2 < a1;
    if (!forward && a1 != a2)
        return -(r * (TwoPi - a));
    return r * a;
}

double VyGeometryTool::getDistanceBetween(VyCALGePoint3d p, VyCALGeCircArc3d arc, VyCALGeVector3d d,
                                          VyCheckType check) const {
    d = unit(d);
    const VyCALGePoint3d c = arc.center();
    const double r = arc.radius();
    // Starting at the centre and two radii long, the probe can cross the circle only once, so the
    // first hit is the only one needed.
    const VyCALGeLineSeg3d probe(c, check == checkNear ? c - d * (2 * r) : c + d * (2 * r));
    int count = 0;
    VyCALGePoint3d first, second;
    if (arc.intersectWith(probe, count, first, second, defaultTolerance) == 1 && count > 0)
        return along(*this, p, first, d);
    // The probe left the circle where the arc does not run, so an end point is the extreme one
    // along d.
    const double d1 = along(*this, p, arc.startPoint(), d), d2 = along(*this, p, arc.endPoint(), d);
    if (check == checkNear)
        return std::min({d1, d2, Farthest});
    return std::max({d1, d2, -Farthest});
}

double VyGeometryTool::getDistanceBetween(VyCALGeCircArc3d, VyCALGeCircArc3d, VyCALGeVector3d, int) const {
    return 0;
}

// angleTo gives at most half a turn, and the sign of the cross product then tells which way round
// it was. From +X to -Y it gives Pi / 2 with c.z = -1, so an upward normal yields 3 Pi / 2 and a
// downward one Pi / 2.
double VyGeometryTool::getAngleBetween(VyCALGeVector3d u, VyCALGeVector3d w, VyCALGeVector3d normal,
                                       double tolerance) const {
    u = flat(unit(u));
    w = flat(unit(w));
    normal = normal.length() < tol(1e-6) ? VyCALGeVector3d::kZAxis : unit(normal);
    const double a = u.angleTo(w);
    // Parallel and opposite vectors are settled first, since their cross product is too short to
    // give a dependable sign.
    if (closeTo(a, 0, tolerance) || closeTo(a, TwoPi, tolerance))
        return 0;
    if (closeTo(a, Pi, tolerance))
        return Pi;
    const VyCALGeVector3d c = unit(u.crossProduct(w));
    if (normal.z > 0)
        return c.z >= 0 ? a : TwoPi - a;
    return c.z <= 0 ? a : TwoPi - a;
}

double VyGeometryTool::getAngleBetween(VyCALGeVector3d u, VyCALGeVector3d w, double tolerance) const {
    return getAngleBetween(u, w, VyCALGeVector3d::kZAxis, tolerance);
}

namespace {

double withoutFullTurns(double angle) {
    constexpr double e = FoldTolerance;
    return closeTo(angle, 0, e) || closeTo(angle, TwoPi, e) || closeTo(angle, -TwoPi, e) ? 0 : angle;
}

} // namespace

// Gives an angle above -Pi / 2 and up to Pi / 2, taking off or adding at most one turn, so it
// suits inputs within about one turn of zero. 3 Pi / 4 becomes -Pi / 4 with flipped set.
double VyGeometryTool::getAngleIntoRightHalf(double a, int& flipped) const {
    constexpr double e = FoldTolerance;
    flipped = 0;
    double result;
    // The vertical cases must come before the ranges: an angle a hair above Pi / 2 would otherwise
    // be reversed to point down. Both vertical directions end as Pi / 2, and only the downward one
    // is flipped.
    if (closeTo(a, Pi / 2, e))
        result = Pi / 2;
    else if (closeTo(a, -Pi / 2, e) || closeTo(a, 3 * Pi / 2, e))
        result = Pi / 2, flipped = 1;
    else if (closeTo(a, -3 * Pi / 2, e))
        result = Pi / 2;
    else if (a > -Pi / 2 && a <= Pi / 2)
        result = a;
    else if (a > Pi / 2 && a <= 3 * Pi / 2)
        result = a - Pi, flipped = 1;
    else if (a > 3 * Pi / 2)
        result = a - TwoPi;
    else if (a > -3 * Pi / 2)
        result = a + Pi, flipped = 1;
    else
        result = a + TwoPi;
    return withoutFullTurns(result);
}

// Angles below the reference are reversed by half a turn: -Pi / 4 becomes 3 Pi / 4, and 5 Pi / 4
// becomes 9 Pi / 4, then Pi / 4 once the full turn is taken off.
double VyGeometryTool::getAngleIntoUpperHalf(double a, int& flipped) const {
    constexpr double e = FoldTolerance;
    flipped = 0;
    double result;
    // The full turn set here is brought to 0 by withoutFullTurns below, so a direction against the
    // reference ends up along it.
    if (closeTo(a, Pi, e))
        result = TwoPi, flipped = 1;
    else if (closeTo(a, -Pi, e))
        result = Pi;
    else if (closeTo(a, 0, e))
        result = 0;
    else if (a >= 0 && a < Pi)
        result = a;
    else if (a <= -Pi)
        result = a + TwoPi;
    else
        result = a + Pi, flipped = 1;
    if (result > TwoPi)
        result -= TwoPi;
    result = withoutFullTurns(result);
    return closeTo(result, Pi / 2, e) ? Pi / 2 : result;
}

// Same fold as getAngleIntoRightHalf, but the lower quarter is given as 3 Pi / 2 to TwoPi instead
// of as negative angles: 3 Pi / 4 becomes 7 Pi / 4, flipped.
double VyGeometryTool::getAnglePositiveIntoRightHalf(double a, int& flipped) const {
    constexpr double e = FoldTolerance;
    flipped = 0;
    double b = a < 0 ? a + TwoPi : a;
    if (closeTo(b, Pi / 2, e))
        b = Pi / 2;
    else if (closeTo(b, 3 * Pi / 2, e))
        b = 3 * Pi / 2 + Pi, flipped = 1;
    else if (b > Pi / 2 && b <= 3 * Pi / 2)
        b += Pi, flipped = 1;
    if (b > TwoPi)
        b -= TwoPi;
    return closeTo(b, 0, e) || closeTo(b, TwoPi, e) ? 0 : b;
}

// Only the flag of the fold is used. The vector itself is kept or negated, so a nearly vertical
// direction is not straightened to exactly vertical.
VyCALGeVector3d VyGeometryTool::getRightHalfDirection(VyCALGeVector3d v, VyCALGeVector3d reference,
                                                      int& flipped) const {
    VyCALGeVector3d d = unit(v);
    getAngleIntoRightHalf(getAngleBetween(reference, d, FoldTolerance), flipped);
    return flipped == 1 ? -d : d;
}

VyCALGeVector3d VyGeometryTool::getUpperHalfDirection(VyCALGeVector3d v, VyCALGeVector3d reference,
                                                      int& flipped) const {
    VyCALGeVector3d d = unit(v);
    getAngleIntoUpperHalf(getAngleBetween(reference, d, FoldTolerance), flipped);
    return flipped == 1 ? -d : d;
}

void VyGeometryTool::getRightHalfDirection(VyCALGeVector3d v, VyCALGeVector3d& direction,
                                           VyCALGeVector3d& perpendicular) const {
    int flipped = 0;
    direction = getRightHalfDirection(v, VyCALGeVector3d::kXAxis, flipped);
    perpendicular = unit(quarterTurn(direction));
}

void VyGeometryTool::getUpperHalfDirection(VyCALGeVector3d v, VyCALGeVector3d& direction,
                                           VyCALGeVector3d& perpendicular) const {
    int flipped = 0;
    direction = getUpperHalfDirection(v, VyCALGeVector3d::kXAxis, flipped);
    perpendicular = unit(quarterTurn(direction));
}

// The direction is first folded to the reference's side, so v and -v get the same class and differ
// only in flipped.
VySlopeType VyGeometryTool::getSlopeDirectionType(VyCALGeVector3d v, VyCALGeVector3d reference, int& flipped) const {
    VyCALGeTol tolerance;
    tolerance.setEqualVector(0.001);
    const VyCALGeVector3d p = quarterTurn(reference);
    const VyCALGeVector3d d = getRightHalfDirection(v, reference, flipped);
    if (d.isParallelTo(reference, tolerance))
        return slopeAlong;
    if (d.isParallelTo(p, tolerance))
        return slopeSquare;
    // The dot product is compared with a fixed threshold, which needs unit length on both sides.
    // At 30 degrees t is about 0.866, the near class; at 60 degrees it is 0.5, the far class. The
    // sign of c tells the turning sense.
    reference = unit(reference);
    const double c = reference.crossProduct(d).z, t = reference.dotProduct(d);
    const bool at = closeTo(t, SlopeThreshold, tol(1e-6));
    if (c > 0)
        return at ? slopeCounterClockwiseAt : t > SlopeThreshold ? slopeCounterClockwiseNear : slopeCounterClockwiseFar;
    return at ? slopeClockwiseAt : t > SlopeThreshold ? slopeClockwiseNear : slopeClockwiseFar;
}

VyPosition VyGeometryTool::getOppositeSideFrom(VyPosition side) const {
    switch (side) {
    case posRight: return posLeft;
    case posLeft: return posRight;
    case posBottom: return posTop;
    case posTop: return posBottom;
    case posHorizontal: return posVertical;
    case posVertical: return posHorizontal;
    default: return side;
    }
}

VyCALGePoint3d VyGeometryTool::getMidpointBetween(VyCALGePoint3d p1, VyCALGePoint3d p2) const {
    const VyCALGeVector3d u = unit(p2 - p1);
    return p1 + u * (p1.distanceTo(p2) / 2);
}

// Turns the start point by half the sweep about the arc's own normal, so the result lies on the
// arc whichever way it runs.
VyCALGePoint3d VyGeometryTool::getMidpointBetween(VyCALGePoint3d, VyCALGePoint3d, VyCALGeCircArc3d arc) const {
    const VyCALGePoint3d c = arc.center();
    const double half = getAngleBetween(arc.startPoint() - c, arc.endPoint() - c, arc.normal(), FoldTolerance) / 2;
    return arc.startPoint().rotateBy(half, arc.normal(), c);
}

VyCALGePoint2d VyGeometryTool::getMidpointFrom(WBArray<VyCALGePoint2d>& points, VyCALGePoint2d& minimum,
                                               VyCALGePoint2d& maximum) const {
    // Points that are not finite play no part, and with none left the result is that of no points.
    auto planar = [](const VyCALGePoint2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    // The first finite point seeds both limits, so no artificial start value can leak into them,
    // and finding one ensures that count is above zero at the division.
    const auto first = std::find_if(points.begin(), points.end(), planar);
    if (first == points.end())
        return {0, 0};
    VyCALGePoint2d low = *first, high = *first;
    double x = 0, y = 0;
    int count = 0;
    for (const VyCALGePoint2d& p : points) {
        if (!planar(p))
            continue;
        ++count;
        x += p.x;
        y += p.y;
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    minimum = low;
    maximum = high;
    return {x / count, y / count};
}

// Averages the finite points only; with none, the early return avoids dividing by zero and gives a
// default point.
VyCALGePoint3d VyGeometryTool::getMidpointFrom(WBArray<VyCALGePoint3d>& points) const {
    VyCALGeVector3d sum;
    int count = 0;
    for (const VyCALGePoint3d& p : points)
        if (isFinite(p)) {
            sum += p.asVector();
            ++count;
        }
    if (count == 0)
        return {};
    sum = sum / count;
    return {sum.x, sum.y, sum.z};
}
