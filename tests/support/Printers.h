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
