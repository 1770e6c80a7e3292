/*
 * Sets up the defaults of an end plate connection and describes its fields in stored order, with a
 * table column for those that have one. Construction runs `init`, which sets the common values,
 * then the part properties, then the sizes of the dimension system, so a later step can replace an
 * earlier value. In `describe` a schema bound holds until the next one is set, so moving a line
 * can change which archives contain a field.
 */
#include "templates/connections/Vy_EndplateTemplate.h"

#include "host/drawing/WorkingDrawing.h"
#include "templates/fields/VyPartProperties.h"

VY_IMPLEMENT_SETTINGS(Vy_EndplateTemplate, 5)
VY_SETTINGS_ARCHIVE(Vy_EndplateTemplate)
VY_SETTINGS_COPY(Vy_EndplateTemplate)
VY_SETTINGS_TABLE(Vy_EndplateTemplate)

Vy_EndplateTemplate::Vy_EndplateTemplate() {
    init();
}

Vy_EndplateTemplate::~Vy_EndplateTemplate() = default;

void Vy_EndplateTemplate::init() {
    SettingsAccess::reset(*this);
    ExtraInt3 = TopEdge = Group = ExtraInt6 = 1;
    AnzHor = AnzVer = 2;
    ExtraLength6 = 10;
    ExtraLength7 = ExtraLength8 = 100;
    ExtraLength9 = 20;
    for (int part = 0; part < Parts; ++part) {
        // Each part gets the values of a fresh property set, spread over eight arrays at one
        // index.
        VyPartProperties().assignTo(DispClass[part], AreaClass[part], FamClass[part], Desc[part], Mat[part],
                                    DetStyl[part], Layer[part], Artic[part]);
    }

    if (RizuriDA::getDimensionSystem() == RizuriDA::Nalu::Metric) {
        Thick = 10;
        Wide = 200;
        TopOffset = DownOffset = -20;
        Dm = 16;
        HorMid = 100;
        VerTop = VerDown = 40;
        Play = 2;
        THFlWide = DHFlWide = 200;
        THFlThick = DHFlThick = 10;
        THWebThick = DHWebThick = 8;
        THLength = DHlength = 600;
        THCutlength = DHCutLength = 100;
    } else {
        // Not conversions of the metric values: the imperial layout has three rows of bolts.
        Thick = 0.5;
        Wide = Height = 1;
        Dm = 0.75;
        HorMid = 2.75;
        VerTop = VerDown = 2;
        THFlWide = DHFlWide = 8;
        THFlThick = DHFlThick = THWebThick = DHWebThick = 0.25;
        THLength = DHlength = 24;
        THCutlength = DHCutLength = 5;
        // Overrides the 2 set above for both systems, so this branch has to run after the common
        // values.
        AnzVer = 3;
        Asym = 1;
        HoleDist0 = HoleDist1 = HoleDist2 = 3;
    }
}

// The articles of parts 0 and 1 are stored a second time, early; the part groups, read later, decide.
void Vy_EndplateTemplate::describe(SettingsFields& f) {
    // Old archives, bounded by `until(3)`, begin with five 32-bit integers, 20 bytes, that belong
    // to no member; without the padding every later field would be read from the wrong place.
    f.until(3).pad<int32_t>(5);
    // `since(1)` lifts the bound of the padding. `Artic[0]` is given no column here because the
    // part loop assigns it column 111.
    f.since(1).plain(VY_COLUMNS(3, StiffenerStyle)).plain(Artic[0]);
    f.scaled(VY_COLUMNS(4, Thick, Wide, Height, TopOffset, DownOffset, HorOffset, VerOffset, Dm, HorLeft, HorMid,
                        HorRight, VerTop, VerMid, VerDown, Play, Af, As, PlOffHor, PlOffVer, PLateGap));
    f.plain(VY_COLUMNS(24, ConnType, TopEdge)).plain(ExtraInt1);
    f.plain(VY_COLUMNS(26, AnzHor, AnzVer, Group, NoBolts, WithStiff, DoublePlate, GroupBolt));
    // `GroupWeld` sits among older fields: a schema 1 archive goes straight from `GroupBolt` to
    // `FillerPlate`, which is why the next line returns to schema 1.
    f.since(2).plain(VY_COLUMNS(33, GroupWeld));
    f.since(1).plain(VY_COLUMNS(34, FillerPlate));
    f.scaled(VY_COLUMNS(35, THFlWide, THFlThick, THWebThick, THTopHeight, THLength, THCutlength));
    f.plain(VY_COLUMNS(41, DownHaunch, TopHaunch, THSupStuff, THCopedShape, THConnSiff, Asym, HoleLayout));
    f.plain(ExtraInt2);
    f.scaled(VY_COLUMNS(48, HoleDist0, HoleDist1, HoleDist2, HoleDist3, HoleDist4, HoleDist5, HoleDist6, HoleDist7,
                        HoleDist8, HoleDist9));

    // Everything from here to `ExtraLength5` needs schema 2, the part sets included.
    f.since(2).plain(VY_COLUMNS(58, RotateUcs, UseSlopeFlange, KeepeQual, PlateAsPoly));
    f.scaled(VY_COLUMNS(62, Plate2Wide, Plate2Thick, Plate2Length, Plate2TOff, Plate2DOff));
    f.plain(Artic[1]).plain(VY_COLUMNS(67, BoltStyle, WeldStyle, WeldAs, WeldAf, FPAuto, FPAsPoly));
    f.scaled(VY_COLUMNS(73, FLThick, FPWide, FPLength));
    f.plain(VY_COLUMNS(76, TopPlate, TPPOly, TPAsBeam));
    f.scaled(VY_COLUMNS(79, TPThick, TPEdge, TPOffset));
    f.plain(VY_COLUMNS(82, WPPoly, WPLeft, WPRight));
    f.scaled(VY_COLUMNS(85, WPThick, WPWide, WPLength));
    f.plain(VY_COLUMNS(88, WPHoleCount));
    f.scaled(VY_COLUMNS(89, WPHoleDm, WPSpacing, WPHorOffset, WPVerOffset));
    f.plain(VY_COLUMNS(93, InnerStif, ColumStif, InnerStStyle, InnerStCount));
    f.scaled(VY_COLUMNS(97, InnerStFront, InnerStBack));
    f.plain(VY_COLUMNS(99, ColStifStyle));
    f.scaled(VY_COLUMNS(100, ColStifOffset));
    f.plain(VY_COLUMNS(101, HSStifStyle, HCStifStyle, WhatAssign));
    for (int part = 0; part < Parts; ++part) {
        // Each part has eight columns: part 0 takes 104 to 111 and part 9 takes 176 to 183.
        // `WhatHaunch` follows at 184, so an eleventh part would collide with it.
        const int column = 104 + 8 * part;
        f.index(part).widened(4, VY_COLUMNS(column, DispClass, AreaClass, FamClass, Desc, Mat));
        f.index(part).plain(VY_COLUMNS(column + 5, DetStyl, Layer, Artic));
    }
    f.plain(VY_COLUMNS(184, WhatHaunch));
    f.scaled(VY_COLUMNS(185, HaunchFacet));
    f.plain(VY_COLUMNS(186, THRectPlate, THParPlate));
    f.scaled(VY_COLUMNS(188, THFacet1, THFacet2));
    f.plain(VY_COLUMNS(190, DHSupStif, DHCopeShape, DHConStif, DHRectPlate, DHParPlate));
    f.scaled(VY_COLUMNS(195, DHFlWide, DHFlThick, DHWebThick, DHTopHeight, DHlength, DHCutLength, DHFacet1, DHfacet2));
    f.plain(VY_COLUMNS(203, THAsPoly, DHAsPoly, THCupAdPoly));
    f.scaled(VY_COLUMNS(206, THCupAdWide, THCutAdLength, THCupAdThick));
    f.plain(VY_COLUMNS(209, DHCupAdPoly));
    f.scaled(VY_COLUMNS(210, DHCupAdWide, DHCupAdLength, DHCupAffThick));
    f.plain(VY_COLUMNS(213, THShapeType, THShapeCatalog, THShapeKey, DHShapeType, DHShapeCatalog, DHShapeKey,
                       SecTopLeft, SecTopRight, SecDownLeft, SecDownRight));
    // Fields without a column use up no number: the table stops at 222 on the line above and goes
    // on with `InnerSlotLength` at 223.
    f.plain(ExtraNumber, ExtraInt3, ExtraText1, ExtraText2);
    f.scaled(ExtraValue1, ExtraValue2, ExtraValue3, ExtraValue4, ExtraValue5, ExtraValue6);
    f.scaled(ExtraLength1, ExtraLength2, ExtraLength3, ExtraLength4, ExtraLength5);

    // These fields close the record from schema 5 on; an archive of schema 2 to 4 ends with
    // `ExtraLength5`.
    f.since(5).plain(ExtraInt4).scaled(ExtraLength6).plain(ExtraInt5, ExtraInt6);
    f.scaled(ExtraLength7, ExtraLength8, ExtraLength9);
    f.scaled(VY_COLUMNS(223, InnerSlotLength, OuterSlotLength));
    f.plain(VY_COLUMNS(225, InnerRotateSlot, OuterRotateSlot)).plain(ExtraInt7);
}
