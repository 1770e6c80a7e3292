#pragma once

#include "base/VyValueTool.h"
#include "geometry/VyGeometryTypes.h"
#include "host/drawing/VyCALDbObjectId.h"
#include "host/geometry/VyCALGeCircArc3d.h"
#include "host/geometry/VyCALGeMatrix3d.h"
#include "host/geometry/Vy_Geo.h"
#include "host/geometry/Vy_RectAngle.h"
#include "host/list/WBArray.h"

class VyExtents;

/// Planar geometry for the detailing modules: distances, angles, slope classes, ordered insertion along a base line,
/// near and far points, intersections, rectangle operations and preview drawing. It works in the XY plane of the
/// drawing, takes points and vectors by value and changes nothing of the caller's but its out-parameters. Lengths
/// are compared strictly against tolerances in the working drawing's unit, taken afresh at every call; searches for
/// a smallest or largest value start from 1e7 and -1e7. No operation reports an error.
///
/// The along distance from a to b over d is (b - a) . d in the XY plane, with d's x and y made unit length.
class VY_API VyGeometryTool {
public:
    VyGeometryTool();

    // The frame, the ranges and the tolerances.
    void setDistanceRange(double minimum, double maximum);
    void setNewBaseDirection(RizuriDA::VyCALGeVector3d direction);
    void setNewBasePoint(RizuriDA::VyCALGePoint3d point);
    /// The range of snapped along distances from the base point that `sortToReference` accepts, measured now.
    void setPointRange(RizuriDA::VyCALGePoint3d p1, RizuriDA::VyCALGePoint3d p2);
    /// A step not above a millionth of the drawing's unit switches snapping off.
    void setSnapRange(double step);
    void setTolerance(double pointTolerance, double vectorTolerance);

    // Distances and angles.
    /// The along distance, or its magnitude when `signedResult` is 0. The z components play no part.
    double getDistanceBetween(RizuriDA::VyCALGePoint3d a, RizuriDA::VyCALGePoint3d b, RizuriDA::VyCALGeVector3d d,
                              int signedResult) const;
    /// The gap between collinear segments, with `kind` 1 to 4 saying which ends it lies between; 0 and kind 0 when
    /// s2 does not lie on s1's line with its end on s1.
    double getDistanceBetween(RizuriDA::VyCALGeLineSeg3d s1, RizuriDA::VyCALGeLineSeg3d s2, int& kind) const;
    /// The length along the arc's circle from p1 to p2: mode 1 the shorter way, mode 2 the way that the arc runs,
    /// any other mode counter-clockwise about the normal.
    double getDistanceBetween(RizuriDA::VyCALGePoint3d p1, RizuriDA::VyCALGePoint3d p2, RizuriDA::VyCALGeCircArc3d arc,
                              int signedResult, int mode) const;
    /// The along distance from p to where a probe from the arc's centre along d (backwards for checkNear) meets
    /// the arc, or else the nearest (checkNear) or farthest of the arc's end points.
    double getDistanceBetween(RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGeCircArc3d arc, RizuriDA::VyCALGeVector3d d,
                              VyCheckType check) const;
    /// Always 0.
    double getDistanceBetween(RizuriDA::VyCALGeCircArc3d a1, RizuriDA::VyCALGeCircArc3d a2, RizuriDA::VyCALGeVector3d d,
                              int mode) const;
    /// From u to w in [0, 2 pi): counter-clockwise seen from +Z when the normal points up, clockwise when it points
    /// down. A normal shorter than a millionth of the unit stands for +Z.
    double getAngleBetween(RizuriDA::VyCALGeVector3d u, RizuriDA::VyCALGeVector3d w, RizuriDA::VyCALGeVector3d normal,
                           double tolerance) const;
    double getAngleBetween(RizuriDA::VyCALGeVector3d u, RizuriDA::VyCALGeVector3d w, double tolerance) const;

    // Folding into half planes; `flipped` is 1 when the direction was reversed.
    double getAngleIntoRightHalf(double angle, int& flipped) const;
    double getAngleIntoUpperHalf(double angle, int& flipped) const;
    double getAnglePositiveIntoRightHalf(double angle, int& flipped) const;
    RizuriDA::VyCALGeVector3d getRightHalfDirection(RizuriDA::VyCALGeVector3d v, RizuriDA::VyCALGeVector3d reference,
                                                    int& flipped) const;
    RizuriDA::VyCALGeVector3d getUpperHalfDirection(RizuriDA::VyCALGeVector3d v, RizuriDA::VyCALGeVector3d reference,
                                                    int& flipped) const;
    /// Folded against +X; `perpendicular` is the direction turned by a quarter counter-clockwise.
    void getRightHalfDirection(RizuriDA::VyCALGeVector3d v, RizuriDA::VyCALGeVector3d& direction,
                               RizuriDA::VyCALGeVector3d& perpendicular) const;
    void getUpperHalfDirection(RizuriDA::VyCALGeVector3d v, RizuriDA::VyCALGeVector3d& direction,
                               RizuriDA::VyCALGeVector3d& perpendicular) const;
    VySlopeType getSlopeDirectionType(RizuriDA::VyCALGeVector3d v, RizuriDA::VyCALGeVector3d reference,
                                      int& flipped) const;
    /// Swaps 1 and 2, 3 and 4, 9 and 10; every other value comes back.
    VyPosition getOppositeSideFrom(VyPosition side) const;

    // Midpoints.
    RizuriDA::VyCALGePoint3d getMidpointBetween(RizuriDA::VyCALGePoint3d p1, RizuriDA::VyCALGePoint3d p2) const;
    /// The arc's own midpoint; the points are not used.
    RizuriDA::VyCALGePoint3d getMidpointBetween(RizuriDA::VyCALGePoint3d p1, RizuriDA::VyCALGePoint3d p2,
                                                RizuriDA::VyCALGeCircArc3d arc) const;
    /// The mean, with the smallest and largest coordinates; (0, 0) with both left as they were for no points.
    RizuriDA::VyCALGePoint2d getMidpointFrom(RizuriDA::WBArray<RizuriDA::VyCALGePoint2d>& points,
                                             RizuriDA::VyCALGePoint2d& minimum,
                                             RizuriDA::VyCALGePoint2d& maximum) const;
    RizuriDA::VyCALGePoint3d getMidpointFrom(RizuriDA::WBArray<RizuriDA::VyCALGePoint3d>& points) const;

    // Far and near points. The list rule takes the point with the largest (smallest) magnitude of its coordinate
    // along d, a tie going to the larger magnitude along d2 when d2 is not null; the arc rule the point farthest
    // (nearest) counter-clockwise along the arc from its start.
    RizuriDA::VyCALGePoint3d getFarPointFrom(RizuriDA::WBArray<RizuriDA::VyCALGePoint3d>& points,
                                             RizuriDA::VyCALGeVector3d d, RizuriDA::VyCALGeVector3d d2) const;
    RizuriDA::VyCALGePoint3d getNearPointFrom(RizuriDA::WBArray<RizuriDA::VyCALGePoint3d>& points,
                                              RizuriDA::VyCALGeVector3d d, RizuriDA::VyCALGeVector3d d2) const;
    RizuriDA::VyCALGePoint3d getFarPointFrom(RizuriDA::WBArray<RizuriDA::VyCALGePoint3d>& points,
                                             RizuriDA::VyCALGeCircArc3d arc, RizuriDA::VyCALGeVector3d d) const;
    RizuriDA::VyCALGePoint3d getNearPointFrom(RizuriDA::WBArray<RizuriDA::VyCALGePoint3d>& points,
                                              RizuriDA::VyCALGeCircArc3d arc, RizuriDA::VyCALGeVector3d d) const;
    /// The corner rule on the extents' bounding rectangle; p for null extents.
    RizuriDA::VyCALGePoint3d getFarPointFrom(VyExtents* extents, RizuriDA::VyCALGePoint3d p,
                                             RizuriDA::VyCALGeVector3d d, RizuriDA::VyCALGeVector3d d2,
                                             int signedResult) const;
    RizuriDA::VyCALGePoint3d getNearPointFrom(VyExtents* extents, RizuriDA::VyCALGePoint3d p,
                                              RizuriDA::VyCALGeVector3d d, RizuriDA::VyCALGeVector3d d2,
                                              int signedResult) const;
    RizuriDA::VyCALGePoint3d getFarPointFrom(VyExtents* extents, RizuriDA::VyCALGePoint3d p,
                                             RizuriDA::VyCALGeVector3d d, int signedResult) const;
    RizuriDA::VyCALGePoint3d getNearPointFrom(VyExtents* extents, RizuriDA::VyCALGePoint3d p,
                                              RizuriDA::VyCALGeVector3d d, int signedResult) const;
    /// The arc rule over the extents' corners; the origin for null extents.
    RizuriDA::VyCALGePoint3d getFarPointFrom(VyExtents* extents, RizuriDA::VyCALGeCircArc3d arc,
                                             RizuriDA::VyCALGeVector3d d) const;
    RizuriDA::VyCALGePoint3d getNearPointFrom(VyExtents* extents, RizuriDA::VyCALGeCircArc3d arc,
                                              RizuriDA::VyCALGeVector3d d) const;
    /// The list rule over the end points of the outline's lines, then of its arcs; p for a null outline.
    RizuriDA::VyCALGePoint3d getFarPointFrom(RizuriDA::Vy_Geo* outline, RizuriDA::VyCALGePoint3d p,
                                             RizuriDA::VyCALGeVector3d d, RizuriDA::VyCALGeVector3d d2) const;
    RizuriDA::VyCALGePoint3d getNearPointFrom(RizuriDA::Vy_Geo* outline, RizuriDA::VyCALGePoint3d p,
                                              RizuriDA::VyCALGeVector3d d, RizuriDA::VyCALGeVector3d d2) const;
    /// The arc rule over the same points; the origin for a null outline.
    RizuriDA::VyCALGePoint3d getFarPointFrom(RizuriDA::Vy_Geo* outline, RizuriDA::VyCALGeCircArc3d arc,
                                             RizuriDA::VyCALGeVector3d d) const;
    RizuriDA::VyCALGePoint3d getNearPointFrom(RizuriDA::Vy_Geo* outline, RizuriDA::VyCALGeCircArc3d arc,
                                              RizuriDA::VyCALGeVector3d d) const;
    /// The farthest (nearest) crossing of the line through p along d with the outline's lines, and that line's ends
    /// ordered along `side`. False, with the outputs untouched, when there is none.
    bool getFarIntersection(RizuriDA::Vy_Geo* outline, RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGeVector3d d,
                            RizuriDA::VyCALGeVector3d side, RizuriDA::VyCALGePoint3d& start,
                            RizuriDA::VyCALGePoint3d& hit, RizuriDA::VyCALGePoint3d& end) const;
    bool getNearIntersection(RizuriDA::Vy_Geo* outline, RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGeVector3d d,
                             RizuriDA::VyCALGeVector3d side, RizuriDA::VyCALGePoint3d& start,
                             RizuriDA::VyCALGePoint3d& hit, RizuriDA::VyCALGePoint3d& end) const;

    // Crossings and gaps.
    /// Up to two distinct crossings of the probe from p along d (a ray of length 1e7 |d|, or the whole line) with
    /// the rectangle's sides (segments, or whole lines), in order along d. Untouched outputs when there is none.
    int getIntersectionPointsFrom(RizuriDA::Vy_RectAngle& rectangle, RizuriDA::VyCALGePoint3d p,
                                  RizuriDA::VyCALGeVector3d d, RizuriDA::VyCALGePoint3d& first,
                                  RizuriDA::VyCALGePoint3d& second, bool sidesUnbounded, bool probeUnbounded) const;
    int getIntersectionPointsFrom(RizuriDA::Vy_RectAngle& rectangle, RizuriDA::VyCALGePoint3d a,
                                  RizuriDA::VyCALGePoint3d b, RizuriDA::VyCALGePoint3d& first,
                                  RizuriDA::VyCALGePoint3d& second, bool sidesUnbounded, bool probeUnbounded) const;
    int64_t getIntersectionPointsFrom(RizuriDA::Vy_Geo* outline, RizuriDA::VyCALGePoint3d p,
                                      RizuriDA::VyCALGeVector3d d,
                                      RizuriDA::WBArray<RizuriDA::VyCALGePoint3d>& crossings) const;
    /// From r1's far side to r2's facing side along d (mode 0, negative when they overlap), to r2's near side
    /// without reversing d (mode 1), or to its far side (mode 2); `side` 13 when r2 lies ahead, 12 behind.
    double getDistanceBetween(RizuriDA::Vy_RectAngle& r1, RizuriDA::Vy_RectAngle& r2, RizuriDA::VyCALGeVector3d d,
                              VyPosition& side, int mode) const;
    /// The same from extents; region extents with a region measure from their region point when asked.
    double getDistanceBetween(VyExtents* extents, RizuriDA::Vy_RectAngle& r, RizuriDA::VyCALGeVector3d d,
                              VyPosition& side, bool useRegion, int mode) const;

    // Rectangles. Out-rectangles may be the same object as the input.
    /// Anchors 1 to 9 put p bottom left, bottom middle, ... top right; any other anchor keeps r's down-left corner.
    void setRectangleExtents(RizuriDA::Vy_RectAngle& r, RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGeVector3d u,
                             double width, RizuriDA::VyCALGeVector3d v, double height, int anchor, bool keepZ) const;
    void setRectangleExtents(RizuriDA::Vy_RectAngle& r, RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGeVector3d u,
                             double width, RizuriDA::VyCALGeVector3d v, double height, VyPosition horizontal,
                             VyPosition vertical, bool keepZ) const;
    void addRectangleExtents(RizuriDA::Vy_RectAngle& a, RizuriDA::Vy_RectAngle& b,
                             RizuriDA::Vy_RectAngle& result) const;
    /// Nothing for null extents.
    void addRectangleExtents(RizuriDA::Vy_RectAngle& a, VyExtents* extents, RizuriDA::Vy_RectAngle& result) const;
    void expandRectangleExtents(RizuriDA::Vy_RectAngle& r, RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGeVector3d d,
                                RizuriDA::Vy_RectAngle& result) const;
    void expandRectangleExtents(RizuriDA::Vy_RectAngle& r, RizuriDA::VyCALGePoint3d p,
                                RizuriDA::Vy_RectAngle& result) const;
    void expandRectangleExtents(RizuriDA::Vy_RectAngle& r, VyPosition which, double a, double b,
                                RizuriDA::Vy_RectAngle& result) const;
    /// The ends of `count` equal divisions of the width (which 9) or of the height.
    void divideRectangleExtents(RizuriDA::Vy_RectAngle& r, VyPosition which, int count,
                                RizuriDA::WBArray<RizuriDA::VyCALGePoint3d>& first,
                                RizuriDA::WBArray<RizuriDA::VyCALGePoint3d>& second) const;
    /// False, with both lists empty, when the spacing gives fewer than two divisions or the count does not fit.
    bool divideRectangleExtents(RizuriDA::Vy_RectAngle& r, VyPosition which, double spacing, int unused,
                                RizuriDA::WBArray<RizuriDA::VyCALGePoint3d>& first,
                                RizuriDA::WBArray<RizuriDA::VyCALGePoint3d>& second) const;
    /// False, with result a copy of a, when the rectangles do not overlap.
    bool intersectRectangleExtents(RizuriDA::Vy_RectAngle& a, RizuriDA::Vy_RectAngle& b,
                                   RizuriDA::Vy_RectAngle& result) const;
    /// Always false.
    bool compareRectangleExtents(RizuriDA::Vy_RectAngle& r, int mode, double a, double b) const;
    RizuriDA::VyCALGePoint3d getRectPoint(RizuriDA::Vy_RectAngle& r, double s, double t) const;
    RizuriDA::VyCALGePoint3d getRectPoint(RizuriDA::Vy_RectAngle& r, VyPosition a, VyPosition b) const;
    void getRectPoints(RizuriDA::Vy_RectAngle& r, VyPosition side, RizuriDA::VyCALGePoint3d& first,
                       RizuriDA::VyCALGePoint3d& second) const;
    VyPosition getRectangleSideFrom(RizuriDA::Vy_RectAngle& r, RizuriDA::VyCALGePoint3d p, VyPosition axis,
                                    VyPosition& where) const;

    // Alignment, corners and containment.
    /// The bounding rectangle of r in the frame u, v, about r's centre.
    void alignRectangleExtents(RizuriDA::Vy_RectAngle& r, RizuriDA::VyCALGeVector3d u, RizuriDA::VyCALGeVector3d v,
                               RizuriDA::Vy_RectAngle& result) const;
    void alignRectangleExtents(RizuriDA::Vy_RectAngle& r, RizuriDA::VyCALGeVector3d u,
                               RizuriDA::Vy_RectAngle& result) const;
    /// The corner farthest (nearest) from p along d; a tie goes to the corner farther along d2 when d2 is not null.
    RizuriDA::VyCALGePoint3d getFarPointFrom(RizuriDA::Vy_RectAngle& rectangle, RizuriDA::VyCALGePoint3d p,
                                             RizuriDA::VyCALGeVector3d d, RizuriDA::VyCALGeVector3d d2,
                                             int signedResult) const;
    RizuriDA::VyCALGePoint3d getNearPointFrom(RizuriDA::Vy_RectAngle& rectangle, RizuriDA::VyCALGePoint3d p,
                                              RizuriDA::VyCALGeVector3d d, RizuriDA::VyCALGeVector3d d2,
                                              int signedResult) const;
    RizuriDA::VyCALGePoint3d getFarPointFrom(RizuriDA::Vy_RectAngle& rectangle, RizuriDA::VyCALGePoint3d p,
                                             RizuriDA::VyCALGeVector3d d, int signedResult) const;
    RizuriDA::VyCALGePoint3d getNearPointFrom(RizuriDA::Vy_RectAngle& rectangle, RizuriDA::VyCALGePoint3d p,
                                              RizuriDA::VyCALGeVector3d d, int signedResult) const;
    /// Inside or on the border within a millionth of the unit.
    bool checkInside(RizuriDA::VyCALGePoint3d p, RizuriDA::Vy_RectAngle& rectangle) const;

    // The base line, neighbours, lines and projections.
    /// Inserts p, moved onto the base line at its snapped distance, so that the list stays ordered along the base
    /// direction from its first entry. `index` is -2 when p is refused, -1 when appended, else where it went.
    bool sortToReference(RizuriDA::VyCALGePoint3d p, RizuriDA::WBArray<RizuriDA::VyCALGePoint3d>& list, int& index,
                         bool rejectDuplicates, bool testPointRange, bool testDistanceRange, bool keepZ);
    /// Bit 1: a point following p along d was found; bit 2: one preceding it.
    int getNeighbourPoints(RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGeVector3d d,
                           RizuriDA::WBArray<RizuriDA::VyCALGePoint3d>& points, RizuriDA::VyCALGePoint3d& before,
                           RizuriDA::VyCALGePoint3d& after) const;
    /// Merges b into a when it lies on a's line: r1-r2 spans the result, `kind` 1 to 6 says how b lay.
    bool addLine(RizuriDA::VyCALGePoint3d a1, RizuriDA::VyCALGePoint3d a2, RizuriDA::VyCALGePoint3d b1,
                 RizuriDA::VyCALGePoint3d b2, RizuriDA::VyCALGePoint3d& r1, RizuriDA::VyCALGePoint3d& r2,
                 int& kind) const;
    /// The points whose perpendicular meets the outline's line number `line` first (-1: none).
    bool assignToLine(RizuriDA::WBArray<RizuriDA::VyCALGePoint3d>& points, RizuriDA::Vy_Geo* outline, int line,
                      RizuriDA::WBArray<RizuriDA::VyCALGePoint3d>& result) const;
    /// Whether p lies between a and b along d; `position` 12 before, 13 beyond, else 19 or 20 for the nearer end.
    bool checkInside(RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGeVector3d d, RizuriDA::VyCALGePoint3d a,
                     RizuriDA::VyCALGePoint3d b, VyPosition& position) const;
    RizuriDA::VyCALGePoint3d getNearestViewPoint(RizuriDA::VyCALGePlane plane, RizuriDA::VyCALGePoint3d p1,
                                                 RizuriDA::VyCALGePoint3d p2, int& side, int& which) const;
    /// `out` is p when the result is false.
    bool getProjectionToPlane(RizuriDA::VyCALGePoint3d& out, RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGePlane plane,
                              RizuriDA::VyCALGeVector3d d) const;
    bool getProjectionToPlane(RizuriDA::VyCALGePoint3d& out, RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGePlane plane,
                              RizuriDA::VyCALGeCircArc3d arc, VyCheckType check) const;

    // Previews in the drawing; the ids of the new elements are appended in drawing order.
    void draw(RizuriDA::WBArray<RizuriDA::VyCALDbObjectId>& ids, RizuriDA::Vy_RectAngle& r, int colour, double mark,
              bool cross) const;
    void draw(RizuriDA::WBArray<RizuriDA::VyCALDbObjectId>& ids, VyExtents* extents, int colour, double mark,
              bool cross) const;
    void draw(RizuriDA::WBArray<RizuriDA::VyCALDbObjectId>& ids, RizuriDA::VyCALGePoint3d p, double width,
              double height, int colour, bool cross) const;
    void draw(RizuriDA::Vy_RectAngle& r, int colour, double mark, bool cross) const;
    void draw(VyExtents* extents, int colour, double mark, bool cross) const;
    void draw(RizuriDA::VyCALGePoint3d p, double width, double height, int colour, bool cross) const;

private:
    enum class Pick { Far, Near };
    RizuriDA::VyCALGePoint3d listRule(RizuriDA::WBArray<RizuriDA::VyCALGePoint3d>& points, RizuriDA::VyCALGeVector3d d,
                                      RizuriDA::VyCALGeVector3d d2, Pick pick) const;
    RizuriDA::VyCALGePoint3d arcRule(RizuriDA::WBArray<RizuriDA::VyCALGePoint3d>& points,
                                     RizuriDA::VyCALGeCircArc3d arc, Pick pick) const;
    RizuriDA::VyCALGePoint3d cornerRule(RizuriDA::Vy_RectAngle& rectangle, RizuriDA::VyCALGePoint3d p,
                                        RizuriDA::VyCALGeVector3d d, RizuriDA::VyCALGeVector3d d2, int signedResult,
                                        Pick pick) const;
    bool crossingOnOutline(RizuriDA::Vy_Geo* outline, RizuriDA::VyCALGePoint3d p, RizuriDA::VyCALGeVector3d d,
                           RizuriDA::VyCALGeVector3d side, RizuriDA::VyCALGePoint3d& start,
                           RizuriDA::VyCALGePoint3d& hit, RizuriDA::VyCALGePoint3d& end, Pick pick) const;
    void drawRectangle(RizuriDA::WBArray<RizuriDA::VyCALDbObjectId>& ids, const RizuriDA::Vy_RectAngle& r, int colour,
                       double mark, bool cross) const;

    double m_distanceMinimum = 0;
    double m_distanceMaximum = 0;
    RizuriDA::VyCALGeVector3d m_baseDirection{1, 0, 0};
    RizuriDA::VyCALGePoint3d m_basePoint;
    double m_pointMinimum = -10000000;
    double m_pointMaximum = 10000000;
    RizuriDA::VyCALGeTol m_tolerance;
    VyValueTool m_snap;
};

/// The tolerance that normalises every vector of the geometry tools, built when the library is loaded.
VY_API const RizuriDA::VyCALGeTol& defaultGeometryTolerance();
