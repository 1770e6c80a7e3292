#pragma once
// How the file classes tell the user that a file they opened could not be read, or was not written.

#include "base/WriteRefusal.h"
#include "platform/core/CException.h"

/// A message box: "File could not be read ::", the error's text and the path, each on a line of its own.
void showReadFailure(const CException& error, const CString& path);
/// A message box: "File could not be written ::", why, and the path: the file is one that could not be read, and a
/// save would put what is in memory over what this version could not read.
void showWriteRefusal(const CString& path);
/// On the message line: that the file was not written and is as it was, for the refusal's value and problem, or,
/// without a refusal, that the file could not be created.
void reportUnwrittenFile(const CString& path, const WriteRefusal& refusal);
