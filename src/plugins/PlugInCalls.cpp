#include "plugins/PlugInCalls.h"

#include "host/services/HostFrame.h"
#include "host/services/Texts.h"
#include "platform/core/Encoding.h"
#include "platform/files/Paths.h"

#include <windows.h>

namespace PlugInCalls {

void reportFailure(const CString& library, const char* entryPoint) {
    RizuriDA::vyCAL_printf(RizuriDA::resourceFileDllString(TextId::PlugInFailed), library, decodeText(entryPoint));
}

CString libraryHolding(const void* address) {
    HMODULE module = nullptr;
    if (!address ||
        !GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<const wchar_t*>(address), &module))
        return {};
    return modulePath(module);
}

} // namespace PlugInCalls
