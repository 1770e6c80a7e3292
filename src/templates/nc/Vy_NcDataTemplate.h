#pragma once

#include "base/Export.h"
#include "templates/fields/SettingsTemplate.h"

class NcRecordPass;

/// The settings with which the application writes the machine output of parts: NC, DXF and XML files, their folders
/// and names, marking, hole views, bent plates and, per profile type, the alignment of the faces. The output folder
/// is stored as a token when it is the configured one. The settings also travel as a drawing record of their own.
class VY_API Vy_NcDataTemplate : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(Vy_NcDataTemplate)

    /// What the writer does for one profile type: the views of its holes and the alignment of its faces.
    struct Profile {
        int32_t webHoleView = 0;
        int32_t flangeHoleView = 0;
        int32_t alignmentO = 0;  ///< face "o"
        int32_t alignmentVH = 0; ///< faces "v" and "h"
        int32_t alignmentU = 0;  ///< face "u"
        int32_t signatureFace = 0;
    };
    /// The blocks by profile type: one for each of 0, 1, 2, 3 and 6, 7; one shared by 5 and 9, one by 10 and 11.
    enum ProfileBlock : int {
        Block0,
        Block1,
        Block2,
        Block3,
        Block5And9,
        Block6,
        Block7,
        Block10And11,
        Block8,
        ProfileBlocks
    };
    enum : int { RecordVersion = 17 };

    Vy_NcDataTemplate();
    ~Vy_NcDataTemplate() override;

    /// Loading settings of an older schema tells the user so, and loads them all the same.
    void Serialize(CArchive& archive) override;
    void init() override;
    void resolveDefaults() override;
    /// Takes every member but the file type, the block of profile types 10 and 11 and the parsed folders.
    void copyFrom(const Vy_TemplateEntry* other) override;
    /// Fills the record of type 40 completely; answers true.
    bool dataRecordOut(RizuriDA::Vy_DataRecord& record) override;
    /// False for a record of another type. An item that the record lacks leaves its member as it was.
    bool dataRecordIn(const RizuriDA::Vy_DataRecord& record) override;
    /// True for type 40 only; the type stays.
    bool dataRecordEnable(RizuriDA::Vy_DataRecord::RecordType& type) override;
    void dissolveDefaults();

    int GetFileType() const { return fileType; }
    int IsNCOptionEnabled() const { return ncEnabled; }
    int IsXMLOptionEnabled() const { return xmlEnabled; }
    int IsDXFOptionEnabled() const { return dxfEnabled; }
    int IszXMLOptionEnabled() const { return zxmlEnabled; }
    int GetInclinedHoleData() const { return inclinedHoleData; }
    int GetWriteBProfile() const { return writeBProfile; }
    int getSortingType() const { return sortingType; }
    // A flag is set only when it holds exactly 1.
    bool isOpenLogFileChecked() const { return openLogFile == 1; }
    bool isOpenOutputFolderChecked() const { return openOutputFolder == 1; }
    bool IsAttachedPartTobeStenciled() const { return attachedPartStenciled == 1; }
    bool IsAttachedPartTobeMarked() const { return attachedPartMarked == 1; }
    bool UserDefinedShapeTobeProcessed() const { return userShapesProcessed == 1; }
    bool RecognizeShapeAsCShape() const { return shapeAsCShape == 1; }
    bool WriteHolesUsingNormalView() const { return holesInNormalView == 1; }
    bool BendPlateTobeProcessed() const { return bentPlatesProcessed == 1; }
    bool BendPlateLength() const { return bentPlateLength == 1; }
    bool BendPlateRadius() const { return bentPlateRadius == 1; }
    bool IsMarkedWithPowdering() const { return markWithPowder == 1; }
    bool IsMarkedWithScribing() const { return markByScribing == 1; }
    double getMaxDiaForHole() const { return maxHoleDiameter; }
    double GetTextHeightToScribe() const { return scribeTextHeight; }
    double GetOutSideDifference() const;
    double GetInSideDifference() const;
    CString GetDSTVSpecification() const { return dstvSpecification; }
    CString GetUnparsedTextToScribe() const { return scribeTextPattern; }
    CString GetParsedNcFolderPath() const { return parsedNcFolder; }
    CString GetParsedFullXMLFolderPath() const { return parsedXmlFolder; }
    CString GetParsedFullDXFFolderPath() const { return parsedDxfFolder; }
    CString GetParsedNcSubFolder() const { return parsedNcSubFolder; }
    CString GetParsedXMLSubFolder() const { return parsedXmlSubFolder; }
    CString GetParsedDXFSubFolder() const { return parsedDxfSubFolder; }
    void SetParsedFullNcFolderPath(CString path) { parsedNcFolder = std::move(path); }
    void SetParsedFullXMLFolderPath(CString path) { parsedXmlFolder = std::move(path); }
    void SetParsedFullDXFFolderPath(CString path) { parsedDxfFolder = std::move(path); }
    void SetParsedNcSubFolder(CString path) { parsedNcSubFolder = std::move(path); }
    void SetParsedXMLSubFolder(CString path) { parsedXmlSubFolder = std::move(path); }
    void SetParsedDXFSubFolder(CString path) { parsedDxfSubFolder = std::move(path); }

    /// The letter of a DSTV face: 0 "v", 1 "h", 2 "o", 3 "u"; empty for any other index.
    CString GetSignatureFaceInitial(int face) const;
    /// -1 for a profile type without a block or, where the type tells the faces apart, for another letter.
    int getAlignment(int profileType, CString face) const;
    int GetSignatureTextAlignmentFace(int profileType) const;
    int getViewforWebHoles(int profileType) const;
    int getViewforFlangeHoles(int profileType) const;

    void getStructData(const Profile& profile, CArchive& archive) const;
    void setStructData(Profile& profile, CArchive& archive);
    void profileDataRecordOut(int& index, const Profile& profile, RizuriDA::Vy_DataRecord& record) const;
    void profileDataRecordIn(int& index, Profile& profile, const RizuriDA::Vy_DataRecord& record);
    void copyProfileData(Profile& target, const Profile& source);

    // The members follow in their stored order of old; the comments give their meaning where it is known here.
    int32_t outputOption{};
    int32_t fileType{}; ///< Set by the application's writer; never stored.
    CString outputFolder;
    CString orderFolder;
    CString dxfFolder;
    CString ncFolder;
    CString xmlFolder;
    CString ncFileNamePattern;
    CString ncFolderPattern;
    int32_t nameCase{};
    int32_t holeOptions[5]{};
    double holeTolerance{};
    int32_t writeHoles{}, writeContours{}, writeMarkings{}, writeCuts{}, writeBends{};
    double contourTolerance{};
    int32_t drawingOptions[2]{}; ///< Kept in the drawing record and the copy only.
    int32_t profileOptions[11]{};
    CString headerTexts[3];
    int32_t writeAssemblyMark{}, writeOrder{}, writeDrawingNumber{}, writePhase{}, writeMaterial{};
    int32_t writeQuantity{}, writeProfile{}, writeWeight{}, writePaint{};
    int32_t inclinedHoleData{};
    int32_t writeSlots{};
    int32_t writeBProfile{};
    int32_t contourMode{};
    CString dstvSpecification;
    CString stencilPatterns[3];
    CString scribePatterns[3];
    CString dxfExtension, xmlExtension, zxmlExtension, xmlFolderName;
    int32_t ncEnabled{}, xmlEnabled{}, dxfEnabled{}, zxmlEnabled{};
    int32_t writeXmlHeader{}, writeXmlLog{};
    int32_t openLogFile{}, openOutputFolder{};
    CString logFileName;
    int32_t logLevel{};
    double minimumHoleDiameter{};
    double cutOffsetX{}, cutOffsetY{};
    double cutAngle{};
    CString holeLayer;
    int32_t holeColor{};
    CString contourLayer;
    int32_t contourColor{};
    CString markLayer;
    int32_t markColor{};
    CString textLayer;
    int32_t textLayerColor{};
    int32_t textAlignment{};
    int32_t dxfUnits{}, dxfVersion{}, dxfPolylines{};
    CString textStyle;
    int32_t textStyleColor{};
    double textHeight{};
    CString userTexts[6];
    CString xmlFileNamePattern, xmlFolderPattern;
    CString xmlTexts[4];
    int32_t xmlOption{};
    CString dxfTexts[2];
    CString parsedNcFolder, parsedXmlFolder, parsedDxfFolder;
    int32_t sortingType{};
    double maxHoleDiameter{};
    int32_t sortOptions[3]{};
    Profile profiles[ProfileBlocks];
    int32_t useProfileAlignment{};
    CString stencilTextPattern;
    double stencilTextHeight{}, stencilTextWidth{}, stencilSpacing{};
    int32_t attachedPartStenciled{};
    CString scribeTextPattern;
    double scribeTextHeight{};
    int32_t userShapesProcessed{}, shapeAsCShape{}, holesInNormalView{};
    int32_t bentPlatesProcessed{}, bentPlateLength{}, bentPlateRadius{}, bentPlateMarks{};
    int32_t attachedPartMarked{};
    int32_t markContours{}, markHoles{}, markWithPowder{}, markByScribing{};
    double outsideDifference{}, insideDifference{};
    CString parsedNcSubFolder, parsedXmlSubFolder, parsedDxfSubFolder;

private:
    void exchangeRecord(NcRecordPass& pass);
    const Profile* blockOf(int profileType) const;
};
