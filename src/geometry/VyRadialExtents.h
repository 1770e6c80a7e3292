#pragma once

#include "geometry/VyExtents.h"
#include "host/geometry/VyCALGeCircArc3d.h"

class VyGeometryTool;

/// An annular sector about a centre: c0 and c1 begin and end the first arc, c2 and c3 the second, so that c0 and c2
/// lie on the start edge and c1 and c3 on the end edge. The normal is +Z for a counter-clockwise sector and -Z for
/// a clockwise one; either arc may be the outer one.
class VY_API VyRadialExtents : public VyExtents {
public:
    VyRadialExtents() = default;

    /// A sector of no width from start to the direction of end, on the start's circle.
    void initialize(RizuriDA::VyCALGePoint3d centre, RizuriDA::VyCALGePoint3d start, RizuriDA::VyCALGePoint3d end,
                    int clockwise) override;
    /// Only radial extents are taken: their centre, normal, start and end, seeded without width.
    void initialize(VyExtents* other) override;
    /// Everything at the origin, the normal +Z.
    void initialize() override;
    /// Only radial extents are copied.
    void copyFrom(VyExtents* other) override;
    void transformBy(RizuriDA::VyCALGeMatrix3d& matrix) override;
    VyExtentsType getType() override;
    /// The sector about the present centre that holds every line and arc, widened from the present edges.
    void setFrom(RizuriDA::Vy_Geo* outline) override;
    /// Without `align` grows by r's corners; with it the angular range widens to them and the radii become theirs.
    void add(RizuriDA::Vy_RectAngle& r, bool align) override;
    void add(VyExtents* other) override;
    /// The nearer arc moves in, or the farther out, to p's radius; the nearer edge turns to p's direction.
    void add(RizuriDA::VyCALGePoint3d p) override;
    void getBoundingBox(RizuriDA::Vy_RectAngle& r, RizuriDA::VyCALGeVector3d d) override;
    /// In the frame of the chord from start to end.
    void getBoundingBox(RizuriDA::Vy_RectAngle& r) override;
    double getMaxDistanceTo(RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGeVector3d d) override;
    /// The frame at fraction s of the sweep: across the radius, and along it from the first arc to the second.
    void getBorderDirection(double s, RizuriDA::VyCALGeVector3d& a, RizuriDA::VyCALGeVector3d& b) override;
    void getBorderDirection(RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGeVector3d& a,
                            RizuriDA::VyCALGeVector3d& b) override;
    /// Of the start edge (2), the end edge (1), or the chord.
    void getBorderDirection(VyPosition edge, RizuriDA::VyCALGeVector3d& a, RizuriDA::VyCALGeVector3d& b) override;
    RizuriDA::VyCALGePoint3d getBorderPoint(RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGePoint3d q,
                                            VyPosition side) override;
    RizuriDA::VyCALGePoint3d getBorderPoint(RizuriDA::VyCALGePoint3d p, VyPosition side) override;
    RizuriDA::VyCALGePoint3d getBorderPoint(double s, double t) override;
    RizuriDA::VyCALGePoint3d getBorderPoint(VyPosition a, VyPosition b) override;
    /// The tolerance plays no part.
    VyPosition getBorderSide(RizuriDA::VyCALGePoint3d p, VyPosition axis, VyPosition& where, double tolerance) override;
    RizuriDA::VyCALGePoint3d getCenterPoint() override;
    RizuriDA::VyCALGeVector3d getNormal() override;

    /// The first arc (3), the second (4), or the arc at the middle radius.
    RizuriDA::VyCALGeCircArc3d getBorderArc(VyPosition side);

private:
    void checkPoint(VyGeometryTool* tool, RizuriDA::VyCALGePoint3d p, double& radius, RizuriDA::VyCALGePoint3d& first,
                    RizuriDA::VyCALGePoint3d& last);
    int checkIntersection(VyGeometryTool* tool, RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGePoint3d c,
                          RizuriDA::VyCALGePoint3d a, RizuriDA::VyCALGePoint3d b, RizuriDA::VyCALGeVector3d n,
                          RizuriDA::VyCALGePoint3d& o1, RizuriDA::VyCALGePoint3d& o2);
    void rebuild(RizuriDA::VyCALGeVector3d s, RizuriDA::VyCALGeVector3d e, double smallest, double largest);
    /// Widens the edges and the radii from the present ones to every point that `eachPoint` hands to the visitor it
    /// is given, then rebuilds the sector over them.
    template <class EachPoint>
    void rebuildOver(EachPoint eachPoint);
    double sweep();
    double firstRadius() const { return m_centre.distanceTo(m_c0); }
    double secondRadius() const { return m_centre.distanceTo(m_c2); }

    RizuriDA::VyCALGePoint3d m_centre;
    RizuriDA::VyCALGeVector3d m_normal;
    RizuriDA::VyCALGePoint3d m_start;
    RizuriDA::VyCALGePoint3d m_end;
};
