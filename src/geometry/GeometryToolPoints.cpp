// Near and far points, crossings with rectangles and outlines, and gaps.
#include "geometry/GeometryConstants.h"
#include "geometry/VyExtents.h"
#include "geometry/VyRegionExtents.h"

using namespace geometry;

namespace {

// Finds where a shape lies furthest or nearest along a direction or an arc, where a probe crosses
// an outline or a rectangle, and how wide the gap between two boxes is. The public far and near
// overloads gather candidate points or a bounding box and pass them on with a Pick, so each far
// and near pair shares one rule. The two outline searches share crossingOnOutline in the same way.
// The gap functions settle the side from the centres first, may then reverse the direction, and
// only afterwards ask for far and near points along it.
constexpr double ShortestDirection = 0.001;
constexpr double RectangleProbe = 10000000;
constexpr double OutlineProbe = 1000000;

WBArray<VyCALGePoint3d> endPointsOf(const Vy_Geo& outline) {
    WBArray<VyCALGePoint3d> points;
    forEachEndPoint(outline, [&](const VyCALGePoint3d& p) { points.append(p); });
    return points;
}

} // namespace

// Ranks points by the size of their projection on d, taken from the world origin, so (-5, 0) and
// (5, 0) tie along x. Values closer than the tolerance count as ties, and the larger projection on
// d2 then wins, for Far and Near alike. With d = x and d2 = y, Far over (2, 0), (-5, 0), (5, 3)
// moves to (-5, 0) and then, on the tie, to (5, 3). If no point is planar, the default-constructed
// point comes back.
VyCALGePoint3d VyGeometryTool::listRule(WBArray<VyCALGePoint3d>& points, VyCALGeVector3d d, VyCALGeVector3d d2,
                                        Pick pick) const {
    const bool tieBreak = d2.length() >= ShortestDirection;
    const Along overD(d), overD2(d2);
    const double t = tol(1e-6);
    VyCALGePoint3d result;
    double best = pick == Pick::Far ? -Farthest : Farthest, best2 = -Farthest;
    bool first = true;
    for (const VyCALGePoint3d& q : points) {
        if (!isPlanar(q))
            continue; // lies nowhere along d
        const double e = std::abs(overD(VyCALGePoint3d::kOrigin, q));
        const double e2 = std::abs(overD2(VyCALGePoint3d::kOrigin, q));
        // The first point is always a candidate, however far off it lies, as site coordinates do.
        const bool better = pick == Pick::Far ? e > best && e - best > t : e < best && best - e > t;
        if (first || better) {
            result = q;
            best = e;
            if (tieBreak)
                best2 = e2;
        } else if (tieBreak && std::abs(e - best) < t && e2 > best2) {
            // best stays as it was: moving it on each tie would let a chain of nearly equal points
            // drift away by more than the tolerance.
            result = q;
            best2 = e2;
        }
        first = false;
    }
    return result;
}

// Ranks points by their distance from the arc's start, with the sign dropped. There is no second
// direction, so among points equal within the tolerance the earliest in the list stays.
VyCALGePoint3d VyGeometryTool::arcRule(WBArray<VyCALGePoint3d>& points, VyCALGeCircArc3d arc, Pick pick) const {
    const VyCALGePoint3d s = arc.startPoint();
    const double t = tol(1e-6);
    VyCALGePoint3d result;
    double best = pick == Pick::Far ? -Farthest : Farthest;
    bool first = true;
    for (const VyCALGePoint3d& q : points) {
        if (!isPlanar(q))
            continue;
        const double e = std::abs(getDistanceBetween(s, q, arc, 1, 0));
        const bool better = pick == Pick::Far ? e > best && e - best > t : e < best && best - e > t;
        if (first || better) {
            result = q;
            best = e;
        }
        first = false;
    }
    return result;
}

VyCALGePoint3d VyGeometryTool::getFarPointFrom(WBArray<VyCALGePoint3d>& points, VyCALGeVector3d d,
                                               VyCALGeVector3d d2) const {
    return listRule(points, d, d2, Pick::Far);
}

VyCALGePoint3d VyGeometryTool::getNearPointFrom(WBArray<VyCALGePoint3d>& points, VyCALGeVector3d d,
                                                VyCALGeVector3d d2) const {
    return listRule(points, d, d2, Pick::Near);
}

VyCALGePoint3d VyGeometryTool::getFarPointFrom(WBArray<VyCALGePoint3d>& points, VyCALGeCircArc3d arc,
                                               VyCALGeVector3d) const {
    return arcRule(points, arc, Pick::Far);
}

VyCALGePoint3d VyGeometryTool::getNearPointFrom(WBArray<VyCALGePoint3d>& points, VyCALGeCircArc3d arc,
                                                VyCALGeVector3d) const {
    return arcRule(points, arc, Pick::Near);
}

VyCALGePoint3d VyGeometryTool::getFarPointFrom(VyExtents* extents, VyCALGePoint3d p, VyCALGeVector3d d,
                                               VyCALGeVector3d d2, int signedResult) const {
    if (!extents)
        return p;
    Vy_RectAngle box;
    extents->getBoundingBox(box);
    return cornerRule(box, p, d, d2, signedResult, Pick::Far);
}

VyCALGePoint3d VyGeometryTool::getNearPointFrom(VyExtents* extents, VyCALGePoint3d p, VyCALGeVector3d d,
                                                VyCALGeVector3d d2, int signedResult) const {
    if (!extents)
        return p;
    Vy_RectAngle box;
    extents->getBoundingBox(box);
    return cornerRule(box, p, d, d2, signedResult, Pick::Near);
}

VyCALGePoint3d VyGeometryTool::getFarPointFrom(VyExtents* extents, VyCALGePoint3d p, VyCALGeVector3d d,
                                               int signedResult) const {
    return getFarPointFrom(extents, p, d, {}, signedResult);
}

VyCALGePoint3d VyGeometryTool::getNearPointFrom(VyExtents* extents, VyCALGePoint3d p, VyCALGeVector3d d,
                                                int signedResult) const {
    return getNearPointFrom(extents, p, d, {}, signedResult);
}

// With no reference point to hand back, null extents give a default-constructed point. The four
// stored corners are ranked directly, without a bounding box, and the vector argument is ignored.
VyCALGePoint3d VyGeometryTool::getFarPointFrom(VyExtents* extents, VyCALGeCircArc3d arc, VyCALGeVector3d) const {
    if (!extents)
        return {};
    WBArray<VyCALGePoint3d> corners{extents->m_c0, extents->m_c1, extents->m_c2, extents->m_c3};
    return arcRule(corners, arc, Pick::Far);
}

VyCALGePoint3d VyGeometryTool::getNearPointFrom(VyExtents* extents, VyCALGeCircArc3d arc, VyCALGeVector3d) const {
    if (!extents)
        return {};
    WBArray<VyCALGePoint3d> corners{extents->m_c0, extents->m_c1, extents->m_c2, extents->m_c3};
    return arcRule(corners, arc, Pick::Near);
}

// p serves only as the answer for a null outline; the ranking does not use it. An outline that
// yields no end points gives the default-constructed point instead of p.
VyCALGePoint3d VyGeometryTool::getFarPointFrom(Vy_Geo* outline, VyCALGePoint3d p, VyCALGeVector3d d,
                                               VyCALGeVector3d d2) const {
    if (!outline)
        return p;
    WBArray<VyCALGePoint3d> points = endPointsOf(*outline);
    return listRule(points, d, d2, Pick::Far);
}

VyCALGePoint3d VyGeometryTool::getNearPointFrom(Vy_Geo* outline, VyCALGePoint3d p, VyCALGeVector3d d,
                                                VyCALGeVector3d d2) const {
    if (!outline)
        return p;
    WBArray<VyCALGePoint3d> points = endPointsOf(*outline);
    return listRule(points, d, d2, Pick::Near);
}

VyCALGePoint3d VyGeometryTool::getFarPointFrom(Vy_Geo* outline, VyCALGeCircArc3d arc, VyCALGeVector3d) const {
    if (!outline)
        return {};
    WBArray<VyCALGePoint3d> points = endPointsOf(*outline);
    return arcRule(points, arc, Pick::Far);
}

VyCALGePoint3d VyGeometryTool::getNearPointFrom(Vy_Geo* outline, VyCALGeCircArc3d arc, VyCALGeVector3d) const {
    if (!outline)
        return {};
    WBArray<VyCALGePoint3d> points = endPointsOf(*outline);
    return arcRule(points, arc, Pick::Near);
}

// Tests each edge against the endless line through p, so crossings behind p count too, with a
// negative distance along d. Far keeps the highest distance and Near the lowest, by value and not
// by size: of crossings at -3 and 2, Near takes -3. The three output points are written only on
// success.
bool VyGeometryTool::crossingOnOutline(Vy_Geo* outline, VyCALGePoint3d p, VyCALGeVector3d d, VyCALGeVector3d side,
                                       VyCALGePoint3d& start, VyCALGePoint3d& hit, VyCALGePoint3d& end,
                                       Pick pick) const {
    if (!outline || outline->getLineCount() == 0)
        return false;
    const VyCALGeLine3d line(p, d);
    const Along overD(d);
    double best = pick == Pick::Far ? -Farthest : Farthest;
    bool found = false;
    VyCALGePoint3d bestStart, bestHit, bestEnd;
    for (int k = 0; k < outline->getLineCount(); ++k) {
        VyCALGePoint3d s, e, x;
        outline->getLine(k, s, e);
        if (VyCALGeLineSeg3d(s, e).intersectWith(line, x, defaultGeometryTolerance()) != 1)
            continue;
        const double distance = overD(p, x);
        if (pick == Pick::Far ? distance > best : distance < best) {
            best = distance;
            bestHit = x;
            bestStart = s;
            bestEnd = e;
            found = true;
        }
    }
    if (!found)
        return false;
    const Along overSide(side);
    // Orders the ends of the chosen edge along side, whichever way the outline runs: with side =
    // x, an edge from (4, 0) to (1, 0) is returned with start (1, 0).
    if (overSide(p, bestStart) > overSide(p, bestEnd))
        std::swap(bestStart, bestEnd);
    start = bestStart;
    hit = bestHit;
    end = bestEnd;
    return true;
}

bool VyGeometryTool::getFarIntersection(Vy_Geo* outline, VyCALGePoint3d p, VyCALGeVector3d d, VyCALGeVector3d side,
                                        VyCALGePoint3d& start, VyCALGePoint3d& hit, VyCALGePoint3d& end) const {
    return crossingOnOutline(outline, p, d, side, start, hit, end, Pick::Far);
}

bool VyGeometryTool::getNearIntersection(Vy_Geo* outline, VyCALGePoint3d p, VyCALGeVector3d d, VyCALGeVector3d side,
                                         VyCALGePoint3d& start, VyCALGePoint3d& hit, VyCALGePoint3d& end) const {
    return crossingOnOutline(outline, p, d, side, start, hit, end, Pick::Near);
}

// Tests the sides in the order bottom, top, left, right and stops at two distinct crossings. A
// bounded probe starts at p and runs only forward along d, while an unbounded one also finds
// crossings behind p. With no crossing, first and second keep the values they came with, which
// intersectRectangleExtents relies on for its fallback corners; with one, both receive it.
int VyGeometryTool::getIntersectionPointsFrom(Vy_RectAngle& rectangle, VyCALGePoint3d p, VyCALGeVector3d d,
                                              VyCALGePoint3d& first, VyCALGePoint3d& second, bool sidesUnbounded,
                                              bool probeUnbounded) const {
    const VyCALGePoint3d sides[][2] = {{rectangle.getDownLeft(), rectangle.getDownRight()},
                                       {rectangle.getTopLeft(), rectangle.getTopRight()},
                                       {rectangle.getDownLeft(), rectangle.getTopLeft()},
                                       {rectangle.getDownRight(), rectangle.getTopRight()}};
    const VyCALGeLineSeg3d probeSegment(p, p + d * RectangleProbe);
    const VyCALGeLine3d probeLine(p, d);
    const VyCALGeTol& tolerance = defaultGeometryTolerance();
    VyCALGePoint3d found[2];
    int count = 0;
    for (const auto& side : sides) {
        if (count == 2)
            break;
        VyCALGePoint3d x;
        int met = 0;
        if (sidesUnbounded) {
            const VyCALGeLine3d line(side[0], side[1]);
            met = probeUnbounded ? line.intersectWith(probeLine, x, tolerance)
                                 : line.intersectWith(probeSegment, x, tolerance);
        } else {
            const VyCALGeLineSeg3d segment(side[0], side[1]);
            met = probeUnbounded ? segment.intersectWith(probeLine, x, tolerance)
                                 : segment.intersectWith(probeSegment, x, tolerance);
        }
        // A probe through a corner meets both sides there; only a distinct crossing counts as the second.
        if (met == 1 && !(count == 1 && found[0].distanceTo(x) < tol(1e-6)))
            found[count++] = x;
    }
    if (count == 0)
        return 0;
    first = second = found[0];
    if (count == 2) {
        second = found[1];
        // The fixed side order says nothing about the order along d, so it is restored here. For a
        // rectangle from x = 0 to 4 probed from (5, 1) towards -x, the left side is found before
        // the right, and the swap puts x = 4 first.
        if (along(*this, first, second, d) < 0)
            std::swap(first, second);
    }
    return count;
}

// b gives only the direction: a bounded probe starts at a but runs on past b, so crossings beyond
// b count as well.
int VyGeometryTool::getIntersectionPointsFrom(Vy_RectAngle& rectangle, VyCALGePoint3d a, VyCALGePoint3d b,
                                              VyCALGePoint3d& first, VyCALGePoint3d& second, bool sidesUnbounded,
                                              bool probeUnbounded) const {
    return getIntersectionPointsFrom(rectangle, a, b - a, first, second, sidesUnbounded, probeUnbounded);
}

int64_t VyGeometryTool::getIntersectionPointsFrom(Vy_Geo* outline, VyCALGePoint3d p, VyCALGeVector3d d,
                                                  WBArray<VyCALGePoint3d>& crossings) const {
    crossings.clear();
    if (!outline)
        return 0;
    Vy_PointList found;
    const int count = outline->computeIntersectionPoints(p, p + d * OutlineProbe, found, 0.001, true);
    for (int k = 0; k < found.getCount(); ++k)
        crossings.append(found.getPosition(k));
    return count;
}

// Measures from the far corner of r1 to the near corner of r2, or to its far corner in mode 2.
// Mode 0 turns d towards r2, so boxes that are apart give a positive gap on either side; the other
// modes keep d, and the result can be negative. Along x, with r1 from 0 to 2 and r2 from 5 to 6,
// the gap is 3, or 4 in mode 2.
double VyGeometryTool::getDistanceBetween(Vy_RectAngle& r1, Vy_RectAngle& r2, VyCALGeVector3d d, VyPosition& side,
                                          int mode) const {
    side = posAfter;
    const VyCALGePoint3d c1 = centreOf(r1), c2 = centreOf(r2);
    if (along(*this, c1, c2, d) < 0) {
        side = posBefore;
        if (mode == 0)
            d = -d;
    }
    const VyCALGePoint3d f = getFarPointFrom(r1, c1, d, 1);
    const VyCALGePoint3d g = mode == 2 ? getFarPointFrom(r2, c2, d, 1) : getNearPointFrom(r2, c2, d, 1);
    return along(*this, f, g, d);
}

double VyGeometryTool::getDistanceBetween(VyExtents* extents, Vy_RectAngle& r, VyCALGeVector3d d, VyPosition& side,
                                          bool useRegion, int mode) const {
    // Set before the null test, so the caller gets a side in every case. Null extents return 0,
    // the same value as boxes that touch.
    side = posAfter;
    if (!extents)
        return 0;
    auto* region = dynamic_cast<VyRegionExtents*>(extents);
    // Here the region's own point normally takes the place of the far corner of the bounding box.
    // Without a region, or with useRegion off, the rectangle overload at the end works out side
    // and direction itself.
    if (region && useRegion && region->hasRegion()) {
        const VyCALGePoint3d cE = getMidpointBetween(extents->m_c0, extents->m_c3), cR = centreOf(r);
        if (along(*this, cE, cR, d) < 0) {
            side = posBefore;
            if (mode == 0)
                d = -d;
        }
        VyCALGePoint3d point;
        int index = -1;
        region->getRegion(point, index);
        if (region->getState() == checkFlipped && mode == 2) {
            Vy_RectAngle box;
            region->getBoundingBox(box);
            return along(*this, getNearPointFrom(box, cE, d, 1), getFarPointFrom(r, cR, d, 1), d);
        }
        if (region->getState() == checkFlipped)
            return along(*this, point, getNearPointFrom(r, cR, d, 1), d);
        return along(*this, point, mode == 2 ? getFarPointFrom(r, cR, d, 1) : getNearPointFrom(r, cR, d, 1), d);
    }
    Vy_RectAngle box;
    extents->getBoundingBox(box);
    return getDistanceBetween(box, r, d, side, mode);
}
