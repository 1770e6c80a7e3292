/*
 * Vector arithmetic in space and in the plane, on which the points and matrices are built.
 * Rotations take their cosine and sine from one shared function, which keeps quarter turns free of
 * rounding. Tests of direction compare against the product of the two lengths, so the size of the
 * vectors does not matter, while tests of equality and null length use the tolerance as a plain
 * length. Members named as verbs, such as `normalize` and `rotateBy`, change the vector in place
 * and return it; `normal` and `rotatedBy` work on a copy.
 */
#pragma once

#include "host/geometry/VyCALGeTol.h"

#include <cmath>
#include <numbers>

namespace RizuriDA {

class VyCALGeMatrix3d;
class VyCALGeMatrix2d;

/// The cosine and sine of an angle, exact at every quarter turn, so that a direction turned by pi/2 stays on its
/// axis and square to the one it came from.
inline void exactCosSin(double angle, double& cosine, double& sine) {
    constexpr double quarter = std::numbers::pi / 2;
    // The nearest whole number of quarter turns, negative for a negative angle.
    const double turns = std::nearbyint(angle / quarter);
    // The margin grows with the angle, as the rounding error of a double does. By 1e15 quarter
    // turns it is about 0.63 radians, close to the 0.785 that is the farthest an angle can lie
    // from a quarter turn, so nearly everything would match; hence the upper bound. An infinite or
    // NaN angle fails the first test and falls through to the library functions.
    if (std::abs(angle - turns * quarter) <= 4e-16 * std::max(1.0, std::abs(angle)) && std::abs(turns) < 1e15) {
        static constexpr double cosines[] = {1, 0, -1, 0};
        static constexpr double sines[] = {0, 1, 0, -1};
        // `fmod` keeps the sign, giving -3 to 3; adding 4 before the final remainder makes the
        // index 0 to 3. For -pi/2, `turns` is -1 and the index 3, hence cosine 0 and sine -1.
        const int k = static_cast<int>(std::fmod(turns, 4.0) + 4) % 4;
        cosine = cosines[k];
        sine = sines[k];
        return;
    }
    cosine = std::cos(angle);
    sine = std::sin(angle);
}

/// A direction or displacement in space.
class VyCALGeVector3d {
public:
    double x = 0, y = 0, z = 0;

    constexpr VyCALGeVector3d() = default;
    constexpr VyCALGeVector3d(double x, double y, double z) : x(x), y(y), z(z) {}

    // `kIdentity` is the null vector: adding it changes nothing.
    static const VyCALGeVector3d kXAxis, kYAxis, kZAxis, kIdentity;

    // The squares overflow to infinity for components beyond about 1e154; `normalize` then leaves
    // the vector alone.
    double length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr double lengthSqrd() const { return x * x + y * y + z * z; }
    constexpr double dotProduct(const VyCALGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    /// Right-handed.
    constexpr VyCALGeVector3d crossProduct(const VyCALGeVector3d& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    /// 0 to pi.
    double angleTo(const VyCALGeVector3d& v) const { return std::atan2(crossProduct(v).length(), dotProduct(v)); }

    /// In place to unit length. A vector not longer than the tolerance's vector tolerance stays as it is.
    VyCALGeVector3d& normalize(const VyCALGeTol& tol = VyCALGeTol()) {
        const double l = length();
        // Dividing by an infinite length would turn finite components into 0 and infinite ones
        // into NaN. A NaN length fails the first comparison.
        if (l > tol.equalVector() && std::isfinite(l)) {
            x /= l;
            y /= l;
            z /= l;
        }
        return *this;
    }
    // Not unit length for a vector within the tolerance: (1e-11, 0, 0) comes back unchanged under
    // the default.
    VyCALGeVector3d normal(const VyCALGeTol& tol = VyCALGeTol()) const { return VyCALGeVector3d(*this).normalize(tol); }
    bool isZeroLength(const VyCALGeTol& tol = VyCALGeTol()) const { return length() <= tol.equalVector(); }

    /// Counter-clockwise about `axis` for a positive angle.
    VyCALGeVector3d& rotateBy(double angle, const VyCALGeVector3d& axis) {
        double c, s;
        exactCosSin(angle, c, s);
        // Works on a copy of the axis, so the vector may be turned about itself although it is
        // overwritten below.
        VyCALGeVector3d k = axis;
        const double l = k.length();
        // Only an axis of exactly zero length is refused, and the vector then stays as it was. A
        // very short axis still gives a direction, because the division ignores the tolerance.
        if (l == 0)
            return *this;
        k = k / l;
        // Rodrigues' formula, written so that a turn about a principal axis touches only the other two coordinates.
        const VyCALGeVector3d cross = k.crossProduct(*this);
        // The part along the axis, which the turn must keep. Like `cross`, it has to be taken
        // before the vector is overwritten.
        const double along = k.dotProduct(*this);
        *this = *this * c + cross * s + k * (along * (1 - c));
        return *this;
    }
    VyCALGeVector3d rotatedBy(double angle, const VyCALGeVector3d& axis) const {
        return VyCALGeVector3d(*this).rotateBy(angle, axis);
    }

    /// The sine of the angle between them is within the vector tolerance.
    bool isParallelTo(const VyCALGeVector3d& v, const VyCALGeTol& tol = VyCALGeTol()) const {
        // The cross product's length is this product times the sine of the angle, so the
        // comparison below is one of sines. For (2, 0, 0) and (3, 0, 1e-10) it is 2e-10 against
        // 6e-10: parallel.
        const double lengths = length() * v.length();
        // A null vector has no direction and is parallel to nothing, not even to another null
        // vector.
        if (lengths == 0)
            return false;
        return crossProduct(v).length() <= tol.equalVector() * lengths;
    }
    // Opposite vectors pass as parallel; the sign of the dot product rules them out.
    bool isCodirectionalTo(const VyCALGeVector3d& v, const VyCALGeTol& tol = VyCALGeTol()) const {
        return isParallelTo(v, tol) && dotProduct(v) > 0;
    }
    bool isPerpendicularTo(const VyCALGeVector3d& v, const VyCALGeTol& tol = VyCALGeTol()) const {
        // The dot product is this times the cosine, which is near zero at a right angle. A null
        // vector is perpendicular to nothing.
        const double lengths = length() * v.length();
        return lengths != 0 && std::abs(dotProduct(v)) <= tol.equalVector() * lengths;
    }
    // Measures the difference as a length, so long vectors must agree relatively more closely than
    // short ones.
    bool isEqualTo(const VyCALGeVector3d& v, const VyCALGeTol& tol = VyCALGeTol()) const {
        return (*this - v).length() <= tol.equalVector();
    }

    /// Turns and scales it; a translation plays no part.
    VyCALGeVector3d& transformBy(const VyCALGeMatrix3d& matrix);

    constexpr VyCALGeVector3d operator-() const { return {-x, -y, -z}; }
    constexpr VyCALGeVector3d operator+(const VyCALGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr VyCALGeVector3d operator-(const VyCALGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr VyCALGeVector3d operator*(double f) const { return {x * f, y * f, z * f}; }
    // No check for zero: `rotateBy` tests the length before it divides.
    constexpr VyCALGeVector3d operator/(double f) const { return {x / f, y / f, z / f}; }
    friend constexpr VyCALGeVector3d operator*(double f, const VyCALGeVector3d& v) { return v * f; }
    constexpr VyCALGeVector3d& operator+=(const VyCALGeVector3d& v) { return *this = *this + v; }
    constexpr VyCALGeVector3d& operator-=(const VyCALGeVector3d& v) { return *this = *this - v; }
    constexpr VyCALGeVector3d& operator*=(double f) { return *this = *this * f; }
    constexpr bool operator==(const VyCALGeVector3d&) const = default;
};

inline constexpr VyCALGeVector3d VyCALGeVector3d::kXAxis{1, 0, 0};
inline constexpr VyCALGeVector3d VyCALGeVector3d::kYAxis{0, 1, 0};
inline constexpr VyCALGeVector3d VyCALGeVector3d::kZAxis{0, 0, 1};
inline constexpr VyCALGeVector3d VyCALGeVector3d::kIdentity{0, 0, 0};

/// A direction or displacement in a plane.
class VyCALGeVector2d {
public:
    double x = 0, y = 0;

    constexpr VyCALGeVector2d() = default;
    constexpr VyCALGeVector2d(double x, double y) : x(x), y(y) {}

    // `hypot` avoids the overflow that squaring large components could cause.
    double length() const { return std::hypot(x, y); }
    constexpr double dotProduct(const VyCALGeVector2d& v) const { return x * v.x + y * v.y; }
    /// The z of the cross product of the two in space.
    constexpr double crossProduct(const VyCALGeVector2d& v) const { return x * v.y - y * v.x; }
    // 0 to pi, whichever way the turn goes; the sign of `crossProduct` tells the side.
    double angleTo(const VyCALGeVector2d& v) const { return std::atan2(std::abs(crossProduct(v)), dotProduct(v)); }
    VyCALGeVector2d& normalize(const VyCALGeTol& tol = VyCALGeTol()) {
        const double l = length();
        if (l > tol.equalVector() && std::isfinite(l)) {
            x /= l;
            y /= l;
        }
        return *this;
    }
    // Both new coordinates are computed from the old pair before the assignment.
    VyCALGeVector2d& rotateBy(double angle) {
        double c, s;
        exactCosSin(angle, c, s);
        *this = {x * c - y * s, x * s + y * c};
        return *this;
    }
    bool isParallelTo(const VyCALGeVector2d& v, const VyCALGeTol& tol = VyCALGeTol()) const {
        const double lengths = length() * v.length();
        return lengths != 0 && std::abs(crossProduct(v)) <= tol.equalVector() * lengths;
    }
    bool isCodirectionalTo(const VyCALGeVector2d& v, const VyCALGeTol& tol = VyCALGeTol()) const {
        return isParallelTo(v, tol) && dotProduct(v) > 0;
    }
    VyCALGeVector2d& transformBy(const VyCALGeMatrix2d& matrix);

    constexpr VyCALGeVector2d operator-() const { return {-x, -y}; }
    constexpr VyCALGeVector2d operator+(const VyCALGeVector2d& v) const { return {x + v.x, y + v.y}; }
    constexpr VyCALGeVector2d operator-(const VyCALGeVector2d& v) const { return {x - v.x, y - v.y}; }
    constexpr VyCALGeVector2d operator*(double f) const { return {x * f, y * f}; }
    friend constexpr VyCALGeVector2d operator*(double f, const VyCALGeVector2d& v) { return v * f; }
    constexpr bool operator==(const VyCALGeVector2d&) const = default;
};

} // namespace RizuriDA
