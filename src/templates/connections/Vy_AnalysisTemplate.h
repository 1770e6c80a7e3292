#pragma once

#include "base/Export.h"
#include "templates/fields/SettingsTemplate.h"

/// The settings of the analysis functions. Its defaults come with construction: `init` leaves the fields alone.
class VY_API Vy_AnalysisTemplate : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(Vy_AnalysisTemplate)

    Vy_AnalysisTemplate();
    ~Vy_AnalysisTemplate() override;

    void Serialize(CArchive& archive) override;
    void copyFrom(const Vy_TemplateEntry* other) override;

    int32_t OptionA = -1, OptionB = -1;
    int32_t OptionC{}, OptionD{}, OptionE{}, OptionF{}, OptionG{}, OptionH{}, OptionI{}, OptionJ{};
    double LengthA{};
    int32_t OptionK{};
};
