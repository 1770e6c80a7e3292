#pragma once
// Lengths, angles and other numbers as the application shows them in its fields.

#include "host/Export.h"
#include "platform/core/CString.h"

namespace RizuriDA {

/// A length in the drawing's units, with the length accuracy of the global settings.
VY_HOST_API CString vy_length2String(double value);
/// An angle in degrees, not converted, with at most four decimals.
VY_HOST_API CString vy_angle2String(double value);
/// A number with as many decimals as it needs, converted to the drawing's units when `convert` is set.
VY_HOST_API CString vy_other2String(double value, bool convert);

} // namespace RizuriDA
