#pragma once

#include "platform/core/CString.h"

/// How long a save waits for another program's save of the same file before it gives up, in milliseconds.
constexpr DWORD SaveTurnPatience = 5000;

/// The lock file of a data file (`lockPathOf`) held open, so that the programs which save that data file take turns.
/// Only one holder at a time can have it open. The system lets go of it when its holder ends, also when the holder is
/// killed, and a lock file that was made for holding goes with it. One that was there before (an owner's lock written
/// by `VyBinaryFile::lockFile`) is held as it is and stays.
class HeldLockFile {
public:
    /// Waits up to `patience` milliseconds for the lock.
    HeldLockFile(const CString& dataFile, DWORD patience);
    ~HeldLockFile();
    HeldLockFile(const HeldLockFile&) = delete;
    HeldLockFile& operator=(const HeldLockFile&) = delete;

    /// False when another holder kept it for all that time, or the lock file could not be made at all.
    bool held() const { return m_file != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_file = INVALID_HANDLE_VALUE;
};
