#pragma once
// Taking paths apart and looking at folders. Both "\" and "/" separate.

#include "platform/core/CString.h"

#include <cstdint>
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

/// What tells one content of a file from another without reading it: which file it is, its size and its times. A
/// file that a save replaced is another file, even with the same size and times.
struct VY_PLATFORM_API FileStamp {
    enum State { Missing, Present, Unknown };
    State state = Unknown;
    DWORD volume = 0;
    uint64_t index = 0;
    uint64_t size = 0;
    uint64_t written = 0;
    uint64_t created = 0;

    /// An unknown stamp equals none, not even itself.
    bool operator==(const FileStamp& other) const;
};
/// Unknown when the file is there but cannot be looked at.
VY_PLATFORM_API FileStamp fileStampOf(const CString& path);

/// A name that may become a file name in a folder without leading out of it: not empty, no "\", "/", ":" or "..",
/// and no device name such as NUL, CON or COM1 (also with an extension, as "nul.tpl").
VY_PLATFORM_API bool isPlainFileName(const CString& name);

enum class FolderEntries { Files, Folders };
/// The names in `folder`, sorted without regard to case. With an `extension` such as ".dll", only those that end in it.
VY_PLATFORM_API std::vector<CString> listFolder(const CString& folder, FolderEntries kind,
                                                const CString& extension = {});
