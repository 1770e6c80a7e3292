#pragma once

#include "host/Export.h"
#include "platform/core/CString.h"

/// The numbers of the application's texts.
namespace TextId {
#define TEXT_ENTRY(number, name, wording) inline constexpr int name = number;
#include "host/services/Texts.inc"
#undef TEXT_ENTRY
} // namespace TextId

namespace RizuriDA {

VY_HOST_API CString resourceFileDllString(int id, const wchar_t* fallback = L" ");
/// The application's version, such as "2026.1".
VY_HOST_API CString getProductVersionString();

} // namespace RizuriDA
