#pragma once

#include "host/Export.h"
#include "host/Nalu.h"
#include "host/drawing/VyCALDbObjectId.h"

#include <cstdint>
#include <vector>

namespace RizuriDA {

/// A connection between structural objects: of what kind, the object it leads to, the objects it joins, and the
/// block of parameters with which the application built it. Only the application knows the block's layout.
class VY_HOST_API Vy_LogicalLink {
public:
    Vy_LogicalLink() = default;
    Vy_LogicalLink(Nalu::LogicalLink type, VyCALDbObjectId target, std::vector<uint8_t> parameters);
    Vy_LogicalLink(const Vy_LogicalLink&) = default;
    Vy_LogicalLink& operator=(const Vy_LogicalLink&) = default;
    virtual ~Vy_LogicalLink();

    Nalu::LogicalLink getType() const { return m_type; }
    VyCALDbObjectId getLinkTarget() const { return m_target; }

    int getConnectionCount() const { return static_cast<int>(m_connections.size()); }
    /// The null id for an index outside the connections.
    VyCALDbObjectId getConnectionId(int index) const;
    void addConnection(VyCALDbObjectId id) { m_connections.push_back(id); }

    unsigned getParameterSize() const { return static_cast<unsigned>(m_parameters.size()); }
    /// Null for an empty block.
    const uint8_t* getParameterData() const { return m_parameters.empty() ? nullptr : m_parameters.data(); }
    /// The block itself, to be changed in place; its size stays.
    uint8_t* openParameterDataForWriting() { return m_parameters.empty() ? nullptr : m_parameters.data(); }

    /// Replaces the block, with its size.
    void setParameterData(const uint8_t* data, unsigned size) { m_parameters.assign(data, data + size); }

    bool operator==(const Vy_LogicalLink&) const = default;

private:
    Nalu::LogicalLink m_type{};
    VyCALDbObjectId m_target;
    std::vector<VyCALDbObjectId> m_connections;
    std::vector<uint8_t> m_parameters;
};

} // namespace RizuriDA
