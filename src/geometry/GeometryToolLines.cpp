// Ordered insertion along the base line, neighbours, collinear segments, and projections onto planes.
#include "geometry/GeometryConstants.h"

using namespace geometry;

// Places p on the line through the first entry along the base direction, which drops its sideways
// offset, and inserts it in ascending order. With the base direction along x, entries (0, 0) and
// (10, 0) and a snap that leaves 4 unchanged, p = (4, 3) becomes (4, 0) at index 1. The base
// direction must have unit length, or s would be laid off at another scale than it was measured.
bool VyGeometryTool::sortToReference(VyCALGePoint3d p, WBArray<VyCALGePoint3d>& list, int& index, bool rejectDuplicates,
                                     bool testPointRange, bool testDistanceRange, bool keepZ) {
    // The value -2 stands for a refused point, -1 for one appended at the end, and 0 or more is
    // the place of insertion.
    index = -2;
    if (!keepZ)
        p.z = 0;
    const VyCALGePoint3d q = flat(p);
    if (!isFinite(p))
        return false;
    const Along overBase(m_baseDirection);
    if (testPointRange) {
        // Both ranges are measured from the base point, not from the first entry; only the
        // distance along the line is snapped before its test.
        const double s0 = m_snap.getNearest(overBase(m_basePoint, q), 0);
        if (s0 < m_pointMinimum || s0 > m_pointMaximum)
            return false;
    }
    if (testDistanceRange) {
        const double e = Along(quarterTurn(m_baseDirection))(m_basePoint, q);
        if (e < m_distanceMinimum || e > m_distanceMaximum)
            return false;
    }
    // The first entry is the origin for s, so an insertion at the front moves the origin of later
    // calls.
    const VyCALGePoint3d r = list.isEmpty() ? m_basePoint : list[0];
    const double s = m_snap.getNearest(overBase(r, p), 0);
    VyCALGePoint3d placed = r + m_baseDirection * s;
    if (keepZ)
        placed.z = p.z;
    // A point so far out that its distance overflows has no place on the line either.
    if (!isFinite(placed))
        return false;
    const double t = tol(1e-6);
    const bool checkDuplicates = rejectDuplicates && !keepZ;
    if (list.isEmpty()) {
        list.append(placed);
        index = -1;
        return true;
    }
    if (s < 0) {
        if (checkDuplicates && placed.distanceTo(list[0]) < t)
            return false;
        list.insertAt(0, placed);
        index = 0;
        return true;
    }
    for (int i = 0; i < list.length(); ++i) {
        const VyCALGePoint3d entry = list[i];
        if (checkDuplicates && entry.distanceTo(placed) < t)
            return false;
        // The list is ordered, so the first entry beyond s marks the place. With keepZ, a point
        // equal to an entry goes before it; without, an accepted duplicate goes after it.
        if (overBase(r, entry) > s || (keepZ && entry.distanceTo(placed) < t)) {
            list.insertAt(i, placed);
            index = i;
            return true;
        }
    }
    list.append(placed);
    index = -1;
    return true;
}

// Returns 1 if a point ahead was found, 2 for one behind, 3 for both; a missing neighbour stays p.
// From 5, the points 2, 4 and 9 give before = 4, after = 9 and 3. Points within t of p along d
// count for neither side.
int VyGeometryTool::getNeighbourPoints(VyCALGePoint3d p, VyCALGeVector3d d, WBArray<VyCALGePoint3d>& points,
                                       VyCALGePoint3d& before, VyCALGePoint3d& after) const {
    before = after = p;
    const Along over(d);
    const double t = tol(1e-6);
    double ahead = Farthest, behind = -Farthest;
    int found = 0;
    for (const VyCALGePoint3d& q : points) {
        const double e = over(p, q);
        if (e > t && e < ahead) {
            ahead = e;
            after = q;
            found |= 1;
        } else if (e < -t && e > behind) {
            behind = e;
            before = q;
            found |= 2;
        }
    }
    return found;
}

// Joins the segment b to a if both lie on one line. With a from 0 to 10, b from -5 to -2 gives
// kind 1 and -5 to 10, the gap included; b from 6 to 14 gives kind 4 and 0 to 14. If b is off the
// line, the result stays a with kind 0.
bool VyGeometryTool::addLine(VyCALGePoint3d a1, VyCALGePoint3d a2, VyCALGePoint3d b1, VyCALGePoint3d b2,
                             VyCALGePoint3d& r1, VyCALGePoint3d& r2, int& kind) const {
    kind = 0;
    r1 = a1;
    r2 = a2;
    const VyCALGeTol tolerance(0.001, 0.001);
    const VyCALGeLine3d line(a1, a2);
    if (!line.isOn(b1, tolerance) || !line.isOn(b2, tolerance))
        return false;
    const double t = tol(1e-6);
    // u keeps the length of a, so the products below are distances times that length, and t
    // applies to the products.
    const VyCALGeVector3d u = a2 - a1;
    enum Sign { below, zero, above };
    auto sign = [t](double x) { return x < -t ? below : x > t ? above : zero; };
    const Sign d1 = sign(u.dotProduct(b1 - a1)), d2 = sign(u.dotProduct(b2 - a1));
    const Sign d3 = sign(u.dotProduct(b1 - a2)), d4 = sign(u.dotProduct(b2 - a2));
    auto notAbove = [](Sign s) { return s != above; };
    auto notBelow = [](Sign s) { return s != below; };
    if (d1 == below && d2 == below && d3 == below && d4 == below) {
        kind = 1;
        r1 = b1.distanceTo(a1) > b2.distanceTo(a1) ? b1 : b2;
    } else if (d1 == above && d2 == above && d3 == above && d4 == above) {
        kind = 5;
        r2 = b1.distanceTo(a2) > b2.distanceTo(a2) ? b1 : b2;
    } else if (d1 == above && d2 == above && d3 == below && d4 == below) {
        kind = 3;
    } else if (d1 == below && d2 == above && d3 == below && d4 == above) {
        kind = 6;
        r1 = b1;
        r2 = b2;
    } else if (d1 == above && d2 == below && d3 == above && d4 == below) {
        kind = 6;
        r1 = b2;
        r2 = b1;
    } else if (notAbove(d1) && notBelow(d2) && notAbove(d3) && notAbove(d4)) {
        // The looser tests from here on also take ends that touch. A b equal to a would fit kind 4
        // too, but gets kind 2 because this comes first.
        kind = 2;
        r1 = b1;
    } else if (notBelow(d1) && notAbove(d2) && notAbove(d3) && notAbove(d4)) {
        kind = 2;
        r1 = b2;
    } else if (notBelow(d1) && notBelow(d2) && notAbove(d3) && notBelow(d4)) {
        kind = 4;
        r2 = b2;
    } else if (notBelow(d1) && notBelow(d2) && notBelow(d3) && notAbove(d4)) {
        kind = 4;
        r2 = b1;
    }
    return true;
}

// Collects the points whose nearest outline line is the given one; on equal distances the lower
// index wins. The result is cleared before points is read, so they must be different arrays.
bool VyGeometryTool::assignToLine(WBArray<VyCALGePoint3d>& points, Vy_Geo* outline, int line,
                                  WBArray<VyCALGePoint3d>& result) const {
    result.clear();
    if (!outline)
        return false;
    for (const VyCALGePoint3d& p : points) {
        if (!isPlanar(p))
            continue; // near no line, and far from none
        double best = Farthest;
        int nearest = -1;
        for (int k = 0; k < outline->getLineCount(); ++k) {
            VyCALGePoint3d start, end, x;
            outline->getLine(k, start, end);
            // Only lines on which the foot of the perpendicular falls within the segment compete,
            // so a line that merely ends near p is passed over.
            const VyCALGeLine3d perpendicular(p, quarterTurn(end - start));
            if (VyCALGeLineSeg3d(start, end).intersectWith(perpendicular, x, defaultGeometryTolerance()) != 1)
                continue;
            if (const double distance = x.distanceTo(p); distance < best) {
                best = distance;
                nearest = k;
            }
        }
        if (nearest == line)
            result.append(p);
    }
    return !result.isEmpty();
}

// Compares the way from a to p with that from p to b. For a = 0 and b = 10, p = 3 gives 3 and 7,
// near the first; p = -2 gives -2 and 12, before. Two negative values mean that b comes before a
// with p between them, which also counts as inside.
bool VyGeometryTool::checkInside(VyCALGePoint3d p, VyCALGeVector3d d, VyCALGePoint3d a, VyCALGePoint3d b,
                                 VyPosition& position) const {
    position = posBeyond;
    const Along over(d);
    const double t = tol(1e-6);
    auto settled = [t](double e) { return std::abs(e) < t ? 0.0 : e; };
    const double e1 = settled(over(a, p)), e2 = settled(over(p, b));
    if (std::isnan(e1) || std::isnan(e2))
        return false; // lies nowhere along d
    if (e1 < 0 && e2 > 0) {
        position = posBefore;
        return false;
    }
    if (e1 > 0 && e2 < 0) {
        position = posAfter;
        return false;
    }
    position = std::abs(e1) > std::abs(e2) ? posInsideNearSecond : posInsideNearFirst;
    return true;
}

// The side is 1 with both points in front of the plane, 2 with both behind, and 3 otherwise, also
// when one lies on it. Equal distances choose p1.
VyCALGePoint3d VyGeometryTool::getNearestViewPoint(VyCALGePlane plane, VyCALGePoint3d p1, VyCALGePoint3d p2, int& side,
                                                   int& which) const {
    const double s1 = plane.signedDistanceTo(p1), s2 = plane.signedDistanceTo(p2);
    bool second;
    if (std::isnan(s1) != std::isnan(s2)) {
        side = 3; // a point that is not a number lies on no side, and is never the nearer
        second = std::isnan(s1);
    } else if (s1 > 0 && s2 > 0) {
        side = 1;
        second = s2 < s1;
    } else if (s1 < 0 && s2 < 0) {
        side = 2;
        second = s2 > s1;
    } else {
        side = 3;
        second = std::abs(s2) < std::abs(s1);
    }
    which = second ? 2 : 1;
    return second ? p2 : p1;
}

bool VyGeometryTool::getProjectionToPlane(VyCALGePoint3d& out, VyCALGePoint3d p, VyCALGePlane plane,
                                          VyCALGeVector3d d) const {
    out = p;
    if (!(d.length() > 0.001))
        return false;
    VyCALGePoint3d x;
    // The line runs both ways from p, so a plane lying against d is met as well. On failure out
    // remains p.
    if (plane.intersectWith(VyCALGeLine3d(p, d), x, defaultGeometryTolerance()) != 1)
        return false;
    out = x;
    return true;
}

// Turns p about the arc's axis until it meets the plane; the arc's own radius and angles play no
// part. With the z axis through the origin, p = (3, 4, 2) runs on a circle of radius 5 at height 2
// and meets the plane x = 0 at (0, 5, 2) and (0, -5, 2).
bool VyGeometryTool::getProjectionToPlane(VyCALGePoint3d& out, VyCALGePoint3d p, VyCALGePlane plane,
                                          VyCALGeCircArc3d arc, VyCheckType check) const {
    out = p;
    VyCALGeVector3d n = arc.normal();
    if (!(n.length() > 0.001))
        return false;
    n = unit(n);
    const VyCALGePoint3d c = arc.center();
    const VyCALGePlane own(c, n);
    const VyCALGePoint3d q = VyCALGePoint3d(p).orthoProject(own);
    const double radius = c.distanceTo(q);
    // A point on the axis does not move when turned, so there is no circle to intersect.
    if (!(radius > tol(1e-6)))
        return false;
    const double h = own.signedDistanceTo(p);
    const VyCALGeCircArc3d circle(c + n * h, n, radius);
    int count = 0;
    VyCALGePoint3d x1, x2;
    if (circle.intersectWith(plane, count, x1, x2, defaultGeometryTolerance()) != 1 || count == 0)
        return false;
    if (count == 1) {
        out = x1;
        return true;
    }
    const VyCALGePoint3d o = plane.pointOnPlane();
    const bool secondFarther = x2.distanceTo(o) > x1.distanceTo(o);
    // Far and near are judged from the plane's reference point, not from p, so the choice depends
    // on how the plane was defined.
    out = check == checkFar ? (secondFarther ? x2 : x1) : (secondFarther ? x1 : x2);
    return true;
}
