#include "platform/core/ExtensionModule.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

struct ModuleState {
    std::set<HMODULE> extensions;
    std::vector<CDynLinkLibrary*> chain;
    HINSTANCE resources = AfxGetInstanceHandle();
};

ModuleState& state() {
    static ModuleState instance;
    return instance;
}

} // namespace

bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& record, HMODULE module) {
    if (record.bInitialized || !module)
        return false;
    record = {true, module, module};
    state().extensions.insert(module);
    return true;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& record, bool all) {
    for (CDynLinkLibrary* entry : std::vector(state().chain)) {
        if (all || entry->m_hModule == record.hModule)
            delete entry;
    }
    state().extensions.erase(record.hModule);
    record = {};
}

CDynLinkLibrary::CDynLinkLibrary(const AFX_EXTENSION_MODULE& record)
    : m_hModule(record.hModule), m_hResource(record.hResource) {
    state().chain.insert(state().chain.begin(), this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
    std::erase(state().chain, this);
}

bool isOutsideExtensionChain(HMODULE module) {
    return state().extensions.contains(module) &&
           std::ranges::find(state().chain, module, &CDynLinkLibrary::m_hModule) == state().chain.end();
}

HMODULE moduleAt(const void* address) {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<const wchar_t*>(address), &module);
    return module;
}

HINSTANCE AfxGetInstanceHandle() {
    return GetModuleHandleW(nullptr);
}

HINSTANCE AfxGetResourceHandle() {
    return state().resources;
}

void AfxSetResourceHandle(HINSTANCE module) {
    state().resources = module;
}

HINSTANCE AfxFindResourceHandle(const wchar_t* name, const wchar_t* type) {
    if (!FindResourceW(state().resources, name, type)) {
        for (const CDynLinkLibrary* entry : state().chain) {
            if (FindResourceW(entry->m_hResource, name, type))
                return entry->m_hResource;
        }
    }
    return state().resources;
}
