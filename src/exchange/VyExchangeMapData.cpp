/*
 * Bases equality and order on one caseless comparison, so keys that differ only in letter case
 * count as one key in an ordered map; isIdenticalTo is the stricter test.
 */
#include "exchange/VyExchangeMapData.h"

bool VyExchangeMapData::operator==(const VyExchangeMapData& other) const {
    return compare(other) == 0;
}

bool VyExchangeMapData::isIdenticalTo(const VyExchangeMapData& other) const {
    return type == other.type && name == other.name && qualifier == other.qualifier;
}

int VyExchangeMapData::compare(const VyExchangeMapData& other) const {
    if (const int byType = type.CompareNoCase(other.type))
        return byType;
    if (const int byQualifier = qualifier.CompareNoCase(other.qualifier))
        return byQualifier;
    return name.CompareNoCase(other.name);
}
