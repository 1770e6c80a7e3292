#include "platform/core/CObject.h"

#include "platform/core/ExtensionModule.h"

#include <map>

namespace {

using ClassesByName = std::multimap<std::string_view, const CRuntimeClass*>;

ClassesByName& registeredClasses() {
    // Never destroyed: modules unregister from their own exit routines, in whatever order those run.
    static auto& classes = *new ClassesByName;
    return classes;
}

} // namespace

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    const CRuntimeClass* ancestor = this;
    while (ancestor && ancestor != base)
        ancestor = ancestor->m_pBaseClass;
    return ancestor != nullptr;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view name) {
    for (auto [found, end] = registeredClasses().equal_range(name); found != end; ++found) {
        if (!isOutsideExtensionChain(moduleAt(found->second)))
            return found->second;
    }
    return nullptr;
}

AfxClassInit::AfxClassInit(const CRuntimeClass* runtimeClass) : m_class(runtimeClass) {
    registeredClasses().emplace(m_class->m_lpszClassName, m_class);
}

AfxClassInit::~AfxClassInit() {
    std::erase_if(registeredClasses(), [this](const auto& entry) { return entry.second == m_class; });
}

const CRuntimeClass* CObject::GetThisClass() {
    static const CRuntimeClass record{"CObject", CRuntimeClass::NotSerializable, nullptr, nullptr, sizeof(CObject)};
    return &record;
}

const CRuntimeClass* CObject::GetRuntimeClass() const {
    return GetThisClass();
}

CObject::~CObject() = default;

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}
