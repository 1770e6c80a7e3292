#pragma once

#include "base/Export.h"
#include "templates/fields/SettingsTemplate.h"

/// The settings of unfolding.
class VY_API Vy_UnwindTemplate : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(Vy_UnwindTemplate)

    Vy_UnwindTemplate();
    ~Vy_UnwindTemplate() override;

    void Serialize(CArchive& archive) override;
    void init() override;
    void copyFrom(const Vy_TemplateEntry* other) override;

    int32_t Option1{}, Option2{}, Option3{}, Option4{}, Option5{}, Option6{};
    int32_t Option7{}, Option8{}, Option9{}, Option10{}, Option11{}, Option12{};
};
