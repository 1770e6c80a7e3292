#pragma once
// Looking at real windows and driving them with real messages.

#include "platform/core/CString.h"

CString textOf(HWND window);
