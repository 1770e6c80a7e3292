/*
 * Looks up a database path, reads the named table into rows of strings and picks the leading
 * fields out of them. Loaders and bolt styles fall back to built-in entries when the path is
 * empty, whereas a path that cannot be opened gives an empty list. Nothing is cached, so an index
 * from one call fits the next while the files stay the same.
 */
#include "application/Catalogues.h"

#include "host/catalogues/Vy_AdoMdb.h"
#include "host/services/ConfigurationVariables.h"
#include "host/services/TextParts.h"
#include "host/services/Wb_ConfigurationManager.h"

using namespace RizuriDA;

namespace trabex {

namespace {

CString catalogueFile() {
    return _WbConfigurationManager->GetFilebyName(WB_SHAPESDATABASES, L"Catalogues.mdb");
}

/// Each record's fields from the first one on; nothing without such a table.
std::vector<std::vector<CString>> records(const CString& path, const CString& table) {
    std::vector<std::vector<CString>> result;
    Vy_AdoMdb reader;
    if (path.IsEmpty() || !reader.open(path, table, 1, false))
        return result;
    // The reader ends both loops by returning false. Rows may therefore differ in length, and
    // callers check the size before they index a row.
    for (int index = 0; reader.readRecord(index); ++index) {
        std::vector<CString>& fields = result.emplace_back();
        CString value;
        for (int field = 0; reader.getField(field, value); ++field)
            fields.push_back(value);
    }
    return result;
}

} // namespace

std::vector<ShapeLoader> shapeLoaders() {
    const CString file = catalogueFile();
    if (file.IsEmpty()) {
        return {{L"HEA.sdb", L"VyShapeLoaderI", 1, true},
                {L"L.sdb", L"VyShapeLoaderAngle", 2, true},
                {L"RHS.sdb", L"VyShapeLoaderTube", 3, false}};
    }
    std::vector<ShapeLoader> loaders;
    for (const std::vector<CString>& fields : records(file, L"ShapeLoaders")) {
        // A shorter record is dropped, which moves the later ones down by one index. _wtoi gives 0
        // for text that is no number, so such a flag means unfiltered.
        if (fields.size() >= 4)
            loaders.push_back({fields[0], fields[1], _wtoi(fields[2]), _wtoi(fields[3]) != 0});
    }
    return loaders;
}

std::vector<CString> boltStyles() {
    const CString file = catalogueFile();
    if (file.IsEmpty())
        return {L"M16 8.8", L"M20 10.9"};
    std::vector<CString> styles;
    for (const std::vector<CString>& fields : records(file, L"BoltStyles")) {
        if (!fields.empty())
            styles.push_back(fields[0]);
    }
    return styles;
}

std::vector<CString> catalogueKeys(const ShapeLoader& loader) {
    // The name before the dot selects the file and the part after it the table: "HEA.sdb" reads
    // table "sdb" of "HEA.mdb".
    const CString database =
        _WbConfigurationManager->GetFilebyName(WB_SHAPESDATABASES, getLeftFrom(loader.file, L".") + L".mdb");
    std::vector<CString> keys;
    for (const std::vector<CString>& fields : records(database, getRightFrom(loader.file, L"."))) {
        if (!fields.empty())
            keys.push_back(fields[0]);
    }
    return keys;
}

} // namespace trabex
