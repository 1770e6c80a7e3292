/*
 * Tests the binary file base class through a small derived file that adds one text to the common
 * header. The tests write and read real files in the sandbox folder and compare them byte for
 * byte, then provoke failures with missing, shortened and locked files. The last group covers the
 * lock files that name the owner of a data file.
 */
#include "base/VyBinaryFile.h"
#include "platform/files/CArchive.h"
#include "platform/files/Paths.h"
#include "platform/windows/AfxMessageBox.h"
#include "tests/support/HostTest.h"

#include <optional>

namespace {

/// An archive file of the application's kind: the header, then its own data.
class Sketch : public VyBinaryFile {
public:
    // The base class goes first because its revision and time stand at the start of the file. The
    // callback runs after the title has been stored but before write has finished, which lets a
    // test interfere in the middle of a save.
    void Serialize(CArchive& archive) override {
        VyBinaryFile::Serialize(archive);
        archive.exchange(title);
        if (duringStore && archive.IsStoring())
            duringStore();
    }

    CString title;
    std::function<void()> duringStore;
};

// Four bytes of revision and eight of time come before the text, so the text starts at byte 12.
Bytes sketchBytes(uint32_t revision, int64_t time, const wchar_t* title) {
    return Bytes().u32(revision).i64(time).text(title);
}

} // namespace

using BinaryFile = HostTest;

TEST_F(BinaryFile, BeginsWithTheRevisionAndItsTimeButNotTheVersion) {
    const CString path = sandbox.path(L"frame.dat");
    Sketch sketch;
    // The version is set to 7 only to show that it is not stored: the loaded file reports 1.
    sketch.setVersion(7);
    // Each call raises the revision by one and replaces the time, so two calls give revision 2
    // with the second time.
    sketch.setDataRevision(CTime(1'000));
    sketch.setDataRevision(CTime(1'700'000'000));
    sketch.title = L"beam";
    ASSERT_TRUE(sketch.write(path));
    EXPECT_EQ(readBytes(path), sketchBytes(2, 1'700'000'000, L"beam").str());
    EXPECT_EQ(sketch.getFileName(), path);

    Sketch loaded;
    ASSERT_TRUE(loaded.read(path));
    CTime time;
    EXPECT_EQ(loaded.getDataRevision(time), 2);
    EXPECT_EQ(time.GetTime(), 1'700'000'000);
    EXPECT_EQ(loaded.title, L"beam");
    EXPECT_EQ(loaded.getFileVersion(), 1);
    EXPECT_EQ(loaded.getFileName(), path);
}

TEST_F(BinaryFile, AFileThatCannotBeReadIsReportedAndKeepsWhatWasLoaded) {
    const CString missing = sandbox.path(L"missing.dat");
    Sketch sketch;
    sketch.setFileName(L"before");
    EXPECT_FALSE(sketch.read(missing));
    EXPECT_EQ(sandbox.messageLines, std::vector<CString>{L"The file " + missing + L" could not be opened."});

    const CString cut = sandbox.path(L"cut.dat");
    // The 15 bytes that are kept hold the whole revision and time and three bytes of the text, so
    // reading fails inside the title.
    writeBytes(cut, sketchBytes(5, 77, L"beam").str().substr(0, 15));
    EXPECT_FALSE(sketch.read(cut));
    // A file that opens but ends too early is reported in a message box, not in the message lines
    // that the missing file used.
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].text.Left(26), L"File could not be read ::\n");
    EXPECT_EQ(user.boxes[0].text.Right(cut.GetLength() + 1), L"\n" + cut);
    EXPECT_EQ(user.boxes[0].title, AfxGetAppName()) << "the program's own message box";
    CTime time;
    // The revision and time were complete before the cut and have been taken over. The file name
    // changes only after a successful read.
    EXPECT_EQ(sketch.getDataRevision(time), 5);
    EXPECT_EQ(time.GetTime(), 77);
    EXPECT_EQ(sketch.getFileName(), L"before");
}

TEST_F(BinaryFile, AFailedSaveLeavesTheOldFileByteForByte) {
    const CString path = sandbox.path(L"frame.dat");
    Sketch sketch;
    sketch.title = L"old";
    ASSERT_TRUE(sketch.write(path));
    const std::string old = readBytes(path);

    sketch.title = L"new";
    {
        // A lock held from the start makes write report the file and return false; a lock that
        // comes during the save makes it throw instead.
        const FileLock lock(path);
        EXPECT_FALSE(sketch.write(path));
        EXPECT_EQ(sandbox.messageLines, std::vector<CString>{L"The file " + path + L" could not be created."});
    }
    // Somebody takes the file while the new one is being written: the replacement fails at its last step.
    std::optional<FileLock> lock;
    sketch.duringStore = [&] { lock.emplace(path); };
    EXPECT_THROW(sketch.write(path), CFileException);
    // The lock has to go before the file is read back.
    lock.reset();
    EXPECT_EQ(readBytes(path), old);
    // One file in the folder means that the failed save left no half-written file beside the old
    // one.
    EXPECT_EQ(listFolder(sandbox.root(), FolderEntries::Files).size(), 1u);
}

TEST_F(BinaryFile, IsKnownByItsClassName) {
    const CRuntimeClass* known = CRuntimeClass::FromName("VyBinaryFile");
    ASSERT_EQ(known, RUNTIME_CLASS(VyBinaryFile));
    EXPECT_EQ(known->m_wSchema, VERSIONABLE_SCHEMA | 1);
    // CreateObject hands over a new object, which the pointer deletes.
    const std::unique_ptr<CObject> created(known->CreateObject());
    EXPECT_TRUE(created && created->IsKindOf(RUNTIME_CLASS(VyBinaryFile)));
}

TEST_F(BinaryFile, ALockFileHoldsItsOwnerBesideTheDataFile) {
    VyBinaryFile file;
    const CString data = sandbox.path(L"pool.tpl");
    ASSERT_TRUE(file.lockFile(data, L"AB"));
    // The owner is stored as a Unicode archive text: three marker bytes, the length 2, then two
    // bytes per character. The explicit size 8 is needed because the bytes contain zeros.
    EXPECT_EQ(readBytes(sandbox.path(L"pool.lck")), std::string("\xFF\xFE\xFF\x02\x41\x00\x42\x00", 8));

    CString lockedBy = L"stale";
    // A lock of the asking user, in any case, does not count as locked, and the stale owner's name
    // is cleared.
    EXPECT_FALSE(file.checkLock(data, L"ab", lockedBy));
    EXPECT_EQ(lockedBy, L"");
    EXPECT_TRUE(file.checkLock(data, L"Carla", lockedBy));
    EXPECT_EQ(lockedBy, L"AB");

    // Locking does not ask who holds the file: Carla's lock replaces the one of AB.
    ASSERT_TRUE(file.lockFile(data, L"Carla"));
    EXPECT_FALSE(file.checkLock(data, L"CARLA", lockedBy));
    EXPECT_TRUE(file.unlockFile(data));
    // The first call removed the lock file, so there is nothing left to unlock.
    EXPECT_FALSE(file.unlockFile(data));
    EXPECT_FALSE(file.checkLock(data, L"AB", lockedBy));
}

TEST_F(BinaryFile, TheLockFileTakesThePlaceOfTheLastExtension) {
    VyBinaryFile file;
    const CString folder = sandbox.path(L"my.folder");
    CreateDirectoryW(folder, nullptr);
    // The file name has no dot, so the last dot of the path is the one in the folder's name, and
    // the lock file becomes my.lck beside the folder.
    ASSERT_TRUE(file.lockFile(joinPath(folder, L"pool"), L"AB"));
    EXPECT_TRUE(fileExists(sandbox.path(L"my.lck")));

    CString lockedBy;
    // A path without any dot gives no lock file name, and all three calls return false. The count
    // below shows that no further file appeared.
    EXPECT_FALSE(file.lockFile(L"pool", L"AB"));
    EXPECT_FALSE(file.checkLock(L"pool", L"AB", lockedBy));
    EXPECT_FALSE(file.unlockFile(L"pool"));
    EXPECT_EQ(listFolder(sandbox.root(), FolderEntries::Files).size(), 1u);
}

TEST_F(BinaryFile, ALockFileWithoutAnOwnerRaisesTheArchiveException) {
    // The length byte promises nine characters, but a single byte follows.
    writeBytes(sandbox.path(L"pool.lck"), "\xFF\xFE\xFF\x09\x41");
    CString lockedBy;
    EXPECT_THROW(VyBinaryFile().checkLock(sandbox.path(L"pool.tpl"), L"AB", lockedBy), CArchiveException);
}
