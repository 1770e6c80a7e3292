#pragma once

#include "host/styles/Vy_ObjectStyle.h"

#include <vector>

namespace RizuriDA {

/// Four lists of values, indexed from 0, whose meaning belongs to the module that uses the style.
class Vy_UniversalStyle : public Vy_ObjectStyle {
public:
    int stringCount() const { return static_cast<int>(m_strings.size()); }
    int intCount() const { return static_cast<int>(m_integers.size()); }
    int doubleCount() const { return static_cast<int>(m_doubles.size()); }
    int boolCount() const { return static_cast<int>(m_flags.size()); }

    /// eInvalidInput for an index outside the list, with `value` unchanged.
    VY_HOST_API VyCAL::ErrorStatus getAt(int index, CString& value) const;
    VY_HOST_API VyCAL::ErrorStatus getAt(int index, int& value) const;
    VY_HOST_API VyCAL::ErrorStatus getAt(int index, double& value) const;
    VY_HOST_API VyCAL::ErrorStatus getAt(int index, bool& value) const;
    /// An index beyond the end grows the list, with empty values before it; a negative one gives eInvalidInput.
    VY_HOST_API VyCAL::ErrorStatus setAt(int index, const CString& value);
    VY_HOST_API VyCAL::ErrorStatus setAt(int index, int value);
    VY_HOST_API VyCAL::ErrorStatus setAt(int index, double value);
    VY_HOST_API VyCAL::ErrorStatus setAt(int index, bool value);

    VY_HOST_API void checkStyle();

    VY_STYLE_KIND_MEMBERS(Vy_UniversalStyle)

    std::vector<CString> m_strings;
    std::vector<int> m_integers;
    std::vector<double> m_doubles;
    std::vector<bool> m_flags;
};

} // namespace RizuriDA
