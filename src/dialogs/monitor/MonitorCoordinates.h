#pragma once
// Coordinates of a monitor's picture. Drawing units may lie anywhere in the range of an int, so differences and
// sums are taken in 64 bits and brought back into that range.

#include "platform/gdi/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace monitor {

inline int clampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Truncated towards zero; NaN becomes 0 and values beyond the range its nearest end.
inline int truncateToInt(double value) {
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(value), double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

inline CPoint minus(CPoint point, CPoint offset) {
    return {clampToInt(int64_t{point.x} - offset.x), clampToInt(int64_t{point.y} - offset.y)};
}

/// The square around `centre` with half the side `radius`, less `offset`.
inline CRect squareAround(CPoint centre, int64_t radius, CPoint offset) {
    const int64_t x = int64_t{centre.x} - offset.x;
    const int64_t y = int64_t{centre.y} - offset.y;
    return {clampToInt(x - radius), clampToInt(y - radius), clampToInt(x + radius), clampToInt(y + radius)};
}

} // namespace monitor
