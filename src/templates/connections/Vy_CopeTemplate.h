#pragma once

#include "base/Export.h"
#include "templates/fields/SettingsTemplate.h"

/// The settings of a beam cope, which shear plate and web angle templates name when they cope the supported member.
class VY_API Vy_CopeTemplate : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(Vy_CopeTemplate)

    Vy_CopeTemplate();
    ~Vy_CopeTemplate() override;

    void Serialize(CArchive& archive) override;
    void init() override;
    void copyFrom(const Vy_TemplateEntry* other) override;

    int32_t HeadValue1{}, HeadValue2{}, HeadValue3{}, HeadValue4{}, HeadValue5{}, HeadValue6{}, HeadValue7{};
    double Length1{}, Length2{}, Length3{}, Length4{}, Length5{}, Length6{}, Length7{}, Length8{}, Length9{};
    int32_t Choice1{};
    bool Flag1{};
    int32_t Choice2{}, Choice3{};
    bool Flag2{};
    double Length10{}, Length11{};
    bool Flag3{};
    double SetALength1{}, SetALength2{}, SetALength3{}, SetALength4{}, SetAValue{}, SetALength5{};
    double SetBLength1{}, SetBLength2{}, SetBLength3{}, SetBLength4{}, SetBValue{}, SetBLength5{};
    bool Flag4{};
};
