#pragma once
// The questions and notes of the parameter editor.

#include "platform/core/CString.h"

#include <windows.h>

/// A yes/no question over the window that is active, else over the host's main window; without either the answer
/// is No. True after Yes.
bool askYesNo(const CString& text, const CString& caption);
/// A note over the active window or the host's main window, with the icon of `type` (0 for none).
void tellUser(const CString& text, const CString& caption, UINT type);
/// The application's numbered text.
CString parameterText(int id);
