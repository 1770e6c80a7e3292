/*
 * Gives binary access to files through Win32 handles, and the same interface over a byte vector in
 * memory. Open goes through openWith, which drops any earlier handle and records the path; later
 * calls pass their result to check, which turns a failure into a CFileException with that path.
 * The position of a disk file is kept by the system in the handle, that of a memory file in
 * m_position. readWholeFile sits on top and answers file exceptions with nothing.
 */
#include "platform/files/CFile.h"

#include <algorithm>

namespace {

// ReadFile and WriteFile count in 32 bits while size_t can be wider, so long transfers are cut
// into pieces of 1 GiB; 3 GiB take three calls.
constexpr size_t MaxTransfer = 1 << 30;

/// Between two tries to open a file that somebody holds, in milliseconds.
constexpr DWORD ReadPause = 2;

} // namespace

CFile::~CFile() {
    Close();
}

bool CFile::Open(const CString& path, UINT flags) {
    const DWORD access = (flags & modeRead ? GENERIC_READ : 0) | (flags & modeWrite ? GENERIC_WRITE : 0);
    // A reader lets a save put a new file in this one's place meanwhile; it goes on reading the old one.
    const DWORD share = flags & shareExclusive ? 0
                        : flags & modeWrite    ? FILE_SHARE_READ
                                               : FILE_SHARE_READ | FILE_SHARE_DELETE;
    const DWORD disposition = flags & modeCreate ? CREATE_ALWAYS : OPEN_EXISTING;
    if (openWith(path, access, share, disposition))
        return true;
    // Only plain reading waits. Writing, creating and exclusive opening fail at once, with the
    // error of the first try.
    if ((flags & (modeWrite | modeCreate | shareExclusive)) != 0)
        return false;
    // A reader shares no writing, so that it never reads a file while somebody writes it; what holds the file for
    // writing only for a moment is waited for instead.
    const DWORD started = GetTickCount();
    // GetLastError still belongs to the latest openWith here, so any other error ends the waiting.
    // The unsigned difference stays right when the tick counter wraps to 0.
    while (GetLastError() == ERROR_SHARING_VIOLATION && GetTickCount() - started < ReadPatience) {
        Sleep(ReadPause);
        if (openWith(path, access, share, disposition))
            return true;
    }
    return false;
}

bool CFile::openWith(const CString& path, DWORD access, DWORD share, DWORD disposition) {
    // Closing and copying the path come before CreateFileW, so that neither can disturb the error
    // code it leaves for the caller.
    Close();
    m_path = path;
    m_handle = CreateFileW(path, access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return m_handle != INVALID_HANDLE_VALUE;
}

// Must get the result straight from the system call, with nothing in between that could change the
// last error.
void CFile::check(BOOL succeeded) const {
    if (!succeeded)
        throw CFileException(GetLastError(), m_path);
}

size_t CFile::Read(void* buffer, size_t count) {
    size_t done = 0;
    // `read` starts at 1 only to enter the loop. A successful read of 0 bytes means the end of the
    // file and ends it, so the answer may be less than `count`.
    for (DWORD read = 1; done < count && read > 0; done += read) {
        const auto wanted = static_cast<DWORD>(std::min(count - done, MaxTransfer));
        check(ReadFile(m_handle, static_cast<char*>(buffer) + done, wanted, &read, nullptr));
    }
    return done;
}

void CFile::Write(const void* data, size_t count) {
    DWORD written = 0;
    for (size_t done = 0; done < count; done += written) {
        const auto wanted = static_cast<DWORD>(std::min(count - done, MaxTransfer));
        check(WriteFile(m_handle, static_cast<const char*>(data) + done, wanted, &written, nullptr));
        // A call that succeeds without writing anything would repeat for ever, so it is reported
        // as a full disk.
        if (written == 0)
            throw CFileException(ERROR_DISK_FULL, m_path);
    }
}

void CFile::Seek(uint64_t position) {
    check(SetFilePointerEx(m_handle, {.QuadPart = static_cast<LONGLONG>(position)}, nullptr, FILE_BEGIN));
}

uint64_t CFile::GetPosition() const {
    LARGE_INTEGER position{};
    // Moving by 0 from the current position changes nothing and reports where it is.
    check(SetFilePointerEx(m_handle, {}, &position, FILE_CURRENT));
    return position.QuadPart;
}

uint64_t CFile::GetLength() const {
    LARGE_INTEGER length{};
    check(GetFileSizeEx(m_handle, &length));
    return length.QuadPart;
}

void CFile::Flush() {
    check(FlushFileBuffers(m_handle));
}

void CFile::Close() {
    // The member is reset along with the closing, so a second Close, such as the one in the
    // destructor, does nothing.
    if (m_handle != INVALID_HANDLE_VALUE)
        CloseHandle(std::exchange(m_handle, INVALID_HANDLE_VALUE));
}

bool CFile::Remove(const CString& path) {
    return DeleteFileW(path);
}

size_t CMemFile::Read(void* buffer, size_t count) {
    // Seek and Write keep m_position within the content, so this subtraction cannot wrap. At the
    // end the count becomes 0.
    count = std::min(count, m_content.size() - m_position);
    std::copy_n(m_content.data() + m_position, count, static_cast<uint8_t*>(buffer));
    m_position += count;
    return count;
}

void CMemFile::Write(const void* data, size_t count) {
    // Writing in the middle overwrites, and the content grows only by what reaches past its end: 5
    // bytes at position 8 of 10 make 13.
    m_content.resize(std::max(m_content.size(), m_position + count));
    std::copy_n(static_cast<const uint8_t*>(data), count, m_content.data() + m_position);
    m_position += count;
}

void CMemFile::Seek(uint64_t position) {
    // A position past the end is cut to the end, so no gap can arise and the range in Read stays
    // valid.
    m_position = std::min<uint64_t>(position, m_content.size());
}

std::optional<std::string> readWholeFile(const CString& path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        return std::nullopt;
    try {
        std::string content(file.GetLength(), '\0');
        // The file may have become shorter since its length was asked for; the text keeps only the
        // bytes that were read.
        content.resize(file.Read(content.data(), content.size()));
        return content;
    } catch (const CFileException&) {
        return std::nullopt;
    }
}
