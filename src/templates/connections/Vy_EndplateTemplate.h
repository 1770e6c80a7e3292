/*
 * Holds the values of an end plate connection as plain data members: plates, bolts, welds,
 * haunches, stiffeners and the properties of the parts. The constructor fills them through `init`,
 * and the `describe` in the source file, declared through the macros, puts them in stored order.
 * That order differs from the one here, so a new member also needs an entry there, under a new
 * schema.
 */
#pragma once

#include "base/Export.h"
#include "templates/fields/SettingsTemplate.h"

/// The settings of an end plate moment connection and of the ten parts it creates. Lengths are in drawing units.
class VY_API Vy_EndplateTemplate : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(Vy_EndplateTemplate)

    enum : int { Parts = 10 };

    Vy_EndplateTemplate();
    ~Vy_EndplateTemplate() override;

    void Serialize(CArchive& archive) override;
    // Picks the sizes by the dimension system in force at the call: `Thick` becomes 10 if it is
    // metric, else 0.5. The constructor calls it too, and from there an override in a derived
    // class is not reached.
    void init() override;
    void copyFrom(const Vy_TemplateEntry* other) override;
    VY_SETTINGS_TABLE_MEMBERS()

    CString StiffenerStyle;
    double Thick{}, Wide{}, Height{}, TopOffset{}, DownOffset{}, HorOffset{}, VerOffset{};
    double Dm{}, HorLeft{}, HorMid{}, HorRight{}, VerTop{}, VerMid{}, VerDown{}, Play{};
    double Af{}, As{}, PlOffHor{}, PlOffVer{}, PLateGap{};
    // `AnzHor` and `AnzVer` start as 2 and 2 in a metric drawing, otherwise as 2 and 3.
    int32_t ConnType{}, TopEdge{}, ExtraInt1{}, AnzHor{}, AnzVer{}, Group{}, NoBolts{}, WithStiff{}, DoublePlate{};
    int32_t GroupBolt{}, GroupWeld{}, FillerPlate{};
    int32_t TopHaunch{}, THSupStuff{}, THCopedShape{}, THConnSiff{}, THRectPlate{}, THParPlate{};
    double THFlWide{}, THFlThick{}, THWebThick{}, THTopHeight{}, THLength{}, THCutlength{}, THFacet1{}, THFacet2{};
    int32_t DownHaunch{}, DHSupStif{}, DHCopeShape{}, DHConStif{}, DHRectPlate{}, DHParPlate{};
    // The flange, web, length and cut length defaults equal those of the TH members in both
    // branches of `init`.
    double DHFlWide{}, DHFlThick{}, DHWebThick{}, DHTopHeight{}, DHlength{}, DHCutLength{}, DHFacet1{}, DHfacet2{};
    int32_t Asym{}, HoleLayout{}, ExtraInt2{};
    // The ten distances take table columns 48 to 57 in this order.
    double HoleDist0{}, HoleDist1{}, HoleDist2{}, HoleDist3{}, HoleDist4{};
    double HoleDist5{}, HoleDist6{}, HoleDist7{}, HoleDist8{}, HoleDist9{};
    int32_t KeepeQual{}, RotateUcs{}, UseSlopeFlange{}, PlateAsPoly{};
    double Plate2Wide{}, Plate2Thick{}, Plate2Length{}, Plate2TOff{}, Plate2DOff{};
    // Stored unscaled, unlike the lengths.
    double ExtraNumber{};
    int32_t ExtraInt3{};
    CString BoltStyle, WeldStyle;
    int32_t WeldAs{}, WeldAf{}, FPAuto{}, FPAsPoly{};
    double FLThick{}, FPWide{}, FPLength{};
    int32_t TopPlate{}, TPPOly{}, TPAsBeam{};
    double TPThick{}, TPEdge{}, TPOffset{};
    int32_t WPPoly{}, WPLeft{}, WPRight{};
    double WPThick{}, WPWide{}, WPLength{};
    int32_t WPHoleCount{};
    double WPHoleDm{}, WPSpacing{}, WPHorOffset{}, WPVerOffset{};
    int32_t InnerStif{}, ColumStif{};
    CString InnerStStyle;
    int32_t InnerStCount{};
    double InnerStFront{}, InnerStBack{};
    CString ColStifStyle;
    double ColStifOffset{};
    CString HSStifStyle, HCStifStyle;
    double ExtraLength1{}, ExtraLength2{}, ExtraLength3{}, ExtraLength4{}, ExtraLength5{};
    double HaunchFacet{};
    int32_t DHAsPoly{}, THAsPoly{}, THCupAdPoly{};
    double THCupAdWide{}, THCutAdLength{}, THCupAdThick{};
    int32_t DHCupAdPoly{};
    double DHCupAdWide{}, DHCupAdLength{}, DHCupAffThick{};
    int32_t THShapeType{};
    CString THShapeCatalog, THShapeKey;
    int32_t DHShapeType{};
    CString DHShapeCatalog, DHShapeKey;
    int32_t SecTopLeft{}, SecTopRight{}, SecDownLeft{}, SecDownRight{};
    CString ExtraText1, ExtraText2;
    double ExtraValue1{}, ExtraValue2{}, ExtraValue3{}, ExtraValue4{}, ExtraValue5{}, ExtraValue6{};
    int32_t WhatAssign{}, WhatHaunch{};
    // The properties of each part, indexed by part.
    int32_t DispClass[Parts]{}, AreaClass[Parts]{}, FamClass[Parts]{}, Desc[Parts]{}, Mat[Parts]{};
    // An index means the same part here as in the number arrays above.
    CString DetStyl[Parts], Layer[Parts], Artic[Parts];
    // From here on the members are stored from schema 5, in another order: `ExtraInt4` comes
    // first, and the slot values follow `ExtraLength9`.
    double InnerSlotLength{}, OuterSlotLength{};
    int32_t InnerRotateSlot{}, OuterRotateSlot{};
    int32_t ExtraInt4{};
    double ExtraLength6{};
    int32_t ExtraInt5{}, ExtraInt6{};
    double ExtraLength7{}, ExtraLength8{}, ExtraLength9{};
    int32_t ExtraInt7{};
};
