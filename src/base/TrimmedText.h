#pragma once
// Trimming, splitting and sizing of texts, done alike by the settings text file, the value tool and the XML reader.

#include "platform/core/CString.h"

#include <string_view>

/// The text without white space at its start, at its end, or at both.
std::wstring_view trimmedLeft(std::wstring_view text);
std::wstring_view trimmedRight(std::wstring_view text);
std::wstring_view trimmed(std::wstring_view text);

/// Splits the text at `position`: the text before it without white space at its end, the text after it without white
/// space at its start. False, with both empty, when the position is missing (negative) or the first character.
bool splitAt(const CString& text, int position, CString& left, CString& right);

/// The text trimmed at both ends, then cut to `width`, or filled up to it with `fill`, in front when `fillInFront`;
/// a null `fill` fills nothing.
CString sizedText(const CString& text, int width, wchar_t fill, bool fillInFront);
