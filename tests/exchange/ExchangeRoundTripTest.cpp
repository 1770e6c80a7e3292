// What the application's import and export commands rely on: a map filled from the catalogues translates in both
// directions, keeps doing so through every file form, and learns a name that the user gave once.

#include "exchange/dialogs/ExchangeResources.h"
#include "tests/exchange/ExchangeFixture.h"
#include "tests/support/Files.h"
#include "tests/support/Windows.h"

using Names = std::vector<CString>;

namespace {

void click(HWND dialog, int id) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

/// Chooses the list item of that text as a user would, with the notification the list sends.
void choose(HWND dialog, int list, const wchar_t* text) {
    const HWND control = GetDlgItem(dialog, list);
    const auto index =
        SendMessageW(control, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
    ASSERT_GE(index, 0) << CString(text);
    SendMessageW(control, LB_SETCURSEL, index, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(list, LBN_SELCHANGE), reinterpret_cast<LPARAM>(control));
}

struct Translation {
    int kind;
    const wchar_t* internal;
    const wchar_t* partner;
};

/// Internal names of the catalogues and the partner names they travel as.
const Translation translations[] = {
    {ExchangeSection, L"W 310x52", L"W310X52"},   {ExchangeSection, L"L 102x102x12.7", L"L102X102X12.7"},
    {ExchangeSection, L"FL 100x10", L"FL100*10"}, {ExchangeSection, L"TVQ Träger 400", L"TVQ Träger 400"},
    {ExchangeMaterial, L"S355J2+N", L"S355J2+N"}, {ExchangeBolt, L"3/4\" A325", L"3/4\" A325"},
};

/// The XML form keeps no files.
void expectTranslations(VyExchangeMap& map, const char* form, const wchar_t* angleFile = L"AISC.L") {
    bool cancel = false;
    for (const Translation& t : translations) {
        CString partner, internal, file;
        EXPECT_TRUE(map.mapToOutput(t.kind, t.internal, partner, file, cancel, false)) << form << " " << t.internal;
        EXPECT_EQ(partner, t.partner) << form;
        EXPECT_TRUE(map.mapFromInput(t.kind, t.partner, internal, file, cancel, false, false)) << form;
        EXPECT_EQ(internal, t.internal) << form;
    }
    CString internal, file;
    EXPECT_TRUE(map.mapFromInput(ExchangeSection, L"L4x4x1/2", internal, file, cancel, false, false))
        << form << ": the x/X variant";
    EXPECT_EQ(internal, L"L 102x102x12.7") << form;
    EXPECT_EQ(file, angleFile) << form;
    EXPECT_TRUE(map.mapFromInput(ExchangeSection, L"W12x35", internal, file, cancel, false, false))
        << form << ": an imperial internal name";
    EXPECT_EQ(internal, L"W 310x52") << form;
}

} // namespace

TEST_F(ExchangeTest, AMapFromTheCataloguesTranslatesThroughEveryFormAndLearnsWhatTheUserTellsIt) {
    const HostFrameWindow host;
    useCatalogues();
    _WbConfigurationManager->SetString(WB_TVQ_VERSION, L"2024");
    VyExchangeMap map;
    map.setSelectionTitles(L"Sections of the import", L"Materials of the import");
    map.update(true, false, false, false, false);
    map.rebuild();
    expectTranslations(map, "after the update");

    // The partner program's "St 37-2" is unknown: the user picks S235JR from the materials and has it remembered.
    HWND asking = nullptr;
    user.onNextDialog([&](HWND dialog) {
        asking = dialog;
        EXPECT_EQ(textOf(dialog), L"Materials of the import");
        EXPECT_EQ(textOf(GetDlgItem(dialog, IDC_MATERIAL_UNKNOWN)), L"St 37-2");
        click(dialog, 1054);
    });
    user.onNextDialog([&](HWND list) {
        choose(list, IDC_SELECTION_LIST, L"S235JR");
        click(list, 1025);
        // Taken up by the asking dialog once the list has gone.
        PostMessageW(GetDlgItem(asking, IDC_MATERIAL_REMEMBER), BM_CLICK, 0, 0);
        click(asking, 1025);
    });
    bool cancel = false;
    CString internal, file;
    EXPECT_TRUE(map.mapFromInput(ExchangeMaterial, L"St 37-2", internal, file, cancel, true, false));
    EXPECT_EQ(internal, L"S235JR");
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(map.isChanged());
    EXPECT_EQ(partnerNames(map.getEntry(L"Material", L"S235JR")), (Names{L"S235JR", L"St 37-2"}));

    struct Form {
        const wchar_t* file;
        int type;
        const char* name;
    };
    for (const Form& form :
         {Form{L"exchange.exm", ExchangeArchiveFile, "archive"}, Form{L"exchange.dbf", ExchangeDBaseFile, "dBASE"},
          Form{L"exchange.xml", ExchangeXmlFile, "XML"}}) {
        ASSERT_TRUE(map.save(outputPath(form.file), L"Import ÄÖÜ", form.type)) << form.name;
        VyExchangeMap loaded;
        ASSERT_TRUE(loaded.load(outputPath(form.file), form.type)) << form.name;
        EXPECT_FALSE(loaded.isChanged());
        loaded.rebuild();
        expectTranslations(loaded, form.name, form.type == ExchangeXmlFile ? L"" : L"AISC.L");
        // No dialog is scripted: a question now would never be answered.
        EXPECT_TRUE(loaded.mapFromInput(ExchangeMaterial, L"St 37-2", internal, file, cancel, true, false))
            << form.name;
        EXPECT_EQ(internal, L"S235JR") << form.name;
        EXPECT_FALSE(loaded.isChanged());
    }
}
