/*
 * Holds the values of a haunch connection as data members, which `init` fills and `describe` puts
 * in stored order.
 */
#pragma once

#include "base/Export.h"
#include "templates/fields/SettingsTemplate.h"

/// The settings of a haunch connection and of the three parts it creates. Lengths are in drawing units.
class VY_API Vy_HaunchTemplate : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(Vy_HaunchTemplate)

    enum : int { Parts = 3 };

    Vy_HaunchTemplate();
    ~Vy_HaunchTemplate() override;

    void Serialize(CArchive& archive) override;
    void init() override;
    void copyFrom(const Vy_TemplateEntry* other) override;

    int32_t HaunchSelect1{}, HaunchSelect2{}, HaunchSelect3{}, HaunchSelect4{};
    CString HaunchText1, HaunchText2, HaunchText3, HaunchText4;
    double HaunchLength1{}, HaunchLength2{}, HaunchLength3{}, HaunchLength4{};
    // Not scaled when archived, although it stands among lengths that are.
    double HaunchValue{};
    // `init` gives the first three a size for each system, but none to `HaunchLength8`.
    double HaunchLength5{}, HaunchLength6{}, HaunchLength7{}, HaunchLength8{};
    int32_t HaunchOption1{}, HaunchOption2{}, HaunchOption3{}, HaunchOption4{};
    int32_t HaunchOption5{}, HaunchOption6{}, HaunchOption7{}, HaunchOption8{};
    CString HaunchText5, HaunchText6;
    double HaunchLength9{}, HaunchLength10{}, HaunchLength11{}, HaunchLength12{}, HaunchLength13{}, HaunchLength14{};
    int32_t HaunchOption9{};
    // One index selects a part across these and the three text arrays, so `Parts` bounds the loops
    // over all eight.
    int16_t DispClass[Parts]{}, AreaClass[Parts]{}, FamClass[Parts]{}, Desc[Parts]{}, Mat[Parts]{};
    CString DetStyl[Parts], Layer[Parts], Artic[Parts];
};
