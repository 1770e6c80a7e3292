#pragma once

#include "base/VyDatabase.h"

class CWbDMFileDialog;

#include <memory>
#include <string>
#include <unordered_map>

/// A table of translations into several languages: every keyword is a top-level node of a record tree, each of its
/// translations a `VyTranslationEntry` leaf. Texts are translated into a primary language, and optionally shown with
/// a secondary one in brackets.
///
/// The table keeps an index of its keywords and of its texts by language, so that lookups and the refusal of a text
/// that is already there do not walk the whole table. A change made to the database directly is seen: the index is
/// built again before it is next used.
class VY_API VyTranslation {
public:
    /// The node that lists the table's languages, as entries of the language "Internal".
    static constexpr const wchar_t* LanguagesNode = L"$Internal$Languages";

    VyTranslation();
    /// The table owns its database, which is not shared: a table is not copied.
    VyTranslation(const VyTranslation&) = delete;
    VyTranslation& operator=(const VyTranslation&) = delete;
    ~VyTranslation();

    // Keywords are trimmed and compared without regard to case.
    bool addKeyword(CString keyword);
    /// Deletes the keyword with all its translations.
    bool deleteKeyword(CString keyword);
    /// Refused when a translation with the same language and text, in any case, exists under any keyword.
    bool addTranslation(CString keyword, CString language, CString text);
    /// Deletes the first translation into that language.
    bool deleteTranslation(CString keyword, CString language);
    /// Puts the text in place of the first translation into that language; a refused text changes nothing.
    bool changeTranslation(CString keyword, CString language, CString text);
    /// The first translation into that language, or empty.
    CString getTranslation(CString keyword, CString language) const;
    void addLanguage(CString language);
    VyTreeNode* getLanguages() const;

    /// Both are trimmed; "Default" means none.
    void selectTranslationLanguage(CString primary, CString secondary);
    /// 1: into the primary language; 2: also with the secondary one in brackets; else the texts stay as they are.
    void selectTranslationMode(int mode, bool flag);
    CString translate(CString text) const;

    /// Reads the table from a translation file; an empty path asks the user for one, and a file chosen in the
    /// document store becomes the table's store path. The file is read aside: on failure the table is as it was.
    bool loadData(CString path);
    /// Writes the table; an empty path asks the user for a file. The old file stays as it was unless the new one is
    /// whole. A file chosen in the document store is checked in after a successful write and given back untouched
    /// after a failed one.
    bool saveData(CString path);
    /// Runs the editor on this table until the user closes it.
    void editData();

    /// The same object for the table's whole life; loadData puts the content of the file into it.
    VyDatabase* getDatabase() const { return m_database; }
    CString getFileName() const { return m_database->getFileName(); }
    CString getDovraPath() const { return m_dovraPath; }
    void setDovraPath(const wchar_t* path) { m_dovraPath = path; }
    CString getPrimaryLanguage() const { return m_primary; }
    CString getSecondaryLanguage() const { return m_secondary; }
    int getTranslateMode() const { return m_mode; }
    bool getModeFlag() const { return m_modeFlag; }

private:
    static VyDatabase* newDatabase();
    /// The folder of the table's file when it still exists, else the configured folder of translation tables.
    CString proposedFolder() const;
    std::unique_ptr<CWbDMFileDialog> fileDialog(int transferType, int title) const;
    /// The top-level node of that keyword, or null.
    VyTreeNode* keywordNode(const CString& keyword) const;
    VyTreeLeaf* entryOf(const CString& keyword, const CString& language) const;
    /// Whether an entry of that language and text, in any case, stands anywhere in the table.
    bool holdsText(const CString& language, const CString& text) const;
    void countText(const VyTreeLeaf* leaf, int change) const;
    /// Builds the index again when the database changed since it was last true to it.
    void index() const;
    /// Marks the index as true to the database after a change that it was kept up with.
    void indexKept() const;

    enum : uint64_t { NotIndexed = UINT64_MAX };
    mutable std::unordered_map<std::wstring, VyTreeNode*> m_keywords; ///< by lower-case keyword: the first node
    mutable std::unordered_map<std::wstring, int> m_texts; ///< by lower-case language and text: how many entries
    /// The database's count of changes when the index was true to it; NotIndexed is no count.
    mutable uint64_t m_indexedChanges = NotIndexed;

    VyDatabase* m_database;
    CString m_dovraPath;
    CString m_primary;
    CString m_secondary;
    int m_mode = 0;
    bool m_modeFlag = false;
};
