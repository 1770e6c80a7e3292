#include "host/styles/Vy_WeldStyle.h"

#include "host/styles/StyleChecks.h"

namespace RizuriDA {

VY_STYLE_KIND_IMPLEMENTATION(Vy_WeldStyle)

void Vy_WeldStyle::init() {
    initBase();
    VY_WELD_STYLE_FIELDS(VY_STYLE_FIELD_RESET)
}

void Vy_WeldStyle::checkStyle() {
    keepPositive(m_TextSize, DefaultTextSize);
    keepPositive(m_SignSize, DefaultTextSize);
    for (double* value :
         {&m_TopThick, &m_TopLength, &m_TopGap, &m_DownThick, &m_DownLength, &m_DownGap, &m_Weight, &m_Price})
        *value = std::max(*value, 0.0);
}

CString Vy_WeldStyle::settingsText() const {
    CString settings = Vy_ObjectStyle::settingsText();
    VY_WELD_STYLE_FIELDS(VY_STYLE_FIELD_TEXT)
    return settings;
}

} // namespace RizuriDA
