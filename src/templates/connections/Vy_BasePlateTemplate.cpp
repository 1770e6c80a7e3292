/*
 * Gives a base plate its default settings and lists its fields in stored order, with their schemas
 * and table columns. `Serialize` is written out here, where the other templates take it from a
 * macro, because the bolt file path is archived in its dissolved form. `init` resolves that path
 * as its last step, so a new entry starts with a resolved one.
 */
#include "templates/connections/Vy_BasePlateTemplate.h"

#include "host/drawing/WorkingDrawing.h"
#include "host/services/ConfigurationVariables.h"
#include "templates/fields/DefaultPath.h"
#include "templates/fields/VyPartProperties.h"

VY_IMPLEMENT_SETTINGS(Vy_BasePlateTemplate, 8)
VY_SETTINGS_COPY(Vy_BasePlateTemplate)
VY_SETTINGS_TABLE(Vy_BasePlateTemplate)

Vy_BasePlateTemplate::Vy_BasePlateTemplate() {
    init();
}

Vy_BasePlateTemplate::~Vy_BasePlateTemplate() = default;

void Vy_BasePlateTemplate::init() {
    SettingsAccess::reset(*this);
    Wide = Length = 200;
    Thick = 10;
    Group = 1;
    InHoleWide = 100;
    InHoleDm = 20;
    OptionH = 1;
    LengthE = LengthF = 100;
    LengthG = 20;
    // Unlike the other templates, only the system numbered 1 is imperial here.
    if (RizuriDA::getDimensionSystem() == RizuriDA::Nalu::Imperial) {
        // Replaces five of the sizes set above, so this has to come after them.
        Wide = Length = 10;
        Thick = 0.5;
        InHoleWide = 5;
        InHoleDm = 0.75;
    }
    for (int part = 0; part < Parts; ++part) {
        VyPartProperties().assignTo(Display[part], Area[part], Family[part], Descrip[part], Mat[part], DetStyle[part],
                                    Layer[part], Articel[part]);
    }
    // The path starts as a token, so the resolve has to follow this assignment.
    BoltFilePath = DefaultPathToken;
    resolveDefaults();
}

void Vy_BasePlateTemplate::dissolveDefaults() {
    dissolvePrefix(BoltFilePath, WB_DOWELSDATABASE);
}

void Vy_BasePlateTemplate::resolveDefaults() {
    resolvePrefix(BoltFilePath, WB_DOWELSDATABASE);
}

void Vy_BasePlateTemplate::Serialize(CArchive& archive) {
    Vy_TemplateEntry::Serialize(archive);
    // Constructed before the path is dissolved, so that leaving the function, by an exception from
    // the archive too, resolves it again.
    const ResolveOnExit resolve(*this);
    dissolveDefaults();
    SettingsAccess::archive(*this, archive);
}

void Vy_BasePlateTemplate::describe(SettingsFields& f) {
    f.scaled(VY_COLUMNS(3, Wide, Length, Thick, Filling, CreatePoly, InShapeDir, ShortenShape, Group, InHoleWide,
                        InHoleLength, InHoleDm, OutHoleWide, OutHoleLength, OutHoleDm, OutHoleWCount, OutHoleLCount,
                        Bolts, BoltsOutside, BoltName));
    f.plain(VY_COLUMNS(22, Load));
    f.scaled(VY_COLUMNS(23, DBDiam, ConGrade, WeldStyle, As, Af, WeldAs, WeldAf));
    f.plain(VY_COLUMNS(46, BoltFilePath, UseDowel));
    f.scaled(VY_COLUMNS(48, DowelDm, DowelGripLength, DowelDrillDm, DowelDrillLength, DowelKeyLength));
    f.since(2).plain(OptionC, OptionD);
    f.since(3).plain(OptionA, OptionB);
    // The bound goes back to schema 1; otherwise `OptionE` and the part sets would count as schema
    // 3 fields.
    f.since(1).plain(OptionE);
    for (int part = 0; part < Parts; ++part) {
        // Part 0 takes columns 30 to 37 and part 1 takes 38 to 45, which fills the space between
        // `WeldAf` at 29 and `BoltFilePath` at 46.
        const int column = 30 + 8 * part;
        f.index(part).widened(4, VY_COLUMNS(column, Display, Area, Family, Descrip, Mat));
        f.index(part).plain(VY_COLUMNS(column + 5, DetStyle, Layer, Articel));
    }
    f.since(5).scaled(LengthA, LengthB, LengthC, LengthD);
    f.since(6).plain(TextA, TextB);
    f.since(7).plain(OptionF, OptionG, OptionH).scaled(LengthE, LengthF, LengthG);
    // Still under the schema 7 bound of the line above; the columns go on from the dowel's, which
    // end at 52.
    f.scaled(VY_COLUMNS(53, InnerSlotLength, OuterSlotLength, InnerRotateSlot, OuterRotateSlot)).plain(OptionI);
    f.since(8).plain(OptionJ, OptionK);
}
