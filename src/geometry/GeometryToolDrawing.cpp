// Previews of rectangles and extents in the drawing.
#include "geometry/GeometryConstants.h"
#include "geometry/VyRadialExtents.h"
#include "geometry/VyRegionExtents.h"
#include "host/geometry/DrawingElements.h"

using namespace geometry;

namespace {

// These go unchanged into each line, circle and arc, so previews differ only in shape and colour.
constexpr int CoordinateSystem = 0;
constexpr wchar_t Level[] = L"Default";
constexpr wchar_t Text[] = L"0";
constexpr int LineType = -1;
constexpr double MarkSize = 20.0;

// Draws single elements in one colour and appends the id of each to the caller's array in drawing
// order. It holds that array by reference and must not outlive it.
class Pen {
public:
    Pen(WBArray<VyCALDbObjectId>& ids, int colour) : m_ids(ids), m_colour(colour) {}

    void line(const VyCALGePoint3d& p, const VyCALGePoint3d& q) {
        VyCALDbObjectId id;
        drawLine(id, p, q, CoordinateSystem, Level, Text, m_colour, LineType, 0.0);
        m_ids.append(id);
    }
    // The size is a factor on MarkSize, not a length: 0.5 passes half of tol(20) to the circle.
    // Zero, negative and NaN sizes draw nothing, since the test is written to fail for them.
    void mark(const VyCALGePoint3d& p, double size) {
        if (!(size > tol(1e-6)))
            return;
        VyCALDbObjectId id;
        drawCircle(id, p, VyCALGeVector3d::kZAxis, tol(MarkSize) * size, CoordinateSystem, Level, Text, m_colour,
                   LineType, 0.0);
        m_ids.append(id);
    }
    /// The four sides of a rectangle given by its corners, anticlockwise from the down-left one.
    void sides(const VyCALGePoint3d& dl, const VyCALGePoint3d& dr, const VyCALGePoint3d& tl, const VyCALGePoint3d& tr) {
        line(dl, dr);
        line(dr, tr);
        line(tr, tl);
        line(tl, dl);
    }
    void diagonals(const VyCALGePoint3d& dl, const VyCALGePoint3d& dr, const VyCALGePoint3d& tl,
                   const VyCALGePoint3d& tr) {
        line(dl, tr);
        line(tl, dr);
    }
    void arc(const VyCALGeCircArc3d& a) {
        VyCALDbObjectId id;
        drawArc(id, a, CoordinateSystem, Level, Text, m_colour, LineType);
        m_ids.append(id);
    }

private:
    WBArray<VyCALDbObjectId>& m_ids;
    int m_colour;
};

} // namespace

// Appends the ids of the four sides first, then that of the mark if one is drawn, then those of
// the two diagonals, so the number of ids depends on mark and cross.
void VyGeometryTool::drawRectangle(WBArray<VyCALDbObjectId>& ids, const Vy_RectAngle& r, int colour, double mark,
                                   bool cross) const {
    Pen pen(ids, colour);
    const VyCALGePoint3d dl = r.getDownLeft(), dr = r.getDownRight(), tl = r.getTopLeft(), tr = r.getTopRight();
    pen.sides(dl, dr, tl, tr);
    pen.mark(dl, mark);
    if (cross)
        pen.diagonals(dl, dr, tl, tr);
}

void VyGeometryTool::draw(WBArray<VyCALDbObjectId>& ids, Vy_RectAngle& r, int colour, double mark, bool cross) const {
    drawRectangle(ids, r, colour, mark, cross);
}

// p is the centre of the rectangle: p = (10, 5) with width 4 and height 2 runs from (8, 4) to (12,
// 6). The mark size of 0 suppresses the circle.
void VyGeometryTool::draw(WBArray<VyCALDbObjectId>& ids, VyCALGePoint3d p, double width, double height, int colour,
                          bool cross) const {
    const VyCALGePoint3d dl(p.x - width / 2, p.y - height / 2, p.z);
    const Vy_RectAngle r(dl, dl + VyCALGeVector3d(width, 0, 0), dl + VyCALGeVector3d(0, height, 0),
                         dl + VyCALGeVector3d(width, height, 0));
    drawRectangle(ids, r, colour, 0, cross);
}

// Chooses the outline by the dynamic type of the extents. Null, or extents of none of the three
// tested types, draw nothing and leave ids as it was.
void VyGeometryTool::draw(WBArray<VyCALDbObjectId>& ids, VyExtents* extents, int colour, double mark,
                          bool cross) const {
    if (!extents)
        return;
    Pen pen(ids, colour);
    // The corners are used in the order down-left, down-right, top-left, top-right, so c2 and c3
    // do not continue the way round from c1.
    const VyCALGePoint3d c0 = extents->m_c0, c1 = extents->m_c1, c2 = extents->m_c2, c3 = extents->m_c3;
    if (auto* region = dynamic_cast<VyRegionExtents*>(extents)) {
        if (!region->hasRegion()) {
            // Unlike linear extents, the diagonals come before the mark.
            pen.sides(c0, c1, c2, c3);
            if (cross)
                pen.diagonals(c0, c1, c2, c3);
            pen.mark(c0, mark);
            return;
        }
        VyCALGePoint3d r;
        int index = -1;
        // The point r is the inner corner of the notch, and index tells which outer corner is cut
        // away: 1 is c1, 2 is c3, 3 is c2, and other values are c0. From here on cross has no
        // effect.
        region->getRegion(r, index);
        auto border = [&](VyPosition side) { return region->getBorderPoint(r, side); };
        // Six lines round the outline, leaving out the notched corner.
        switch (index) {
        case 1:
            // Each pair starts where the one before ended, and the last returns to the first
            // point, so the lines close. In this case the way goes from the bottom border over r
            // to the right border and passes by c1.
            for (const auto& [p, q] : {std::pair{c0, border(posBottom)},
                                       {border(posBottom), r},
                                       {r, border(posRight)},
                                       {border(posRight), c3},
                                       {c3, c2},
                                       {c2, c0}})
                pen.line(p, q);
            break;
        case 2:
            for (const auto& [p, q] : {std::pair{c0, c1},
                                       {c1, border(posRight)},
                                       {border(posRight), r},
                                       {r, border(posTop)},
                                       {border(posTop), c2},
                                       {c2, c0}})
                pen.line(p, q);
            break;
        case 3:
            for (const auto& [p, q] : {std::pair{c0, c1},
                                       {c1, c3},
                                       {c3, border(posTop)},
                                       {border(posTop), r},
                                       {r, border(posLeft)},
                                       {border(posLeft), c0}})
                pen.line(p, q);
            break;
        default:
            // Index 0 and the preset -1 both end here, with c0 cut away.
            for (const auto& [p, q] : {std::pair{border(posBottom), c1},
                                       {c1, c3},
                                       {c3, c2},
                                       {c2, border(posLeft)},
                                       {border(posLeft), r},
                                       {r, border(posBottom)}})
                pen.line(p, q);
            break;
        }
        // In the default case above, c0 is the cut corner, so the mark then stands apart from the
        // drawn outline.
        pen.mark(c0, mark);
        return;
    }
    if (auto* radial = dynamic_cast<VyRadialExtents*>(extents)) {
        // The bottom and top borders are arcs, while the sides c0 to c2 and c1 to c3 stay
        // straight. Diagonals are not drawn, whatever cross says.
        pen.arc(radial->getBorderArc(posBottom));
        pen.arc(radial->getBorderArc(posTop));
        pen.line(c0, c2);
        pen.line(c1, c3);
        pen.mark(c0, mark);
        return;
    }
    if (dynamic_cast<VyLinearExtents*>(extents))
        drawRectangle(ids, Vy_RectAngle(c0, c1, c2, c3), colour, mark, cross);
}

// The ids are dropped on return, here and in the two overloads below. A caller that wants to
// address the preview later needs an overload that takes ids.
void VyGeometryTool::draw(Vy_RectAngle& r, int colour, double mark, bool cross) const {
    WBArray<VyCALDbObjectId> ids;
    draw(ids, r, colour, mark, cross);
}

void VyGeometryTool::draw(VyExtents* extents, int colour, double mark, bool cross) const {
    WBArray<VyCALDbObjectId> ids;
    draw(ids, extents, colour, mark, cross);
}

void VyGeometryTool::draw(VyCALGePoint3d p, double width, double height, int colour, bool cross) const {
    WBArray<VyCALDbObjectId> ids;
    draw(ids, p, width, height, colour, cross);
}
