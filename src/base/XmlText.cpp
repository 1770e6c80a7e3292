/*
 * Turns element trees into lines of XML whose characters all lie below 128, and takes the
 * references in such lines back. element walks the tree and picks one line or a start, children
 * and end; each of these builds its line in m_line and hands it to write, which encodes it into
 * the text file or the gathered bytes. The first line that cannot be encoded fixes the refusal,
 * and later lines do not change it. Markup is not escaped on this path: texts must come in already
 * passed through escapedXml. writeDocument runs the whole way for a document and reports a
 * failure.
 */
#include "base/XmlText.h"

#include "base/FileMessages.h"
#include "base/VyTextFile.h"
#include "base/VyXMLFile.h"
#include "platform/core/CException.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace {

/// Letters from here on travel as references.
constexpr uint32_t FirstReferenced = 128;
constexpr uint32_t FirstBlank = 0x20;
// The highest code that a pair of surrogates can express; appendCode relies on getting nothing
// above it.
constexpr uint32_t LastCode = 0x10FFFF;
/// A reference holds at most this many digits; a longer one is no reference of the library.
constexpr size_t MostDigits = 8;

// Serves both directions, so escaping and unescaping cannot disagree. A character missing here is
// left alone even when a caller lists it.
constexpr std::array<std::pair<wchar_t, std::wstring_view>, 4> MarkupReferences{{
    {L'&', L"&amp;"},
    {L'<', L"&lt;"},
    {L'>', L"&gt;"},
    {L'"', L"&quot;"},
}};

bool isLeadSurrogate(uint32_t code) {
    return code >= 0xD800 && code <= 0xDBFF;
}

bool isTrailSurrogate(uint32_t code) {
    return code >= 0xDC00 && code <= 0xDFFF;
}

/// Below the blank, XML holds only these.
bool isHeldControl(uint32_t code) {
    return code == L'\t' || code == L'\n' || code == L'\r';
}

/// Of the characters from the blank on, XML lacks the two that are no characters at the end of the first plane.
bool isNonCharacter(uint32_t code) {
    return code == 0xFFFE || code == 0xFFFF;
}

// The code is the bare number as read, not yet known to be a character; whoever decodes it must
// check its range.
struct Reference {
    uint32_t code;
    size_t end; ///< Just behind the ";".
};

/// The decimal character reference that begins at `at`, if one does.
std::optional<Reference> referenceAt(std::wstring_view text, size_t at) {
    if (text.compare(at, 2, L"&#") != 0)
        return std::nullopt;
    size_t end = at + 2;
    uint32_t code = 0;
    // Eight digits reach 99999999 at most, so the sum cannot overflow 32 bits. A ninth digit
    // stands where the ";" must be and makes the test below fail.
    while (end < text.size() && end - at - 2 < MostDigits && text[end] >= L'0' && text[end] <= L'9')
        code = code * 10 + (text[end++] - L'0');
    // Refuses a reference without digits, one cut off by the end of the text, and one not closed
    // by ";". For "&#233;" at index 0 the loop stops at 5, and the answer is code 233 with end 6.
    // A hexadecimal reference fails too, as "x" is no digit.
    if (end == at + 2 || end >= text.size() || text[end] != L';')
        return std::nullopt;
    return Reference{code, end + 1};
}

// The reverse of the joining in xmlHolds: 128512 less 0x10000 is 0xF600, which splits into D83D
// and DE00.
void appendCode(std::wstring& text, uint32_t code) {
    if (code > 0xFFFF) {
        code -= 0x10000;
        text += static_cast<wchar_t>(0xD800 + (code >> 10));
        text += static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
    } else {
        text += static_cast<wchar_t>(code);
    }
}

/// The text with the references for which `decoded` answers true replaced by their characters.
template <class Decoded>
CString decodeReferences(std::wstring_view text, Decoded decoded) {
    std::wstring result;
    // Enough for any result, as a reference is longer than the one or two units it becomes.
    result.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        // A reference that is not wanted loses only its "&" to the plain copy below; the rest
        // follows unit by unit and so stays as it was. Decoded characters are not looked at again.
        if (const std::optional<Reference> reference = referenceAt(text, at); reference && decoded(reference->code)) {
            appendCode(result, reference->code);
            at = reference->end;
            continue;
        }
        result += text[at++];
    }
    return CString(std::wstring_view(result));
}

// Text is a narrow or a wide string: the same digits go into gathered bytes or into a line for the
// text file.
template <class Text>
void appendReference(Text& text, uint32_t code) {
    // A 32-bit number has at most 10 digits, so the conversion cannot run out of room and its
    // error needs no check.
    char digits[12];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), code);
    text += static_cast<typename Text::value_type>('&');
    text += static_cast<typename Text::value_type>('#');
    for (const char* digit = digits; digit != written.ptr; ++digit)
        text += static_cast<typename Text::value_type>(*digit);
    text += static_cast<typename Text::value_type>(';');
}

/// Whether XML holds the character, or the pair of surrogates, at `i`; `length` is how many units it takes.
bool xmlHolds(std::wstring_view text, size_t i, uint32_t& code, size_t& length) {
    // Set before any test, so that the caller has the code of the offending character even when
    // the answer is false.
    code = text[i];
    length = 1;
    if (isLeadSurrogate(code) && i + 1 < text.size() && isTrailSurrogate(text[i + 1])) {
        code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
        length = 2;
        return true;
    }
    // A surrogate that gets here has no partner, so it is refused by itself.
    return !((code < FirstBlank && !isHeldControl(code)) || isLeadSurrogate(code) || isTrailSurrogate(code) ||
             isNonCharacter(code));
}

/// Appends the line as a document writes it. False, with `text` as it was, for a character that XML cannot hold.
template <class Text>
bool appendEncoded(Text& text, std::wstring_view line) {
    // The target may already hold earlier lines, so a failure cuts back to this size instead of
    // clearing it.
    const size_t start = text.size();
    for (size_t i = 0; i < line.size(); ++i) {
        uint32_t code = line[i];
        // Markup passes unchanged here: an "&" may already begin a reference that the caller
        // wrote.
        if (code >= FirstBlank && code < FirstReferenced) {
            text += static_cast<typename Text::value_type>(code);
            continue;
        }
        if (code == L'\t') {
            text += static_cast<typename Text::value_type>(code);
            continue;
        }
        size_t length = 1;
        if (!xmlHolds(line, i, code, length)) {
            text.resize(start);
            return false;
        }
        // The loop adds one itself, so only the second half of a pair is skipped here. From here
        // "é" becomes "&#233;" and a line feed "&#10;".
        i += length - 1;
        appendReference(text, code);
    }
    return true;
}

} // namespace

std::optional<char32_t> firstCharacterXmlCannotHold(std::wstring_view text) {
    uint32_t code = 0;
    size_t length = 1;
    for (size_t i = 0; i < text.size(); i += length) {
        if (!xmlHolds(text, i, code, length))
            return code;
    }
    return std::nullopt;
}

// Not to be applied twice: "<" becomes "&lt;", and a second pass would make "&amp;lt;" of it.
CString escapedXml(const CString& text, std::wstring_view characters) {
    if (text.view().find_first_of(characters) == std::wstring_view::npos)
        return text;
    std::wstring result;
    result.reserve(text.view().size() + 16);
    for (const wchar_t character : text.view()) {
        const auto* reference =
            std::ranges::find(MarkupReferences, character, &decltype(MarkupReferences)::value_type::first);
        if (reference != MarkupReferences.end() && characters.find(character) != std::wstring_view::npos)
            result += reference->second;
        else
            result += character;
    }
    return CString(std::wstring_view(result));
}

CString unescapedXml(const CString& text, std::wstring_view characters) {
    const std::wstring_view all = text.view();
    if (all.find(L'&') == std::wstring_view::npos)
        return text;
    std::wstring result;
    result.reserve(all.size());
    // Going on behind each decoded reference keeps an escaped "&" from joining what follows:
    // "&amp;lt;" gives "&lt;" and not "<".
    for (size_t at = 0; at < all.size();) {
        const auto decoded = std::ranges::find_if(MarkupReferences, [&](const auto& reference) {
            return characters.find(reference.first) != std::wstring_view::npos &&
                   all.substr(at, reference.second.size()) == reference.second;
        });
        if (all[at] == L'&' && decoded != MarkupReferences.end()) {
            result += decoded->first;
            at += decoded->second.size();
        } else {
            result += all[at++];
        }
    }
    return CString(std::wstring_view(result));
}

CString decodeLetterReferences(const CString& line) {
    if (line.Find(L"&#") < 0)
        return line;
    return decodeReferences(line.view(), [](uint32_t code) {
        // Codes below 128 stay as references, so that no markup or line end appears before the
        // line has been taken apart. Surrogate codes stay too, since one alone would be half a
        // character.
        return code >= FirstReferenced && code <= LastCode && !isLeadSurrogate(code) && !isTrailSurrogate(code);
    });
}

CString decodeControlReferences(std::wstring_view value) {
    if (value.find(L"&#") == std::wstring_view::npos)
        return CString(value);
    // Takes back 9, 10 and 13 only; a reference such as "&#38;" stays in the value.
    return decodeReferences(value, isHeldControl);
}

bool writeDocument(VyXMLFile& document, const CString& path, const RefusalInWritersTerms& inWritersTerms) {
    VyTextFile file;
    document.copyContentTo(&file);
    try {
        return file.write(path);
    } catch (const CException&) {
        // The callback is asked only when the file holds a refused text, not when writing failed
        // for another reason. If it names nothing, the file's own refusal is reported.
        std::optional<WriteRefusal> refusal;
        if (!file.getRefusal().isEmpty() && inWritersTerms)
            refusal = inWritersTerms();
        reportUnwrittenFile(path, refusal.value_or(file.getRefusal()));
        return false;
    }
}

// The lines.

void XmlText::declaration(const VyXMLFile& document) {
    line(document.getHeaderString().view());
}

void XmlText::line(std::wstring_view text) {
    write(text, {});
}

void XmlText::write(std::wstring_view text, const Parts& parts) {
    // Without a text file the line ends are added here, as the bytes are handed out just as they
    // are.
    if (!m_file) {
        if (appendEncoded(m_bytes, text)) {
            m_bytes.append("\r\n");
            return;
        }
    } else {
        // appendEncoded adds to its target, so the previous line must go first; the buffer is kept
        // to save an allocation per line.
        m_encoded.clear();
        if (appendEncoded(m_encoded, text)) {
            m_file->writeLine(CString(std::wstring_view(m_encoded)));
            return;
        }
    }
    // Must be tested before the flag is set below, or no refusal would ever be stored. Writing
    // goes on after a refusal, so the gathered bytes then lack the refused line: ask refused()
    // before using them.
    if (!m_refused)
        m_refusal = refusalOf(text, parts);
    m_refused = true;
    if (m_file)
        m_file->refuseLines(m_refusal);
}

// Searches the tree's own names and values instead of the finished line, so that the message can
// name the culprit. The order is that of the line: element name, extension, attributes, then text.
WriteRefusal XmlText::refusalOf(std::wstring_view line, const Parts& parts) {
    const auto holding = [](const CString& value, std::wstring_view text) -> std::optional<WriteRefusal> {
        if (const std::optional<char32_t> character = firstCharacterXmlCannotHold(text))
            return WriteRefusal{value, holdsCharacterXmlCannotHold(*character)};
        return std::nullopt;
    };
    std::optional<WriteRefusal> found;
    if (const VyXMLChildEntry* element = parts.tagOf) {
        const CString name = element->getName();
        const CString ofElement = L" of element " + quotedForMessage(name);
        found = holding(L"the element name " + quotedForMessage(name), name.view());
        const CString extension = element->getTagExtension();
        if (!found)
            found = holding(L"the namespace " + quotedForMessage(extension) + ofElement, extension.view());
        for (const VyXMLDataEntry* entry : element->leaves().all<VyXMLDataEntry>()) {
            if (found)
                break;
            // Texts lie among the same leaves but are not part of the start tag; the text of the
            // line comes in through parts.
            if (!entry->IsAtrribute())
                continue;
            const CString attribute = entry->getAttributeName(), value = entry->getData();
            found = holding(L"the attribute name " + quotedForMessage(attribute) + ofElement, attribute.view());
            if (!found)
                found = holding(L"the value " + quotedForMessage(value) + L" of attribute " +
                                    quotedForMessage(attribute) + ofElement,
                                value.view());
        }
    }
    if (!found && parts.text && parts.textOf) {
        const CString text = parts.text->getData();
        found =
            holding(L"the text " + quotedForMessage(text) + L" of element " + quotedForMessage(parts.textOf->getName()),
                    text.view());
    }
    // Covers lines given without parts, as line() does: the whole line is quoted then.
    if (!found)
        found = holding(L"the line " + quotedForMessage(CString(line)), line);
    return found.value_or(WriteRefusal{L"a line", L"holds what XML cannot hold"});
}

bool XmlText::fitsOneLine(const VyXMLChildEntry& element) {
    // Two texts on one line would be read back as one, so such an element gets a line for each.
    return element.getNumNodes() == 0 && element.getDataEntries() <= 1;
}

void XmlText::appendOpenTag(std::wstring& tag, const VyXMLChildEntry& element) {
    tag.append(L"<").append(element.getName().view());
    if (const CString extension = element.getTagExtension(); !extension.IsEmpty())
        tag.append(L" ").append(extension.view());
    // Attributes keep the order of the leaves. Their values go in as they are, so a double quote
    // must already be "&quot;" or it would end the value.
    for (const VyXMLDataEntry* entry : element.leaves().all<VyXMLDataEntry>()) {
        if (entry->IsAtrribute())
            tag.append(L" ")
                .append(entry->getAttributeName().view())
                .append(L"=\"")
                .append(entry->getData().view())
                .append(L"\"");
    }
}

void XmlText::indent(int depth) {
    // Replaces the previous line, so this comes first for each new one. A negative depth counts as
    // 0, since the cast would make a huge length of it.
    m_line.assign(static_cast<size_t>(std::max(depth, 0)), L'\t');
}

void XmlText::element(const VyXMLChildEntry& element, int depth) {
    // The children are skipped along with the nameless element, as they would have no tag to stand
    // in.
    if (element.getName().IsEmpty())
        return;
    if (fitsOneLine(element)) {
        oneLine(element, depth);
        return;
    }
    start(element, depth);
    for (const VyXMLChildEntry* child : element.nodes().all<VyXMLChildEntry>())
        this->element(*child, depth + 1);
    end(element, depth);
}

void XmlText::oneLine(const VyXMLChildEntry& element, int depth) {
    indent(depth);
    appendOpenTag(m_line, element);
    // An item with an empty text still counts as a text and gives "<a></a>"; only an element
    // without an item gives "<a/>".
    const VyXMLDataEntry* text = element.getFirstData();
    if (text)
        m_line.append(L">").append(text->getData().view()).append(L"</").append(element.getName().view()).append(L">");
    else
        m_line.append(L"/>");
    // Tag and text share this line, so both are passed for the search in a refusal. The view of
    // m_line stays valid because write does not change that buffer.
    write(m_line, {&element, &element, text});
}

void XmlText::start(const VyXMLChildEntry& element, int depth) {
    indent(depth);
    appendOpenTag(m_line, element);
    write(m_line.append(L">"), {&element, nullptr, nullptr});
    for (const VyXMLDataEntry* entry : element.leaves().all<VyXMLDataEntry>()) {
        if (!entry->IsAtrribute()) {
            // Each text stands one level deeper than its tag, level with the child elements: at
            // depth 1 it gets two tabs.
            indent(depth + 1);
            write(m_line.append(entry->getData().view()), {nullptr, &element, entry});
        }
    }
}

// Needs the element and depth that start was given, as nothing here remembers open elements. A
// name that XML cannot hold was already refused at the start tag, and that first refusal stays.
void XmlText::end(const VyXMLChildEntry& element, int depth) {
    indent(depth);
    write(m_line.append(L"</").append(element.getName().view()).append(L">"), {&element, nullptr, nullptr});
}
