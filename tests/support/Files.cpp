/*
 * Helpers that compose binary data by chained appends and that read, write or lock whole files,
 * reporting trouble as test failures. The append methods all end in `raw`, so the order of calls
 * is the order of the bytes.
 */
#include "tests/support/Files.h"

#include "platform/files/Paths.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

Bytes& Bytes::raw(std::string_view bytes) {
    m_bytes += bytes;
    return *this;
}

Bytes& Bytes::text(std::wstring_view characters) {
    // The text "ab" becomes FF FE FF 02 61 00 62 00: a marker for 16-bit characters, the count in
    // one byte, then the characters.
    raw("\xFF\xFE\xFF").u8(characters.size());
    for (const wchar_t character : characters)
        u16(character);
    return *this;
}

Bytes& Bytes::newClass(std::string_view name, unsigned schema) {
    // For the name "Ab" and schema 1 the bytes are FF FF 01 00 02 00 41 62.
    return u16(0xFFFF).u16(schema).u16(name.size()).raw(name);
}

std::string asNewerVersion(const std::string& bytes, std::string_view className, std::string_view filler) {
    // A new class's header: the tag, the schema, the length of the name and the name.
    const std::string name = Bytes().u16(className.size()).raw(className).str();
    // The match starts at the name's length, so the schema lies two bytes before it and the tag
    // four. Only the first match is changed.
    const size_t at = bytes.find(name);
    EXPECT_TRUE(at != std::string::npos && at >= 4) << "no class " << className;
    if (at == std::string::npos || at < 4)
        return bytes;
    std::string newer = bytes;
    // The schema is put together from both bytes so that a carry works: FF 00 becomes 00 01.
    const auto schema =
        static_cast<uint16_t>(static_cast<uint8_t>(bytes[at - 2]) | static_cast<uint8_t>(bytes[at - 1]) << 8);
    newer.replace(at - 2, 2, Bytes().u16(schema + 1u).str());
    return newer + std::string(filler);
}

std::string readBytes(const CString& path) {
    const std::optional<std::string> bytes = readWholeFile(path);
    EXPECT_TRUE(bytes) << "cannot read " << path;
    // The failure does not stop the test, which goes on with an empty string.
    return bytes.value_or("");
}

void writeBytes(const CString& path, std::string_view bytes) {
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite)) << "cannot write " << path;
    file.Write(bytes.data(), bytes.size());
}

FileLock::FileLock(const CString& path) {
    EXPECT_TRUE(m_file.Open(path, CFile::modeRead | CFile::shareExclusive)) << "cannot lock " << path;
}

CString sourcePath(const CString& relativePath) {
    return joinPath(VY_SOURCE_DIR, relativePath);
}

CString outputPath(const CString& name) {
    return sourcePath(joinPath(L"build/test-output", name));
}
