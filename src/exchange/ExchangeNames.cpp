/*
 * Holds the one set of XML names that reading and writing share, and fetches the mirror mark from
 * the application's texts.
 */
#include "exchange/ExchangeNames.h"

#include "host/services/Texts.h"

namespace exchange {

// The values follow the field order of XmlNames.
const XmlNames xml{L"TrabexExchangeMap", L"MapEntry", L"Internal", L"Exchange", L"Import", L"Type",
                   L"Catalog",           L"Metric",   L"Imperial", L"Mirrored", L"Name",   L"Organization"};

CString mirrorMark() {
    return RizuriDA::resourceFileDllString(TextId::MirrorMark);
}

} // namespace exchange
