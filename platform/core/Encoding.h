#pragma once
// Conversion between text and bytes, independent of the C locale.

#include "platform/core/CString.h"

#include <optional>
#include <string>

/// The code page of the application's 8-bit files. Each of its 256 bytes survives a round trip.
inline constexpr UINT WesternCodePage = 1252;

VY_PLATFORM_API CString decodeText(std::string_view bytes, UINT codePage = WesternCodePage);
/// A character that the code page lacks becomes "?". Writers of files use `encodeWhole` instead.
VY_PLATFORM_API std::string encodeText(const CString& text, UINT codePage = WesternCodePage);
/// Whether every character of the text comes back unchanged from the code page. This is what decides, for every
/// writer of 8-bit text, whether a text may be written: one that does not fit is refused, never stored with "?".
VY_PLATFORM_API bool canEncode(const CString& text, UINT codePage = WesternCodePage);
/// The bytes of the text, or nothing when `canEncode` refuses it.
VY_PLATFORM_API std::optional<std::string> encodeWhole(const CString& text, UINT codePage = WesternCodePage);
