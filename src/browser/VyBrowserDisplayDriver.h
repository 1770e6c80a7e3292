#pragma once

#include "browser/VyBrowserDisplayTemplate.h"
#include "browser/VyEqualEntry.h"

#include <memory>

class CXBrowserPage;
class VyDatabase;
class VyDatabaseFilter;
class VyFieldEntry;
class VyTreeLeaf;
class VyTreeNode;

/// Which field list of a display driver an operation means.
enum VyFieldSelection : int { OfferedFields = 0, DisplayFields = 1 };

/// Fills the tree that a browser page shows. An application's driver builds the display data in its two creating
/// operations; the base keeps the display settings, the main and the pre display filter, the fields offered for
/// display and, while one build runs, the equal data by which records that show the same are merged.
class VY_API VyBrowserDisplayDriver {
public:
    VyBrowserDisplayDriver();
    virtual ~VyBrowserDisplayDriver();
    VyBrowserDisplayDriver(const VyBrowserDisplayDriver&) = delete;
    VyBrowserDisplayDriver& operator=(const VyBrowserDisplayDriver&) = delete;

    /// Index 0 is the filter that passes everything.
    virtual bool getStandardFilter(int index, CString& name);
    /// Which controls of the settings dialog apply: sort bits 1 order, 2 show once and new per group; group bits 1
    /// group display, 2 no empty folder and pre-sort.
    virtual void getDisplayOptions(int& sortOptions, int& groupOptions);
    virtual void getGroupModeName(int mode, CString& name);
    virtual void initDisplayData();
    /// Whether a record is shown: its own test first, then the pre and the main display filter.
    virtual bool checkFilter(VyTreeLeaf* record);
    /// Builds the display data of the standard display.
    virtual void createStandardDisplayData() = 0;
    /// Builds the display data of the user-defined display, from the display fields.
    virtual void createUserDisplayData() = 0;
    virtual bool nextDisplayData(VyTreeNode*& node, bool first);
    virtual void updateDisplayDataFrom(VyTreeNode* node);
    virtual void updateDisplayDataFrom(VyTreeLeaf* record);
    virtual void clearDisplayDataFrom(VyTreeNode* node);
    virtual void clearDisplayDataFrom(VyTreeLeaf* record);
    /// The node, or else the first of its leaves, or else the first element below it, whose path is `path`.
    virtual RizuriDA::VyListElement* findDisplayDataFrom(const CString& path, VyTreeNode* node, wchar_t separator);
    virtual RizuriDA::VyListElement* findDisplayDataFrom(RizuriDA::VyListElement* element, VyTreeNode* node);

    // Set-up.
    void setTemplateFileName(const CString& displayKind, const CString& filterKind);
    const CString& getTemplateFileName() const { return m_kind; }
    /// The main filter's kind; the pre filter's in `preKind`.
    CString getFilterFileName(CString& preKind) const;
    void setRootText(const CString& text) { m_rootText = text; }
    const CString& getRootText() const { return m_rootText; }
    /// Shows the display data in the page's main tree.
    void linkTo(CXBrowserPage* page);
    CXBrowserPage* getDisplayPage() const { return m_page; }
    VyDatabase* getDisplayData() const { return m_display.get(); }
    VyBrowserDisplayTemplate& getDisplayTemplate() { return m_template; }
    VyDatabaseFilter* getMainDisplayFilter() const { return m_mainFilter.get(); }
    VyDatabaseFilter* getPreDisplayFilter() const { return m_preFilter.get(); }
    void init();
    /// Empties both filters and the display data.
    void clear();
    /// Rebuilds the display data from nothing by the settings.
    void update();

    // Fields.
    VyFieldEntry* getFirstField(VyFieldSelection selection) const;
    /// The first field of the list whose label is `label`, without regard to case.
    VyFieldEntry* getField(VyFieldSelection selection, const CString& label) const;
    /// Takes ownership.
    void insertField(VyFieldSelection selection, VyFieldEntry* field);
    /// Unlinks without deleting.
    void removeField(VyFieldSelection selection, VyFieldEntry* field);
    RizuriDA::VyList* getFieldList(VyFieldSelection selection);

    /// The first element of the display data whose path is `path`.
    RizuriDA::VyListElement* getDisplayDataFrom(const CString& path, wchar_t separator);
    RizuriDA::VyListElement* getDisplayDataFrom(RizuriDA::VyListElement* element);

    // Equal data of the build that runs.
    /// A new entry that stands for `record` under `node`, in place of one of the same name there.
    VyEqualEntry* addEqualData(VyTreeLeaf* record, const CString& key, const CString& node, const CString& name);
    /// The entry of that name under `node` when it stands for another record than `record`.
    VyEqualEntry* findEqualData(VyTreeLeaf* record, const CString& node, const CString& name);
    /// Deletes the entry; with `prune` also every entry whose key holds the entry's node and name, and every node
    /// whose name holds them or that this leaves empty.
    void deleteEqualData(VyEqualEntry*& entry, bool prune);
    VyDatabase* getEqualData() const { return m_equal.get(); }

    // Settings, kept as templates of the driver's kind.
    void loadSettings();
    void saveSettings();
    bool loadDisplayTemplate(const CString& name);
    bool selectDisplayTemplate(CString& name);
    bool editDisplayTemplate();
    void resetDisplayTemplate(const CString& name);

    // The dialogs on this driver and its filters; each answers whether it was left with OK.
    bool editDisplayOrder();
    bool editMainDisplayFilter();
    bool editPreDisplayFilter();

private:
    /// Both filters load the templates that the settings name, where they name one.
    void loadNamedFilters(bool skipNone);

    VyBrowserDisplayTemplate m_template;
    std::unique_ptr<VyDatabase> m_display;
    CXBrowserPage* m_page = nullptr;
    CString m_rootText = L"Root";
    CString m_kind = L"DisplayTemplate";
    std::unique_ptr<VyDatabaseFilter> m_mainFilter;
    std::unique_ptr<VyDatabaseFilter> m_preFilter;
    RizuriDA::VyList m_offered; ///< Of VyFieldEntry, owned.
    std::unique_ptr<VyDatabase> m_equal;
};
