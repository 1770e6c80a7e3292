// The buffer and the plain values. Objects are in CArchiveObjects.cpp.

#include "platform/files/CArchive.h"

#include "platform/core/Encoding.h"

#include <algorithm>

namespace {

// A text's length takes the first of three widths that holds it; the largest value of a width leads on to the next.
constexpr uint8_t WiderThanByte = 0xFF;
// A word cannot hold lengths from 65534 up, because 0xFFFE and 0xFFFF are both taken as marks;
// those lengths follow in 32 bits.
constexpr uint16_t WiderThanWord = 0xFFFF;
constexpr uint16_t UnicodeTag = 0xFFFE;

struct TextHeader {
    uint32_t length;
    bool isUnicode;
};

// Each pass reads one complete header, and the Unicode tag ends the first pass so that the real
// length follows in the second. The bytes FF FE FF 05 give 5 wide characters, while a lone 05
// gives 5 narrow ones. A second tag is an error, so a file cannot keep this loop going.
TextHeader readTextHeader(CArchive& archive) {
    for (const bool isUnicode : {false, true}) {
        if (const auto length = archive.read<uint8_t>(); length != WiderThanByte)
            return {length, isUnicode};
        const auto length = archive.read<uint16_t>();
        if (length != UnicodeTag)
            return {length == WiderThanWord ? archive.read<uint32_t>() : length, isUnicode};
    }
    throw CArchiveException(CArchiveException::badCount);
}

} // namespace

// A storing archive begins with the whole buffer free. A loading one begins with m_next equal to
// m_end, so the first Read goes to the file. The buffer has at least one byte, without which
// readAcrossBuffer could fetch nothing.
CArchive::CArchive(CFile* file, Mode mode, size_t bufferSize)
    : m_file(file), m_mode(mode), m_buffer(std::max<size_t>(bufferSize, 1)), m_next(m_buffer.data()),
      m_end(m_next + (mode == store ? m_buffer.size() : 0)) {
    // The position is capped at the length, so that a file positioned behind its end has 0 bytes
    // left instead of a huge wrapped number.
    if (IsLoading())
        m_unbuffered = file->GetLength() - std::min(file->GetPosition(), file->GetLength());
}

CArchive::~CArchive() {
    try {
        Close();
    } catch (const CException&) {
        // Nobody is left to tell.
    }
}

void CArchive::Close() {
    if (IsStoring()) {
        flushBuffer();
    } else if (const auto unread = m_end - m_next; unread > 0) {
        // The unread bytes are counted as unbuffered again, which leaves bytesLeft unchanged. With
        // 4096 bytes fetched and 100 consumed, the file goes back by 3996 to 100.
        m_unbuffered += unread;
        m_next = m_end;
        m_file->Seek(m_file->GetPosition() - unread);
    }
}

void CArchive::flushBuffer() {
    // The buffer counts as empty before the file is written. If that write raises an exception,
    // the Close in the destructor does not write the same bytes again.
    const size_t count = std::exchange(m_next, m_buffer.data()) - m_buffer.data();
    if (count > 0)
        m_file->Write(m_buffer.data(), count);
}

void CArchive::writeAcrossBuffer(const void* data, size_t count) {
    if (!IsStoring())
        throw CArchiveException(CArchiveException::readOnly);
    // What is buffered goes out first, to keep the bytes in order. Write then finds room for
    // anything up to the buffer's size, so it does not come back here.
    flushBuffer();
    if (count > m_buffer.size())
        m_file->Write(data, count);
    else
        Write(data, count);
}

void CArchive::readAcrossBuffer(void* buffer, size_t count) {
    if (!IsLoading())
        throw CArchiveException(CArchiveException::writeOnly);
    // The whole count is checked before the first byte is copied, so a request that is too long
    // consumes nothing.
    if (count > bytesLeft())
        throw CArchiveException(CArchiveException::endOfFile);

    auto* target = static_cast<uint8_t*>(buffer);
    while (count > 0) {
        if (m_next == m_end) {
            const size_t read = m_file->Read(m_buffer.data(), std::min<uint64_t>(m_buffer.size(), m_unbuffered));
            // The file has become shorter since its length was taken; without this the loop would
            // not end.
            if (read == 0)
                throw CArchiveException(CArchiveException::endOfFile);
            m_unbuffered -= read;
            m_next = m_buffer.data();
            m_end = m_next + read;
        }
        const size_t piece = std::min<size_t>(count, m_end - m_next);
        target = std::copy_n(m_next, piece, target);
        m_next += piece;
        count -= piece;
    }
}

void CArchive::checkCount(uint64_t count, size_t itemSize) const {
    // Dividing cannot overflow as count * itemSize could. With 10 bytes left and items of 4, a
    // count of 2 passes and 3 does not.
    if (count > bytesLeft() / std::max<size_t>(itemSize, 1))
        throw CArchiveException(CArchiveException::badCount);
}

void CArchive::checkAtEnd() const {
    if (bytesLeft() > 0)
        throw CArchiveException(CArchiveException::notAtEnd);
}

CArchive& CArchive::operator<<(const CString& text) {
    const auto length = static_cast<uint32_t>(text.GetLength());
    *this << WiderThanByte << UnicodeTag;
    // The limits are strict because the marks are no lengths: 254 still takes one byte, 255 takes
    // a word, and 65534 takes the 32 bits.
    if (length < WiderThanByte)
        *this << static_cast<uint8_t>(length);
    else if (length < UnicodeTag)
        *this << WiderThanByte << static_cast<uint16_t>(length);
    else
        *this << WiderThanByte << WiderThanWord << length;
    Write(text.GetString(), length * sizeof(wchar_t));
    return *this;
}

CArchive& CArchive::operator>>(CString& text) {
    const auto [length, isUnicode] = readTextHeader(*this);
    // This comes before any memory is reserved, so a false length in the file cannot ask for
    // gigabytes.
    checkCount(length, isUnicode ? sizeof(wchar_t) : sizeof(char));
    CString loaded;
    if (!isUnicode) {
        std::string bytes(length, '\0');
        Read(bytes.data(), length);
        loaded = decodeText(bytes);
    } else if (length > 0) {
        Read(loaded.GetBuffer(static_cast<int>(length)), length * sizeof(wchar_t));
        loaded.ReleaseBuffer(static_cast<int>(length));
    }
    // The caller's text changes only now, so a failed read leaves it as it was.
    text = std::move(loaded);
    return *this;
}

CArchive& CArchive::operator<<(CTime time) {
    return *this << time.GetTime();
}

CArchive& CArchive::operator>>(CTime& time) {
    time = CTime(read<int64_t>());
    return *this;
}
