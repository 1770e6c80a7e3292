/*
 * Stores an outline's lines, arcs and circles in plane coordinates and answers questions about
 * them in space at z = 0. Arcs reach the geometry code through `getArc` and then `arcElement`,
 * which turns either orientation into a sweep that is counter-clockwise about the arc's own
 * normal. The bounding box and the search for crossings both rely on that form, and treat the
 * elements by kind: lines, then arcs, then circles.
 */
#include "host/geometry/Vy_Geo.h"

#include <algorithm>
#include <cmath>

namespace RizuriDA {

namespace {

VyCALGePoint3d spatial(const VyCALGePoint2d& p) {
    return {p.x, p.y, 0};
}

// Grows the box in place, so the caller must start it from a point or inside out. A point with one
// bad coordinate is dropped whole.
void widen(VyCALGePoint2d& minimum, VyCALGePoint2d& maximum, double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y))
        return; // has no place in the plane
    minimum = {std::min(minimum.x, x), std::min(minimum.y, y)};
    maximum = {std::max(maximum.x, x), std::max(maximum.y, y)};
}

/// Widens the box by a counter-clockwise arc: its ends and every axis direction that it passes.
void widen(VyCALGePoint2d& minimum, VyCALGePoint2d& maximum, const VyCALGeCircArc3d& arc) {
    const VyCALGePoint3d s = arc.startPoint(), e = arc.endPoint(), c = arc.center();
    widen(minimum, maximum, s.x, s.y);
    widen(minimum, maximum, e.x, e.y);
    const double r = arc.radius();
    // The points where the full circle reaches farthest along each axis. Those on the arc count: a
    // quarter arc from (1, 0) to (0, 1) about the origin keeps the box from 0 to 1, since it does
    // not pass (-1, 0) or (0, -1).
    const VyCALGePoint3d extremes[] = {{c.x + r, c.y, 0}, {c.x, c.y + r, 0}, {c.x - r, c.y, 0}, {c.x, c.y - r, 0}};
    for (const VyCALGePoint3d& p : extremes)
        if (arc.isOn(p))
            widen(minimum, maximum, p.x, p.y);
}

} // namespace

void Vy_Geo::addLine(const VyCALGePoint2d& start, const VyCALGePoint2d& end, int16_t colour) {
    m_lines.push_back({colour, start, end});
}

void Vy_Geo::addArc(const VyCALGePoint2d& centre, const VyCALGePoint2d& start, const VyCALGePoint2d& end,
                    int orientation, int16_t colour) {
    // The start sets the radius, and the end gives only a direction. With the centre at the
    // origin, start (2, 0) and end (0, 5), the stored end is (0, 2).
    const double r = start.distanceTo(centre);
    VyCALGeVector2d towards = end - centre;
    towards.normalize();
    m_arcs.push_back({colour, centre, start, centre + towards * r, orientation});
}

void Vy_Geo::addCircle(const VyCALGePoint2d& centre, double radius, int16_t colour) {
    m_circles.push_back({colour, centre, radius});
}

void Vy_Geo::clear() {
    m_lines.clear();
    m_arcs.clear();
    m_circles.clear();
}

void Vy_Geo::getLine(int index, VyCALGePoint3d& start, VyCALGePoint3d& end) const {
    // `at` throws `std::out_of_range` for a bad index, a negative one included, before either
    // output is written.
    const Line& line = m_lines.at(index);
    start = spatial(line.start);
    end = spatial(line.end);
}

void Vy_Geo::getArc(int index, VyCALGePoint3d& centre, VyCALGeVector3d& normal, VyCALGePoint3d& start,
                    VyCALGePoint3d& end) const {
    const Arc& arc = m_arcs.at(index);
    centre = spatial(arc.centre);
    // An orientation of 0 counts as counter-clockwise.
    normal = {0, 0, arc.orientation < 0 ? -1.0 : 1.0};
    start = spatial(arc.start);
    end = spatial(arc.end);
}

VyCALGeCircArc3d Vy_Geo::arcElement(int index) const {
    VyCALGePoint3d centre, start, end;
    VyCALGeVector3d normal;
    getArc(index, centre, normal, start, end);
    const VyCALGeVector3d reference = start - centre;
    const VyCALGeVector3d towards = end - centre;
    // The sweep about the arc's own normal, from start to end.
    double sweep = std::atan2(reference.crossProduct(towards).dotProduct(normal), reference.dotProduct(towards));
    // `atan2` answers -pi to pi, while the sweep must run forward. Clockwise from (1, 0) to (0, 1)
    // about the origin, the normal is (0, 0, -1), the angle -pi/2, and the sweep 3 pi/2.
    if (sweep < 0)
        sweep += 2 * std::numbers::pi;
    // Angles are measured from the direction of the start point, so the arc begins at 0 and ends
    // at `sweep`.
    return {centre, normal, reference, reference.length(), 0, sweep};
}

bool Vy_Geo::extents(VyCALGePoint2d& minimum, VyCALGePoint2d& maximum) const {
    if (m_lines.empty() && m_arcs.empty() && m_circles.empty())
        return false;
    // The box starts inside out, so the first finite point replaces both corners.
    constexpr double Huge = 1e300;
    VyCALGePoint2d low{Huge, Huge}, high{-Huge, -Huge};
    for (const Line& line : m_lines) {
        widen(low, high, line.start.x, line.start.y);
        widen(low, high, line.end.x, line.end.y);
    }
    for (int k = 0; k < getArcCount(); ++k)
        widen(low, high, arcElement(k));
    for (const Circle& circle : m_circles) {
        // Two opposite corners of the square around the circle are enough to cover it.
        widen(low, high, circle.centre.x - circle.radius, circle.centre.y - circle.radius);
        widen(low, high, circle.centre.x + circle.radius, circle.centre.y + circle.radius);
    }
    minimum = low;
    maximum = high;
    return true;
}

void Vy_Geo::move(double dx, double dy, double) {
    const VyCALGeVector2d by{dx, dy};
    for (Line& line : m_lines) {
        line.start = line.start + by;
        line.end = line.end + by;
    }
    // Centre and ends shift together, which keeps the radius and the sweep.
    for (Arc& arc : m_arcs) {
        arc.centre = arc.centre + by;
        arc.start = arc.start + by;
        arc.end = arc.end + by;
    }
    for (Circle& circle : m_circles)
        circle.centre = circle.centre + by;
}

int Vy_Geo::computeIntersectionPoints(const VyCALGePoint3d& p1, const VyCALGePoint3d& p2, Vy_PointList& crossings,
                                      double tolerance, bool sorted) const {
    // A negative tolerance becomes 0 for the geometry tests.
    const VyCALGeTol tol(std::max(tolerance, 0.0), VyCALGeTol::DefaultVectorTolerance);
    // The probe is flattened onto z = 0, where the outline lies.
    const VyCALGePoint3d a{p1.x, p1.y, 0}, b{p2.x, p2.y, 0};
    const VyCALGeLineSeg3d probe(a, b);
    std::vector<VyCALGePoint3d> found;
    // Keeps the first of several close crossings. A probe through a corner shared by two lines
    // meets both but is listed once. The comparison is strict, so with a tolerance of 0 even
    // identical crossings are listed separately.
    auto take = [&](const VyCALGePoint3d& p) {
        for (const VyCALGePoint3d& q : found)
            if (q.distanceTo(p) < tolerance)
                return;
        found.push_back(p);
    };
    for (const Line& line : m_lines) {
        VyCALGePoint3d x;
        if (VyCALGeLineSeg3d(spatial(line.start), spatial(line.end)).intersectWith(probe, x, tol) == 1)
            take(x);
    }
    auto takeArc = [&](const VyCALGeCircArc3d& arc) {
        // `count` tells how many of the two points were written; the others must not be read.
        int count = 0;
        VyCALGePoint3d x1, x2;
        arc.intersectWith(probe, count, x1, x2, tol);
        if (count > 0)
            take(x1);
        if (count > 1)
            take(x2);
    };
    // Arcs come after lines and before circles. This order decides which of two close crossings
    // survives, and the order of the list when it is not sorted.
    for (int k = 0; k < getArcCount(); ++k)
        takeArc(arcElement(k));
    for (const Circle& circle : m_circles)
        takeArc(VyCALGeCircArc3d(spatial(circle.centre), VyCALGeVector3d::kZAxis, circle.radius));
    // The crossings lie along the probe, so distance from its first end is their order along it.
    // Equal distances keep the order in which they were found.
    if (sorted)
        std::ranges::stable_sort(found, {}, [&](const VyCALGePoint3d& p) { return p.distanceTo(a); });
    // Replaces whatever the caller's list held, also when nothing was found.
    crossings.clear();
    for (const VyCALGePoint3d& p : found)
        crossings.append(p);
    return crossings.getCount();
}

} // namespace RizuriDA
