#pragma once
// What the kernel knows of the programs that open documents.

#include "host/Export.h"

namespace RizuriDA {

/// Whether a program is registered to open PDF documents.
VY_HOST_API bool IsPDFReaderInstalled();

} // namespace RizuriDA
