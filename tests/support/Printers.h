#pragma once
// How values appear in a failed expectation.

#include "platform/core/Encoding.h"

#include <ostream>

inline std::ostream& operator<<(std::ostream& stream, const CString& text) {
    return stream << encodeText(text, CP_UTF8);
}

inline void PrintTo(const CString& text, std::ostream* stream) {
    *stream << '"' << text << '"';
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
