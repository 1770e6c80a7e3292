#pragma once
// Conversion between text and bytes, independent of the C locale.

#include "platform/core/CString.h"

#include <string>

/// The code page of the application's 8-bit files. Each of its 256 bytes survives a round trip.
inline constexpr UINT WesternCodePage = 1252;

VY_PLATFORM_API CString decodeText(std::string_view bytes, UINT codePage = WesternCodePage);
/// A character that the code page lacks becomes "?".
VY_PLATFORM_API std::string encodeText(const CString& text, UINT codePage = WesternCodePage);
VY_PLATFORM_API bool canEncode(const CString& text, UINT codePage = WesternCodePage);
