#pragma once
// Taking paths apart and looking at folders. Both "\" and "/" separate.

#include "platform/core/CString.h"

#include <vector>

/// Puts one separator between the two. An empty folder gives an empty path, never one at the root of the drive.
VY_PLATFORM_API CString joinPath(const CString& folder, const CString& name);
/// Without the closing separator; empty for a bare name.
VY_PLATFORM_API CString folderOf(const CString& path);
VY_PLATFORM_API CString fileNameOf(const CString& path);
/// With its dot; empty when the file name has none.
VY_PLATFORM_API CString extensionOf(const CString& path);
/// The file name without its extension.
VY_PLATFORM_API CString stemOf(const CString& path);
/// The file of a loaded module; with null, that of the program.
VY_PLATFORM_API CString modulePath(HMODULE module);
VY_PLATFORM_API CString temporaryFolder();

VY_PLATFORM_API bool fileExists(const CString& path);

enum class FolderEntries { Files, Folders };
/// The names in `folder`, sorted without regard to case. With an `extension` such as ".dll", only those that end in it.
VY_PLATFORM_API std::vector<CString> listFolder(const CString& folder, FolderEntries kind,
                                                const CString& extension = {});
