#pragma once
// The message boxes of the template stores.

#include "platform/core/CString.h"

/// Owned by the host's main window, as every question of the pools is. Without that window nothing is shown and the
/// answer is IDNO.
int askOverHostFrame(const CString& text, const CString& caption, UINT type);
/// Without an owner, task-modal.
int askTaskModal(const CString& text, const CString& caption, UINT type);
/// The program's own OK box, which reports a failure of reading or writing; shown with or without the host's main
/// window.
void reportFailure(const CString& text);
/// The application's text `format` with the name as its one argument.
CString formatText(int format, const CString& name);
/// The application's text `format` with the name, then the text `question` ("... exists. Replace it?").
CString replaceQuestion(int format, const CString& name);
