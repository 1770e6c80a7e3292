#pragma once
// Attribute values of the exchange map's XML form. The document class leaves markup characters to its callers, and
// names such as 1/2" hold them, so the map escapes them as every XML text of the library does and decodes them on
// reading. Files of older versions hold them bare; a "&" that begins none of the references is taken as it stands.

#include "platform/core/CString.h"

class VyXMLChildEntry;

void addXmlAttribute(VyXMLChildEntry* element, const CString& name, const CString& value);
void addXmlAttributeUnlessEmpty(VyXMLChildEntry* element, const CString& name, const CString& value);
/// The decoded value; empty without such an attribute.
CString xmlAttribute(const VyXMLChildEntry* element, const CString& name);
