#pragma once

#include "base/Export.h"
#include "templates/fields/SettingsTemplate.h"

/// The settings of stiffeners. Lengths are in drawing units.
class VY_API Vy_RipsTemplate : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(Vy_RipsTemplate)

    Vy_RipsTemplate();
    ~Vy_RipsTemplate() override;

    void Serialize(CArchive& archive) override;
    void init() override;
    void copyFrom(const Vy_TemplateEntry* other) override;

    int32_t OptionA{}, OptionB{}, OptionC{}, OptionD{};
    CString TextA, TextB;
    double LengthA{}, LengthB{}, LengthC{}, LengthD{}, LengthE{}, LengthF{}, LengthG{}, LengthH{}, LengthI{};
    int32_t OptionE{}, OptionF{}, OptionG{}, OptionH{}, OptionI{}, OptionJ{}, OptionK{}, OptionL{}, OptionM{};
    CString TextC, TextD;
    int16_t OptionN{}, OptionO{}, OptionP{}, OptionQ{};
    bool FlagA{}, FlagB{};
    int32_t OptionR{};
    double LengthJ{};
};
