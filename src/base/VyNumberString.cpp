#include "base/VyNumberString.h"

#include "base/VyValueTool.h"

void VyNumberString::setString(const CString& text) {
    const VyValueTool tool;
    CString rest;
    m_first = tool.getNumericPartFrom(text, m_prefix, rest);
    m_second = tool.getNumericPartFrom(rest, m_middle, m_suffix);
}

bool VyNumberString::isEqualTo(VyNumberString& other, bool prefixFirst) const {
    if (prefixFirst && m_prefix != other.m_prefix)
        return false;
    if (m_first != other.m_first || m_middle != other.m_middle)
        return false;
    if (m_first == -1 && other.m_first == -1 && m_prefix.CompareNoCase(other.m_prefix) != 0)
        return false;
    if (m_second != other.m_second || m_suffix != other.m_suffix)
        return false;
    return !(m_second == -1 && other.m_second == -1 && m_prefix.CompareNoCase(other.m_prefix) != 0);
}

bool VyNumberString::isHigherThan(VyNumberString& other, bool prefixFirst) const {
    if (prefixFirst && m_prefix != other.m_prefix)
        return m_prefix > other.m_prefix;
    if (m_first != other.m_first)
        return m_first > other.m_first;
    if (m_middle != other.m_middle)
        return m_middle > other.m_middle;
    if (m_second != other.m_second)
        return m_second > other.m_second;
    if (m_suffix != other.m_suffix)
        return m_suffix > other.m_suffix;
    return !prefixFirst && m_prefix > other.m_prefix;
}
