#include "templates/tools/Vy_PartComparerTemplate.h"

VY_IMPLEMENT_SETTINGS(Vy_PartComparerTemplate, 1)
VY_SETTINGS_ARCHIVE(Vy_PartComparerTemplate)

Vy_PartComparerTemplate::Vy_PartComparerTemplate() {
    init();
}

Vy_PartComparerTemplate::~Vy_PartComparerTemplate() = default;

void Vy_PartComparerTemplate::init() {
    Data.init();
}

void Vy_PartComparerTemplate::copyFrom(const Vy_TemplateEntry* other) {
    if (!other)
        return;
    Vy_TemplateEntry::copyFrom(other);
    if (const Vy_PartComparerTemplate* source = cast_c(other))
        Data.copyFrom(&source->Data);
}

void Vy_PartComparerTemplate::describe(SettingsFields& f) {
    Vy_PartComparerData& d = Data;
    f.plain(d.Flag4, d.Flag5, d.Flag6, d.Flag7, d.Flag8, d.Flag9, d.Flag10, d.Flag11, d.Flag12, d.Flag13, d.Flag14);
    f.plain(d.Flag15, d.Flag16, d.Flag17, d.Flag18, d.Flag19, d.Flag20, d.Flag21, d.Flag22, d.Flag23, d.Flag24);
    f.plain(d.Flag25, d.Flag26, d.Flag27, d.Flag28, d.Flag29);
    f.plain(d.Value1, d.Value2, d.Value3, d.Flag2, d.Flag3, d.Flag1, d.Value5, d.Value6, d.Value4);
}
