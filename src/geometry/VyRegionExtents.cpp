#include "geometry/VyRegionExtents.h"

#include "geometry/GeometryConstants.h"

using namespace geometry;

namespace {

struct Notch {
    VyCALGePoint3d corner;  // K
    VyCALGeVector3d a, b;   // from R towards the corner along the width and along the height
    Vy_RectAngle rectangle; // N
};

} // namespace

void VyRegionExtents::initialize(VyCALGePoint3d p1, VyCALGePoint3d p2, VyCALGePoint3d p3, int flag) {
    clearRegion();
    VyLinearExtents::initialize(p1, p2, p3, flag);
}

void VyRegionExtents::initialize(VyExtents* other) {
    clearRegion();
    VyLinearExtents::initialize(other);
}

void VyRegionExtents::initialize() {
    VyExtents::initialize();
    clearRegion();
    m_mode = 0;
    m_position = posNone;
}

void VyRegionExtents::initialize(VyCALGePoint3d p, VyCALGeVector3d d) {
    clearRegion();
    VyLinearExtents::initialize(p, d);
}

void VyRegionExtents::copyFrom(VyExtents* other) {
    if (other == this)
        return;
    clearRegion();
    VyLinearExtents::copyFrom(other);
    if (auto* region = dynamic_cast<VyRegionExtents*>(other)) {
        m_region = region->m_region;
        m_index = region->m_index;
        m_mode = region->m_mode;
        m_position = region->m_position;
        m_state = region->m_state;
    }
}

void VyRegionExtents::transformBy(VyCALGeMatrix3d& matrix) {
    VyExtents::transformBy(matrix);
    if (hasRegion())
        m_region.transformBy(matrix);
}

void VyRegionExtents::setFrom(Vy_Geo* outline) {
    clearRegion();
    VyLinearExtents::setFrom(outline);
}

void VyRegionExtents::setFrom(Vy_RectAngle& r) {
    // A rectangle that is not finite is refused whole, so the notch it would replace stays too.
    if (!hasFiniteCorners(r))
        return;
    clearRegion();
    VyLinearExtents::setFrom(r);
}

void VyRegionExtents::add(Vy_RectAngle& r, bool align) {
    if (align)
        clearRegion();
    VyLinearExtents::add(r, align);
}

void VyRegionExtents::add(VyExtents* other) {
    VyLinearExtents::add(other);
}

void VyRegionExtents::add(VyCALGePoint3d p) {
    if (!isPlanar(p))
        return;
    if (!hasRegion())
        return addAsLinear(p);
    p.z = 0;
    const VyGeometryTool tool;
    const double t = tol(1e-6);
    Vy_RectAngle box;
    getBoundingBox(box);

    // The notched corner, and R moved onto the two sides that meet there.
    static constexpr struct {
        VyPosition first, second;
    } sides[] = {{posLeft, posBottom}, {posRight, posBottom}, {posRight, posTop}, {posLeft, posTop}};
    const VyCALGePoint3d f1 = getBorderPoint(m_region, sides[m_index].first);
    const VyCALGePoint3d f2 = getBorderPoint(m_region, sides[m_index].second);
    const VyCALGePoint3d& r = m_region;
    Notch notch;
    switch (m_index) {
    case 0: notch.corner = m_c0, notch.rectangle.set(m_c0, f2, f1, r); break;
    case 1: notch.corner = m_c1, notch.rectangle.set(f2, m_c1, r, f1); break;
    case 2: notch.corner = m_c3, notch.rectangle.set(r, f1, f2, m_c3); break;
    default: notch.corner = m_c2, notch.rectangle.set(f1, r, m_c2, f2); break;
    }
    notch.a = unit(f1 - r);
    notch.b = unit(f2 - r);
    const bool alongWidth = m_position == posBoth || m_position == posHorizontal;
    const bool alongHeight = m_position == posBoth || m_position == posVertical;

    if (tool.checkInside(p, box)) {
        if (tool.checkInside(p, notch.rectangle)) {
            if (alongWidth)
                m_region = m_region + notch.a * along(tool, m_region, p, notch.a);
            if (alongHeight)
                m_region = m_region + notch.b * along(tool, m_region, p, notch.b);
        }
        return;
    }

    const double dA = along(tool, m_region, p, notch.a), dB = along(tool, m_region, p, notch.b);
    if (dA > t && dB > t) {
        const double eA = along(tool, m_region, notch.corner, notch.a);
        const double eB = along(tool, m_region, notch.corner, notch.b);
        const bool withinWidth = eA - dA > t, withinDepth = eB - dB > t;
        auto drop = [&] {
            clearRegion();
            m_state = checkDropped;
        };
        // Onto the notch's side, turning it into the notch of the neighbouring corner on that side, once.
        auto flip = [&](double by, const VyCALGeVector3d& direction, const int(&next)[4]) {
            if (m_state == checkFlipped)
                return;
            m_region = m_region + direction * by;
            m_index = next[m_index];
            m_state = checkFlipped;
        };
        static constexpr int acrossHeight[] = {3, 2, 1, 0}, acrossWidth[] = {1, 0, 3, 2};
        if (m_mode == 0) {
            if (withinWidth) {
                if (alongWidth)
                    m_region = m_region + notch.a * dA;
            } else if (withinDepth) {
                if (alongHeight)
                    m_region = m_region + notch.b * dB;
            } else {
                drop();
            }
        } else if ((m_mode == 1 || m_mode == 2) && m_position == posHorizontal) {
            if (withinWidth)
                m_region = m_region + notch.a * dA;
            else if (m_mode == 1)
                flip(eA, notch.a, acrossHeight);
            else
                drop();
        } else if ((m_mode == 1 || m_mode == 2) && m_position == posVertical) {
            if (withinDepth)
                m_region = m_region + notch.b * dB;
            else if (m_mode == 1)
                flip(eB, notch.b, acrossWidth);
            else
                drop();
        }
    }
    addAsLinear(p);
}

void VyRegionExtents::addRegion(Vy_RectAngle& r, int index) {
    if (hasRegion())
        return add(r, false);
    if (index < 0 || index > 3)
        return;
    VyCALGeVector3d u, v;
    getBorderDirection(posHorizontal, u, v);
    static constexpr struct {
        int du, dv;
        VyPosition required;
    } table[] = {{-1, -1, posBottom}, {1, -1, posBottom}, {1, 1, posTop}, {-1, 1, posTop}};
    const auto& row = table[index];
    const VyCALGePoint3d corner =
        VyGeometryTool().getFarPointFrom(r, VyCALGePoint3d::kOrigin, u * row.du, v * row.dv, 1);
    VyPosition where = posBoth;
    const VyPosition side = getBorderSide(corner, posVertical, where, 0.0);
    if (side != row.required && where != posBeyond)
        return;
    const VyCALGePoint3d region = getBorderPoint(corner, row.required);
    addAsLinear(r, false);
    m_index = index;
    m_region = region;
    m_state = checkNone;
}

void VyRegionExtents::setRegion(VyCALGePoint3d region, int index) {
    if (index < 0 || index > 3)
        return;
    Vy_RectAngle box;
    getBoundingBox(box);
    if (!VyGeometryTool().checkInside(region, box))
        return;
    m_region = region;
    m_index = index;
    m_state = checkNone;
}

void VyRegionExtents::clearRegion() {
    m_region = {};
    m_index = -1;
    m_state = checkNone;
}

void VyRegionExtents::getRegion(VyCALGePoint3d& region, int& index) const {
    region = m_region;
    index = m_index;
}

void VyRegionExtents::setMode(int mode, VyPosition position) {
    m_mode = mode;
    m_position = position;
}

int VyRegionExtents::getMode(VyPosition& position) const {
    position = m_position;
    return m_mode;
}
