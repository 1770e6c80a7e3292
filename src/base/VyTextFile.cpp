#include "base/VyTextFile.h"

#include "base/FileMessages.h"
#include "base/TrimmedText.h"
#include "host/services/NumberTexts.h"
#include "platform/core/Encoding.h"
#include "platform/files/ReplacementFile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cwchar>

namespace {

constexpr std::wstring_view LineEnd = L"\r\n";

/// A cut and trimmed line is a group line when its first "[" stands before its first "]", unless an "=" comes
/// first: then it is a key line whose value holds brackets, such as "Size=A[1]".
bool isGroupLine(std::wstring_view line, std::wstring_view& name) {
    const size_t open = line.find(L'[');
    const size_t close = line.find(L']');
    if (open == std::wstring_view::npos || close == std::wstring_view::npos || open > close)
        return false;
    if (line.find(L'=') < open)
        return false;
    name = trimmed(line.substr(open + 1, close - open - 1));
    return true;
}

bool holdsLineEnd(std::wstring_view text) {
    return text.find_first_of(L"\r\n") != std::wstring_view::npos;
}

// What a name holds that no reader would find it again by, in the form of `WriteRefusal`'s problems.

CString isEmptyName() {
    return L"is empty, by which no reader can find it";
}

CString hasBlanksAtItsEnds() {
    return L"has blanks at its ends, which a reader would trim";
}

CString holdsGroupNameEnd() {
    return L"holds \"]\", at which a reader would end the group name";
}

CString makesGroupLine() {
    return L"would make its line a group line";
}

CString holdsWhatItsFormCannotHold() {
    return L"holds what the file's form cannot hold";
}

/// A group's name as the message shows it in brackets: like a quoted text, without the quotes.
CString bracketed(const CString& name) {
    const CString quoted = quotedForMessage(name);
    return L"[" + quoted.Mid(1, quoted.GetLength() - 2) + L"]";
}

CString inGroup(const CString& name) {
    return name.IsEmpty() ? CString() : L" in group " + bracketed(name);
}

bool holdsOutsideCodePage(std::wstring_view text) {
    if (std::ranges::all_of(text, [](wchar_t character) { return character < 0x80; }))
        return false;
    return firstCharacterOutsideCodePage(CString(text), WesternCodePage) >= 0;
}

/// The leading decimal integer, with an optional sign; beyond the range of int it stops at the nearest end.
int leadingInteger(std::wstring_view text) {
    size_t position = 0;
    const bool negative = !text.empty() && text[0] == L'-';
    if (!text.empty() && (text[0] == L'-' || text[0] == L'+'))
        ++position;
    long long magnitude = 0;
    for (; position < text.size() && text[position] >= L'0' && text[position] <= L'9'; ++position)
        magnitude = std::min(magnitude * 10 + (text[position] - L'0'), static_cast<long long>(INT_MAX) + 1);
    const long long value = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool isTrue(const CString& text) {
    return text == L"True";
}

/// The found text converted, or else the default.
template <class Value, class Convert>
bool assignFound(const std::optional<CString>& found, Value& value, Value defaultValue, Convert convert) {
    value = found ? convert(*found) : std::move(defaultValue);
    return found.has_value();
}

} // namespace

VyTextFile::VyTextFile() = default;

VyTextFile::~VyTextFile() {
    clearData();
}

void VyTextFile::clearData() {
    m_lines.clear();
    m_groupLines.clear();
    m_groupLinesArePending = false;
    groupLinesChanged();
    m_linePosition = NoLine;
    m_cursor = 0;
    m_searchCursor = 0;
    m_readingErrors = 0;
    m_currentGroup.Empty();
    m_refusal = {};
    m_encodingRefusal = {};
    m_pendingGroup.Empty();
    linesChanged();
}

void VyTextFile::refuseLines() {
    refuseLines({L"a text", holdsWhatItsFormCannotHold()});
}

void VyTextFile::refuseLines(const WriteRefusal& refusal) {
    if (m_refusal.isEmpty())
        m_refusal = refusal;
}

void VyTextFile::refuseSplitLine(const CString& line) {
    // A line of its own is lost only to a line feed: a carriage return inside it comes back as it was.
    if (line.view().find(L'\n') != std::wstring_view::npos)
        refuseLines({L"the line " + quotedForMessage(line), ::holdsLineEnd()});
}

CString VyTextFile::problemOfValue(const CString& value) const {
    const CString problem = valueProblem(value.view());
    if (!problem.IsEmpty() || !holdsOutsideCodePage(value.view()))
        return problem;
    return holdsCharacterOutsideCodePage(value, WesternCodePage);
}

CString VyTextFile::valueProblem(std::wstring_view value) const {
    if (holdsLineEnd(value))
        return ::holdsLineEnd();
    if (!m_commentSign.IsEmpty() && value.find(m_commentSign.view()) != std::wstring_view::npos)
        return holdsCommentSign(m_commentSign);
    return {};
}

CString VyTextFile::keyProblem(std::wstring_view key) const {
    if (CString problem = valueProblem(key); !problem.IsEmpty())
        return problem;
    if (key.find(L'=') != std::wstring_view::npos)
        return holdsSeparator(L"=");
    if (trimmed(key).empty())
        return key.empty() ? isEmptyName() : hasBlanksAtItsEnds();
    if (trimmed(key) != key)
        return hasBlanksAtItsEnds();
    return {};
}

CString VyTextFile::groupNameProblem(std::wstring_view name) const {
    if (CString problem = valueProblem(name); !problem.IsEmpty())
        return problem;
    if (name.find(L']') != std::wstring_view::npos)
        return holdsGroupNameEnd();
    if (name.empty())
        return isEmptyName();
    if (trimmed(name) != name)
        return hasBlanksAtItsEnds();
    return holdsWhatItsFormCannotHold();
}

CString VyTextFile::groupOfLine(int index) const {
    for (int line = std::min(index, getLines()) - 1; line >= 0; --line) {
        std::wstring_view name;
        if (const std::wstring_view data = cutAndTrimmed(m_lines[line].view()); isGroupLine(data, name))
            return CString(name);
    }
    return {};
}

CString VyTextFile::groupOfWrittenKey() const {
    // A key outside a pending group goes into whatever group the lines end in.
    return inGroup(m_groupLinesArePending && m_pendingHasGroupLine ? m_pendingGroup : groupOfLine(getLines()));
}

void VyTextFile::refuseKey(const CString& key, const CString& value) {
    if (CString problem = keyProblem(key.view()); !problem.IsEmpty())
        refuseLines({L"the key " + quotedForMessage(key) + groupOfWrittenKey(), problem});
    else if (CString problem = valueProblem(value.view()); !problem.IsEmpty())
        refuseLines({L"the value of " + quotedForMessage(key) + groupOfWrittenKey(), problem});
    else
        refuseLines({L"the key " + quotedForMessage(key) + groupOfWrittenKey(), makesGroupLine()});
}

WriteRefusal VyTextFile::refusalOutsideCodePage(int index) const {
    const CString& line = m_lines[index];
    const std::wstring_view text = line.view();
    const size_t at = static_cast<size_t>(std::max(firstCharacterOutsideCodePage(line, WesternCodePage), 0));
    const size_t comment = m_commentSign.IsEmpty() ? std::wstring_view::npos : text.find(m_commentSign.view());
    const auto holding = [](const CString& value, std::wstring_view piece) {
        return WriteRefusal{value, holdsCharacterOutsideCodePage(CString(piece), WesternCodePage)};
    };
    if (comment != std::wstring_view::npos && at >= comment) {
        const std::wstring_view note = trimmed(text.substr(comment + m_commentSign.GetLength()));
        return holding(L"the comment " + quotedForMessage(CString(note)), note);
    }
    const std::wstring_view data = cutAndTrimmed(text);
    std::wstring_view name;
    if (isGroupLine(data, name)) {
        if (holdsOutsideCodePage(name))
            return holding(L"the group name " + quotedForMessage(CString(name)), name);
    } else if (const size_t separator = data.find(L'='); separator != 0 && separator != std::wstring_view::npos) {
        const CString key(trimmedRight(data.substr(0, separator)));
        const std::wstring_view value = trimmedLeft(data.substr(separator + 1));
        const CString group = inGroup(groupOfLine(index));
        if (holdsOutsideCodePage(key.view()))
            return holding(L"the key " + quotedForMessage(key) + group, key.view());
        if (holdsOutsideCodePage(value))
            return holding(L"the value of " + quotedForMessage(key) + group, value);
    }
    return holding(L"the line " + quotedForMessage(line), text);
}

bool VyTextFile::comesBackAsKey(std::wstring_view line, std::wstring_view key, std::wstring_view value) const {
    const std::wstring_view data = cutAndTrimmed(line);
    std::wstring_view name;
    if (isGroupLine(data, name))
        return false;
    const size_t separator = data.find(L'=');
    if (separator == 0 || separator == std::wstring_view::npos || trimmedRight(data.substr(0, separator)) != key)
        return false;
    // Blanks at the value's ends are the one change that reading makes and that the file has always taken.
    return trimmedLeft(data.substr(separator + 1)) == trimmed(value);
}

bool VyTextFile::comesBackAsGroup(std::wstring_view line, std::wstring_view name) const {
    std::wstring_view found;
    return !name.empty() && isGroupLine(cutAndTrimmed(line), found) && found == name;
}

bool VyTextFile::read(const CString& path) {
    m_filePath = path;
    clearData();
    const std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes)
        return false;
    const CString text = decodeText(*bytes);
    const std::wstring_view all = text.view();
    size_t start = 0;
    while (start < all.size()) {
        const size_t end = std::min(all.find(L'\n', start), all.size());
        std::wstring_view line = all.substr(start, end - start);
        if (end < all.size() && line.ends_with(L'\r'))
            line.remove_suffix(1);
        m_lines.emplace_back(line);
        start = end + 1;
    }
    return true;
}

bool VyTextFile::write(const CString& path) {
    writeGroupData();
    m_encodingRefusal = {};
    if (!m_refusal.isEmpty())
        throw CFileException(refusalMessage(path, m_refusal), ERROR_INVALID_DATA);
    std::wstring all;
    for (const CString& line : m_lines)
        all.append(line.view()).append(LineEnd);
    const std::optional<std::string> bytes = encodeWhole(CString(all));
    if (!bytes) {
        // Only now is the line looked for, so that a file that fits pays nothing for it.
        const auto outside = std::ranges::find_if(m_lines, [](const CString& line) { return !canEncode(line); });
        m_encodingRefusal = outside == m_lines.end()
                                ? WriteRefusal{L"a text", holdsWhatItsFormCannotHold()}
                                : refusalOutsideCodePage(static_cast<int>(outside - m_lines.begin()));
        throw CFileException(refusalMessage(path, m_encodingRefusal), ERROR_NO_UNICODE_TRANSLATION);
    }
    ReplacementFile file;
    if (!file.create(path)) {
        reportUnwrittenFile(path, {});
        return false;
    }
    file.Write(bytes->data(), bytes->size());
    file.commit();
    m_filePath = path;
    return true;
}

bool VyTextFile::copyTo(CString& text) {
    text.Empty();
    writeGroupData();
    if (m_lines.empty() || !m_refusal.isEmpty())
        return false;
    std::wstring all;
    for (const CString& line : m_lines)
        all.append(line.view()).append(LineEnd);
    text = CString(all);
    return true;
}

std::wstring_view VyTextFile::cutAndTrimmed(std::wstring_view line) const {
    if (!m_commentSign.IsEmpty())
        line = line.substr(0, line.find(m_commentSign.view()));
    return trimmed(line);
}

int VyTextFile::collectGroup(int first, const CString* name) {
    m_groupLines.clear();
    m_groupLinesArePending = false;
    groupLinesChanged();
    bool started = false;
    for (int index = first; index < getLines(); ++index) {
        const std::wstring_view line = cutAndTrimmed(m_lines[index].view());
        if (line.empty())
            continue;
        std::wstring_view groupName;
        if (isGroupLine(line, groupName)) {
            if (started)
                return index;
            if (!groupName.empty() && (!name || groupName == name->view())) {
                started = true;
                m_currentGroup = CString(groupName);
            }
        }
        if (started)
            m_groupLines.emplace_back(line);
    }
    return getLines();
}

int VyTextFile::firstLineOfGroup(const CString& name) {
    if (!m_groupIndexIsValid) {
        m_groupIndex.clear();
        for (int index = 0; index < getLines(); ++index) {
            std::wstring_view groupName;
            const std::wstring_view line = cutAndTrimmed(m_lines[index].view());
            if (!line.empty() && isGroupLine(line, groupName) && !groupName.empty())
                m_groupIndex.try_emplace(groupName, index);
        }
        m_groupIndexIsValid = true;
    }
    const auto found = m_groupIndex.find(name.view());
    return found == m_groupIndex.end() ? NoLine : found->second;
}

bool VyTextFile::nextGroup(int restart) {
    if (restart) {
        m_cursor = 0;
        m_currentGroup.Empty();
    }
    m_cursor = collectGroup(std::max(m_cursor, 0), nullptr);
    return !m_groupLines.empty();
}

bool VyTextFile::searchGroup(const CString& name) {
    m_groupLines.clear();
    m_groupLinesArePending = false;
    groupLinesChanged();
    const int first = firstLineOfGroup(name);
    if (first == NoLine)
        return false;
    collectGroup(first, &name);
    return true;
}

std::optional<CString> VyTextFile::valueOf(const CString& key) {
    if (!m_keyIndexIsValid) {
        m_keyIndex.clear();
        for (int index = 0; index < static_cast<int>(m_groupLines.size()); ++index) {
            const std::wstring_view text = m_groupLines[index].view();
            const size_t separator = text.find(L'=');
            if (separator != 0 && separator != std::wstring_view::npos)
                m_keyIndex.try_emplace(trimmedRight(text.substr(0, separator)), index);
        }
        m_keyIndexIsValid = true;
    }
    const auto found = m_keyIndex.find(key.view());
    if (found == m_keyIndex.end()) {
        ++m_readingErrors;
        return std::nullopt;
    }
    const std::wstring_view text = m_groupLines[found->second].view();
    return CString(trimmedLeft(text.substr(text.find(L'=') + 1)));
}

bool VyTextFile::readString(const CString& key, CString& value, CString defaultValue) {
    return assignFound(valueOf(key), value, std::move(defaultValue), [](const CString& text) { return text; });
}

bool VyTextFile::readInt(const CString& key, short& value, short defaultValue) {
    return assignFound(valueOf(key), value, defaultValue,
                       [](const CString& text) { return static_cast<short>(leadingInteger(text.view())); });
}

bool VyTextFile::readInt(const CString& key, int& value, int defaultValue) {
    return assignFound(valueOf(key), value, defaultValue,
                       [](const CString& text) { return leadingInteger(text.view()); });
}

bool VyTextFile::readInt(const CString& key, unsigned long& value, unsigned long defaultValue) {
    return assignFound(valueOf(key), value, defaultValue,
                       [](const CString& text) { return std::wcstoul(text.GetString(), nullptr, 10); });
}

bool VyTextFile::readDouble(const CString& key, double& value, double defaultValue, bool convert) {
    return assignFound(valueOf(key), value, defaultValue, [convert](const CString& text) {
        return convert ? RizuriDA::vy_atof(text) : RizuriDA::vy_atof_unconv(text);
    });
}

bool VyTextFile::readBool(const CString& key, bool& value, bool defaultValue) {
    return assignFound(valueOf(key), value, defaultValue, isTrue);
}

bool VyTextFile::readBool(const CString& key, short& value, short defaultValue) {
    return assignFound(valueOf(key), value, defaultValue,
                       [](const CString& text) { return static_cast<short>(isTrue(text) ? 1 : 0); });
}

bool VyTextFile::split(const CString& line, wchar_t separator, CString& key, CString& value) {
    return splitAt(line, line.Find(separator), key, value);
}

void VyTextFile::writeGroupData() {
    // The lines of a group that was read are in the file already.
    const bool loneGroupLine = m_pendingHasGroupLine && m_groupLines.size() == 1;
    if (m_groupLinesArePending && !loneGroupLine && !m_groupLines.empty()) {
        // A group that no search finds again loses its keys with it.
        if (m_pendingHasGroupLine && !comesBackAsGroup(m_groupLines.front().view(), m_pendingGroup.view()))
            refuseLines(
                {L"the group name " + quotedForMessage(m_pendingGroup), groupNameProblem(m_pendingGroup.view())});
        m_lines.insert(m_lines.end(), m_groupLines.begin(), m_groupLines.end());
        linesChanged();
    }
    m_groupLines.clear();
    m_groupLinesArePending = false;
    groupLinesChanged();
}

void VyTextFile::createGroup(const CString& name) {
    writeGroupData();
    if (holdsLineEnd(name.view()))
        refuseLines({L"the group name " + quotedForMessage(name), ::holdsLineEnd()});
    m_pendingGroup = name;
    m_groupLines.push_back(L"[" + name + L"]");
    m_groupLinesArePending = true;
    m_pendingHasGroupLine = true;
    groupLinesChanged();
}

void VyTextFile::writeKey(const CString& key, const CString& value) {
    if (!m_groupLinesArePending) {
        m_groupLines.clear();
        m_groupLinesArePending = true;
        m_pendingHasGroupLine = false;
        m_pendingGroup.Empty();
    }
    CString line = key + L"=" + value;
    if (holdsLineEnd(key.view()) || holdsLineEnd(value.view()) ||
        !comesBackAsKey(line.view(), key.view(), value.view()))
        refuseKey(key, value);
    m_groupLines.push_back(std::move(line));
    groupLinesChanged();
}

void VyTextFile::writeString(const CString& key, const CString& value) {
    writeKey(key, value);
}

void VyTextFile::writeInt(const CString& key, short value) {
    writeInt(key, static_cast<int>(value));
}

void VyTextFile::writeInt(const CString& key, int value) {
    writeKey(key, CString::formatted(L"%d", value));
}

void VyTextFile::writeInt(const CString& key, unsigned long value) {
    writeKey(key, CString::formatted(L"%lu", value));
}

void VyTextFile::writeDouble(const CString& key, double value, int accuracy, bool convert) {
    CString text;
    if (convert)
        RizuriDA::vy_ftoa(value, text, accuracy);
    else
        RizuriDA::vy_ftoa_unconv(value, text, accuracy);
    // No number text reads back as NaN or infinity.
    if (!std::isfinite(value))
        refuseLines({L"the value of " + quotedForMessage(key) + groupOfWrittenKey(), isNotFinite()});
    writeKey(key, text);
}

void VyTextFile::writeBool(const CString& key, bool value) {
    writeKey(key, value ? L"True" : L"False");
}

void VyTextFile::writeBool(const CString& key, short value) {
    writeBool(key, value != 0);
}

void VyTextFile::writeComment(const CString& text) {
    writeGroupData();
    if (holdsLineEnd(text.view()))
        refuseLines({L"the comment " + quotedForMessage(text), ::holdsLineEnd()});
    m_lines.push_back(m_commentSign + L" " + text);
    linesChanged();
}

void VyTextFile::writeLine(const CString& text) {
    writeGroupData();
    refuseSplitLine(text);
    m_lines.push_back(text);
    linesChanged();
}

void VyTextFile::setCommentSign(const CString& sign) {
    m_commentSign = sign;
    linesChanged();
}

CString VyTextFile::getLineAt(int index) const {
    return index >= 0 && index < getLines() ? m_lines[index] : CString();
}

void VyTextFile::insertLineAt(int index, const CString& text) {
    if (index >= 0 && index < getLines()) {
        refuseSplitLine(text);
        m_lines.insert(m_lines.begin() + index, text);
        linesChanged();
    }
}

void VyTextFile::replaceLineAt(int index, const CString& text) {
    if (index >= 0 && index < getLines()) {
        refuseSplitLine(text);
        m_lines[index] = text;
        linesChanged();
    }
}

void VyTextFile::deleteLineAt(int index) {
    if (index >= 0 && index < getLines()) {
        m_lines.erase(m_lines.begin() + index);
        linesChanged();
    }
}

bool VyTextFile::nextLine(CString& line, int restart) {
    if (restart) {
        m_linePosition = m_lines.empty() ? NoLine : 0;
        m_cursor = NoLine;
        line.Empty();
    }
    ++m_cursor;
    if (m_linePosition == NoLine || m_linePosition >= getLines()) {
        m_linePosition = NoLine;
        m_cursor = getLines();
        return false;
    }
    line = m_lines[m_linePosition++];
    return true;
}

bool VyTextFile::nextData(CString& line, int restart) {
    if (restart) {
        m_cursor = NoLine;
        line.Empty();
    }
    for (m_cursor = std::max(m_cursor + 1, 0); m_cursor < getLines(); ++m_cursor) {
        const CString& candidate = m_lines[m_cursor];
        if (!m_commentSign.IsEmpty() && candidate.Find(m_commentSign) >= 0)
            continue;
        if (const std::wstring_view data = trimmed(candidate.view()); !data.empty()) {
            line = CString(data);
            return true;
        }
    }
    m_cursor = getLines();
    return false;
}

bool VyTextFile::findLine(const CString& text, int& index, int restart) {
    if (restart) {
        m_searchCursor = NoLine;
        index = NoLine;
    }
    for (m_searchCursor = std::max(m_searchCursor + 1, 0); m_searchCursor < getLines(); ++m_searchCursor) {
        const CString& line = m_lines[m_searchCursor];
        if (!trimmed(line.view()).empty() && line.Find(text) >= 0) {
            index = m_searchCursor;
            return true;
        }
    }
    m_searchCursor = getLines();
    return false;
}

CString VyTextFile::getSizedString(CString& text, int width, wchar_t fill, bool fillInFront) {
    return sizedText(text, width, fill, fillInFront);
}

void VyTextFile::copyString(const CString& text, wchar_t* buffer, int size) {
    if (size < 1)
        return;
    const int count = std::min(text.GetLength(), size - 1);
    std::wmemcpy(buffer, text.GetString(), count);
    buffer[count] = L'\0';
}
