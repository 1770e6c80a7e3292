/*
 * Fills the cope settings with defaults for the drawing's dimension system and lists the fields in
 * stored order, grouped by the schema that added them.
 */
#include "templates/connections/Vy_CopeTemplate.h"

#include "host/drawing/WorkingDrawing.h"

VY_IMPLEMENT_SETTINGS(Vy_CopeTemplate, 5)
VY_SETTINGS_ARCHIVE(Vy_CopeTemplate)
VY_SETTINGS_COPY(Vy_CopeTemplate)

Vy_CopeTemplate::Vy_CopeTemplate() {
    init();
}

Vy_CopeTemplate::~Vy_CopeTemplate() = default;

void Vy_CopeTemplate::init() {
    SettingsAccess::reset(*this);
    HeadValue1 = HeadValue2 = HeadValue3 = HeadValue4 = -1;
    HeadValue5 = HeadValue6 = 1;
    // Every system but the metric one gets the second figure of each pair, which is no conversion:
    // 20 and 10 both become 0.5.
    const bool metric = RizuriDA::getDimensionSystem() == RizuriDA::Nalu::Metric;
    Length1 = Length3 = Length4 = Length6 = metric ? 20 : 0.5;
    Length2 = Length5 = Length7 = Length10 = metric ? 10 : 0.5;
    Length9 = metric ? 8.5 : 0.3125;
    SetALength1 = SetALength2 = SetBLength1 = SetBLength2 = metric ? 30 : 1;
}

void Vy_CopeTemplate::describe(SettingsFields& f) {
    f.plain(HeadValue1, HeadValue2, HeadValue3, HeadValue4, HeadValue5, HeadValue6, HeadValue7);
    f.scaled(Length1, Length2, Length3, Length4, Length5, Length6, Length7, Length8);
    f.since(2).scaled(Length9);
    f.since(3).plain(Choice1);
    // The bound holds until the next `since`, so both sets of lengths below belong to schema 4 as
    // well.
    f.since(4).plain(Flag1, Choice2, Choice3, Flag2).scaled(Length10, Length11).plain(Flag3);
    f.scaled(SetALength1, SetALength2, SetALength3, SetALength4).plain(SetAValue).scaled(SetALength5);
    f.scaled(SetBLength1, SetBLength2, SetBLength3, SetBLength4).plain(SetBValue).scaled(SetBLength5);
    f.since(5).plain(Flag4);
}
