#pragma once

#include "geometry/VyExtents.h"

/// Linear extents with one notched corner: the region point R inside the rectangle and the corner named by the
/// region index (0 c0, 1 c1, 2 c3, 3 c2; -1 none) span a notch that the outline leaves out. Points added beside the
/// notch narrow it, move it once to the neighbouring corner, or drop it, as the mode and the position say.
class VY_API VyRegionExtents : public VyLinearExtents {
public:
    VyRegionExtents() = default;

    void initialize(RizuriDA::VyCALGePoint3d p1, RizuriDA::VyCALGePoint3d p2, RizuriDA::VyCALGePoint3d p3,
                    int flag) override;
    void initialize(VyExtents* other) override;
    /// Also resets the mode to 0 and the position to 23.
    void initialize() override;
    void initialize(RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGeVector3d d) override;
    /// Takes the region of region extents along.
    void copyFrom(VyExtents* other) override;
    /// R moves only when there is a region.
    void transformBy(RizuriDA::VyCALGeMatrix3d& matrix) override;
    void setFrom(RizuriDA::Vy_Geo* outline) override;
    void setFrom(RizuriDA::Vy_RectAngle& r) override;
    /// With `align` the region is cleared first.
    void add(RizuriDA::Vy_RectAngle& r, bool align) override;
    void add(VyExtents* other) override;
    void add(RizuriDA::VyCALGePoint3d p) override;

    /// Grows by r and notches the corner `index`, when r's corner of that side lies in the matching half of the
    /// extents or beyond them. With a region already, only grows by r.
    void addRegion(RizuriDA::Vy_RectAngle& r, int index);
    /// Only for an index from 0 to 3 and a point inside the extents.
    void setRegion(RizuriDA::VyCALGePoint3d region, int index);
    /// Mode and position stay.
    void clearRegion();
    bool hasRegion() const { return m_index >= 0; }
    void getRegion(RizuriDA::VyCALGePoint3d& region, int& index) const;
    void setMode(int mode, VyPosition position);
    int getMode(VyPosition& position) const;
    VyCheckType getState() const { return m_state; }

private:
    RizuriDA::VyCALGePoint3d m_region;
    int32_t m_index = -1;
    int32_t m_mode = 0;
    VyPosition m_position = posNone;
    VyCheckType m_state = checkNone;
};
