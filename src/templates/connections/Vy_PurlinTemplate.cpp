#include "templates/connections/Vy_PurlinTemplate.h"

#include "templates/fields/VyPartProperties.h"

VY_IMPLEMENT_SETTINGS(Vy_PurlinTemplate, 3)
VY_SETTINGS_ARCHIVE(Vy_PurlinTemplate)
VY_SETTINGS_COPY(Vy_PurlinTemplate)

Vy_PurlinTemplate::Vy_PurlinTemplate() {
    init();
}

Vy_PurlinTemplate::~Vy_PurlinTemplate() = default;

void Vy_PurlinTemplate::init() {
    SettingsAccess::reset(*this);
    for (int k = 0; k < Cases; ++k) {
        CaseOption1[k] = CaseOption2[k] = 2;
        CaseLength1[k] = CaseLength2[k] = 16;
        CaseLength3[k] = 2;
        CaseLength4[k] = CaseLength5[k] = 80;
        CaseLength6[k] = 10;
        CaseLength7[k] = CaseLength8[k] = CaseLength9[k] = 100;
        CaseLength10[k] = CaseLength11[k] = 20;
        CaseLength15[k] = 3;
        CaseOption3[k] = 1;
    }
    for (int part = 0; part < Parts; ++part) {
        VyPartProperties().assignTo(Display[part], Area[part], Family[part], Descrip[part], Mat[part], DetStyle[part],
                                    Layer[part], Articel[part]);
    }
}

// Within a case the twelfth and thirteenth lengths follow the integer options.
void Vy_PurlinTemplate::describe(SettingsFields& f) {
    f.plain(Option1, Option2, Text1, Text2);
    f.since(2).plain(Option3, Option4).scaled(Length1, Length2, Length3, Length4, Length5, Length6, Length7);
    f.plain(Text3).scaled(Length8);
    f.since(1);
    for (int k = 0; k < Cases; ++k) {
        f.index(k).plain(CaseOption1, CaseOption2);
        f.index(k).scaled(CaseLength1, CaseLength2, CaseLength3, CaseLength4, CaseLength5, CaseLength6, CaseLength7,
                          CaseLength8, CaseLength9, CaseLength10, CaseLength11);
        f.index(k).scaled(CaseLength14, CaseLength15, CaseLength16, CaseLength17);
        f.index(k).plain(CaseOption3, CaseOption4, CaseOption5, CaseOption6, CaseOption7, CaseOption8, CaseOption9);
        f.index(k).scaled(CaseLength12, CaseLength13).index(k).plain(CaseText1, CaseText2, CaseOption10);
    }
    f.plain(Option5);
    for (int part = 0; part < Parts; ++part)
        f.index(part).widened(3, Display, Area, Family, Descrip, Mat).index(part).plain(DetStyle, Layer, Articel);
}
