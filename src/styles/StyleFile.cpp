/*
 * Writes and reads the parts that style files have in common. A writer starts with writeHeading,
 * adds its own groups to the same VyTextFile and ends with saveStyleFile; a refused name is noted
 * in that file object on the way. A reader opens the file, takes name and revision from
 * readHeader, and lets the revision decide which keys it reads.
 */
#include "styles/StyleFile.h"

#include "base/FileMessages.h"
#include "host/services/HostFrame.h"
#include "host/services/Texts.h"
#include "platform/core/CException.h"

#include <charconv>
#include <cwchar>
#include <string>

namespace styles {

namespace {

constexpr int RuleLength = 53;

} // namespace

CString versionText() {
    CString application = RizuriDA::resourceFileDllString(TextId::ApplicationName);
    CString release = RizuriDA::resourceFileDllString(TextId::ApplicationRelease);
    return application.Trim() + L"-" + release.Trim();
}

// A name that the file can hold passes without effect. Otherwise the refusal gets two parts, the
// quoted name and the file's own account of the problem.
void refuseName(VyTextFile& file, const CString& value, const CString& name) {
    if (const CString problem = file.problemOfValue(name); !problem.IsEmpty())
        file.refuseLines({value + quotedForMessage(name), problem});
}

void writeHeading(VyTextFile& file, const FileIdentity& identity, const CString& styleName) {
    // The name stands in a comment and in values: the user knows it as the style's name.
    refuseName(file, L"the style name ", styleName);
    file.writeComment(identity.title);
    file.writeComment(CString(L'-', RuleLength));
    file.writeComment(CString(identity.nameLabel) + L": " + styleName);
    file.writeLine(L"");
    file.writeLine(L"");
    file.createGroup(L"HEADER");
    file.writeString(L"Name", styleName);
    file.writeString(L"Version", versionText());
    file.writeString(L"Revision", identity.revision);
    file.writeLine(L"");
    file.writeLine(L"");
}

bool saveStyleFile(VyTextFile& file, const wchar_t* path) {
    try {
        return file.write(path ? path : L"");
    } catch (const CFileException&) {
        // A file exception becomes a message and a false result here; exceptions of other types go
        // on to the caller.
        reportUnwrittenFile(CString(path), file.getRefusal());
        return false;
    }
}

bool openStyleFile(VyTextFile& file, const wchar_t* path) {
    return file.read(path ? path : L"");
}

// A missing revision is read as an empty text, which parseRevision turns into FirstRevision.
Header readHeader(VyTextFile& file) {
    file.searchGroup(L"HEADER");
    Header header;
    CString revision;
    file.readString(L"Name", header.name, L"");
    file.readString(L"Revision", revision, L"");
    header.revision = parseRevision(revision);
    return header;
}

void reportReadingErrors(const VyTextFile& file, const wchar_t* path) {
    if (file.getReadingErrors() != 0)
        RizuriDA::vyCAL_printf(RizuriDA::resourceFileDllString(TextId::StyleFileIncomplete), CString(path));
}

double parseRevision(const CString& text) {
    if (text.IsEmpty())
        return FirstRevision;
    // Only the characters of a plain decimal number are taken, so the bytes handed on are ASCII.
    std::string number;
    for (const wchar_t character : CString(text).TrimLeft().view()) {
        if (!std::wcschr(L"+-0123456789.eE", character))
            break;
        number += static_cast<char>(character);
    }
    // std::from_chars takes a minus sign but no plus sign. " +1.5 b" is thus trimmed, cut at the
    // blank to "+1.5", and read as 1.5.
    if (!number.empty() && number[0] == '+')
        number.erase(0, 1);
    // Stays 0 when no number can be read, as for "abc" or a text of blanks only.
    double revision = 0;
    std::from_chars(number.data(), number.data() + number.size(), revision);
    return revision;
}

// A count of 5000 in a file of 40 lines becomes 40, which keeps a loop over the entries within the
// file's size.
int boundedCount(int count, const VyTextFile& file) {
    return std::min(count, file.getLines());
}

} // namespace styles
