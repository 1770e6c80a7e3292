/*
 * Checks the templates of the small tools byte by byte: the text flag with its list of lines, then
 * the unfolding, dimensioning and part comparison templates. Most tests store an object, or build
 * an archive by hand, load it into another object and compare. The two helpers fill a flag's list
 * and read its texts back in order.
 */
#include "host/services/TemplateSettings.h"
#include "templates/tools/VyUserDimensioningTemplate.h"
#include "templates/tools/Vy_PartComparerTemplate.h"
#include "templates/tools/Vy_TextFlagTemplate.h"
#include "templates/tools/Vy_UnwindTemplate.h"
#include "tests/templates/TemplateArchives.h"

using namespace RizuriDA;
using ToolTemplates = HostTest;

namespace {

// Appends to what the list already holds and counts from 0 on each call, so a second call repeats
// the numbers under its own prefix. The list takes over each line.
void addLines(Vy_TextFlagTemplate& flag, int count, const wchar_t* prefix) {
    for (int i = 0; i < count; ++i) {
        auto data = std::make_unique<Vy_TextFlagData>();
        data->text = CString::formatted(L"%s %d", prefix, i);
        data->attribute = i;
        flag.DataList.append(std::move(data));
    }
}

std::vector<CString> lines(const Vy_TextFlagTemplate& flag) {
    std::vector<CString> texts;
    for (const Vy_TextFlagData* data : flag.DataList.all<Vy_TextFlagData>())
        texts.push_back(data->text);
    return texts;
}

} // namespace

TEST_F(ToolTemplates, TextFlagLinesComeBackAsStored) {
    Vy_TextFlagTemplate flag;
    EXPECT_EQ(flag.DataList.getElements(), 0);
    EXPECT_EQ(flag.Value1, 1);
    addLines(flag, 3, L"stored");
    flag.Style.frameKind = 2;
    flag.Value1 = 0.5;
    useDrawing(4);
    const std::string own = ownBytes(flag);
    // The style's record, then the count in 16 bits.
    EXPECT_EQ(own.substr(Bytes().text(L"Standard").str().size() + 16, 2), Bytes().u16(3).str());

    Vy_TextFlagTemplate holder;
    // Five old lines against three stored ones: if loading appended instead of replacing, eight
    // would be found.
    addLines(holder, 5, L"old");
    {
        // `ownBytes` has cut off the name and the description. Two empty texts take their place,
        // because `Serialize` reads the base part first.
        const std::string whole = Bytes().text(L"").text(L"").str() + own;
        CMemFile file(std::vector<uint8_t>(whole.begin(), whole.end()));
        CArchive archive(&file, CArchive::load);
        holder.Serialize(archive);
        EXPECT_EQ(archive.bytesLeft(), 0u);
    }
    EXPECT_EQ(lines(holder), (std::vector<CString>{L"stored 0", L"stored 1", L"stored 2"}));
    EXPECT_EQ(holder.Value1, 0.5) << "never scaled";
    EXPECT_EQ(holder.Style.frameKind, 2);
}

TEST_F(ToolTemplates, TextFlagCopiesOwnTheirLines) {
    auto source = std::make_unique<Vy_TextFlagTemplate>();
    addLines(*source, 2, L"line");
    source->Option3 = 8;
    Vy_TextFlagTemplate copy;
    addLines(copy, 4, L"mine");
    copy.copyFrom(source.get());
    // The source dies before the comparison, so a copy that merely shared its lines would be
    // caught here.
    source.reset();
    EXPECT_EQ(lines(copy), (std::vector<CString>{L"line 0", L"line 1"}));
    EXPECT_EQ(copy.Option3, 8);
    copy.copyFrom(&copy);
    EXPECT_EQ(copy.DataList.getElements(), 2) << "copying onto itself changes nothing";
}

// Tens of thousands of lines want a heap of their own.
using BigTextFlags = HostTest;

TEST_F(BigTextFlags, MoreLinesThanTheCountHoldsAreRefused) {
    Vy_TextFlagTemplate flag;
    addLines(flag, Vy_TextFlagTemplate::MaxEntries, L"");
    // A full list still fits the 16-bit count; the next line added makes storing throw.
    EXPECT_EQ(roundTrip(flag)->DataList.getElements(), Vy_TextFlagTemplate::MaxEntries);
    addLines(flag, 1, L"one too many");
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    EXPECT_THROW(archive.WriteObject(&flag), CArchiveException);
}

TEST_F(ToolTemplates, SmallToolsReadTheirOldSchemas) {
    // Schema 2 of unfolding ends with a value that nobody reads.
    const auto unwind =
        loadAs<Vy_UnwindTemplate>(Bytes()
                                      .newClass("Vy_UnwindTemplate", 2)
                                      .text(L"")
                                      .text(L"")
                                      .raw(Bytes().i32(8).i32(9).i32(10).i32(11).i32(1).i32(2).i32(4).i32(3).str())
                                      .raw(Bytes().i32(5).i32(6).i32(7).i32(12).i32(99).str())
                                      .str());
    EXPECT_EQ(unwind->Option8, 8);
    // In the archive the value of `Option4` stands before that of `Option3`, so mixing up the two
    // shows here.
    EXPECT_EQ(unwind->Option4, 4);
    EXPECT_EQ(unwind->Option3, 3);
    EXPECT_EQ(unwind->Option12, 12);
    // The 44 bytes are room for eleven 32-bit numbers and none is left for `Option12`, which comes
    // out as 3.
    EXPECT_EQ(loadAs<Vy_UnwindTemplate>(zeroArchive("Vy_UnwindTemplate", 1, 44))->Option12, 3);

    const auto dimensioning = loadAs<VyUserDimensioningTemplate>(zeroArchive("VyUserDimensioningTemplate", 3, 69));
    // Every stored byte is zero, so the sum of 3 comes from the load itself.
    EXPECT_EQ(dimensioning->Option11 + dimensioning->Option12 + dimensioning->Option13, 3);
    // Must precede the constructor, which takes the scale as it stands.
    setGlobalScale(25);
    EXPECT_EQ(VyUserDimensioningTemplate().Value1, 25);

    Vy_PartComparerTemplate comparer;
    std::string bytes = storedBytes(comparer);
    // Flag 1 is the last of the three flags behind the first three values.
    const size_t flag1 = bytes.size() - 3 * 8 - 1;
    bytes[flag1] = 2;
    comparer.Data.Flag1 = false;
    const auto loaded = loadAs<Vy_PartComparerTemplate>(bytes);
    EXPECT_TRUE(loaded->Data.Flag1);
    // Any byte but zero loads as true, and true is written as 1: the 2 does not survive.
    EXPECT_EQ(storedBytes(*loaded)[flag1], 1);
}
