#pragma once

#include "host/geometry/VyCALGeLine3d.h"

namespace RizuriDA {

/// A circular arc, counter-clockwise about its normal from the start angle to the end angle, both measured from the
/// reference direction. Built from a centre, a normal and a radius alone it is the full circle.
///
/// Each `intersectWith` answers 1 when the question can be put, with 0 to 2 crossings in `count`, the first in
/// `first`; it answers 0, with a count of 0, for an arc of no radius, a segment of no length, arcs that do not lie
/// in one plane, and a plane parallel to the arc. A line that touches the circle within the tolerance meets it once.
class VY_HOST_API VyCALGeCircArc3d {
public:
    VyCALGeCircArc3d() = default;
    VyCALGeCircArc3d(const VyCALGePoint3d& centre, const VyCALGeVector3d& normal, double radius);
    VyCALGeCircArc3d(const VyCALGePoint3d& centre, const VyCALGeVector3d& normal, const VyCALGeVector3d& reference,
                     double radius, double startAngle, double endAngle);

    void set(const VyCALGePoint3d& centre, const VyCALGeVector3d& normal, const VyCALGeVector3d& reference,
             double radius, double startAngle, double endAngle);

    VyCALGePoint3d center() const { return m_centre; }
    VyCALGeVector3d normal() const { return m_normal; }
    VyCALGeVector3d refVec() const { return m_reference; }
    double radius() const { return m_radius; }
    double startAng() const { return m_start; }
    double endAng() const { return m_end; }
    /// The angle swept from start to end, 0 to 2 pi.
    double sweep() const;
    bool isClosed() const { return sweep() >= 2 * std::numbers::pi; }
    VyCALGePoint3d pointAt(double angle) const;
    VyCALGePoint3d startPoint() const { return pointAt(m_start); }
    VyCALGePoint3d endPoint() const { return pointAt(m_end); }
    /// On the circle and within the sweep, both within the tolerance.
    bool isOn(const VyCALGePoint3d& p, const VyCALGeTol& tol = VyCALGeTol()) const;

    int intersectWith(const VyCALGeLineSeg3d& segment, int& count, VyCALGePoint3d& first, VyCALGePoint3d& second,
                      const VyCALGeTol& tol = VyCALGeTol()) const;
    int intersectWith(const VyCALGeLine3d& line, int& count, VyCALGePoint3d& first, VyCALGePoint3d& second,
                      const VyCALGeTol& tol = VyCALGeTol()) const;
    int intersectWith(const VyCALGeCircArc3d& arc, int& count, VyCALGePoint3d& first, VyCALGePoint3d& second,
                      const VyCALGeTol& tol = VyCALGeTol()) const;
    int intersectWith(const VyCALGePlane& plane, int& count, VyCALGePoint3d& first, VyCALGePoint3d& second,
                      const VyCALGeTol& tol = VyCALGeTol()) const;

private:
    bool withinSweep(const VyCALGePoint3d& p, double distanceTolerance) const;
    int meetLine(const VyCALGePoint3d& a, const VyCALGePoint3d& b, bool bounded, int& count, VyCALGePoint3d& first,
                 VyCALGePoint3d& second, const VyCALGeTol& tol) const;

    VyCALGePoint3d m_centre;
    VyCALGeVector3d m_normal{0, 0, 1};
    VyCALGeVector3d m_reference{1, 0, 0};
    double m_radius = 0;
    double m_start = 0;
    double m_end = 2 * std::numbers::pi;
};

} // namespace RizuriDA
