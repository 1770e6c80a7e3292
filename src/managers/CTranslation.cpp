/*
 * Shows a translation table in a dialog and passes the user's edits on to it. The chosen keyword,
 * the language and the list mode are the state that the handlers share: a handler changes them or
 * the table and then calls updateDialog, which rebuilds the controls from both. Commands arrive as
 * button indexes in userControlSelected, while list, combo and mode buttons come through the
 * message map. Edited text is read from the controls when a command runs, so it must be fetched
 * before a refresh overwrites it.
 */
#include "managers/CTranslation.h"

#include "base/VyResourceTool.h"
#include "dialogs/input/CXFrameLineInput.h"
#include "host/services/Texts.h"
#include "managers/VyTranslation.h"
#include "managers/VyTranslationEntry.h"

using RizuriDA::resourceFileDllString;

namespace {

struct UserButton {
    int icon;
    int toolTip;
};

// In the order of `CTranslation::Command`.
constexpr UserButton UserButtons[] = {
    {3518, TextId::LoadTableTip},      {3519, TextId::SaveTableTip},         {3625, TextId::AddLanguageTip},
    {3622, TextId::AddTranslationTip}, {3634, TextId::ChangeTranslationTip}, {3615, TextId::DeleteTranslationTip},
};

struct ControlTip {
    int id;
    int toolTip;
};

constexpr ControlTip ControlTips[] = {
    {CTranslation::KeywordList, TextId::KeywordListTip},
    {CTranslation::AllKeywordsButton, TextId::AllEntriesTip},
    {CTranslation::UnknownKeywordsButton, TextId::UnknownEntriesTip},
    {CTranslation::LanguageCombo, TextId::LanguageTip},
    {CTranslation::KeywordEdit, TextId::KeywordTip},
    {CTranslation::TranslationEdit, TextId::TranslationTip},
    {CTranslation::FileNameEdit, TextId::TranslationFileTip},
};

CString lowered(CString text) {
    text.MakeLower();
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CTranslation, CXFrameDialog)
    ON_LBN_SELCHANGE(KeywordList, &CTranslation::onKeywordChosen)
    ON_CBN_SELCHANGE(LanguageCombo, &CTranslation::onLanguageChosen)
    ON_BN_CLICKED(AllKeywordsButton, &CTranslation::onAllKeywords)
    ON_BN_CLICKED(UnknownKeywordsButton, &CTranslation::onUnknownKeywords)
END_MESSAGE_MAP()

CTranslation::CTranslation(VyTranslation* table)
    : CXFrameDialog(DialogId), m_table(table), m_fileName(lowered(table->getFileName())) {}

void CTranslation::frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover,
                                bool& update, bool& factory) {
    ok = help = true;
    cancel = templates = clone = rollover = update = factory = false;
}

void CTranslation::frameTemplate(CString& templateName, Vy_TemplateEntry*& prototype) {
    templateName = L"Translation";
    prototype = nullptr;
}

// The library object is not used by name, but it lives until the function ends and so spans the
// text lookups and the base class call.
void CTranslation::initDialog() {
    const VyResourceTool library(CommonBaseResources);
    for (const UserButton& button : UserButtons)
        addUserButton(resourceFileDllString(button.toolTip), button.icon, button.icon, 0);
    for (const ControlTip& tip : ControlTips)
        setToolTip(tip.id, resourceFileDllString(tip.toolTip));
    CXFrameDialog::initDialog();
}

void CTranslation::updateDialog() {
    // Both lists are filled before anything is selected, because ResetContent drops the selection
    // along with the items.
    fillKeywords();
    fillLanguages();
    setComboSelectionString(LanguageCombo, m_language);
    setListSelectionString(KeywordList, m_keyword);
    setText(KeywordEdit, m_keyword);
    setText(TranslationEdit, m_table->getTranslation(m_keyword, m_language));
    setText(FileNameEdit, m_fileName);
    // Both buttons are set from the one mode, so checking one clears the other.
    setButton(AllKeywordsButton, m_listMode == AllKeywords ? BST_CHECKED : BST_UNCHECKED);
    setButton(UnknownKeywordsButton, m_listMode == UnknownKeywords ? BST_CHECKED : BST_UNCHECKED);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CTranslation::fillKeywords() {
    CListBox* const list = CListBox::FromHandle(GetDlgItemHandle(KeywordList));
    if (!list)
        return;
    list->ResetContent();
    for (const VyTreeNode* node : m_table->getDatabase()->nodes().all<VyTreeNode>()) {
        // This node holds the table's languages and is no keyword, so neither mode lists it.
        if (node->getName() == VyTranslation::LanguagesNode)
            continue;
        // In the unknown mode a node is listed only while it has no leaf for the current language,
        // so a new language or an added translation changes the list.
        if (m_listMode == AllKeywords || !node->searchLeaf(m_language))
            list->AddString(node->getName());
    }
}

void CTranslation::fillLanguages() {
    CComboBox* const box = CComboBox::FromHandle(GetDlgItemHandle(LanguageCombo));
    if (!box)
        return;
    box->ResetContent();
    // A table without a languages node leaves the box empty.
    if (const VyTreeNode* languages = m_table->getLanguages())
        for (const VyTranslationEntry* entry : languages->leaves().all<VyTranslationEntry>())
            box->AddString(entry->getText());
}

void CTranslation::onKeywordChosen() {
    m_keyword = getListSelectionString(KeywordList);
    updateDialog();
}

void CTranslation::onLanguageChosen() {
    m_language = getComboSelectionString(LanguageCombo);
    updateDialog();
}

void CTranslation::setListMode(int mode) {
    // std::exchange stores the new mode and returns the old one: going from 0 to 1 refreshes,
    // while a second click on the same button compares 1 with 1 and does nothing.
    if (std::exchange(m_listMode, mode) != mode)
        updateDialog();
}

// The index counts the user buttons from 0 in the order in which initDialog adds them, so 3 is
// AddTranslation. A new button needs its place in both UserButtons and Command; an unknown index
// answers false.
bool CTranslation::userControlSelected(int index) {
    switch (index) {
    case LoadTable: loadTable(); return true;
    case SaveTable: saveTable(); return true;
    case AddLanguage: addLanguage(); return true;
    case AddTranslation: addTranslation(); return true;
    case ChangeTranslation: changeTranslation(); return true;
    case DeleteEntry: deleteEntry(); return true;
    default: return false;
    }
}

void CTranslation::loadTable() {
    // The table has a new content after a successful load, so the lists show it too, not only the file name.
    if (m_table->loadData(L"")) {
        // The name is fetched before the refresh, since updateDialog writes m_fileName into its
        // field.
        m_fileName = m_table->getFileName();
        updateDialog();
    }
}

// Saving does not change what the lists show, so just the file name field is set again.
void CTranslation::saveTable() {
    m_table->saveData(L"");
    m_fileName = m_table->getFileName();
    setText(FileNameEdit, m_fileName);
}

void CTranslation::addLanguage() {
    CXFrameLineInput input(resourceFileDllString(TextId::NewLanguagePrompt),
                           resourceFileDllString(TextId::TranslationCaption), 0);
    if (input.DoModal() != IDOK)
        return;
    m_table->addLanguage(input.getSelection());
    // Makes the new language the current one before the refresh, so the combo box selects it and
    // the unknown mode lists the keywords that lack it.
    m_language = input.getSelection();
    updateDialog();
}

void CTranslation::addTranslation() {
    // The keyword comes from the edit field, not from the list, so a text that the table does not
    // have yet can be entered. If the table refuses it, no refresh follows and the typed texts
    // stay in their fields.
    m_keyword = getText(KeywordEdit);
    if (m_table->addTranslation(m_keyword, m_language, getText(TranslationEdit)))
        updateDialog();
    else
        ask(TextId::TranslationRefused, MB_OK | MB_ICONEXCLAMATION);
}

void CTranslation::changeTranslation() {
    m_keyword = getText(KeywordEdit);
    if (m_table->changeTranslation(m_keyword, m_language, getText(TranslationEdit)))
        updateDialog();
}

void CTranslation::deleteEntry() {
    bool deleted = false;
    // Yes deletes the keyword as a whole, No just its translation into the current language.
    // Cancel leaves the flag false, so nothing is deleted or refreshed.
    switch (ask(TextId::DeleteTranslationQuestion, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        m_keyword = getText(KeywordEdit);
        deleted = m_table->deleteKeyword(m_keyword);
        break;
    case IDNO: deleted = m_table->deleteTranslation(getText(KeywordEdit), m_language); break;
    default: break;
    }
    if (deleted)
        updateDialog();
}

// Answers the id of the button pressed, which deleteEntry uses to choose what to delete.
int CTranslation::ask(int text, UINT type) {
    return MessageBoxW(m_hWnd, resourceFileDllString(text), resourceFileDllString(TextId::TranslationCaption), type);
}

void CTranslation::closeDialog(bool ok) {
    modalExit(ok);
}
