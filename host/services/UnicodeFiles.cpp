#include "host/services/UnicodeFiles.h"

#include "platform/core/CException.h"
#include "platform/files/ReplacementFile.h"

#include <vector>

namespace {

constexpr wchar_t ByteOrderMark = 0xFEFF;
constexpr ULONGLONG LargestText = 64ULL << 20;

} // namespace

bool WriteUnicodeStringToFile(const CString& path, const CString& text) {
    ReplacementFile file;
    try {
        if (!file.create(path))
            return false;
        file.Write(&ByteOrderMark, sizeof ByteOrderMark);
        file.Write(text.GetString(), static_cast<size_t>(text.GetLength()) * sizeof(wchar_t));
        file.commit();
    } catch (const CFileException&) {
        return false;
    }
    return true;
}

bool ReadUnicodeStringFromFile(const CString& path, CString& text) {
    const HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size{};
    std::vector<wchar_t> characters;
    bool read = GetFileSizeEx(file, &size) && static_cast<ULONGLONG>(size.QuadPart) <= LargestText &&
                size.QuadPart % sizeof(wchar_t) == 0;
    if (read) {
        characters.resize(static_cast<size_t>(size.QuadPart) / sizeof(wchar_t));
        DWORD got = 0;
        read = characters.empty() ||
               (ReadFile(file, characters.data(), static_cast<DWORD>(size.QuadPart), &got, nullptr) &&
                got == static_cast<DWORD>(size.QuadPart));
    }
    CloseHandle(file);
    if (!read)
        return false;
    const size_t start = !characters.empty() && characters.front() == ByteOrderMark ? 1 : 0;
    text = CString(characters.data() + start, static_cast<int>(characters.size() - start));
    return true;
}
