#include "managers/VyTranslation.h"

#include "base/VyFileUtilities.h"
#include "base/VyValueTool.h"
#include "host/documents/CWbDMFileDialog.h"
#include "host/documents/DocumentFileData.h"
#include "host/services/ConfigurationVariables.h"
#include "host/services/Texts.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "managers/CTranslation.h"
#include "managers/VyTranslationEntry.h"
#include "platform/core/CException.h"

#include <memory>
#include <string>
#include <utility>

namespace {

/// The language of the entries that list the table's languages.
constexpr const wchar_t* InternalLanguage = L"Internal";
/// The language name that stands for none.
constexpr const wchar_t* DefaultLanguage = L"Default";

/// The ending of translation files.
constexpr const wchar_t* TableExtension = L"tra";

CString trimmed(CString text) {
    text.Trim();
    return text;
}

std::wstring lowered(const CString& text) {
    return static_cast<const wchar_t*>(foldedCase(text));
}

/// The index key of a text of a language. The language's length leads, so that no two pairs share a key whatever
/// characters their texts hold.
std::wstring textKey(const CString& language, const CString& text) {
    const std::wstring lowerLanguage = lowered(language);
    return std::to_wstring(lowerLanguage.size()) + L':' + lowerLanguage + lowered(text);
}

} // namespace

VyTranslation::VyTranslation() : m_database(newDatabase()) {}

VyTranslation::~VyTranslation() {
    delete m_database;
}

VyDatabase* VyTranslation::newDatabase() {
    auto* database = new VyDatabase;
    database->setName(L"Translation database", L"database for multi-language translation");
    // A keyword stays when its last translation goes, and an insertion never replaces an entry.
    database->enableAutoDelete(false);
    database->enableOverwrite(false);
    return database;
}

bool VyTranslation::addKeyword(CString keyword) {
    keyword = trimmed(std::move(keyword));
    if (keyword.IsEmpty() || keywordNode(keyword))
        return false;
    auto* node = new VyTreeNode(keyword);
    m_database->insert(node);
    m_keywords.emplace(lowered(keyword), node);
    indexKept();
    return true;
}

bool VyTranslation::deleteKeyword(CString keyword) {
    keyword = trimmed(std::move(keyword));
    if (keyword.IsEmpty())
        return false;
    VyTreeNode* node = keywordNode(keyword);
    if (!node)
        return false;
    // A later node of the same keyword, from a file, may answer for it now: the index is built again.
    m_database->removeNode(node);
    delete node;
    return true;
}

bool VyTranslation::addTranslation(CString keyword, CString language, CString text) {
    keyword = trimmed(std::move(keyword));
    text = trimmed(std::move(text));
    if (keyword.IsEmpty() || text.IsEmpty())
        return false;
    auto entry = std::make_unique<VyTranslationEntry>(language, text);
    // The same text of a language may stand under one keyword only, the language list included.
    if (holdsText(language, text))
        return false;
    if (!keywordNode(keyword))
        addKeyword(keyword);
    VyTreeNode* node = keywordNode(keyword);
    if (!node || !node->insertLeaf(entry.get(), false))
        return false;
    countText(entry.release(), 1);
    indexKept();
    return true;
}

void VyTranslation::index() const {
    if (m_indexedChanges == m_database->nodes().getChanges())
        return;
    m_keywords.clear();
    m_texts.clear();
    for (VyTreeNode* node : m_database->nodes().all<VyTreeNode>()) {
        m_keywords.emplace(lowered(node->getName()), node);
        for (const VyTreeLeaf* leaf : node->leaves().all<VyTreeLeaf>())
            countText(leaf, 1);
    }
    indexKept();
}

void VyTranslation::indexKept() const {
    m_indexedChanges = m_database->nodes().getChanges();
}

VyTreeNode* VyTranslation::keywordNode(const CString& keyword) const {
    index();
    const auto found = m_keywords.find(lowered(keyword));
    return found == m_keywords.end() ? nullptr : found->second;
}

bool VyTranslation::holdsText(const CString& language, const CString& text) const {
    index();
    const auto found = m_texts.find(textKey(language, text));
    return found != m_texts.end() && found->second > 0;
}

void VyTranslation::countText(const VyTreeLeaf* leaf, int change) const {
    if (const VyTranslationEntry* entry = VyTranslationEntry::cast_c(leaf))
        m_texts[textKey(entry->getLanguage(), entry->getText())] += change;
}

VyTreeLeaf* VyTranslation::entryOf(const CString& keyword, const CString& language) const {
    const VyTreeNode* node = keywordNode(keyword);
    return node ? node->searchLeaf(language) : nullptr;
}

bool VyTranslation::deleteTranslation(CString keyword, CString language) {
    keyword = trimmed(std::move(keyword));
    if (keyword.IsEmpty())
        return false;
    VyTreeLeaf* entry = entryOf(keyword, language);
    if (!entry)
        return false;
    countText(entry, -1);
    m_database->removeLeaf(entry);
    delete entry;
    indexKept();
    return true;
}

bool VyTranslation::changeTranslation(CString keyword, CString language, CString text) {
    keyword = trimmed(std::move(keyword));
    text = trimmed(std::move(text));
    if (keyword.IsEmpty() || text.IsEmpty())
        return false;
    // The old entry is taken out so that its own text does not refuse the new one, and goes back where it stood
    // when the new text is refused.
    VyTreeLeaf* old = entryOf(keyword, language);
    VyTreeNode* node = old ? old->getNode() : nullptr;
    VyTreeLeaf* successor = old ? VyTreeLeaf::cast(old->getNextElement()) : nullptr;
    if (old) {
        countText(old, -1);
        m_database->removeLeaf(old);
        indexKept();
    }
    if (addTranslation(keyword, language, text)) {
        delete old;
        return true;
    }
    if (old) {
        node->insertLeafBefore(old, successor, false);
        countText(old, 1);
        indexKept();
    }
    return false;
}

CString VyTranslation::getTranslation(CString keyword, CString language) const {
    const VyTranslationEntry* entry = VyTranslationEntry::cast(entryOf(keyword, language));
    return entry ? entry->getText() : CString();
}

void VyTranslation::addLanguage(CString language) {
    addTranslation(LanguagesNode, InternalLanguage, std::move(language));
}

VyTreeNode* VyTranslation::getLanguages() const {
    return m_database->searchNode(LanguagesNode);
}

void VyTranslation::selectTranslationLanguage(CString primary, CString secondary) {
    m_primary = trimmed(std::move(primary));
    m_secondary = trimmed(std::move(secondary));
    if (m_primary == DefaultLanguage)
        m_primary.Empty();
    if (m_secondary == DefaultLanguage)
        m_secondary.Empty();
}

void VyTranslation::selectTranslationMode(int mode, bool flag) {
    m_mode = mode;
    m_modeFlag = flag;
}

CString VyTranslation::translate(CString text) const {
    if (text.IsEmpty())
        return text;
    if (m_mode == 1) {
        const CString primary = m_primary.IsEmpty() ? CString() : getTranslation(text, m_primary);
        return primary.IsEmpty() ? text : primary;
    }
    if (m_mode == 2) {
        CString first = m_primary.IsEmpty() ? CString() : getTranslation(text, m_primary);
        if (first.IsEmpty())
            first = text;
        const CString second = m_secondary.IsEmpty() ? CString() : getTranslation(text, m_secondary);
        if (!second.IsEmpty() && second != first)
            return first + L" (" + second + L")";
        return first;
    }
    return text;
}

CString VyTranslation::proposedFolder() const {
    CString folder = _WbConfigurationManager->GetDirectory(WB_DRAWINGTRANSLATION);
    CString fileFolder, name, extension;
    if (!getFileName().IsEmpty() && VyValueTool().splitPath(getFileName(), fileFolder, name, extension) &&
        VyFileUtilities::existDirectory(fileFolder))
        folder = fileFolder;
    return folder;
}

std::unique_ptr<CWbDMFileDialog> VyTranslation::fileDialog(int transferType, int title) const {
    const CString filter = RizuriDA::resourceFileDllString(TextId::TranslationFilesFilter) + L" (*.tra)|*.tra||";
    return std::make_unique<CWbDMFileDialog>(transferType, RizuriDA::resourceFileDllString(title), proposedFolder(),
                                             TableExtension, filter, WB_DRAWINGTRANSLATION);
}

bool VyTranslation::loadData(CString path) {
    if (path.IsEmpty()) {
        const auto dialog = fileDialog(CWbDMFileDialog::ReadTransfer, TextId::LoadTranslationTitle);
        if (dialog->DoModal(CWbDMFileDialog::ReadRights) == IDOK) {
            path = dialog->getSelectedFile();
            m_dovraPath = dialog->getSelectedFileDovraPath();
        }
    }
    if (path.IsEmpty())
        return false;
    // Read aside, so that a damaged file leaves the live table as it was.
    std::unique_ptr<VyDatabase> read(newDatabase());
    if (!read->read(path))
        return false;
    // Whoever holds the database keeps it; it changed, so the index is built again.
    m_database->takeContentFrom(*read);
    return true;
}

bool VyTranslation::saveData(CString path) {
    bool inStore = false;
    if (path.IsEmpty()) {
        const auto dialog = fileDialog(CWbDMFileDialog::WriteTransfer, TextId::SaveTranslationTitle);
        if (dialog->DoModal(CWbDMFileDialog::WriteRights) == IDOK) {
            path = dialog->getSelectedFile();
            if (dialog->GetFileExt().IsEmpty())
                path += CString(L".") + TableExtension;
            inStore = !dialog->getSelectedFileDovraPath().IsEmpty();
        }
    }
    if (path.IsEmpty())
        return false;
    bool written = false;
    try {
        written = m_database->write(path);
    } catch (const CException&) {
        // The replacement could not be finished; the old file stays.
    }
    // A failed write must not reach the store, whose version stays as it was.
    if (inStore) {
        if (written)
            CWbDMSession::checkInLastDocument(true, nullptr);
        else
            CWbDMSession::freeLastDocument();
    }
    return written;
}

void VyTranslation::editData() {
    CTranslation editor(this);
    editor.DoModal();
}
