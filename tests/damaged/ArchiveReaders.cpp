/*
 * Puts an archive of two notes through the DamagedFile test, with its bytes laid out by hand
 * instead of stored by CArchive, so that reading is checked against a fixed layout.
 */
#include "tests/damaged/DamagedFile.h"
#include "tests/platform/Note.h"

IMPLEMENT_SERIAL(Note, CObject, VERSIONABLE_SCHEMA | 2)

namespace {

void writeNotes(const CString& path) {
    // Only the first note spells out its class with schema 2, as in IMPLEMENT_SERIAL; the second
    // refers back to class number 1.
    writeBytes(path, Bytes().newClass("Note", 2).text(L"first").knownClass(1).text(L"second").u16(0).str());
}

bool readNotes(const CString& path) {
    CFile file;
    try {
        return file.Open(path, CFile::modeRead) && CArchive(&file, CArchive::load).readNewObject<Note>();
    } catch (const CArchiveException&) {
        return false;
    }
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Platform, DamagedFile,
                         testing::Values(FileReader{"Archive", L"notes.bin", writeNotes, readNotes}), readerName);
