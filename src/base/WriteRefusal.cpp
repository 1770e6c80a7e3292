/*
 * Builds the sentences that tell a user why a save was refused. refusalMessage sets a value before
 * its problem phrase, so every phrase here starts with a verb and leaves the full stop to it.
 * firstCharacterOutsideCodePage finds where a text stops fitting, and
 * holdsCharacterOutsideCodePage turns that position into a phrase. No state is kept between calls,
 * so their order is free.
 */
#include "base/WriteRefusal.h"

#include "platform/core/Encoding.h"

namespace {

// Counts the signs shown, without the quotes and the dots: a text of 60 appears whole, one of 61
// as its first 60 and "...".
constexpr int LongestQuotedText = 60;

bool isHighSurrogate(wchar_t character) {
    return character >= 0xD800 && character <= 0xDBFF;
}

bool isLowSurrogate(wchar_t character) {
    return character >= 0xDC00 && character <= 0xDFFF;
}

/// The length of the character at `index`: 2 for a pair of surrogates.
int characterLength(std::wstring_view text, size_t index) {
    // A lone surrogate, also one at the very end of the text, counts as a character of length 1,
    // so a loop that steps by this length still moves on.
    return index + 1 < text.size() && isHighSurrogate(text[index]) && isLowSurrogate(text[index + 1]) ? 2 : 1;
}

CString codeOf(char32_t character) {
    return CString::formatted(L"U+%04X", static_cast<unsigned>(character));
}

} // namespace

CString refusalMessage(const CString& path, const WriteRefusal& refusal) {
    return L"The file " + path + L" was not written and is as it was: " + refusal.value + L" " + refusal.problem + L".";
}

CString quotedForMessage(const CString& text) {
    std::wstring shown;
    const std::wstring_view all = text.view();
    for (size_t index = 0; index < all.size(); ++index) {
        const wchar_t character = all[index];
        if (shown.size() >= LongestQuotedText) {
            shown += L"...";
            break;
        }
        // A carriage return and line feed are one line end, shown as one sign.
        if (character == L'\r' && index + 1 < all.size() && all[index + 1] == L'\n')
            continue;
        // Since the carriage return of a pair was skipped, "a\r\nb" shows one sign between the
        // letters; a lone carriage return or a tab gets its own.
        shown += character < 0x20 || character == 0x7F ? L'\u00B6' : character;
    }
    return L"\"" + CString(shown) + L"\"";
}

CString holdsLineEnd() {
    return L"holds a line end, which would break its line";
}

CString holdsSeparator(const CString& sign) {
    return L"holds the separator \"" + sign + L"\", at which a reader would split it";
}

CString holdsCommentSign(const CString& sign) {
    return L"holds the comment sign \"" + sign + L"\", at which a reader would cut it";
}

CString isNotFinite() {
    return L"is not a finite number, which no number of the file can be";
}

CString holdsCharacterOutsideCodePage(const CString& text, UINT codePage) {
    const int index = firstCharacterOutsideCodePage(text, codePage);
    // A text that fits the code page after all gives -1, which must not be used as an index below.
    if (index < 0)
        return L"holds a character outside the file's code page";
    const std::wstring_view all = text.view();
    const int length = characterLength(all, static_cast<size_t>(index));
    char32_t code = all[index];
    // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200, which is U+1F600.
    if (length == 2)
        code = 0x10000 + ((all[index] - 0xD800) << 10) + (all[index + 1] - 0xDC00);
    const CString character(all.substr(static_cast<size_t>(index), static_cast<size_t>(length)));
    // A lone surrogate or a control character would show as nothing; its code alone tells it.
    const bool showable = code >= 0x20 && !(code >= 0xD800 && code <= 0xDFFF);
    return L"holds the character " + (showable ? L"\"" + character + L"\" (" + codeOf(code) + L")" : codeOf(code)) +
           L", which is outside the file's code page";
}

CString holdsCharacterXmlCannotHold(char32_t character) {
    return L"holds the character " + codeOf(character) + L", which XML does not allow";
}

CString isWiderThanItsColumn(const CString& shown, int length, int width) {
    return L"is " + shown + CString::formatted(L", which takes %d characters where its column holds %d", length, width);
}

CString isWiderThanAnyColumn(int length, int widest) {
    return CString::formatted(L"takes %d characters, more than the %d that a column of the file can hold", length,
                              widest);
}

int firstCharacterOutsideCodePage(const CString& text, UINT codePage) {
    // Testing the whole text first spares a fitting text the search character by character.
    if (canEncode(text, codePage))
        return -1;
    const std::wstring_view all = text.view();
    for (size_t index = 0; index < all.size();) {
        const int length = characterLength(all, index);
        // Both halves of a pair are tested together, since neither is a character alone. Units
        // below 0x80 are taken to fit without a test.
        if (all[index] >= 0x80 && !canEncode(CString(all.substr(index, static_cast<size_t>(length))), codePage))
            return static_cast<int>(index);
        index += static_cast<size_t>(length);
    }
    // Reached when the whole text was refused but no single character was, so callers must expect
    // -1 here too.
    return -1;
}
