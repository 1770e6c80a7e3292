#include "host/styles/Vy_HoleDisplayStyle.h"

namespace RizuriDA {

VY_STYLE_KIND_IMPLEMENTATION(Vy_HoleDisplayStyle)

Vy_HoleDisplayStyleRecord* Vy_HoleDisplayStyle::getVerticalRecord(int index) {
    return index >= 0 && index < getVerticalRecordCount() ? &m_vertical[index] : nullptr;
}

Vy_HoleDisplayStyleRecord* Vy_HoleDisplayStyle::getParallelRecord(int index) {
    return index >= 0 && index < getParallelRecordCount() ? &m_parallel[index] : nullptr;
}

void Vy_HoleDisplayStyle::appendVerticalRecord(const Vy_HoleDisplayStyleRecord* record) {
    if (record)
        m_vertical.push_back(*record);
}

void Vy_HoleDisplayStyle::appendParallelRecord(const Vy_HoleDisplayStyleRecord* record) {
    if (record)
        m_parallel.push_back(*record);
}

void Vy_HoleDisplayStyle::init() {
    initBase();
    m_vertical.clear();
    m_parallel.clear();
}

void Vy_HoleDisplayStyle::checkStyle() {
    for (auto* records : {&m_vertical, &m_parallel})
        for (Vy_HoleDisplayStyleRecord& record : *records)
            if (record.getMinDm() > record.getMaxDm()) {
                const double smaller = record.getMaxDm();
                record.setMaxDm(record.getMinDm());
                record.setMinDm(smaller);
            }
}

CString Vy_HoleDisplayStyle::settingsText() const {
    CString settings = Vy_ObjectStyle::settingsText();
    for (const auto* records : {&m_vertical, &m_parallel}) {
        settings += L"|#";
        for (const Vy_HoleDisplayStyleRecord& record : *records) {
#define VY_HOLE_RECORD_TEXT(Type, Name, Default) settings += L"|" + valueText(record.get##Name());
            VY_HOLE_DISPLAY_RECORD_FIELDS(VY_HOLE_RECORD_TEXT)
#undef VY_HOLE_RECORD_TEXT
        }
    }
    return settings;
}

} // namespace RizuriDA
