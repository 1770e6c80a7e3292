#pragma once
// The system's own XML parser, which knows nothing of this library: what it accepts is XML.

#include "platform/core/CString.h"

#include <optional>
#include <string>
#include <vector>

/// Parses the file with the system's XML document object. Nothing when the parser refuses it; otherwise the texts of
/// the nodes (elements or attributes) that the XPath expression selects, in the order of the document, with every
/// character as the parser gives it.
std::optional<std::vector<std::wstring>> parsedXml(const CString& path, const wchar_t* xpath);

/// Texts that XML cannot hold whatever is done, one of each kind (most characters below the blank, a zero, surrogates
/// that are not a pair, U+FFFE and U+FFFF), each with the name of its kind.
const std::vector<std::pair<const char*, CString>>& textsXmlCannotHold();
/// One of those texts as a refused write's message shows it: in double quotes, each control character as "¶".
CString shownInMessage(const CString& text);
/// What the message says such a text holds: its first character that XML cannot hold.
CString holdingWhatXmlCannotHold(const CString& text);
/// Texts that XML holds, to come back exactly: line ends inside and at either end, a tab, the markup characters,
/// letters beyond the code page and beyond the first plane.
const std::vector<CString>& textsXmlHolds();
