#include "templates/connections/Vy_WebangleTemplate.h"

#include "host/drawing/WorkingDrawing.h"
#include "templates/fields/VyPartProperties.h"

VY_IMPLEMENT_SETTINGS(Vy_WebangleTemplate, 8)
VY_SETTINGS_ARCHIVE(Vy_WebangleTemplate)
VY_SETTINGS_COPY(Vy_WebangleTemplate)
VY_SETTINGS_TABLE(Vy_WebangleTemplate)

Vy_WebangleTemplate::Vy_WebangleTemplate() {
    init();
}

Vy_WebangleTemplate::~Vy_WebangleTemplate() = default;

void Vy_WebangleTemplate::init() {
    SettingsAccess::reset(*this);
    HeadValue1 = HeadValue3 = -1;
    Catalog = L"unknown";
    Key = L"L100X10";
    // Unlike the other templates, four of the angles' classes start at 0.
    VyPartProperties angles;
    angles.displayClass = angles.areaClass = angles.familyClass = angles.description = 0;
    angles.assignTo(DisplayClass, AreaClass, FamilyClass, Description, Material, DetailStyle, Layer, Articel);
    AnzShapeDir = 2;
    AnzCrossDir = AnzCrossShortDir = 1;
    WebAngleGap = 1;
    const bool metric = RizuriDA::getDimensionSystem() == RizuriDA::Nalu::Metric;
    Dm = Dm2 = metric ? 16 : 0.75;
    Play = Play2 = metric ? 2 : 0.0625;
    GapBetween = metric ? 10 : 0.5;
    VerticalOffset = metric ? 0 : 1.75;
    E1 = metric ? 30 : 1.25;
    E2 = metric ? 50 : 3;
    W1 = metric ? 30 : 1.375;
    W2 = metric ? 30 : 2;
    W3 = metric ? 30 : 3;
    ConnectAs = SupportAs = metric ? 3 : 0.75;
    PlateThick = PlateRadius = metric ? 10 : 0.5;
    LonhLeg = metric ? 100 : 4;
    ShortLeg = metric ? 50 : 2;
}

// Two head values are stored a second time after the first block of integers; the later copy decides.
void Vy_WebangleTemplate::describe(SettingsFields& f) {
    f.plain(HeadValue1, HeadValue2, HeadValue3, HeadValue4, HeadValue5);
    f.plain(VY_COLUMNS(3, Catalog, Key, CopeTemplate, Articel)).pad<int32_t>();
    f.plain(VY_COLUMNS(7, Group, GroupDutrch, GroupBolts, Cope, Weld, FromEdge, DownEdge, EdgeToBolt, AnglePosition,
                       AnzShapeDir, AnzCrossDir));
    f.plain(HeadValue2, HeadValue4);
    f.plain(VY_COLUMNS(18, Dm, Play, GapBetween, VerticalOffset, E1, E2, W1, W2, W3, ConnectAs, Hkn, HZKn, HoleOffset,
                       AnzCrossShortDir, W4, PlateThick, ShortLeg, LonhLeg, UsePlate));
    f.since(2).plain(VY_COLUMNS(37, ConnectSlotAxis, SupportSlotAxis, WeldSupport, TurnAngle));
    f.since(3).plain(VY_COLUMNS(41, WebAngleGap));
    f.since(4).plain(VY_COLUMNS(42, WebAngleSideOffset));
    f.since(5).plain(VY_COLUMNS(43, CrossPitchAbsolut));
    f.since(6).plain(VY_COLUMNS(44, PlateRadius, DisplayClass, AreaClass, FamilyClass, Description, Material,
                                DetailStyle, BoltStyle, WeldStyle, Layer, SafetyFlag, SupportAs, ConnectionCutGap));
    f.since(7).plain(Dm2, Play2).plain(VY_COLUMNS(57, BoltStyle2)).plain(ExtraText1, ExtraText2);
    f.plain(ExtraValue1, ExtraValue2, ExtraValue3, ExtraValue4, ExtraValue5, ExtraValue6, ExtraInt1, ExtraInt2);
    f.since(8).plain(VY_COLUMNS(58, RotateSlot, RotateSlotCon));
}
