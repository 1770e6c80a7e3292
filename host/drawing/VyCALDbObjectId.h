#pragma once

#include <compare>
#include <cstdint>

namespace RizuriDA {

/// Names an object of the drawing. A default-built one names none.
class VyCALDbObjectId {
public:
    constexpr VyCALDbObjectId() = default;
    constexpr explicit VyCALDbObjectId(uint64_t handle) : m_handle(handle) {}

    bool isNull() const { return m_handle == 0; }
    bool isValid() const { return !isNull(); }
    void setNull() { m_handle = 0; }
    uint64_t handle() const { return m_handle; }
    /// The 32-bit form that older parts of the application use.
    long asOldId() const { return static_cast<long>(m_handle); }
    auto operator<=>(const VyCALDbObjectId&) const = default;

private:
    uint64_t m_handle = 0;
};

} // namespace RizuriDA
