/*
 * Gives a direct welded connection its defaults, the same for every dimension system, and lists
 * its fields in stored order under a single schema.
 */
#include "templates/connections/Vy_DirectWeldedTemplate.h"

#include "templates/fields/VyPartProperties.h"

VY_IMPLEMENT_SETTINGS(Vy_DirectWeldedTemplate, 1)
VY_SETTINGS_ARCHIVE(Vy_DirectWeldedTemplate)
VY_SETTINGS_COPY(Vy_DirectWeldedTemplate)
VY_SETTINGS_TABLE(Vy_DirectWeldedTemplate)

Vy_DirectWeldedTemplate::Vy_DirectWeldedTemplate() {
    init();
}

Vy_DirectWeldedTemplate::~Vy_DirectWeldedTemplate() = default;

void Vy_DirectWeldedTemplate::init() {
    SettingsAccess::reset(*this);
    Choice3 = Choice4 = 1;
    for (int part = 0; part < Parts; ++part) {
        // One fresh property set fills all eight arrays at the same index.
        VyPartProperties().assignTo(Display[part], Area[part], Family[part], Desc[part], Mat[part], DetStyl[part],
                                    Layer[part], Articel[part]);
    }
}

// The third length is stored before the second.
void Vy_DirectWeldedTemplate::describe(SettingsFields& f) {
    f.plain(HeadValue1, HeadValue2, HeadValue3, HeadValue4);
    f.scaled(Length1, Length3, Length2, Length4, Length5, Length6, Length7, Length8, Length9).plain(Choice1);
    f.scaled(Length10, Length11, Length12, Length13, Length14).plain(Choice2, Text1, Choice3, Choice4);
    f.scaled(Length15, Length16).plain(ExtraText1, ExtraText2);
    // `Choice5` is declared ahead of the extra texts but stored after these six values.
    f.scaled(ExtraValue1, ExtraValue2, ExtraValue3, ExtraValue4, ExtraValue5, ExtraValue6).plain(Choice5);
    // Part 0 is stored whole, numbers before texts, and then part 1.
    for (int part = 0; part < Parts; ++part)
        f.index(part).plain(Display, Area, Family, Desc, Mat).index(part).plain(DetStyl, Layer, Articel);
}
