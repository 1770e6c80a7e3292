#pragma once

#include "dialogs/frame/CXFrameDialog.h"

class VyTranslation;

/// The editor of a translation table: the table's original texts in a list, one text with its translation into the
/// chosen language beside it, and buttons to load, save, add languages and add, change or delete translations.
/// Every command changes the table at once; nothing is written to a file unless the table is saved.
class VY_API CTranslation : public CXFrameDialog {
public:
    enum : int { DialogId = 3595 };
    enum ListMode : int { AllKeywords = 0, UnknownKeywords = 1 };
    enum Control : int {
        KeywordList = 3695,
        TranslationEdit = 3696,
        KeywordEdit = 3697,
        AllKeywordsButton = 3698,
        UnknownKeywordsButton = 3699,
        LanguageCombo = 3700,
        FileNameEdit = 3704,
    };
    /// The user buttons of the strip, in the order in which they are added.
    enum Command : int { LoadTable, SaveTable, AddLanguage, AddTranslation, ChangeTranslation, DeleteEntry };

    /// The editor works on `table`, which it does not own.
    explicit CTranslation(VyTranslation* table);

    void frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover, bool& update,
                      bool& factory) override;
    void frameTemplate(CString& templateName, Vy_TemplateEntry*& prototype) override;
    void initDialog() override;
    void updateDialog() override;
    bool userControlSelected(int index) override;
    /// Ends the dialog plainly: the table is no model object, so there is nothing to write back or restore.
    void closeDialog(bool ok) override;

    CString getCurrentKeyword() const { return m_keyword; }
    CString getCurrentLanguage() const { return m_language; }
    int getListMode() const { return m_listMode; }

protected:
    void onKeywordChosen();
    void onLanguageChosen();
    void onAllKeywords() { setListMode(AllKeywords); }
    void onUnknownKeywords() { setListMode(UnknownKeywords); }
    DECLARE_MESSAGE_MAP()

private:
    void setListMode(int mode);
    void fillKeywords();
    void fillLanguages();
    void loadTable();
    void saveTable();
    void addLanguage();
    void addTranslation();
    void changeTranslation();
    void deleteEntry();
    int ask(int text, UINT type);

    VyTranslation* m_table;
    CString m_keyword;
    CString m_language;
    CString m_fileName;
    int m_listMode = AllKeywords;
};
