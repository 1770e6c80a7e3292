/*
 * Sets up the defaults of a splice plate connection and describes its fields in stored order, with
 * their table columns. The part properties appear in two loops of `describe` whose schema ranges
 * do not overlap, so an archive holds them once, in one place or the other.
 */
#include "templates/connections/Vy_LascheTemplate.h"

#include "host/drawing/WorkingDrawing.h"
#include "templates/fields/VyPartProperties.h"

VY_IMPLEMENT_SETTINGS(Vy_LascheTemplate, 6)
VY_SETTINGS_ARCHIVE(Vy_LascheTemplate)
VY_SETTINGS_COPY(Vy_LascheTemplate)
VY_SETTINGS_TABLE(Vy_LascheTemplate)

Vy_LascheTemplate::Vy_LascheTemplate() {
    init();
}

Vy_LascheTemplate::~Vy_LascheTemplate() = default;

void Vy_LascheTemplate::init() {
    SettingsAccess::reset(*this);
    HeadValue1 = HeadValue2 = HeadValue3 = HeadValue4 = -1;
    TopPlate = DownPlate = LeftPlate = RightPlate = 1;
    TXCount = TYCount = SXCount = SYCount = 2;
    for (int part = 0; part < Parts; ++part) {
        VyPartProperties().assignTo(Display[part], Area[part], Family[part], Desc[part], Mat[part], DetStyl[part],
                                    Layer[part], Articel[part]);
    }
    const bool metric = RizuriDA::getDimensionSystem() == RizuriDA::Nalu::Metric;
    Gap = metric ? 10 : 0.5;
    Dm = metric ? 16 : 0.75;
    Play = metric ? 2 : 0.0625;
    TXIOffset = TXOOffset = TYOOffset = SXIOffset = SXOOffset = SYOOffset = metric ? 32 : 1.25;
    TXDist = metric ? 80 : 3;
    TYDist = SXDist = SYDist = metric ? 64 : 3;
    TYCDist = metric ? 64 : 1.25;
    TopThick = SideThick = metric ? 10 : 0.1875;
    TopAs = SideAs = metric ? 3 : 0.25;
    // The metric laps match the bolt layout above, which has two bolts in a row: 32 + 80 + 32 =
    // 144 for the top plate and 32 + 64 + 32 = 128 for the side plate.
    TopPlatelap = metric ? 144 : 8.5;
    SidePlatelap = metric ? 128 : 8.5;
}

// The part property sets moved: schemas 2 to 4 hold them early with one byte for each class, later ones at the end.
void Vy_LascheTemplate::describe(SettingsFields& f) {
    f.plain(HeadValue1, HeadValue2, HeadValue3, HeadValue4, HeadValue5, HeadValue6);
    f.plain(VY_COLUMNS(3, Group, GroupBolt, WeldSingle, WeldTop, WeldSide, WeldDiag, TopPlate, DownPlate, TopInnPlate,
                       DownInnPlate, LeftPlate, RightPlate));
    f.scaled(VY_COLUMNS(15, Gap, Dm, Play, TXIOffset, TXDist, TXOOffset, TXCount, TYDist, TYCDist, TYOOffset, TYCount,
                        TopThick, TopOffset, TopAs, SXIOffset, SXDist, SXOOffset, SXCount, SYDist, SYOOffset, SYCount,
                        SideThick, SideOffset, SideAs));
    f.since(2).plain(VY_COLUMNS(39, BoltStyle, WVerStyle, WHorStyle)).plain(ExtraInt1);
    // The closed range covers the loop below and ends at the next `since`. That loop names no
    // columns, as the last one assigns them.
    f.range(2, 4);
    for (int part = 0; part < Parts; ++part)
        f.index(part).bytes(Display, Area, Family, Desc, Mat).index(part).plain(DetStyl, Layer, Articel);
    f.since(3).plain(ExtraText1, ExtraText2);
    f.scaled(ExtraValue1, ExtraValue2, ExtraValue3, ExtraValue4, ExtraValue5, ExtraValue6);
    f.since(4).scaled(VY_COLUMNS(66, TopPlatelap, SidePlatelap));
    // Schema 6 is listed ahead of 5 because its options are stored before the part sets; a schema
    // 5 archive goes from `SidePlatelap` straight to those sets.
    f.since(6).plain(Option6A, Option6B, Option6C);
    f.since(5);
    for (int part = 0; part < Parts; ++part) {
        // The parts take columns 42 to 49, 50 to 57 and 58 to 65, between `WHorStyle` at 41 and
        // `TopPlatelap` at 66.
        const int column = 42 + 8 * part;
        f.index(part).plain(VY_COLUMNS(column, Display, Area, Family, Desc, Mat, DetStyl, Layer, Articel));
    }
}
