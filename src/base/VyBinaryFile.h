#pragma once

#include "base/Export.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/CTime.h"

#include <cstdint>

/// Base of the library's archive files. Its own archive data is a header of the data revision and its time, which a
/// derived class stores first; the version lives only in memory. It also keeps the advisory ".lck" files that tell
/// who works on a data file.
class VY_API VyBinaryFile : public CObject {
    DECLARE_SERIAL(VyBinaryFile)

    VyBinaryFile();
    ~VyBinaryFile() override;
    VyBinaryFile(const VyBinaryFile&) = delete;
    VyBinaryFile& operator=(const VyBinaryFile&) = delete;

    /// Loads the object through Serialize. A file that cannot be opened is reported on the message line, a damaged one
    /// in a message box, and so is one with bytes left after what Serialize read; on false the object keeps what was
    /// loaded before the damage and the file name is unchanged.
    bool read(const CString& path);
    /// Stores the object through Serialize. The old file stays as it was unless the new one is whole. False, with a
    /// line on the message line, when the file cannot be created; false, with a message box, when it is a file that
    /// this process could not read and that has not changed since; exceptions while storing reach the caller.
    bool write(const CString& path);

    int getFileVersion() const { return m_version; }
    void setVersion(int version) { m_version = version; }
    /// Sets `time` to the revision's time.
    int getDataRevision(CTime& time) const;
    /// Counts the revision up and gives it `time`.
    void setDataRevision(CTime time);
    CString getFileName() const { return m_fileName; }
    void setFileName(CString name) { m_fileName = std::move(name); }

    // The lock file of a data file lies beside it, named with ".lck" in place of the path's last extension; a path
    // without "." has none, and all three answer false for it. Testing and locking are separate steps.

    /// Writes `owner` into the lock file, whoever held it before.
    bool lockFile(const CString& path, CString owner);
    /// True, with the holder in `lockedBy`, when somebody other than `owner` (in any case) holds the lock. A lock file
    /// that holds no owner text raises CArchiveException.
    bool checkLock(const CString& path, const CString& owner, CString& lockedBy);
    /// Removes the lock whoever holds it; false when there was none.
    bool unlockFile(const CString& path);

protected:
    void Serialize(CArchive& archive) override;
    /// The data revision, its time and the file name of the other file, as if this one had been read in its place.
    void takeFileStateFrom(const VyBinaryFile& other);
    void LockInfoIO(CArchive& archive, CString& owner);

private:
    int m_version = 1;
    uint32_t m_dataRevision = 0;
    CTime m_revisionTime;
    CString m_fileName;
};

/// The lock file of a data file: the path with ".lck" in place of its last extension, or empty when it has no ".".
CString lockPathOf(const CString& path);
