#pragma once
// The native-window library's view of the host: the handle of its main window.

#include "host/Export.h"
#include "platform/Win32.h"

/// The main window of the host, or null without one. The argument is kept for the callers; only 0 is used.
VY_HOST_API HWND zelPenvane_getMainHandle(int which);
