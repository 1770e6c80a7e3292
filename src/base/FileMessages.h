#pragma once
// How the file classes tell the user that a file they opened could not be read.

#include "platform/core/CException.h"

/// A message box: "File could not be read ::", the error's text and the path, each on a line of its own.
void showReadFailure(const CException& error, const CString& path);
