/*
 * Attributes are escaped on writing and decoded on reading, so callers deal in plain text and must
 * not escape a value themselves.
 */
#include "exchange/ExchangeXml.h"

#include "base/VyXMLChildEntry.h"
#include "base/XmlText.h"

void addXmlAttribute(VyXMLChildEntry* element, const CString& name, const CString& value) {
    element->addAtrribute(name, escapedXml(value));
}

// Leaving the attribute out loses nothing, since xmlAttribute reads a missing one as empty.
void addXmlAttributeUnlessEmpty(VyXMLChildEntry* element, const CString& name, const CString& value) {
    if (!value.IsEmpty())
        addXmlAttribute(element, name, value);
}

CString xmlAttribute(const VyXMLChildEntry* element, const CString& name) {
    return unescapedXml(element->getAttributeValue(name));
}
