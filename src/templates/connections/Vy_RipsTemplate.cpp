#include "templates/connections/Vy_RipsTemplate.h"

#include "host/drawing/WorkingDrawing.h"
#include "host/services/Texts.h"

VY_IMPLEMENT_SETTINGS(Vy_RipsTemplate, 6)
VY_SETTINGS_ARCHIVE(Vy_RipsTemplate)
VY_SETTINGS_COPY(Vy_RipsTemplate)

Vy_RipsTemplate::Vy_RipsTemplate() {
    init();
}

Vy_RipsTemplate::~Vy_RipsTemplate() = default;

void Vy_RipsTemplate::init() {
    SettingsAccess::reset(*this);
    OptionA = OptionB = OptionC = OptionD = OptionE = -1;
    OptionG = 1;
    TextB = RizuriDA::resourceFileDllString(TextId::DefaultLayer, L" ");
    LengthJ = 10;
    if (RizuriDA::getDimensionSystem() == RizuriDA::Nalu::Metric) {
        LengthA = 10;
        LengthB = 1;
        LengthC = 2;
        LengthE = 5;
    } else {
        LengthA = 0.375;
        LengthH = LengthI = 0.1875;
    }
}

// Schema 5 added no field: it widened the four small options, which schemas 3 and 4 hold as bytes.
void Vy_RipsTemplate::describe(SettingsFields& f) {
    f.plain(OptionA, OptionB, OptionC, OptionD, TextA);
    f.scaled(LengthA, LengthB, LengthC, LengthD, LengthE, LengthF, LengthG, LengthH, LengthI);
    f.plain(OptionE, OptionF, OptionG, OptionH, OptionI, OptionJ);
    f.since(2).plain(OptionK);
    f.since(3).plain(TextC, TextD).widened(5, OptionN, OptionO, OptionP, OptionQ).plain(FlagA, FlagB, TextB, OptionL);
    f.since(4).plain(OptionM);
    f.since(6).plain(OptionR).scaled(LengthJ);
}
