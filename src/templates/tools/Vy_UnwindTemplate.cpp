#include "templates/tools/Vy_UnwindTemplate.h"

VY_IMPLEMENT_SETTINGS(Vy_UnwindTemplate, 3)
VY_SETTINGS_ARCHIVE(Vy_UnwindTemplate)
VY_SETTINGS_COPY(Vy_UnwindTemplate)

Vy_UnwindTemplate::Vy_UnwindTemplate() {
    init();
}

Vy_UnwindTemplate::~Vy_UnwindTemplate() = default;

void Vy_UnwindTemplate::init() {
    Option1 = 128;
    Option2 = Option3 = Option4 = Option5 = Option6 = 1;
    Option7 = 0;
    Option8 = Option9 = Option10 = Option11 = -1;
    Option12 = 3;
}

void Vy_UnwindTemplate::describe(SettingsFields& f) {
    f.plain(Option8, Option9, Option10, Option11, Option1, Option2, Option4, Option3, Option5, Option6, Option7);
    f.since(2).plain(Option12);
    f.range(2, 2).pad<int32_t>();
}
