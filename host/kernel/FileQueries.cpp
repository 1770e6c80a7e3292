#include "host/kernel/FileQueries.h"

#include "platform/files/Paths.h"

namespace RizuriDA {

bool exist_file(const CString& path) {
    return fileExists(path);
}

} // namespace RizuriDA
