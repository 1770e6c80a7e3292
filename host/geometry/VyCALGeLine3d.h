#pragma once

#include "host/Export.h"
#include "host/geometry/VyCALGePoint3d.h"

namespace RizuriDA {

class VyCALGeLineSeg3d;

// Crossings are found within a distance: the tolerance's point tolerance, or the rounding error of coordinates as
// large as the inputs' and the crossing's when that is larger, so that a probe ten million units long still meets a
// corner that it passes through, and lines a hair apart in angle meet far out. Each `intersectWith` answers 1 and
// writes the crossing, or answers 0 and leaves the point as it was. Lines are parallel exactly when the tolerance's
// vector tolerance, a sine, says so; parallel lines never cross, even when they coincide.

/// An unbounded straight line.
class VY_HOST_API VyCALGeLine3d {
public:
    VyCALGeLine3d() = default;
    VyCALGeLine3d(const VyCALGePoint3d& point, const VyCALGeVector3d& direction)
        : m_point(point), m_direction(direction) {}
    VyCALGeLine3d(const VyCALGePoint3d& a, const VyCALGePoint3d& b) : m_point(a), m_direction(b - a) {}

    VyCALGePoint3d pointOnLine() const { return m_point; }
    /// Unit length.
    VyCALGeVector3d direction() const { return m_direction.normal(); }
    void set(const VyCALGePoint3d& point, const VyCALGeVector3d& direction) {
        m_point = point;
        m_direction = direction;
    }

    bool isOn(const VyCALGePoint3d& p, const VyCALGeTol& tol = VyCALGeTol()) const;
    int intersectWith(const VyCALGeLine3d& line, VyCALGePoint3d& crossing, const VyCALGeTol& tol = VyCALGeTol()) const;
    int intersectWith(const VyCALGeLineSeg3d& segment, VyCALGePoint3d& crossing,
                      const VyCALGeTol& tol = VyCALGeTol()) const;

private:
    VyCALGePoint3d m_point;
    VyCALGeVector3d m_direction{1, 0, 0};
};

/// A straight segment, end points included.
class VY_HOST_API VyCALGeLineSeg3d {
public:
    VyCALGeLineSeg3d() = default;
    VyCALGeLineSeg3d(const VyCALGePoint3d& start, const VyCALGePoint3d& end) : m_start(start), m_end(end) {}

    void set(const VyCALGePoint3d& start, const VyCALGePoint3d& end) {
        m_start = start;
        m_end = end;
    }
    VyCALGePoint3d startPoint() const { return m_start; }
    VyCALGePoint3d endPoint() const { return m_end; }
    VyCALGePoint3d midPoint() const {
        return {(m_start.x + m_end.x) / 2, (m_start.y + m_end.y) / 2, (m_start.z + m_end.z) / 2};
    }
    /// From start to end, unit length.
    VyCALGeVector3d direction() const { return (m_end - m_start).normal(); }
    double length() const { return m_start.distanceTo(m_end); }

    bool isOn(const VyCALGePoint3d& p, const VyCALGeTol& tol = VyCALGeTol()) const;
    int intersectWith(const VyCALGeLineSeg3d& segment, VyCALGePoint3d& crossing,
                      const VyCALGeTol& tol = VyCALGeTol()) const;
    int intersectWith(const VyCALGeLine3d& line, VyCALGePoint3d& crossing, const VyCALGeTol& tol = VyCALGeTol()) const;

private:
    VyCALGePoint3d m_start;
    VyCALGePoint3d m_end;
};

/// A plane through a point, with a unit normal.
class VY_HOST_API VyCALGePlane {
public:
    VyCALGePlane() = default;
    VyCALGePlane(const VyCALGePoint3d& point, const VyCALGeVector3d& normal)
        : m_point(point), m_normal(normal.normal()) {}

    VyCALGePoint3d pointOnPlane() const { return m_point; }
    VyCALGeVector3d normal() const { return m_normal; }
    /// Positive on the side that the normal points to.
    double signedDistanceTo(const VyCALGePoint3d& p) const { return (p - m_point).dotProduct(m_normal); }
    VyCALGePoint3d closestPointTo(const VyCALGePoint3d& p) const { return p - m_normal * signedDistanceTo(p); }
    bool isOn(const VyCALGePoint3d& p, const VyCALGeTol& tol = VyCALGeTol()) const;
    int intersectWith(const VyCALGeLine3d& line, VyCALGePoint3d& crossing, const VyCALGeTol& tol = VyCALGeTol()) const;
    int intersectWith(const VyCALGeLineSeg3d& segment, VyCALGePoint3d& crossing,
                      const VyCALGeTol& tol = VyCALGeTol()) const;

private:
    VyCALGePoint3d m_point;
    VyCALGeVector3d m_normal{0, 0, 1};
};

inline VyCALGePoint3d& VyCALGePoint3d::orthoProject(const VyCALGePlane& plane) {
    return *this = plane.closestPointTo(*this);
}

} // namespace RizuriDA
