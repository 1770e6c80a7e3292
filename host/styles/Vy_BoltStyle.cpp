#include "host/styles/Vy_BoltStyle.h"

namespace RizuriDA {

IMPLEMENT_DYNAMIC(Vy_BoltStyle, Vy_ObjectStyle)

Vy_BoltStyle::Vy_BoltStyle() = default;
Vy_BoltStyle::~Vy_BoltStyle() = default;

Vy_BoltStyle* Vy_BoltStyle::cast(CObject* object) {
    return dynamicDowncast<Vy_BoltStyle>(object);
}

const Vy_BoltStyle* Vy_BoltStyle::cast(const CObject* object) {
    return dynamicDowncast<Vy_BoltStyle>(const_cast<CObject*>(object));
}

void Vy_BoltStyle::init() {
    initBase();
    VY_BOLT_STYLE_FIELDS(VY_STYLE_FIELD_RESET)
    VY_BOLT_STYLE_PAIRS(VY_STYLE_PAIR_RESET)
}

void Vy_BoltStyle::checkStyle() {
    for (double* length : {&m_PreTension, &m_LengthAddition, &m_MountingSpaceHeadWidth, &m_MountingSpaceHeadLength,
                           &m_MountingSpaceFootWidth, &m_MountingSpaceFootLength})
        *length = std::max(*length, 0.0);
}

CString Vy_BoltStyle::settingsText() const {
    CString settings = Vy_ObjectStyle::settingsText();
    VY_BOLT_STYLE_FIELDS(VY_STYLE_FIELD_TEXT)
    VY_BOLT_STYLE_PAIRS(VY_STYLE_PAIR_TEXT)
    return settings;
}

} // namespace RizuriDA
