#pragma once
// What a text of the library's XML documents may hold and how it is written: the one place that the document's
// writer, the tree's export and the callers that escape their own texts share, so that no writer drifts from the
// others.

#include "base/VyXMLChildEntry.h"
#include "base/WriteRefusal.h"
#include "platform/core/CString.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class VyTextFile;
class VyXMLFile;

/// The characters that a text escapes to stand in an element or in a double-quoted attribute. An apostrophe needs
/// no reference there, and the readers of older files of the library decode no more than these.
inline constexpr std::wstring_view XmlMarkup = L"&<>\"";

/// The text with those of `characters` that are markup (& < > and the double quote) written as their named
/// references.
CString escapedXml(const CString& text, std::wstring_view characters = XmlMarkup);
/// The named references of those characters back, in one pass; an "&" that begins none of them stays as it is.
CString unescapedXml(const CString& text, std::wstring_view characters = XmlMarkup);

/// The letters that a written line holds as references, back: those from 128 up. Other references stay.
CString decodeLetterReferences(const CString& line);
/// The tab, line feed and carriage return that a text or an attribute value holds as references, back. They are
/// taken back only once the value stands cut from its line and trimmed, so that neither can end or trim it.
CString decodeControlReferences(std::wstring_view value);

/// The first character of the text that XML cannot hold (see XmlText), if there is one.
std::optional<char32_t> firstCharacterXmlCannotHold(std::wstring_view text);

/// Names the text of a refused document in its writer's own terms; nothing leaves the document's own naming.
using RefusalInWritersTerms = std::function<std::optional<WriteRefusal>()>;

/// Writes the document to the file through a settings text file. False, with a message on the message line and the
/// old file as it was, when the file cannot be written or the document holds a character XML cannot hold; the message
/// then names the text that holds it and the character, in the terms of `inWritersTerms` when that names one.
bool writeDocument(VyXMLFile& document, const CString& path, const RefusalInWritersTerms& inWritersTerms = {});

/// Writes the lines of XML documents as VyXMLFile writes them: into a settings text file, or gathered as the bytes
/// that VyTextFile::write would make of them, for a writer that hands out the elements one at a time instead of
/// holding the whole document. In every line a carriage return, a line feed and every letter from 128 up become
/// decimal references, so that a line stays one line and every character is below 128 and so its own byte in the code
/// page of settings text files. A tab stays as it is: it indents, and older files hold it so. A line that holds a
/// character XML cannot hold, raw or as a reference (U+0000 to U+0008, U+000B, U+000C, U+000E to U+001F, a
/// surrogate that is not one of a pair, U+FFFE, U+FFFF), is not written: the text is refused then, and a text file
/// refuses to be written.
class XmlText {
public:
    XmlText() = default;
    explicit XmlText(VyTextFile& file) : m_file(&file) {}

    /// The declaration line that every document of `document`'s kind begins with.
    void declaration(const VyXMLFile& document);
    void line(std::wstring_view text);
    /// Whether the element is written on one line: it holds no other elements and at most one text.
    static bool fitsOneLine(const VyXMLChildEntry& element);
    /// The element with all it holds, as the document writes it at that depth; nothing for an element without name.
    void element(const VyXMLChildEntry& element, int depth);
    /// An element that fits one line.
    void oneLine(const VyXMLChildEntry& element, int depth);
    /// The start tag and the texts of an element that holds other elements; its children and its end follow.
    void start(const VyXMLChildEntry& element, int depth);
    void end(const VyXMLChildEntry& element, int depth);
    /// "<", the name, the tag extension and the attributes, without the closing bracket.
    static void appendOpenTag(std::wstring& tag, const VyXMLChildEntry& element);

    /// Whether a line held a character that XML cannot hold, and the first text that held one.
    bool refused() const { return m_refused; }
    const WriteRefusal& refusal() const { return m_refusal; }
    /// The lines gathered as bytes; empty for a writer into a text file.
    const std::string& bytes() const { return m_bytes; }

private:
    /// What a line holds: the start tag of an element, or a text of one.
    struct Parts {
        const VyXMLChildEntry* tagOf = nullptr;
        const VyXMLChildEntry* textOf = nullptr;
        const VyXMLDataEntry* text = nullptr;
    };

    void indent(int depth);
    void write(std::wstring_view text, const Parts& parts);
    static WriteRefusal refusalOf(std::wstring_view line, const Parts& parts);

    VyTextFile* m_file = nullptr;
    std::string m_bytes;
    std::wstring m_line;
    std::wstring m_encoded;
    bool m_refused = false;
    WriteRefusal m_refusal;
};
