#include "host/styles/Vy_KoteflagStyle.h"

#include "host/styles/StyleChecks.h"

namespace RizuriDA {

VY_STYLE_KIND_IMPLEMENTATION(Vy_KoteflagStyle)

void Vy_KoteflagStyle::init() {
    initBase();
    VY_KOTEFLAG_STYLE_FIELDS(VY_STYLE_FIELD_RESET)
}

void Vy_KoteflagStyle::checkStyle() {
    keepPositive(m_SignSize, DefaultTextSize);
    keepPositive(m_TextSize, DefaultTextSize);
    m_Accuracy = std::clamp(m_Accuracy, 0, MaxDecimals);
}

CString Vy_KoteflagStyle::settingsText() const {
    CString settings = Vy_ObjectStyle::settingsText();
    VY_KOTEFLAG_STYLE_FIELDS(VY_STYLE_FIELD_TEXT)
    return settings;
}

} // namespace RizuriDA
