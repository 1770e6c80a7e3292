/*
 * Reads XML text line by line into a tree of VyXMLChildEntry elements and writes such a tree back.
 * Reading runs from copyContentFrom through addContent to readTags, which cuts a line into tags
 * and calls openElement for start and empty tags. m_currentElement, m_inElement, m_headerState and
 * m_depth carry the state from line to line, so lines must arrive in document order. Writing walks
 * the tree recursively in copyDataTo. The remaining methods build or query the tree below its
 * first top element.
 */
#include "base/VyXMLFile.h"

#include "base/TrimmedText.h"
#include "base/VyTextFile.h"
#include "base/VyTime.h"
#include "base/XmlText.h"
#include "host/services/Texts.h"

#include <algorithm>
#include <string>

namespace {

/// How many distinct names a document shares; a document of more keeps the others apart.
constexpr size_t SharedNames = 4096;

CString toText(std::wstring_view text) {
    return CString(text);
}

/// The next place of a pattern from a position on, remembered so that a long line is searched once per pattern.
class Finder {
public:
    // Only views are kept, so the text and the pattern must outlive the finder.
    Finder(std::wstring_view text, std::wstring_view pattern) : m_text(text), m_pattern(pattern) {}

    size_t from(size_t position) {
        // A remembered place is good until the position passes it, and a failed search stays
        // failed for later positions. Positions must therefore never go back. The initial npos in
        // m_searchedFrom is greater than any position in a line and forces the first search.
        if (m_found != std::wstring_view::npos ? m_found < position : m_searchedFrom > position) {
            m_found = m_text.find(m_pattern, position);
            m_searchedFrom = position;
        }
        return m_found;
    }

private:
    std::wstring_view m_text;
    std::wstring_view m_pattern;
    size_t m_found = std::wstring_view::npos;
    size_t m_searchedFrom = std::wstring_view::npos;
};

} // namespace

VyXMLFile::VyXMLFile() {
    clear();
}

VyXMLFile::~VyXMLFile() {
    clear();
}

void VyXMLFile::clear() {
    m_currentElement = nullptr;
    m_inElement = false;
    m_headerState = 0;
    m_declaration.Empty();
    m_formatURL.Empty();
    m_rootKey = L"root";
    m_depth = 0;
    m_tooDeep = false;
}

VyXMLChildEntry* VyXMLFile::topElement() const {
    return VyXMLChildEntry::cast(m_tree.nodes().getFirstElement());
}

// Creates the root on first use. The query methods go through topElement instead, so that merely
// looking something up does not add a root to an empty tree.
VyXMLChildEntry* VyXMLFile::getRoot() {
    if (VyXMLChildEntry* root = topElement())
        return root;
    auto* root = new VyXMLChildEntry(m_rootKey, getRootExtensionString());
    m_tree.nodes().insertAfter(root, nullptr);
    return root;
}

VyXMLChildEntry* VyXMLFile::addChild(const CString& name) {
    // The name is tested before getRoot is called; otherwise a refused call would still leave a
    // root behind.
    return name.IsEmpty() ? nullptr : getRoot()->addChild(name);
}

void VyXMLFile::addChild(VyXMLChildEntry* element) {
    if (element)
        getRoot()->addChild(element);
}

VyXMLDataEntry* VyXMLFile::addData(const CString& name, const CString& value) {
    return name.IsEmpty() ? nullptr : getRoot()->addData(name, value);
}

VyXMLChildEntry* VyXMLFile::getFirstChild() const {
    const VyXMLChildEntry* root = topElement();
    return root ? root->getFirstChild() : nullptr;
}

VyXMLChildEntry* VyXMLFile::getChild(const CString& name) const {
    const VyXMLChildEntry* root = topElement();
    return root ? root->getChild(name) : nullptr;
}

bool VyXMLFile::getData(const CString& name, CString& value) const {
    if (const VyXMLChildEntry* child = getChild(name))
        return child->getData(value);
    value.Empty();
    return false;
}

void VyXMLFile::removeChild(VyXMLChildEntry* element) {
    if (VyXMLChildEntry* root = topElement())
        root->removeNode(element);
}

bool VyXMLFile::nextContent(CString& text, int) {
    text.Empty();
    return false;
}

bool VyXMLFile::copyContentFrom(VyTextFile* file) {
    if (!file)
        return false;
    // The old tree goes before the first line is read, so it is lost even if the new content turns
    // out too deep. A null file returns earlier and changes nothing.
    m_tree.clear();
    m_currentElement = nullptr;
    m_depth = 0;
    m_tooDeep = false;
    for (int i = 0; i < file->getLines() && !m_tooDeep; ++i)
        addContent(file->getLineAt(i));
    // The name table serves a single load; the elements hold their own texts and do not need it
    // afterwards.
    m_names.clear();
    if (!m_tooDeep)
        return true;
    // A document that is too deep is dropped whole, so callers do not see a half-read tree.
    m_tree.clear();
    m_currentElement = nullptr;
    m_depth = 0;
    return false;
}

void VyXMLFile::addContent(const CString& line) {
    if (m_tooDeep)
        return;
    CString text = line;
    text.TrimRight();
    text = decodeLetterReferences(text);
    if (text.IsEmpty())
        return;
    // The first non-empty line is kept as it is and not searched for tags, so the root element has
    // to start on a later line.
    if (m_headerState == 0) {
        m_declaration = text;
        m_headerState = 1;
        return;
    }
    readTags(text.view());
}

// Handles one tag per turn and moves position behind its ">". A tag has to stand complete on one
// line. In "<a>12</a>" the first turn opens a and sets position to 3; the second finds "</" at 5,
// stores "12" in a and closes it. Control references are decoded only after the line has been cut,
// so what they yield is not taken for markup.
void VyXMLFile::readTags(std::wstring_view line) {
    constexpr size_t None = std::wstring_view::npos;
    Finder opening(line, L"<"), closing(line, L">"), endTag(line, L"</"), emptyTag(line, L"/>");
    for (size_t position = 0; position < line.size() && !m_tooDeep;) {
        const size_t lt = opening.from(position);
        const size_t gt = closing.from(position);
        if (lt == None || gt == None || gt < lt) {
            // Text that goes on over the line's end, or stands alone on a line of an element's content.
            const std::wstring_view rest = trimmed(line.substr(position));
            if (m_inElement && m_currentElement && !rest.empty())
                m_currentElement->addData(decodeControlReferences(rest));
            return;
        }
        const size_t empty = emptyTag.from(position);
        enum { Start, End, Empty } kind;
        std::wstring_view content;
        if (endTag.from(position) == lt) {
            kind = End;
            content = trimmed(line.substr(lt + 2, gt - lt - 2));
            // m_inElement holds from a start tag to the next end tag. Blanks between "</a>" and
            // "</b>" therefore do not become a text of b, while "<a></a>" does give a an empty
            // text item.
            if (m_inElement && m_currentElement)
                m_currentElement->addData(decodeControlReferences(trimmed(line.substr(position, lt - position))));
        } else if (empty == None || empty == position || empty > gt || empty < lt) {
            // A "/>" beyond the next ">" belongs to a later tag: in "<a><b/>" it stands at 5,
            // behind the ">" at 2, so a is a start tag.
            kind = Start;
            content = trimmed(line.substr(lt + 1, gt - lt - 1));
            // For the first start tag only the name goes on to openElement. A namespace is kept in
            // m_formatURL: the rest xmlns="u" has its quotes at 6 and 8, which leaves u.
            if (m_headerState == 1) {
                const size_t blank = content.find(L' ', 1);
                if (blank != None) {
                    const std::wstring_view rest = trimmed(content.substr(blank + 1));
                    content = content.substr(0, blank);
                    if (rest.find(L"xmlns") != None) {
                        const size_t first = rest.find(L'"');
                        const size_t last = rest.rfind(L'"');
                        m_formatURL = first != None && last > first
                                          ? toText(trimmed(rest.substr(first + 1, last - first - 1)))
                                          : CString();
                    }
                }
                m_headerState = 2;
            }
        } else {
            kind = Empty;
            content = trimmed(line.substr(lt + 1, empty - lt - 1));
        }
        position = gt + 1;

        if (!content.empty()) {
            if (kind == End) {
                // An end tag with no element open is ignored, which keeps m_depth in step with
                // m_currentElement and never below 0.
                if (m_currentElement) {
                    m_currentElement = VyXMLChildEntry::cast(m_currentElement->getParentNode());
                    --m_depth;
                }
            } else {
                openElement(content, kind == Start);
            }
        }
        // An empty tag leaves the flag as it was, so in "<a><b/>12</a>" the text "12" still goes
        // to a.
        if (kind == Start)
            m_inElement = true;
        else if (kind == End)
            m_inElement = false;
    }
}

void VyXMLFile::openElement(std::wstring_view content, bool isStart) {
    // Setting the flag ends the loops in readTags and copyContentFrom. The limit also bounds the
    // recursion of copyDataTo for a tree that was read. Empty tags pass, since nothing can be
    // nested in them.
    if (isStart && m_depth >= MaxDepth) {
        m_tooDeep = true;
        return;
    }
    const size_t blank = content.find(L' ');
    auto* element = new VyXMLChildEntry(sharedName(content.substr(0, blank)));
    if (m_currentElement)
        m_currentElement->addChild(element);
    else
        m_tree.nodes().insertAfter(element, nullptr);

    // Each piece ends with every second double quote; text after the last one is ignored.
    const std::wstring_view attributes = blank == std::wstring_view::npos ? L"" : trimmed(content.substr(blank + 1));
    size_t start = 0;
    bool open = false;
    // For a="1" b="2" the first piece is a="1" and the second starts with the blank before b,
    // which is why the name is trimmed.
    for (size_t i = 0; i < attributes.size(); ++i) {
        if (attributes[i] != L'"')
            continue;
        open = !open;
        if (open)
            continue;
        const std::wstring_view piece = attributes.substr(start, i + 1 - start);
        start = i + 1;
        const size_t equals = piece.find(L'=');
        if (equals == std::wstring_view::npos || equals == 0)
            continue;
        const std::wstring_view name = trimmed(piece.substr(0, equals));
        if (name.empty())
            continue;
        // A copy is needed because the quotes are erased in place, while piece is only a view of
        // the line.
        std::wstring value(piece.substr(equals + 1));
        std::erase(value, L'"');
        element->addAtrribute(sharedName(name), decodeControlReferences(trimmed(value)));
    }
    // Only a start tag becomes the current element; an empty tag has no end tag that would lead
    // back to its parent.
    if (isStart) {
        m_currentElement = element;
        ++m_depth;
    }
}

// Once the table is full, a new name comes back as a text of its own. The content is the same, so
// callers notice no difference.
CString VyXMLFile::sharedName(std::wstring_view name) {
    if (const auto found = m_names.find(name); found != m_names.end())
        return found->second;
    CString text = toText(name);
    // The key points into the kept text, which lives as long as the entry.
    if (m_names.size() < SharedNames)
        m_names.emplace(text.view(), text);
    return text;
}

void VyXMLFile::copyContentTo(VyTextFile* file) {
    if (!file)
        return;
    file->clearData();
    // Replaces the declaration taken from a loaded document, so the output starts with the fixed
    // header.
    m_declaration = getHeaderString();
    file->writeLine(m_declaration);
    for (VyXMLChildEntry* element : m_tree.nodes().all<VyXMLChildEntry>())
        copyDataTo(file, element, 0);
}

void VyXMLFile::copyContentToZemanXML(VyTextFile* file) {
    if (!file)
        return;
    file->clearData();
    m_declaration = getHeaderString();
    // XML allows the declaration only at the very start, so the two comment lines have to follow
    // it.
    file->writeLine(m_declaration);
    file->writeLine(L"<!--XML file for Zeman SBA, created by Trabex ZOLDRIN edition [" +
                    RizuriDA::getProductVersionString() + L"]-->");
    // One object supplies both date and time, so the two belong to the same moment.
    const VyTime now(languageEnglish);
    file->writeLine(L"<!--" + RizuriDA::resourceFileDllString(TextId::ExportDateLabel) + L" " + now.m_date + L",  " +
                    RizuriDA::resourceFileDllString(TextId::ExportTimeLabel) + L" " + now.m_time + L"-->");
    for (VyXMLChildEntry* element : m_tree.nodes().all<VyXMLChildEntry>())
        copyDataTo(file, element, 0);
}

// Writes an element and everything below it, one recursion per level. An element without a name is
// left out together with its children, as no tag could be formed for it.
void VyXMLFile::copyDataTo(VyTextFile* file, VyXMLChildEntry* element, int depth) {
    if (!file || !element || element->getName().IsEmpty())
        return;
    XmlText lines(*file);
    // An element that fits on one line is finished here; otherwise start and end must frame the
    // children at the same depth.
    if (XmlText::fitsOneLine(*element)) {
        lines.oneLine(*element, depth);
        return;
    }
    lines.start(*element, depth);
    for (VyXMLChildEntry* child : element->nodes().all<VyXMLChildEntry>())
        copyDataTo(file, child, depth + 1);
    lines.end(*element, depth);
}

CString VyXMLFile::getHeaderString() const {
    // The header announces UTF-8, so the text file has to be stored in that encoding for readers
    // to decode it correctly.
    return L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>";
}

CString VyXMLFile::getRootExtensionString() const {
    // Without a namespace the extension must be empty, or a new root would carry an xmlns with
    // nothing in it.
    return m_formatURL.IsEmpty() ? CString() : L"xmlns=\"" + m_formatURL + L"\"";
}

CString VyXMLFile::getTabString(int depth) {
    return depth < 1 ? CString() : CString(L'\t', depth);
}
