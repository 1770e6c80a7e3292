#include "platform/files/ReplacementFile.h"

#include "platform/files/Paths.h"

#include <atomic>
#include <cwctype>
#include <vector>

namespace {

/// Between the name of the file replaced and the numbers that tell the temporaries of one file apart.
const wchar_t* const TemporaryMark = L".~";
const wchar_t* const TemporaryExtension = L".tmp";

/// How long a save waits for those who only read the file it replaces, in milliseconds.
constexpr DWORD ReadersPatience = 1000;

bool heldByOthers(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
}

/// Tries `attempt` again while it fails because somebody holds the file, for a short while.
template <class Attempt>
bool patiently(Attempt attempt) {
    const DWORD started = GetTickCount();
    while (!attempt()) {
        const DWORD error = GetLastError();
        if (!heldByOthers(error) || GetTickCount() - started >= ReadersPatience) {
            SetLastError(error);
            return false;
        }
        Sleep(10);
    }
    return true;
}

bool mayBeReplaced(const CString& path) {
    const DWORD attributes = GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return true;
    if (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    // Replacing deletes the old file, which those who read it allow and those who hold it closed do not.
    return patiently([&] {
        const HANDLE file = CreateFileW(path, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return false;
        CloseHandle(file);
        return true;
    });
}

/// "pool.tpl.~1a2c-5f3e01-1.tmp" beside "pool.tpl": the process, the tick count and a serial number of the process.
/// The tick count tells apart two machines on one share whose process numbers happen to agree.
CString temporaryBeside(const CString& path) {
    static std::atomic<unsigned> serial;
    return CString::formatted(L"%s%s%lx-%lx-%x%s", path.GetString(), TemporaryMark, GetCurrentProcessId(),
                              GetTickCount(), ++serial, TemporaryExtension);
}

/// Whether `name` is one of the temporaries that `temporaryBeside` makes for the file `target`.
bool isTemporaryOf(const CString& name, const CString& target) {
    const CString prefix = target + TemporaryMark;
    const int numbersEnd = name.GetLength() - static_cast<int>(wcslen(TemporaryExtension));
    if (numbersEnd <= prefix.GetLength() || name.Left(prefix.GetLength()).CompareNoCase(prefix) != 0 ||
        name.Mid(numbersEnd).CompareNoCase(TemporaryExtension) != 0)
        return false;
    int numbers = 0;
    bool digitBefore = false;
    for (int i = prefix.GetLength(); i < numbersEnd; ++i) {
        const wchar_t c = name[i];
        if (std::iswxdigit(c)) {
            digitBefore = true;
        } else if (c == L'-' && digitBefore) {
            digitBefore = false;
            ++numbers;
        } else {
            return false;
        }
    }
    return digitBefore && numbers == 2;
}

/// Removes the temporaries that saves of `target` left behind when they were cut short. One that a live writer
/// still holds open cannot be removed, since the writer does not share the right to delete it.
void removeLeftoversOf(const CString& target, const CString& own) {
    const CString folder = target.Left(target.GetLength() - fileNameOf(target).GetLength());
    const CString name = fileNameOf(target);
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(target + TemporaryMark + L"*" + TemporaryExtension, &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    std::vector<CString> leftovers;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && isTemporaryOf(found.cFileName, name))
            leftovers.emplace_back(folder + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    for (const CString& leftover : leftovers) {
        if (leftover.CompareNoCase(own) != 0)
            DeleteFileW(leftover);
    }
}

/// Gives the open file the target's name. Renaming through the handle leaves no moment in which the temporary is
/// closed, and so none in which another save of the file could take it for a leftover.
bool renameOpenFile(HANDLE file, const CString& target) {
    const size_t nameBytes = static_cast<size_t>(target.GetLength()) * sizeof(wchar_t);
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(nameBytes);
    std::copy_n(target.GetString(), target.GetLength(), rename->FileName);
    return SetFileInformationByHandle(file, FileRenameInfo, rename, static_cast<DWORD>(buffer.size()));
}

} // namespace

ReplacementFile::~ReplacementFile() {
    discard();
}

bool ReplacementFile::create(const CString& target) {
    discard();
    if (fileNameOf(target).IsEmpty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    // Others may read the temporary, but neither write nor delete it while it is open.
    if (!mayBeReplaced(target) ||
        !openWith(temporaryBeside(target), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ, CREATE_NEW))
        return false;
    m_target = target;
    removeLeftoversOf(target, GetFilePath());
    return true;
}

void ReplacementFile::commit() {
    Flush();
    if (!patiently([&] { return renameOpenFile(handle(), m_target); }))
        throw CFileException(GetLastError(), m_target);
    m_target.Empty();
    Close();
}

void ReplacementFile::discard() {
    if (!m_target.IsEmpty()) {
        // Marked while still open, so that no other save can have removed it and made a file of the same name.
        FILE_DISPOSITION_INFO disposition{TRUE};
        if (!SetFileInformationByHandle(handle(), FileDispositionInfo, &disposition, sizeof disposition)) {
            Close();
            Remove(GetFilePath());
        }
    }
    Close();
    m_target.Empty();
}
