// Rectangles built from anchors, grown, divided, intersected, and read by sides and named points.
#include "geometry/GeometryConstants.h"
#include "geometry/VyExtents.h"

#include <climits>

using namespace geometry;

namespace {

// Builds, grows, divides and intersects rectangles held as four corner points, which may lie at an
// angle to the axes. Corners are set in the order down left, down right, top left, top right, and
// growth is measured along the rectangle's own unit side directions. Intersection first aligns the
// second rectangle with the first, then classifies its sides with getRectangleSideFrom and cuts
// new corners with getIntersectionPointsFrom. Reads by named point or side go through a temporary
// VyLinearExtents made from the rectangle.
VyLinearExtents extentsOf(Vy_RectAngle& r) {
    VyLinearExtents extents;
    extents.setFrom(r);
    return extents;
}

void setFromDownLeft(Vy_RectAngle& r, VyCALGePoint3d dl, VyCALGeVector3d u, double width, VyCALGeVector3d v,
                     double height) {
    const VyCALGePoint3d dr = dl + u * width;
    r.set(dl, dr, dl + v * height, dr + v * height);
}

} // namespace

// Anchors 1 to 9 form a grid, left to right and then bottom to top, that says which point of the
// rectangle p is. Anchor 6 gives column 2 and row 1, so the down left corner is p less the full
// width and half the height: p is the middle of the right side. With any other anchor p is ignored
// and the rectangle is rebuilt from its current down left corner.
void VyGeometryTool::setRectangleExtents(Vy_RectAngle& r, VyCALGePoint3d p, VyCALGeVector3d u, double width,
                                         VyCALGeVector3d v, double height, int anchor, bool keepZ) const {
    u = unit(u);
    v = unit(v);
    if (!keepZ)
        p.z = 0;
    VyCALGePoint3d dl = r.getDownLeft();
    if (anchor >= 1 && anchor <= 9) {
        const int column = (anchor - 1) % 3, row = (anchor - 1) / 3;
        dl = p - u * (width / 2 * column);
        if (row > 0)
            dl = dl - v * (height / 2 * row);
    }
    setFromDownLeft(r, dl, u, width, v, height);
}

void VyGeometryTool::setRectangleExtents(Vy_RectAngle& r, VyCALGePoint3d p, VyCALGeVector3d u, double width,
                                         VyCALGeVector3d v, double height, VyPosition horizontal, VyPosition vertical,
                                         bool keepZ) const {
    u = unit(u);
    v = unit(v);
    if (!keepZ)
        p.z = 0;
    // A horizontal value not handled below leaves this corner in place and p unused, though the
    // vertical shift still applies. For a 4 by 2 rectangle along the axes with p = (10, 5),
    // posRight and posTop give (6, 3).
    VyCALGePoint3d dl = r.getDownLeft();
    if (horizontal == posLeft)
        dl = p;
    else if (horizontal == posMiddle)
        dl = p - u * (width / 2);
    else if (horizontal == posRight)
        dl = p - u * width;
    if (vertical == posMiddle)
        dl = dl - v * (height / 2);
    else if (vertical == posTop)
        dl = dl - v * height;
    setFromDownLeft(r, dl, u, width, v, height);
}

void VyGeometryTool::addRectangleExtents(Vy_RectAngle& a, Vy_RectAngle& b, Vy_RectAngle& result) const {
    VyLinearExtents extents = extentsOf(a);
    extents.add(b, false);
    extents.getBoundingBox(result);
}

void VyGeometryTool::addRectangleExtents(Vy_RectAngle& a, VyExtents* other, Vy_RectAngle& result) const {
    if (!other)
        return;
    VyLinearExtents extents = extentsOf(a);
    extents.add(other);
    extents.getBoundingBox(result);
}

// Grows the rectangle across d until it reaches p: with d parallel to u only the height changes,
// with d parallel to v only the width, and otherwise both. Along one axis p can lie beyond only
// one side, so the opposite side stays. A 4 by 2 rectangle at the origin with p = (6, 3) and a
// slanting d becomes 6 by 3. A p that is not planar gives a plain copy.
void VyGeometryTool::expandRectangleExtents(Vy_RectAngle& r, VyCALGePoint3d p, VyCALGeVector3d d,
                                            Vy_RectAngle& result) const {
    VyCALGePoint3d dl = r.getDownLeft(), dr = r.getDownRight(), tl = r.getTopLeft(), tr = r.getTopRight();
    const SideFrame frame = sideFrame(r);
    const VyCALGeVector3d u = unit(frame.u), v = unit(frame.v);
    if (!isPlanar(p)) {
        result.set(dl, dr, tl, tr);
        return;
    }
    p.z = 0;
    const double t = tol(1e-6);
    const bool alongU = d.isParallelTo(u, m_tolerance), alongV = d.isParallelTo(v, m_tolerance);
    if (!alongU) {
        if (const double e = along(*this, dr, p, u); e > t) {
            dr += u * e;
            tr += u * e;
        } else if (const double e2 = along(*this, p, dl, u); e2 > t) {
            dl -= u * e2;
            tl -= u * e2;
        }
    }
    if (!(alongV && !alongU)) {
        if (const double e = along(*this, tl, p, v); e > t) {
            tl += v * e;
            tr += v * e;
        } else if (const double e2 = along(*this, p, dl, v); e2 > t) {
            dl -= v * e2;
            dr -= v * e2;
        }
    }
    result.set(dl, dr, tl, tr);
}

void VyGeometryTool::expandRectangleExtents(Vy_RectAngle& r, VyCALGePoint3d p, Vy_RectAngle& result) const {
    // The diagonal of a segment or a point runs along a side, or nowhere: it grows both ways, as across a
    // rectangle.
    if (isFlat(r)) {
        const SideFrame frame = sideFrame(r);
        return expandRectangleExtents(r, p, unit(frame.u) + unit(frame.v), result);
    }
    expandRectangleExtents(r, p, r.getTopRight() - r.getDownLeft(), result);
}

// Positive amounts push sides outwards and negative ones pull them in. The horizontal and vertical
// cases move one side by a and the opposite one by b, so a width of 4 with a = 1 and b = 2 becomes
// 7; the middle and around cases use a on all four sides and ignore b. Other positions copy the
// rectangle.
void VyGeometryTool::expandRectangleExtents(Vy_RectAngle& r, VyPosition which, double a, double b,
                                            Vy_RectAngle& result) const {
    VyCALGePoint3d dl = r.getDownLeft(), dr = r.getDownRight(), tl = r.getTopLeft(), tr = r.getTopRight();
    const SideFrame frame = sideFrame(r);
    const VyCALGeVector3d u = unit(frame.u), v = unit(frame.v);
    switch (which) {
    case posHorizontal:
        dl -= u * a, tl -= u * a;
        dr += u * b, tr += u * b;
        break;
    case posVertical:
        dl -= v * a, dr -= v * a;
        tl += v * b, tr += v * b;
        break;
    case posMiddle:
    case posAround:
        dl = dl - u * a - v * a;
        dr = dr + u * a - v * a;
        tr = tr + u * a + v * a;
        tl = tl - u * a + v * a;
        break;
    default: break;
    }
    result.set(dl, dr, tl, tr);
}

// Fills both lists with matching points on opposite sides, one more than the number of divisions:
// width 6 in 3 parts gives 0, 2, 4, 6. A count below 1 is treated as 1, and anything but
// posHorizontal divides the height.
void VyGeometryTool::divideRectangleExtents(Vy_RectAngle& r, VyPosition which, int count,
                                            WBArray<VyCALGePoint3d>& first, WBArray<VyCALGePoint3d>& second) const {
    first.clear();
    second.clear();
    const int k = std::max(count, 1);
    const bool acrossWidth = which == posHorizontal;
    const VyCALGePoint3d from1 = r.getDownLeft(), from2 = acrossWidth ? r.getTopLeft() : r.getDownRight();
    const VyCALGePoint3d to1 = acrossWidth ? r.getDownRight() : r.getTopLeft(), to2 = r.getTopRight();
    const VyCALGeVector3d t = unit(to1 - from1);
    const double step = from1.distanceTo(to1) / k;
    VyCALGePoint3d p1 = from1, p2 = from2;
    first.append(p1);
    second.append(p2);
    for (int i = 1; i < k; ++i) {
        p1 = p1 + t * step;
        p2 = p2 + t * step;
        first.append(p1);
        second.append(p2);
    }
    // The last pair is taken from the corners themselves, so rounding gathered by the repeated
    // additions does not reach the ends.
    first.append(to1);
    second.append(to2);
}

bool VyGeometryTool::divideRectangleExtents(Vy_RectAngle& r, VyPosition which, double spacing, int,
                                            WBArray<VyCALGePoint3d>& first, WBArray<VyCALGePoint3d>& second) const {
    first.clear();
    second.clear();
    const VyCALGePoint3d dl = r.getDownLeft();
    const double length = dl.distanceTo(which == posHorizontal ? r.getDownRight() : r.getTopLeft());
    if (!(spacing > tol(1e-6)))
        return false;
    // The spacing is only a target: length 10 with spacing 3 gives 3 divisions of about 3.33.
    const double divisions = std::trunc(VyValueTool().getNearest(length / spacing, 0));
    // The range test must precede the cast, because converting a double that does not fit in an
    // int is undefined. Both lists are already empty when false is returned.
    if (!std::isfinite(divisions) || divisions > INT_MAX || divisions < 2)
        return false;
    divideRectangleExtents(r, which, static_cast<int>(divisions), first, second);
    return true;
}

// Trims a copy of a down to the part it shares with b. Whenever false is returned, result holds a
// unchanged.
bool VyGeometryTool::intersectRectangleExtents(Vy_RectAngle& a, Vy_RectAngle& b, Vy_RectAngle& result) const {
    // Copies, since the result may be either input.
    const Vy_RectAngle base = a;
    Vy_RectAngle t = b;
    Vy_RectAngle r = base;
    Vy_RectAngle frame = base;
    for (const VyCALGePoint3d& corner : {t.getDownLeft(), t.getDownRight(), t.getTopLeft(), t.getTopRight()})
        if (!isPlanar(corner)) {
            result = base;
            return false;
        }
    // A point overlaps what holds it, and is then the overlap.
    if (!isPlanar(base.getDownLeft()) || (isNullInPlane(base.getDownRight() - base.getDownLeft()) &&
                                          isNullInPlane(base.getTopLeft() - base.getDownLeft()))) {
        result = base;
        return checkInside(base.getDownLeft(), t);
    }
    // The tests below need b's sides to run along those of a. One corner can then speak for each
    // side of b: top left for the left, down right for the right, down left for the bottom and top
    // right for the top.
    alignRectangleExtents(t, base.getDownRight() - base.getDownLeft(), base.getTopLeft() - base.getDownLeft(), t);

    VyPosition hTL, hDR, vDL, vTR;
    const VyPosition sideTL = getRectangleSideFrom(frame, t.getTopLeft(), posHorizontal, hTL);
    const VyPosition sideDR = getRectangleSideFrom(frame, t.getDownRight(), posHorizontal, hDR);
    const VyPosition sideDL = getRectangleSideFrom(frame, t.getDownLeft(), posVertical, vDL);
    const VyPosition sideTR = getRectangleSideFrom(frame, t.getTopRight(), posVertical, vTR);

    // The ray from p through q against the sides of a; a crossing that is not found keeps the corner.
    auto crossing = [&](VyCALGePoint3d p, VyCALGePoint3d q, VyCALGePoint3d o1, VyCALGePoint3d o2) {
        // The ray does not stop at q, so it may cross two sides of a. o1 is then the crossing met
        // first from p, and with a single crossing both are equal.
        getIntersectionPointsFrom(frame, p, q, o1, o2, false, false);
        return std::pair{o1, o2};
    };
    auto finish = [&](bool overlap) {
        result = r;
        return overlap;
    };

    // b reaches past a on both left and right, so only its bottom and top can cut. For a from 0 to
    // 4 both ways and b from -1 to 5 by 1 to 3, the bottom ray meets (0, 1) and (4, 1), and the
    // result is 0 to 4 by 1 to 3. If neither edge lies within, b covers a and a is kept whole.
    if (hTL == posBeyond && hDR == posBeyond && sideTL != sideDR) {
        if (vDL == posBeyond && vTR == posBeyond && sideDL == sideTR)
            return finish(false); // above or below a, however wide
        if (vDL == posWithin) {
            const auto [dl, dr] = crossing(t.getDownLeft(), t.getDownRight(), r.getDownLeft(), r.getDownRight());
            r.setDownLeft(dl), r.setDownRight(dr);
        }
        if (vTR == posWithin) {
            const auto [tl, tr] = crossing(t.getTopLeft(), t.getTopRight(), r.getTopLeft(), r.getTopRight());
            r.setTopLeft(tl), r.setTopRight(tr);
        }
        return finish(true);
    }
    if (vDL == posBeyond && vTR == posBeyond && sideDL != sideTR) {
        if (hTL == posBeyond && hDR == posBeyond && sideTL == sideDR)
            return finish(false); // beside a, however tall
        if (hDR == posWithin) {
            const auto [dr, tr] = crossing(t.getDownRight(), t.getTopRight(), r.getDownRight(), r.getTopRight());
            r.setDownRight(dr), r.setTopRight(tr);
        }
        if (hTL == posWithin) {
            const auto [dl, tl] = crossing(t.getDownLeft(), t.getTopLeft(), r.getDownLeft(), r.getTopLeft());
            r.setDownLeft(dl), r.setTopLeft(tl);
        }
        return finish(true);
    }
    if (hTL == posBeyond && hDR == posBeyond)
        return finish(false);
    if (hTL == posBeyond) { // the left side of b lies beyond a
        if (vDL == posWithin) {
            r.setDownLeft(crossing(t.getDownLeft(), t.getDownRight(), r.getDownLeft(), r.getDownRight()).first);
            // With a from 0 to 4 both ways and b from -2 to 2 by 1 to 6, b's right side is
            // followed up to the top of a at (2, 4). The top left corner of a stays, giving 0 to 2
            // by 1 to 4.
            if (vTR == posBeyond)
                r.setTopRight(crossing(t.getDownRight(), t.getTopRight(), r.getTopRight(), r.getTopRight()).second);
            r.setDownRight(t.getDownRight());
        }
        if (vTR == posWithin) {
            r.setTopLeft(crossing(t.getTopLeft(), t.getTopRight(), r.getTopLeft(), r.getTopLeft()).first);
            if (vDL == posBeyond)
                r.setDownRight(crossing(t.getDownRight(), t.getTopRight(), r.getDownRight(), r.getDownRight()).first);
            r.setTopRight(t.getTopRight());
        }
        return finish(vDL == posWithin || vTR == posWithin);
    }
    if (hDR == posBeyond) { // the right side of b lies beyond a
        if (vDL == posWithin) {
            r.setDownRight(crossing(t.getDownLeft(), t.getDownRight(), r.getDownRight(), r.getDownRight()).second);
            if (vTR == posBeyond)
                r.setTopLeft(crossing(t.getDownLeft(), t.getTopLeft(), r.getTopLeft(), r.getTopLeft()).second);
            r.setDownLeft(t.getDownLeft());
        }
        if (vTR == posWithin) {
            r.setTopRight(crossing(t.getTopLeft(), t.getTopRight(), r.getTopRight(), r.getTopRight()).second);
            if (vDL == posBeyond)
                r.setDownLeft(crossing(t.getDownLeft(), t.getTopLeft(), r.getDownLeft(), r.getDownLeft()).first);
            r.setTopLeft(t.getTopLeft());
        }
        return finish(vDL == posWithin || vTR == posWithin);
    }
    if (vDL == posWithin && vTR == posWithin) {
        r = t;
        return finish(true);
    }
    if (vDL == posWithin) { // the top of b lies beyond a
        // These rays start inside a, so the last crossing is the exit through the top. In the next
        // case they start below a, and the first crossing is the entry through the bottom.
        r.setTopLeft(crossing(t.getDownLeft(), t.getTopLeft(), r.getTopLeft(), r.getTopLeft()).second);
        r.setTopRight(crossing(t.getDownRight(), t.getTopRight(), r.getTopRight(), r.getTopRight()).second);
        r.setDownLeft(t.getDownLeft());
        r.setDownRight(t.getDownRight());
        return finish(true);
    }
    if (vTR == posWithin) { // the bottom of b lies beyond a
        r.setDownLeft(crossing(t.getDownLeft(), t.getTopLeft(), r.getDownLeft(), r.getDownLeft()).first);
        r.setDownRight(crossing(t.getDownRight(), t.getTopRight(), r.getDownRight(), r.getDownRight()).first);
        r.setTopLeft(t.getTopLeft());
        r.setTopRight(t.getTopRight());
        return finish(true);
    }
    return finish(false); // wholly above or below a
}

bool VyGeometryTool::compareRectangleExtents(Vy_RectAngle&, int, double, double) const {
    return false;
}

VyCALGePoint3d VyGeometryTool::getRectPoint(Vy_RectAngle& r, double s, double t) const {
    return extentsOf(r).getBorderPoint(s, t);
}

VyCALGePoint3d VyGeometryTool::getRectPoint(Vy_RectAngle& r, VyPosition a, VyPosition b) const {
    return extentsOf(r).getBorderPoint(a, b);
}

// Pairs run left to right or bottom to top, and posHorizontal and posVertical give the centre
// lines. A position not in the table gives the diagonal from down left to top right.
void VyGeometryTool::getRectPoints(Vy_RectAngle& r, VyPosition side, VyCALGePoint3d& first,
                                   VyCALGePoint3d& second) const {
    static constexpr struct {
        VyPosition side, a1, b1, a2, b2;
    } ends[] = {
        {posRight, posRight, posBottom, posRight, posTop},
        {posLeft, posLeft, posBottom, posLeft, posTop},
        {posBottom, posLeft, posBottom, posRight, posBottom},
        {posTop, posLeft, posTop, posRight, posTop},
        {posHorizontal, posLeft, posMiddle, posRight, posMiddle},
        {posVertical, posMiddle, posBottom, posMiddle, posTop},
    };
    VyLinearExtents extents = extentsOf(r);
    for (const auto& e : ends)
        if (e.side == side) {
            first = extents.getBorderPoint(e.a1, e.b1);
            second = extents.getBorderPoint(e.a2, e.b2);
            return;
        }
    first = extents.getBorderPoint(posLeft, posBottom);
    second = extents.getBorderPoint(posRight, posTop);
}

VyPosition VyGeometryTool::getRectangleSideFrom(Vy_RectAngle& r, VyCALGePoint3d p, VyPosition axis,
                                                VyPosition& where) const {
    return extentsOf(r).getBorderSide(p, axis, where, 0.0);
}
