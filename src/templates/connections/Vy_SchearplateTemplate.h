#pragma once

#include "base/Export.h"
#include "templates/fields/SettingsTemplate.h"

/// The settings of a shear plate connection and of its plate. Its lengths are stored as held, whatever the scale.
class VY_API Vy_SchearplateTemplate : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(Vy_SchearplateTemplate)

    Vy_SchearplateTemplate();
    ~Vy_SchearplateTemplate() override;

    void Serialize(CArchive& archive) override;
    void init() override;
    void copyFrom(const Vy_TemplateEntry* other) override;
    VY_SETTINGS_TABLE_MEMBERS()

    int32_t HeadValue1{}, HeadValue2{}, HeadValue3{}, HeadValue4{}, HeadValue5{};
    /// The name of the cope template to apply when `Cope` is set; empty for none.
    CString CopeTemplate;
    CString Articel;
    int32_t CreateGroup{}, GroupWithBolt{}, GroupDutch{}, DowenEdge{}, FromEdge{}, EdgeToBolt{};
    double PlateThick{}, Gap{}, VerticalOffset{}, SideGap{};
    int32_t PlatePosition{}, AnzShapeDir{}, AnzCrossDir{};
    double ConInner{}, ConOuter{}, ConBetween{}, ConSlotAxis{}, CrossOuter{}, CrossBetween{};
    int32_t RotateSlot{}, Option1{}, Cope{}, WeldConnect{}, WeldSupport{}, Straight{}, CutPlate{};
    int32_t Option7A{}, Option7B{}, Option7C{};
    double Value7{};
    int32_t ExtraInt1{}, ExtraInt2{};
    double Dm{}, Play{}, ConnectAs{}, SupportAs{}, Hkn{}, Hknz{};
    int32_t CreatePolay{};
    // The properties of the plate.
    int32_t DisplaClass{}, AreaClass{}, FamilyClass{}, Description{}, Material{};
    CString DetailStyle, BoltStyle, WeldStyle, Layer;
    CString ExtraText1, ExtraText2;
    double ExtraValue1{}, ExtraValue2{}, ExtraValue3{}, ExtraValue4{}, ExtraValue5{}, ExtraValue6{};
    int32_t Option9{};
};
