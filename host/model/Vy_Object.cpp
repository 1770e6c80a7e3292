#include "host/model/Vy_Object.h"

namespace RizuriDA {

IMPLEMENT_DYNAMIC(Vy_Object, VyCALDbObject)
IMPLEMENT_DYNAMIC(Vy_Volume, Vy_Object)

Vy_Object::Vy_Object() = default;

Vy_Object::~Vy_Object() = default;

int Vy_Object::getLogicalLinkCount() const {
    return assertReadEnabled() == VyCAL::eOk ? static_cast<int>(m_links.size()) : 0;
}

Vy_LogicalLink* Vy_Object::getLogicalLink(int index, OpenMode mode) {
    const VyCAL::ErrorStatus allowed = mode == kForWrite ? assertWriteEnabled() : assertReadEnabled();
    if (allowed != VyCAL::eOk || index < 0 || index >= static_cast<int>(m_links.size()))
        return nullptr;
    return m_links[static_cast<size_t>(index)].get();
}

int Vy_Object::addLogicalLink(const Vy_LogicalLink& link) {
    if (assertWriteEnabled() != VyCAL::eOk)
        return -1;
    m_links.push_back(std::make_unique<Vy_LogicalLink>(link));
    return static_cast<int>(m_links.size()) - 1;
}

Vy_Volume::Vy_Volume() = default;

Vy_Volume::~Vy_Volume() = default;

} // namespace RizuriDA
