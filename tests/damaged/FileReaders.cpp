#include "base/VyBinaryFile.h"
#include "platform/files/CArchive.h"
#include "tests/damaged/DamagedFile.h"

namespace {

class Drawing : public VyBinaryFile {
public:
    void Serialize(CArchive& archive) override {
        VyBinaryFile::Serialize(archive);
        archive.exchange(title, parts);
    }

    CString title;
    int32_t parts = 0;
};

void writeDrawing(const CString& path) {
    Drawing drawing;
    drawing.setDataRevision(CTime(1'700'000'000));
    drawing.title = L"Hall 3";
    drawing.parts = 12;
    drawing.write(path);
}

bool readDrawing(const CString& path) {
    Drawing drawing;
    return drawing.read(path) && drawing.title.GetLength() >= 0;
}

bool readLock(const CString& path) {
    CString lockedBy;
    try {
        return VyBinaryFile().checkLock(path, L"Carla", lockedBy) && !lockedBy.IsEmpty();
    } catch (const CArchiveException&) {
        return false;
    }
}

void writeLock(const CString& path) {
    VyBinaryFile().lockFile(path, L"Anna Rossi");
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Files, DamagedFile,
                         testing::Values(FileReader{"BinaryFile", L"hall.dat", writeDrawing, readDrawing},
                                         FileReader{"LockFile", L"pool.lck", writeLock, readLock}),
                         readerName);
