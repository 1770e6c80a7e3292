#include "host/services/ValueTexts.h"

#include "host/services/NumberTexts.h"
#include "host/services/Vy_Global.h"

namespace RizuriDA {

namespace {

constexpr int AngleDecimals = -4;
constexpr int OtherDecimals = -6;

} // namespace

CString vy_length2String(double value) {
    CString text;
    vy_ftoa(value, text, _VyGlobal->getAccuracyLength());
    return text;
}

CString vy_angle2String(double value) {
    CString text;
    vy_ftoa_unconv(value, text, AngleDecimals);
    return text;
}

CString vy_other2String(double value, bool convert) {
    CString text;
    if (convert)
        vy_ftoa(value, text, OtherDecimals);
    else
        vy_ftoa_unconv(value, text, OtherDecimals);
    return text;
}

} // namespace RizuriDA
