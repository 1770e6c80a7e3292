#include "host/styles/Vy_BoltStyle.h"

namespace RizuriDA {

VY_STYLE_KIND_IMPLEMENTATION(Vy_BoltStyle)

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
