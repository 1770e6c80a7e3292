#pragma once

#include "base/Export.h"
#include "platform/core/CString.h"

/// The key of the exchange map's ordered maps: a kind, a name and what qualifies the name (a catalogue, an
/// organization or a file). Every comparison ignores letter case; the order is by type, then qualifier, then name.
class VY_API VyExchangeMapData {
public:
    VyExchangeMapData() = default;
    VyExchangeMapData(const CString& type, const CString& name, const CString& qualifier)
        : type(type), name(name), qualifier(qualifier) {}

    bool operator==(const VyExchangeMapData& other) const;
    bool operator!=(const VyExchangeMapData& other) const { return !(*this == other); }
    bool operator<(const VyExchangeMapData& other) const { return compare(other) < 0; }
    bool operator>(const VyExchangeMapData& other) const { return compare(other) > 0; }
    /// All three equal, letter case counting.
    bool isIdenticalTo(const VyExchangeMapData& other) const;

    CString type;
    CString name;
    CString qualifier;

private:
    int compare(const VyExchangeMapData& other) const;
};
