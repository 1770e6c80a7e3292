/*
 * Loads and saves an object as a binary archive, and keeps a lock file beside the data file that
 * names its holder. Reading and writing both go through Serialize, so one field order serves both
 * directions. A path whose content failed to load is remembered, and write refuses it; a later
 * good read clears it. Neither read nor write looks at the lock, so callers have to ask checkLock
 * themselves.
 */
#include "base/VyBinaryFile.h"

#include "base/FileMessages.h"
#include "host/services/HostFrame.h"
#include "host/services/Texts.h"
#include "platform/files/CArchive.h"
#include "platform/files/ReplacementFile.h"
#include "platform/files/UnreadableFiles.h"

IMPLEMENT_SERIAL(VyBinaryFile, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr size_t ArchiveBuffer = 4096;

} // namespace

// The "." may stand in a folder's name.
CString lockPathOf(const CString& path) {
    // The extension is replaced, not added to: "pool.tpl" gives "pool.lck", which any other "pool"
    // file in that folder shares. A path without a dot gives an empty lock path, and the three
    // lock functions then answer false.
    const int dot = path.ReverseFind(L'.');
    return dot < 0 ? CString() : path.Left(dot) + L".lck";
}

VyBinaryFile::VyBinaryFile() = default;
VyBinaryFile::~VyBinaryFile() = default;

int VyBinaryFile::getDataRevision(CTime& time) const {
    time = m_revisionTime;
    return static_cast<int>(m_dataRevision);
}

void VyBinaryFile::setDataRevision(CTime time) {
    // The new count and time reach the file only with the next write.
    ++m_dataRevision;
    m_revisionTime = time;
}

void VyBinaryFile::Serialize(CArchive& archive) {
    archive.exchange(m_dataRevision, m_revisionTime);
}

bool VyBinaryFile::read(const CString& path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead)) {
        RizuriDA::vyCAL_printf(RizuriDA::resourceFileDllString(TextId::CannotOpenFile), path);
        return false;
    }
    try {
        CArchive archive(&file, CArchive::load, ArchiveBuffer);
        Serialize(archive);
        // A file that goes on after what was read is one that this version cannot follow, such as one that a newer
        // version wrote with more fields in one of its objects.
        archive.checkAtEnd();
        archive.Close();
        file.Close();
    } catch (const CException& error) {
        file.Close();
        // Only a file that opened but did not load is remembered. One that could not be opened has
        // returned above, as nothing is known of its content.
        rememberUnreadable(path);
        showReadFailure(error, path);
        return false;
    }
    forgetUnreadable(path);
    m_fileName = path;
    return true;
}

bool VyBinaryFile::write(const CString& path) {
    // This comes before the replacement is created, so a refused save touches nothing on the disk.
    if (isKnownUnreadable(path)) {
        showWriteRefusal(path);
        return false;
    }
    ReplacementFile file;
    if (!file.create(path)) {
        RizuriDA::vyCAL_printf(RizuriDA::resourceFileDllString(TextId::CannotCreateFile), path);
        return false;
    }
    CArchive archive(&file, CArchive::store, ArchiveBuffer);
    Serialize(archive);
    // Closing flushes what is still in the archive's buffer, so it has to come before the commit,
    // or the end of the data would be missing.
    archive.Close();
    file.commit();
    m_fileName = path;
    return true;
}

void VyBinaryFile::LockInfoIO(CArchive& archive, CString& owner) {
    // Stores or loads the owner depending on the archive's direction, so lockFile and checkLock
    // agree on the format.
    archive.exchange(owner);
}

bool VyBinaryFile::lockFile(const CString& path, CString owner) {
    const CString lockPath = lockPathOf(path);
    ReplacementFile file;
    if (lockPath.IsEmpty() || !file.create(lockPath))
        return false;
    try {
        CArchive archive(&file, CArchive::store);
        LockInfoIO(archive, owner);
        archive.Close();
        file.commit();
    } catch (const CFileException&) {
        return false;
    }
    return true;
}

bool VyBinaryFile::checkLock(const CString& path, const CString& owner, CString& lockedBy) {
    lockedBy.Empty();
    const CString lockPath = lockPathOf(path);
    CFile file;
    if (lockPath.IsEmpty() || !file.Open(lockPath, CFile::modeRead))
        return false;
    CString holder;
    {
        // The block ends the archive's life before the file under it is closed.
        CArchive archive(&file, CArchive::load);
        LockInfoIO(archive, holder);
    }
    file.Close();
    // A lock of one's own does not count, and case is ignored: "ANNA" and "anna" are the same
    // holder. False therefore means that no other holder was found, not that there is no lock
    // file.
    if (equalNoCase(holder, owner))
        return false;
    lockedBy = holder;
    return true;
}

bool VyBinaryFile::unlockFile(const CString& path) {
    const CString lockPath = lockPathOf(path);
    // Opening only tests that the lock file exists. The temporary is destroyed at the end of the
    // condition, before the removal. The holder is not compared, so the caller must know that the
    // lock is its own to remove.
    if (lockPath.IsEmpty() || !CFile().Open(lockPath, CFile::modeRead))
        return false;
    return CFile::Remove(lockPath);
}

void VyBinaryFile::takeFileStateFrom(const VyBinaryFile& other) {
    m_dataRevision = other.m_dataRevision;
    m_revisionTime = other.m_revisionTime;
    m_fileName = other.m_fileName;
}
