#include "host/services/ResourceHandles.h"

#include "platform/files/Paths.h"

namespace RizuriDA {

HINSTANCE Vy_ModuleResourceHandles::InitResourceHandle(ResourceModule module, HINSTANCE instance) {
    return m_handles[module] = instance;
}

void Vy_ModuleResourceHandles::ExitResourceHandle(ResourceModule module) {
    m_handles.erase(module);
}

HINSTANCE Vy_ModuleResourceHandles::GetResourceHandle(ResourceModule module) const {
    const auto found = m_handles.find(module);
    return found == m_handles.end() ? nullptr : found->second;
}

HINSTANCE Vy_ModuleResourceHandles::GetResourceHandle(const CString& fileName) const {
    for (const auto& [module, handle] : m_handles) {
        if (equalNoCase(fileNameOf(modulePath(handle)), fileName))
            return handle;
    }
    return nullptr;
}

Vy_ModuleResourceHandles& ResourceHandleHelper() {
    static Vy_ModuleResourceHandles registry;
    return registry;
}

} // namespace RizuriDA
