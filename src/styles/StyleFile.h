#pragma once
// What all six kinds of style file share: the heading, the HEADER group with its revision, the saving and the
// report of missing keys.

#include "base/VyTextFile.h"

namespace styles {

/// Oldest files carry no revision.
inline constexpr double FirstRevision = 1.0;

struct FileIdentity {
    const wchar_t* title;
    /// In front of the style's name on the third comment line.
    const wchar_t* nameLabel;
    const wchar_t* revision;
};

struct Header {
    CString name;
    double revision;
};

/// Refuses the lines when the file cannot hold `name` as a value, naming it `value` (such as "the style name ") and
/// the name.
void refuseName(VyTextFile& file, const CString& value, const CString& name);
/// The comment lines, the HEADER group and the empty lines around it. A style name that the file cannot hold refuses
/// the lines under that name.
void writeHeading(VyTextFile& file, const FileIdentity& identity, const CString& styleName);
/// The real result: false when the file could not be created or finished, or the lines were refused, with a line on
/// the message line that says which. The old file is then as it was.
bool saveStyleFile(VyTextFile& file, const wchar_t* path);

/// False when the file cannot be opened.
bool openStyleFile(VyTextFile& file, const wchar_t* path);
Header readHeader(VyTextFile& file);
/// One line on the message line when keys were missing.
void reportReadingErrors(const VyTextFile& file, const wchar_t* path);

/// The revision text as a decimal number, whatever the locale: a leading number, 0 when there is none; an empty text
/// is the first revision.
double parseRevision(const CString& text);
/// The application's name and release, as the files and lists carry them.
CString versionText();

/// A count from a file, bounded by the file's length: no file can hold more entries than it has lines.
int boundedCount(int count, const VyTextFile& file);

} // namespace styles
