// Every stored schema of every settings class, measured in bytes from the tables of its layout. In these archives
// a number is zero and a text is empty and one byte long, so each row counts 4 for an int32, 2 for an int16, 1 for a
// byte or a text and 8 for a double.

#include "templates/blocks/VyDetailBlockInfo.h"
#include "tests/templates/TemplateArchives.h"

using SettingsLayout = HostTest;

namespace {

// One stored schema of a class together with its size, from which an archive full of zeros is
// made.
struct Layout {
    const char* className;
    // Written into the archive as the stored schema and so decides which rows the class reads. It
    // need not be the current one.
    unsigned schema;
    // Counts the class's own part alone; the archive's class header and the base part come on top
    // of it.
    size_t ownBytes;
};

// Sizes written as sums show the blocks of a layout: schema 3 of the haunch is 116 + 50 + 4 + 3 *
// (5 + 3) = 194. A later schema can be shorter than the one before, as with the weld settings,
// which go from 295 bytes in schema 5 to 291 in schema 6, so a size cannot be found by only adding
// to the previous row.
const Layout Layouts[] = {
    // Rows 1 to 58 take 366 bytes and rows 59 to 105 251; older schemas lead with five integers and keep the part
    // classes in bytes.
    {"Vy_EndplateTemplate", 1, 20 + 366},
    {"Vy_EndplateTemplate", 2, 20 + 366 + 4 + 251 + 10 * (5 + 3) + 314},
    {"Vy_EndplateTemplate", 3, 20 + 366 + 4 + 251 + 10 * (5 + 3) + 314},
    {"Vy_EndplateTemplate", 4, 366 + 4 + 251 + 10 * (20 + 3) + 314},
    {"Vy_EndplateTemplate", 5, 366 + 4 + 251 + 10 * (20 + 3) + 314 + 72},
    {"Vy_EndplateTemplate", 9, 366 + 4 + 251 + 10 * (20 + 3) + 314 + 72},
    {"Vy_HaunchTemplate", 1, 116},
    {"Vy_HaunchTemplate", 2, 116 + 4 + 3 * (5 + 3)},
    {"Vy_HaunchTemplate", 3, 116 + 50 + 4 + 3 * (5 + 3)},
    {"Vy_HaunchTemplate", 4, 116 + 50 + 4 + 3 * (10 + 3)},
    {"Vy_HaunchTemplate", 5, 116 + 8 + 50 + 4 + 3 * (10 + 3)},
    {"Vy_SchearplateTemplate", 1, 174},
    {"Vy_SchearplateTemplate", 2, 178},
    {"Vy_SchearplateTemplate", 3, 186},
    {"Vy_SchearplateTemplate", 4, 238},
    {"Vy_SchearplateTemplate", 5, 292},
    {"Vy_SchearplateTemplate", 6, 296},
    {"Vy_SchearplateTemplate", 7, 320},
    {"Vy_SchearplateTemplate", 8, 324},
    {"Vy_SchearplateTemplate", 9, 328},
    {"Vy_WebangleTemplate", 1, 224},
    {"Vy_WebangleTemplate", 2, 248},
    {"Vy_WebangleTemplate", 3, 256},
    {"Vy_WebangleTemplate", 4, 264},
    {"Vy_WebangleTemplate", 5, 268},
    {"Vy_WebangleTemplate", 6, 320},
    {"Vy_WebangleTemplate", 7, 395},
    {"Vy_WebangleTemplate", 8, 403},
    {"Vy_CopeTemplate", 1, 92},
    {"Vy_CopeTemplate", 2, 100},
    {"Vy_CopeTemplate", 3, 104},
    {"Vy_CopeTemplate", 4, 227},
    {"Vy_CopeTemplate", 5, 228},
    {"Vy_LascheTemplate", 1, 248},
    {"Vy_LascheTemplate", 2, 248 + 7 + 3 * (5 + 3)},
    {"Vy_LascheTemplate", 3, 248 + 7 + 3 * (5 + 3) + 50},
    {"Vy_LascheTemplate", 4, 248 + 7 + 3 * (5 + 3) + 50 + 16},
    {"Vy_LascheTemplate", 5, 248 + 7 + 50 + 16 + 3 * (10 + 3)},
    {"Vy_LascheTemplate", 6, 248 + 7 + 50 + 16 + 12 + 3 * (10 + 3)},
    {"Vy_DirectWeldedTemplate", 1, 241},
    {"Vy_BasePlateTemplate", 1, 199 + 4 + 2 * (5 + 3)},
    {"Vy_BasePlateTemplate", 2, 199 + 8 + 4 + 2 * (5 + 3)},
    {"Vy_BasePlateTemplate", 3, 199 + 16 + 4 + 2 * (5 + 3)},
    {"Vy_BasePlateTemplate", 4, 199 + 16 + 4 + 2 * (10 + 3)},
    {"Vy_BasePlateTemplate", 5, 277},
    {"Vy_BasePlateTemplate", 6, 279},
    {"Vy_BasePlateTemplate", 7, 343},
    {"Vy_BasePlateTemplate", 8, 351},
    {"Vy_AnalysisTemplate", 1, 48},
    {"Vy_AnalysisTemplate", 2, 52},
    // A case takes 178 bytes.
    {"Vy_PurlinTemplate", 1, 10 + 4 * 178 + 4 + 4 * (5 + 3)},
    {"Vy_PurlinTemplate", 2, 10 + 73 + 4 * 178 + 4 + 4 * (5 + 3)},
    {"Vy_PurlinTemplate", 3, 10 + 73 + 4 * 178 + 4 + 4 * (10 + 3)},
    {"Vy_RipsTemplate", 1, 113},
    {"Vy_RipsTemplate", 2, 117},
    {"Vy_RipsTemplate", 3, 130},
    {"Vy_RipsTemplate", 4, 134},
    {"Vy_RipsTemplate", 5, 138},
    {"Vy_RipsTemplate", 6, 150},
    {"Vy_WeldTemplate", 1, 273},
    {"Vy_WeldTemplate", 2, 277},
    {"Vy_WeldTemplate", 3, 293},
    {"Vy_WeldTemplate", 4, 294},
    {"Vy_WeldTemplate", 5, 295},
    {"Vy_WeldTemplate", 6, 291},
    {"Vy_WeldTemplate", 7, 293},
    {"Vy_WeldTemplate", 8, 301},
    {"Vy_WeldTemplate", 9, 313},
    // The host's style, a count of no lines, the number and the options; the style's frame came with schema 3.
    {"Vy_TextFlagTemplate", 2, 13 + 2 + 8 + 16},
    {"Vy_TextFlagTemplate", 5, 17 + 2 + 8 + 16},
    {"Vy_UnwindTemplate", 1, 44},
    {"Vy_UnwindTemplate", 2, 52},
    {"Vy_UnwindTemplate", 3, 48},
    {"VyUserDimensioningTemplate", 1, 69},
    {"VyUserDimensioningTemplate", 2, 73},
    {"VyUserDimensioningTemplate", 3, 69},
    {"VyUserDimensioningTemplate", 4, 61},
    {"VyUserDimensioningTemplate", 5, 77},
    {"Vy_PartComparerTemplate", 1, 77},
    {"Vy_NcDataTemplate", 1, 108},
    {"Vy_NcDataTemplate", 2, 113},
    {"Vy_NcDataTemplate", 3, 117},
    {"Vy_NcDataTemplate", 4, 121},
    {"Vy_NcDataTemplate", 5, 129},
    {"Vy_NcDataTemplate", 6, 133},
    {"Vy_NcDataTemplate", 7, 137},
    {"Vy_NcDataTemplate", 8, 141},
    {"Vy_NcDataTemplate", 9, 192},
    {"Vy_NcDataTemplate", 10, 193},
    {"Vy_NcDataTemplate", 11, 198},
    {"Vy_NcDataTemplate", 12, 199},
    {"Vy_NcDataTemplate", 13, 618},
    {"Vy_NcDataTemplate", 14, 634},
    {"Vy_NcDataTemplate", 15, 626},
    {"Vy_NcDataTemplate", 16, 630},
    {"Vy_NcDataTemplate", 17, 639},
    // A stored list of no links is its count alone.
    {"VyDetailWizardSettings", 1, 138},
    {"VyDetailWizardSettings", 2, 145},
    {"VyDetailWizardSettings", 3, 146},
    {"VyDetailWizardSettings", 4, 147},
    {"VyDetailWizardSettings", 5, 179},
    {"VyDetailWizardSettings", 6, 191},
    {"VyDetailWizardSettings", 7, 195},
    {"VyDetailWizardSettings", 8, 244},
    {"VyDetailWizardSettings", 9, 245},
    {"VyDetailWizardSettings", 10, 249},
    {"VyDetailWizardSettings", 11, 246},
    {"VyDetailWizardSettings", 12, 226},
    {"VyDetailWizardSettings", 13, 243},
    {"VyDetailWizardSettings", 14, 247},
    {"VyDetEngineTemplate", 1, 116},
    {"VyDetEngineTemplate", 2, 132},
    {"VyDetEngineTemplate", 3, 137},
    {"VyDetEngineTemplate", 4, 141},
    {"VyDetEngineTemplate", 5, 137},
    {"VyDetEngineTemplate", 6, 141},
    {"VyDetEngineTemplate", 7, 157},
    {"VyDetEngineTemplate", 8, 174},
    {"VyDetEngineTemplate", 9, 178},
    {"VyDetEngineTemplate", 10, 181},
    {"VyDetEngineTemplate", 11, 185},
    {"VyDetEngineTemplate", 12, 193},
    {"VyRevisionCenterTemplate", 1, 3},
    {"VyInsertWizardSettings", 1, 122},
    {"VyInsertWizardSettings", 2, 126},
    {"VyInsertWizardMainSettings", 1, 5},
    {"VyInsertWizardBatchSettings", 1, 4},
};

// The block record counts its own version, and from version 11 on ends with the file's revision and time.
const std::pair<int, size_t> BlockLayouts[] = {
    {1, 101},  {2, 103},  {3, 108},  {4, 118},  {5, 126},  {6, 158},  {7, 160},  {8, 164},  {9, 168},
    {10, 172}, {11, 184}, {12, 188}, {13, 192}, {14, 192}, {15, 195}, {16, 203}, {17, 227}, {18, 233},
    {19, 233}, {20, 234}, {21, 235}, {22, 239}, {23, 240}, {24, 245}, {25, 247}, {26, 247},
};

// Tells whether an archive holds exactly one entry and nothing more. Reading too little and
// reading too much both give false.
bool loads(const std::string& bytes) {
    // The file is declared before the archive that points to it, so it is destroyed after it.
    CMemFile file(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    CArchive archive(&file, CArchive::load);
    try {
        // An object alone is not enough: a class that skipped its last row would still load, and
        // only the bytes left over would show it.
        return archive.readNewObject<Vy_TemplateEntry>() && archive.bytesLeft() == 0;
    } catch (const CArchiveException& error) {
        // Running out of bytes arrives here as an exception. Other kinds of exception are not
        // caught and fail the test.
        return false;
    }
}

// Makes a block record of the given total size, with zeros behind the version. The version's four
// bytes are part of the size, so version 1 gets 97 zeros to make 101. The size must not be below
// 4, or the subtraction would wrap around.
std::string blockRecord(int version, size_t bytes) {
    return Bytes().i32(version).raw(std::string(bytes - 4, '\0')).str();
}

// Does for the block record what loads does for an entry. The record carries its version itself,
// so it is read by calling Serialize on an object here, not by looking up a class in the archive.
bool loadsBlock(const std::string& bytes) {
    CMemFile file(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    CArchive archive(&file, CArchive::load);
    VyDetailBlockInfo block;
    try {
        block.Serialize(archive);
        // Bytes left over mean that the version read fewer rows than its size in the table allows
        // for.
        return archive.bytesLeft() == 0;
    } catch (const CArchiveException&) {
        return false;
    }
}

} // namespace

// Checks each size from both sides, so a row that is missing, added or of the wrong width in a
// layout is noticed even though the content is nothing but zeros.
TEST_F(SettingsLayout, EveryStoredSchemaIsReadToItsLastByte) {
    for (const Layout& layout : Layouts) {
        const std::string bytes = zeroArchive(layout.className, layout.schema, layout.ownBytes);
        EXPECT_TRUE(loads(bytes)) << layout.className << " schema " << layout.schema;
        // One byte less must fail. If it loaded, the last byte would never have been read and the
        // size in the table would be too large.
        EXPECT_FALSE(loads(bytes.substr(0, bytes.size() - 1))) << layout.className << " schema " << layout.schema;
        // The character constant appends one zero byte; a string literal in its place would end at
        // once and append nothing.
        EXPECT_FALSE(loads(bytes + '\0')) << layout.className << " schema " << layout.schema << " has a byte left";
    }
}

// Some neighbouring versions have the same size, such as 13 and 14 with 192 bytes, so for these
// the test cannot tell which of the two layouts was read.
TEST_F(SettingsLayout, EveryVersionOfTheBlockRecordIsReadToItsLastByte) {
    for (const auto& [version, size] : BlockLayouts) {
        const std::string bytes = blockRecord(version, size);
        EXPECT_TRUE(loadsBlock(bytes)) << "version " << version;
        EXPECT_FALSE(loadsBlock(bytes.substr(0, bytes.size() - 1))) << "version " << version;
    }
}

// Takes each old schema through loading, storing and loading again. The first stored form is the
// reference, because the zero archive itself may be in an older schema and has shorter empty
// texts.
TEST_F(SettingsLayout, EveryClassStoresWhatItLoads) {
    for (const Layout& layout : Layouts) {
        const auto entry = loadAll(zeroArchive(layout.className, layout.schema, layout.ownBytes));
        // Writes the entry in the class's current schema, whichever schema it was loaded from.
        const std::string stored = storedBytes(*entry);
        const auto again = loadAll(stored);
        // Storing the reloaded entry must give the same bytes again, so reading and writing have
        // to agree on the order and width of the rows.
        EXPECT_EQ(storedBytes(*again), stored) << layout.className << " schema " << layout.schema;
        // After the second loading the version must be the schema the class declares. The flag
        // VERSIONABLE_SCHEMA is kept in the same number and has to be masked out before comparing.
        EXPECT_EQ(again->version, entry->GetRuntimeClass()->m_wSchema & ~VERSIONABLE_SCHEMA) << layout.className;
    }
}
