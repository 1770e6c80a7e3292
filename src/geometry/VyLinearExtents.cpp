/*
 * Keeps a rectangle of any slope in the plane as four corners and grows it until it covers what is
 * added. An initialize call seeds a tiny square that carries little more than a place and a slope.
 * Adding a point then pushes the sides outwards, while setFrom replaces the corners outright.
 * Width runs from m_c0 to m_c1 and height from m_c0 to m_c2; the border queries read their
 * directions from these differences, so the corner order has to survive each change.
 */
#include "geometry/GeometryConstants.h"
#include "geometry/VyExtents.h"
#include "geometry/VyRadialExtents.h"

#include <cstring>

using namespace geometry;

namespace {

// The running minima start here and the maxima at the negative, so the first distance measured
// replaces both as long as its size is below this value.
constexpr double OutlineStart = 1000000000;

} // namespace

// Expects a and b at unit length, since they are scaled by tol directly. The first corner lies
// half a side back both ways, which keeps m in the middle. The sides must not be zero long,
// because later calls read the slope from the corner differences.
void VyLinearExtents::seedSquare(VyCALGePoint3d m, VyCALGeVector3d a, VyCALGeVector3d b) {
    const double e = tol(0.5), s = tol(1.0);
    m_c0 = m - a * e;
    m_c0 = m_c0 - b * e;
    m_c1 = m_c0 + a * s;
    m_c2 = m_c0 + b * s;
    m_c3 = m_c1 + b * s;
}

// Only p1 gives the place; p2 and p3 merely give the direction of the width. If one of the three
// is rejected, the corners stay as they were.
void VyLinearExtents::initialize(VyCALGePoint3d p1, VyCALGePoint3d p2, VyCALGePoint3d p3, int) {
    if (!isPlanar(p1) || !isPlanar(p2) || !isPlanar(p3))
        return;
    const VyCALGeVector3d along = flat(p3) - flat(p2);
    seedSquare(flat(p1), unit(along), unit(quarterTurn(along)));
}

void VyLinearExtents::initialize(VyCALGePoint3d p, VyCALGeVector3d d) {
    if (!isPlanar(p) || !std::isfinite(d.x) || !std::isfinite(d.y))
        return;
    VyCALGeVector3d a, b;
    VyGeometryTool().getRightHalfDirection(flat(d), a, b);
    seedSquare(flat(p), a, b);
}

// Takes over the middle and the slope of the other's box but not its size, so the other still has
// to be added if it is to be covered.
void VyLinearExtents::initialize(VyExtents* other) {
    if (!other)
        return;
    Vy_RectAngle r;
    other->getBoundingBox(r);
    const VyCALGePoint3d dl = r.getDownLeft(), tr = r.getTopRight();
    const VyCALGePoint3d m{(tr.x + dl.x) / 2, (tr.y + dl.y) / 2, (tr.z + dl.z) / 2};
    if (!isPlanar(m))
        return;
    const SideFrame frame = sideFrame(r);
    seedSquare(m, unit(frame.u), unit(frame.v));
}

// Straight sides cannot hold arcs, so radial extents are taken over as their bounding box.
void VyLinearExtents::copyFrom(VyExtents* other) {
    if (dynamic_cast<VyRadialExtents*>(other)) {
        Vy_RectAngle r;
        other->getBoundingBox(r);
        setFrom(r);
        return;
    }
    VyExtents::copyFrom(other);
}

VyExtentsType VyLinearExtents::getType() {
    return extentsLinear;
}

void VyLinearExtents::setFrom(Vy_RectAngle& r) {
    if (!hasFiniteCorners(r))
        return;
    m_c0 = r.getDownLeft();
    m_c1 = r.getDownRight();
    m_c2 = r.getTopLeft();
    m_c3 = r.getTopRight();
}

// Fits the rectangle round the outline at its present slope. The old size plays no part: the old
// middle m is only the origin from which the extremes along a and b are measured.
void VyLinearExtents::setFrom(Vy_Geo* outline) {
    if (!outline)
        return;
    const VyGeometryTool tool;
    const SideFrame frame = sideFrame(m_c1 - m_c0, m_c2 - m_c0);
    const VyCALGeVector3d a = unit(frame.u), b = unit(frame.v);
    const VyCALGePoint3d m = tool.getMidpointBetween(m_c0, m_c3);
    const Along overA(a), overB(b);
    double minA = OutlineStart, minB = OutlineStart, maxA = -OutlineStart, maxB = -OutlineStart;
    // An element that is not finite is left out, as it has no place in the plane.
    auto take = [&](const VyCALGePoint3d& q) {
        if (!isPlanar(q))
            return;
        minA = std::min(minA, overA(m, q));
        maxA = std::max(maxA, overA(m, q));
        minB = std::min(minB, overB(m, q));
        maxB = std::max(maxB, overB(m, q));
    };
    forEachLineEndPoint(*outline, take);
    for (int k = 0; k < outline->getArcCount(); ++k) {
        VyCALGePoint3d centre, start, end;
        VyCALGeVector3d normal;
        outline->getArc(k, centre, normal, start, end);
        if (!isPlanar(centre) || !isPlanar(start) || !isPlanar(end))
            continue;
        const VyCALGeCircArc3d arc = arcThrough(tool, centre, normal, start, end);
        // The ends of an arc are not enough, as it can bulge past them: a half circle from (1, 0)
        // over (0, 1) to (-1, 0) has both ends at height 0 but reaches height 1.
        minA = std::min(minA, tool.getDistanceBetween(m, arc, a, checkNear));
        maxA = std::max(maxA, tool.getDistanceBetween(m, arc, a, checkFar));
        minB = std::min(minB, tool.getDistanceBetween(m, arc, b, checkNear));
        maxB = std::max(maxB, tool.getDistanceBetween(m, arc, b, checkFar));
    }
    m_c0 = m + a * minA + b * minB;
    m_c1 = m + a * maxA + b * minB;
    m_c2 = m + a * minA + b * maxB;
    m_c3 = m + a * maxA + b * maxB;
}

// With corners from (0, 0) to (2, 1), the point (3, -1) moves m_c1 to (3, -1), m_c3 to (3, 1) and
// m_c0 to (0, -1), while m_c2 stays. A point inside moves nothing.
void VyLinearExtents::addAsLinear(VyCALGePoint3d p) {
    if (!isPlanar(p))
        return;
    p.z = 0;
    const SideDirections& sides = sideDirections();
    const VyCALGeVector3d a = sides.a, b = sides.b;
    // The along distance over -a is the one over a with its sign turned, to the last bit, so each direction is
    // made unit length in the plane once.
    const Along overA = Along::ofUnit(sides.planeA), overB = Along::ofUnit(sides.planeB);
    // Overshoots up to this size are ignored, so rounding noise on a side does not shift the
    // corners, and the directions kept in m_sides stay usable.
    const double t = tol(1e-6);
    // Each corner is pushed out along its two outward directions, the second push from where the first left it.
    auto push = [&](VyCALGePoint3d& corner, const Along& over, double sense, const VyCALGeVector3d& d) {
        const double e = sense * over(corner, p);
        if (e > t)
            corner = corner + d * e;
    };
    const VyCALGeVector3d minusA = -a, minusB = -b;
    push(m_c0, overA, -1, minusA);
    push(m_c0, overB, -1, minusB);
    push(m_c1, overA, 1, a);
    push(m_c1, overB, -1, minusB);
    push(m_c2, overA, -1, minusA);
    push(m_c2, overB, 1, b);
    push(m_c3, overA, 1, a);
    push(m_c3, overB, 1, b);
}

// Reuses the directions while the three corners they come from are bitwise the same. Code that
// moves a corner therefore needs no call to reset them; the next comparison fails and they are
// made anew.
const VyLinearExtents::SideDirections& VyLinearExtents::sideDirections() {
    const VyCALGePoint3d corners[3] = {m_c0, m_c1, m_c2};
    if (m_sides.made && std::memcmp(m_sides.from, corners, sizeof corners) == 0)
        return m_sides;
    const SideFrame frame = sideFrame(m_c1 - m_c0, m_c2 - m_c0);
    m_sides.a = unit(frame.u);
    m_sides.b = unit(frame.v);
    m_sides.planeA = Along(m_sides.a).unitInPlane();
    m_sides.planeB = Along(m_sides.b).unitInPlane();
    std::memcpy(m_sides.from, corners, sizeof corners);
    m_sides.made = true;
    return m_sides;
}

void VyLinearExtents::add(VyCALGePoint3d p) {
    addAsLinear(p);
}

void VyLinearExtents::addAsLinear(Vy_RectAngle& r, bool align) {
    if (!align) {
        for (const VyCALGePoint3d& corner : {r.getDownLeft(), r.getDownRight(), r.getTopLeft(), r.getTopRight()})
            add(corner);
        return;
    }
    // Only the present side directions enter the alignment, and the outcome replaces the corners
    // instead of pushing them out.
    Vy_RectAngle t = r;
    VyGeometryTool().alignRectangleExtents(t, m_c1 - m_c0, m_c2 - m_c0, t);
    setFrom(t);
}

void VyLinearExtents::add(Vy_RectAngle& r, bool align) {
    addAsLinear(r, align);
}

void VyLinearExtents::add(VyExtents* other) {
    if (dynamic_cast<VyLinearExtents*>(other)) {
        for (const VyCALGePoint3d& corner : cornersOf(*other))
            add(corner);
        return;
    }
    if (!dynamic_cast<VyRadialExtents*>(other))
        return;
    const SideFrame frame = sideFrame(m_c1 - m_c0, m_c2 - m_c0);
    const VyCALGeVector3d a = unit(frame.u), b = unit(frame.v);
    // Pairs each corner with its two outward directions, fixed before the loop so that corners
    // moved on the way do not alter them.
    const struct {
        VyCALGePoint3d VyExtents::*corner;
        VyCALGeVector3d da, db;
    } outward[] = {{&VyLinearExtents::m_c0, -a, -b},
                   {&VyLinearExtents::m_c1, a, -b},
                   {&VyLinearExtents::m_c2, -a, b},
                   {&VyLinearExtents::m_c3, a, b}};
    for (const auto& o : outward) {
        const VyCALGePoint3d c = this->*o.corner;
        // Both distances are at least 0, so the point added never lies inwards of its corner.
        const double x = other->getMaxDistanceTo(c, o.da), y = other->getMaxDistanceTo(c, o.db);
        add(c + o.da * x + o.db * y);
    }
}

void VyLinearExtents::getBoundingBox(Vy_RectAngle& r) {
    r.set(m_c0, m_c1, m_c2, m_c3);
}

void VyLinearExtents::getBoundingBox(Vy_RectAngle& r, VyCALGeVector3d d) {
    getBoundingBox(r);
    VyGeometryTool().alignRectangleExtents(r, d, r);
}

double VyLinearExtents::getMaxDistanceTo(VyCALGePoint3d p, VyCALGeVector3d d) {
    const Along over(d);
    return std::max({0.0, over(p, m_c0), over(p, m_c1), over(p, m_c2), over(p, m_c3)});
}

// The sides are straight, so the directions are the same everywhere and the position passed to the
// overloads has no effect.
void VyLinearExtents::getBorderDirection(double, VyCALGeVector3d& a, VyCALGeVector3d& b) {
    const SideFrame frame = sideFrame(m_c1 - m_c0, m_c2 - m_c0);
    a = unit(frame.u);
    b = unit(frame.v);
}

void VyLinearExtents::getBorderDirection(VyCALGePoint3d, VyCALGeVector3d& a, VyCALGeVector3d& b) {
    getBorderDirection(0.0, a, b);
}

void VyLinearExtents::getBorderDirection(VyPosition, VyCALGeVector3d& a, VyCALGeVector3d& b) {
    getBorderDirection(0.0, a, b);
}

VyCALGePoint3d VyLinearExtents::getBorderPoint(VyCALGePoint3d p, VyCALGePoint3d, VyPosition side) {
    return getBorderPoint(p, side);
}

// Slides p squarely onto the line of the side without clamping it to the side's ends: between (0,
// 0) and (4, 2), the point (1, 5) goes to (4, 5) for posRight.
VyCALGePoint3d VyLinearExtents::getBorderPoint(VyCALGePoint3d p, VyPosition side) {
    p.z = 0;
    const auto [u, v] = sideFrame(m_c1 - m_c0, m_c2 - m_c0);
    switch (side) {
    case posRight: return p + unit(u) * Along(u)(p, m_c3);
    case posLeft: return p + unit(u) * Along(u)(p, m_c0);
    case posBottom: return p + unit(v) * Along(v)(p, m_c0);
    case posTop: return p + unit(v) * Along(v)(p, m_c3);
    default: return p;
    }
}

// s and t are fractions of width and height from m_c0, so 0.25 and 0.5 on a 4 by 2 rectangle give
// 1 along and 1 up. Values outside 0 to 1 land outside.
VyCALGePoint3d VyLinearExtents::getBorderPoint(double s, double t) {
    const double w = m_c0.distanceTo(m_c1), h = m_c0.distanceTo(m_c2);
    return m_c0 + unit(m_c1 - m_c0) * (w * s) + unit(m_c2 - m_c0) * (h * t);
}

VyCALGePoint3d VyLinearExtents::getBorderPoint(VyPosition a, VyPosition b) {
    const double w = m_c0.distanceTo(m_c1), h = m_c0.distanceTo(m_c2);
    VyCALGePoint3d p = getCenterPoint();
    const VyCALGeVector3d u = unit(m_c1 - m_c0), v = unit(m_c2 - m_c0);
    if (a == posRight)
        p = p + u * (w / 2);
    else if (a == posLeft)
        p = p + u * (-w / 2);
    if (b == posBottom)
        p = p + v * (-h / 2);
    else if (b == posTop)
        p = p + v * (h / 2);
    return p;
}

// Picks the side on p's half, the exact middle counting as right or top. e is how far p lies
// outside that side, negative inside. With a width from 0 to 4 and a tolerance of 0.1, 3.95 gives
// e = -0.05 and is already posBeyond, while 3.5 is posWithin.
VyPosition VyLinearExtents::getBorderSide(VyCALGePoint3d p, VyPosition axis, VyPosition& where, double tolerance) {
    p.z = 0;
    where = posBoth;
    const VyCALGePoint3d m = getCenterPoint();
    VyPosition side;
    double e;
    const SideFrame frame = sideFrame(m_c1 - m_c0, m_c2 - m_c0);
    if (axis == posHorizontal) {
        const Along over(frame.u);
        if (over(p, m) > 0)
            side = posLeft, e = over(p, m_c0);
        else
            side = posRight, e = over(m_c1, p);
    } else {
        const Along over(frame.v);
        if (over(p, m) > 0)
            side = posBottom, e = over(p, m_c0);
        else
            side = posTop, e = over(m_c2, p);
    }
    where = e > -tolerance ? posBeyond : posWithin;
    return side;
}

VyCALGePoint3d VyLinearExtents::getCenterPoint() {
    return {(m_c0.x + m_c3.x) / 2, (m_c0.y + m_c3.y) / 2, (m_c0.z + m_c3.z) / 2};
}

VyCALGeVector3d VyLinearExtents::getNormal() {
    return VyCALGeVector3d::kZAxis;
}
