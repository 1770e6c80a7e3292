#include "base/VyResourceTool.h"

#include "platform/core/ExtensionModule.h"

VyResourceTool::VyResourceTool(ResourceModule module) {
    change(module);
}

VyResourceTool::VyResourceTool(const CString& moduleName) {
    change(moduleName);
}

VyResourceTool::~VyResourceTool() {
    restore();
}

void VyResourceTool::change(ResourceModule module) {
    switchTo(RizuriDA::ResourceHandleHelper().GetResourceHandle(module));
}

void VyResourceTool::change(const CString& moduleName) {
    if (!moduleName.IsEmpty())
        switchTo(RizuriDA::ResourceHandleHelper().GetResourceHandle(moduleName));
}

void VyResourceTool::switchTo(HINSTANCE handle) {
    m_savedHandle = AfxGetResourceHandle();
    AfxSetResourceHandle(handle);
    ++m_count;
}

void VyResourceTool::restore() {
    if (m_count <= 0)
        return;
    if (m_savedHandle)
        AfxSetResourceHandle(std::exchange(m_savedHandle, nullptr));
    --m_count;
}
