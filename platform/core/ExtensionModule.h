#pragma once
// The chain of extension libraries, through which classes and resources of other modules are found.

#include "platform/Win32.h"

struct AFX_EXTENSION_MODULE {
    bool bInitialized;
    HMODULE hModule;
    HMODULE hResource; ///< Where the library's resources come from; its own handle unless it says otherwise.
};

/// For a library's entry routine. False when the record is in use already.
VY_PLATFORM_API bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& record, HMODULE module);
/// Deletes the library's chain entries; with `all`, those of every library.
VY_PLATFORM_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& record, bool all = false);

/// An entry at the head of the chain. Created with new and then owned by the chain.
class VY_PLATFORM_API CDynLinkLibrary {
public:
    explicit CDynLinkLibrary(const AFX_EXTENSION_MODULE& record);
    ~CDynLinkLibrary();
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    const HMODULE m_hModule;
    const HMODULE m_hResource;
};

/// True for an extension library that has not joined the chain.
VY_PLATFORM_API bool isOutsideExtensionChain(HMODULE module);
/// The module whose code or static data holds `address`, or null.
VY_PLATFORM_API HMODULE moduleAt(const void* address);

VY_PLATFORM_API HINSTANCE AfxGetInstanceHandle();
/// The module that is searched first for resources: the program, until another one is set.
VY_PLATFORM_API HINSTANCE AfxGetResourceHandle();
VY_PLATFORM_API void AfxSetResourceHandle(HINSTANCE module);
/// Searches the current resource module, then the chain. Answers the current module when none has the resource.
VY_PLATFORM_API HINSTANCE AfxFindResourceHandle(const wchar_t* name, const wchar_t* type);
