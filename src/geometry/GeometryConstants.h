#pragma once
// What the geometry sources share: the load-time constants and the small steps that every one of them takes.

#include "geometry/VyGeometryTool.h"
#include "host/drawing/WorkingDrawing.h"
#include "host/geometry/VyCALGeCircArc3d.h"

#include <cmath>
#include <numbers>

namespace geometry {

using namespace RizuriDA;

inline constexpr double Pi = std::numbers::pi;
inline constexpr double TwoPi = 2 * std::numbers::pi;
/// Where a search for the smallest or the largest value starts.
inline constexpr double Farthest = 10000000;

/// A length in the working drawing's unit, taken afresh each time.
inline double tol(double length) {
    return getDimensionTol(length);
}

inline VyCALGeVector3d unit(VyCALGeVector3d v) {
    return v.normalize(defaultGeometryTolerance());
}

inline VyCALGePoint3d flat(VyCALGePoint3d p) {
    p.z = 0;
    return p;
}
inline VyCALGeVector3d flat(VyCALGeVector3d v) {
    v.z = 0;
    return v;
}

inline VyCALGeVector3d quarterTurn(VyCALGeVector3d v) {
    return v.rotateBy(Pi / 2, VyCALGeVector3d::kZAxis);
}

/// Whether x and y are numbers and finite: a point that is not has no place in the plane, and is refused
/// wherever points are stored, ordered or tested.
inline bool isPlanar(const VyCALGePoint3d& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
inline bool isFinite(const VyCALGePoint3d& p) {
    return isPlanar(p) && std::isfinite(p.z);
}
inline bool hasFiniteCorners(const Vy_RectAngle& r) {
    return isFinite(r.getDownLeft()) && isFinite(r.getDownRight()) && isFinite(r.getTopLeft()) &&
           isFinite(r.getTopRight());
}

/// Whether a direction has no length in the plane: too short for `unit` or `Along` to give it one.
inline bool isNullInPlane(const VyCALGeVector3d& v) {
    // The default tolerance's, which `unit` and `Along` normalise with.
    constexpr double shortest = VyCALGeTol().equalVector();
    return !(v.x * v.x + v.y * v.y > shortest * shortest);
}

/// The directions of a rectangle's sides: u from DL towards DR, v from DL towards TL.
struct SideFrame {
    VyCALGeVector3d u, v;
};

/// The sides' directions as given, unless one has no length in the plane: it then takes the unit direction square
/// to the other, so that a rectangle of no width or no height is the segment that it is, with a side across it of
/// length 0. A rectangle of no size at all is a point, framed by the drawing's axes.
inline SideFrame sideFrame(const VyCALGeVector3d& u, const VyCALGeVector3d& v) {
    const bool noU = isNullInPlane(u), noV = isNullInPlane(v);
    if (noU && noV)
        return {VyCALGeVector3d::kXAxis, VyCALGeVector3d::kYAxis};
    if (noV)
        return {u, unit({-u.y, u.x, 0})};
    if (noU)
        return {unit({v.y, -v.x, 0}), v};
    return {u, v};
}
inline SideFrame sideFrame(const Vy_RectAngle& r) {
    return sideFrame(r.getDownRight() - r.getDownLeft(), r.getTopLeft() - r.getDownLeft());
}
/// Whether the rectangle lacks a width or a height in the plane.
inline bool isFlat(const Vy_RectAngle& r) {
    return isNullInPlane(r.getDownRight() - r.getDownLeft()) || isNullInPlane(r.getTopLeft() - r.getDownLeft());
}

inline VyCALGePoint3d centreOf(const Vy_RectAngle& r) {
    const VyCALGePoint3d a = r.getDownLeft(), b = r.getTopRight();
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

/// Visits the start and end point of every line of the outline.
template <class Visit>
void forEachLineEndPoint(const Vy_Geo& outline, Visit visit) {
    for (int k = 0; k < outline.getLineCount(); ++k) {
        VyCALGePoint3d start, end;
        outline.getLine(k, start, end);
        visit(start);
        visit(end);
    }
}

/// Visits the start and end point of every line of the outline, then of every arc.
template <class Visit>
void forEachEndPoint(const Vy_Geo& outline, Visit visit) {
    forEachLineEndPoint(outline, visit);
    for (int k = 0; k < outline.getArcCount(); ++k) {
        VyCALGePoint3d centre, start, end;
        VyCALGeVector3d normal;
        outline.getArc(k, centre, normal, start, end);
        visit(start);
        visit(end);
    }
}

/// An arc from `start` about `centre` to the direction of `end`, counter-clockwise about the normal: how an
/// outline's arc element is measured.
inline VyCALGeCircArc3d arcThrough(const VyGeometryTool& tool, VyCALGePoint3d centre, VyCALGeVector3d normal,
                                   VyCALGePoint3d start, VyCALGePoint3d end) {
    const double sweep = tool.getAngleBetween(start - centre, end - centre, normal, 0.0001);
    return {centre, normal, start - centre, centre.distanceTo(start), 0, sweep};
}

/// The along distance from a to b over d.
inline double along(const VyGeometryTool& tool, VyCALGePoint3d a, VyCALGePoint3d b, VyCALGeVector3d d) {
    return tool.getDistanceBetween(a, b, d, 1);
}

/// The along distance over one direction, measured many times: the same arithmetic as the tool's directed
/// distance, with the direction made unit length once.
class Along {
public:
    explicit Along(VyCALGeVector3d d) : m_n(d.x, d.y) { m_n.normalize(defaultGeometryTolerance()); }
    /// Over a direction in the plane that an Along made unit length before.
    static Along ofUnit(VyCALGeVector2d n) {
        Along over;
        over.m_n = n;
        return over;
    }
    VyCALGeVector2d unitInPlane() const { return m_n; }
    double operator()(const VyCALGePoint3d& a, const VyCALGePoint3d& b) const {
        return (b.x - a.x) * m_n.x + (b.y - a.y) * m_n.y;
    }

private:
    Along() = default;

    VyCALGeVector2d m_n;
};

} // namespace geometry
