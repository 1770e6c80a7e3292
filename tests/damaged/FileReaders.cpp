/*
 * Puts a binary file, a lock file and a text settings file through the DamagedFile test. The
 * samples are written by the same classes that read them, with a small subclass giving the binary
 * file some data of its own. The settings sample is full of awkward names and empty parts, and its
 * reader goes over it twice, by group and by line.
 */
#include "base/VyBinaryFile.h"
#include "base/VyTextFile.h"
#include "platform/files/CArchive.h"
#include "tests/damaged/DamagedFile.h"

namespace {

class Drawing : public VyBinaryFile {
public:
    void Serialize(CArchive& archive) override {
        // The base data comes first in the file, so this call must stay ahead of the exchange in
        // both directions.
        VyBinaryFile::Serialize(archive);
        archive.exchange(title, parts);
    }

    CString title;
    int32_t parts = 0;
};

void writeDrawing(const CString& path) {
    Drawing drawing;
    // A fixed time instead of the clock keeps this value the same in every run, which helps a
    // failing seed to be repeated.
    drawing.setDataRevision(CTime(1'700'000'000));
    drawing.title = L"Hall 3";
    drawing.parts = 12;
    drawing.write(path);
}

bool readDrawing(const CString& path) {
    Drawing drawing;
    // The length test is true for any title and only makes use of it, so the answer is that of
    // read. Nothing is caught here: an exception from read would fail the test.
    return drawing.read(path) && drawing.title.GetLength() >= 0;
}

bool readLock(const CString& path) {
    CString lockedBy;
    try {
        // The lock is checked for a different user than the one writeLock stored, so the good
        // sample must answer true and name its holder.
        return VyBinaryFile().checkLock(path, L"Carla", lockedBy) && !lockedBy.IsEmpty();
    } catch (const CArchiveException&) {
        return false;
    }
}

void writeLock(const CString& path) {
    VyBinaryFile().lockFile(path, L"Anna Rossi");
}

void writeSettings(const CString& path) {
    VyTextFile file;
    file.writeComment(L"Settings");
    // The unclosed bracket here and the brackets in the value below could be mistaken for the
    // marks of a group.
    file.createGroup(L"Plate [P10");
    file.writeString(L"Size", L"A[1]");
    file.writeInt(L"Count", 12);
    file.writeDouble(L"Width", 12.5, -1, true);
    file.writeBool(L"Galvanised", true);
    file.createGroup(L"Empty");
    file.writeLine(L"");
    file.createGroup(L"Second");
    file.writeInt(L"Count", 3);
    file.write(path);
}

bool readSettings(const CString& path) {
    VyTextFile file;
    if (!file.read(path))
        return false;
    // Only the first call restarts; with 1 on every turn the search would begin again each time
    // and never get past the first group.
    for (int restart = 1; file.nextGroup(restart); restart = 0) {
        CString text;
        int count = 0;
        double width = 0;
        bool flag = false;
        file.readString(L"Size", text, L"");
        file.readInt(L"Count", count, 0);
        file.readDouble(L"Width", width, 0, true);
        file.readBool(L"Galvanised", flag, false);
    }
    CString line;
    // Each data line is also tried as a group name, so damaged text reaches the group search as
    // well.
    for (int restart = 1; file.nextData(line, restart); restart = 0)
        file.searchGroup(line);
    return file.getLines() > 0;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Files, DamagedFile,
                         testing::Values(FileReader{"BinaryFile", L"hall.dat", writeDrawing, readDrawing},
                                         FileReader{"LockFile", L"pool.lck", writeLock, readLock},
                                         FileReader{"TextFile", L"settings.txt", writeSettings, readSettings,
                                                    ThoroughMutations}),
                         readerName);
