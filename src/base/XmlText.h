#pragma once
// The lines of an XML document gathered as bytes, element by element, for a writer that hands the elements out one at
// a time instead of holding the whole document.

#include "base/VyXMLChildEntry.h"

#include <string>
#include <string_view>

class VyXMLFile;

/// Gathers what VyXMLFile::copyContentTo followed by VyTextFile::write puts into a file: letters from 128 up as
/// numeric references, every line followed by CR LF. Every character is then below 128 and so its own byte in the
/// code page of settings text files.
class XmlText {
public:
    /// The declaration line that every document of `document`'s kind begins with.
    void declaration(const VyXMLFile& document);
    void line(std::wstring_view text);
    /// The element with all it holds, as the document writes it at that depth.
    void element(const VyXMLChildEntry& element, int depth);
    /// The start tag and the texts of an element that holds other elements; its children and its end follow.
    void start(const VyXMLChildEntry& element, int depth);
    void end(const VyXMLChildEntry& element, int depth);
    const std::string& bytes() const { return m_bytes; }

private:
    void openTag(const VyXMLChildEntry& element, int depth);

    std::string m_bytes;
    std::wstring m_line;
};
