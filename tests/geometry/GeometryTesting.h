/*
 * Supplies the geometry tests with a double pi, an upright box built from its four sides, and
 * comparisons within a tolerance. These return a googletest AssertionResult, so a failed
 * EXPECT_TRUE prints both points; the one for rectangles hands its corners to the one for points.
 */
#pragma once

#include "geometry/VyGeometryTool.h"
#include "host/drawing/WorkingDrawing.h"
#include "tests/support/HostTest.h"

#include <numbers>

inline constexpr double Pi = std::numbers::pi;

using RizuriDA::Vy_RectAngle;
using RizuriDA::VyCALGeCircArc3d;
using RizuriDA::VyCALGePoint3d;
using RizuriDA::VyCALGeVector3d;
using RizuriDA::WBArray;

inline testing::AssertionResult closeTo(const VyCALGePoint3d& actual, const VyCALGePoint3d& expected,
                                        double within = 1e-9) {
    /* A distance equal to the tolerance passes; a NaN distance compares false and so fails. */
    if (actual.distanceTo(expected) <= within)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not "
                                       << testing::PrintToString(expected);
}

inline testing::AssertionResult closeTo(const Vy_RectAngle& actual, const Vy_RectAngle& expected,
                                        double within = 1e-9) {
    /* The first corner that differs ends the loop, and its message is the one returned. */
    for (auto get : {&Vy_RectAngle::getDownLeft, &Vy_RectAngle::getDownRight, &Vy_RectAngle::getTopLeft,
                     &Vy_RectAngle::getTopRight})
        if (auto result = closeTo((actual.*get)(), (expected.*get)(), within); !result)
            return result;
    return testing::AssertionSuccess();
}

inline Vy_RectAngle box(double left, double bottom, double right, double top) {
    return Vy_RectAngle::upright(left, bottom, right, top);
}
