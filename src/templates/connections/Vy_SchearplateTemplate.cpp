#include "templates/connections/Vy_SchearplateTemplate.h"

#include "host/drawing/WorkingDrawing.h"
#include "templates/fields/VyPartProperties.h"

VY_IMPLEMENT_SETTINGS(Vy_SchearplateTemplate, 9)
VY_SETTINGS_ARCHIVE(Vy_SchearplateTemplate)
VY_SETTINGS_COPY(Vy_SchearplateTemplate)
VY_SETTINGS_TABLE(Vy_SchearplateTemplate)

Vy_SchearplateTemplate::Vy_SchearplateTemplate() {
    init();
}

Vy_SchearplateTemplate::~Vy_SchearplateTemplate() = default;

void Vy_SchearplateTemplate::init() {
    SettingsAccess::reset(*this);
    HeadValue1 = HeadValue2 = HeadValue3 = HeadValue4 = -1;
    CreateGroup = 1;
    AnzShapeDir = 3;
    AnzCrossDir = 2;
    VyPartProperties().assignTo(DisplaClass, AreaClass, FamilyClass, Description, Material, DetailStyle, Layer,
                                Articel);
    const bool metric = RizuriDA::getDimensionSystem() == RizuriDA::Nalu::Metric;
    PlateThick = Gap = metric ? 10 : 0.5;
    ConInner = ConOuter = CrossOuter = metric ? 30 : 1.25;
    ConBetween = metric ? 60 : 3;
    CrossBetween = metric ? 50 : 3;
    Dm = metric ? 16 : 0.75;
    Play = metric ? 2 : 0.0625;
    ConnectAs = SupportAs = metric ? 3 : 0.1875;
}

// The group option is stored twice; from schema 7 on the later copy decides.
void Vy_SchearplateTemplate::describe(SettingsFields& f) {
    f.plain(HeadValue1, HeadValue2, HeadValue3, HeadValue4, HeadValue5);
    f.plain(VY_COLUMNS(3, CopeTemplate, Articel)).plain(Option1);
    f.plain(VY_COLUMNS(5, CreateGroup, GroupWithBolt, Cope, WeldConnect, Straight, CutPlate, AnzShapeDir, AnzCrossDir,
                       PlatePosition, DowenEdge, FromEdge, PlateThick, Dm, Play, Gap, VerticalOffset));
    f.plain(VY_COLUMNS(22, CrossOuter, CrossBetween, ConOuter, ConInner, ConBetween, ConnectAs, Hkn, Hknz));
    f.since(2).plain(VY_COLUMNS(30, EdgeToBolt));
    f.since(3).plain(VY_COLUMNS(31, ConSlotAxis));
    f.since(4).plain(VY_COLUMNS(32, WeldSupport, SupportAs, CreatePolay, GroupDutch, DisplaClass, AreaClass,
                                FamilyClass, Description, Material, DetailStyle, BoltStyle, WeldStyle, Layer));
    f.plain(VY_COLUMNS(21, SideGap));
    f.since(5).plain(ExtraText1, ExtraText2);
    f.plain(ExtraValue1, ExtraValue2, ExtraValue3, ExtraValue4, ExtraValue5, ExtraValue6, ExtraInt1);
    f.since(6).plain(ExtraInt2);
    f.since(7).plain(GroupDutch, Option7A, Option7B, Option7C, Value7);
    f.since(8).plain(VY_COLUMNS(45, RotateSlot));
    f.since(9).plain(Option9);
}
