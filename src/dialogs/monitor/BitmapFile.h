#pragma once
// The reader of Windows bitmap files that the preview pictures use.

#include "base/Export.h"
#include "platform/core/CString.h"

#include <memory>

class CBitmap;

/// A bitmap for the screen made from a .bmp file, or null when the file cannot be opened, is no bitmap file, or
/// its headers, colour table and pixels do not fit within it.
VY_API std::unique_ptr<CBitmap> loadBitmapFile(const CString& path);
