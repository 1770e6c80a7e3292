/*
 * Sets up the defaults of a haunch connection and describes its fields in stored order. `init`
 * sets the common values and the part properties, then the sizes for a metric or any other
 * drawing. The schema bounds in `describe` go up and down because newer fields stand between older
 * ones, and an archive has to be read in exactly the order it was written.
 */
#include "templates/connections/Vy_HaunchTemplate.h"

#include "host/drawing/WorkingDrawing.h"
#include "templates/fields/VyPartProperties.h"

VY_IMPLEMENT_SETTINGS(Vy_HaunchTemplate, 5)
VY_SETTINGS_ARCHIVE(Vy_HaunchTemplate)
VY_SETTINGS_COPY(Vy_HaunchTemplate)

Vy_HaunchTemplate::Vy_HaunchTemplate() {
    init();
}

Vy_HaunchTemplate::~Vy_HaunchTemplate() = default;

void Vy_HaunchTemplate::init() {
    SettingsAccess::reset(*this);
    HaunchSelect1 = HaunchSelect2 = HaunchSelect3 = HaunchSelect4 = -1;
    HaunchOption5 = 1;
    for (int part = 0; part < Parts; ++part) {
        VyPartProperties().assignTo(DispClass[part], AreaClass[part], FamClass[part], Desc[part], Mat[part],
                                    DetStyl[part], Layer[part], Artic[part]);
    }
    if (RizuriDA::getDimensionSystem() == RizuriDA::Nalu::Metric) {
        HaunchText1 = L"200*10";
        HaunchText2 = L"180*8";
        HaunchLength1 = 8;
        HaunchLength2 = 1000;
        HaunchLength3 = 500;
        HaunchLength4 = 200;
        // Only the metric branch sets this value, and it is archived unscaled.
        HaunchValue = 10;
        HaunchLength5 = 100;
        HaunchLength6 = 200;
        HaunchLength7 = 10;
    } else {
        HaunchText1 = HaunchText2 = L"6*.375";
        HaunchLength1 = 0.375;
        HaunchLength2 = 48;
        HaunchLength3 = 24;
        HaunchLength4 = 11.9375;
        HaunchLength5 = 10.46875;
        HaunchLength6 = 3.96875;
        HaunchLength7 = 0.5;
    }
}

void Vy_HaunchTemplate::describe(SettingsFields& f) {
    f.plain(HaunchSelect1, HaunchSelect2, HaunchSelect3, HaunchSelect4);
    f.plain(HaunchText1, HaunchText2, HaunchText3, HaunchText4);
    f.scaled(HaunchLength1, HaunchLength2, HaunchLength3, HaunchLength4).plain(HaunchValue);
    f.scaled(HaunchLength5, HaunchLength6, HaunchLength7);
    // Older archives lack the length, and their loads clear it.
    if (f.isLoading() && f.version() < 5)
        HaunchLength8 = 0;
    f.since(5).scaled(HaunchLength8);
    // Back to schema 1: under the bound of 5 these options would be passed over in older archives,
    // and what follows would be misread.
    f.since(1).plain(HaunchOption1, HaunchOption2, HaunchOption3, HaunchOption4);
    f.plain(HaunchOption5, HaunchOption6, HaunchOption7, HaunchOption8);
    f.since(3).plain(HaunchText5, HaunchText6);
    f.scaled(HaunchLength9, HaunchLength10, HaunchLength11, HaunchLength12, HaunchLength13, HaunchLength14);
    // Lowers the bound from 3 to 2, so a schema 2 archive holds this option and the part sets but
    // not the texts and lengths just above.
    f.since(2).plain(HaunchOption9);
    for (int part = 0; part < Parts; ++part)
        f.index(part).widened(4, DispClass, AreaClass, FamClass, Desc, Mat).index(part).plain(DetStyl, Layer, Artic);
}
