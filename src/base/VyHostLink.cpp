#include "base/VyHostLink.h"

#include <vector>

namespace {

/// The ids of the last editProperties call, which the application module may go on using after it returned.
std::vector<long> editedIds;

template <class Function>
void bind(HMODULE module, Function*& function, const char* name) {
    // The module's functions are looked up by name, and their types are part of the contract with it.
    function = module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

template <class Function>
int bound(Function* function) {
    return function != nullptr;
}

} // namespace

VyHostLink::VyHostLink() {
    HMODULE module = GetModuleHandleW(ApplicationModuleName);
    if (!module)
        return;
#define CALL(result, fallback, operation, exported, parameters, arguments) bind(module, m_##operation, exported);
#define PROC(operation, exported, parameters, arguments) bind(module, m_##operation, exported);
#define SPECIAL(operation, exported, ...) bind(module, m_##operation, exported);
#include "base/VyHostLinkEntries.inc"
}

VyHostLink::~VyHostLink() = default;

#define CALL(result, fallback, operation, exported, parameters, arguments)                                             \
    auto VyHostLink::operation parameters->result {                                                                    \
        return m_##operation ? m_##operation arguments : fallback;                                                     \
    }
#define PROC(operation, exported, parameters, arguments)                                                               \
    void VyHostLink::operation parameters {                                                                            \
        if (m_##operation)                                                                                             \
            m_##operation arguments;                                                                                   \
    }
#define SPECIAL(operation, exported, ...)
#include "base/VyHostLinkEntries.inc"

bool VyHostLink::getTemplateNames(VyTemplateType type) {
    m_templateNames.RemoveAll();
    return m_getTemplateNames && m_getTemplateNames(type, &m_templateNames);
}

bool VyHostLink::getNextTemplateName(CString& name, int restart) {
    if (restart) {
        m_namePosition = m_templateNames.GetHeadPosition();
        name.Empty();
    }
    if (!m_namePosition)
        return false;
    name = m_templateNames.GetNext(m_namePosition);
    return true;
}

bool VyHostLink::getTemplateData(VyTemplateType type, CString name) {
    return getTemplateData(type, name, m_templateData);
}

bool VyHostLink::getTemplateData(VyTemplateType type, CString name, VyTemplateData& data) {
    data.clear();
    return m_getTemplateData && m_getTemplateData(type, name, &data);
}

VyFieldEntry* VyHostLink::getTemplateData(const CString& fieldName) {
    return m_templateData.searchField(fieldName);
}

void VyHostLink::editProperties(WBArray<VyCALDbObjectId>& ids) {
    editedIds.clear();
    for (const VyCALDbObjectId& id : ids)
        editedIds.push_back(id.asOldId());
    if (!editedIds.empty() && m_editProperties)
        m_editProperties(editedIds.data(), static_cast<int>(editedIds.size()));
}

int VyHostLink::boundFunctions() const {
    int count = 0;
#define CALL(result, fallback, operation, exported, parameters, arguments) count += bound(m_##operation);
#define PROC(operation, exported, parameters, arguments) count += bound(m_##operation);
#define SPECIAL(operation, exported, ...) count += bound(m_##operation);
#include "base/VyHostLinkEntries.inc"
    return count;
}
