/*
 * Writes strings, points, sizes, rectangles and vectors as readable text, where GoogleTest would
 * otherwise fall back on raw bytes. It finds each PrintTo by argument-dependent lookup, so an
 * overload must stand in the namespace of its type.
 */
#pragma once
// How values appear in a failed expectation.

#include "platform/core/Encoding.h"

#include <ostream>

inline std::ostream& operator<<(std::ostream& stream, const CString& text) {
    return stream << encodeText(text, CP_UTF8);
}

// The quotes make an empty string and blanks at either end visible.
inline void PrintTo(const CString& text, std::ostream* stream) {
    *stream << '"' << text << '"';
}

#include "platform/gdi/Geometry.h"

inline void PrintTo(const CPoint& p, std::ostream* stream) {
    *stream << '(' << p.x << ", " << p.y << ')';
}
inline void PrintTo(const CSize& s, std::ostream* stream) {
    *stream << s.cx << " x " << s.cy;
}
inline void PrintTo(const CRect& r, std::ostream* stream) {
    *stream << '(' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ')';
}

#include "host/geometry/VyCALGePoint3d.h"

namespace RizuriDA {

inline void PrintTo(const VyCALGePoint3d& p, std::ostream* stream) {
    *stream << '(' << p.x << ", " << p.y << ", " << p.z << ')';
}
inline void PrintTo(const VyCALGeVector3d& v, std::ostream* stream) {
    *stream << '<' << v.x << ", " << v.y << ", " << v.z << '>';
}

} // namespace RizuriDA
