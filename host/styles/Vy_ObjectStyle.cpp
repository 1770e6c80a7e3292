#include "host/styles/Vy_ObjectStyle.h"

#include "host/services/Checksums.h"

namespace RizuriDA {

IMPLEMENT_DYNAMIC(Vy_ObjectStyle, VyCALDbObject)

Vy_ObjectStyle::Vy_ObjectStyle() = default;
Vy_ObjectStyle::~Vy_ObjectStyle() = default;

Vy_ObjectStyle* Vy_ObjectStyle::cast(CObject* object) {
    return dynamicDowncast<Vy_ObjectStyle>(object);
}

const Vy_ObjectStyle* Vy_ObjectStyle::cast(const CObject* object) {
    return dynamicDowncast<Vy_ObjectStyle>(const_cast<CObject*>(object));
}

void Vy_ObjectStyle::initBase() {
    m_name.Empty();
    m_fileName.Empty();
    m_bitmapPath.Empty();
    m_dimensionSystem = Nalu::Metric;
}

CString Vy_ObjectStyle::settingsText() const {
    return m_fileName + L"|" + m_bitmapPath + L"|" + valueText(m_dimensionSystem);
}

int Vy_ObjectStyle::getStyleCRC() const {
    return getCRC2(settingsText());
}

} // namespace RizuriDA
