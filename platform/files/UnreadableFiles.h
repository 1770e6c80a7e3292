#pragma once
// The files of stored objects that this process found but could not read to their end, such as one that a newer
// version wrote with more fields than this one knows. A save over such a file would lose what could not be read, so
// the writers refuse it for as long as the file stays as it was found.

#include "platform/core/CString.h"

/// After a read of the file failed. A file that is not there, or that is empty and so holds nothing that a save could
/// lose, is not remembered.
VY_PLATFORM_API void rememberUnreadable(const CString& path);
/// After the file was read whole.
VY_PLATFORM_API void forgetUnreadable(const CString& path);
/// Whether the file is one that could not be read and has not changed since.
VY_PLATFORM_API bool isKnownUnreadable(const CString& path);
