#pragma once

#include "platform/files/CFile.h"

#include <string>

/// Bytes written down by hand, to compare a file with or to feed a reader. Numbers are little-endian.
class Bytes {
public:
    Bytes& u8(unsigned value) { return number(static_cast<uint8_t>(value)); }
    Bytes& u16(unsigned value) { return number(static_cast<uint16_t>(value)); }
    Bytes& u32(uint32_t value) { return number(value); }
    Bytes& i32(int32_t value) { return number(value); }
    Bytes& i64(int64_t value) { return number(value); }
    Bytes& f64(double value) { return number(value); }
    Bytes& raw(std::string_view bytes);
    /// An archived text of fewer than 255 characters.
    Bytes& text(std::wstring_view characters);
    /// The object headers of an archive.
    Bytes& newClass(std::string_view name, unsigned schema);
    Bytes& knownClass(unsigned index) { return u16(0x8000 + index); }
    Bytes& knownObject(unsigned index) { return u16(index); }

    const std::string& str() const { return m_bytes; }
    std::vector<uint8_t> vector() const { return {m_bytes.begin(), m_bytes.end()}; }

private:
    Bytes& number(auto value) { return raw({reinterpret_cast<const char*>(&value), sizeof value}); }

    std::string m_bytes;
};

/// The archive's bytes as a newer version would write them that appended `filler` to the class `className`, whose
/// object must be the last in the archive: the schema of the class's header raised by one, and the filler at the end.
/// Fails the test when the archive holds no header of that class.
std::string asNewerVersion(const std::string& bytes, std::string_view className, std::string_view filler);

/// Both fail the test when they cannot do it.
std::string readBytes(const CString& path);
void writeBytes(const CString& path, std::string_view bytes);

/// Holds a file open so that nobody else can read, write or replace it.
class FileLock {
public:
    explicit FileLock(const CString& path);

private:
    CFile m_file;
};

/// A file of the repository, such as L"tests/base/data/parts.dbf".
CString sourcePath(const CString& relativePath);
/// A place for a file that the suite's verify.sh then checks with a program outside Wine.
CString outputPath(const CString& name);
