// The translation editor, opened on a table and driven as a user would: clicks, keys and the answers to its boxes.

#include "dialogs/frame/CXFrameExtension.h"
#include "host/services/ConfigurationVariables.h"
#include "host/services/Texts.h"
#include "managers/CTranslation.h"
#include "managers/VyTranslation.h"
#include "resources/LibraryResources.h"
#include "tests/support/HostTest.h"
#include "tests/support/Windows.h"

#include <vector>

namespace {

using Strings = std::vector<CString>;

class TranslationEditor : public HostTest {
protected:
    VyTranslation table;
    std::unique_ptr<CTranslation> editor;

    void fillTable() {
        table.addLanguage(L"German");
        table.addLanguage(L"English");
        table.addTranslation(L"Beam", L"German", L"Träger");
        table.addTranslation(L"Beam", L"English", L"Girder");
        table.addTranslation(L"Plate", L"German", L"Blech");
        table.addKeyword(L"Column");
    }
    void open() {
        editor = std::make_unique<CTranslation>(&table);
        ASSERT_TRUE(editor->Create(nullptr, false));
        editor->ShowWindow(SW_SHOW);
        pumpWaitingMessages();
    }
    void TearDown() override {
        if (editor)
            editor->DestroyWindow();
    }

    HWND item(int id) const { return editor->GetDlgItemHandle(id); }
    void click(int id) {
        SendMessageW(item(id), BM_CLICK, 0, 0);
        pumpWaitingMessages();
    }
    void press(CTranslation::Command command) { click(FirstUserButton + static_cast<int>(command)); }
    /// Clicks the list's item with that text.
    void chooseKeyword(const CString& keyword) {
        const LRESULT index = SendMessageW(item(CTranslation::KeywordList), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                           reinterpret_cast<LPARAM>(keyword.GetString()));
        ASSERT_GE(index, 0) << keyword.GetString();
        RECT rect{};
        SendMessageW(item(CTranslation::KeywordList), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
        const LPARAM at = MAKELPARAM(rect.left + 2, rect.top + 2);
        SendMessageW(item(CTranslation::KeywordList), WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(item(CTranslation::KeywordList), WM_LBUTTONUP, 0, at);
        pumpWaitingMessages();
    }
    /// Types the language's first letter into the closed drop-down list, which selects the first match.
    void chooseLanguage(const CString& language) {
        SetFocus(item(CTranslation::LanguageCombo));
        SendMessageW(item(CTranslation::LanguageCombo), WM_CHAR, language[0], 1);
        pumpWaitingMessages();
    }
    void type(int id, const CString& text) {
        typeInto(item(id), text);
        pumpWaitingMessages();
    }
    CString textIn(int id) const { return textOf(item(id)); }
    Strings keywordsShown() const {
        Strings shown;
        const HWND list = item(CTranslation::KeywordList);
        for (int i = 0; i < SendMessageW(list, LB_GETCOUNT, 0, 0); ++i) {
            CString text;
            const int length = static_cast<int>(SendMessageW(list, LB_GETTEXTLEN, i, 0));
            text.ReleaseBuffer(
                static_cast<int>(SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.GetBuffer(length)))));
            shown.push_back(text);
        }
        return shown;
    }
    Strings languagesShown() const {
        Strings shown;
        const HWND box = item(CTranslation::LanguageCombo);
        for (int i = 0; i < SendMessageW(box, CB_GETCOUNT, 0, 0); ++i) {
            CString text;
            const int length = static_cast<int>(SendMessageW(box, CB_GETLBTEXTLEN, i, 0));
            text.ReleaseBuffer(
                static_cast<int>(SendMessageW(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.GetBuffer(length)))));
            shown.push_back(text);
        }
        return shown;
    }
    bool checked(int id) const { return SendMessageW(item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
};

} // namespace

TEST_F(TranslationEditor, TheListShowsTheKeywordsOfItsModeAndTheChosenTranslation) {
    fillTable();
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(keywordsShown(), (Strings{L"Beam", L"Plate", L"Column"})) << "never the list of languages";
    EXPECT_EQ(languagesShown(), (Strings{L"German", L"English"}));
    EXPECT_TRUE(checked(CTranslation::AllKeywordsButton));
    EXPECT_FALSE(checked(CTranslation::UnknownKeywordsButton));

    chooseLanguage(L"German");
    EXPECT_EQ(editor->getCurrentLanguage(), L"German");
    click(CTranslation::UnknownKeywordsButton);
    EXPECT_EQ(keywordsShown(), Strings{L"Column"});
    EXPECT_TRUE(checked(CTranslation::UnknownKeywordsButton));
    EXPECT_FALSE(checked(CTranslation::AllKeywordsButton));
    chooseLanguage(L"English");
    EXPECT_EQ(keywordsShown(), (Strings{L"Plate", L"Column"}));

    click(CTranslation::AllKeywordsButton);
    chooseKeyword(L"Beam");
    EXPECT_EQ(editor->getCurrentKeyword(), L"Beam");
    EXPECT_EQ(textIn(CTranslation::KeywordEdit), L"Beam");
    EXPECT_EQ(textIn(CTranslation::TranslationEdit), L"Girder");
    chooseLanguage(L"German");
    EXPECT_EQ(textIn(CTranslation::TranslationEdit), L"Träger");
    EXPECT_EQ(SendMessageW(item(CTranslation::KeywordList), LB_GETCURSEL, 0, 0), 0) << "the keyword stays chosen";
}

TEST_F(TranslationEditor, AddsAndChangesTranslationsAndDeletesAKeywordOrOneTranslation) {
    fillTable();
    ASSERT_NO_FATAL_FAILURE(open());
    chooseLanguage(L"German");

    type(CTranslation::KeywordEdit, L"Girder");
    type(CTranslation::TranslationEdit, L"träger");
    press(CTranslation::AddTranslation);
    ASSERT_EQ(user.boxes.size(), 1U) << "the text stands under Beam already";
    EXPECT_EQ(user.boxes[0].title, RizuriDA::resourceFileDllString(TextId::TranslationCaption));
    EXPECT_EQ(user.boxes[0].text, RizuriDA::resourceFileDllString(TextId::TranslationRefused));
    EXPECT_EQ(keywordsShown(), (Strings{L"Beam", L"Plate", L"Column"}));

    type(CTranslation::KeywordEdit, L"Column");
    type(CTranslation::TranslationEdit, L"Stütze");
    press(CTranslation::AddTranslation);
    EXPECT_EQ(table.getTranslation(L"Column", L"German"), L"Stütze");
    type(CTranslation::TranslationEdit, L"Säule");
    press(CTranslation::ChangeTranslation);
    EXPECT_EQ(table.getTranslation(L"Column", L"German"), L"Säule");
    EXPECT_EQ(textIn(CTranslation::TranslationEdit), L"Säule");
    EXPECT_EQ(user.boxes.size(), 1U);

    // Cancel deletes nothing, No only the translation into the chosen language, Yes the keyword with all of them.
    user.answerNextBox(IDCANCEL);
    press(CTranslation::DeleteEntry);
    EXPECT_EQ(table.getTranslation(L"Column", L"German"), L"Säule");
    user.answerNextBox(IDNO);
    press(CTranslation::DeleteEntry);
    EXPECT_EQ(table.getTranslation(L"Column", L"German"), L"");
    EXPECT_EQ(keywordsShown(), (Strings{L"Beam", L"Plate", L"Column"})) << "the keyword stays";
    chooseKeyword(L"Beam");
    user.answerNextBox(IDYES);
    press(CTranslation::DeleteEntry);
    EXPECT_EQ(keywordsShown(), (Strings{L"Plate", L"Column"}));
    EXPECT_EQ(table.getTranslation(L"Beam", L"English"), L"");
    ASSERT_EQ(user.boxes.size(), 4U);
    EXPECT_EQ(user.boxes[1].text, RizuriDA::resourceFileDllString(TextId::DeleteTranslationQuestion));
}

TEST_F(TranslationEditor, EditDataRunsTheEditorUntilOk) {
    fillTable();
    table.saveData(sandbox.path(L"Hall.tra"));
    user.onNextDialog([](HWND dialog) {
        EXPECT_EQ(textOf(dialog), L"Edit Translation");
        const CString file = textOf(GetDlgItem(dialog, CTranslation::FileNameEdit));
        EXPECT_EQ(file.Right(9), L"\\hall.tra") << "in lower case";
        for (const int button : {FirstUserButton + 0, FirstUserButton + 5, static_cast<int>(FrameOkButton),
                                 static_cast<int>(FrameHelpButton)})
            EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, button))) << button;
        EXPECT_FALSE(GetDlgItem(dialog, FrameCancelButton));
        EXPECT_FALSE(GetDlgItem(dialog, FirstUserButton + 6));
        SendMessageW(GetDlgItem(dialog, FrameOkButton), BM_CLICK, 0, 0);
    });
    table.editData();
}

TEST_F(TranslationEditor, ALanguageAndEntriesAreAddedSavedReloadedAndApplied) {
    ASSERT_NO_FATAL_FAILURE(open());
    const auto addLanguage = [&](const wchar_t* name) {
        user.onNextDialog([name](HWND input) {
            typeInto(GetDlgItem(input, IDC_LINE_TEXT), name);
            clickButton(input, FrameOkButton);
        });
        press(CTranslation::AddLanguage);
    };
    const auto addTranslation = [&](const wchar_t* keyword, const wchar_t* text) {
        type(CTranslation::KeywordEdit, keyword);
        type(CTranslation::TranslationEdit, text);
        press(CTranslation::AddTranslation);
    };
    addLanguage(L"German");
    EXPECT_EQ(editor->getCurrentLanguage(), L"German") << "the new language is the one edited";
    addTranslation(L"Beam", L"Träger");
    addTranslation(L"Plate", L"Blech");
    addLanguage(L"English");
    addTranslation(L"Beam", L"Girder");
    EXPECT_EQ(languagesShown(), (Strings{L"German", L"English"}));
    EXPECT_EQ(keywordsShown(), (Strings{L"Beam", L"Plate"}));
    EXPECT_TRUE(user.boxes.empty());

    const CString file = sandbox.configureFolder(WB_DRAWINGTRANSLATION) + L"\\hall.tra";
    user.chooseInNextFileDialog(L"hall");
    press(CTranslation::SaveTable);
    EXPECT_EQ(textIn(CTranslation::FileNameEdit), file);

    // What is changed after the save is gone once the file is loaded again, and the lists show the file's table.
    user.answerNextBox(IDYES);
    press(CTranslation::DeleteEntry);
    addTranslation(L"Weld", L"Naht");
    user.chooseInNextFileDialog(L"hall.tra");
    press(CTranslation::LoadTable);
    EXPECT_EQ(keywordsShown(), (Strings{L"Beam", L"Plate"}));
    EXPECT_EQ(table.getTranslation(L"Beam", L"German"), L"Träger");

    table.selectTranslationLanguage(L"German", L"English");
    const struct {
        int mode;
        const wchar_t *text, *shown;
    } applied[] = {
        {1, L"Beam", L"Träger"},          {1, L"Plate", L"Blech"}, {1, L"Bolt", L"Bolt"},
        {2, L"Beam", L"Träger (Girder)"}, {2, L"Plate", L"Blech"}, {0, L"Beam", L"Beam"},
    };
    for (const auto& c : applied) {
        table.selectTranslationMode(c.mode, false);
        EXPECT_EQ(table.translate(c.text), c.shown) << c.mode << " " << c.text;
    }
}
