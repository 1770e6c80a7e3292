#pragma once

#include "base/Export.h"
#include "templates/fields/SettingsTemplate.h"

/// The settings of a splice plate connection: its top, inner and side plates, their bolts and welds, and three part
/// property sets. Every length, the bolt diameter and the hole play included, is in drawing units.
class VY_API Vy_LascheTemplate : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(Vy_LascheTemplate)

    enum : int { Parts = 3 };

    Vy_LascheTemplate();
    ~Vy_LascheTemplate() override;

    void Serialize(CArchive& archive) override;
    void init() override;
    void copyFrom(const Vy_TemplateEntry* other) override;
    VY_SETTINGS_TABLE_MEMBERS()

    int32_t HeadValue1{}, HeadValue2{}, HeadValue3{}, HeadValue4{}, HeadValue5{}, HeadValue6{};
    int32_t Group{}, GroupBolt{}, WeldSingle{}, WeldTop{}, WeldSide{}, WeldDiag{};
    int32_t TopPlate{}, DownPlate{}, TopInnPlate{}, DownInnPlate{}, LeftPlate{}, RightPlate{};
    int32_t Option6A{}, Option6B{}, Option6C{};
    double Gap{}, Dm{}, Play{};
    double TXIOffset{}, TXDist{}, TXOOffset{};
    int32_t TXCount{};
    double TYDist{}, TYCDist{}, TYOOffset{};
    int32_t TYCount{};
    double TopThick{}, TopOffset{}, TopAs{}, TopPlatelap{};
    double SXIOffset{}, SXDist{}, SXOOffset{};
    int32_t SXCount{};
    double SYDist{}, SYOOffset{};
    int32_t SYCount{};
    double SideThick{}, SideOffset{}, SideAs{}, SidePlatelap{};
    CString BoltStyle, WVerStyle, WHorStyle;
    CString ExtraText1, ExtraText2;
    double ExtraValue1{}, ExtraValue2{}, ExtraValue3{}, ExtraValue4{}, ExtraValue5{}, ExtraValue6{};
    int32_t ExtraInt1{};
    int16_t Display[Parts]{}, Area[Parts]{}, Family[Parts]{}, Desc[Parts]{}, Mat[Parts]{};
    CString DetStyl[Parts], Layer[Parts], Articel[Parts];
};
