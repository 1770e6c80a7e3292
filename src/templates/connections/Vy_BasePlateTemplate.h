#pragma once

#include "base/Export.h"
#include "templates/fields/SettingsTemplate.h"

/// The settings of a column base plate, its holes, bolts, weld and dowel, and of the two parts it creates. Lengths
/// are in drawing units. The bolt file path lies in the dowel folder and is stored relative to it.
class VY_API Vy_BasePlateTemplate : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(Vy_BasePlateTemplate)

    enum : int { Parts = 2 };

    Vy_BasePlateTemplate();
    ~Vy_BasePlateTemplate() override;

    void Serialize(CArchive& archive) override;
    void init() override;
    void resolveDefaults() override;
    void copyFrom(const Vy_TemplateEntry* other) override;
    VY_SETTINGS_TABLE_MEMBERS()
    void dissolveDefaults();

    double Wide{}, Length{}, Thick{}, Filling{}, LengthA{}, LengthB{};
    int32_t CreatePoly{}, InShapeDir{}, ShortenShape{}, Group{};
    double InHoleWide{}, InHoleLength{}, InHoleDm{}, OutHoleWide{}, OutHoleLength{}, OutHoleDm{}, LengthC{}, LengthD{};
    int32_t OutHoleWCount{}, OutHoleLCount{};
    double InnerSlotLength{}, OuterSlotLength{};
    int32_t InnerRotateSlot{}, OuterRotateSlot{};
    int32_t Bolts{}, BoltsOutside{};
    CString BoltName;
    double Load{};
    int32_t DBDiam{}, ConGrade{};
    CString WeldStyle;
    double As{}, Af{};
    int32_t WeldAs{}, WeldAf{};
    CString BoltFilePath;
    CString TextA, TextB;
    int32_t OptionA{}, OptionB{}, UseDowel{};
    double DowelDm{}, DowelGripLength{}, DowelDrillDm{}, DowelDrillLength{}, DowelKeyLength{};
    int32_t OptionC{}, OptionD{}, OptionE{};
    int16_t Display[Parts]{}, Area[Parts]{}, Family[Parts]{}, Descrip[Parts]{}, Mat[Parts]{};
    CString DetStyle[Parts], Layer[Parts], Articel[Parts];
    int32_t OptionF{}, OptionG{}, OptionH{};
    double LengthE{}, LengthF{}, LengthG{};
    int32_t OptionI{}, OptionJ{}, OptionK{};
};
