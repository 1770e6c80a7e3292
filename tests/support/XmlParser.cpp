/*
 * Loads a file with MSXML and collects the texts of the nodes that an XPath expression selects.
 * Beside the parser stand sample texts that XML can and cannot hold, and the wording expected when
 * a write refuses one of the latter. That wording is found by position: the code list in
 * holdingWhatXmlCannotHold runs parallel to textsXmlCannotHold, so an entry added to one needs its
 * partner at the same place in the other.
 */
#include "tests/support/XmlParser.h"

#include <algorithm>

#include <msxml2.h>
#include <oleauto.h>

// The headers of the compiler name the interface without its identifier.
__CRT_UUID_DECL(IXMLDOMDocument2, 0x2933bf95, 0x7b36, 0x11d2, 0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60)

namespace {

/// Releases the interface when it goes.
template <class Interface>
class Held {
public:
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (m_pointer)
            m_pointer->Release();
    }
    // For a holder that is still empty: a pointer written over an earlier one would leave that one
    // unreleased.
    Interface** out() { return &m_pointer; }
    Interface* operator->() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }

private:
    Interface* m_pointer = nullptr;
};

class Text {
public:
    explicit Text(std::wstring_view text) : m_text(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
    Text() = default;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() { SysFreeString(m_text); }
    BSTR* out() { return &m_text; }
    BSTR get() const { return m_text; }
    // The length comes from the BSTR itself, so a zero inside the text does not cut it short; for
    // a null BSTR it is 0.
    std::wstring str() const { return {m_text, SysStringLen(m_text)}; }

private:
    BSTR m_text = nullptr;
};

} // namespace

std::optional<std::vector<std::wstring>> parsedXml(const CString& path, const wchar_t* xpath) {
    const HRESULT started = CoInitialize(nullptr);
    // Declared outside the block that follows. The holders in that block release their interfaces
    // at its end, before CoUninitialize runs.
    std::optional<std::vector<std::wstring>> texts;
    {
        CLSID document{};
        Held<IXMLDOMDocument2> parser;
        if (FAILED(CLSIDFromProgID(L"Msxml2.DOMDocument.3.0", &document)) ||
            FAILED(CoCreateInstance(document, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IXMLDOMDocument2),
                                    reinterpret_cast<void**>(parser.out()))))
            return std::nullopt;
        // With asynchronous loading off, load() returns only after the whole file is parsed.
        // Preserved white space keeps blanks and line ends that the parser would otherwise drop.
        parser->put_async(VARIANT_FALSE);
        parser->put_preserveWhiteSpace(VARIANT_TRUE);
        parser->put_resolveExternals(VARIANT_FALSE);
        // This version of the parser selects with the older XSL patterns unless XPath is asked
        // for.
        const Text language(L"SelectionLanguage");
        VARIANT xpathName;
        VariantInit(&xpathName);
        xpathName.vt = VT_BSTR;
        xpathName.bstrVal = SysAllocString(L"XPath");
        parser->setProperty(language.get(), xpathName);
        VariantClear(&xpathName);

        VARIANT file;
        VariantInit(&file);
        file.vt = VT_BSTR;
        file.bstrVal = SysAllocString(path.GetString());
        VARIANT_BOOL loaded = VARIANT_FALSE;
        const HRESULT result = parser->load(file, &loaded);
        VariantClear(&file);
        // For a file that is not well formed, load() answers S_FALSE, which SUCCEEDED would let
        // through.
        if (result == S_OK && loaded == VARIANT_TRUE) {
            Held<IXMLDOMNodeList> nodes;
            const Text expression(xpath);
            if (SUCCEEDED(parser->selectNodes(expression.get(), nodes.out())) && nodes) {
                // From here on the answer is a list, empty when nothing is selected, as distinct
                // from no value for a refused file.
                texts.emplace();
                for (;;) {
                    Held<IXMLDOMNode> node;
                    // After the last node, nextNode answers S_FALSE and leaves the pointer null.
                    if (nodes->nextNode(node.out()) != S_OK || !node)
                        break;
                    Text text;
                    node->get_text(text.out());
                    texts->push_back(text.str());
                }
            }
        }
    }
    // S_FALSE, for a thread that was already initialised, also counts as a success and needs its
    // CoUninitialize; a failed call must not have one.
    if (SUCCEEDED(started))
        CoUninitialize();
    return texts;
}

const std::vector<std::pair<const char*, CString>>& textsXmlCannotHold() {
    // The z is no hexadecimal digit, so it ends the escape before it. The text with a zero is
    // given its length, as it would otherwise end at the zero.
    static const std::vector<std::pair<const char*, CString>> texts{
        {"U+0001", CString(L"a\x01z")},
        {"U+0008", CString(L"a\x08z")},
        {"vertical tab", CString(L"a\x0Bz")},
        {"form feed", CString(L"a\x0Cz")},
        {"U+000E", CString(L"a\x0Ez")},
        {"U+001F", CString(L"a\x1Fz")},
        {"zero inside", CString(std::wstring_view(L"a\0z", 3))},
        {"lone lead surrogate", CString(L"a\xD800z")},
        {"lone trail surrogate", CString(L"a\xDC00z")},
        {"surrogates reversed", CString(L"a\xDC00\xD800z")},
        {"lead surrogate at the end", CString(L"a\xD834")},
        {"U+FFFE", CString(L"a\xFFFEz")},
        {"U+FFFF", CString(L"a\xFFFFz")},
    };
    return texts;
}

CString shownInMessage(const CString& text) {
    std::wstring shown;
    for (const wchar_t character : text.view())
        shown += character < 0x20 ? L'\u00B6' : character;
    return L"\"" + CString(shown) + L"\"";
}

CString holdingWhatXmlCannotHold(const CString& text) {
    // The first character of each text above that XML cannot hold.
    static const std::vector<const wchar_t*> codes{L"U+0001", L"U+0008", L"U+000B", L"U+000C", L"U+000E",
                                                   L"U+001F", L"U+0000", L"U+D800", L"U+DC00", L"U+DC00",
                                                   L"U+D834", L"U+FFFE", L"U+FFFF"};
    const auto& texts = textsXmlCannotHold();
    // The reversed surrogates have index 9 and so give U+DC00, the trail that comes first in them.
    // A text that is not in the list gives an index past the end, and at() throws.
    const auto found = std::ranges::find(texts, text, &std::pair<const char*, CString>::second);
    return L"holds the character " + CString(codes.at(static_cast<size_t>(found - texts.begin()))) +
           L", which XML does not allow";
}

const std::vector<CString>& textsXmlHolds() {
    // An XML parser turns a raw return, alone or before a line feed, into a line feed, so the
    // texts with returns come back whole only if they were written as character references.
    static const std::vector<CString> texts{
        L"Line\r\nbreak",   L"\r\nat the start",      L"at the end\r\n", L"feed\nonly",
        L"return\ronly",    L"tab\tinside",           L"&<>\"' marks",   L"Tr\u00E4ger \u00F8 \u20AC",
        L"\U0001D11E clef", L"\xFFFD\x85\x2028 last", L"\x7F delete",
    };
    return texts;
}
