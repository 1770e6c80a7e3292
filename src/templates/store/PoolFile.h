#pragma once

#include "platform/files/Paths.h"

#include <functional>

/// How a transfer keeps its pool in memory in step with the pool file, which other transfers and other programs save
/// too. It knows which file was last read or written and what that file was then, so a file that has not changed is
/// not read again; and it remembers a pool file that exists but could not be read, which is never written over.
class PoolFile {
public:
    /// `read` reads the file of the path into the pool in memory and tells `noteRead`; `write` writes the pool into
    /// the file of the path, answering false (after saying why) when it cannot be created; its exceptions pass.
    PoolFile(std::function<void(const CString& path)> read, std::function<bool(const CString& path)> write);

    /// For the owner's reader: the stamp taken before the file was opened, and whether the pool took what was read.
    void noteRead(const CString& path, const FileStamp& before, bool taken);
    /// False, after saying so, when the path is a pool file that exists but could not be read.
    bool mayWrite(const CString& path) const;

    /// Applies `change` to the pool as the file holds it now and saves it, in turn with the other savers of the file.
    /// False when `change` does, or the file cannot be read or written; the pool then holds what the file holds.
    /// `change` may run a second time, on what another program saved while it ran the first time.
    bool change(const CString& path, const std::function<bool()>& change);
    /// Writes the pool as it is, unless the file was not read here or changed since it was last read or written here:
    /// then it is read, and the answer is false. Exceptions of writing pass.
    bool saveAsItIs(const CString& path);

private:
    /// Reads the file again when it is no longer the one last read or written here; then as `mayWrite`.
    bool refresh(const CString& path);
    void readIfChanged(const CString& path);
    bool unchanged(const CString& path, const FileStamp& now) const;
    /// After the pool in memory was changed but not saved: it goes back to what the file holds.
    void restore(const CString& path);
    bool write(const CString& path);

    std::function<void(const CString&)> m_read;
    std::function<bool(const CString&)> m_write;
    /// A pool file that exists but was not read, and so must not be written over.
    CString m_unread;
    CString m_stamped;
    FileStamp m_stamp;
};
