/*
 * Gives the NC output settings their defaults, archives and copies them, and answers questions
 * about a profile type. The field list in describe drives resetting, loading, storing and copying
 * through SettingsAccess, so its order is also the archive's layout. Serialize turns the output
 * folder into its token before the fields pass and has it resolved again on leaving. The lookups
 * by profile type find their data through blockOf and answer -1 where a type has none.
 */
#include "templates/nc/Vy_NcDataTemplate.h"

#include "host/drawing/WorkingDrawing.h"
#include "host/services/ConfigurationVariables.h"
#include "host/services/Texts.h"
#include "platform/windows/AfxMessageBox.h"
#include "templates/fields/DefaultPath.h"
#include "templates/nc/NcRecordPass.h"

#include <cmath>

using RizuriDA::resourceFileDllString;

// The highest since() step in describe is 17 too. A field added there needs a higher schema here,
// raised together with RecordVersion, which Serialize compares with the loaded version.
VY_IMPLEMENT_SETTINGS(Vy_NcDataTemplate, 17)

namespace {

/// A numbered text between percent signs, which the application's writer replaces.
CString placeholder(int text) {
    return L"%" + resourceFileDllString(text, L" ") + L"%";
}

void warnOfOldSettings() {
    AfxMessageBox(resourceFileDllString(TextId::OldNcSettings, L" "), MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

Vy_NcDataTemplate::Vy_NcDataTemplate() {
    // During construction a virtual call stops at this class, so the init and resolveDefaults of a
    // derived class do not run from here.
    init();
}

Vy_NcDataTemplate::~Vy_NcDataTemplate() = default;

// The file type, the block of profile types 10 and 11 and the parsed folders belong to the writer; init leaves them.
void Vy_NcDataTemplate::init() {
    SettingsAccess::reset(*this);
    // These two are missing from the list in describe, so the reset above does not reach them.
    drawingOptions[0] = drawingOptions[1] = 0;

    outputFolder = DefaultPathToken;
    // Replaces the token just set, so a new object starts with the configured folder and not with
    // the token.
    resolveDefaults();
    ncFolder = L"NC";
    ncFileNamePattern = placeholder(TextId::PlaceholderProject);
    ncFolderPattern = placeholder(TextId::PlaceholderPhase);
    holeTolerance = 1;
    writeHoles = writeCuts = 1;
    contourTolerance = RizuriDA::getDimensionTol(0.1);
    writeAssemblyMark = writeMaterial = writeProfile = writeBProfile = 1;
    contourMode = 2;
    dstvSpecification = resourceFileDllString(TextId::DstvSpecification, L" ");
    for (CString& pattern : stencilPatterns)
        pattern = placeholder(TextId::PlaceholderPosition);
    for (CString& pattern : scribePatterns)
        pattern = placeholder(TextId::PlaceholderMark);
    dxfExtension = resourceFileDllString(TextId::DxfExtension, L" ");
    xmlExtension = resourceFileDllString(TextId::XmlExtension, L" ");
    zxmlExtension = resourceFileDllString(TextId::ZxmlExtension, L" ");
    xmlFolderName = L"XML";
    ncEnabled = openLogFile = openOutputFolder = 1;
    holeLayer = contourLayer = markLayer = textLayer = L"0";
    holeColor = contourColor = markColor = textLayerColor = 7;
    textAlignment = 4;
    textStyle = L"WB_TEXT";
    textStyleColor = 7;
    xmlFileNamePattern = placeholder(TextId::PlaceholderAssembly);
    xmlFolderPattern = placeholder(TextId::PlaceholderMark);
    useProfileAlignment = 1;
    stencilTextPattern = placeholder(TextId::PlaceholderMark);
    attachedPartStenciled = 1;
    scribeTextPattern = placeholder(TextId::PlaceholderScribe);
    userShapesProcessed = shapeAsCShape = bentPlatesProcessed = bentPlateMarks = 1;
    attachedPartMarked = markContours = markByScribing = 1;

    // The dimension system is asked only at this moment: the minimum hole diameter becomes 5 in
    // metric and 0.25 otherwise. Nothing here converts the values if the system changes later.
    const bool metric = RizuriDA::getDimensionSystem() == RizuriDA::Nalu::Metric;
    minimumHoleDiameter = metric ? 5 : 0.25;
    textHeight = metric ? 3 : 0.125;
    maxHoleDiameter = metric ? 100 : 4;
    stencilTextHeight = stencilTextWidth = stencilSpacing = metric ? 5 : 0.25;
    scribeTextHeight = metric ? 5 : 0.25;
    outsideDifference = metric ? 2 : 0.0625;
    insideDifference = metric ? 1 : 0.03125;

    // The values follow the member order of Profile: web view, flange view, alignments O, VH and
    // U, signature face. Block2, for instance, gets flange view 1, alignment 2 on all faces and
    // signature face 3, which is "u". Reordering the struct would silently reassign them.
    profiles[Block0] = {0, 0, 1, 0, 1, 2};
    profiles[Block1] = {1, 0, 2, 0, 2, 2};
    profiles[Block2] = {0, 1, 2, 2, 2, 3};
    profiles[Block3] = {0, 0, 1, 1, 1, 3};
    profiles[Block5And9] = {0, 0, 1, 1, 1, 0};
    profiles[Block6] = {1, 0, 2, 0, 2, 2};
    profiles[Block7] = {1, 0, 2, 1, 2, 1};
    profiles[Block8] = {0, 0, 1, 0, 1, 3};
}

void Vy_NcDataTemplate::dissolveDefaults() {
    dissolveWholeFolder(outputFolder, WB_NCPATH);
}

void Vy_NcDataTemplate::resolveDefaults() {
    resolveWholeFolder(outputFolder, WB_NCPATH);
}

void Vy_NcDataTemplate::Serialize(CArchive& archive) {
    Vy_TemplateEntry::Serialize(archive);
    // Has to exist before the folder is dissolved: its destructor then resolves the folder even if
    // the archive throws. After loading, it also turns a token just read into the configured
    // folder.
    const ResolveOnExit resolve(*this);
    dissolveDefaults();
    if (archive.IsLoading() && version < RecordVersion)
        warnOfOldSettings();
    SettingsAccess::archive(*this, archive);
}

// Two blocks of profile types are not stored: that of 10 and 11, and none at all for type 4.
void Vy_NcDataTemplate::describe(SettingsFields& f) {
    // The order of these calls is the stored order and must not change. A since() step holds for
    // the calls after it until another replaces it, which is why the steps go up and down: members
    // sit where the archive has them, not by age.
    f.plain(outputOption, outputFolder, orderFolder, ncFolder);
    f.since(12).plain(xmlFolder);
    f.since(1).plain(ncFileNamePattern, ncFolderPattern, nameCase, writePhase, holeOptions).scaled(holeTolerance);
    f.plain(writeHoles, writeContours);
    f.since(8).plain(writeMarkings);
    f.since(1).plain(writeCuts).index(0).plain(profileOptions);
    // Options 0 to 6 belong to schema 1 and 7 to 10 to schema 13, so the array is listed element
    // by element, in two groups.
    for (int i = 1; i < 7; ++i)
        f.index(i).plain(profileOptions);
    f.since(13);
    for (int i = 7; i < 11; ++i)
        f.index(i).plain(profileOptions);
    f.plain(headerTexts, writeAssemblyMark, writeOrder, writeDrawingNumber);
    f.plain(writeMaterial, writeQuantity, writeProfile, writeWeight, writePaint, inclinedHoleData, writeSlots);
    f.plain(writeBProfile, contourMode, dstvSpecification, stencilPatterns, scribePatterns);
    f.plain(dxfExtension, xmlExtension, zxmlExtension);
    f.since(17).plain(xmlFolderName);
    f.since(13).plain(ncEnabled, xmlEnabled, dxfEnabled);
    f.since(17).plain(zxmlEnabled);
    f.since(13).plain(writeXmlHeader, writeXmlLog, openLogFile);
    f.since(17).plain(openOutputFolder);
    f.since(13).plain(xmlFileNamePattern, xmlFolderPattern, xmlTexts, xmlOption, dxfTexts, sortingType);
    f.plain(maxHoleDiameter, sortOptions);
    for (const ProfileBlock block : {Block0, Block1, Block2, Block3, Block5And9, Block6, Block7, Block8}) {
        Profile& p = profiles[block];
        // The same six values in the same order as in getStructData.
        f.plain(p.webHoleView, p.flangeHoleView, p.alignmentO, p.alignmentVH, p.alignmentU, p.signatureFace);
    }
    f.plain(useProfileAlignment, stencilTextPattern, stencilTextHeight, stencilTextWidth, stencilSpacing);
    f.plain(attachedPartStenciled, scribeTextPattern, scribeTextHeight);
    f.plain(userShapesProcessed, shapeAsCShape, holesInNormalView);
    f.plain(attachedPartMarked, markContours, markHoles, markWithPowder, markByScribing);
    f.plain(outsideDifference, insideDifference);
    f.since(14).plain(bentPlatesProcessed, bentPlateLength, bentPlateRadius, bentPlateMarks);
    f.since(1).plain(logFileName, logLevel).scaled(minimumHoleDiameter).plain(holeLayer, holeColor);
    // Before schema 11 one pair stood for two, so it fills both.
    f.since(11).plain(markLayer, markColor);
    f.since(1).plain(contourLayer, contourColor);
    // Must follow the reading of the contour pair, which it copies. It applies to loading only, so
    // that a reset or a copy leaves the marking pair alone.
    if (f.isLoading() && f.version() < 11) {
        markLayer = contourLayer;
        markColor = contourColor;
    }
    f.since(2).plain(textLayer, textLayerColor);
    f.since(3).plain(textAlignment);
    f.since(4).plain(dxfUnits);
    // Keeps the place of two 32-bit values that have no member. Without it, every later field of
    // an archive from those schemas would be read from the wrong position.
    f.range(5, 14).pad<int32_t>(2);
    f.since(6).plain(dxfVersion);
    f.since(7).plain(dxfPolylines);
    f.since(9).plain(textStyle, textStyleColor).scaled(textHeight).index(0).plain(userTexts).index(1).plain(userTexts);
    f.since(16);
    // Texts 0 and 1 came with schema 9, the other four with 16.
    for (int i = 2; i < 6; ++i)
        f.index(i).plain(userTexts);
    // The angle does not depend on the drawing's scale, so it stays plain beside the scaled
    // lengths.
    f.since(9).plain(writeBends).scaled(contourTolerance, cutOffsetX, cutOffsetY).plain(cutAngle);
    f.since(10).plain(dxfFolder);
}

void Vy_NcDataTemplate::copyFrom(const Vy_TemplateEntry* other) {
    if (!other)
        return;
    Vy_TemplateEntry::copyFrom(other);
    const Vy_NcDataTemplate* source = cast_c(other);
    // An entry of another class still hands over the base class's part, copied above, but none of
    // the NC settings.
    if (!source)
        return;
    SettingsAccess::copy(*this, *source);
    // Copied by hand because describe does not list them.
    drawingOptions[0] = source->drawingOptions[0];
    drawingOptions[1] = source->drawingOptions[1];
}

// The sign of the stored value is dropped: -2 and 2 both give 2.
double Vy_NcDataTemplate::GetOutSideDifference() const {
    return std::fabs(outsideDifference);
}

double Vy_NcDataTemplate::GetInSideDifference() const {
    return std::fabs(insideDifference);
}

CString Vy_NcDataTemplate::GetSignatureFaceInitial(int face) const {
    static const wchar_t* const letters[] = {L"v", L"h", L"o", L"u"};
    return face >= 0 && face < 4 ? letters[face] : L"";
}

// The block's position is not the profile type: type 6 lies at position 5, since 5 and 9 share
// position 4 and type 4 has no block. Callers must expect null for type 4 and any other type not
// named here.
const Vy_NcDataTemplate::Profile* Vy_NcDataTemplate::blockOf(int profileType) const {
    switch (profileType) {
    case 0: return &profiles[Block0];
    case 1: return &profiles[Block1];
    case 2: return &profiles[Block2];
    case 3: return &profiles[Block3];
    case 5:
    case 9: return &profiles[Block5And9];
    case 6: return &profiles[Block6];
    case 7: return &profiles[Block7];
    case 8: return &profiles[Block8];
    case 10:
    case 11: return &profiles[Block10And11];
    default: return nullptr;
    }
}

// Profile types with faces of their own tell them apart; the others have one alignment for every face.
int Vy_NcDataTemplate::getAlignment(int profileType, CString face) const {
    const Profile* profile = blockOf(profileType);
    if (!profile)
        return -1;
    switch (profileType) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 6:
    case 7:
        // With the defaults of init, type 7 answers 1 for "v" or "h" and 2 for "o" or "u".
        if (face == L"v" || face == L"h")
            return profile->alignmentVH;
        if (face == L"o")
            return profile->alignmentO;
        if (face == L"u")
            return profile->alignmentU;
        return -1;
    default: return profile->alignmentVH;
    }
}

int Vy_NcDataTemplate::GetSignatureTextAlignmentFace(int profileType) const {
    switch (profileType) {
    case 5:
    case 9: {
        const int face = profiles[Block5And9].signatureFace;
        // For these two types, faces 2 and 3 are answered as 0; other values pass unchanged.
        return face == 2 || face == 3 ? 0 : face;
    }
    // Block 8 does hold a signature face, but it is not used for this answer.
    case 8: return -1;
    default: {
        const Profile* profile = blockOf(profileType);
        return profile ? profile->signatureFace : -1;
    }
    }
}

int Vy_NcDataTemplate::getViewforWebHoles(int profileType) const {
    // Types 3 and 8 have blocks, yet whatever web view these hold is ignored.
    if (profileType == 3 || profileType == 8)
        return -1;
    const Profile* profile = blockOf(profileType);
    return profile ? profile->webHoleView : -1;
}

int Vy_NcDataTemplate::getViewforFlangeHoles(int profileType) const {
    // Only these two types have a flange view to give. blockOf knows both, so the pointer is not
    // null here.
    if (profileType == 2 || profileType == 7)
        return blockOf(profileType)->flangeHoleView;
    return -1;
}

// Writes to the archive, despite its name; setStructData reads the six values back. Both must keep
// the same order, since nothing in the stream marks the fields.
void Vy_NcDataTemplate::getStructData(const Profile& profile, CArchive& archive) const {
    archive << profile.webHoleView << profile.flangeHoleView << profile.alignmentO << profile.alignmentVH
            << profile.alignmentU << profile.signatureFace;
}

void Vy_NcDataTemplate::setStructData(Profile& profile, CArchive& archive) {
    archive >> profile.webHoleView >> profile.flangeHoleView >> profile.alignmentO >> profile.alignmentVH >>
        profile.alignmentU >> profile.signatureFace;
}

void Vy_NcDataTemplate::copyProfileData(Profile& target, const Profile& source) {
    target = source;
}
