#pragma once
// Numbers as the application shows them in dimensions: decimals, or whole numbers with a fraction.

#include "host/Export.h"
#include "platform/core/CString.h"

#include <cstdint>

namespace RizuriDA {

/// What a value stands for when it is turned into text.
enum VyValueType : int {
    valuePlain = 0,      ///< a number without a unit
    valueLength = 1,     ///< a length in drawing units
    valueAngle = 2,      ///< an angle in degrees
    valueCoordinate = 3, ///< a coordinate in drawing units
    valueFraction = 4,   ///< a number shown with a fraction
};

struct VyConvertStyle {
    /// How the number is written: FractionFormat for a whole number and a fraction, anything else for decimals.
    int32_t format = 0;
    /// Decimals of a decimal text; the finest fraction is 1 / 2^accuracy, at most 1/64.
    int32_t accuracy = 2;
    bool withSign = false;
};
inline constexpr int32_t FractionFormat = -3;

struct VyConvertResult {
    CString text;
    /// The text holds a fraction, which is shown stacked.
    uint8_t stacked = 0;
    /// The whole part of the value as shown, toward zero.
    int32_t whole = 0;
};

class VY_HOST_API VyFractionTool {
public:
    /// False, with the result untouched, for a value that is not finite. With `inUnits` the value is a length in
    /// drawing units and is shown as the drawing shows lengths.
    bool convert(double value, bool inUnits, const VyConvertStyle& style, VyConvertResult& result) const;
    /// A decimal number as a whole number and a fraction of sixty-fourths at most, as 2 1/2; any other text comes
    /// back unchanged.
    CString getFractionString(const CString& text) const;
};

} // namespace RizuriDA
