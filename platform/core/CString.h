#pragma once

#include "platform/Win32.h"

#include <compare>
#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

/// UTF-16 text, the size of one pointer. Copies share their characters until one of them changes, so passing and
/// returning by value is cheap. Positions and counts outside the text are clamped, never an error.
class VY_PLATFORM_API CString {
public:
    CString() noexcept = default;
    CString(const wchar_t* text); ///< Null is the empty text.
    CString(const wchar_t* text, int length);
    explicit CString(std::wstring_view text);
    explicit CString(wchar_t character, int repeat = 1);
    CString(const CString& other) noexcept;
    CString(CString&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
    ~CString() { Empty(); }
    CString& operator=(CString other) noexcept {
        std::swap(m_block, other.m_block);
        return *this;
    }

    int GetLength() const noexcept { return m_block ? m_block->length : 0; }
    bool IsEmpty() const noexcept { return GetLength() == 0; }
    const wchar_t* GetString() const noexcept { return m_block ? m_block->characters() : L""; }
    operator const wchar_t*() const noexcept { return GetString(); }
    std::wstring_view view() const noexcept { return {GetString(), static_cast<size_t>(GetLength())}; }
    const wchar_t* begin() const noexcept { return GetString(); }
    const wchar_t* end() const noexcept { return GetString() + GetLength(); }

    /// 0 outside the text.
    wchar_t GetAt(int index) const noexcept { return index >= 0 && index < GetLength() ? GetString()[index] : L'\0'; }
    wchar_t operator[](int index) const noexcept { return GetAt(index); }
    void SetAt(int index, wchar_t character);

    int Compare(const wchar_t* other) const noexcept;
    int CompareNoCase(const wchar_t* other) const noexcept;

    // Each search answers a position, or -1.
    int Find(wchar_t character, int start = 0) const noexcept;
    int Find(const wchar_t* text, int start = 0) const noexcept;
    int FindOneOf(const wchar_t* characters) const noexcept;
    int ReverseFind(wchar_t character) const noexcept;

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    /// The next non-empty piece between delimiters. `position` moves behind it, and is -1 once there is none.
    CString Tokenize(const wchar_t* delimiters, int& position) const;

    void Empty() noexcept;
    void Append(std::wstring_view text);
    CString& operator+=(const CString& text);
    CString& operator+=(const wchar_t* text);
    CString& operator+=(wchar_t character);
    /// Both answer the new length.
    int Insert(int index, const wchar_t* text);
    int Delete(int index, int count = 1);
    /// All three answer how many places they changed.
    int Replace(wchar_t from, wchar_t to);
    int Replace(const wchar_t* from, const wchar_t* to);
    int Remove(wchar_t character);
    CString& MakeUpper();
    CString& MakeLower();
    /// Without an argument these remove white space.
    CString& Trim(const wchar_t* characters = nullptr);
    CString& TrimLeft(const wchar_t* characters = nullptr);
    CString& TrimRight(const wchar_t* characters = nullptr);

    /// Room for `capacity` characters and a terminator, holding the present text. Follow with ReleaseBuffer.
    wchar_t* GetBuffer(int capacity);
    /// Takes `length` characters of the buffer as the text; with -1, those before the first terminator.
    void ReleaseBuffer(int length = -1);

    /// As printf, where "%s" is wide text and accepts a CString. The result may be of any length.
    template <class... Arguments>
    void Format(const wchar_t* format, const Arguments&... arguments) {
        *this = formatted(format, arguments...);
    }
    template <class... Arguments>
    static CString formatted(const wchar_t* format, const Arguments&... arguments) {
        return printed(format, printable(arguments)...);
    }

    friend bool operator==(const CString& a, const CString& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const CString& a, const wchar_t* b) noexcept { return a.Compare(b) == 0; }
    friend auto operator<=>(const CString& a, const CString& b) noexcept { return a.view() <=> b.view(); }
    friend CString operator+(CString a, const CString& b) { return std::move(a += b); }
    friend CString operator+(CString a, const wchar_t* b) { return std::move(a += b); }
    friend CString operator+(const wchar_t* a, const CString& b) { return std::move(CString(a) += b); }
    template <std::same_as<wchar_t> Character>
    friend CString operator+(CString a, Character b) {
        return std::move(a += b);
    }
    template <std::same_as<wchar_t> Character>
    friend CString operator+(Character a, const CString& b) {
        return std::move(CString(a) += b);
    }

private:
    struct Block {
        int references;
        int length;
        int capacity;
        wchar_t* characters() { return reinterpret_cast<wchar_t*>(this + 1); }
    };

    static const wchar_t* printable(const CString& text) { return text.GetString(); }
    static const wchar_t* printable(const wchar_t* text) { return text; }
    template <class T>
    static T printable(T value) requires std::is_arithmetic_v<T> || std::is_enum_v<T> {
        return value;
    }
    static CString printed(const wchar_t* format, ...);

    void setLength(int length);

    Block* m_block = nullptr;
};

// Letter case follows the invariant locale, whatever the process has set.
VY_PLATFORM_API wchar_t toLower(wchar_t character) noexcept;
VY_PLATFORM_API wchar_t toUpper(wchar_t character) noexcept;

VY_PLATFORM_API wchar_t foldCaseBeyondAscii(wchar_t character) noexcept;

/// The one folding of letter case: every comparison, hash, search and sort that disregards case folds each character
/// through it. A character folds as the lower case of its upper case, so that a text folds as its upper- and its
/// lower-case forms do, also for letters whose cases do not map one to one. Only the folded form is compared; texts
/// that are kept or written keep their own characters.
inline wchar_t foldCase(wchar_t character) noexcept {
    if (character < 0x80)
        return character >= L'A' && character <= L'Z' ? character + (L'a' - L'A') : character;
    return foldCaseBeyondAscii(character);
}

/// `text` with each character folded: a key under which texts that differ only in case meet.
VY_PLATFORM_API CString foldedCase(const CString& text);

/// Whether `text` begins with `start`, without regard to case.
VY_PLATFORM_API bool startsWithNoCase(std::wstring_view text, std::wstring_view start) noexcept;

inline bool equalNoCase(const CString& a, const CString& b) noexcept {
    return a.GetLength() == b.GetLength() && a.CompareNoCase(b) == 0;
}

// For containers whose keys are compared without regard to case.
struct LessNoCase {
    bool operator()(const CString& a, const CString& b) const noexcept { return a.CompareNoCase(b) < 0; }
};
struct EqualNoCase {
    bool operator()(const CString& a, const CString& b) const noexcept { return equalNoCase(a, b); }
};
struct VY_PLATFORM_API HashNoCase {
    size_t operator()(const CString& text) const;
};

template <>
struct std::hash<CString> {
    size_t operator()(const CString& text) const { return hash<wstring_view>()(text.view()); }
};
