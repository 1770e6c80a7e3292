#pragma once

#include "base/Export.h"
#include "templates/fields/SettingsTemplate.h"

/// The settings of a purlin connection: general options, one set of settings for each of four cases, and the
/// properties of four parts. Lengths are in drawing units.
class VY_API Vy_PurlinTemplate : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(Vy_PurlinTemplate)

    enum : int { Cases = 4, Parts = 4 };

    Vy_PurlinTemplate();
    ~Vy_PurlinTemplate() override;

    void Serialize(CArchive& archive) override;
    void init() override;
    void copyFrom(const Vy_TemplateEntry* other) override;

    int32_t Option1{};
    int32_t CaseOption1[Cases]{}, CaseOption2[Cases]{};
    int32_t Option2{};
    CString Text1, Text2;
    CString CaseText1[Cases], CaseText2[Cases];
    double CaseLength1[Cases]{}, CaseLength2[Cases]{}, CaseLength3[Cases]{}, CaseLength4[Cases]{};
    double CaseLength5[Cases]{}, CaseLength6[Cases]{}, CaseLength7[Cases]{}, CaseLength8[Cases]{};
    double CaseLength9[Cases]{}, CaseLength10[Cases]{}, CaseLength11[Cases]{}, CaseLength12[Cases]{};
    double CaseLength13[Cases]{}, CaseLength14[Cases]{}, CaseLength15[Cases]{}, CaseLength16[Cases]{};
    double CaseLength17[Cases]{};
    int32_t CaseOption3[Cases]{}, CaseOption4[Cases]{}, CaseOption5[Cases]{}, CaseOption6[Cases]{};
    int32_t CaseOption7[Cases]{}, CaseOption8[Cases]{}, CaseOption9[Cases]{}, CaseOption10[Cases]{};
    int32_t Option3{}, Option4{};
    double Length1{}, Length2{}, Length3{}, Length4{}, Length5{}, Length6{}, Length7{};
    CString Text3;
    double Length8{};
    int32_t Option5{};
    int16_t Display[Parts]{}, Area[Parts]{}, Family[Parts]{}, Descrip[Parts]{}, Mat[Parts]{};
    CString DetStyle[Parts], Layer[Parts], Articel[Parts];
};
