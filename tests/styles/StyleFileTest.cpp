/*
 * Checks how six kinds of style are written to text files of groups and keys and read back. One
 * builder function for each kind fills a style, which the tests write, compare with an expected
 * text, load into a fresh object and compare by checksum. Hand-written files of older revisions
 * show which keys a revision supplies and which defaults stand in for the others. A failed write
 * must leave the earlier file as it was and name the cause in a message line. The messages collect
 * in the sandbox, where the tests compare them word for word.
 */
#include "host/styles/Vy_BoltStyle.h"
#include "host/styles/Vy_HoleDisplayStyle.h"
#include "host/styles/Vy_KoteflagStyle.h"
#include "host/styles/Vy_PosflagStyle.h"
#include "host/styles/Vy_UniversalStyle.h"
#include "host/styles/Vy_WeldStyle.h"
#include "platform/files/Paths.h"
#include "tests/styles/StyleFixture.h"

#include <functional>
#include <limits>
#include <tuple>
#include <vector>

using namespace RizuriDA;

namespace {

Vy_BoltStyle boltStyle() {
    Vy_BoltStyle style;
    style.setName(L"M16 8.8");
    // This name is only a value of the style; the tests write the style to "M16.BSY", so the two
    // need not agree.
    style.setFileName(L"M16 8.8.BSY");
    style.setBitmapPath(L"bolts\\m16.bmp");
    style.setDimensionSystem(Nalu::Metric);
    // The flag chooses which of two descriptions is set, so each text needs a call of its own; the
    // nut and the wedge washers below work the same way.
    style.setBoltDescription(L"Hex bolt", false);
    style.setBoltDescription(L"ISO 4014", true);
    style.setBoltMaterial(3);
    style.setColor(2);
    style.setPreTension(110.5);
    style.setLengthAddition(2);
    style.setInbus(true);
    style.setCoating(Nalu::Galvanized);
    style.setBoltDisplay(false);
    style.setMountingBolt(true);
    style.setIndividualMountingSpace(true);
    style.setMountingSpaceHeadWidth(30);
    style.setMountingSpaceHeadLength(40);
    style.setMountingSpaceFootWidth(31.5);
    style.setMountingSpaceFootLength(41);
    style.setNutDatabase(L"ISO 4032");
    style.setNutDescription(L"Nut", false);
    style.setNutDescription(L"M16", true);
    style.setNutMaterial(3);
    style.setWasherDatabase(L"ISO 7089");
    style.setWasher2Database(L"ISO 7090");
    style.setWasher2Partlist(false);
    style.setWedgeWasherDatabase(L"DIN 435");
    style.setWedgeWasherUDescription(L"Wedge U", false);
    style.setWedgeWasherIDescription(L"Wedge I", false);
    style.setWedgeWasherUDescription(L"U", true);
    style.setWedgeWasherIDescription(L"I", true);
    style.setWedgeWasherMaterial(4);
    style.setWedgeWasher2ReplaceWasher(true);
    return style;
}

Vy_WeldStyle weldStyle() {
    Vy_WeldStyle style;
    style.setName(L"A4 fillet");
    style.setFileName(L"A4 fillet.WSY");
    style.setBitmapPath(L"fillet.bmp");
    style.setDinType(3);
    style.setRoundAbout(true);
    style.setUseFlagBlock(true);
    style.setFlagBlock(L"WELDFLAG");
    style.setLineBlock(L"WELDLINE");
    style.setLineColor(1);
    style.setTextColor(7);
    style.setTextSize(2.5);
    style.setDisplayTopSign(true);
    style.setDisplayDownThick(false);
    style.setDisplayDownLength(false);
    style.setDisplayDownComment(true);
    // What is set for the top and for the down side goes to separate groups of the file, [TOPSIDE]
    // and [DOWNSIDE].
    style.setTopThick(4);
    style.setTopLength(120.5);
    style.setTopAddLength(10);
    style.setTopPrefix(L"a");
    style.setTopComment(L"all round");
    style.setTopSign(2);
    style.setTopSignBlock(L"FILLET");
    style.setDownGap(1.5);
    style.setDownOpposite(1);
    style.setDownOppositeBlock(L"BACKING");
    style.setPartListFlag(true);
    style.setMaterial(5);
    style.setWeight(0.75);
    style.setPrice(12.25);
    return style;
}

Vy_KoteflagStyle koteflagStyle() {
    Vy_KoteflagStyle style;
    style.setName(L"Top");
    style.setFileName(L"Top.KSY");
    style.setLayout(2);
    style.setSignSize(5);
    style.setTextSize(2.5);
    style.setAccuracy(3);
    style.setVk(1);
    style.setTextColor(3);
    style.setLeaderLine(true);
    style.setDownSide(true);
    style.setTextStyle(L"ISO");
    style.setFormatString(L"+0.000");
    style.setNote1(L"TOS");
    return style;
}

Vy_PosflagStyle posflagStyle() {
    Vy_PosflagStyle style;
    style.setName(L"Main");
    style.setFileName(L"Main.PSY");
    style.setBitmapPath(L"main.bmp");
    style.setDimensionSystem(Nalu::Imperial);
    style.setLineLayout(3);
    style.setPosSize(7.5);
    style.setPosColor(2);
    style.setNoMainLine(true);
    style.setDisplayName(true);
    style.setDisplayCount(true);
    style.setDisplayPosnum(true);
    style.setDisplayAreaClass(true);
    style.setDisplayProcessStatus(true);
    style.setUserEedsSinglePartName(L"Shop data");
    // The flag says whether the entry is shown and the text is its name. In the file the entries
    // count from 1, as EedName1 and EedValue1, while the getter counts from 0.
    style.addUserEedSinglePart(true, L"Coating");
    style.addUserEedSinglePart(false, L"Supplier");
    style.setFormatString(L"%P");
    style.setPosPrefix(L"P");
    style.setSendPrefix(L"S");
    style.setSendPostfix(L"/");
    style.setSeparator(L"-");
    style.setLineBlock(L"LEADER");
    return style;
}

// Makes a record for the diameters `from` to `to` and hands the block names to eight setters by
// their position: normal, countersunk, step and threaded for Vis, then the same four for Inv.
Vy_HoleDisplayStyleRecord holeRecord(double from, double to, std::initializer_list<const wchar_t*> blocks) {
    Vy_HoleDisplayStyleRecord record;
    record.setMinDm(from);
    record.setMaxDm(to);
    // The end of the list is tested before each name is taken, so a short list leaves the
    // remaining blocks as the record was made, and names after the eighth are not used. To reach a
    // later block, the ones before it must be given, if only as empty texts.
    const wchar_t* const* name = blocks.begin();
    for (void (Vy_HoleDisplayStyleRecord::*set)(const CString&) :
         {&Vy_HoleDisplayStyleRecord::setVisNormalDisplayBlock,
          &Vy_HoleDisplayStyleRecord::setVisCounterSunkDisplayBlock, &Vy_HoleDisplayStyleRecord::setVisStepDisplayBlock,
          &Vy_HoleDisplayStyleRecord::setVisThreadedDisplayBlock, &Vy_HoleDisplayStyleRecord::setInvNormalDisplayBlock,
          &Vy_HoleDisplayStyleRecord::setInvCounterSunkDisplayBlock, &Vy_HoleDisplayStyleRecord::setInvStepDisplayBlock,
          &Vy_HoleDisplayStyleRecord::setInvThreadedDisplayBlock})
        if (name != blocks.end())
            (record.*set)(*name++);
    return record;
}

Vy_HoleDisplayStyle holeDisplayStyle() {
    Vy_HoleDisplayStyle style;
    style.setName(L"Slotted");
    style.setFileName(L"Slotted.HSY");
    // Seven names: the empty third and sixth hold their places, so "IS1" reaches
    // setInvStepDisplayBlock and the last setter is not called.
    const Vy_HoleDisplayStyleRecord first = holeRecord(1, 20.5, {L"VN1", L"VC1", L"", L"VT1", L"IN1", L"", L"IS1"});
    const Vy_HoleDisplayStyleRecord second = holeRecord(20.5, 40, {L"VN2"});
    // Four empty names pass over the Vis blocks, so "PN1" and "PC1" become the normal and
    // countersunk blocks of Inv.
    const Vy_HoleDisplayStyleRecord parallel = holeRecord(2, 30, {L"", L"", L"", L"", L"PN1", L"PC1"});
    style.appendVerticalRecord(&first);
    style.appendVerticalRecord(&second);
    style.appendParallelRecord(&parallel);
    return style;
}

Vy_UniversalStyle universalStyle() {
    Vy_UniversalStyle style;
    style.setName(L"Stair");
    // The CString is spelled out because setAt is overloaded by the type of the value: a bare
    // literal is a pointer, which C++ would rather turn into a bool than into a CString.
    style.setAt(0, CString(L"Tread"));
    style.setAt(1, CString(L"Riser"));
    // Each type of value has a list of its own, so index 0 can hold a text, a number and a flag at
    // once.
    style.setAt(0, 12.34567);
    style.setAt(0, true);
    // Setting an index past the end makes the list longer: flags 0 and 11 give a count of 12.
    style.setAt(11, true);
    return style;
}

/// Writes the style, checks the file against its expected text and reads it back into `loaded`.
template <class Style>
void writeAndRead(Style& style, const CString& path, const wchar_t* expected, Style& loaded) {
    EXPECT_TRUE(style.writeToFile(path));
    // Null leaves the comparison out, for callers whose text differs from the expected file
    // because of the drawing's unit.
    if (expected) {
        EXPECT_EQ(readBytes(path), StyleTest::expectedText(expected));
    }
    EXPECT_TRUE(loaded.readFromFile(path));
}

} // namespace

using StyleFiles = StyleTest;

TEST_F(StyleFiles, EachKindWritesItsExpectedTextAndReadsItBack) {
    // The file name does double duty as the path in the sandbox and as the key of the expected
    // text. The style comes by value because writeAndRead needs one it can change, and `loaded`
    // starts as a fresh object of the same type.
    const auto check = [&](auto style, const wchar_t* file) {
        decltype(style) loaded;
        writeAndRead(style, sandbox.path(file), file, loaded);
        EXPECT_EQ(loaded.getName(), style.getName()) << file;
        EXPECT_EQ(loaded.getStyleCRC(), style.getStyleCRC()) << file;
    };
    check(boltStyle(), L"M16.BSY");
    check(weldStyle(), L"A4 fillet.WSY");
    check(koteflagStyle(), L"Top.KSY");
    check(posflagStyle(), L"Main.PSY");
    check(holeDisplayStyle(), L"Slotted.HSY");
    // No line about missing settings, so a file from the current writer holds whatever its reader
    // asks for.
    EXPECT_TRUE(sandbox.messageLines.empty());

    Vy_UniversalStyle universal = universalStyle();
    Vy_UniversalStyle loaded;
    writeAndRead(universal, sandbox.path(L"Stair.USY"), L"Stair.USY", loaded);
    EXPECT_EQ(loaded.getName(), L"Stair");
    double value = 0;
    EXPECT_EQ(loaded.getAt(0, value), VyCAL::eOk);
    // The file keeps six of the seven digits, 12.3457 for 12.34567. That is why the universal
    // style is compared value by value and not by checksum like the others.
    EXPECT_DOUBLE_EQ(value, 12.3457);
    EXPECT_EQ(loaded.boolCount(), 12);
}

TEST_F(StyleFiles, SurviveARoundTripInADrawingOfAnotherUnit) {
    // With this unit the sizes in the file differ from those in memory, a text size of 2.5 being
    // written as 0.25. The expected texts of the test above do not apply here, so only the way
    // back is checked.
    VyWorkingDatabase()->unit = 10;
    const auto roundTrip = [&](auto style, const wchar_t* file) {
        decltype(style) loaded;
        writeAndRead(style, sandbox.path(file), nullptr, loaded);
        EXPECT_EQ(loaded.getStyleCRC(), style.getStyleCRC()) << file;
    };
    roundTrip(boltStyle(), L"M16.BSY");
    roundTrip(weldStyle(), L"A4 fillet.WSY");
    roundTrip(koteflagStyle(), L"Top.KSY");
    roundTrip(posflagStyle(), L"Main.PSY");
    roundTrip(holeDisplayStyle(), L"Slotted.HSY");
    Vy_UniversalStyle universal;
    // Must be 125.0: the plain integer 125 would pick the overload for int and fill another list.
    universal.setAt(0, 125.0);
    Vy_UniversalStyle loaded;
    writeAndRead(universal, sandbox.path(L"Stair.USY"), nullptr, loaded);
    double value = 0;
    loaded.getAt(0, value);
    EXPECT_DOUBLE_EQ(value, 125);

    // Weld sizes, weight and price are plain numbers on both sides; the text sizes are in the drawing's units.
    Vy_WeldStyle weld = weldStyle();
    ASSERT_TRUE(weld.writeToFile(sandbox.path(L"weld.WSY")));
    const std::string text = readBytes(sandbox.path(L"weld.WSY"));
    // The line end belongs to what is searched for; without it "Thickness=4" would also be found
    // in "Thickness=40".
    for (const char* line : {"Price=12.25\r\n", "Thickness=4\r\n", "TextSize=0.25\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(StyleFiles, OldBoltFilesReadWithTheirDefaults) {
    const CString path = sandbox.path(L"old.BSY");
    writeBytes(path, "[HEADER]\r\nName=Old\r\nRevision=1.00\r\n"
                     "[BOLT]\r\nName=Old\r\nInbus=True\r\nIndiviualMountingSpace=True\r\nMountingSpaceHeadWidth=9\r\n"
                     "Bitmap=pictures\\old.BMP\r\n"
                     "[CONICALWASHER]\r\nReplace=True\r\n[SECONDCONICWASHER]\r\nReplace=True\r\n");
    Vy_BoltStyle style;
    // Inbus is true beforehand and true in the file, and still ends up false. Revision 1.00 does
    // not supply this key, so reading puts in the default instead of keeping what the style held.
    style.setInbus(true);
    ASSERT_TRUE(style.readFromFile(path));
    EXPECT_EQ(style.getName(), L"Old");
    EXPECT_FALSE(style.getInbus());
    EXPECT_FALSE(style.getIndividualMountingSpace());
    EXPECT_EQ(style.getMountingSpaceHeadWidth(), 0);
    EXPECT_FALSE(style.getWedgeWasherReplaceWasher());
    EXPECT_FALSE(style.getWedgeWasher2ReplaceWasher());
    EXPECT_EQ(style.getBitmapPath(), L"pictures\\old.BMP.bmp");
    // None of these three keys is in the file; these are the values that reading falls back to.
    EXPECT_EQ(style.getDimensionSystem(), Nalu::Imperial);
    EXPECT_TRUE(style.getNutPartlist());
    EXPECT_EQ(style.getCoating(), Nalu::Galvanized);
    // One line for the whole file, however many settings were missing.
    EXPECT_EQ(sandbox.messageLines, std::vector<CString>{L"Some settings were missing from the style file " + path +
                                                         L"; their defaults were taken."});

    // Revision 1.01 reads the flags that came with it, but not the mounting space.
    writeBytes(path, "[HEADER]\r\nRevision=1.01\r\n[BOLT]\r\nInbus=True\r\nMountingSpaceHeadWidth=9\r\n"
                     "[CONICALWASHER]\r\nReplace=True\r\n");
    // Read into the same object on purpose: the flags that the first file left false must now come
    // out true.
    ASSERT_TRUE(style.readFromFile(path));
    EXPECT_TRUE(style.getInbus());
    EXPECT_TRUE(style.getWedgeWasherReplaceWasher());
    // The 9 stands in the file, but this key counts only from revision 1.02 on, the one that the
    // next test uses.
    EXPECT_EQ(style.getMountingSpaceHeadWidth(), 0);
}

TEST_F(StyleFiles, TheRevisionIsReadWhateverTheLocale) {
    // With a null name setlocale only reports the current setting. The text it points to may
    // change with the next call, hence the copy in `saved`.
    const char* const previous = setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    // German numbers have a decimal comma, so number parsing that follows the locale would stop at
    // the point and take 1.02 for 1. The file would then count as an old one and its mounting
    // space would be dropped.
    setlocale(LC_NUMERIC, "German_Germany.1252");
    const CString path = sandbox.path(L"new.BSY");
    writeBytes(path, "[HEADER]\r\nRevision=1.02\r\n[BOLT]\r\nMountingSpaceHeadWidth=9\r\n");
    Vy_BoltStyle style;
    ASSERT_TRUE(style.readFromFile(path));
    // The locale holds for the whole process, so later tests would otherwise run with the German
    // one.
    setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(style.getMountingSpaceHeadWidth(), 9);
}

TEST_F(StyleFiles, OldFlagAndWeldFilesReadWithTheirDefaults) {
    const CString path = sandbox.path(L"old.PSY");
    writeBytes(path, "[HEADER]\r\nRevision=1.00\r\n[DISPLAY]\r\nDisplayAreaClass=True\r\n"
                     "[DISPLAY_USEREED]\r\nName=x\r\nNumberOfEeds=1\r\nEedName1=a\r\nEedValue1=True\r\n"
                     "[STRINGS]\r\nPrefix=<\r\nPostfix=>\r\nPosPrefix=no\r\nSeparator=no\r\nLineBlock=no\r\n");
    Vy_PosflagStyle posflag;
    ASSERT_TRUE(posflag.readFromFile(path));
    // Joined in the order position prefix, send prefix, position postfix, send postfix. In
    // revision 1.00 a single Prefix feeds both prefixes and a single Postfix both postfixes, which
    // gives "<<" and ">>"; the newer key PosPrefix is passed over.
    EXPECT_EQ(posflag.getPosPrefix() + posflag.getSendPrefix() + posflag.getPosPostfix() + posflag.getSendPostfix(),
              L"<<>>");
    // This and the three checks below are about keys that are present in the file, but that
    // revision 1.00 does not supply.
    EXPECT_EQ(posflag.getSeparator(), L"");
    EXPECT_EQ(posflag.getLineBlock(), L"");
    EXPECT_FALSE(posflag.getDisplayAreaClass());
    EXPECT_EQ(posflag.getNumUserEedsSinglePart(), 0);

    // From 1.04 the lists are read; a missing entry is named after its key.
    writeBytes(path, "[HEADER]\r\nRevision=1.04\r\n[DISPLAY_USEREED]\r\nName=x\r\nNumberOfEeds=2\r\nEedName1=a\r\n"
                     "EedValue1=True\r\n");
    ASSERT_TRUE(posflag.readFromFile(path));
    // Stops the test if the count is wrong, as the next lines ask for the second entry.
    ASSERT_EQ(posflag.getNumUserEedsSinglePart(), 2);
    CString name;
    // Starts as true, so the false further down must come from the call: EedValue2 is missing, and
    // a missing value means not shown.
    bool shown = true;
    posflag.getUserEedSinglePart(1, name, shown);
    EXPECT_EQ(name, L"EedName2");
    EXPECT_FALSE(shown);

    // One file serves two kinds of style. Each reader picks its own keys out of the groups, and
    // the ending .PSY of the path does not matter to either.
    writeBytes(path, "[HEADER]\r\nRevision=1.00\r\n[DISPLAY]\r\nLineBlock=LINE\r\nPreDecimals=4\r\n"
                     "[STRINGS]\r\nNote1=kept out\r\n");
    Vy_WeldStyle weld;
    ASSERT_TRUE(weld.readFromFile(path));
    // LineBlock=LINE is in the file but is not read at revision 1.00; the same holds for Note1 in
    // the elevation flag below.
    EXPECT_EQ(weld.getLineBlock(), L"");
    EXPECT_TRUE(weld.getDisplayTopThick());
    EXPECT_FALSE(weld.getDisplayTopGap());
    EXPECT_EQ(weld.getSignColor(), -1);
    Vy_KoteflagStyle koteflag;
    ASSERT_TRUE(koteflag.readFromFile(path));
    EXPECT_EQ(koteflag.getVk(), 0);
    EXPECT_EQ(koteflag.getNote1(), L"");
    EXPECT_EQ(koteflag.getTextStyle(), L"Standard");
}

TEST_F(StyleFiles, HoleRecordsOfDiameterZeroOrWithoutGroupAreDropped) {
    const CString path = sandbox.path(L"holes.HSY");
    // The counts promise more than the file holds: three vertical records of which the second has
    // no group, and 2147483647 parallel ones of which only the first has a group.
    writeBytes(path, "[HEADER]\r\nRevision=1.02\r\n[VERRECORDS]\r\nVerticalRecordCount=3\r\n"
                     "[VertRecordData1]\r\nMinDm=1\r\nMaxDm=2\r\nVisNormBlock=ONE\r\n"
                     "[VertRecordData3]\r\nMinDm=3\r\nMaxDm=4\r\nVisNormBlock=THREE\r\n"
                     "[PARRECORDS]\r\nParallelRecordCount=2147483647\r\n[ParRecordData1]\r\nMinDm=0\r\nMaxDm=5\r\n");
    Vy_HoleDisplayStyle style;
    ASSERT_TRUE(style.readFromFile(path));
    // A missing group does not end the reading. The records after it move up, so index 1 holds the
    // data of group 3.
    ASSERT_EQ(style.getVerticalRecordCount(), 2);
    EXPECT_EQ(style.getVerticalRecord(0)->getVisNormalDisplayBlock(), L"ONE");
    EXPECT_EQ(style.getVerticalRecord(1)->getVisNormalDisplayBlock(), L"THREE");
    EXPECT_EQ(style.getVerticalRecord(1)->getBlockLoads(), 1);
    // The announced count is the largest int, so a reader must neither reserve memory by it nor
    // step an int index past it. The one group that exists has MinDm=0 and is dropped, which
    // leaves nothing.
    EXPECT_EQ(style.getParallelRecordCount(), 0);
}

TEST_F(StyleFiles, UniversalCountsDecideWhatIsRead) {
    const CString path = sandbox.path(L"values.USY");
    // Each count is at odds with its group: a negative one, one larger than the number of values
    // present, and a zero next to an existing value.
    writeBytes(path, "[HEADER]\r\nName=Values\r\nRevision=1.01\r\n[COUNTS]\r\nStringCount=-2\r\nIntCount=2\r\n"
                     "DoubleCount=0\r\n[INTEGER]\r\nInteger_000=7\r\n[DOUBLES]\r\nDouble_000=1\r\n");
    Vy_UniversalStyle style;
    ASSERT_TRUE(style.readFromFile(path));
    EXPECT_EQ(style.getName(), L"Values");
    EXPECT_EQ(style.stringCount(), 0);
    // The count decides: Double_000=1 is in the file, but with DoubleCount=0 it is not read.
    EXPECT_EQ(style.doubleCount(), 0);
    ASSERT_EQ(style.intCount(), 2);
    // Starts at -1, so the 0 must come from the style, which fills the place of the missing
    // Integer_001 with zero.
    int value = -1;
    style.getAt(1, value);
    EXPECT_EQ(value, 0);

    // Runs to index 1000 to reach four digits. The keys are padded to three, as in Integer_099,
    // and a longer index is written in full rather than cut.
    for (int index = 0; index < 1001; ++index)
        style.setAt(index, index);
    ASSERT_TRUE(style.writeToFile(path));
    const std::string text = readBytes(path);
    EXPECT_NE(text.find("Integer_099=99\r\nInteger_100=100\r\n"), std::string::npos);
    EXPECT_NE(text.find("Integer_1000=1000\r\n"), std::string::npos);
}

TEST_F(StyleFiles, AMissingFileLeavesTheStyleAlone) {
    Vy_WeldStyle style;
    style.setName(L"In the drawing");
    style.setTextSize(7);
    // A failed read changes nothing. A file that exists but lacks keys is different: there the
    // defaults replace what the style held.
    EXPECT_FALSE(style.readFromFile(sandbox.path(L"missing.WSY")));
    EXPECT_EQ(style.getName(), L"In the drawing");
    EXPECT_EQ(style.getTextSize(), 7);
}

TEST_F(StyleFiles, AFailedWriteSaysSoAndLeavesTheOldFile) {
    const CString path = sandbox.path(L"kept.KSY");
    const CString missing = sandbox.path(L"missing\\folder.KSY");
    // Not a style file at all, so that even a partial write would show in the comparison at the
    // end.
    writeBytes(path, "old");
    Vy_KoteflagStyle style;
    {
        // The lock lasts for this block only; the third attempt further down then fails because of
        // the character alone.
        const FileLock lock(path);
        EXPECT_FALSE(style.writeToFile(path));
    }
    EXPECT_FALSE(style.writeToFile(missing));
    // The character has no place in the file's code page. The write is refused as a whole instead
    // of putting a substitute into the text.
    style.setNote1(L"\u4E2D");
    EXPECT_FALSE(style.writeToFile(path));
    EXPECT_EQ(readBytes(path), "old");
    // One line for each failed write, in order. The first two failed on the file itself and read
    // alike; the third names the key, the group and the character, so that the user can find the
    // value.
    EXPECT_EQ(sandbox.messageLines,
              (std::vector<CString>{L"The file " + path + L" could not be created.",
                                    L"The file " + missing + L" could not be created.",
                                    L"The file " + path +
                                        L" was not written and is as it was: the value of \"Note1\" in group [STRINGS] "
                                        L"holds the character \"\u4E2D\" (U+4E2D), which is outside the file's code "
                                        L"page."}));
}

namespace {

/// Changes of a style that its file cannot hold: what is changed, the change, and how the refusal names it.
template <class Style>
using Changes = std::vector<std::tuple<const char*, std::function<void(Style&)>, CString>>;

} // namespace

TEST_F(StyleFiles, AValueTheFileCannotHoldFailsTheWriteAndLeavesTheOldFile) {
    // A line end would split its line, and no number text reads back as NaN or infinity.
    const double nan = std::numeric_limits<double>::quiet_NaN(), infinity = std::numeric_limits<double>::infinity();
    // Written as it is, this would leave "x" as the value and put "y=1" on a line of its own,
    // where a reader would take it for another key.
    const CString lineEnd = L"x\r\ny=1";
    const CString holdsLineEnd = L" holds a line end, which would break its line";
    const CString notFinite = L" is not a finite number, which no number of the file can be";
    // Expects that writing `style` fails, that the old file stays and that exactly one message
    // line gives `refusal` as the reason.
    const auto fails = [&](auto& style, const char* what, const CString& refusal) {
        const CString path = sandbox.path(L"kept.style");
        writeBytes(path, "old");
        // The path and the message list are shared by all the cases, so both are reset here; a
        // line left from the case before would spoil the comparison.
        sandbox.messageLines.clear();
        EXPECT_FALSE(style.writeToFile(path)) << what;
        EXPECT_EQ(readBytes(path), "old") << what;
        EXPECT_EQ(sandbox.messageLines,
                  std::vector<CString>{L"The file " + path + L" was not written and is as it was: " + refusal + L"."})
            << what;
    };
    // `make` builds a new style for each change, so each one holds a single bad value among good
    // ones. With two in one style, the refusal could name the wrong one.
    const auto failAll = [&](const auto& make, const auto& changes) {
        for (const auto& [what, change, refusal] : changes) {
            auto style = make();
            change(style);
            fails(style, what, refusal);
        }
    };
    const CString styleName = L"the style name \"x\u00B6y=1\"" + holdsLineEnd;
    // The refusal names the key as it stands in the file, not the setter: the nut description set
    // with true is "Export" in group [NUT].
    failAll(boltStyle, Changes<Vy_BoltStyle>{
                           {"bolt name", [&](auto& s) { s.setName(lineEnd); }, styleName},
                           {"bolt nut export", [&](auto& s) { s.setNutDescription(L"a\nb", true); },
                            L"the value of \"Export\" in group [NUT]" + holdsLineEnd},
                           {"bolt pretension NaN", [&](auto& s) { s.setPreTension(nan); },
                            L"the value of \"PreTension\" in group [BOLT]" + notFinite},
                           {"bolt mounting inf", [&](auto& s) { s.setMountingSpaceFootWidth(infinity); },
                            L"the value of \"MountingSpaceFootWidth\" in group [BOLT]" + notFinite},
                       });
    // The record is appended after the two vertical ones of holeDisplayStyle, which makes it
    // number 3, hence VertRecordData3 in the refusals. The single block name goes to the first
    // setter and so to the key VisNormBlock.
    const auto holeFails = [&](const wchar_t* block, double maxDm, const char* what, const CString& refusal) {
        Vy_HoleDisplayStyle style = holeDisplayStyle();
        const Vy_HoleDisplayStyleRecord record = holeRecord(40, maxDm, {block});
        style.appendVerticalRecord(&record);
        fails(style, what, refusal);
    };
    // The diameters are valid here, so the block name alone is at fault; written out, it would
    // open a group [GENERAL] in the middle of the record.
    holeFails(L"BLOCK\r\n[GENERAL]", 50, "hole block name",
              L"the value of \"VisNormBlock\" in group [VertRecordData3]" + holdsLineEnd);
    holeFails(L"B", nan, "hole MaxDm NaN", L"the value of \"MaxDm\" in group [VertRecordData3]" + notFinite);
    holeFails(L"B", infinity, "hole MaxDm inf", L"the value of \"MaxDm\" in group [VertRecordData3]" + notFinite);
    // Here the key is made from the index: text 1 is "Strings_001" and number 0 is "Double_000".
    // Negative infinity is refused just like the positive one.
    failAll(universalStyle, Changes<Vy_UniversalStyle>{
                                {"universal name", [&](auto& s) { s.setName(lineEnd); }, styleName},
                                {"universal text", [&](auto& s) { s.setAt(1, CString(L"a\nb")); },
                                 L"the value of \"Strings_001\" in group [STRINGS]" + holdsLineEnd},
                                {"universal double inf", [&](auto& s) { s.setAt(0, -infinity); },
                                 L"the value of \"Double_000\" in group [DOUBLES]" + notFinite},
                            });
    // The name with ";" needs no line end to do harm: a reader takes the rest of the line for a
    // comment, and "K;1" would come back as "K".
    failAll(koteflagStyle, Changes<Vy_KoteflagStyle>{
                               {"elevation flag note", [&](auto& s) { s.setNote2(lineEnd); },
                                L"the value of \"Note2\" in group [STRINGS]" + holdsLineEnd},
                               {"elevation flag size NaN", [&](auto& s) { s.setSignSize(nan); },
                                L"the value of \"SignSize\" in group [DISPLAY]" + notFinite},
                               {"elevation flag name with the comment sign", [&](auto& s) { s.setName(L"K;1"); },
                                L"the style name \"K;1\" holds the comment sign \";\", at which a reader would cut it"},
                           });
    // addUserEedGroup fills another list than the one for single parts. posflagStyle puts nothing
    // into it, so the bad entry is its first and is named EedName1 in [DISPLAY_GROUPUSEREED]. It
    // also shows that a lone carriage return counts as a line end.
    failAll(posflagStyle,
            Changes<Vy_PosflagStyle>{
                {"position flag prefix", [&](auto& s) { s.setPosPrefix(lineEnd); },
                 L"the value of \"PosPrefix\" in group [STRINGS]" + holdsLineEnd},
                {"position flag entry", [&](auto& s) { s.addUserEedGroup(true, L"a\rb"); },
                 L"the value of \"EedName1\" in group [DISPLAY_GROUPUSEREED]" + holdsLineEnd},
                {"position flag size inf", [&](auto& s) { s.setTextSize(infinity); },
                 L"the value of \"TextSize\" in group [DISPLAY]" + notFinite},
                {"position flag name outside the code page", [&](auto& s) { s.setName(L"P\u4E2D"); },
                 L"the style name \"P\u4E2D\" holds the character \"\u4E2D\" (U+4E2D), which is outside the file's "
                 L"code page"},
            });
    // A lone line feed in the name is shown with the same sign as a full line end. The numbers
    // come from three different groups, so the check for finite values is not tied to the sizes
    // under [DISPLAY].
    failAll(weldStyle, Changes<Vy_WeldStyle>{
                           {"weld name", [&](auto& s) { s.setName(L"Fillet\n6"); },
                            L"the style name \"Fillet\u00B66\"" + holdsLineEnd},
                           {"weld comment", [&](auto& s) { s.setTopComment(lineEnd); },
                            L"the value of \"Comment\" in group [TOPSIDE]" + holdsLineEnd},
                           {"weld price NaN", [&](auto& s) { s.setPrice(nan); },
                            L"the value of \"Price\" in group [PARTLISTPROPS]" + notFinite},
                           {"weld add length inf", [&](auto& s) { s.setDownAddLength(infinity); },
                            L"the value of \"Add.Length\" in group [DOWNSIDE]" + notFinite},
                           {"weld sign size inf", [&](auto& s) { s.setSignSize(-infinity); },
                            L"the value of \"SignSize\" in group [DISPLAY]" + notFinite},
                       });
}
