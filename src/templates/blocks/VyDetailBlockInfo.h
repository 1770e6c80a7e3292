#pragma once

#include "base/Export.h"
#include "base/VyBinaryFile.h"
#include "base/VyFieldEntry.h"
#include "host/documents/DocumentFileData.h"
#include "host/list/VyList.h"

class SettingsFields;

/// What the application keeps about one detail block: texts, numbers and lengths in drawing units, up to three
/// documents with their sections, a path in the managed document store and free named fields. It is a file of its
/// own, read and written through `VyBinaryFile`, and reads every older version of its record.
class VY_API VyDetailBlockInfo : public VyBinaryFile, public RizuriDA::VyListElement {
    DECLARE_DYNCREATE(VyDetailBlockInfo)
    VY_ELEMENT_CLASS(VyDetailBlockInfo)

    enum : int { RecordVersion = 25, Documents = 3 };

    VyDetailBlockInfo();
    ~VyDetailBlockInfo() override;

    /// Always stores the newest version. A load starts from `init`; a damaged record raises CArchiveException and
    /// leaves what was read before the damage.
    void Serialize(CArchive& archive) override;
    /// Every member but the two users, the version and the file.
    void init();
    /// Every member but the two users, the version and the file; the fields as copies.
    void copyFrom(const VyDetailBlockInfo* other);
    /// How many of the part marks that the block's kind uses are filled.
    int getPartLevel() const;

    VyFieldEntry* getFirstField() const;
    VyFieldEntry* searchField(CString fieldName) const;
    /// Takes over the content of `entry` into the field of its name, or into a new one; the caller keeps `entry`.
    /// Answers the field that holds it.
    VyFieldEntry* setField(const VyFieldEntry* entry);
    void deleteField(CString fieldName);
    void clearFields();

    CString blockName, blockDescription, blockGroup;
    int32_t blockNumber{};
    CString projectName, projectNumber, customer;
    CString assemblyMark; ///< The second part level.
    CString material, profile;
    CString subAssemblyMark; ///< The third part level.
    CString phase, lot;
    CString partMark; ///< The first part level.
    CString author, checker;
    bool isStandard{};
    int32_t quantity{}, sheetCount{};
    int32_t blockKind{}; ///< 1, 16 and 51 have part levels.
    int32_t scaleNumerator{}, scaleDenominator{};
    int32_t layoutNumber{};
    double weight{}, area{};
    bool isMirrored{};
    double extents[6]{}; ///< In drawing units: the lowest corner, then the highest.
    RizuriDA::DocumentFileData documents[Documents];
    CString remarks[3];
    CString creationUser;
    uint32_t creationDate{}, creationTime{};
    CString modificationUser;
    uint32_t modificationDate{}, modificationTime{};
    double viewBox[4]{}; ///< In drawing units.
    CString viewName;
    int32_t viewKind{}, viewNumber{};
    double offset[3]{}; ///< In drawing units.
    bool locked{};
    CString storePath;       ///< Of the block in the managed document store.
    RizuriDA::VyList fields; ///< Owns its `VyFieldEntry` entries.

private:
    void describe(SettingsFields& f);
    void readOldReference(CArchive& archive, RizuriDA::DocumentFileData& document);
    void archiveDocuments(SettingsFields& f);
    void archiveFields(SettingsFields& f);
    void adaptToDocumentStore();
};
