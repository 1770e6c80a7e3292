#include "host/styles/Vy_WeldStyle.h"

#include "host/styles/StyleChecks.h"

namespace RizuriDA {

IMPLEMENT_DYNAMIC(Vy_WeldStyle, Vy_ObjectStyle)

Vy_WeldStyle::Vy_WeldStyle() = default;
Vy_WeldStyle::~Vy_WeldStyle() = default;

Vy_WeldStyle* Vy_WeldStyle::cast(CObject* object) {
    return dynamicDowncast<Vy_WeldStyle>(object);
}

const Vy_WeldStyle* Vy_WeldStyle::cast(const CObject* object) {
    return dynamicDowncast<Vy_WeldStyle>(const_cast<CObject*>(object));
}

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
