#include "templates/wizards/VyInsertWizardSettings.h"

#include "host/services/ConfigurationVariables.h"
#include "templates/fields/DefaultPath.h"

VY_IMPLEMENT_SETTINGS(VyInsertWizardSettings, 2)
VY_SETTINGS_COPY(VyInsertWizardSettings)
VY_IMPLEMENT_SETTINGS(VyInsertWizardMainSettings, 1)
VY_SETTINGS_ARCHIVE(VyInsertWizardMainSettings)
VY_SETTINGS_COPY(VyInsertWizardMainSettings)
VY_IMPLEMENT_SETTINGS(VyInsertWizardBatchSettings, 1)
VY_SETTINGS_ARCHIVE(VyInsertWizardBatchSettings)
VY_SETTINGS_COPY(VyInsertWizardBatchSettings)

VyInsertWizardSettings::VyInsertWizardSettings() {
    init();
}

VyInsertWizardSettings::~VyInsertWizardSettings() = default;

void VyInsertWizardSettings::init() {
    CStringList kept = insertStrings;
    SettingsAccess::reset(*this);
    insertStrings = std::move(kept);
    for (const int option : {0, 1, 5, 9})
        insertOptions[option] = 1;
    insertLength1 = insertLength2 = 30;
    insertNumber2 = 1;
    insertLength3 = 10;
    detailFolder = configuredFolder(WB_DETAILPATH);
    insertOptionsC[1] = 1;
}

void VyInsertWizardSettings::dissolveDefaults() {
    dissolveLowerCase(detailFolder, WB_DETAILPATH);
    dissolveLowerCase(scaleTemplateFolder, WB_DRAWINGSCALETEMPLATE);
    dissolveLowerCase(frameDefinitionFolder, WB_DRAWINGFRAMEDEFINITION);
    dissolveLowerCase(markNumberFolder, WB_MARKNUMBERDEFINITION);
}

void VyInsertWizardSettings::resolveDefaults() {
    resolveLowerCase(detailFolder, WB_DETAILPATH, true);
    resolveLowerCase(scaleTemplateFolder, WB_DRAWINGSCALETEMPLATE, false);
    resolveLowerCase(frameDefinitionFolder, WB_DRAWINGFRAMEDEFINITION, false);
    resolveLowerCase(markNumberFolder, WB_MARKNUMBERDEFINITION, false);
}

void VyInsertWizardSettings::Serialize(CArchive& archive) {
    Vy_TemplateEntry::Serialize(archive);
    const ResolveOnExit resolve(*this);
    dissolveDefaults();
    SettingsAccess::archive(*this, archive);
}

void VyInsertWizardSettings::describe(SettingsFields& f) {
    f.plain(insertNumber1, insertText1, insertStrings, insertOptions).scaled(insertLength1, insertLength2);
    f.plain(insertNumber2).scaled(insertLength3).plain(insertOptionsB);
    f.plain(scaleTemplateFolder, frameDefinitionFolder, insertText2, markNumberFolder, insertText3, detailFolder);
    f.plain(insertTextsA, insertOptionsC, insertTextsB, insertNumber3);
    f.since(2).plain(insertTextsC);
}

VyInsertWizardMainSettings::VyInsertWizardMainSettings() {
    init();
}

VyInsertWizardMainSettings::~VyInsertWizardMainSettings() = default;

void VyInsertWizardMainSettings::init() {
    mainNumber = 2;
    mainText.Empty();
}

void VyInsertWizardMainSettings::describe(SettingsFields& f) {
    f.plain(mainNumber, mainText);
}

VyInsertWizardBatchSettings::VyInsertWizardBatchSettings() {
    init();
}

VyInsertWizardBatchSettings::~VyInsertWizardBatchSettings() = default;

void VyInsertWizardBatchSettings::init() {
    batchStrings.RemoveAll();
}

void VyInsertWizardBatchSettings::describe(SettingsFields& f) {
    f.plain(batchStrings);
}
