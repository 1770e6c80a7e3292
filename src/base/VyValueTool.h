#pragma once

#include "base/Export.h"
#include "host/geometry/VyCALGeVector3d.h"
#include "host/services/FractionTool.h"
#include "platform/core/Collections.h"

/// Snaps lengths to the multiples of a base step, keeps the sum of what the snaps changed, and turns numbers, texts
/// and paths into the forms that settings and file names use. A base step equal to the minimum step (the host's
/// tolerance 0.000001 in the working drawing's unit) switches snapping off.
class VY_API VyValueTool {
public:
    /// The base step is one unit of the working drawing.
    VyValueTool();
    /// The base step as given; nothing checks it.
    explicit VyValueTool(double base);

    /// A base not above the minimum step becomes the minimum step, which switches snapping off.
    void setNewBase(double base);
    void setSingleTolerance(double lower, double upper);
    /// Stores twice each value.
    void setDoubleTolerance(double lower, double upper);

    // Each answers the snapped value; a non-zero `accumulate` adds (result - value) to the length error.
    double getNearest(double value, int accumulate);
    double getNearestLower(double value, int accumulate);
    double getNearestUpper(double value, int accumulate);
    /// The nearest multiple within [value - lower tolerance, value + upper tolerance]; the value itself, with the
    /// error flag set, when there is none.
    double getNearestInside(double value, int accumulate);

    double getLengthError() const { return m_lengthError; }
    void resetLengthError() { m_lengthError = 0; }
    int isError() const { return m_error; }

    // Bits outside 0 to 31 read as clear and are never changed.
    bool getBit(unsigned value, int bit) const;
    void setBit(unsigned& value, int bit, int on) const;
    void setBit(unsigned& value, int bit, bool on) const;
    /// Answers whether the bit was set before.
    bool flipBit(unsigned& value, int bit) const;

    /// At least `width` digits, zeros in front; the sign does not count.
    CString getStringFrom(int value, int width) const;
    /// With `converted`, the host's text of a length in the drawing's units, as it stands. Otherwise exactly
    /// `decimals` decimals and at least `width` characters, zeros in front; the width counts the sign and the
    /// decimal point.
    CString getStringFrom(double value, int decimals, bool converted, int width) const;
    CString getStringFrom(RizuriDA::VyCALGeVector3d vector, int decimals, CString separator, bool converted,
                          int width) const;
    /// The host's text of the value in the given style, framed by its text codes with `markup`; empty, with `number`
    /// 0, when the host cannot convert it.
    CString getStringFrom(double value, int& number, RizuriDA::VyValueType type, RizuriDA::VyConvertStyle style,
                          bool markup) const;
    CString getFractionString(const CString& text) const;
    /// The trimmed text cut to `width`, or padded to it with `fill` (in front with `fillLeft`); a null fill pads
    /// nothing.
    CString getSizedString(CString& text, int width, wchar_t fill, bool fillLeft) const;

    /// The first run of digits as a number (-1 without one), the text before it and the text after it.
    int getNumericPartFrom(const CString& text, CString& prefix, CString& suffix) const;
    /// False when the separator is missing or first. The left part loses trailing, the right part leading blanks.
    bool split(CString text, wchar_t separator, CString& left, CString& right) const;
    bool splitReverse(CString text, wchar_t separator, CString& left, CString& right) const;
    /// True when any item is not empty. Only the left part of each split is cut again.
    bool splitList(CString text, wchar_t separator, CStringList& list) const;
    /// The folder without its closing backslash and the extension without its point; false without a folder.
    bool splitPath(CString path, CString& folder, CString& name, CString& extension) const;
    /// Replaces `find` in the optional group "$(X label,content)" that holds its first occurrence, or everywhere
    /// when no group holds it; an empty replacement removes that whole group.
    void replace(CString& text, CString find, CString& replacement) const;
    /// Replaces the folder where it is followed by a backslash.
    CString replacePath(CString path, CString oldFolder, CString newFolder, bool ignoreCase) const;

private:
    static double minimumStep();
    bool snapsOff() const { return m_base == minimumStep(); }
    double accumulated(double result, double value, int accumulate);
    /// The nearest multiple as the arithmetic gives it, infinite where it overflows; sets the last fraction.
    double nearestMultiple(double value);
    /// The multiple next to the value on the side of zero, or the value itself where that overflows.
    double multipleTowardZero(double value) const;

    double m_lowerTolerance = 0;
    double m_upperTolerance = 0;
    double m_base;
    double m_lengthError = 0;
    int32_t m_error = 0;
    double m_lastFraction = 0;
};
