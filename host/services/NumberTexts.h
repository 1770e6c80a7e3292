#pragma once
// Numbers as text and back, with a decimal point whatever the locale.
//
// An `accuracy` from 0 up is the exact number of decimals; -1 gives as many as the value needs; below that, -n gives
// at most n and drops trailing zeros. `withSign` puts "+" before a positive number.

#include "host/drawing/WorkingDrawing.h"
#include "platform/core/CString.h"

namespace RizuriDA {

inline constexpr int FullAccuracy = -1;

/// A length in drawing units as millimetres or, in an imperial drawing, as 1'-2 1/2" (as 14.37" when it is no whole
/// number of sixty-fourths). A null `model` is the working drawing.
VY_HOST_API void vy_ftoa(double value, CString& text, int accuracy, bool withSign = false,
                         const ZepModelRef* model = nullptr);
VY_HOST_API void vy_ftoa_unconv(double value, CString& text, int accuracy, bool withSign = false,
                                const ZepModelRef* model = nullptr);
VY_HOST_API void vy_itoa(int value, CString& text, bool withSign = false);

/// Both read the number at the start of the text, with a point or a comma, and answer 0 when there is none.
VY_HOST_API double vy_atof(const CString& text);
VY_HOST_API double vy_atof_unconv(const CString& text);

} // namespace RizuriDA
