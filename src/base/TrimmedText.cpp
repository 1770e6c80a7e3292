/*
 * Trims, splits and sizes texts, with one set of white space characters for all of it. The
 * trimming functions return views into the text they were given, so that text must outlive them;
 * splitting and sizing build strings of their own from those views.
 */
#include "base/TrimmedText.h"

#include <algorithm>

namespace {

constexpr std::wstring_view WhiteSpace = L" \t\n\v\f\r";

} // namespace

std::wstring_view trimmedLeft(std::wstring_view text) {
    const size_t first = text.find_first_not_of(WhiteSpace);
    return first == std::wstring_view::npos ? std::wstring_view() : text.substr(first);
}

std::wstring_view trimmedRight(std::wstring_view text) {
    const size_t last = text.find_last_not_of(WhiteSpace);
    return last == std::wstring_view::npos ? std::wstring_view() : text.substr(0, last + 1);
}

std::wstring_view trimmed(std::wstring_view text) {
    return trimmedLeft(trimmedRight(text));
}

bool splitAt(const CString& text, int position, CString& left, CString& right) {
    left.Empty();
    right.Empty();
    if (position <= 0)
        return false;
    // The character at the position goes into neither part: "a = b" split at 2 gives "a" and "b".
    left = CString(trimmedRight(text.view().substr(0, position)));
    right = CString(trimmedLeft(text.view().substr(position + 1)));
    return true;
}

CString sizedText(const CString& text, int width, wchar_t fill, bool fillInFront) {
    CString cut(trimmed(text.view()));
    // Width counts after trimming: " 7 " at width 3, filled with '0' in front, gives "007", and
    // "abcd" is cut to "abc". A negative width gives an empty text.
    if (cut.GetLength() > width)
        return cut.Left(std::max(width, 0));
    if (cut.GetLength() == width || fill == L'\0')
        return cut;
    const CString filling(fill, width - cut.GetLength());
    return fillInFront ? filling + cut : cut + filling;
}
