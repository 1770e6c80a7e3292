#pragma once

#include "platform/core/CObject.h"
#include "platform/core/CTime.h"
#include "platform/files/CFile.h"

#include <cstring>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

/// A buffered stream of values and objects, in one direction. docs/formats.md describes the bytes.
///
/// A loading archive distrusts its file: whatever cannot be right raises CArchiveException before anything is
/// allocated for it. After an exception the archive is of no further use.
class VY_PLATFORM_API CArchive {
public:
    enum Mode { store, load };
    enum : UINT { NoSchema = 0xFFFFFFFF };
    /// How deep objects may lie inside each other. Storing obeys it too, so that what is written can be read.
    enum : int { MaxNesting = 256 };

    /// Starts at the file's position. The file must outlive the archive.
    CArchive(CFile* file, Mode mode, size_t bufferSize = 4096);
    /// Closes, but cannot report a failure: a writer calls Close itself.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }
    /// Writes what is buffered, or puts the file's position behind the last byte that was consumed.
    void Close();

    /// Nothing is copied for a count of 0, so an empty buffer may give a null pointer.
    void Write(const void* data, size_t count) {
        if (count == 0)
            return;
        if (!IsStoring() || count > static_cast<size_t>(m_end - m_next))
            return writeAcrossBuffer(data, count);
        std::memcpy(m_next, data, count);
        m_next += count;
    }
    /// Reads all `count` bytes or raises the exception.
    void Read(void* buffer, size_t count) {
        if (count == 0)
            return;
        if (!IsLoading() || count > static_cast<size_t>(m_end - m_next))
            return readAcrossBuffer(buffer, count);
        std::memcpy(buffer, m_next, count);
        m_next += count;
    }
    uint64_t bytesLeft() const { return m_unbuffered + (m_end - m_next); }

    // Numbers take their own size, little-endian; a bool takes one byte, and any byte but 0 is true.
    template <class Number>
    CArchive& operator<<(Number value) requires std::is_arithmetic_v<Number> {
        Write(&value, sizeof value);
        return *this;
    }
    template <class Number>
    CArchive& operator>>(Number& value) requires std::is_arithmetic_v<Number> {
        if constexpr (std::is_same_v<Number, bool>)
            value = read<uint8_t>() != 0;
        else
            Read(&value, sizeof value);
        return *this;
    }
    CArchive& operator<<(const CString& text);
    CArchive& operator>>(CString& text);
    CArchive& operator<<(CTime time);
    CArchive& operator>>(CTime& time);

    template <class Value>
    Value read() {
        Value value{};
        *this >> value;
        return value;
    }
    /// Stores or loads, as the archive's direction says.
    template <class... Values>
    void exchange(Values&... values) {
        if (IsStoring())
            (*this << ... << values);
        else
            (*this >> ... >> values);
    }
    /// Raises the exception unless every byte of the file has been read. A reader cannot know how long an object of a
    /// newer schema is, but bytes left over show that it did not follow the file to its end.
    void checkAtEnd() const;
    /// Raises the exception unless the rest of the file can hold `count` items of at least `itemSize` bytes each.
    void checkCount(uint64_t count, size_t itemSize) const;

    /// Null is allowed. An object that was written before is stored as a reference to it.
    void WriteObject(const CObject* object);
    /// May answer null, or an object that it has answered before. A null `expected` accepts every class.
    CObject* ReadObject(const CRuntimeClass* expected);
    /// For an object that is to have one owner: null and a reference to an earlier object raise the exception.
    template <class Class>
    std::unique_ptr<Class> readNewObject() {
        return std::unique_ptr<Class>(static_cast<Class*>(readObject(RUNTIME_CLASS(Class), Accept::New)));
    }
    /// As readNewObject, where the format allows null.
    template <class Class>
    std::unique_ptr<Class> readNewObjectOrNull() {
        return std::unique_ptr<Class>(static_cast<Class*>(readObject(RUNTIME_CLASS(Class), Accept::NewOrNull)));
    }
    /// The stored schema of the object being read. Answers once; NoSchema after that, and without an object header.
    UINT GetObjectSchema() { return std::exchange(m_objectSchema, NoSchema); }

private:
    enum class Accept { New, NewOrNull, Any };
    /// What an index in the file stands for: an object, or a class with its stored schema.
    struct Loaded {
        CObject* object;
        const CRuntimeClass* runtimeClass;
        UINT schema;
    };

    void writeAcrossBuffer(const void* data, size_t count);
    void readAcrossBuffer(void* buffer, size_t count);
    void flushBuffer();
    void writeReference(uint32_t index, bool isClass);
    void writeClass(const CRuntimeClass* runtimeClass);
    Loaded readNewClass();
    Loaded readObjectHeader();
    CObject* readObject(const CRuntimeClass* expected, Accept accept);
    void serializeNested(CObject& object);

    CFile* m_file;
    Mode m_mode;
    std::vector<uint8_t> m_buffer;
    uint8_t* m_next;
    uint8_t* m_end;
    uint64_t m_unbuffered = 0;
    int m_nesting = 0;
    UINT m_objectSchema = NoSchema;
    std::unordered_map<const void*, uint32_t> m_storedIndices;
    std::vector<Loaded> m_loaded{Loaded{}};
};
