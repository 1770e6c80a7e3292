#pragma once

#include "base/Export.h"
#include "templates/fields/SettingsTemplate.h"

/// The settings of a direct welded connection and of the two parts it creates. Lengths are in drawing units. Its
/// record-table rows hold only the columns of every template.
class VY_API Vy_DirectWeldedTemplate : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(Vy_DirectWeldedTemplate)

    enum : int { Parts = 2 };

    Vy_DirectWeldedTemplate();
    ~Vy_DirectWeldedTemplate() override;

    void Serialize(CArchive& archive) override;
    void init() override;
    void copyFrom(const Vy_TemplateEntry* other) override;
    VY_SETTINGS_TABLE_MEMBERS()

    int32_t HeadValue1{}, HeadValue2{}, HeadValue3{}, HeadValue4{};
    double Length1{}, Length2{}, Length3{}, Length4{}, Length5{}, Length6{}, Length7{}, Length8{}, Length9{};
    int32_t Choice1{};
    double Length10{}, Length11{}, Length12{}, Length13{}, Length14{};
    int32_t Choice2{};
    CString Text1;
    int32_t Choice3{}, Choice4{};
    double Length15{}, Length16{};
    int32_t Choice5{};
    int16_t Display[Parts]{}, Area[Parts]{}, Family[Parts]{}, Desc[Parts]{}, Mat[Parts]{};
    CString DetStyl[Parts], Layer[Parts], Articel[Parts];
    CString ExtraText1, ExtraText2;
    double ExtraValue1{}, ExtraValue2{}, ExtraValue3{}, ExtraValue4{}, ExtraValue5{}, ExtraValue6{};
};
