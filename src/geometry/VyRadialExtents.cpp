/*
 * Keeps a ring sector as a centre, a normal that gives the turning sense and four corners on two
 * arcs, and widens it over points, rectangles, outlines and other extents. m_c0 and m_c1 are the
 * start and end of the first arc, m_c2 and m_c3 those of the second. m_start and m_end lie halfway
 * between the arcs on the two edges; growing reads its angles from them, so they must be kept in
 * step with the corners. Border queries treat bottom and top as the first and second arc, left and
 * right as the start and end edge.
 */
#include "geometry/VyRadialExtents.h"

#include "geometry/GeometryConstants.h"

using namespace geometry;

namespace {

// Shared by the angle measurements here, so that the sweep and the place of a point within it are
// judged alike.
constexpr double AngleTolerance = 0.0001;

VyCALGePoint3d midpoint(const VyCALGePoint3d& a, const VyCALGePoint3d& b) {
    return VyGeometryTool().getMidpointBetween(a, b);
}

} // namespace

double VyRadialExtents::sweep() {
    return VyGeometryTool().getAngleBetween(m_c0 - m_centre, m_c1 - m_centre, m_normal, AngleTolerance);
}

// Begins with no thickness, both arcs lying on one radius. Only the direction of end counts: with
// centre (0, 0) and start (2, 0), an end of (0, 5) becomes (0, 2).
void VyRadialExtents::initialize(VyCALGePoint3d centre, VyCALGePoint3d start, VyCALGePoint3d end, int clockwise) {
    m_centre = flat(centre);
    m_start = flat(start);
    const double r = m_centre.distanceTo(m_start);
    m_end = m_centre + unit(flat(end) - m_centre) * r;
    m_normal = {0, 0, clockwise ? -1.0 : 1.0};
    m_c0 = m_c2 = m_start;
    m_c1 = m_c3 = m_end;
}

// Takes over the angles but collapses both arcs onto the middle radius, unlike copyFrom, which
// keeps the thickness. Other kinds of extents, or null, change nothing.
void VyRadialExtents::initialize(VyExtents* other) {
    auto* radial = dynamic_cast<VyRadialExtents*>(other);
    if (!radial)
        return;
    m_centre = radial->m_centre;
    m_normal = radial->m_normal;
    m_start = radial->m_start;
    m_end = radial->m_end;
    m_c0 = m_c2 = m_start;
    m_c1 = m_c3 = m_end;
}

void VyRadialExtents::initialize() {
    VyExtents::initialize();
    m_centre = m_start = m_end = {};
    m_normal = VyCALGeVector3d::kZAxis;
}

void VyRadialExtents::copyFrom(VyExtents* other) {
    if (auto* radial = dynamic_cast<VyRadialExtents*>(other))
        *this = *radial;
}

// Radii and sweeps are measured from the centre and about the normal, so these have to move
// together with the corners.
void VyRadialExtents::transformBy(VyCALGeMatrix3d& matrix) {
    VyExtents::transformBy(matrix);
    m_centre.transformBy(matrix);
    m_start.transformBy(matrix);
    m_end.transformBy(matrix);
    m_normal.transformBy(matrix);
}

VyExtentsType VyRadialExtents::getType() {
    return extentsRadial;
}

// Reports p's radius and, if p lies outside the sweep, moves the nearer edge to it. first and last
// serve as directions only, so their own radii do not matter.
void VyRadialExtents::checkPoint(VyGeometryTool* tool, VyCALGePoint3d p, double& radius, VyCALGePoint3d& first,
                                 VyCALGePoint3d& last) {
    p.z = first.z = last.z = 0;
    const VyCALGeVector3d s = unit(first - m_centre), e = unit(last - m_centre), q = unit(p - m_centre);
    const double range = tool->getAngleBetween(s, e, m_normal, AngleTolerance);
    const double alpha = tool->getAngleBetween(s, q, m_normal, AngleTolerance);
    radius = m_centre.distanceTo(p);
    if (alpha > range) {
        // This is the middle of the gap left by the sweep. For a sweep of 90 degrees it lies at
        // 225: a point at 300 is nearer the start and moves first, one at 120 moves last.
        if (alpha > (range + TwoPi) / 2)
            first = p;
        else
            last = p;
    }
}

void VyRadialExtents::rebuild(VyCALGeVector3d s, VyCALGeVector3d e, double smallest, double largest) {
    // The first arc is the outer one of a counter-clockwise sector, so that c0 towards c1 and c0 towards c2 turn
    // the way that the width and the height of linear extents do.
    const double first = m_normal.z > 0 ? largest : smallest, second = m_normal.z > 0 ? smallest : largest;
    m_c0 = m_centre + s * first;
    m_c1 = m_centre + e * first;
    m_c2 = m_centre + s * second;
    m_c3 = m_centre + e * second;
    m_start = midpoint(m_c0, m_c2);
    m_end = midpoint(m_c1, m_c3);
}

template <class EachPoint>
void VyRadialExtents::rebuildOver(EachPoint eachPoint) {
    VyGeometryTool tool;
    VyCALGePoint3d first = m_start, last = m_end;
    double smallest = Farthest, largest = -Farthest;
    eachPoint([&](const VyCALGePoint3d& p) {
        if (!isPlanar(p))
            return;
        double radius = 0;
        checkPoint(&tool, p, radius, first, last);
        smallest = std::min(smallest, radius);
        largest = std::max(largest, radius);
    });
    rebuild(unit(first - m_centre), unit(last - m_centre), smallest, largest);
}

// Grows the sector by one point: first the arcs, then the edges, because the edge corners are
// placed with the radii already updated.
void VyRadialExtents::add(VyCALGePoint3d p) {
    if (!isPlanar(p))
        return;
    p.z = 0;
    const VyGeometryTool tool;
    const VyCALGeVector3d s = unit(m_start - m_centre), e = unit(m_end - m_centre), q = unit(p - m_centre);
    const double range = tool.getAngleBetween(s, e, m_normal, AngleTolerance);
    const double alpha = tool.getAngleBetween(s, q, m_normal, AngleTolerance);
    double r1 = firstRadius(), r2 = secondRadius();
    const double rho = m_centre.distanceTo(p);
    // A point moves an arc only if it lies inside both or outside both, and then the nearer one.
    // With equal radii a farther point moves the first arc and a closer one the second: from 2 and
    // 2, radius 3 gives 3 and 2, and radius 1 then gives 3 and 1.
    const bool moveFirst = (rho < r1 && rho < r2 && r2 > r1) || (rho > r1 && rho > r2 && !(r2 > r1));
    const bool moveSecond = (rho < r1 && rho < r2 && !(r2 > r1)) || (rho > r1 && rho > r2 && r2 > r1);
    if (moveFirst) {
        m_c0 = m_centre + s * rho;
        m_c1 = m_centre + e * rho;
        r1 = rho;
    } else if (moveSecond) {
        m_c2 = m_centre + s * rho;
        m_c3 = m_centre + e * rho;
        r2 = rho;
    }
    if (alpha > range) {
        if (alpha > (range + TwoPi) / 2) {
            m_c0 = m_centre + q * r1;
            m_c2 = m_centre + q * r2;
        } else {
            m_c1 = m_centre + q * r1;
            m_c3 = m_centre + q * r2;
        }
    }
    // The next call takes its sweep from these two points, so they must follow the corners.
    m_start = tool.getMidpointBetween(m_c0, m_c2);
    m_end = tool.getMidpointBetween(m_c1, m_c3);
}

void VyRadialExtents::add(Vy_RectAngle& r, bool align) {
    const VyCALGePoint3d corners[] = {r.getDownLeft(), r.getDownRight(), r.getTopLeft(), r.getTopRight()};
    if (!align) {
        for (const VyCALGePoint3d& corner : corners)
            add(corner);
        return;
    }
    rebuildOver([&](const auto& take) {
        for (const VyCALGePoint3d& corner : corners)
            take(corner);
    });
}

void VyRadialExtents::add(VyExtents* other) {
    if (!dynamic_cast<VyLinearExtents*>(other) && !dynamic_cast<VyRadialExtents*>(other))
        return;
    for (const VyCALGePoint3d& corner : cornersOf(*other))
        add(corner);
}

// Sends a ray from this centre through p and returns how often it meets the arc from a to b about
// c. o1 and o2 hold p until a crossing is found, so callers have to go by the count.
int VyRadialExtents::checkIntersection(VyGeometryTool* tool, VyCALGePoint3d p, VyCALGePoint3d c, VyCALGePoint3d a,
                                       VyCALGePoint3d b, VyCALGeVector3d n, VyCALGePoint3d& o1, VyCALGePoint3d& o2) {
    o1 = o2 = p;
    const VyCALGeCircArc3d arc = arcThrough(*tool, c, n, a, b);
    const double radius = arc.radius();
    VyCALGeVector3d w = p - m_centre;
    // With p on the centre there is no direction to take, so the ray is aimed by turning the arc's
    // start direction through half its end angle.
    if (w.length() < tol(1e-6))
        w = (a - c).rotateBy(arc.endAng() / 2, n);
    w = unit(w);
    // Long enough to pass the whole arc, however far its circle lies from this centre.
    const double reach = 2 * radius + m_centre.distanceTo(c);
    const VyCALGeLineSeg3d probe(m_centre, m_centre + w * reach);
    int count = 0;
    arc.intersectWith(probe, count, o1, o2, defaultGeometryTolerance());
    return count;
}

// The end points give a first sector, and the arcs then widen it, since an arc may reach farther
// between its ends than at them.
void VyRadialExtents::setFrom(Vy_Geo* outline) {
    if (!outline)
        return;
    rebuildOver([&](const auto& take) { forEachEndPoint(*outline, take); });
    VyGeometryTool tool;
    for (int k = 0; k < outline->getArcCount(); ++k) {
        VyCALGePoint3d c, a, b;
        VyCALGeVector3d n;
        outline->getArc(k, c, n, a, b);
        if (!isPlanar(c) || !isPlanar(a) || !isPlanar(b))
            continue;
        // Where the arc lies nearest and farthest from the centre.
        VyCALGePoint3d o1, o2;
        // Passing c as the point sends the ray through the arc's own centre, along the line on
        // which its circle is nearest to and farthest from m_centre.
        const int crossings = checkIntersection(&tool, c, c, a, b, n, o1, o2);
        if (crossings > 0)
            add(o1);
        if (crossings == 2)
            add(o2);
        // Where the tangents from the centre touch the arc: its extremes as seen from the centre.
        const double dc = m_centre.distanceTo(c), radius = c.distanceTo(a);
        // Tangents exist only if the centre lies outside the arc's circle.
        if (!(radius * radius < dc * dc))
            continue;
        // The tangent length follows from the right angle at the touching point: distance 5 and
        // radius 3 give 4. A circle of that radius about m_centre meets the arc's circle exactly
        // at the touching points.
        const double t = std::sqrt(dc * dc - radius * radius);
        if (!(t > tol(1e-6)))
            continue;
        const VyCALGeCircArc3d touching(m_centre, m_normal, t);
        const VyCALGeCircArc3d arc = arcThrough(tool, c, n, a, b);
        int count = 0;
        VyCALGePoint3d t1, t2;
        if (arc.intersectWith(touching, count, t1, t2, defaultGeometryTolerance()) == 1 && count > 0) {
            add(t1);
            if (count == 2)
                add(t2);
        }
    }
}

// Testing the two arcs is enough, as the straight edges between them end in the arcs' own end
// points and cannot reach farther than those.
double VyRadialExtents::getMaxDistanceTo(VyCALGePoint3d p, VyCALGeVector3d d) {
    const VyGeometryTool tool;
    const double range = sweep();
    const VyCALGeCircArc3d first(m_centre, m_normal, m_c0 - m_centre, firstRadius(), 0, range);
    const VyCALGeCircArc3d second(m_centre, m_normal, m_c0 - m_centre, secondRadius(), 0, range);
    return std::max(
        {0.0, tool.getDistanceBetween(p, first, d, checkFar), tool.getDistanceBetween(p, second, d, checkFar)});
}

// All four reaches are measured from m_c0, which belongs to the sector, so the cut at 0 in
// getMaxDistanceTo loses nothing. For a counter-clockwise quarter ring about (0, 0) with outer
// radius 2 and m_c0 at (2, 0), d along x gives a box from (0, 0) to (2, 2).
void VyRadialExtents::getBoundingBox(Vy_RectAngle& r, VyCALGeVector3d d) {
    const VyCALGeVector3d a = unit(d), b = unit(quarterTurn(d));
    auto reach = [&](const VyCALGeVector3d& x) { return getMaxDistanceTo(m_c0, x); };
    const double ahead = reach(a), behind = reach(-a), above = reach(b), below = reach(-b);
    r.setDownLeft(m_c0 - a * behind - b * below);
    r.setDownRight(m_c0 + a * ahead - b * below);
    r.setTopRight(m_c0 + a * ahead + b * above);
    r.setTopLeft(m_c0 - a * behind + b * above);
}

// The box follows the chord between the two edges, not the axes of the plane.
void VyRadialExtents::getBoundingBox(Vy_RectAngle& r) {
    getBoundingBox(r, m_end - m_start);
}

namespace {

void normalizeFrame(VyCALGeVector3d& a, VyCALGeVector3d& b) {
    a = unit(a);
    b = unit(b);
}

} // namespace

// b runs from the first arc to the second and a along the arc, both taken at the start edge and
// turned by the fraction s of the sweep. With m_c0 at (3, 0), m_c2 at (1, 0) and s = 0, b is (-1,
// 0) and a is (0, 1), the counter-clockwise way.
void VyRadialExtents::getBorderDirection(double s, VyCALGeVector3d& a, VyCALGeVector3d& b) {
    b = m_c2 - m_c0;
    a = VyCALGeVector3d(b).rotateBy(-Pi / 2, VyCALGeVector3d::kZAxis);
    const double angle = s * sweep();
    a.rotateBy(angle, m_normal);
    b.rotateBy(angle, m_normal);
    normalizeFrame(a, b);
}

void VyRadialExtents::getBorderDirection(VyCALGePoint3d p, VyCALGeVector3d& a, VyCALGeVector3d& b) {
    p.z = 0;
    b = m_c2 - m_c0;
    a = VyCALGeVector3d(b).rotateBy(-Pi / 2, VyCALGeVector3d::kZAxis);
    const double angle = VyGeometryTool().getAngleBetween(m_c2 - m_c0, p - m_centre, m_normal, AngleTolerance);
    a.rotateBy(angle, m_normal);
    b.rotateBy(angle, m_normal);
    normalizeFrame(a, b);
}

// The two edges have their own radial b; other positions get the frame of the chord from start to
// end.
void VyRadialExtents::getBorderDirection(VyPosition edge, VyCALGeVector3d& a, VyCALGeVector3d& b) {
    if (edge == posLeft || edge == posRight) {
        b = edge == posLeft ? m_c2 - m_c0 : m_c3 - m_c1;
        a = VyCALGeVector3d(b).rotateBy(-Pi / 2, VyCALGeVector3d::kZAxis);
    } else {
        a = m_end - m_start;
        b = quarterTurn(a);
    }
    normalizeFrame(a, b);
}

// Combines the radius of q with a direction: that of p for bottom, top and vertical, that of an
// edge for left and right.
VyCALGePoint3d VyRadialExtents::getBorderPoint(VyCALGePoint3d p, VyCALGePoint3d q, VyPosition side) {
    p.z = 0;
    const double radius = m_centre.distanceTo(q);
    switch (side) {
    case posBottom:
    case posTop:
    case posVertical: return m_centre + unit(p - m_centre) * radius;
    case posLeft: return m_centre + unit(m_c0 - m_centre) * radius;
    case posRight: return m_centre + unit(m_c1 - m_centre) * radius;
    default: return m_centre;
    }
}

// Bottom and top move p along its ray onto an arc; left and right turn it onto an edge at its own
// radius.
VyCALGePoint3d VyRadialExtents::getBorderPoint(VyCALGePoint3d p, VyPosition side) {
    p.z = 0;
    switch (side) {
    case posBottom: return m_centre + unit(p - m_centre) * firstRadius();
    case posTop: return m_centre + unit(p - m_centre) * secondRadius();
    case posLeft: return m_centre + unit(m_c0 - m_centre) * (p - m_centre).length();
    case posRight: return m_centre + unit(m_c1 - m_centre) * (p - m_centre).length();
    default: return m_centre;
    }
}

// s is the fraction of the sweep and t the way from the first radius to the second, which may run
// inwards: radii 3 and 1 with t = 0.25 give 2.5.
VyCALGePoint3d VyRadialExtents::getBorderPoint(double s, double t) {
    const double r1 = firstRadius(), r2 = secondRadius();
    const double radius = r1 + t * (r2 - r1);
    const VyCALGeVector3d direction = unit((m_c0 - m_centre).rotateBy(s * sweep(), m_normal));
    return m_centre + direction * radius;
}

// The middle has to be asked for by posMiddle here; another value for b gives radius 0 and thus
// the centre.
VyCALGePoint3d VyRadialExtents::getBorderPoint(VyPosition a, VyPosition b) {
    VyCALGeVector3d direction;
    if (a == posRight)
        direction = m_c1 - m_centre;
    else if (a == posLeft)
        direction = m_c0 - m_centre;
    else if (a == posMiddle)
        direction = (m_c0 - m_centre).rotateBy(sweep() / 2, m_normal);
    const double r1 = firstRadius(), r2 = secondRadius();
    const double radius = b == posBottom ? r1 : b == posTop ? r2 : b == posMiddle ? (r1 + r2) / 2 : 0;
    return m_centre + unit(direction) * radius;
}

// The tolerance has no influence here, unlike with linear extents; a point exactly on an edge or
// arc counts as within.
VyPosition VyRadialExtents::getBorderSide(VyCALGePoint3d p, VyPosition axis, VyPosition& where, double) {
    p.z = 0;
    where = posBoth;
    const VyGeometryTool tool;
    if (axis == posHorizontal) {
        const double range = sweep();
        const double alpha = tool.getAngleBetween(m_c0 - m_centre, p - m_centre, m_normal, AngleTolerance);
        if (alpha >= 0 && alpha <= range) {
            where = posWithin;
            return alpha < range / 2 ? posLeft : posRight;
        }
        // Outside the sweep the smaller gap decides: for a sweep of 90 degrees, a point at 300 is
        // 60 before the start and 210 after the end, so it belongs to posLeft.
        const double before = tool.getAngleBetween(p - m_centre, m_c0 - m_centre, m_normal, AngleTolerance);
        const double after = tool.getAngleBetween(m_c1 - m_centre, p - m_centre, m_normal, AngleTolerance);
        where = posBeyond;
        return after > before ? posLeft : posRight;
    }
    const double rho = m_centre.distanceTo(p), r1 = firstRadius(), r2 = secondRadius();
    const double m = (r1 + r2) / 2;
    // Either arc may be the outer one, so what counts as beyond depends on their order. With radii
    // 3 and 1 a distance of 2.5 is bottom and within, 3.5 bottom and beyond, 0.5 top and beyond.
    if (r1 > r2) {
        if (rho > m) {
            where = rho > r1 ? posBeyond : posWithin;
            return posBottom;
        }
        where = rho < r2 ? posBeyond : posWithin;
        return posTop;
    }
    if (rho < m) {
        where = rho < r1 ? posBeyond : posWithin;
        return posBottom;
    }
    where = rho > r2 ? posBeyond : posWithin;
    return posTop;
}

// This is the centre of the arcs, which usually lies outside the region, not the middle of the
// region as with linear extents.
VyCALGePoint3d VyRadialExtents::getCenterPoint() {
    return m_centre;
}

VyCALGeVector3d VyRadialExtents::getNormal() {
    return m_normal;
}

// Positions other than top and bottom give the arc halfway between the two. Its angles count from
// the start edge, hence 0 to the sweep.
VyCALGeCircArc3d VyRadialExtents::getBorderArc(VyPosition side) {
    const double r1 = firstRadius(), r2 = secondRadius();
    const double radius = side == posTop ? r2 : side == posBottom ? r1 : (r1 + r2) / 2;
    return {m_centre, m_normal, m_c0 - m_centre, radius, 0, sweep()};
}
