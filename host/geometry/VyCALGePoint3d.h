/*
 * Positions, kept apart from displacements: the difference of two points is a vector, a point plus
 * a vector is a point, and two points cannot be added. Distances and rotations are handed to the
 * vector classes through such a difference. `orthoProject` and `transformBy` are only declared
 * here; a caller of them needs the header of the plane or of the matrices, where they are defined.
 */
#pragma once

#include "host/geometry/VyCALGeVector3d.h"

namespace RizuriDA {

// Named in advance because the header that defines the plane includes this one.
class VyCALGePlane;

/// A point in space.
class VyCALGePoint3d {
public:
    double x = 0, y = 0, z = 0;

    constexpr VyCALGePoint3d() = default;
    constexpr VyCALGePoint3d(double x, double y, double z) : x(x), y(y), z(z) {}

    static const VyCALGePoint3d kOrigin;

    double distanceTo(const VyCALGePoint3d& p) const { return (p - *this).length(); }
    // The limit itself counts as equal. Closeness does not carry over: a near b and b near c do
    // not make a near c.
    bool isEqualTo(const VyCALGePoint3d& p, const VyCALGeTol& tol = VyCALGeTol()) const {
        return distanceTo(p) <= tol.equalPoint();
    }
    /// Counter-clockwise about `axis` through `centre` for a positive angle.
    VyCALGePoint3d& rotateBy(double angle, const VyCALGeVector3d& axis, const VyCALGePoint3d& centre = kOrigin) {
        // Turns the offset from the centre, then adds it back. A quarter turn of (2, 0, 0) about z
        // through (1, 0, 0) takes the offset (1, 0, 0) to (0, 1, 0) and gives (1, 1, 0).
        return *this = centre + (*this - centre).rotateBy(angle, axis);
    }
    VyCALGePoint3d& orthoProject(const VyCALGePlane& plane);
    VyCALGePoint3d& transformBy(const VyCALGeMatrix3d& matrix);
    constexpr VyCALGeVector3d asVector() const { return {x, y, z}; }

    constexpr VyCALGePoint3d operator+(const VyCALGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr VyCALGePoint3d operator-(const VyCALGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr VyCALGeVector3d operator-(const VyCALGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    constexpr VyCALGePoint3d& operator+=(const VyCALGeVector3d& v) { return *this = *this + v; }
    constexpr VyCALGePoint3d& operator-=(const VyCALGeVector3d& v) { return *this = *this - v; }
    // Exact, coordinate by coordinate; `isEqualTo` is the comparison with a tolerance.
    constexpr bool operator==(const VyCALGePoint3d&) const = default;
};

// Defined outside the class, since the type is incomplete within its own body.
inline constexpr VyCALGePoint3d VyCALGePoint3d::kOrigin{0, 0, 0};

/// A point in a plane.
class VyCALGePoint2d {
public:
    double x = 0, y = 0;

    constexpr VyCALGePoint2d() = default;
    constexpr VyCALGePoint2d(double x, double y) : x(x), y(y) {}

    double distanceTo(const VyCALGePoint2d& p) const { return (p - *this).length(); }
    VyCALGePoint2d& rotateBy(double angle, const VyCALGePoint2d& centre = VyCALGePoint2d(0, 0)) {
        return *this = centre + (*this - centre).rotateBy(angle);
    }
    VyCALGePoint2d& transformBy(const VyCALGeMatrix2d& matrix);

    constexpr VyCALGePoint2d operator+(const VyCALGeVector2d& v) const { return {x + v.x, y + v.y}; }
    constexpr VyCALGePoint2d operator-(const VyCALGeVector2d& v) const { return {x - v.x, y - v.y}; }
    constexpr VyCALGeVector2d operator-(const VyCALGePoint2d& p) const { return {x - p.x, y - p.y}; }
    constexpr bool operator==(const VyCALGePoint2d&) const = default;
};

} // namespace RizuriDA
