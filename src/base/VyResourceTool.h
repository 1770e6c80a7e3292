#pragma once

#include "base/Export.h"
#include "host/services/ResourceHandles.h"

/// Makes one of the application's resource modules the current one until the end of the scope.
/// It remembers one handle only: switch once for each tool.
class VY_API VyResourceTool {
public:
    VyResourceTool() = default;
    explicit VyResourceTool(ResourceModule module);
    explicit VyResourceTool(const CString& moduleName);
    VyResourceTool(const VyResourceTool&) = default;
    VyResourceTool& operator=(const VyResourceTool&) = default;
    ~VyResourceTool();

    /// A module that is not registered puts a null handle in force.
    void change(ResourceModule module);
    /// By file name, such as "VyCommonBase.dll". An empty name changes nothing.
    void change(const CString& moduleName);
    void restore();

private:
    void switchTo(HINSTANCE handle);

    HINSTANCE m_savedHandle = nullptr;
    int m_count = 0;
};
