#pragma once
// How every writer of a file tells the user that it refused a value the file could not hold back as it was given.
// The save is then refused whole before the old file is touched, so the message says which file, which value, what
// that value holds, and that the file is as it was.

#include "platform/core/CString.h"

/// A value that a file cannot hold: the value named as the user knows it, and what it holds that the file cannot hold.
struct WriteRefusal {
    /// "the value of "Note" in group [Weld]", "the style name "Fillet;6"", "the text in row 3, column 2".
    CString value;
    /// "holds a line end, which would break its line", "is not a finite number, ...": one of the answers below, or a
    /// writer's own in the same form.
    CString problem;

    bool isEmpty() const { return value.IsEmpty() && problem.IsEmpty(); }
};

/// "The file <path> was not written and is as it was: <value> <problem>."
CString refusalMessage(const CString& path, const WriteRefusal& refusal);

/// A user's text for a message: in double quotes, each line end and other control character shown as "¶", and cut
/// with "..." beyond a length that a message line can show.
CString quotedForMessage(const CString& text);

// What a value holds that a file cannot hold. Each answers the problem of a `WriteRefusal`.

CString holdsLineEnd();
/// `sign` is the separator, such as "=" or ";".
CString holdsSeparator(const CString& sign);
CString holdsCommentSign(const CString& sign);
CString isNotFinite();
/// The first character of `text` that the code page cannot hold, told with its code; `text` must hold one.
CString holdsCharacterOutsideCodePage(const CString& text, UINT codePage);
/// A character that XML cannot hold, told by its code.
CString holdsCharacterXmlCannotHold(char32_t character);
/// A value of a table that takes more characters than its column holds: `shown` is the value as the message shows it
/// (a text quoted, a number as it stands).
CString isWiderThanItsColumn(const CString& shown, int length, int width);
/// A value that takes more characters than any column of the file can hold.
CString isWiderThanAnyColumn(int length, int widest);

/// The index of the first character (or pair of surrogates) of `text` that the code page cannot hold, or -1.
int firstCharacterOutsideCodePage(const CString& text, UINT codePage);
