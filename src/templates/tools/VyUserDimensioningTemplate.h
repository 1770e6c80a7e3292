#pragma once

#include "base/Export.h"
#include "templates/fields/SettingsTemplate.h"

/// The settings of user dimensioning. Its defaults come with construction: `init` leaves the fields alone.
class VY_API VyUserDimensioningTemplate : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(VyUserDimensioningTemplate)

    VyUserDimensioningTemplate();
    ~VyUserDimensioningTemplate() override;

    void Serialize(CArchive& archive) override;
    void copyFrom(const Vy_TemplateEntry* other) override;

    int32_t Option1{};
    CString Text1;
    /// The application's global scale when the template was made; stored as it is.
    double Value1{};
    int32_t Option2{}, Option3{}, Option4{}, Option5{}, Option6{}, Option7{}, Option8{}, Option9{}, Option10{};
    int32_t Option11 = 1, Option12 = 1, Option13 = 1;
    int32_t Option14{};
    int32_t Option15 = 1;
    int32_t Option16{};
    int32_t Option17 = 1;
};
