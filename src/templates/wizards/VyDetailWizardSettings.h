#pragma once

#include "base/Export.h"
#include "host/list/VyList.h"
#include "templates/fields/SettingsTemplate.h"
#include "templates/wizards/VyStyleLinkEntry.h"

#include <initializer_list>
#include <span>

/// The settings of the detailing wizard: lists of style links by part type and for the perform and insert tables,
/// options, lengths in drawing units, texts and four folders. Every load merges the default links back into the
/// stored lists by name. The settings can be kept in the drawing.
class VY_API VyDetailWizardSettings : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(VyDetailWizardSettings)

    /// The part types of the application that have lists of their own.
    enum VyPartType : int { Beam = 1, Plate = 16, Column = 18, Connection = 23 };

    VyDetailWizardSettings();
    ~VyDetailWizardSettings() override;

    /// A load that fails leaves the fields and list entries read up to the damage.
    void Serialize(CArchive& archive) override;
    void init() override;
    void resolveDefaults() override;
    void copyFrom(const Vy_TemplateEntry* other) override;
    /// Every record type: the store keeps these settings in the drawing.
    bool dataRecordEnable(RizuriDA::Vy_DataRecord::RecordType& type) override;
    void dissolveDefaults();

    // The lists own their entries, which are all `VyStyleLinkEntry`.
    int32_t optionsA[13]{};
    RizuriDA::VyList linkList1;
    RizuriDA::VyList linkList16;
    RizuriDA::VyList linkList18;
    RizuriDA::VyList linkList23;
    int32_t optionsB[7]{};
    RizuriDA::VyList performList;
    int32_t optionsC[8]{};
    RizuriDA::VyList insertList;
    int32_t optionsD[5]{};
    double lengthD1{}, lengthD2{};
    int32_t optionD5{};
    double lengthD3{};
    CString textD;
    CString detailFolder, scaleTemplateFolder, frameDefinitionFolder, markNumberFolder;
    int32_t optionsE[3]{};
    CString textsF[6];
    int32_t optionsG[3]{};
    CString textsH[8];
    int32_t optionsI[4]{};
    CString textsJ[4];

private:
    struct DefaultLink {
        int text;
        std::initializer_list<int> mainCodes;
        std::initializer_list<int> subCodes;
    };
    static const DefaultLink BeamLinks[], PlateLinks[], ColumnLinks[], ConnectionLinks[], TableLinks[];

    /// The entry of that name, appended when the list has none. Null for no list or an empty name.
    VyStyleLinkEntry* addDefault(RizuriDA::VyList* list, CString name);
    /// The first entry whose name equals `name` in any case.
    VyStyleLinkEntry* getDefault(RizuriDA::VyList* list, CString name);
    void mergeLinkDefaults(VyPartType type);
    void mergePerformDefaults();
    void mergeInsertDefaults();
    /// Older settings had one entry for all faces of a connection, which hands its style to the three faces.
    void updateLinkDefaults(VyPartType type);
    void merge(RizuriDA::VyList& list, std::span<const DefaultLink> rows);
    RizuriDA::VyList* listOf(VyPartType type);
    /// Stored settings hold the list at this place; older ones hold nothing or values that are dropped.
    void archiveLinks(SettingsFields& f, RizuriDA::VyList& list);
};
