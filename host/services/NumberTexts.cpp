#include "host/services/NumberTexts.h"

#include "platform/core/Encoding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace RizuriDA {

namespace {

constexpr int MaxDecimals = 60;
constexpr int LongestNumber = 400; // the widest double has 309 digits, the smallest 324 decimals
constexpr int InchesPerFoot = 12;
constexpr int FinestFraction = 64;

CString decimalText(double magnitude, int accuracy) {
    char buffer[LongestNumber];
    const int decimals = std::abs(std::clamp(accuracy, -MaxDecimals, MaxDecimals));
    const auto result = accuracy == FullAccuracy
                            ? std::to_chars(buffer, std::end(buffer), magnitude, std::chars_format::fixed)
                            : std::to_chars(buffer, std::end(buffer), magnitude, std::chars_format::fixed, decimals);
    CString text = decodeText({buffer, result.ptr});
    if (accuracy < FullAccuracy)
        text.TrimRight(L"0").TrimRight(L".");
    return text;
}

CString imperialText(double inches, int accuracy) {
    const double steps = std::round(inches * FinestFraction);
    if (!(steps < INT_MAX) || std::abs(inches * FinestFraction - steps) > 1e-9)
        return decimalText(inches, accuracy) + L'"';

    const int whole = static_cast<int>(steps) / FinestFraction;
    const int numerator = static_cast<int>(steps) % FinestFraction;
    const int common = std::gcd(numerator, FinestFraction);
    CString text;
    if (whole >= InchesPerFoot)
        text.Format(L"%d'-", whole / InchesPerFoot);
    if (whole > 0 || numerator == 0)
        text += CString::formatted(L"%d%s", whole % InchesPerFoot, numerator > 0 ? L" " : L"");
    if (numerator > 0)
        text += CString::formatted(L"%d/%d", numerator / common, FinestFraction / common);
    return text + L'"';
}

CString withSignOf(double value, const CString& magnitude, bool withPlus) {
    const bool showsZero = std::isfinite(value) && magnitude.FindOneOf(L"123456789") < 0;
    return (showsZero ? L"" : value < 0 ? L"-" : withPlus ? L"+" : L"") + magnitude;
}

// Dividing by the unit leaves noise in the last digits, which would show as 12.700000000000001.
double withoutNoise(double value) {
    char buffer[LongestNumber];
    const auto result = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific, 14);
    std::from_chars(buffer, result.ptr, value);
    return value;
}

class NumberReader {
public:
    explicit NumberReader(const CString& text) : m_text(encodeText(text)), m_next(m_text.c_str()) {
        std::ranges::replace(m_text, ',', '.');
    }

    double sign() { return skip('-') ? -1 : (skip('+'), 1); }

    double number() {
        skipBlanks();
        double value = 0;
        if (*m_next == '.' || (*m_next >= '0' && *m_next <= '9'))
            m_next = std::from_chars(m_next, m_text.c_str() + m_text.size(), value).ptr;
        return value;
    }

    double feetAndInches() {
        double feet = 0;
        double inches = number();
        if (skip('\'')) {
            skip('-');
            feet = std::exchange(inches, number());
        }
        if (skip('/'))
            inches = over(inches);
        else if (const double numerator = (skip('-'), number()); skip('/'))
            inches += over(numerator);
        return feet * InchesPerFoot + inches;
    }

private:
    double over(double numerator) {
        const double denominator = number();
        return denominator > 0 ? numerator / denominator : 0;
    }
    void skipBlanks() {
        while (*m_next == ' ' || *m_next == '\t')
            ++m_next;
    }
    bool skip(char expected) {
        skipBlanks();
        const bool found = *m_next == expected;
        m_next += found;
        return found;
    }

    std::string m_text;
    const char* m_next;
};

} // namespace

void vy_ftoa(double value, CString& text, int accuracy, bool withSign, const ZepModelRef* model) {
    const ZepModelRef& drawing = model ? *model : *VyWorkingDatabase();
    const double shown = std::abs(drawing.unit == 1 ? value : withoutNoise(value / drawing.unit));
    const bool isMetric = drawing.dimensionSystem == Nalu::Metric;
    text = withSignOf(value, isMetric ? decimalText(shown, accuracy) : imperialText(shown, accuracy), withSign);
}

void vy_ftoa_unconv(double value, CString& text, int accuracy, bool withSign, const ZepModelRef*) {
    text = withSignOf(value, decimalText(std::abs(value), accuracy), withSign);
}

void vy_itoa(int value, CString& text, bool withSign) {
    text.Format(withSign && value > 0 ? L"+%d" : L"%d", value);
}

double vy_atof(const CString& text) {
    NumberReader reader(text);
    const double sign = reader.sign();
    return sign * getDimensionTol(getDimensionSystem() == Nalu::Metric ? reader.number() : reader.feetAndInches());
}

double vy_atof_unconv(const CString& text) {
    NumberReader reader(text);
    const double sign = reader.sign();
    return sign * reader.number();
}

} // namespace RizuriDA
