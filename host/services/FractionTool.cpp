/*
 * Turns numbers into display text, either as a fraction rounded to a power-of-two denominator or
 * as a decimal, and rewrites a plain decimal text as a fraction. Both ways to a fraction go
 * through fractionText.
 */
#include "host/services/FractionTool.h"

#include "host/services/NumberTexts.h"

#include <climits>
#include <cmath>
#include <cwctype>
#include <numeric>

namespace RizuriDA {

namespace {

constexpr int FinestDenominator = 64;

/// Nothing when the magnitude is too large to count in sixty-fourths.
bool fractionText(double value, int denominator, CString& text, int32_t& whole) {
    const double magnitude = std::abs(value);
    // Rounding the total count lets a fraction carry into the units: 1.999 in sixty-fourths is 128
    // steps, hence "2". For -2.375 in sixteenths, 38 steps give 2 units and 6/16, shown as "-2
    // 3/8".
    const double steps = std::round(magnitude * denominator);
    // Written as a negation so that NaN is refused too.
    if (!(steps < INT_MAX))
        return false;
    const int count = static_cast<int>(steps);
    const int units = count / denominator, numerator = count % denominator;
    const int common = std::gcd(numerator, denominator);
    // A negative value that rounds to zero gets no minus sign.
    text = value < 0 && count > 0 ? L"-" : L"";
    if (units > 0 || numerator == 0)
        text += CString::formatted(L"%d", units);
    if (numerator > 0)
        text += CString::formatted(units > 0 ? L" %d/%d" : L"%d/%d", numerator / common, denominator / common);
    whole = value < 0 ? -units : units;
    return true;
}

} // namespace

bool VyFractionTool::convert(double value, bool inUnits, const VyConvertStyle& style, VyConvertResult& result) const {
    if (!std::isfinite(value))
        return false;
    const double shown = inUnits ? value / getDimensionTol(1.0) : value;
    VyConvertResult converted;
    if (style.format == FractionFormat) {
        // The accuracy is a power of two: 3 means eighths, and 6 or more means sixty-fourths.
        const int denominator = 1 << std::clamp(style.accuracy, 0, 6);
        if (!fractionText(shown, denominator, converted.text, converted.whole))
            return false;
        converted.stacked = converted.text.Find(L'/') >= 0;
        if (style.withSign && value > 0)
            converted.text = L"+" + converted.text;
    } else {
        if (inUnits)
            vy_ftoa(value, converted.text, style.accuracy, style.withSign);
        else
            vy_ftoa_unconv(value, converted.text, style.accuracy, style.withSign);
        converted.stacked = converted.text.Find(L'/') >= 0;
        converted.whole = std::abs(shown) < INT_MAX ? static_cast<int32_t>(std::trunc(shown)) : 0;
    }
    // The caller's result stays unchanged when the conversion fails.
    result = converted;
    return true;
}

// Answers the text exactly as given, blanks included, unless it consists of digits, points, commas
// and a leading sign, with at least one digit.
CString VyFractionTool::getFractionString(const CString& text) const {
    CString trimmed = text;
    trimmed.Trim();
    bool digits = false;
    for (int k = 0; k < trimmed.GetLength(); ++k) {
        const wchar_t c = trimmed[k];
        if (std::iswdigit(c))
            digits = true;
        else if (!(c == L'.' || c == L',' || (k == 0 && (c == L'-' || c == L'+'))))
            return text;
    }
    CString fraction;
    int32_t whole = 0;
    if (!digits || !fractionText(vy_atof_unconv(trimmed), FinestDenominator, fraction, whole))
        return text;
    return fraction;
}

} // namespace RizuriDA
