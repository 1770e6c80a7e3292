#pragma once
// The kernel's store of small records by key, such as window positions. It lasts as long as the process.

#include "host/Export.h"
#include "platform/core/CString.h"

enum MenuItemsAccess : int { ReadMenuItems = 0, WriteMenuItems = 1 };

/// Answers non-zero on success. Reading fails, and leaves `data` alone, unless a record of exactly `size` bytes exists.
VY_HOST_API int menu_items_io(const CString& key, MenuItemsAccess access, size_t size, void* data);
