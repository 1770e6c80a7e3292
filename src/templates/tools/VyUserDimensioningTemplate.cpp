#include "templates/tools/VyUserDimensioningTemplate.h"

#include "host/services/TemplateSettings.h"
#include "host/services/Texts.h"

VY_IMPLEMENT_SETTINGS(VyUserDimensioningTemplate, 5)
VY_SETTINGS_ARCHIVE(VyUserDimensioningTemplate)
VY_SETTINGS_COPY(VyUserDimensioningTemplate)

VyUserDimensioningTemplate::VyUserDimensioningTemplate()
    : Text1(RizuriDA::resourceFileDllString(TextId::UserDimensionStyle, L" ")), Value1(RizuriDA::getGlobalScale()) {}

VyUserDimensioningTemplate::~VyUserDimensioningTemplate() = default;

void VyUserDimensioningTemplate::describe(SettingsFields& f) {
    f.plain(Option1, Text1, Value1, Option2);
    f.since(5).plain(Option3, Option11, Option12, Option13);
    f.since(1).plain(Option4, Option5);
    f.range(2, 2).pad<int32_t>();
    f.since(1).plain(Option6, Option7);
    f.since(4).plain(Option8, Option9, Option10);
    f.since(1).plain(Option14, Option15, Option16, Option17);
    f.range(1, 3).pad<int32_t>(5);
}
