#include "exchange/ExchangeXml.h"

#include "base/VyXMLChildEntry.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<wchar_t, std::wstring_view>, 4> references{{
    {L'&', L"&amp;"},
    {L'<', L"&lt;"},
    {L'>', L"&gt;"},
    {L'"', L"&quot;"},
}};

} // namespace

CString escapeXmlValue(const CString& value) {
    CString result;
    for (const wchar_t character : value) {
        const auto* reference = std::ranges::find(references, character, &std::pair<wchar_t, std::wstring_view>::first);
        if (reference != references.end())
            result.Append(reference->second);
        else
            result += character;
    }
    return result;
}

CString unescapeXmlValue(const CString& value) {
    const std::wstring_view text = value.view();
    CString result;
    for (size_t at = 0; at < text.size();) {
        bool decoded = false;
        if (text[at] == L'&') {
            for (const auto& [character, reference] : references) {
                if (text.substr(at, reference.size()) == reference) {
                    result += character;
                    at += reference.size();
                    decoded = true;
                    break;
                }
            }
        }
        if (!decoded)
            result += text[at++];
    }
    return result;
}

void addXmlAttribute(VyXMLChildEntry* element, const CString& name, const CString& value) {
    element->addAtrribute(name, escapeXmlValue(value));
}

void addXmlAttributeUnlessEmpty(VyXMLChildEntry* element, const CString& name, const CString& value) {
    if (!value.IsEmpty())
        addXmlAttribute(element, name, value);
}

CString xmlAttribute(const VyXMLChildEntry* element, const CString& name) {
    return unescapeXmlValue(element->getAttributeValue(name));
}
