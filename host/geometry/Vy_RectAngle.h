#pragma once

#include "host/geometry/VyCALGePoint3d.h"

namespace RizuriDA {

/// A rectangle by its four corners, down-left, down-right, top-left and top-right. Nothing checks that they make one.
class Vy_RectAngle {
public:
    Vy_RectAngle() = default;
    Vy_RectAngle(const VyCALGePoint3d& downLeft, const VyCALGePoint3d& downRight, const VyCALGePoint3d& topLeft,
                 const VyCALGePoint3d& topRight)
        : m_downLeft(downLeft), m_downRight(downRight), m_topLeft(topLeft), m_topRight(topRight) {}
    /// The upright rectangle between two corners.
    static Vy_RectAngle upright(double left, double bottom, double right, double top) {
        return {{left, bottom, 0}, {right, bottom, 0}, {left, top, 0}, {right, top, 0}};
    }

    void set(const VyCALGePoint3d& downLeft, const VyCALGePoint3d& downRight, const VyCALGePoint3d& topLeft,
             const VyCALGePoint3d& topRight) {
        *this = {downLeft, downRight, topLeft, topRight};
    }
    void copyFrom(const Vy_RectAngle& other) { *this = other; }

    VyCALGePoint3d getDownLeft() const { return m_downLeft; }
    VyCALGePoint3d getDownRight() const { return m_downRight; }
    VyCALGePoint3d getTopLeft() const { return m_topLeft; }
    VyCALGePoint3d getTopRight() const { return m_topRight; }
    void setDownLeft(const VyCALGePoint3d& p) { m_downLeft = p; }
    void setDownRight(const VyCALGePoint3d& p) { m_downRight = p; }
    void setTopLeft(const VyCALGePoint3d& p) { m_topLeft = p; }
    void setTopRight(const VyCALGePoint3d& p) { m_topRight = p; }

    bool operator==(const Vy_RectAngle&) const = default;

private:
    VyCALGePoint3d m_downLeft;
    VyCALGePoint3d m_downRight;
    VyCALGePoint3d m_topLeft;
    VyCALGePoint3d m_topRight;
};

} // namespace RizuriDA
