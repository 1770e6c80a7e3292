// Aligned bounding rectangles, the corner rule and the point-in-rectangle test.
#include "geometry/GeometryConstants.h"

using namespace geometry;

namespace {

constexpr double ShortestDirection = 0.001;

} // namespace

// Projects the corners of r on both axes from its centre c and lays the extremes back along the
// same axes, so u and v must be square to each other. Corners at (±1, ±1) with u at 45 degrees
// give maxU = 1.41 and a width of 2.83. r is read before result is set, so both may be one
// rectangle.
void VyGeometryTool::alignRectangleExtents(Vy_RectAngle& r, VyCALGeVector3d u, VyCALGeVector3d v,
                                           Vy_RectAngle& result) const {
    const SideFrame frame = sideFrame(u, v);
    u = unit(frame.u);
    v = unit(frame.v);
    const VyCALGePoint3d c = getMidpointBetween(r.getDownLeft(), r.getTopRight());
    const Along overU(u), overV(v);
    // Starting at 0 loses nothing: c lies halfway between two of the corners, so neither extreme
    // can end up on the wrong side of it.
    double maxU = 0, minU = 0, maxV = 0, minV = 0;
    for (const VyCALGePoint3d& corner : {r.getDownLeft(), r.getDownRight(), r.getTopLeft(), r.getTopRight()}) {
        maxU = std::max(maxU, overU(c, corner));
        minU = std::min(minU, overU(c, corner));
        maxV = std::max(maxV, overV(c, corner));
        minV = std::min(minV, overV(c, corner));
    }
    const VyCALGePoint3d downLeft = c + u * minU + v * minV;
    // Twice the maximum is the full side because a rectangle's corners lie symmetrically about c,
    // which makes minU equal to -maxU.
    const VyCALGePoint3d downRight = downLeft + u * (2 * maxU);
    result.set(downLeft, downRight, downLeft + v * (2 * maxV), downRight + v * (2 * maxV));
}

void VyGeometryTool::alignRectangleExtents(Vy_RectAngle& r, VyCALGeVector3d u, Vy_RectAngle& result) const {
    alignRectangleExtents(r, u, quarterTurn(u), result);
}

// Starts with the down-left corner and replaces it only by a strictly better one, so without a
// usable d2 the first of equal corners stays. With d2, the corner farther along it wins a tie, for
// Near as well as for Far.
VyCALGePoint3d VyGeometryTool::cornerRule(Vy_RectAngle& rectangle, VyCALGePoint3d p, VyCALGeVector3d d,
                                          VyCALGeVector3d d2, int signedResult, Pick pick) const {
    const bool tieBreak = d2.length() >= ShortestDirection;
    const Along overD2(d2);
    const double t = tol(1e-6);
    VyCALGePoint3d result = rectangle.getDownLeft();
    double best = getDistanceBetween(p, result, d, signedResult);
    double best2 = tieBreak ? overD2(p, result) : -Farthest;
    for (const VyCALGePoint3d& corner : {rectangle.getDownRight(), rectangle.getTopLeft(), rectangle.getTopRight()}) {
        const double e = getDistanceBetween(p, corner, d, signedResult);
        // A tie leaves best as it is, so that several nearly equal corners cannot shift the
        // reference step by step.
        if (tieBreak && std::abs(e - best) < t) {
            if (overD2(p, corner) > best2) {
                result = corner;
                best2 = overD2(p, corner);
            }
        } else if (pick == Pick::Far ? e > best : e < best) {
            result = corner;
            best = e;
            if (tieBreak)
                best2 = overD2(p, corner);
        }
    }
    return result;
}

VyCALGePoint3d VyGeometryTool::getFarPointFrom(Vy_RectAngle& rectangle, VyCALGePoint3d p, VyCALGeVector3d d,
                                               VyCALGeVector3d d2, int signedResult) const {
    return cornerRule(rectangle, p, d, d2, signedResult, Pick::Far);
}

VyCALGePoint3d VyGeometryTool::getNearPointFrom(Vy_RectAngle& rectangle, VyCALGePoint3d p, VyCALGeVector3d d,
                                                VyCALGeVector3d d2, int signedResult) const {
    return cornerRule(rectangle, p, d, d2, signedResult, Pick::Near);
}

VyCALGePoint3d VyGeometryTool::getFarPointFrom(Vy_RectAngle& rectangle, VyCALGePoint3d p, VyCALGeVector3d d,
                                               int signedResult) const {
    return cornerRule(rectangle, p, d, {}, signedResult, Pick::Far);
}

VyCALGePoint3d VyGeometryTool::getNearPointFrom(Vy_RectAngle& rectangle, VyCALGePoint3d p, VyCALGeVector3d d,
                                                int signedResult) const {
    return cornerRule(rectangle, p, d, {}, signedResult, Pick::Near);
}

// The border counts as inside, within t, and z is ignored. On a rectangle of no height, down-left
// and top-left coincide, so the two tests over v hold p to within t of the segment.
bool VyGeometryTool::checkInside(VyCALGePoint3d p, Vy_RectAngle& rectangle) const {
    const VyCALGePoint3d dl = rectangle.getDownLeft();
    const SideFrame frame = sideFrame(rectangle);
    const Along overU(frame.u), overV(frame.v);
    const double t = tol(1e-6);
    // Written so that a point that is not a number lies outside.
    return overU(p, dl) <= t && overU(rectangle.getDownRight(), p) <= t && overV(p, dl) <= t &&
           overV(rectangle.getTopLeft(), p) <= t;
}
