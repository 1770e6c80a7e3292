#include "host/model/Vy_LogicalLink.h"

namespace RizuriDA {

Vy_LogicalLink::Vy_LogicalLink(Nalu::LogicalLink type, VyCALDbObjectId target, std::vector<uint8_t> parameters)
    : m_type(type), m_target(target), m_parameters(std::move(parameters)) {}

Vy_LogicalLink::~Vy_LogicalLink() = default;

VyCALDbObjectId Vy_LogicalLink::getConnectionId(int index) const {
    if (index < 0 || index >= getConnectionCount())
        return {};
    return m_connections[static_cast<size_t>(index)];
}

} // namespace RizuriDA
