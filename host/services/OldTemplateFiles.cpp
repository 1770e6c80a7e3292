#include "host/services/OldTemplateFiles.h"

#include "host/HostState.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "platform/files/CFile.h"

#include <cstring>
#include <string>

namespace {

constexpr size_t NameBytes = OldTemplateNameLength * sizeof(wchar_t);

struct OpenOldFile {
    std::string bytes;
    size_t recordSize = 0;
    int count = 0;
};

OpenOldFile& openFile() {
    return RizuriDA::hostState().get<OpenOldFile>();
}

const char* recordAt(int index) {
    const OpenOldFile& file = openFile();
    if (index < 0 || index >= file.count)
        return nullptr;
    return file.bytes.data() + index * (NameBytes + file.recordSize);
}

} // namespace

int init_menu_transfer(const CString& fileName, unsigned recordSize) {
    close_menu_transfer();
    const bool bare = fileName.FindOneOf(L"\\/:") < 0;
    const CString path = bare ? _WbConfigurationManager->FindFile(WB_TEMPLATEPATH, fileName, false) : fileName;
    const auto bytes = path.IsEmpty() ? std::nullopt : readWholeFile(path);
    const size_t stride = NameBytes + recordSize;
    if (!bytes || recordSize == 0 || bytes->size() % stride != 0)
        return 0;
    OpenOldFile& file = openFile();
    file.bytes = *bytes;
    file.recordSize = recordSize;
    file.count = static_cast<int>(bytes->size() / stride);
    return file.count;
}

int get_menu_transfer_name(int index, wchar_t* name) {
    const char* record = recordAt(index);
    if (!record || !name)
        return 0;
    std::memcpy(name, record, NameBytes);
    name[OldTemplateNameLength - 1] = L'\0';
    return 1;
}

int get_menu_transfer(int index, void* data) {
    const char* record = recordAt(index);
    if (!record || !data)
        return 0;
    std::memcpy(data, record + NameBytes, openFile().recordSize);
    return 1;
}

void close_menu_transfer() {
    openFile() = {};
}
