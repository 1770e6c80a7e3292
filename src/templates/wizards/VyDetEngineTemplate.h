#pragma once

#include "base/Export.h"
#include "templates/fields/SettingsTemplate.h"

/// The settings of the detailing engine: switches, numbers, lengths in drawing units, texts, three folders and the
/// names of its plug-ins. Its defaults come with construction: `init` leaves the fields alone.
class VY_API VyDetEngineTemplate : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(VyDetEngineTemplate)

    enum : int { PlugIns = 22 };
    /// The switch that lives only in the running object: loads and copies turn it off.
    enum : int { RunningSwitch = 7 };

    VyDetEngineTemplate();
    ~VyDetEngineTemplate() override;

    void Serialize(CArchive& archive) override;
    void resolveDefaults() override;
    void copyFrom(const Vy_TemplateEntry* other) override;
    /// Gives every plug-in slot its default name.
    virtual void resetPlugIns();
    void dissolveDefaults();

    bool engineFlags[14]{};
    int32_t engineNumber1{};
    double engineLength1{};
    bool engineOptionA{};
    double engineLength2{};
    CString engineText1;
    double engineLength3{}, engineLength4{}, engineLength5{};
    int32_t engineNumber2{};
    CString patternText;
    CString detailFolder;
    CString engineText2;
    CString translationFolder;
    CString markNumberFolder;
    CString engineText3, engineText4;
    int32_t engineNumber3{}, engineNumber4{};
    bool engineOptionB{};
    CString engineText5;
    bool engineOptionsC[6]{};
    CString engineText6;
    bool engineOptionsD[2]{};
    CString engineText7;
    bool engineOptionsE[2]{};
    CString plugInNames[PlugIns];
};

/// The three texts of the revision centre.
class VY_API VyRevisionCenterTemplate : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(VyRevisionCenterTemplate)

    VyRevisionCenterTemplate();
    ~VyRevisionCenterTemplate() override;

    void Serialize(CArchive& archive) override;
    void copyFrom(const Vy_TemplateEntry* other) override;

    CString revisionTexts[3];
};
