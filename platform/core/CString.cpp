#include "platform/core/CString.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

constexpr const wchar_t* WhiteSpace = L" \t\n\v\f\r";
constexpr size_t MaxLength = INT_MAX / 2;

std::wstring_view viewOf(const wchar_t* text) {
    return text ? text : L"";
}

int checkedLength(size_t length) {
    if (length > MaxLength)
        throw std::length_error("CString is too long");
    return static_cast<int>(length);
}

int asPosition(size_t position) {
    return position == std::wstring_view::npos ? -1 : static_cast<int>(position);
}

wchar_t mappedCase(wchar_t character, DWORD mapping) {
    wchar_t mapped = character;
    LCMapStringW(LOCALE_INVARIANT, mapping, &character, 1, &mapped, 1);
    return mapped;
}

} // namespace

wchar_t toLower(wchar_t character) noexcept {
    if (character >= 0x80)
        return mappedCase(character, LCMAP_LOWERCASE);
    return character >= L'A' && character <= L'Z' ? character + (L'a' - L'A') : character;
}

wchar_t toUpper(wchar_t character) noexcept {
    if (character >= 0x80)
        return mappedCase(character, LCMAP_UPPERCASE);
    return character >= L'a' && character <= L'z' ? character - (L'a' - L'A') : character;
}

namespace {

/// The folded form of every character of the basic plane, mapped once by the system a block at a time: a call for each
/// character would cost a hundred times what comparing it does.
class CaseFolds {
public:
    CaseFolds() {
        for (unsigned first = 0; first < Characters; first += Block) {
            wchar_t* const block = m_folded + first;
            for (unsigned i = 0; i < Block; ++i)
                block[i] = static_cast<wchar_t>(first + i);
            // Halves of surrogate pairs and the ASCII range stay as they are.
            if (first < 0x80 || (first >= 0xD800 && first < 0xE000))
                continue;
            wchar_t upper[Block];
            if (LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, block, Block, upper, Block) == Block)
                LCMapStringW(LOCALE_INVARIANT, LCMAP_LOWERCASE, upper, Block, block, Block);
        }
    }
    wchar_t operator[](wchar_t character) const { return m_folded[character]; }

private:
    static constexpr unsigned Characters = 0x10000;
    static constexpr unsigned Block = 0x80;
    wchar_t m_folded[Characters];
};

} // namespace

wchar_t foldCaseBeyondAscii(wchar_t character) noexcept {
    static const CaseFolds folds;
    return folds[character];
}

CString foldedCase(const CString& text) {
    CString folded = text;
    const int length = folded.GetLength();
    if (std::any_of(text.begin(), text.end(), [](wchar_t c) { return foldCase(c) != c; }))
        std::transform(text.begin(), text.end(), folded.GetBuffer(length), foldCase);
    return folded;
}

bool startsWithNoCase(std::wstring_view text, std::wstring_view start) noexcept {
    return text.size() >= start.size() &&
           std::equal(start.begin(), start.end(), text.begin(),
                      [](wchar_t a, wchar_t b) { return a == b || foldCase(a) == foldCase(b); });
}

size_t HashNoCase::operator()(const CString& text) const {
    // FNV-1a
    size_t hash = 14695981039346656037ULL;
    for (const wchar_t character : text)
        hash = (hash ^ foldCase(character)) * 1099511628211ULL;
    return hash;
}

CString::CString(const wchar_t* text) : CString(viewOf(text)) {}

CString::CString(const wchar_t* text, int length) : CString(std::wstring_view(text, std::max(length, 0))) {}

CString::CString(std::wstring_view text) {
    Append(text);
}

CString::CString(wchar_t character, int repeat) {
    if (repeat <= 0)
        return;
    std::fill_n(GetBuffer(repeat), repeat, character);
    setLength(repeat);
}

CString::CString(const CString& other) noexcept : m_block(other.m_block) {
    if (m_block)
        std::atomic_ref(m_block->references).fetch_add(1, std::memory_order_relaxed);
}

void CString::Empty() noexcept {
    Block* const block = std::exchange(m_block, nullptr);
    if (block && std::atomic_ref(block->references).fetch_sub(1, std::memory_order_acq_rel) == 1)
        ::operator delete(block);
}

wchar_t* CString::GetBuffer(int capacity) {
    const int length = GetLength();
    capacity = checkedLength(std::max(capacity, length));
    if (m_block && m_block->capacity >= capacity && std::atomic_ref(m_block->references).load() == 1)
        return m_block->characters();

    // A text that grows once tends to grow again.
    if (capacity > length)
        capacity = std::max(capacity, length + length / 2);
    void* const memory = ::operator new(sizeof(Block) + (capacity + size_t{1}) * sizeof(wchar_t));
    auto* const block = new (memory) Block{1, length, capacity};
    std::memcpy(block->characters(), GetString(), (length + size_t{1}) * sizeof(wchar_t));
    Empty();
    m_block = block;
    return block->characters();
}

void CString::ReleaseBuffer(int length) {
    if (!m_block)
        return;
    const wchar_t* const first = m_block->characters();
    if (length < 0)
        length = static_cast<int>(std::find(first, first + m_block->capacity, L'\0') - first);
    setLength(std::min(length, m_block->capacity));
}

void CString::setLength(int length) {
    m_block->length = length;
    m_block->characters()[length] = L'\0';
}

void CString::SetAt(int index, wchar_t character) {
    if (index >= 0 && index < GetLength())
        GetBuffer(0)[index] = character;
}

int CString::Compare(const wchar_t* other) const noexcept {
    return std::clamp(view().compare(viewOf(other)), -1, 1);
}

int CString::CompareNoCase(const wchar_t* other) const noexcept {
    const wchar_t* b = other ? other : L"";
    for (const wchar_t* a = GetString();; ++a, ++b) {
        if (*a != *b) {
            if (const int difference = foldCase(*a) - foldCase(*b))
                return difference < 0 ? -1 : 1;
        } else if (*a == L'\0') {
            return 0;
        }
    }
}

int CString::Find(wchar_t character, int start) const noexcept {
    return asPosition(view().find(character, std::max(start, 0)));
}

int CString::Find(const wchar_t* text, int start) const noexcept {
    return asPosition(view().find(viewOf(text), std::max(start, 0)));
}

int CString::FindOneOf(const wchar_t* characters) const noexcept {
    return asPosition(view().find_first_of(viewOf(characters)));
}

int CString::ReverseFind(wchar_t character) const noexcept {
    return asPosition(view().rfind(character));
}

CString CString::Left(int count) const {
    return Mid(0, count);
}

CString CString::Right(int count) const {
    return Mid(GetLength() - std::clamp(count, 0, GetLength()));
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return count == GetLength() ? *this : CString(GetString() + first, count);
}

CString CString::Tokenize(const wchar_t* delimiters, int& position) const {
    const int first = position < 0 ? -1 : asPosition(view().find_first_not_of(delimiters, position));
    if (first < 0) {
        position = -1;
        return {};
    }
    const int delimiter = asPosition(view().find_first_of(delimiters, first));
    const int last = delimiter < 0 ? GetLength() : delimiter;
    position = last + 1;
    return Mid(first, last - first);
}

void CString::Append(std::wstring_view text) {
    if (text.empty())
        return;
    // The text may be a piece of this string, whose block must then outlive the copy.
    const bool overlaps = !std::less()(text.data(), begin()) && std::less()(text.data(), end());
    const CString keptAlive = overlaps ? *this : CString();
    const int oldLength = GetLength();
    const int newLength = checkedLength(oldLength + text.size());
    std::memcpy(GetBuffer(newLength) + oldLength, text.data(), text.size() * sizeof(wchar_t));
    setLength(newLength);
}

CString& CString::operator+=(const CString& text) {
    if (!m_block)
        return *this = text;
    Append(text.view());
    return *this;
}

CString& CString::operator+=(const wchar_t* text) {
    Append(viewOf(text));
    return *this;
}

CString& CString::operator+=(wchar_t character) {
    Append({&character, 1});
    return *this;
}

int CString::Insert(int index, const wchar_t* text) {
    *this = Left(index) + text + Mid(index);
    return GetLength();
}

int CString::Delete(int index, int count) {
    index = std::clamp(index, 0, GetLength());
    if (count > 0)
        *this = Left(index) + Mid(index + std::min(count, GetLength() - index));
    return GetLength();
}

int CString::Replace(wchar_t from, wchar_t to) {
    const auto count = static_cast<int>(std::count(begin(), end(), from));
    if (count > 0) {
        wchar_t* const characters = GetBuffer(0);
        std::replace(characters, characters + GetLength(), from, to);
    }
    return count;
}

int CString::Replace(const wchar_t* from, const wchar_t* to) {
    const auto fromLength = static_cast<int>(viewOf(from).size());
    if (fromLength == 0)
        return 0;
    CString result;
    int count = 0;
    int done = 0;
    for (int found = Find(from); found >= 0; found = Find(from, done), ++count) {
        result.Append(view().substr(done, found - done));
        result += to;
        done = found + fromLength;
    }
    if (count > 0) {
        result.Append(view().substr(done));
        *this = std::move(result);
    }
    return count;
}

int CString::Remove(wchar_t character) {
    const auto count = static_cast<int>(std::count(begin(), end(), character));
    if (count > 0) {
        wchar_t* const characters = GetBuffer(0);
        setLength(static_cast<int>(std::remove(characters, characters + GetLength(), character) - characters));
    }
    return count;
}

CString& CString::MakeUpper() {
    if (!IsEmpty()) {
        wchar_t* const characters = GetBuffer(0);
        std::transform(characters, characters + GetLength(), characters, toUpper);
    }
    return *this;
}

CString& CString::MakeLower() {
    if (!IsEmpty()) {
        wchar_t* const characters = GetBuffer(0);
        std::transform(characters, characters + GetLength(), characters, toLower);
    }
    return *this;
}

CString& CString::Trim(const wchar_t* characters) {
    return TrimRight(characters).TrimLeft(characters);
}

CString& CString::TrimLeft(const wchar_t* characters) {
    const int first = asPosition(view().find_first_not_of(characters ? characters : WhiteSpace));
    return first == 0 ? *this : *this = Mid(first < 0 ? GetLength() : first);
}

CString& CString::TrimRight(const wchar_t* characters) {
    const int length = asPosition(view().find_last_not_of(characters ? characters : WhiteSpace)) + 1;
    return length == GetLength() ? *this : *this = Left(length);
}

// The underscored functions are the ones that read "%s" as wide text.
CString CString::printed(const wchar_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = _vscwprintf(format, arguments);
    va_end(arguments);

    CString text;
    if (length > 0) {
        wchar_t* const buffer = text.GetBuffer(length);
        va_start(arguments, format);
        _vsnwprintf(buffer, length, format, arguments);
        va_end(arguments);
        text.setLength(length);
    }
    return text;
}
