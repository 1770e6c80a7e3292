#include "platform/files/Paths.h"

#include "platform/core/Scoped.h"

#include <algorithm>

namespace {

constexpr const wchar_t* Separators = L"\\/";
constexpr int LongestPath = 32767;

int lastSeparator(const CString& path) {
    return std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
}

} // namespace

CString joinPath(const CString& folder, const CString& name) {
    return folder.IsEmpty() ? CString() : CString(folder).TrimRight(Separators) + L'\\' + name;
}

CString folderOf(const CString& path) {
    return path.Left(lastSeparator(path));
}

CString fileNameOf(const CString& path) {
    return path.Mid(lastSeparator(path) + 1);
}

CString extensionOf(const CString& path) {
    const int dot = path.ReverseFind(L'.');
    return dot > lastSeparator(path) ? path.Mid(dot) : CString();
}

CString stemOf(const CString& path) {
    const CString name = fileNameOf(path);
    return name.Left(name.GetLength() - extensionOf(name).GetLength());
}

CString modulePath(HMODULE module) {
    std::vector<wchar_t> buffer(LongestPath);
    return {buffer.data(), static_cast<int>(GetModuleFileNameW(module, buffer.data(), LongestPath))};
}

CString temporaryFolder() {
    std::vector<wchar_t> buffer(LongestPath);
    return CString(buffer.data(), static_cast<int>(GetTempPathW(LongestPath, buffer.data()))).TrimRight(Separators);
}

bool fileExists(const CString& path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<CString> listFolder(const CString& folder, FolderEntries kind, const CString& extension) {
    std::vector<CString> names;
    WIN32_FIND_DATAW entry{};
    // The system's own patterns also match short names, so "*.dll" would find "a.dll_old".
    const HANDLE search = FindFirstFileW(joinPath(folder, L"*"), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    const ScopeExit closeSearch([search] { FindClose(search); });
    do {
        const CString name = entry.cFileName;
        const bool isFolder = entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        if (isFolder == (kind == FolderEntries::Folders) && name != L"." && name != L".." &&
            equalNoCase(name.Right(extension.GetLength()), extension))
            names.push_back(name);
    } while (FindNextFileW(search, &entry));
    std::ranges::sort(names, LessNoCase());
    return names;
}
