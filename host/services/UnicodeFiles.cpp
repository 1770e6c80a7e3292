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
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        return false;
    std::vector<wchar_t> characters;
    try {
        const uint64_t size = file.GetLength();
        if (size > LargestText || size % sizeof(wchar_t) != 0)
            return false;
        characters.resize(static_cast<size_t>(size) / sizeof(wchar_t));
        if (file.Read(characters.data(), static_cast<size_t>(size)) != size)
            return false;
    } catch (const CFileException&) {
        return false;
    }
    const size_t start = !characters.empty() && characters.front() == ByteOrderMark ? 1 : 0;
    text = CString(characters.data() + start, static_cast<int>(characters.size() - start));
    return true;
}
