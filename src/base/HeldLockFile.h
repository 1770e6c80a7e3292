#pragma once

#include "platform/core/CString.h"

/// How long a save waits for another program's save of the same file before it gives up, in milliseconds.
constexpr DWORD SaveTurnPatience = 5000;

/// The save lock of a data file, beside it and named after it ("pool.tpl.~saving"), held open so that the programs
/// which save that data file take turns. Only one holder at a time can have it open. It is a file of its own, apart
/// from the owner's lock that `VyBinaryFile::lockFile` writes, so that a save never changes what `checkLock`,
/// `lockFile` and `unlockFile` see. It goes when its holder lets go, and the system lets go of it when the holder
/// ends, also when the holder is killed; one that was left behind all the same is taken over and goes then.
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

/// The save lock's path: the data file's own path with ".~saving" added. No owner's lock (".lck") and no file that the
/// library reads or writes has such a name, and the temporaries of a replacement end in ".tmp".
CString saveLockPathOf(const CString& dataFile);
