#include "base/HeldLockFile.h"

namespace {

/// Between two tries, so that two waiting programs seldom try at the same moment.
DWORD pause() {
    return 5 + GetTickCount() % 16;
}

/// Made or opened, the lock file goes when its handle is closed, by the holder or by the system when the holder dies.
HANDLE holdLockFile(const CString& path, DWORD disposition) {
    return CreateFileW(path, GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

} // namespace

CString saveLockPathOf(const CString& dataFile) {
    return dataFile.IsEmpty() ? CString() : dataFile + L".~saving";
}

HeldLockFile::HeldLockFile(const CString& dataFile, DWORD patience) {
    const CString path = saveLockPathOf(dataFile);
    if (path.IsEmpty())
        return;
    const DWORD started = GetTickCount();
    for (;;) {
        m_file = holdLockFile(path, CREATE_NEW);
        // One that its holder left behind, on a share that did not delete it.
        if (m_file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS)
            m_file = holdLockFile(path, OPEN_EXISTING);
        if (m_file != INVALID_HANDLE_VALUE)
            return;
        const DWORD error = GetLastError();
        // A file that is there but is being deleted answers as if it were in use.
        const bool inUse = error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
                           error == ERROR_FILE_NOT_FOUND || error == ERROR_LOCK_VIOLATION;
        if (!inUse || GetTickCount() - started >= patience)
            return;
        Sleep(pause());
    }
}

HeldLockFile::~HeldLockFile() {
    if (held())
        CloseHandle(m_file);
}
