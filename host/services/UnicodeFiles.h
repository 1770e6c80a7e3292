#pragma once
// Whole texts in files of UTF-16 (little-endian, with a byte-order mark), as the application's editors exchange them.

#include "host/Export.h"
#include "platform/core/CString.h"

/// Replaces the file. False, with the old file as it was, when it could not be written.
VY_HOST_API bool WriteUnicodeStringToFile(const CString& path, const CString& text);
/// False, and `text` unchanged, when the file is missing, unreadable or larger than a text field can sensibly hold.
VY_HOST_API bool ReadUnicodeStringFromFile(const CString& path, CString& text);
