#pragma once
// How the file classes tell the user that a file they opened could not be read, or was not written.

#include "platform/core/CException.h"

/// A message box: "File could not be read ::", the error's text and the path, each on a line of its own.
void showReadFailure(const CException& error, const CString& path);
/// A message box: "File could not be written ::", why, and the path: the file is one that could not be read, and a
/// save would put what is in memory over what this version could not read.
void showWriteRefusal(const CString& path);
