#pragma once

#include "host/geometry/VyCALGePoint3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

/// The crossing of two lines in the plane through integer points along integer directions, worked out without
/// rounding: both coordinates over one common denominator. Inputs must be integers below 2^40, so that no product
/// overflows.
struct ExactCrossing {
    __int128 x, y, denominator;

    /// The nearest double to each coordinate, to within the rounding of the two conversions and the division.
    RizuriDA::VyCALGePoint3d point() const {
        return {static_cast<double>(x) / static_cast<double>(denominator),
                static_cast<double>(y) / static_cast<double>(denominator), 0};
    }
};

inline __int128 exactInteger(double v) {
    EXPECT_EQ(v, std::trunc(v)) << v << " is not an integer";
    EXPECT_LT(std::abs(v), 0x1p40) << v << " is too large for exact products";
    return static_cast<__int128>(v);
}

inline ExactCrossing exactCrossing(const RizuriDA::VyCALGePoint3d& a, const RizuriDA::VyCALGeVector3d& d1,
                                   const RizuriDA::VyCALGePoint3d& b, const RizuriDA::VyCALGeVector3d& d2) {
    const __int128 d1x = exactInteger(d1.x), d1y = exactInteger(d1.y);
    const __int128 d2x = exactInteger(d2.x), d2y = exactInteger(d2.y);
    const __int128 ax = exactInteger(a.x), ay = exactInteger(a.y);
    const __int128 wx = exactInteger(b.x) - ax, wy = exactInteger(b.y) - ay;
    const __int128 denominator = d1x * d2y - d1y * d2x;
    const __int128 along = wx * d2y - wy * d2x; // the crossing is a + d1 * along / denominator
    return {ax * denominator + d1x * along, ay * denominator + d1y * along, denominator};
}

/// How close a computed crossing must come: the host's point tolerance, or the rounding of coordinates of its size.
inline double crossingAllowance(const RizuriDA::VyCALGePoint3d& at) {
    return std::max(1e-10, 8 * std::numeric_limits<double>::epsilon() * std::max(std::abs(at.x), std::abs(at.y)));
}
