#include "host/styles/Vy_UniversalStyle.h"

#include <cmath>

namespace RizuriDA {

namespace {

/// So that a wild index cannot make a huge list.
constexpr int MaxValues = 1 << 20;

template <class Value>
VyCAL::ErrorStatus valueAt(const std::vector<Value>& values, int index, auto& value) {
    if (index < 0 || index >= static_cast<int>(values.size()))
        return VyCAL::eInvalidInput;
    value = values[index];
    return VyCAL::eOk;
}

template <class Value>
VyCAL::ErrorStatus store(std::vector<Value>& values, int index, Value value) {
    if (index < 0 || index >= MaxValues)
        return VyCAL::eInvalidInput;
    if (index >= static_cast<int>(values.size()))
        values.resize(index + 1);
    values[index] = std::move(value);
    return VyCAL::eOk;
}

} // namespace

VY_STYLE_KIND_IMPLEMENTATION(Vy_UniversalStyle)

VyCAL::ErrorStatus Vy_UniversalStyle::getAt(int index, CString& value) const {
    return valueAt(m_strings, index, value);
}
VyCAL::ErrorStatus Vy_UniversalStyle::getAt(int index, int& value) const {
    return valueAt(m_integers, index, value);
}
VyCAL::ErrorStatus Vy_UniversalStyle::getAt(int index, double& value) const {
    return valueAt(m_doubles, index, value);
}
VyCAL::ErrorStatus Vy_UniversalStyle::getAt(int index, bool& value) const {
    if (index < 0 || index >= boolCount())
        return VyCAL::eInvalidInput;
    value = m_flags[index];
    return VyCAL::eOk;
}
VyCAL::ErrorStatus Vy_UniversalStyle::setAt(int index, const CString& value) {
    return store(m_strings, index, value);
}
VyCAL::ErrorStatus Vy_UniversalStyle::setAt(int index, int value) {
    return store(m_integers, index, value);
}
VyCAL::ErrorStatus Vy_UniversalStyle::setAt(int index, double value) {
    return store(m_doubles, index, value);
}
VyCAL::ErrorStatus Vy_UniversalStyle::setAt(int index, bool value) {
    if (index < 0 || index >= MaxValues)
        return VyCAL::eInvalidInput;
    if (index >= boolCount())
        m_flags.resize(index + 1);
    m_flags[index] = value;
    return VyCAL::eOk;
}

void Vy_UniversalStyle::init() {
    initBase();
    m_strings.clear();
    m_integers.clear();
    m_doubles.clear();
    m_flags.clear();
}

void Vy_UniversalStyle::checkStyle() {
    for (double& value : m_doubles)
        if (!std::isfinite(value))
            value = 0;
}

CString Vy_UniversalStyle::settingsText() const {
    CString settings = Vy_ObjectStyle::settingsText();
    for (const CString& text : m_strings)
        settings += L"|" + text;
    for (const int value : m_integers)
        settings += L"|" + valueText(value);
    for (const double value : m_doubles)
        settings += L"|" + valueText(value);
    for (const bool value : m_flags)
        settings += L"|" + valueText(value);
    return settings;
}

} // namespace RizuriDA
