#pragma once

#include "base/Export.h"
#include "templates/fields/SettingsTemplate.h"

/// The settings of a web angle connection and of its angles. Its lengths are stored as held, whatever the scale.
class VY_API Vy_WebangleTemplate : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(Vy_WebangleTemplate)

    Vy_WebangleTemplate();
    ~Vy_WebangleTemplate() override;

    void Serialize(CArchive& archive) override;
    void init() override;
    void copyFrom(const Vy_TemplateEntry* other) override;
    VY_SETTINGS_TABLE_MEMBERS()

    int32_t HeadValue1{}, HeadValue2{}, HeadValue3{}, HeadValue4{}, HeadValue5{};
    CString Catalog, Key;
    /// The name of the cope template to apply when `Cope` is set; empty for none.
    CString CopeTemplate;
    CString Articel, Layer;
    int32_t Group{}, GroupDutrch{}, GroupBolts{}, Cope{}, Weld{}, WeldSupport{}, FromEdge{}, DownEdge{}, EdgeToBolt{};
    int32_t AnzShapeDir{}, AnzCrossDir{}, AnglePosition{}, UsePlate{}, TurnAngle{}, CrossPitchAbsolut{};
    int32_t RotateSlot{}, RotateSlotCon{};
    double Dm{}, Play{}, Dm2{}, Play2{}, GapBetween{}, VerticalOffset{}, E1{}, E2{}, W1{}, W2{}, W3{};
    double ConnectAs{}, SupportAs{}, Hkn{}, HZKn{}, HoleOffset{};
    int32_t AnzCrossShortDir{};
    double PlateThick{}, PlateRadius{}, LonhLeg{}, W4{}, ShortLeg{}, ConnectSlotAxis{}, SupportSlotAxis{};
    double WebAngleGap{}, WebAngleSideOffset{};
    // The properties of the angles.
    int32_t DisplayClass{}, AreaClass{}, FamilyClass{}, Description{}, Material{};
    CString DetailStyle, BoltStyle, BoltStyle2, WeldStyle;
    int32_t SafetyFlag{};
    double ConnectionCutGap{};
    int32_t ExtraInt1{}, ExtraInt2{};
    CString ExtraText1, ExtraText2;
    double ExtraValue1{}, ExtraValue2{}, ExtraValue3{}, ExtraValue4{}, ExtraValue5{}, ExtraValue6{};
};
