#pragma once
// The system's OLE headers, and the type that names what a drop does to the dragged data.

#include "platform/Win32.h"

#include <ole2.h>

/// DROPEFFECT_COPY, DROPEFFECT_MOVE or DROPEFFECT_NONE, possibly with DROPEFFECT_SCROLL.
using DROPEFFECT = DWORD;
