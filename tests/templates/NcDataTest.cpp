/*
 * Checks the NC settings object along the routes its values take: lookups by number and letter, an
 * archive of an older schema, a store and load in the current one, a copy, and a record kept in a
 * drawing. Each route is judged by what arrives and by what it leaves out. The tests work on
 * shared surroundings (current drawing, configuration, list of message boxes), so these have to be
 * set before the step that depends on them.
 */
#include "host/services/Texts.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "templates/nc/Vy_NcDataTemplate.h"
#include "tests/templates/TemplateArchives.h"

using namespace RizuriDA;
using NcSettings = HostTest;

TEST_F(NcSettings, LooksUpFacesAndProfileTypes) {
    Vy_NcDataTemplate nc;
    // Number 3 still has a letter; 4 and -1 lie outside the range on either side and give an empty
    // string instead of failing.
    EXPECT_EQ(nc.GetSignatureFaceInitial(3), L"u");
    EXPECT_EQ(nc.GetSignatureFaceInitial(4), L"");
    EXPECT_EQ(nc.GetSignatureFaceInitial(-1), L"");
    // The letter is matched by case, so V finds nothing where v does. An answer of -1 means no
    // alignment for that type or letter and must stay distinct from 0, which is a real one.
    EXPECT_EQ(nc.getAlignment(0, L"v"), 0);
    EXPECT_EQ(nc.getAlignment(0, L"h"), 0);
    EXPECT_EQ(nc.getAlignment(0, L"o"), 1);
    EXPECT_EQ(nc.getAlignment(0, L"u"), 1);
    EXPECT_EQ(nc.getAlignment(0, L"V"), -1);
    EXPECT_EQ(nc.getAlignment(5, L"x"), 1);
    EXPECT_EQ(nc.getAlignment(4, L"v"), -1);
    EXPECT_EQ(nc.getAlignment(12, L"v"), -1);
    EXPECT_EQ(nc.GetSignatureTextAlignmentFace(8), -1);
    EXPECT_EQ(nc.getViewforWebHoles(8), -1);
    EXPECT_EQ(nc.getViewforWebHoles(3), -1);
    EXPECT_EQ(nc.getViewforWebHoles(1), 1);
    EXPECT_EQ(nc.getViewforFlangeHoles(2), 1);
    EXPECT_EQ(nc.getViewforFlangeHoles(1), -1);
    // Type 9 reads the Block5And9 entry, and the held face is translated rather than returned: 2
    // and 3 both answer 0, while 1 answers 1.
    for (const auto& [held, answered] : {std::pair{2, 0}, {3, 0}, {1, 1}}) {
        nc.profiles[Vy_NcDataTemplate::Block5And9].signatureFace = held;
        EXPECT_EQ(nc.GetSignatureTextAlignmentFace(9), answered);
    }
    nc.outsideDifference = -2;
    EXPECT_EQ(nc.GetOutSideDifference(), 2);
    // Being nonzero is not enough to count as checked: 2 answers false.
    nc.openLogFile = 2;
    EXPECT_FALSE(nc.isOpenLogFileChecked());
    EXPECT_TRUE(nc.isOpenOutputFolderChecked());
    EXPECT_EQ(nc.GetDSTVSpecification(), resourceFileDllString(TextId::DstvSpecification));
    EXPECT_EQ(nc.ncFileNamePattern, L"%" + resourceFileDllString(TextId::PlaceholderProject) + L"%");

    // The switch comes before the construction, so both the constructor and the getters see
    // imperial units.
    useDrawing(1, Nalu::Imperial);
    Vy_NcDataTemplate imperial;
    EXPECT_EQ(imperial.getMaxDiaForHole(), 4);
    EXPECT_EQ(imperial.GetTextHeightToScribe(), 0.25);
}

TEST_F(NcSettings, OldArchivesFillOnePairIntoTwoAndWarn) {
    // Schema 10 holds one pair of layer and colour where later ones hold two, and no obsolete pair of integers.
    const std::string zeros = zeroArchive("Vy_NcDataTemplate", 10, 193);
    std::string bytes = zeros;
    // The class's own data are the last 193 bytes, so offsets counted from here do not depend on
    // the length of the header before them.
    const size_t own = zeros.size() - 193;
    // The pair follows items 1 to 26 (89 bytes), the log file's text and level, a length, a text and a colour.
    const size_t pair = own + 89 + 1 + 4 + 8 + 1 + 4;
    // The offsets add up to 107. An empty text takes one byte and the colour four, so five bytes
    // replace five and everything behind them stays in place.
    bytes.replace(pair, 5, Bytes().u8(0).i32(3).str());
    const auto nc = loadAs<Vy_NcDataTemplate>(bytes);
    EXPECT_EQ(nc->contourColor, 3);
    EXPECT_EQ(nc->markColor, 3);
    // Stops the test here if no box came up, since the next line reads the first one.
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].text, resourceFileDllString(TextId::OldNcSettings));
    // Members of later schemas keep their defaults.
    EXPECT_EQ(nc->useProfileAlignment, 1);
    EXPECT_EQ(nc->xmlFolderName, L"XML");

    // Stored and loaded, two different pairs stay apart.
    nc->markColor = 9;
    nc->markLayer = L"Marks";
    const auto again = roundTrip(*nc);
    EXPECT_EQ(again->markColor, 9);
    EXPECT_EQ(again->contourColor, 3);
    EXPECT_EQ(again->markLayer, L"Marks");
    // The one box counted is still that of the first load.
    EXPECT_EQ(user.boxes.size(), 1u) << "the current schema loads without a word";
}

TEST_F(NcSettings, TheArchiveKeepsWhatTheWriterDoesNotStore) {
    Vy_NcDataTemplate nc;
    nc.fileType = 3;
    for (auto& profile : nc.profiles)
        profile = {5, 6, 7, 8, 9, 10};
    // Set apart from the common 5 to 10, so that a mix-up between profiles would show.
    nc.profiles[Vy_NcDataTemplate::Block1].alignmentU = 4;
    const std::string stored = storedBytes(nc);
    const auto loaded = loadAs<Vy_NcDataTemplate>(stored);
    EXPECT_EQ(loaded->fileType, 0);
    EXPECT_EQ(loaded->profiles[Vy_NcDataTemplate::Block1].alignmentU, 4);
    EXPECT_EQ(loaded->profiles[Vy_NcDataTemplate::Block8].signatureFace, 10);
    EXPECT_EQ(loaded->profiles[Vy_NcDataTemplate::Block10And11].webHoleView, 0) << "not stored";

    Vy_NcDataTemplate copy;
    copy.SetParsedNcSubFolder(L"C:\\parsed");
    // The copy loses the same values as the archive does, but leaves the target's parsed
    // subfolder, set just before, untouched.
    copy.copyFrom(&nc);
    EXPECT_EQ(copy.GetParsedNcSubFolder(), L"C:\\parsed");
    EXPECT_EQ(copy.fileType, 0);
    EXPECT_EQ(copy.profiles[Vy_NcDataTemplate::Block1].alignmentU, 4);
    EXPECT_EQ(copy.profiles[Vy_NcDataTemplate::Block10And11].webHoleView, 0);
}

TEST_F(NcSettings, TravelsAsADrawingRecordOfItsOwnType) {
    Vy_NcDataTemplate nc;
    // With the configured path equal to the folder, a token could stand for it, which is the case
    // the folder check below needs.
    _WbConfigurationManager->SetString(WB_NCPATH, L"C:\\Nc");
    nc.outputFolder = L"C:\\Nc";
    nc.nameCase = 40000;
    nc.dxfFolder = L"dxf";
    nc.markLayer = L"Marks";
    nc.markColor = 70000;
    nc.cutAngle = 12.5;
    nc.profiles[Vy_NcDataTemplate::Block3].alignmentO = 3;
    nc.drawingOptions[1] = 2;
    Vy_DataRecord record;
    EXPECT_TRUE(nc.dataRecordOut(record));
    EXPECT_EQ(record.getRecordType(), Vy_DataRecord::NcDataRecord);
    EXPECT_EQ(record.getDataVersion(), 17);
    EXPECT_EQ(record.int16Count(), 119);
    EXPECT_EQ(record.int32Count(), 5);
    EXPECT_EQ(record.stringCount(), 42);
    EXPECT_EQ(record.doubleCount(), 14);
    CString folder;
    record.getString(0, folder);
    EXPECT_EQ(folder, L"C:\\Nc") << "the folder itself, not the token";
    int16_t item = 0;
    // Six items per profile follow the first 51, so the third item of profile 3 is number 51 + 18
    // + 2 = 71.
    record.getInt16(51 + 3 * 6 + 2, item);
    EXPECT_EQ(item, 3);

    Vy_NcDataTemplate read;
    EXPECT_TRUE(read.dataRecordIn(record));
    // 40000 is above 32767, the largest signed 16-bit value, and comes back as 40000 - 65536. The
    // colour 70000 survives because it travels as a 32-bit item.
    EXPECT_EQ(read.nameCase, -25536) << "16 bits, widened with sign";
    EXPECT_EQ(read.markColor, 70000);
    EXPECT_EQ(read.dxfFolder, L"dxf");
    EXPECT_EQ(read.cutAngle, 12.5);
    EXPECT_EQ(read.drawingOptions[1], 2);
    EXPECT_EQ(read.profiles[Vy_NcDataTemplate::Block3].alignmentO, 3);

    // A record of version 10 has neither the second pair nor the XML folder.
    Vy_DataRecord old = record;
    // The items are all still there; the lower version alone makes the reader pass over the later
    // ones.
    old.setDataVersion(10);
    Vy_NcDataTemplate older;
    older.markLayer = L"kept";
    older.xmlFolder = L"kept too";
    EXPECT_TRUE(older.dataRecordIn(old));
    EXPECT_EQ(older.markLayer, L"kept");
    EXPECT_EQ(older.markColor, 7);
    EXPECT_EQ(older.xmlFolder, L"kept too");
    EXPECT_EQ(older.dxfFolder, L"dxf");

    // A shorter record leaves the members of the items it lacks as they were.
    Vy_DataRecord shorter(Vy_DataRecord::NcDataRecord);
    shorter.setDataVersion(17);
    shorter.setInt16(0, 5);
    Vy_NcDataTemplate partial;
    EXPECT_TRUE(partial.dataRecordIn(shorter));
    EXPECT_EQ(partial.outputOption, 5);
    EXPECT_EQ(partial.writeHoles, 1);
    EXPECT_EQ(partial.textStyle, L"WB_TEXT");
    EXPECT_EQ(partial.profiles[Vy_NcDataTemplate::Block2].flangeHoleView, 1);

    Vy_DataRecord ancient(Vy_DataRecord::NcDataRecord);
    ancient.setDataVersion(8);
    ancient.setInt16(0, 9);
    // A version this old is accepted but not read: the answer is true, and outputOption keeps 5
    // instead of taking the record's 9. A record of another type answers false.
    EXPECT_TRUE(partial.dataRecordIn(ancient));
    EXPECT_EQ(partial.outputOption, 5);
    EXPECT_FALSE(partial.dataRecordIn(Vy_DataRecord(Vy_DataRecord::TemplateRecord)));

    Vy_DataRecord::RecordType type = Vy_DataRecord::TemplateRecord;
    EXPECT_FALSE(nc.dataRecordEnable(type));
    EXPECT_EQ(type, Vy_DataRecord::TemplateRecord);
    type = Vy_DataRecord::NcDataRecord;
    EXPECT_TRUE(nc.dataRecordEnable(type));
}
