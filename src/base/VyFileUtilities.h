#pragma once

#include "base/Export.h"
#include "platform/core/CString.h"

class VY_API VyFileUtilities {
public:
    /// Whether the folder exists and can be entered; the current directory is the same afterwards.
    static bool existDirectory(const CString& path);
};

/// Splits `path` at the last `separator`: the parts before and after it, without it. Without a separator `left` is
/// empty and `right` the whole path; an empty path leaves both as they were.
VY_API void breakPath(const CString& path, wchar_t separator, CString& left, CString& right);
