#pragma once
// The kernel's reader of the application's old template files ("*.sts"): records of one size, each a name of
// OldTemplateNameLength UTF-16 characters padded with zeros, followed by the record's bytes. One file is open at a
// time.

#include "host/Export.h"
#include "platform/core/CString.h"

inline constexpr int OldTemplateNameLength = 20;

/// Opens the file, a bare name being looked for in the template folder, and answers how many records of
/// `recordSize` bytes it holds; 0 when it cannot be read or is no whole number of records.
VY_HOST_API int init_menu_transfer(const CString& fileName, unsigned recordSize);
/// Copies the name of record `index` into a buffer of OldTemplateNameLength characters; non-zero when it is there.
VY_HOST_API int get_menu_transfer_name(int index, wchar_t* name);
/// Copies the bytes of record `index`; non-zero when it is there.
VY_HOST_API int get_menu_transfer(int index, void* record);
VY_HOST_API void close_menu_transfer();
