/*
 * Checks small host services: length and number texts, the search along a folder list, resource
 * wordings, checksums and the catalogue table reader. The length test sets the shared working
 * database, and the folder test the shared configuration, before the calls that depend on them.
 */
#include "host/catalogues/Vy_AdoMdb.h"
#include "host/services/Checksums.h"
#include "host/services/NumberTexts.h"
#include "host/services/Texts.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "tests/support/HostTest.h"

using namespace RizuriDA;
using HostServices = HostTest;

TEST_F(HostServices, LengthsConvertBothWays) {
    // A length is divided by the unit before it is written: 609.6 / 25.4 is 24 inches, so 2'-0".
    // 14.37 inches is no plain fraction and stays decimal.
    const struct {
        Nalu::DimensionSystem system;
        double unit, value;
        int accuracy;
        const wchar_t* text;
    } cases[] = {
        {Nalu::Metric, 1, 12.5, 2, L"12.50"},        {Nalu::Metric, 1, -100, -3, L"-100"},
        {Nalu::Metric, 1, 0.1, -1, L"0.1"},          {Nalu::Metric, 0.001, 0.0127, -1, L"12.7"},
        {Nalu::Imperial, 1, 14.5, 2, L"1'-2 1/2\""}, {Nalu::Imperial, 1, -0.375, 2, L"-3/8\""},
        {Nalu::Imperial, 25.4, 609.6, 2, L"2'-0\""}, {Nalu::Imperial, 1, 14.37, 2, L"14.37\""},
    };
    for (const auto& c : cases) {
        VyWorkingDatabase()->dimensionSystem = c.system;
        VyWorkingDatabase()->unit = c.unit;
        CString text;
        vy_ftoa(c.value, text, c.accuracy);
        EXPECT_EQ(text, c.text);
        EXPECT_NEAR(vy_atof(c.text), c.value, 1e-12) << text;
    }
}

TEST_F(HostServices, PlainNumbersHoldAnyDouble) {
    CString text;
    for (const double value : {-1.7976931348623157e308, 2.2250738585072014e-308, 1.0 / 3}) {
        vy_ftoa_unconv(value, text, FullAccuracy);
        EXPECT_EQ(vy_atof_unconv(text), value);
    }
    // The value rounds to zero, and the minus sign must go with it.
    vy_ftoa_unconv(-0.001, text, 1);
    EXPECT_EQ(text, L"0.0");
    EXPECT_EQ(vy_atof_unconv(L" 2,5 kg"), 2.5);
    EXPECT_EQ(vy_atof_unconv(L"nan"), 0);
}

TEST_F(HostServices, FindsFilesAlongAFolderList) {
    auto& configuration = *_WbConfigurationManager;
    const CString first = sandbox.path(WB_TEMPLATEPATH), second = sandbox.root();
    // The backslash at the end of the first folder and the blank after the semicolon must not turn
    // up in the paths found.
    configuration.SetString(WB_TEMPLATEPATH, first + L"\\; " + second);
    writeBytes(second + L"\\old.tpl", "x");

    EXPECT_EQ(configuration.FindFile(WB_TEMPLATEPATH, L"old.tpl", true), second + L"\\old.tpl");
    // The file is in neither folder: with true the answer is its place in the first folder, with
    // false an empty text.
    EXPECT_EQ(configuration.FindFile(WB_TEMPLATEPATH, L"new.tpl", true), first + L"\\new.tpl");
    EXPECT_EQ(configuration.FindFile(WB_TEMPLATEPATH, L"new.tpl", false), L"");
    EXPECT_EQ(configuration.FindFile(WB_NCPATH, L"new.tpl", true), L"");
    EXPECT_EQ(configuration.ReplaceDirWithVar(WB_TEMPLATEPATH, first + L"\\a"), L"$(WB_TEMPLATEPATH)\\a");
}

TEST_F(HostServices, EveryTextHasItsOwnWording) {
    std::set<CString> wordings;
    for (int id = 0; id < 0x10000; ++id) {
        const CString wording = resourceFileDllString(id);
        // A single blank may repeat; any other wording given twice makes insert fail, and the
        // message names the id.
        EXPECT_TRUE(wording == L" " || wordings.insert(wording).second) << id << ": " << wording;
    }
}

TEST_F(HostServices, OnlyTheFirstChecksumIgnoresCase) {
    EXPECT_EQ(getCRC(L"Träger"), getCRC(L"TRÄGER"));
    EXPECT_NE(getCRC(L"ab"), getCRC(L"ba"));
    EXPECT_NE(getCRC2(L"Träger"), getCRC2(L"TRÄGER"));
}

TEST_F(HostServices, CatalogueTablesTakeOnlyTheReturnOfALineEnd) {
    const CString path = sandbox.path(L"Euro.mdb");
    // The first row ends in two returns and a line feed. Only the return next to the line feed
    // belongs to the line end, so the other stays in the value.
    writeBytes(path, "[HEA]\r\nHEA 100\ta\r\r\nHEA 200\tb\r");
    Vy_AdoMdb reader;
    ASSERT_TRUE(reader.open(path, L"HEA", 1, false));
    CString value;
    ASSERT_TRUE(reader.readRecord(0));
    ASSERT_TRUE(reader.getField(1, value));
    EXPECT_EQ(value, L"a\r");
    ASSERT_TRUE(reader.readRecord(1));
    ASSERT_TRUE(reader.getField(1, value));
    EXPECT_EQ(value, L"b\r") << "the last line has no line end";
}
