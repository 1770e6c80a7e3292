#pragma once

#include "base/Export.h"
#include "geometry/VyGeometryTypes.h"
#include "host/geometry/VyCALGeMatrix3d.h"
#include "host/geometry/Vy_Geo.h"
#include "host/geometry/Vy_RectAngle.h"

#include <array>

/// A growable outline in the drawing plane, held by four corners c0 to c3: an oriented rectangle (linear extents),
/// an annular sector (radial extents), or a rectangle with one notched corner (region extents). Extents are seeded
/// from a point, a rectangle, other extents or an outline, grown by points, rectangles and other extents, and then
/// asked for their bounding rectangle, their borders and how far they reach. They are plain values.
class VY_API VyExtents {
public:
    VyExtents() = default;

    virtual void initialize(RizuriDA::VyCALGePoint3d p1, RizuriDA::VyCALGePoint3d p2, RizuriDA::VyCALGePoint3d p3,
                            int flag) = 0;
    virtual void initialize(VyExtents* other) = 0;
    /// All corners at the origin.
    virtual void initialize();
    /// The four corners; nothing for null.
    virtual void copyFrom(VyExtents* other);
    virtual void transformBy(RizuriDA::VyCALGeMatrix3d& matrix);
    virtual VyExtentsType getType() = 0;
    virtual void setFrom(RizuriDA::Vy_Geo* outline) = 0;
    virtual void add(RizuriDA::Vy_RectAngle& r, bool align) = 0;
    virtual void add(VyExtents* other) = 0;
    virtual void add(RizuriDA::VyCALGePoint3d p) = 0;
    virtual void getBoundingBox(RizuriDA::Vy_RectAngle& r, RizuriDA::VyCALGeVector3d d) = 0;
    virtual void getBoundingBox(RizuriDA::Vy_RectAngle& r) = 0;
    /// How far the extents reach beyond p along d, at least 0.
    virtual double getMaxDistanceTo(RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGeVector3d d) = 0;
    virtual void getBorderDirection(double s, RizuriDA::VyCALGeVector3d& a, RizuriDA::VyCALGeVector3d& b) = 0;
    virtual void getBorderDirection(RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGeVector3d& a,
                                    RizuriDA::VyCALGeVector3d& b) = 0;
    virtual void getBorderDirection(VyPosition edge, RizuriDA::VyCALGeVector3d& a, RizuriDA::VyCALGeVector3d& b) = 0;
    virtual RizuriDA::VyCALGePoint3d getBorderPoint(RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGePoint3d q,
                                                    VyPosition side) = 0;
    virtual RizuriDA::VyCALGePoint3d getBorderPoint(RizuriDA::VyCALGePoint3d p, VyPosition side) = 0;
    virtual RizuriDA::VyCALGePoint3d getBorderPoint(double s, double t) = 0;
    virtual RizuriDA::VyCALGePoint3d getBorderPoint(VyPosition a, VyPosition b) = 0;
    /// The side nearest p along the axis; `where` is 15 when p lies beyond it, else 14.
    virtual VyPosition getBorderSide(RizuriDA::VyCALGePoint3d p, VyPosition axis, VyPosition& where,
                                     double tolerance) = 0;
    virtual RizuriDA::VyCALGePoint3d getCenterPoint() = 0;
    virtual RizuriDA::VyCALGeVector3d getNormal() = 0;

protected:
    /// c0, c1, c2, c3 of any extents.
    static std::array<RizuriDA::VyCALGePoint3d, 4> cornersOf(const VyExtents& extents) {
        return {extents.m_c0, extents.m_c1, extents.m_c2, extents.m_c3};
    }

    RizuriDA::VyCALGePoint3d m_c0, m_c1, m_c2, m_c3;

private:
    friend class VyGeometryTool; // draws the corners as they are stored
};

/// An oriented rectangle: c0 down-left, c1 down-right, c2 top-left, c3 top-right, with the width direction
/// u = c1 - c0 and the height direction v = c2 - c0. Every seeding gives a square of one unit of the drawing.
class VY_API VyLinearExtents : public VyExtents {
public:
    VyLinearExtents() = default;

    /// A square about p1 along p3 - p2; the flag is not used.
    void initialize(RizuriDA::VyCALGePoint3d p1, RizuriDA::VyCALGePoint3d p2, RizuriDA::VyCALGePoint3d p3,
                    int flag) override;
    /// A square about the centre of the other's bounding rectangle, along it.
    void initialize(VyExtents* other) override;
    using VyExtents::initialize;
    /// Radial extents give their bounding rectangle.
    void copyFrom(VyExtents* other) override;
    VyExtentsType getType() override;
    /// The rectangle in the present frame, about the present centre, that holds every line and arc.
    void setFrom(RizuriDA::Vy_Geo* outline) override;
    /// Without `align` grows by r's corners; with it becomes r's bounding rectangle in the present frame.
    void add(RizuriDA::Vy_RectAngle& r, bool align) override;
    void add(VyExtents* other) override;
    /// A point beyond a side by more than a millionth of the unit moves that side out to it.
    void add(RizuriDA::VyCALGePoint3d p) override;
    void getBoundingBox(RizuriDA::Vy_RectAngle& r, RizuriDA::VyCALGeVector3d d) override;
    void getBoundingBox(RizuriDA::Vy_RectAngle& r) override;
    double getMaxDistanceTo(RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGeVector3d d) override;
    // All three give the unit width and height directions, whatever the first argument.
    void getBorderDirection(double s, RizuriDA::VyCALGeVector3d& a, RizuriDA::VyCALGeVector3d& b) override;
    void getBorderDirection(RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGeVector3d& a,
                            RizuriDA::VyCALGeVector3d& b) override;
    void getBorderDirection(VyPosition edge, RizuriDA::VyCALGeVector3d& a, RizuriDA::VyCALGeVector3d& b) override;
    RizuriDA::VyCALGePoint3d getBorderPoint(RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGePoint3d q,
                                            VyPosition side) override;
    /// p moved onto the line of a side.
    RizuriDA::VyCALGePoint3d getBorderPoint(RizuriDA::VyCALGePoint3d p, VyPosition side) override;
    /// At fraction s of the width and t of the height.
    RizuriDA::VyCALGePoint3d getBorderPoint(double s, double t) override;
    /// A corner, the middle of a side, or the centre.
    RizuriDA::VyCALGePoint3d getBorderPoint(VyPosition a, VyPosition b) override;
    VyPosition getBorderSide(RizuriDA::VyCALGePoint3d p, VyPosition axis, VyPosition& where, double tolerance) override;
    RizuriDA::VyCALGePoint3d getCenterPoint() override;
    RizuriDA::VyCALGeVector3d getNormal() override;
    /// A square about p along d, turned into the right half.
    virtual void initialize(RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGeVector3d d);
    /// c0 to c3 are r's down-left, down-right, top-left and top-right.
    virtual void setFrom(RizuriDA::Vy_RectAngle& r);

protected:
    void seedSquare(RizuriDA::VyCALGePoint3d m, RizuriDA::VyCALGeVector3d a, RizuriDA::VyCALGeVector3d b);
    void addAsLinear(RizuriDA::VyCALGePoint3d p);
    void addAsLinear(RizuriDA::Vy_RectAngle& r, bool align);

private:
    /// The unit directions of the sides and their directions in the plane, as made from c0 to c2 when these were
    /// last seen: most points move no corner, and then cost no square root. They are made again whenever a corner
    /// differs by a bit from what they were made from, so that they are always what the corners give.
    struct SideDirections {
        RizuriDA::VyCALGePoint3d from[3];
        RizuriDA::VyCALGeVector3d a, b;
        RizuriDA::VyCALGeVector2d planeA, planeB;
        bool made = false;
    };
    const SideDirections& sideDirections();

    SideDirections m_sides;
};
