#include "host/styles/Vy_PosflagStyle.h"

#include "host/styles/StyleChecks.h"

namespace RizuriDA {

namespace {

bool eedAt(const std::vector<std::pair<CString, bool>>& eeds, int index, CString& name, bool& shown) {
    if (index < 0 || index >= static_cast<int>(eeds.size()))
        return false;
    name = eeds[index].first;
    shown = eeds[index].second;
    return true;
}

} // namespace

VY_STYLE_KIND_IMPLEMENTATION(Vy_PosflagStyle)

int Vy_PosflagStyle::addUserEedSinglePart(bool shown, const CString& name) {
    m_singlePartEeds.emplace_back(name, shown);
    return getNumUserEedsSinglePart() - 1;
}

int Vy_PosflagStyle::addUserEedGroup(bool shown, const CString& name) {
    m_groupEeds.emplace_back(name, shown);
    return getNumUserEedsGroup() - 1;
}

bool Vy_PosflagStyle::getUserEedSinglePart(int index, CString& name, bool& shown) const {
    return eedAt(m_singlePartEeds, index, name, shown);
}

bool Vy_PosflagStyle::getUserEedGroup(int index, CString& name, bool& shown) const {
    return eedAt(m_groupEeds, index, name, shown);
}

void Vy_PosflagStyle::init() {
    initBase();
    VY_POSFLAG_STYLE_FIELDS(VY_STYLE_FIELD_RESET)
    m_singlePartEeds.clear();
    m_groupEeds.clear();
}

void Vy_PosflagStyle::checkStyle() {
    keepPositive(m_TextSize, DefaultTextSize);
    keepPositive(m_PosSize, 5.0);
}

CString Vy_PosflagStyle::settingsText() const {
    CString settings = Vy_ObjectStyle::settingsText();
    VY_POSFLAG_STYLE_FIELDS(VY_STYLE_FIELD_TEXT)
    for (const Eeds* eeds : {&m_singlePartEeds, &m_groupEeds}) {
        settings += L"|#";
        for (const auto& [name, shown] : *eeds)
            settings += L"|" + name + valueText(shown);
    }
    return settings;
}

} // namespace RizuriDA
