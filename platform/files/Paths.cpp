/*
 * Takes paths apart and joins them as plain text, and asks the system about modules, files and
 * folders. The text functions accept both kinds of slash, mostly by way of lastSeparator, and do
 * not touch the disk. The ones that ask the system raise no exception for its failures but put
 * them into the answer, as false, an empty list or the state of a stamp. A FileStamp is taken by
 * fileStampOf and compared later to tell whether a path still leads to the same unchanged file.
 */
#include "platform/files/Paths.h"

#include "platform/core/Scoped.h"

#include <algorithm>

namespace {

constexpr const wchar_t* Separators = L"\\/";
constexpr int LongestPath = 32767;

// The later of the two kinds counts, as a path may mix them. Without any separator this is -1,
// which the callers rely on.
int lastSeparator(const CString& path) {
    return std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
}

} // namespace

CString joinPath(const CString& folder, const CString& name) {
    // An empty folder gives an empty path, since a leading backslash would point to the root of
    // the drive. Trimming first avoids doubled separators: "C:\" and "a" give "C:\a".
    return folder.IsEmpty() ? CString() : CString(folder).TrimRight(Separators) + L'\\' + name;
}

CString folderOf(const CString& path) {
    return path.Left(lastSeparator(path));
}

CString fileNameOf(const CString& path) {
    // For a bare name this is -1 + 1 = 0, so the whole text is the name.
    return path.Mid(lastSeparator(path) + 1);
}

CString extensionOf(const CString& path) {
    const int dot = path.ReverseFind(L'.');
    // A dot in a folder's name does not count: "C:\a.b\c" has its dot at 4 and its last separator
    // at 6, so there is no extension. Otherwise the answer includes the dot.
    return dot > lastSeparator(path) ? path.Mid(dot) : CString();
}

CString stemOf(const CString& path) {
    const CString name = fileNameOf(path);
    // Only the last extension goes: "a.tar.gz" gives "a.tar", and ".ini" gives an empty stem.
    return name.Left(name.GetLength() - extensionOf(name).GetLength());
}

CString modulePath(HMODULE module) {
    std::vector<wchar_t> buffer(LongestPath);
    // The system answers the number of characters, and 0 on failure, which leaves no text to take
    // from the buffer.
    return {buffer.data(), static_cast<int>(GetModuleFileNameW(module, buffer.data(), LongestPath))};
}

CString temporaryFolder() {
    std::vector<wchar_t> buffer(LongestPath);
    return CString(buffer.data(), static_cast<int>(GetTempPathW(LongestPath, buffer.data()))).TrimRight(Separators);
}

bool fileExists(const CString& path) {
    const DWORD attributes = GetFileAttributesW(path);
    // A folder of that name does not count as a file, and neither does a path whose attributes
    // cannot be read.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FileStamp::operator==(const FileStamp& other) const {
    // An unknown stamp equals nothing, not even itself, so a failed query cannot pass for an
    // unchanged file. Two missing files are equal without looking at the other fields.
    if (state == Unknown || other.state == Unknown || state != other.state)
        return false;
    return state == Missing || (volume == other.volume && index == other.index && size == other.size &&
                                written == other.written && created == other.created);
}

FileStamp fileStampOf(const CString& path) {
    FileStamp stamp;
    // Asking for the attributes alone is not refused by the sharing of those who hold the file open.
    const HANDLE file = CreateFileW(path, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // Only these two errors show that nothing is there. After others, such as a denied access,
        // the file may well exist, so the state stays as it was initialized.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            stamp.state = FileStamp::Missing;
        return stamp;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileInformationByHandle(file, &information)) {
        // Joins the two 32-bit halves; high 1 and low 2 give 0x100000002. The cast must come
        // before the shift, which would otherwise be done in 32 bits.
        const auto wide = [](DWORD high, DWORD low) { return (static_cast<uint64_t>(high) << 32) | low; };
        stamp.state = FileStamp::Present;
        stamp.volume = information.dwVolumeSerialNumber;
        stamp.index = wide(information.nFileIndexHigh, information.nFileIndexLow);
        stamp.size = wide(information.nFileSizeHigh, information.nFileSizeLow);
        stamp.written = wide(information.ftLastWriteTime.dwHighDateTime, information.ftLastWriteTime.dwLowDateTime);
        stamp.created = wide(information.ftCreationTime.dwHighDateTime, information.ftCreationTime.dwLowDateTime);
    }
    CloseHandle(file);
    return stamp;
}

// Accepts a name only if it stays in the folder it is joined to. Separators could lead elsewhere,
// and a colon can mark a drive or a stream of a file. Two dots are refused anywhere, so "a..b"
// fails as well.
bool isPlainFileName(const CString& name) {
    if (name.IsEmpty() || name.FindOneOf(L"\\/:") >= 0 || name.Find(L"..") >= 0)
        return false;
    // The system takes a device name for the device whatever follows it after a dot, and ignores blanks before that.
    CString stem = name;
    // The first dot counts, not the last: "nul.tar.gz" is cut to "nul" and refused. "con .txt"
    // becomes "con" once the blank is trimmed.
    if (const int dot = stem.Find(L'.'); dot >= 0)
        stem = stem.Left(dot);
    stem.TrimRight();
    static const wchar_t* const Devices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
    for (const wchar_t* device : Devices) {
        if (stem.CompareNoCase(device) == 0)
            return false;
    }
    const bool numbered =
        stem.GetLength() == 4 && (stem.Left(3).CompareNoCase(L"COM") == 0 || stem.Left(3).CompareNoCase(L"LPT") == 0);
    // Only the digits 1 to 9 make a device here, so "COM1" is refused while "COM0" passes, as does
    // "COM10" with its five characters.
    return !numbered || stem[3] < L'1' || stem[3] > L'9';
}

// Answers bare names, without the folder. A folder that cannot be searched gives an empty list,
// just like one without matches.
std::vector<CString> listFolder(const CString& folder, FolderEntries kind, const CString& extension) {
    std::vector<CString> names;
    WIN32_FIND_DATAW entry{};
    // The system's own patterns also match short names, so "*.dll" would find "a.dll_old".
    const HANDLE search = FindFirstFileW(joinPath(folder, L"*"), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    // Also closes the search when adding a name to the list raises an exception.
    const ScopeExit closeSearch([search] { FindClose(search); });
    do {
        const CString name = entry.cFileName;
        const bool isFolder = entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        if (isFolder == (kind == FolderEntries::Folders) && name != L"." && name != L".." &&
            equalNoCase(name.Right(extension.GetLength()), extension))
            names.push_back(name);
    } while (FindNextFileW(search, &entry));
    // The system promises no order for its entries, so sorting gives callers the same sequence on
    // any file system.
    std::ranges::sort(names, LessNoCase());
    return names;
}
