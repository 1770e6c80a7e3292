#pragma once

#include "base/Export.h"
#include "platform/core/CString.h"

/// A name split into text and its first two numbers, so that L100x8 sorts before L100x10.
class VY_API VyNumberString {
public:
    VyNumberString() = default;

    void copyFrom(VyNumberString& other) { *this = other; }
    /// Prefix, first number, middle, second number and suffix; a missing number is -1.
    void setString(const CString& text);
    /// Always empty: the parts are not joined back.
    CString getString() const { return {}; }

    /// Without `prefixFirst` the prefixes of names with two numbers are not compared.
    bool isEqualTo(VyNumberString& other, bool prefixFirst) const;
    /// This one sorts after the other. Without `prefixFirst` the prefix decides only a tie.
    bool isHigherThan(VyNumberString& other, bool prefixFirst) const;

private:
    CString m_prefix;
    int32_t m_first = 0;
    CString m_middle;
    int32_t m_second = 0;
    CString m_suffix;
};
