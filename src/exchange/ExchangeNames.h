#pragma once
// The fixed names of the exchange map: its tree, its special nodes, the types it writes and the element and attribute
// names of its XML form.

#include "platform/core/CString.h"

namespace exchange {

inline constexpr const wchar_t* TreeName = L"Exchange Mapping";
inline constexpr const wchar_t* MaterialNode = L"Material";
inline constexpr const wchar_t* BoltNode = L"Bolt";
inline constexpr const wchar_t* StandardType = L"Standard";
inline constexpr const wchar_t* StandardSectionType = L"Standard Section";
inline constexpr const wchar_t* MaterialType = L"Material";
inline constexpr const wchar_t* BoltType = L"Bolt";
/// What separates a collected unknown name from its organization.
inline constexpr const wchar_t* UnknownSeparator = L"@@@";
inline constexpr const wchar_t* NoOrganization = L"N/A";

/// The element and attribute names of the XML form, made when the library is loaded.
struct XmlNames {
    CString root, mapEntry, internal, exchange, import;
    CString type, catalog, metric, imperial, mirrored, name, organization;
};
extern const XmlNames xml;

/// The application's mark of a mirrored section, behind its name.
CString mirrorMark();

} // namespace exchange
