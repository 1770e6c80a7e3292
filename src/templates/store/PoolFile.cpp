#include "templates/store/PoolFile.h"

#include "base/HeldLockFile.h"
#include "host/services/Texts.h"
#include "templates/store/StoreFiles.h"
#include "templates/store/StoreMessages.h"

PoolFile::PoolFile(std::function<void(const CString&)> read, std::function<bool(const CString&)> write)
    : m_read(std::move(read)), m_write(std::move(write)) {}

void PoolFile::noteRead(const CString& path, const FileStamp& before, bool taken) {
    m_stamped = path;
    m_stamp = before;
    if (!taken && fileExists(path))
        m_unread = path;
    else if (taken || path.CompareNoCase(m_unread) == 0)
        m_unread.Empty();
}

bool PoolFile::mayWrite(const CString& path) const {
    return mayWritePool(path, m_unread);
}

bool PoolFile::unchanged(const CString& path, const FileStamp& now) const {
    return path.CompareNoCase(m_stamped) == 0 && now == m_stamp;
}

bool PoolFile::refresh(const CString& path) {
    readIfChanged(path);
    return mayWrite(path);
}

void PoolFile::readIfChanged(const CString& path) {
    const FileStamp now = fileStampOf(path);
    // A file that could not be read is tried again: it may have been held open only for a moment.
    if (!unchanged(path, now) || path.CompareNoCase(m_unread) == 0) {
        // A pool file that is not there holds nothing that a save could lose.
        if (now.state == FileStamp::Missing) {
            m_stamped = path;
            m_stamp = now;
            if (path.CompareNoCase(m_unread) == 0)
                m_unread.Empty();
        } else {
            m_read(path);
        }
    }
}

void PoolFile::restore(const CString& path) {
    m_stamp = {};
    readIfChanged(path);
}

bool PoolFile::write(const CString& path) {
    try {
        if (m_write(path)) {
            m_stamped = path;
            m_stamp = fileStampOf(path);
            return true;
        }
    } catch (const CException& exception) {
        reportFailure(RizuriDA::resourceFileDllString(TextId::TemplateWriteFailed) + exception.GetErrorMessage());
    }
    restore(path);
    return false;
}

bool PoolFile::change(const CString& path, const std::function<bool()>& change) {
    if (path.IsEmpty() || !refresh(path))
        return false;
    const FileStamp seen = m_stamp;
    // The questions of a change are asked before the lock is taken, so that no other program waits for this user.
    if (!change())
        return false;
    const HeldLockFile lock(path, SaveTurnPatience);
    if (!lock.held()) {
        reportWriteFailure(OtherSaveWaitedFor, path);
        restore(path);
        return false;
    }
    if (!(fileStampOf(path) == seen)) {
        // Another program saved meanwhile: once more on what it saved, now holding the lock.
        m_stamp = {};
        if (!refresh(path))
            return false;
        if (!change()) {
            restore(path);
            return false;
        }
    }
    return write(path);
}

bool PoolFile::saveAsItIs(const CString& path) {
    if (!mayWrite(path))
        return false;
    const HeldLockFile lock(path, SaveTurnPatience);
    if (!lock.held()) {
        reportWriteFailure(OtherSaveWaitedFor, path);
        return false;
    }
    // A file that was never read here counts as changed, unless it is not there.
    if (const FileStamp now = fileStampOf(path); !unchanged(path, now) && now.state != FileStamp::Missing) {
        reportWriteFailure(ChangedMeanwhile, path);
        m_read(path);
        return false;
    }
    if (!m_write(path))
        return false;
    m_stamped = path;
    m_stamp = fileStampOf(path);
    return true;
}
