#include "platform/files/ReplacementFile.h"

#include "platform/files/Paths.h"

#include <atomic>

namespace {

bool mayBeReplaced(const CString& path) {
    const DWORD attributes = GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return true;
    if (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    return CFile().Open(path, CFile::modeWrite);
}

CString temporaryBeside(const CString& path) {
    static std::atomic<unsigned> serial;
    // The tick count tells apart two machines on one share whose process numbers happen to agree.
    return CString::formatted(L"%s~%lx-%lx-%x.tmp", path.Left(path.GetLength() - fileNameOf(path).GetLength()),
                              GetCurrentProcessId(), GetTickCount(), ++serial);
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
    if (!mayBeReplaced(target) || !Open(temporaryBeside(target), modeCreate | modeReadWrite))
        return false;
    m_target = target;
    return true;
}

void ReplacementFile::commit() {
    Flush();
    Close();
    if (!MoveFileExW(GetFilePath(), m_target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        throw CFileException(GetLastError(), m_target);
    m_target.Empty();
}

void ReplacementFile::discard() {
    Close();
    if (!m_target.IsEmpty())
        Remove(GetFilePath());
    m_target.Empty();
}
