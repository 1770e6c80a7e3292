/*
 * Rounds lengths to multiples of m_base and adds helpers for bits, number texts, text splitting
 * and paths. The snap methods first ask snapsOff, then take a candidate from nearestMultiple, move
 * it by one step where the direction or the tolerances demand it, and pass result and value
 * through accumulated, which keeps the running length error. Base and tolerances must therefore be
 * set before snapping. The helpers below the snapping code are const and touch none of that state.
 */
#include "base/VyValueTool.h"

#include "base/TrimmedText.h"
#include "host/services/NumberTexts.h"

#include <climits>
#include <cmath>

using namespace RizuriDA;

namespace {

constexpr int BitCount = 32;

// Shifting a 32-bit value by a negative count or by 32 and more is undefined in C++, so the bit
// methods ask this before they shift.
bool isBit(int bit) {
    return bit >= 0 && bit < BitCount;
}

} // namespace

VyValueTool::VyValueTool() : m_base(getDimensionTol(1.0)) {}

VyValueTool::VyValueTool(double base) : m_base(base) {}

// snapsOff compares m_base with this result by ==, so setNewBase has to store exactly this value
// and not a rounded or copied literal.
double VyValueTool::minimumStep() {
    return getDimensionTol(1e-6);
}

void VyValueTool::setNewBase(double base) {
    // m_base is the divisor in nearestMultiple, so zero and negative steps must not get through. A
    // NaN fails the comparison too and ends as the minimum step.
    m_base = base > minimumStep() ? base : minimumStep();
}

void VyValueTool::setSingleTolerance(double lower, double upper) {
    m_lowerTolerance = lower;
    m_upperTolerance = upper;
}

void VyValueTool::setDoubleTolerance(double lower, double upper) {
    setSingleTolerance(2 * lower, 2 * upper);
}

// The differences keep their sign and can cancel out: with base 5, 13 snaps to 15 and adds 2, then
// 12 snaps to 10 and adds -2, which leaves 0.
double VyValueTool::accumulated(double result, double value, int accumulate) {
    if (accumulate)
        m_lengthError += result - value;
    return result;
}

// Near the largest double a multiple may lie beyond it. A finite value then never snaps to infinity: it snaps to
// the next multiple that can be represented in the direction asked for, or stays as it is where there is none; where
// the step is smaller than the spacing of the doubles there, every multiple rounds to the value itself.

double VyValueTool::getNearest(double value, int accumulate) {
    if (snapsOff())
        return value;
    double result = nearestMultiple(value);
    // nearestMultiple overflowed although the value is finite. The value is handed back, so
    // callers of getNearest cannot tell this case from an exact multiple by the result alone.
    if (!std::isfinite(result) && std::isfinite(value))
        result = value;
    return accumulated(result, value, accumulate);
}

// Works on the absolute value and puts the sign back at the end, so both signs round alike. With
// base 5, 12.5 gives 2 whole steps and the fraction 0.5, hence 10 + 5 = 15, and -12.5 gives -15.
double VyValueTool::nearestMultiple(double value) {
    double whole = 0;
    m_lastFraction = std::modf(std::abs(value) / m_base, &whole);
    double result = whole * m_base;
    if (m_lastFraction >= 0.5)
        result += m_base; // a half rounds away from zero
    return value < 0 ? -result : result;
}

double VyValueTool::multipleTowardZero(double value) const {
    const double result = std::trunc(std::abs(value) / m_base) * m_base;
    // The quotient itself can overflow when the base is below 1, so the check covers the division
    // as well as the product.
    if (!std::isfinite(result))
        return value;
    return value < 0 ? -result : result;
}

// Lower and upper are the floor and the ceiling among the multiples, for negative values too.
double VyValueTool::getNearestLower(double value, int accumulate) {
    if (snapsOff())
        return value;
    // The 0 keeps getNearest from adding to the length error; the final result is accounted for
    // once, at the end. With base 5, 13 first gives 15 and steps down to 10, while -12 gives -10
    // and steps down to -15.
    double result = getNearest(value, 0);
    if (result > value)
        result -= m_base;
    else if (value > 0 && result == value && !std::isfinite(nearestMultiple(value)))
        result = multipleTowardZero(value); // the nearest multiple lay beyond reach above
    // Taking off one step can itself pass the largest negative double, so the finite check is
    // needed again here.
    if (!std::isfinite(result) && std::isfinite(value))
        result = value;
    return accumulated(result, value, accumulate);
}

// Mirror of getNearestLower: with base 5, 12 first gives 10 and steps up to 15, while -13 gives
// -15 and steps up to -10.
double VyValueTool::getNearestUpper(double value, int accumulate) {
    if (snapsOff())
        return value;
    double result = getNearest(value, 0);
    if (result < value)
        result += m_base;
    else if (value < 0 && result == value && !std::isfinite(nearestMultiple(value)))
        result = multipleTowardZero(value); // the nearest multiple lay beyond reach below
    if (!std::isfinite(result) && std::isfinite(value))
        result = value;
    return accumulated(result, value, accumulate);
}

// Tries the nearest multiple and, if that lies outside the tolerance on its side, the neighbour on
// the other side of the value. With base 5, lower tolerance 1 and upper 3, the value 12 allows 11
// to 15: 10 is too low, so 15 is taken. With upper tolerance 2 the limit is 14, 15 fails as well,
// and 12 comes back with m_error 1.
double VyValueTool::getNearestInside(double value, int accumulate) {
    if (snapsOff())
        return value;
    m_error = 0;
    const double high = value + m_upperTolerance, low = value - m_lowerTolerance;
    double result = nearestMultiple(value);
    if (!std::isfinite(result) && std::isfinite(value)) {
        // Beyond reach, the multiple on the side of zero is the only one left to try.
        result = multipleTowardZero(value);
        if (result != value && (low > result || result > high)) {
            result = value;
            m_error = 1;
        }
        return accumulated(result, value, accumulate);
    }
    if (result < value && low > result) {
        result += m_base;
        if (result > high) {
            result = value;
            m_error = 1;
        }
    } else if (result > value && result > high) {
        result -= m_base;
        if (low > result) {
            result = value;
            m_error = 1;
        }
    }
    return accumulated(result, value, accumulate);
}

bool VyValueTool::getBit(unsigned value, int bit) const {
    return isBit(bit) && (value >> bit & 1u);
}

void VyValueTool::setBit(unsigned& value, int bit, int on) const {
    if (!isBit(bit))
        return;
    if (on)
        value |= 1u << bit;
    else
        value &= ~(1u << bit);
}

void VyValueTool::setBit(unsigned& value, int bit, bool on) const {
    // The cast selects the int overload; without it this method would call itself without end.
    setBit(value, bit, static_cast<int>(on));
}

bool VyValueTool::flipBit(unsigned& value, int bit) const {
    if (!isBit(bit))
        return false;
    const bool was = getBit(value, bit);
    value ^= 1u << bit;
    return was;
}

// The sign is taken off before padding so that the zeros land between it and the digits: -7 with
// width 3 becomes "7", "007" and then "-007".
CString VyValueTool::getStringFrom(int value, int width) const {
    CString text = CString::formatted(L"%d", value);
    text.Trim();
    if (width < 1)
        return text;
    const bool negative = text[0] == L'-';
    if (negative)
        text.Delete(0);
    if (width > text.GetLength())
        text = CString(L'0', width - text.GetLength()) + text;
    return negative ? L"-" + text : text;
}

// Without conversion the text is rebuilt in steps: sign off, decimals filled up, zeros in front,
// sign back on. "-1.5" with 3 decimals and width 8 has length 4 and one decimal, so two zeros make
// "1.500" and length 6; two more in front give "001.500" and finally "-001.500".
CString VyValueTool::getStringFrom(double value, int decimals, bool converted, int width) const {
    CString text;
    if (converted) {
        vy_ftoa(value, text, decimals);
        return text;
    }
    vy_ftoa_unconv(value, text, decimals);
    text.Trim();
    int length = text.GetLength();
    const bool negative = text[0] == L'-';
    if (negative)
        text.Delete(0);
    int missing = 0;
    const int point = text.Find(L'.');
    if (point < 0) {
        text += L'.';
        missing = decimals;
        ++length;
    } else {
        // The length still counts a sign that was taken off.
        const int after = length - point - 1 - (negative ? 1 : 0);
        missing = decimals - after;
        // A text such as ".5" gets its leading zero, and length must grow with it because the
        // padding below relies on it.
        if (point == 0) {
            text = L"0" + text;
            ++length;
        }
    }
    if (missing > 0) {
        text += CString(L'0', missing);
        length += missing;
    }
    if (width > 0 && width > length)
        text = CString(L'0', width - length) + text;
    if (negative)
        text = L"-" + text;
    // With 0 decimals the point added above has nothing behind it and is dropped again, so 5 goes
    // through "5." back to "5".
    if (text.Right(1) == L".")
        text.Delete(text.GetLength() - 1);
    return text;
}

CString VyValueTool::getStringFrom(VyCALGeVector3d vector, int decimals, CString separator, bool converted,
                                   int width) const {
    return getStringFrom(vector.x, decimals, converted, width) + separator +
           getStringFrom(vector.y, decimals, converted, width) + separator +
           getStringFrom(vector.z, decimals, converted, width);
}

CString VyValueTool::getStringFrom(double value, int& number, VyValueType type, VyConvertStyle style,
                                   bool markup) const {
    number = 0;
    const bool inUnits = type == valueLength || type == valueCoordinate;
    // style is a copy, so forcing the format here leaves the caller's style as it was.
    if (type == valueFraction)
        style.format = FractionFormat;
    VyConvertResult result;
    if (!VyFractionTool().convert(value, inUnits, style, result))
        return L"";
    number = result.whole;
    if (!markup)
        return result.text;
    return result.stacked ? CString::formatted(L"%s%s%s", L"%349%", result.text, L"%350%")
                          : CString::formatted(L"%s%s%s", L"%347%", result.text, L"%348%");
}

CString VyValueTool::getFractionString(const CString& text) const {
    return VyFractionTool().getFractionString(text);
}

CString VyValueTool::getSizedString(CString& text, int width, wchar_t fill, bool fillLeft) const {
    return sizedText(text, width, fill, fillLeft);
}

// "Wall12b" gives the prefix "Wall", the number 12 and the suffix "b". Without a digit the whole
// text ends up in prefix and the result is -1.
int VyValueTool::getNumericPartFrom(const CString& text, CString& prefix, CString& suffix) const {
    prefix.Empty();
    suffix.Empty();
    if (text.IsEmpty())
        return -1;
    long long number = 0;
    bool any = false;
    for (int k = 0; k < text.GetLength(); ++k) {
        const wchar_t c = text[k];
        const bool digit = c >= L'0' && c <= L'9';
        if (!digit && any) {
            suffix = text.Mid(k);
            break;
        }
        if (!digit) {
            prefix += c;
            continue;
        }
        any = true;
        // Capping after each digit keeps the next number * 10 within long long, however long the
        // run of digits is; a larger number answers INT_MAX.
        number = std::min<long long>(number * 10 + (c - L'0'), INT_MAX);
    }
    return any ? static_cast<int>(number) : -1;
}

bool VyValueTool::split(CString text, wchar_t separator, CString& left, CString& right) const {
    return splitAt(text, text.Find(separator), left, right);
}

bool VyValueTool::splitReverse(CString text, wchar_t separator, CString& left, CString& right) const {
    return splitAt(text, text.ReverseFind(separator), left, right);
}

// The text left when no further split succeeds becomes the last item, so the list is never empty:
// an empty text gives one empty item and the answer false.
bool VyValueTool::splitList(CString text, wchar_t separator, CStringList& list) const {
    list.RemoveAll();
    CString rest = text;
    bool any = false;
    for (bool last = false; !last;) {
        CString item, right;
        if (split(rest, separator, item, right)) {
            rest = right;
        } else {
            item = rest;
            last = true;
        }
        any = any || !item.IsEmpty();
        list.AddTail(item);
    }
    return any;
}

bool VyValueTool::splitPath(CString path, CString& folder, CString& name, CString& extension) const {
    folder.Empty();
    name.Empty();
    extension.Empty();
    CString rest = path;
    // A point counts only behind the last backslash. In "C:\v1.2\plan" the point belongs to the
    // folder, so there is no extension.
    if (path.ReverseFind(L'.') > path.ReverseFind(L'\\')) {
        CString left;
        splitReverse(path, L'.', left, extension);
        rest = left;
    }
    CString left, right;
    // The extension is already stored at this point: "plan.dxf" answers false with folder and name
    // empty but extension "dxf".
    if (!splitReverse(rest, L'\\', left, right))
        return false;
    folder = left;
    name = right;
    return true;
}

// With "N" to be replaced by "7", "W$(Xa,-N)E" becomes "W-7E": the group's frame and label go, its
// content stays. An empty replacement gives "WE".
void VyValueTool::replace(CString& text, CString find, CString& replacement) const {
    static const wchar_t Marker[] = L"$(X";
    constexpr int MarkerLength = 3;
    const int first = text.Find(find);
    if (first < 0 || find.IsEmpty())
        return;
    auto plain = [&] { text.Replace(find, replacement); };
    const int firstMarker = text.Find(Marker);
    if (firstMarker <= 0)
        return plain();
    int marker = -1;
    // Walks on to the last marker before the first occurrence, the only one whose group is
    // examined.
    for (int m = firstMarker; m >= 0 && m < first; m = text.Find(Marker, m + MarkerLength))
        marker = m;
    if (marker < 0)
        return plain();
    int end = -1;
    // Counting the brackets lets the group contain bracket pairs of its own; the group ends where
    // the count that starts at 1 falls to 0.
    for (int k = marker + MarkerLength, depth = 1; k < text.GetLength(); ++k) {
        depth += text[k] == L'(' ? 1 : text[k] == L')' ? -1 : 0;
        if (depth == 0) {
            end = k;
            break;
        }
    }
    // Either the group closes before the occurrence or it has no closing bracket and end is still
    // -1; in both cases it does not hold the occurrence.
    if (end <= first)
        return plain();
    const CString left = text.Left(marker), right = text.Mid(end + 1);
    if (replacement.IsEmpty()) {
        text = left + right;
        return;
    }
    CString inner = text.Mid(marker, end - marker);
    if (const int comma = inner.Find(L','); comma >= 0)
        inner = inner.Mid(comma + 1);
    inner.Replace(find, replacement);
    text = left + inner + right;
}

CString VyValueTool::replacePath(CString path, CString oldFolder, CString newFolder, bool ignoreCase) const {
    CString result = path;
    if (oldFolder.IsEmpty())
        return result;
    if (ignoreCase) {
        result.MakeLower();
        oldFolder.MakeLower();
    }
    const int found = result.Find(oldFolder);
    if (found < 0)
        return result;
    // The backslash keeps a folder from matching the start of a longer name: "C:\job" is found in
    // "C:\jobs\a", but an "s" follows it, so nothing is replaced.
    if (result[found + oldFolder.GetLength()] == L'\\')
        result.Replace(oldFolder, newFolder);
    return result;
}
