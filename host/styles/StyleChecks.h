#pragma once
// What the styles' checks share.

#include <cmath>

namespace RizuriDA {

inline constexpr double DefaultTextSize = 3.5;
inline constexpr int MaxDecimals = 8;

/// A size that is not a positive number gets the fallback.
inline void keepPositive(double& size, double fallback) {
    if (!(size > 0) || !std::isfinite(size))
        size = fallback;
}

} // namespace RizuriDA
