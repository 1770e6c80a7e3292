#pragma once

#include "base/Export.h"
#include "platform/core/Collections.h"
#include "templates/fields/SettingsTemplate.h"

/// The main settings of the insert wizard: numbers, a list of texts, lengths in drawing units, texts and four
/// folders.
class VY_API VyInsertWizardSettings : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(VyInsertWizardSettings)

    VyInsertWizardSettings();
    ~VyInsertWizardSettings() override;

    void Serialize(CArchive& archive) override;
    /// Leaves `insertStrings` as it is.
    void init() override;
    void resolveDefaults() override;
    void copyFrom(const Vy_TemplateEntry* other) override;
    void dissolveDefaults();

    int32_t insertNumber1{};
    CString insertText1;
    CStringList insertStrings;
    int32_t insertOptions[10]{};
    double insertLength1{}, insertLength2{};
    int32_t insertNumber2{};
    double insertLength3{};
    int32_t insertOptionsB[3]{};
    CString scaleTemplateFolder, frameDefinitionFolder, insertText2, markNumberFolder, insertText3, detailFolder;
    CString insertTextsA[7];
    int32_t insertOptionsC[2]{};
    CString insertTextsB[8];
    int32_t insertNumber3{};
    CString insertTextsC[4];
};

/// One text and one number of the insert wizard.
class VY_API VyInsertWizardMainSettings : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(VyInsertWizardMainSettings)

    VyInsertWizardMainSettings();
    ~VyInsertWizardMainSettings() override;

    void Serialize(CArchive& archive) override;
    void init() override;
    void copyFrom(const Vy_TemplateEntry* other) override;

    CString mainText;
    int32_t mainNumber{};
};

/// The list of texts that the insert wizard works through.
class VY_API VyInsertWizardBatchSettings : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(VyInsertWizardBatchSettings)

    VyInsertWizardBatchSettings();
    ~VyInsertWizardBatchSettings() override;

    void Serialize(CArchive& archive) override;
    void init() override;
    void copyFrom(const Vy_TemplateEntry* other) override;

    CStringList batchStrings;
};
