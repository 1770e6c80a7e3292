// The NC settings in the drawing record of their own type.

#include "templates/nc/NcRecordPass.h"
#include "templates/nc/Vy_NcDataTemplate.h"

using RizuriDA::Vy_DataRecord;

namespace {

// Records older than this hold nothing that is read.
constexpr int OldestReadableRecord = 9;
// The list that starts at item 33 has 18 members and ends at item 50, so the profile blocks begin
// at 51. Adding a member to that list would run into them.
constexpr int FirstProfileItem = 51;

} // namespace

bool Vy_NcDataTemplate::dataRecordEnable(Vy_DataRecord::RecordType& type) {
    return type == Vy_DataRecord::NcDataRecord;
}

bool Vy_NcDataTemplate::dataRecordOut(Vy_DataRecord& record) {
    // Starts from a new record of this type, whatever kind of record the caller passed in.
    record = Vy_DataRecord(Vy_DataRecord::NcDataRecord);
    // The version written here is what a later reading compares with each since() step, so it has
    // to rise when items are added.
    record.setDataVersion(RecordVersion);
    NcRecordPass pass(record);
    exchangeRecord(pass);
    return true;
}

bool Vy_NcDataTemplate::dataRecordIn(const Vy_DataRecord& record) {
    if (record.getRecordType() != Vy_DataRecord::NcDataRecord)
        return false;
    // An older record counts as handled: the answer is true, yet no member changes.
    if (record.getDataVersion() < OldestReadableRecord)
        return true;
    // The const record selects the reading constructor of the pass, while the non-const one in
    // dataRecordOut selects writing. exchangeRecord itself is the same for both.
    NcRecordPass pass(record);
    exchangeRecord(pass);
    return true;
}

// Writes six consecutive items and leaves index behind the last. The order has to match
// profileDataRecordIn, as the items are told apart by position alone.
void Vy_NcDataTemplate::profileDataRecordOut(int& index, const Profile& profile, Vy_DataRecord& record) const {
    for (const int32_t element : {profile.webHoleView, profile.flangeHoleView, profile.alignmentO, profile.alignmentVH,
                                  profile.alignmentU, profile.signatureFace})
        record.setInt16(index++, static_cast<int16_t>(element));
}

void Vy_NcDataTemplate::profileDataRecordIn(int& index, Profile& profile, const Vy_DataRecord& record) {
    for (int32_t* element : {&profile.webHoleView, &profile.flangeHoleView, &profile.alignmentO, &profile.alignmentVH,
                             &profile.alignmentU, &profile.signatureFace}) {
        if (int16_t value; record.getInt16(index, value))
            *element = value;
        // Advances even when the item is absent, so that the remaining elements and blocks keep
        // their own positions.
        ++index;
    }
}

// Items 22 and 23 of the 16-bit list are no longer written; records before data version 15 hold values there that
// nothing reads.
void Vy_NcDataTemplate::exchangeRecord(NcRecordPass& pass) {
    pass.int16(0, outputOption);
    pass.int16(1, nameCase);
    pass.int16(2, writePhase);
    for (int i = 0; i < 5; ++i)
        pass.int16(3 + i, holeOptions[i]);
    pass.int16(8, writeHoles);
    pass.int16(9, writeContours);
    pass.int16(10, writeMarkings);
    pass.int16(11, writeCuts);
    for (int i = 0; i < 7; ++i)
        pass.int16(12 + i, profileOptions[i]);
    pass.int16(19, logLevel);
    pass.int16(20, textAlignment);
    pass.int16(21, dxfUnits);
    pass.int16(24, dxfVersion);
    pass.int16(25, dxfPolylines);
    pass.int16(26, writeBends);
    pass.int16(27, drawingOptions[0]);
    pass.int16(28, drawingOptions[1]);
    // Options 7 to 10 lie at items 29 to 32, apart from the first seven at 12 to 18.
    for (int i = 0; i < 4; ++i)
        pass.int16(29 + i, profileOptions[7 + i]);
    int index = 33;
    for (int32_t* member :
         {&writeOrder, &writeDrawingNumber, &writeWeight, &writeQuantity, &writeProfile, &inclinedHoleData, &writeSlots,
          &writeAssemblyMark, &writeBProfile, &ncEnabled, &xmlEnabled, &dxfEnabled, &writeXmlHeader, &xmlOption,
          &sortingType, &sortOptions[0], &sortOptions[1], &sortOptions[2]})
        pass.int16(index++, *member);

    index = FirstProfileItem;
    // Eight blocks of six items fill 51 to 98. The block of types 10 and 11 is left out, so the
    // sequence here, not the enum's values, decides the positions.
    for (const ProfileBlock block : {Block0, Block1, Block2, Block3, Block5And9, Block6, Block7, Block8}) {
        if (pass.isReading())
            profileDataRecordIn(index, profiles[block], pass.input());
        else
            profileDataRecordOut(index, profiles[block], pass.output());
    }
    // Goes on from the index that the blocks left, 51 + 8 * 6 = 99, and ends at item 118.
    for (int32_t* member :
         {&useProfileAlignment, &attachedPartStenciled, &userShapesProcessed, &shapeAsCShape,    &holesInNormalView,
          &attachedPartMarked,  &markContours,          &markHoles,           &markWithPowder,   &markByScribing,
          &bentPlatesProcessed, &bentPlateLength,       &bentPlateRadius,     &bentPlateMarks,   &writeMaterial,
          &writePaint,          &contourMode,           &openLogFile,         &openOutputFolder, &zxmlEnabled})
        pass.int16(index++, *member);

    // Each kind of value counts its items from 0 on its own, so this 0 does not clash with the
    // 16-bit item 0.
    pass.int32(0, holeColor);
    pass.int32(1, contourColor);
    pass.int32(2, textLayerColor);
    pass.int32(3, textStyleColor);
    pass.since(11).int32(4, markColor);

    // A since() step stays in force until the next one. Without this reset, reading a record of
    // version 9 or 10 would skip the texts below as well.
    pass.since(0);
    index = 0;
    for (CString* member : {&outputFolder, &orderFolder, &ncFolder, &ncFileNamePattern, &ncFolderPattern, &logFileName,
                            &holeLayer, &contourLayer, &textLayer, &textStyle, &userTexts[0], &userTexts[1]})
        pass.text(index++, *member);
    pass.since(10).text(12, dxfFolder);
    pass.since(11).text(13, markLayer);
    pass.since(12).text(14, xmlFolder);
    pass.since(0);
    // Items 12 to 14 are the three folder and layer texts above, each with its own version. The 27
    // texts here take 15 to 41.
    index = 15;
    for (CString* member :
         {&headerTexts[0],     &headerTexts[1],    &headerTexts[2],     &stencilPatterns[0], &stencilPatterns[1],
          &stencilPatterns[2], &scribePatterns[0], &scribePatterns[1],  &scribePatterns[2],  &dxfExtension,
          &xmlExtension,       &zxmlExtension,     &xmlFileNamePattern, &xmlFolderPattern,   &xmlTexts[0],
          &xmlTexts[1],        &xmlTexts[2],       &xmlTexts[3],        &dxfTexts[0],        &dxfTexts[1],
          &stencilTextPattern, &scribeTextPattern, &userTexts[2],       &userTexts[3],       &userTexts[4],
          &userTexts[5],       &xmlFolderName})
        pass.text(index++, *member);

    index = 0;
    // Lengths go into the record exactly as the members hold them, without the division by the
    // drawing's scale that the archive applies to some of them.
    for (double* member : {&holeTolerance, &minimumHoleDiameter, &textHeight, &contourTolerance, &cutOffsetX,
                           &cutOffsetY, &cutAngle, &maxHoleDiameter, &stencilTextHeight, &stencilTextWidth,
                           &stencilSpacing, &scribeTextHeight, &outsideDifference, &insideDifference})
        pass.real(index++, *member);
}
