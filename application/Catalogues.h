#pragma once
// The application's shape catalogues and bolt styles. They are the text table "Catalogues.mdb" in the folders of the
// shape databases when one is there, else a few built-in ones.

#include "platform/core/CString.h"

#include <vector>

namespace trabex {

struct ShapeLoader {
    CString file; ///< "database.table"
    CString className;
    int geometryClass = 0;
    bool filtered = false; ///< Offered after the user's filter.
};

/// Every shape loader, filtered or not, in order.
std::vector<ShapeLoader> shapeLoaders();
std::vector<CString> boltStyles();
/// The keys of an assembled catalogue: the first field of each record of its table.
std::vector<CString> catalogueKeys(const ShapeLoader& loader);

} // namespace trabex
