#pragma once
// The enumerations of the geometry tools and the extents.

#include <cstdint>

/// Sides, axes and relative positions. Of radial extents, 1 and 2 are the end and the start edge, 3 and 4 the first
/// and the second arc, 9 the angular and 10 the radial direction.
enum VyPosition : int32_t {
    posBoth = 0,       ///< along both directions
    posRight = 1,      ///< the right side, towards +u
    posLeft = 2,       ///< the left side, towards -u
    posBottom = 3,     ///< the bottom side, towards -v
    posTop = 4,        ///< the top side, towards +v
    posHorizontal = 9, ///< the width, along u
    posVertical = 10,  ///< the height, along v
    posMiddle = 11,    ///< no offset from the middle
    posBefore = 12,    ///< behind, or before the start
    posAfter = 13,     ///< ahead, or past the end
    posWithin = 14,    ///< not beyond the side found, or on an arc
    posBeyond = 15,    ///< beyond the side found
    posAround = 16,    ///< all round, as the middle when a rectangle grows
    posInsideNearFirst = 19,
    posInsideNearSecond = 20,
    posNone = 23, ///< no direction
};

enum VyExtentsType : int32_t {
    extentsLinear = 5,
    extentsRadial = 6,
};

/// The slope of a direction against a reference, folded into the right half. "Near" means nearer the reference than
/// the threshold 0.707, "at" within a millionth of it, "far" beyond it.
enum VySlopeType : int32_t {
    slopeAlong = 1,
    slopeSquare = 2,
    slopeCounterClockwiseNear = 3,
    slopeCounterClockwiseAt = 4,
    slopeCounterClockwiseFar = 5,
    slopeClockwiseNear = 6,
    slopeClockwiseAt = 7,
    slopeClockwiseFar = 8,
};

/// The kind of a check, and the state of a region.
enum VyCheckType : int32_t {
    checkNone = 0,     ///< region: normal
    checkNear = 1,     ///< probe backwards and take the smallest
    checkFar = 2,      ///< probe forwards and take the largest
    checkFlipped = 30, ///< region: the notch has moved to a neighbouring corner
    checkDropped = 34, ///< region: a point beyond the notched corner removed it
};
