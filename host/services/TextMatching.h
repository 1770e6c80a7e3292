#pragma once
// How the application compares texts that users type into filters: wildcards, and position numbers.

#include "host/Export.h"
#include "platform/core/CString.h"

namespace RizuriDA {

/// Matches `text` against `pattern` without regard to case: "*" stands for any run of characters, "?" for any one.
/// Answers 0 on a match; otherwise the sign of the pattern's text against `text` in case-folded order, so that a
/// caller can also sort by it. Time grows with the product of the lengths at worst, never faster.
VY_HOST_API int stringWildCmpNoCase(const CString& pattern, const CString& text);

/// Orders position numbers as the drawing lists them: runs of digits by their value, everything else by its
/// case-folded characters, so that "A2" comes before "A10" and "2" before "A1". Negative, 0 or positive as `first`
/// comes before, with or after `second`.
VY_HOST_API int comparePosnum(const CString& first, const CString& second);

} // namespace RizuriDA
