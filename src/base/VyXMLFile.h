#pragma once

#include "base/VyDatabase.h"
#include "base/VyXMLChildEntry.h"

#include <unordered_map>

class VyTextFile;

/// A small XML document held as a record tree, with a line reader and a writer of indented lines. The reader reads
/// back what the writer writes; it is no general parser. Neither escapes & < > ' or the double quote: callers do.
/// Letters above 127, and the line ends inside a text, travel as numeric character references. A document that holds
/// a character XML cannot hold at all (most characters below the blank, a lone surrogate) leaves a text file that
/// refuses to be written.
class VY_API VyXMLFile {
public:
    /// How deep elements of a file may lie; a deeper document is refused.
    enum : int { MaxDepth = 512 };

    VyXMLFile();
    VyXMLFile(const VyXMLFile&) = delete;
    VyXMLFile& operator=(const VyXMLFile&) = delete;
    virtual ~VyXMLFile();

    /// Resets the reader's state and the root key and format URL; the elements stay.
    virtual void clear();
    /// Reads one line of a document.
    virtual void addContent(const CString& line);
    virtual bool nextContent(CString& text, int restart);
    virtual void copyContentTo(VyTextFile* file);
    /// As copyContentTo, with two comment lines that say who made the file and when.
    virtual void copyContentToZemanXML(VyTextFile* file);
    /// Replaces the elements with the document in the file's lines. False, with no elements, for a document that is
    /// nested deeper than MaxDepth.
    virtual bool copyContentFrom(VyTextFile* file);

    /// Both apply to a root that is yet to be made.
    void setRootKey(const CString& key) { m_rootKey = key; }
    void setFormatURL(const CString& url) { m_formatURL = url; }
    CString getFormatURL() const { return m_formatURL; }
    CString getDeclaration() const { return m_declaration; }
    /// The first top-level element, made when there is none.
    VyXMLChildEntry* getRoot();
    /// A new child of the root; null for an empty name.
    VyXMLChildEntry* addChild(const CString& name);
    void addChild(VyXMLChildEntry* element);
    /// A new child of the root with one text; answers the text item.
    VyXMLDataEntry* addData(const CString& name, const CString& value);
    VyXMLChildEntry* getFirstChild() const;
    VyXMLChildEntry* getChild(const CString& name) const;
    bool getData(const CString& name, CString& value) const;
    /// Unlinks the element from the root's children; the caller owns it then.
    void removeChild(VyXMLChildEntry* element);
    const VyDatabase& elements() const { return m_tree; }

protected:
    virtual void copyDataTo(VyTextFile* file, VyXMLChildEntry* element, int depth);
    CString getHeaderString() const;
    CString getRootExtensionString() const;
    static CString getTabString(int depth);

private:
    friend class XmlText;
    VyXMLChildEntry* topElement() const;
    void readTags(std::wstring_view line);
    void openElement(std::wstring_view content, bool isStart);
    /// The names of a document repeat: elements of one name share one text.
    CString sharedName(std::wstring_view name);

    VyDatabase m_tree;
    VyXMLChildEntry* m_currentElement = nullptr;
    bool m_inElement = false;
    int m_headerState = 0;
    CString m_declaration;
    CString m_rootKey = L"root";
    CString m_formatURL;
    int m_depth = 0;
    bool m_tooDeep = false;
    std::unordered_map<std::wstring_view, CString> m_names;
};
