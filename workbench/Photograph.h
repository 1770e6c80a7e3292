#pragma once
// Pictures of windows as PNG files.

#include "platform/core/CString.h"

/// Writes what the screen shows of the window (with its frame) to the file. False when that failed.
bool photograph(HWND window, const CString& path);
