/*
 * Pins down the defaults, the stored bytes, the reading of older schemas and the copying of the
 * connection settings. The drawing set by useDrawing is shared state: its dimension system decides
 * the defaults an object is built with and its scale divides the stored lengths, so it has to be
 * set before an object is built or written. Stored data is checked by cutting pieces out of the
 * bytes at fixed offsets. For older schemas an archive is composed by hand or filled with zeros,
 * patched at one place and loaded.
 */
#include "host/services/Texts.h"
#include "templates/connections/Vy_AnalysisTemplate.h"
#include "templates/connections/Vy_BasePlateTemplate.h"
#include "templates/connections/Vy_CopeTemplate.h"
#include "templates/connections/Vy_DirectWeldedTemplate.h"
#include "templates/connections/Vy_EndplateTemplate.h"
#include "templates/connections/Vy_HaunchTemplate.h"
#include "templates/connections/Vy_LascheTemplate.h"
#include "templates/connections/Vy_PurlinTemplate.h"
#include "templates/connections/Vy_RipsTemplate.h"
#include "templates/connections/Vy_SchearplateTemplate.h"
#include "templates/connections/Vy_WebangleTemplate.h"
#include "templates/tools/Vy_WeldTemplate.h"
#include "tests/templates/TemplateArchives.h"

using namespace RizuriDA;
using ConnectionTemplates = HostTest;

namespace {

// Looked up once during static initialisation, outside any test, so the lookup has to work before
// useDrawing has been called.
const CString DefaultLayer = resourceFileDllString(TextId::DefaultLayer);

} // namespace

TEST_F(ConnectionTemplates, DefaultsFollowTheDimensionSystem) {
    const Vy_EndplateTemplate metric;
    EXPECT_EQ(metric.Thick, 10);
    EXPECT_EQ(metric.Wide, 200);
    EXPECT_EQ(metric.Height, 0);
    EXPECT_EQ(metric.Dm, 16);
    EXPECT_EQ(metric.AnzVer, 2);
    EXPECT_EQ(metric.HorMid, 100);
    EXPECT_EQ(metric.TopOffset, -20);
    EXPECT_EQ(metric.ExtraLength9, 20);
    for (int part = 0; part < Vy_EndplateTemplate::Parts; ++part) {
        EXPECT_EQ(metric.Layer[part], DefaultLayer);
        // Five classes at -1 each add up to -5, which checks them in a single comparison for each
        // part.
        EXPECT_EQ(metric.DispClass[part] + metric.AreaClass[part] + metric.FamClass[part] + metric.Desc[part] +
                      metric.Mat[part],
                  -5);
    }

    // Any system but 0 is imperial, except in the base plate, which takes only 1.
    useDrawing(1, Nalu::DimensionSystem(2));
    // Built only now because the defaults are taken at construction; the object above keeps its
    // metric values although the drawing has changed.
    const Vy_EndplateTemplate imperial;
    EXPECT_EQ(imperial.Thick, 0.5);
    EXPECT_EQ(imperial.Wide, 1);
    EXPECT_EQ(imperial.AnzVer, 3);
    EXPECT_EQ(imperial.Asym, 1);
    EXPECT_EQ(imperial.HoleDist2, 3);
    EXPECT_EQ(imperial.HoleDist3, 0);
    EXPECT_EQ(imperial.Play, 0);
    EXPECT_EQ(imperial.ExtraLength6, 10);
    // Under system 2 the base plate still has its metric width of 200, while the classes around it
    // already have imperial values.
    EXPECT_EQ(Vy_BasePlateTemplate().Wide, 200);
    EXPECT_EQ(Vy_HaunchTemplate().HaunchText1, L"6*.375");
    EXPECT_EQ(Vy_HaunchTemplate().HaunchLength4, 11.9375);
    EXPECT_EQ(Vy_HaunchTemplate().HaunchValue, 0);
    EXPECT_EQ(Vy_WebangleTemplate().VerticalOffset, 1.75);
    EXPECT_EQ(Vy_WebangleTemplate().WebAngleGap, 1);
    EXPECT_EQ(Vy_SchearplateTemplate().Play, 0.0625);
    EXPECT_EQ(Vy_LascheTemplate().TopPlatelap, 8.5);
    EXPECT_EQ(Vy_CopeTemplate().Length9, 0.3125);
    EXPECT_EQ(Vy_RipsTemplate().LengthH, 0.1875);
    EXPECT_EQ(Vy_RipsTemplate().LengthJ, 10);

    useDrawing(1, Nalu::Imperial);
    // With the system set to Imperial the base plate follows too, and its width goes from 200 to
    // 10.
    const Vy_BasePlateTemplate base;
    EXPECT_EQ(base.Wide, 10);
    EXPECT_EQ(base.InHoleDm, 0.75);
    EXPECT_EQ(base.LengthE, 100);
    EXPECT_EQ(base.Group, 1);
}

// Contrasts two classes: init() leaves a changed option of the analysis settings at 4, but puts
// the web angle's diameter back from 3 to 16.
TEST_F(ConnectionTemplates, ClassesWithoutInitKeepTheirFieldsOnInit) {
    Vy_AnalysisTemplate analysis;
    EXPECT_EQ(analysis.OptionA, -1);
    analysis.OptionA = 4;
    analysis.init();
    EXPECT_EQ(analysis.OptionA, 4);

    Vy_WebangleTemplate angle;
    angle.Dm = 3;
    angle.init();
    EXPECT_EQ(angle.Dm, 16);
    EXPECT_EQ(angle.Material, -1);
    EXPECT_EQ(angle.DisplayClass, 0);
}

TEST_F(ConnectionTemplates, KnownValuesStandAtKnownPlaces) {
    // At scale 2 a length is stored at half its value: the end plate's thickness of 10 appears as
    // 5 and its bolt diameter of 16 as 8.
    useDrawing(2);
    Vy_EndplateTemplate plate;
    // Behind two empty texts: the thickness, and seven lengths later the bolt diameter, both halved.
    EXPECT_EQ(ownBytes(plate).substr(8, 8), Bytes().f64(5).str());
    EXPECT_EQ(ownBytes(plate).substr(64, 8), Bytes().f64(8).str());

    Vy_HaunchTemplate haunch;
    const std::string haunchBytes = ownBytes(haunch);
    // Four integers take 16 bytes. A text takes four bytes and two more per character, so the four
    // texts take 16, 14, 4 and 4, which makes 54.
    EXPECT_EQ(haunchBytes.substr(0, 54),
              Bytes().i32(-1).i32(-1).i32(-1).i32(-1).text(L"200*10").text(L"180*8").text(L"").text(L"").str());
    EXPECT_EQ(haunchBytes.substr(62, 8), Bytes().f64(500).str()) << "scaled";
    // The doubles start at byte 54, so byte 62 is the second and byte 86 the fifth, HaunchValue.
    // It keeps its 10 at scale 2 and must not be treated as a length.
    EXPECT_EQ(haunchBytes.substr(86, 8), Bytes().f64(10).str()) << "not scaled";

    Vy_AnalysisTemplate analysis;
    analysis.LengthA = 5;
    // The halved length and the closing integer are the last 12 of 52 bytes.
    EXPECT_EQ(ownBytes(analysis).substr(40), Bytes().f64(2.5).i32(0).str());

    useDrawing(4);
    Vy_PurlinTemplate purlin;
    EXPECT_EQ(ownBytes(purlin).substr(92 + 56, 8), Bytes().f64(25).str());

    useDrawing(10);
    Vy_DirectWeldedTemplate welded;
    welded.Length1 = 1;
    welded.Length2 = 3;
    welded.Length3 = 2;
    // The stored order is Length1, Length3, Length2, which is why the values 1, 3 and 2 come out
    // ascending. The bytes must match exactly, so the scale has to be divided by: 3 times 0.1 is
    // not the double 0.3.
    EXPECT_EQ(ownBytes(welded).substr(16, 24), Bytes().f64(0.1).f64(0.2).f64(0.3).str());

    useDrawing(1);
    Vy_WebangleTemplate angle;
    angle.Group = 5;
    // The value of no field stands between the texts and the grouping.
    EXPECT_EQ(ownBytes(angle).substr(20, 52),
              Bytes().text(L"unknown").text(L"L100X10").text(L"").text(L"").i32(0).i32(5).str());

    Vy_CopeTemplate cope;
    cope.Flag1 = true;
    // The flag takes a single byte, not an integer.
    EXPECT_EQ(ownBytes(cope).substr(104, 1), Bytes().u8(1).str());
}

TEST_F(ConnectionTemplates, OldArchivesKeepTheDefaultsOfLaterFields) {
    // Schema 1 of the end plate: five unused integers, then rows 1 to 32 and 34 to 58.
    Bytes endPlate = Bytes().newClass("Vy_EndplateTemplate", 1).text(L"Old").text(L"");
    // The five leading integers get the value 9, which no field below expects. From row 3 on, each
    // number equals its row, so a loaded value tells which row it was read from.
    endPlate.i32(9).i32(9).i32(9).i32(9).i32(9).text(L"Ribs").text(L"A0");
    for (int row = 3; row <= 22; ++row)
        endPlate.f64(row);
    for (int row = 23; row <= 32; ++row)
        endPlate.i32(row);
    // Row 33 is left out, as this schema does not store it. GroupWeld therefore stays 0 below, and
    // the integer 34 must reach FillerPlate.
    endPlate.i32(34);
    for (int row = 35; row <= 40; ++row)
        endPlate.f64(row);
    for (int row = 41; row <= 48; ++row)
        endPlate.i32(row);
    for (int row = 49; row <= 58; ++row)
        endPlate.f64(row);
    const auto plate = loadAs<Vy_EndplateTemplate>(endPlate.str());
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->version, 1u);
    EXPECT_EQ(plate->StiffenerStyle, L"Ribs");
    EXPECT_EQ(plate->Artic[0], L"A0");
    EXPECT_EQ(plate->Thick, 3);
    EXPECT_EQ(plate->PLateGap, 22);
    EXPECT_EQ(plate->GroupBolt, 32);
    EXPECT_EQ(plate->GroupWeld, 0);
    EXPECT_EQ(plate->FillerPlate, 34);
    EXPECT_EQ(plate->DownHaunch, 41);
    EXPECT_EQ(plate->TopHaunch, 42);
    EXPECT_EQ(plate->ExtraInt2, 48);
    EXPECT_EQ(plate->HoleDist9, 58);
    // Layer[9], ExtraLength8 and ExtraInt3 have no bytes in this archive and must still hold what
    // the constructor gave them.
    EXPECT_EQ(plate->Layer[9], DefaultLayer);
    EXPECT_EQ(plate->ExtraLength8, 100);
    EXPECT_EQ(plate->ExtraInt3, 1);

    // Schema 2 of the haunch lacks the texts and lengths of schema 3 and keeps the part classes in bytes.
    Bytes haunch = Bytes().newClass("Vy_HaunchTemplate", 2).text(L"").text(L"");
    haunch.i32(1).i32(2).i32(3).i32(4).text(L"a").text(L"b").text(L"c").text(L"d");
    for (int row = 9; row <= 16; ++row)
        haunch.f64(row);
    // Row 17 is skipped as well: it belongs to HaunchLength8, which stays 0 below.
    for (int row = 18; row <= 25; ++row)
        haunch.i32(row);
    haunch.i32(34);
    for (int part = 0; part < 3; ++part)
        haunch.u8(255).u8(1).u8(2).u8(3).u8(4).text(L"style").text(L"layer").text(L"article");
    const auto loaded = loadAs<Vy_HaunchTemplate>(haunch.str());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->HaunchValue, 13);
    EXPECT_EQ(loaded->HaunchLength8, 0);
    EXPECT_EQ(loaded->HaunchOption8, 25);
    EXPECT_EQ(loaded->HaunchLength9, 0);
    EXPECT_EQ(loaded->HaunchOption9, 34);
    EXPECT_EQ(loaded->DispClass[2], 255);
    EXPECT_EQ(loaded->Mat[1], 4);
    EXPECT_EQ(loaded->Layer[2], L"layer");
}

TEST_F(ConnectionTemplates, ByteWideClassesWidenWithoutSign) {
    // End plate of schema 3: the part classes are single bytes.
    const std::string zeros = zeroArchive("Vy_EndplateTemplate", 3, 1035);
    std::string bytes = zeros;
    // Subtracting the 1035 own bytes gives the start of the own part; the remaining terms skip
    // what stands ahead of the ten part groups.
    const size_t partGroups = zeros.size() - 1035 + 20 + 366 + 4 + 251;
    bytes[partGroups] = '\xFF';
    // A group takes 8 bytes here, five classes and three empty texts, so this is the fifth class
    // of part 9, its Mat. 0xC8 must arrive as 200; read with a sign it would be -56.
    bytes[partGroups + 8 * 9 + 4] = '\xC8';
    const auto plate = loadAs<Vy_EndplateTemplate>(bytes);
    EXPECT_EQ(plate->DispClass[0], 255);
    EXPECT_EQ(plate->Mat[9], 200);

    // The splice plate kept its part sets earlier and narrower up to schema 4; stored again they go to the end.
    std::string splice = zeroArchive("Vy_LascheTemplate", 3, 329);
    const size_t sets = splice.size() - 329 + 248 + 7;
    splice[sets] = '\xFF';
    const auto loaded = loadAs<Vy_LascheTemplate>(splice);
    EXPECT_EQ(loaded->Display[0], 255);
    const std::string own = ownBytes(*loaded);
    // In the current schema a set takes 22 bytes, five 16-bit classes and three empty texts of
    // four bytes. The three sets fill the last 66 bytes, and the first two of those are
    // Display[0].
    EXPECT_EQ(own.substr(own.size() - 3 * (5 * 2 + 3 * 4), 2), Bytes().u16(255).str());

    std::string rips = zeroArchive("Vy_RipsTemplate", 4, 134);
    rips[rips.size() - 134 + 113 + 4 + 2] = '\xC8';
    EXPECT_EQ(loadAs<Vy_RipsTemplate>(rips)->OptionN, 200);

    std::string base = zeroArchive("Vy_BasePlateTemplate", 3, 235);
    base[base.size() - 235 + 199 + 16 + 4] = '\xFF';
    EXPECT_EQ(loadAs<Vy_BasePlateTemplate>(base)->Display[0], 255);
}

TEST_F(ConnectionTemplates, FieldsStoredTwiceTakeTheLaterCopy) {
    Vy_EndplateTemplate plate;
    plate.Artic[0] = L"Plate";
    plate.Artic[1] = L"Stiffener";
    // Rows 2 and 68 hold the articles of parts 0 and 1 a first time.
    std::string bytes = storedBytes(plate);
    const std::string first = Bytes().text(L"Plate").str();
    const size_t early = bytes.find(first);
    ASSERT_NE(early, std::string::npos);
    // Both texts have five characters, so the replacement keeps the length and later offsets stay
    // valid. The search finds the first copy, and the later one must win on loading.
    bytes.replace(early, first.size(), Bytes().text(L"Other").str());
    EXPECT_EQ(loadAs<Vy_EndplateTemplate>(bytes)->Artic[0], L"Plate");
    EXPECT_EQ(loadAs<Vy_EndplateTemplate>(bytes)->Artic[1], L"Stiffener");

    Vy_WebangleTemplate angle;
    angle.HeadValue2 = 6;
    std::string angleBytes = storedBytes(angle);
    // The own part closes the archive, so the difference in length is where it begins.
    const size_t own = angleBytes.size() - ownBytes(angle).size();
    EXPECT_EQ(angleBytes.substr(own + 4, 4), Bytes().i32(6).str());
    angleBytes.replace(own + 4, 4, Bytes().i32(1).str());
    // Nothing reads the value between the texts and the grouping.
    angleBytes.replace(own + 64, 4, Bytes().i32(77).str());
    EXPECT_EQ(loadAs<Vy_WebangleTemplate>(angleBytes)->HeadValue2, 6);

    Vy_WeldTemplate weld;
    // Neighbouring options get different values, so a value landing in the wrong one would show as
    // 5 or 7 instead of 6.
    weld.Option17 = 5;
    weld.Option18 = 6;
    weld.Option19 = 7;
    EXPECT_EQ(roundTrip(weld)->Option18, 6);
}

TEST_F(ConnectionTemplates, CopiesTakeEveryFieldOfTheirOwnClass) {
    Vy_EndplateTemplate plate;
    plate.setName(L"Source", L"with extras");
    plate.version = 3;
    plate.ExtraInt2 = 42;
    plate.Layer[7] = L"Steel";
    Vy_EndplateTemplate copy;
    copy.copyFrom(&plate);
    EXPECT_EQ(copy.ExtraInt2, 42) << "a stored field that a copy must not lose";
    EXPECT_EQ(copy.Layer[7], L"Steel");
    EXPECT_EQ(copy.version, 3u);
    // Comparing the whole archives also covers the stored fields that are not named above.
    EXPECT_EQ(storedBytes(copy), storedBytes(plate));

    Vy_HaunchTemplate haunch, haunchCopy;
    haunch.HaunchLength8 = 8.5;
    haunchCopy.copyFrom(&haunch);
    EXPECT_EQ(haunchCopy.HaunchLength8, 8.5);

    Vy_WeldTemplate weld, weldCopy;
    weld.Option16 = 0;
    weldCopy.copyFrom(&weld);
    EXPECT_EQ(weldCopy.Option16, 0);

    // From another class only the base part comes.
    Vy_HaunchTemplate other;
    other.setName(L"Haunch", L"");
    other.version = 2;
    // Name and version come over from the haunch, while ExtraInt2 keeps the 42 from the earlier
    // copy.
    copy.copyFrom(&other);
    EXPECT_EQ(copy.name, L"Haunch");
    EXPECT_EQ(copy.version, 2u);
    EXPECT_EQ(copy.ExtraInt2, 42);
    // A null source must change nothing, and copying an object onto itself must not lose its
    // texts.
    copy.copyFrom(static_cast<const Vy_TemplateEntry*>(nullptr));
    EXPECT_EQ(copy.name, L"Haunch");
    copy.copyFrom(&copy);
    EXPECT_EQ(copy.Layer[7], L"Steel");

    EXPECT_EQ(Vy_EndplateTemplate::cast(&other), nullptr);
    EXPECT_EQ(Vy_EndplateTemplate::cast(nullptr), nullptr);
    EXPECT_EQ(Vy_EndplateTemplate::cast_c(&plate), &plate);
}
