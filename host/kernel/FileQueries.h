#pragma once
// The kernel's questions about files.

#include "host/Export.h"
#include "platform/core/CString.h"

namespace RizuriDA {

/// Whether a file (not a folder) of that path exists.
VY_HOST_API bool exist_file(const CString& path);

} // namespace RizuriDA
