#pragma once
// What the module that loads the library needs to know of it.

#include "base/Export.h"
#include "platform/Win32.h"

/// Puts the library into the chain of extension libraries, so that its classes and resources are found by name.
/// The loading module calls it once.
extern "C" VY_API void InitVyCommonBaseDLL();

/// The host asks a window with this message whether it wants to keep the keyboard focus.
inline constexpr UINT WM_HOST_KEEPFOCUS = 0x7101;

/// What every dialog of the library answers to WM_HOST_KEEPFOCUS; 1 at first.
VY_API void setKeepFocus(int value);
VY_API int getKeepFocus();
