#pragma once
// Loading a library of the system by its name.

#include "platform/Win32.h"

/// Loads `name` from the system folder only, so that a library of the same name in the application's folder, the
/// current folder or the path is never taken in its place. Null when it cannot be loaded; free it with FreeLibrary.
VY_PLATFORM_API HMODULE loadSystemLibrary(const wchar_t* name);
