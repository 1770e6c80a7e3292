#pragma once
// The program's own message boxes, owned by its main window.

#include "platform/core/CString.h"

/// Shows a modal message box with the program's name as its caption, owned by the program's main window or, without
/// one, by the active window. Answers the button that closed it (IDOK, IDYES, ...), or 0 when no box could be shown.
/// `helpId` is kept for the callers; the box offers no help.
VY_PLATFORM_API int AfxMessageBox(const wchar_t* text, UINT type = MB_OK, UINT helpId = 0);

/// The caption of the program's message boxes: the name set last, else the program file's name without extension.
VY_PLATFORM_API CString AfxGetAppName();
VY_PLATFORM_API void AfxSetAppName(const CString& name);
