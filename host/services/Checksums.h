#pragma once

#include "host/Export.h"
#include "platform/core/CString.h"

namespace RizuriDA {

/// The CRC-32 of a text, the same for every letter case.
VY_HOST_API int getCRC(const CString& text);
/// The CRC-32 of a text as it is written.
VY_HOST_API int getCRC2(const CString& text);

} // namespace RizuriDA
