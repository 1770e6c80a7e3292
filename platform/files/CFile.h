#pragma once

#include "platform/core/CException.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// How long opening a file for reading waits while another program holds it, in milliseconds.
constexpr DWORD ReadPatience = 2000;

/// An unbuffered binary file. Failing to open is an answer; every later failure raises CFileException.
/// To write over a file that may exist, use ReplacementFile.
class VY_PLATFORM_API CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x1,
        modeWrite = 0x2,
        modeReadWrite = modeRead | modeWrite,
        modeCreate = 0x4,     ///< Creates the file, or empties it.
        shareExclusive = 0x8, ///< Otherwise others may read it meanwhile, and replace it while it is only read.
    };

    CFile() = default;
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    /// On false, GetLastError has the reason. A file opened only for reading that another program holds open for
    /// writing is waited for up to `ReadPatience`: a save holds its new file so for a moment after it has taken the
    /// old one's name. Nothing else is waited for.
    bool Open(const CString& path, UINT flags);
    const CString& GetFilePath() const { return m_path; }

    /// Answers fewer bytes than asked for only at the end of the file.
    virtual size_t Read(void* buffer, size_t count);
    virtual void Write(const void* data, size_t count);
    virtual void Seek(uint64_t position);
    virtual uint64_t GetPosition() const;
    virtual uint64_t GetLength() const;
    virtual void Flush();
    void Close();

    static bool Remove(const CString& path);

protected:
    /// `CreateFileW` with these arguments; on false, GetLastError has the reason.
    bool openWith(const CString& path, DWORD access, DWORD share, DWORD disposition);
    HANDLE handle() const { return m_handle; }

private:
    void check(BOOL succeeded) const;

    HANDLE m_handle = INVALID_HANDLE_VALUE;
    CString m_path;
};

/// A file that lives in memory.
class VY_PLATFORM_API CMemFile : public CFile {
public:
    CMemFile() = default;
    explicit CMemFile(std::vector<uint8_t> content) : m_content(std::move(content)) {}

    const std::vector<uint8_t>& bytes() const { return m_content; }

    size_t Read(void* buffer, size_t count) override;
    void Write(const void* data, size_t count) override;
    void Seek(uint64_t position) override;
    uint64_t GetPosition() const override { return m_position; }
    uint64_t GetLength() const override { return m_content.size(); }
    void Flush() override {}

private:
    std::vector<uint8_t> m_content;
    size_t m_position = 0;
};

/// Nothing when the file cannot be opened or read.
VY_PLATFORM_API std::optional<std::string> readWholeFile(const CString& path);
