/*
 * Affine transforms of space and of the plane, held as row-by-column matrices that multiply column
 * vectors. Points pick up the last column, which is the translation; vectors skip it. In a product
 * the right-hand factor acts first, and the rotation and scaling about a centre are built on that
 * order. The `transformBy` members of the point and vector classes are defined at the end, because
 * their own headers only forward-declare the matrices.
 */
#pragma once

#include "host/geometry/VyCALGePoint3d.h"

#include <array>

namespace RizuriDA {

/// An affine transformation of space: a 4 x 4 matrix whose last row is (0, 0, 0, 1). Identity when default-built.
class VyCALGeMatrix3d {
public:
    // Row first, then column, so `entry[0][3]` is the shift in x. `apply` never reads the last
    // row, and nothing here guards it against a caller that writes to it.
    std::array<std::array<double, 4>, 4> entry{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    static VyCALGeMatrix3d translation(const VyCALGeVector3d& v) {
        VyCALGeMatrix3d m;
        m.entry[0][3] = v.x;
        m.entry[1][3] = v.y;
        m.entry[2][3] = v.z;
        return m;
    }
    /// Counter-clockwise about `axis` through `centre` for a positive angle.
    static VyCALGeMatrix3d rotation(double angle, const VyCALGeVector3d& axis,
                                    const VyCALGePoint3d& centre = VyCALGePoint3d::kOrigin) {
        VyCALGeMatrix3d m;
        // The columns of a rotation are the images of the three axes. A quarter turn about z gives
        // (0, 1, 0), (-1, 0, 0) and (0, 0, 1), with no rounding residue. An axis of zero length
        // leaves the axes unturned and so yields the identity.
        const VyCALGeVector3d columns[] = {VyCALGeVector3d::kXAxis.rotatedBy(angle, axis),
                                           VyCALGeVector3d::kYAxis.rotatedBy(angle, axis),
                                           VyCALGeVector3d::kZAxis.rotatedBy(angle, axis)};
        for (int c = 0; c < 3; ++c) {
            m.entry[0][c] = columns[c].x;
            m.entry[1][c] = columns[c].y;
            m.entry[2][c] = columns[c].z;
        }
        // Read from right to left: the centre goes to the origin, the turn is made there, and the
        // centre goes back. Reversing the two shifts would turn about the wrong point.
        return translation(centre.asVector()) * m * translation(-centre.asVector());
    }
    // Scaling by 2 about (1, 0, 0) takes (3, 0, 0) to (2, 0, 0), then (4, 0, 0), then (5, 0, 0). A
    // factor of 0 collapses space onto the centre, and a negative one also mirrors through it.
    static VyCALGeMatrix3d scaling(double factor, const VyCALGePoint3d& centre = VyCALGePoint3d::kOrigin) {
        VyCALGeMatrix3d m;
        for (int i = 0; i < 3; ++i)
            m.entry[i][i] = factor;
        return translation(centre.asVector()) * m * translation(-centre.asVector());
    }

    VyCALGeMatrix3d& setToIdentity() { return *this = VyCALGeMatrix3d(); }
    // `a * b` applied to a point equals `a` applied to what `b` makes of it. The result is
    // gathered in a separate matrix, so neither operand changes while it is still being read.
    VyCALGeMatrix3d operator*(const VyCALGeMatrix3d& other) const {
        VyCALGeMatrix3d m;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                double sum = 0;
                for (int k = 0; k < 4; ++k)
                    sum += entry[r][k] * other.entry[k][c];
                m.entry[r][c] = sum;
            }
        return m;
    }
    // Compares entries exactly, without a tolerance: a turn multiplied by its reverse can miss the
    // identity by a rounding error.
    bool isIdentity() const { return *this == VyCALGeMatrix3d(); }
    // The point counts as (x, y, z, 1), which brings in the translation column. There is no
    // division by a fourth coordinate, as the last row is taken to be (0, 0, 0, 1).
    VyCALGePoint3d apply(const VyCALGePoint3d& p) const {
        return {entry[0][0] * p.x + entry[0][1] * p.y + entry[0][2] * p.z + entry[0][3],
                entry[1][0] * p.x + entry[1][1] * p.y + entry[1][2] * p.z + entry[1][3],
                entry[2][0] * p.x + entry[2][1] * p.y + entry[2][2] * p.z + entry[2][3]};
    }
    // The vector counts as (x, y, z, 0), so the fourth column drops out. The length is not
    // restored after a scaling.
    VyCALGeVector3d apply(const VyCALGeVector3d& v) const {
        return {entry[0][0] * v.x + entry[0][1] * v.y + entry[0][2] * v.z,
                entry[1][0] * v.x + entry[1][1] * v.y + entry[1][2] * v.z,
                entry[2][0] * v.x + entry[2][1] * v.y + entry[2][2] * v.z};
    }
    bool operator==(const VyCALGeMatrix3d&) const = default;
};

/// An affine transformation of the plane: a 3 x 3 matrix whose last row is (0, 0, 1). Identity when default-built.
class VyCALGeMatrix2d {
public:
    std::array<std::array<double, 3>, 3> entry{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

    static VyCALGeMatrix2d translation(const VyCALGeVector2d& v) {
        VyCALGeMatrix2d m;
        m.entry[0][2] = v.x;
        m.entry[1][2] = v.y;
        return m;
    }
    static VyCALGeMatrix2d rotation(double angle) {
        VyCALGeMatrix2d m;
        double c, s;
        // Fills `c` and `s` together. At a quarter turn they are 0 and 1, which sends (1, 0) to
        // exactly (0, 1).
        exactCosSin(angle, c, s);
        m.entry[0] = {c, -s, 0};
        m.entry[1] = {s, c, 0};
        return m;
    }
    // Same order as in space: `other` acts first.
    VyCALGeMatrix2d operator*(const VyCALGeMatrix2d& other) const {
        VyCALGeMatrix2d m;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                for (int k = 0; k < 3; ++k)
                    sum += entry[r][k] * other.entry[k][c];
                m.entry[r][c] = sum;
            }
        return m;
    }
    bool isIdentity() const { return *this == VyCALGeMatrix2d(); }
    VyCALGePoint2d apply(const VyCALGePoint2d& p) const {
        return {entry[0][0] * p.x + entry[0][1] * p.y + entry[0][2],
                entry[1][0] * p.x + entry[1][1] * p.y + entry[1][2]};
    }
    VyCALGeVector2d apply(const VyCALGeVector2d& v) const {
        return {entry[0][0] * v.x + entry[0][1] * v.y, entry[1][0] * v.x + entry[1][1] * v.y};
    }
    bool operator==(const VyCALGeMatrix2d&) const = default;
};

// `apply` returns a new value before the assignment, so each coordinate is worked out from the old
// ones.
inline VyCALGeVector3d& VyCALGeVector3d::transformBy(const VyCALGeMatrix3d& matrix) {
    return *this = matrix.apply(*this);
}
inline VyCALGePoint3d& VyCALGePoint3d::transformBy(const VyCALGeMatrix3d& matrix) {
    return *this = matrix.apply(*this);
}
inline VyCALGeVector2d& VyCALGeVector2d::transformBy(const VyCALGeMatrix2d& matrix) {
    return *this = matrix.apply(*this);
}
inline VyCALGePoint2d& VyCALGePoint2d::transformBy(const VyCALGeMatrix2d& matrix) {
    return *this = matrix.apply(*this);
}

} // namespace RizuriDA
