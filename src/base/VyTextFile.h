#pragma once

#include "base/Export.h"
#include "base/WriteRefusal.h"
#include "platform/core/CString.h"

#include <optional>
#include <unordered_map>
#include <vector>

/// A line-oriented settings text: groups ("[" name "]"), key lines (key "=" value) and comments from the comment
/// sign to the end of the line. It holds the file's lines in memory and reads and writes them as 8-bit text, with
/// CR LF at the end of each line. Group names and keys compare exactly.
///
/// Reading: `read`, then `searchGroup` (or a loop of `nextGroup`) and the typed reads, which count what they miss.
/// Writing: `createGroup` and the typed writes fill a pending block, which joins the lines only once the next group,
/// comment or line starts, or the text is copied or written; a group without keys is dropped, and nothing that
/// reading collected is written again.
class VY_API VyTextFile {
public:
    VyTextFile();
    ~VyTextFile();
    VyTextFile(const VyTextFile&) = delete;
    VyTextFile& operator=(const VyTextFile&) = delete;

    /// False, silently and with no lines, when the file cannot be opened; the file path is `path` either way.
    bool read(const CString& path);
    /// Commits and saves all lines. The old file stays as it was unless the new one is whole. False, with a line on
    /// the message line, when the file cannot be created; CFileException when it cannot be finished, and when the
    /// lines are refused (after a refusal while writing them, or for a character that 8-bit text cannot carry): its
    /// message then says which value holds what (`refusalMessage`), and `getRefusal` tells it.
    bool write(const CString& path);
    CString getFilePath() const { return m_filePath; }
    /// Forgets the lines, the pending block, where reading stood and any refusal; the path and the comment sign stay.
    void clearData();
    /// Commits; `text` becomes every line followed by CR LF. False, with an empty text, when there are no lines or
    /// the lines are refused.
    bool copyTo(CString& text);
    /// Why the lines are refused: the first value that could not be written as given, or else the one that `write`
    /// last found outside the code page. Empty when nothing was refused.
    const WriteRefusal& getRefusal() const { return m_refusal.isEmpty() ? m_encodingRefusal : m_refusal; }

    // Groups and keys.

    /// Moves on to the next group with a name. With `restart` it starts again at the first line.
    bool nextGroup(int restart);
    /// Finds the first group of that name. False leaves the current group key as it was.
    bool searchGroup(const CString& name);
    CString getCurrentGroupKey() const { return m_currentGroup; }
    /// Each finds the key's first line in the current group. On false the value is the default and the miss is
    /// counted among the reading errors.
    bool readString(const CString& key, CString& value, CString defaultValue);
    /// The leading decimal integer of the value; the short form keeps its low 16 bits.
    bool readInt(const CString& key, short& value, short defaultValue);
    bool readInt(const CString& key, int& value, int defaultValue);
    bool readInt(const CString& key, unsigned long& value, unsigned long defaultValue);
    /// `convert` reads the value in the drawing's units.
    bool readDouble(const CString& key, double& value, double defaultValue, bool convert);
    /// Only the value "True" is true.
    bool readBool(const CString& key, bool& value, bool defaultValue);
    bool readBool(const CString& key, short& value, short defaultValue);
    int getReadingErrors() const { return m_readingErrors; }
    /// False when the separator is missing or first. The key is trimmed at its end, the value at its start.
    bool split(const CString& line, wchar_t separator, CString& key, CString& value);

    // Writing. The layout has no way to quote, so what would not read back as it was written refuses the lines as
    // `refuseLines` does, before the old file is touched: a line end (CR or LF) in a group name, key, value or comment;
    // a group name that a search would not find as it is (empty, with blanks at its ends, "]" or the comment sign)
    // once the group holds keys; a key that a read would not find as it is (empty, with blanks at its ends, "=" or the
    // comment sign, or making a group line of its line); a value that holds the comment sign, which a read would cut
    // it at; a number that is not finite; a line feed in a line of its own, also one put in by the line editing. Blanks
    // at a value's ends are written, and trimmed when read, as ever.

    void createGroup(const CString& name);
    void writeString(const CString& key, const CString& value);
    void writeInt(const CString& key, short value);
    void writeInt(const CString& key, int value);
    void writeInt(const CString& key, unsigned long value);
    /// `accuracy` goes to the number converter as it is; `convert` writes the value in the drawing's units.
    void writeDouble(const CString& key, double value, int accuracy, bool convert);
    void writeBool(const CString& key, bool value);
    void writeBool(const CString& key, short value);
    void writeComment(const CString& text);
    /// Commits and appends the text as one line, unchanged.
    void writeLine(const CString& text);
    /// For a writer whose form cannot hold a text it was given: `write` then refuses the lines, as it refuses a
    /// character that 8-bit text cannot carry, and `copyTo` gives nothing. `clearData` forgets it. Only the first
    /// refusal counts; the form with a refusal names the text for the message.
    void refuseLines();
    void refuseLines(const WriteRefusal& refusal);
    /// What keeps `value` from being read back as a key's value as it is given (a line end, the comment sign, a
    /// character outside the code page), as the problem of a refusal; empty when nothing does. For a writer that
    /// names a value in its own terms before it writes it.
    CString problemOfValue(const CString& value) const;
    void setCommentSign(const CString& sign);

    // The lines themselves; an index at or beyond the end changes nothing.

    int getLines() const { return static_cast<int>(m_lines.size()); }
    CString getLineAt(int index) const;
    void insertLineAt(int index, const CString& text);
    void replaceLineAt(int index, const CString& text);
    void deleteLineAt(int index);
    /// Each line as it stands, comments and blank lines included.
    bool nextLine(CString& line, int restart);
    /// The next line without the comment sign that is not blank, trimmed.
    bool nextData(CString& line, int restart);
    /// The next line that is not blank and holds `text`; its index goes to `index`, and the next search starts
    /// behind it.
    bool findLine(const CString& text, int& index, int restart);

    // Text helpers.

    /// The text trimmed, then cut to `width` or, unless `fill` is 0, filled up to it.
    static CString getSizedString(CString& text, int width, wchar_t fill, bool fillInFront);
    /// At most size - 1 characters, always terminated.
    static void copyString(const CString& text, wchar_t* buffer, int size);

private:
    enum : int { NoLine = -1 };

    void writeGroupData();
    void refuseSplitLine(const CString& line);
    void refuseKey(const CString& key, const CString& value);
    /// " in group [name]" for the group that a key now written goes into, or nothing outside any group.
    CString groupOfWrittenKey() const;
    /// The name of the group that line `index` belongs to, or empty.
    CString groupOfLine(int index) const;
    CString keyProblem(std::wstring_view key) const;
    CString valueProblem(std::wstring_view value) const;
    CString groupNameProblem(std::wstring_view name) const;
    WriteRefusal refusalOutsideCodePage(int index) const;
    bool comesBackAsKey(std::wstring_view line, std::wstring_view key, std::wstring_view value) const;
    bool comesBackAsGroup(std::wstring_view line, std::wstring_view name) const;
    void writeKey(const CString& key, const CString& value);
    std::wstring_view cutAndTrimmed(std::wstring_view line) const;
    /// Walks from `first` and collects a group of that name, or of any name when `name` is null; answers where it
    /// stopped.
    int collectGroup(int first, const CString* name);
    int firstLineOfGroup(const CString& name);
    /// Counts a miss among the reading errors.
    std::optional<CString> valueOf(const CString& key);
    void linesChanged() { m_groupIndexIsValid = false; }
    void groupLinesChanged() { m_keyIndexIsValid = false; }

    std::vector<CString> m_lines;
    std::vector<CString> m_groupLines;   ///< The pending block while writing, the current group while reading.
    bool m_groupLinesArePending = false; ///< Whether the group lines are the pending block.
    bool m_pendingHasGroupLine = false;  ///< Whether the pending block began with `createGroup`.
    CString m_filePath;
    int m_linePosition = NoLine; ///< Where nextLine stands; NoLine is the end.
    int m_cursor = 0;
    int m_searchCursor = 0;
    CString m_currentGroup;
    CString m_commentSign = L";";
    int m_readingErrors = 0;
    WriteRefusal m_refusal;         ///< The first value that the lines could not take as given.
    WriteRefusal m_encodingRefusal; ///< What the last `write` found outside the code page.
    CString m_pendingGroup;         ///< The name of the pending block's group.
    /// The first line of each group name, built when a group is searched after the lines changed.
    std::unordered_map<std::wstring_view, int> m_groupIndex;
    bool m_groupIndexIsValid = false;
    /// The first line of each key in the group lines, built when a key is read after they changed.
    std::unordered_map<std::wstring_view, int> m_keyIndex;
    bool m_keyIndexIsValid = false;
};
