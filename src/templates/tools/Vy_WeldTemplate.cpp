#include "templates/tools/Vy_WeldTemplate.h"

#include "host/drawing/WorkingDrawing.h"
#include "host/services/ConfigurationVariables.h"
#include "templates/fields/DefaultPath.h"

VY_IMPLEMENT_SETTINGS(Vy_WeldTemplate, 9)
VY_SETTINGS_COPY(Vy_WeldTemplate)

Vy_WeldTemplate::Vy_WeldTemplate() {
    init();
}

Vy_WeldTemplate::~Vy_WeldTemplate() = default;

void Vy_WeldTemplate::init() {
    SettingsAccess::reset(*this);
    WeldFlagFolder = DefaultPathToken;
    resolveDefaults();
    Value1 = Value2 = RizuriDA::getDimensionTol(1.0);
    Option8 = Option16 = 1;
    Value5 = Value6 = 3.5;
    Value7 = Value8 = 1;
    Text7 = L"Standard";
    Option17 = 1;
    Option18 = 3;
    Option19 = 2;
    Value9 = Value12 = 3;
    Value10 = Value13 = 10;
    OptionList[0] = OptionList[7] = 1;
}

void Vy_WeldTemplate::dissolveDefaults() {
    dissolveWholeFolder(WeldFlagFolder, WB_WELDFLAGUSER);
}

void Vy_WeldTemplate::resolveDefaults() {
    resolveWholeFolder(WeldFlagFolder, WB_WELDFLAGUSER);
}

void Vy_WeldTemplate::Serialize(CArchive& archive) {
    Vy_TemplateEntry::Serialize(archive);
    const ResolveOnExit resolve(*this);
    dissolveDefaults();
    SettingsAccess::archive(*this, archive);
}

// Options 17 to 19 are stored twice, in two orders; the second copy decides.
void Vy_WeldTemplate::describe(SettingsFields& f) {
    f.plain(Text1, WeldFlagFolder, Text2, Option4, Value1, Option5, Option6, Value2);
    f.plain(Option7, Option8, Option9, Option10, Option11, Option12, Option13, Option14, Option16);
    f.plain(Value5, Value6, Value7);
    f.since(8).plain(Value8);
    f.since(1).plain(Text7, Option17, Option18, Option19, Text5);
    f.since(5).plain(Text6);
    f.since(1).plain(Value9, Value10, Value11, Text8, Text9, Option20, Option21, Text10, Text11);
    f.plain(Value12, Value13, Value14, Text12, Text13, Option22, Option23, Text14, Text15);
    f.plain(OptionList, Option24, Option25, Value15, Value16);
    f.since(4).plain(Text16);
    f.range(1, 5).pad<int32_t>();
    f.since(1).plain(Option17, Option19, Option18);
    f.since(2).plain(Option15);
    f.since(3).plain(Value3, Value4);
    f.since(7).plain(Text3, Text4);
    f.since(9).plain(Option1, Option2, Option3);
}
