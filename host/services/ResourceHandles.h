#pragma once

#include "host/Export.h"
#include "platform/core/CString.h"

#include <map>

/// The numbers under which the application's modules register their resources.
enum ResourceModule : int { CommonBaseResources = 1, ApplicationResources = 4 };

namespace RizuriDA {

class VY_HOST_API Vy_ModuleResourceHandles {
public:
    /// Answers the module from which the resources are to be taken.
    HINSTANCE InitResourceHandle(ResourceModule module, HINSTANCE instance);
    void ExitResourceHandle(ResourceModule module);
    /// Both answer null for a module that is not registered.
    HINSTANCE GetResourceHandle(ResourceModule module) const;
    HINSTANCE GetResourceHandle(const CString& fileName) const;

private:
    std::map<ResourceModule, HINSTANCE> m_handles;
};

VY_HOST_API Vy_ModuleResourceHandles& ResourceHandleHelper();

} // namespace RizuriDA
