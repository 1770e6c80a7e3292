#include "host/services/KeyedRecords.h"

#include "host/HostState.h"

#include <string>

namespace {

struct KeyedRecords : std::map<CString, std::string, LessNoCase> {};

} // namespace

int menu_items_io(const CString& key, MenuItemsAccess access, size_t size, void* data) {
    auto& records = RizuriDA::hostState().get<KeyedRecords>();
    if (access == WriteMenuItems) {
        records[key].assign(static_cast<const char*>(data), size);
        return 1;
    }
    const auto found = records.find(key);
    if (found == records.end() || found->second.size() != size)
        return 0;
    found->second.copy(static_cast<char*>(data), size);
    return 1;
}
