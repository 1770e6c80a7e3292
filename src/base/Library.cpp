/*
 * Sets up the extension module and then its resource handle when the DLL is attached, and releases
 * them in reverse order on detach. InitVyCommonBaseDLL chains the state that DllMain filled, so it
 * has to run after the attach. One focus setting is shared by the whole process.
 */
#include "base/Library.h"

#include "host/services/ResourceHandles.h"
#include "platform/core/ExtensionModule.h"

namespace {

AFX_EXTENSION_MODULE extensionModule{};
int keepFocus = 1;

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) {
        // FALSE here makes the system fail the loading of the DLL.
        if (!AfxInitExtensionModule(extensionModule, instance))
            return FALSE;
        extensionModule.hResource = RizuriDA::ResourceHandleHelper().InitResourceHandle(CommonBaseResources, instance);
    } else if (reason == DLL_PROCESS_DETACH) {
        RizuriDA::ResourceHandleHelper().ExitResourceHandle(CommonBaseResources);
        AfxTermExtensionModule(extensionModule, false);
    }
    return TRUE;
}

void InitVyCommonBaseDLL() {
    new CDynLinkLibrary(extensionModule);
}

void setKeepFocus(int value) {
    keepFocus = value;
}

int getKeepFocus() {
    return keepFocus;
}
