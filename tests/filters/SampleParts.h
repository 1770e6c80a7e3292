#pragma once
// Steel parts as an application's module hands them to the browser: records with their fields, a driver that
// groups them by section family, and a page that shows them.

#include "base/VyDatabase.h"
#include "base/VyFieldEntry.h"
#include "browser/CXBrowserPage.h"
#include "browser/VyBrowserDisplayDriver.h"
#include "filters/VyDatabaseFilter.h"

#include <map>
#include <memory>

/// One part of the drawing.
class PartRecord : public VyTreeLeaf {
public:
    PartRecord(const wchar_t* name, const wchar_t* family, const wchar_t* grade, double length, int count)
        : name(name), family(family), grade(grade), length(length), count(count) {}

    CString getName() const override { return name; }
    void getFilterData(VyDatabaseFilter* filter) override {
        ++asked[filter];
        VyFieldEntry gradeField(L"GRADE", grade);
        gradeField.setDescription(L"Steel grade", 1);
        filter->addData(L"NAME", name);
        filter->addData(L"FAMILY", family);
        filter->addData(&gradeField);
        VyFieldEntry lengthField(L"LENGTH", length, true);
        filter->addData(&lengthField);
        filter->addData(L"COUNT", count);
    }
    bool checkFilter(int standardFilter, int groupMode) override {
        ++ownTests;
        lastStandardFilter = standardFilter;
        lastGroupMode = groupMode;
        return passesOwnTest;
    }

    CString name, family, grade;
    double length;
    int count;
    bool passesOwnTest = true;
    int ownTests = 0;
    int lastStandardFilter = -1, lastGroupMode = -1;
    std::map<VyDatabaseFilter*, int> asked;
};

/// A drawing's parts: IPE 200 S235 6000 mm x2, HEA 200 S355 4500 x4, HEA 300 S355 8000 x1, HEB 300 S235 3000 x6.
std::unique_ptr<VyDatabase> sampleParts();
PartRecord* partNamed(VyDatabase& parts, const CString& name);

/// Groups the parts that pass by family in the standard display, and in the user-defined one by the first display
/// field, the grade or the family.
class PartsDriver : public VyBrowserDisplayDriver {
public:
    explicit PartsDriver(VyDatabase& parts) : m_parts(parts) { setTemplateFileName(L"PartsDisplay", L"PartsFilter"); }

    void getDisplayOptions(int& sortOptions, int& groupOptions) override {
        sortOptions = sortOffered;
        groupOptions = groupOffered;
    }
    bool getStandardFilter(int index, CString& name) override;
    void createStandardDisplayData() override;
    void createUserDisplayData() override;
    /// Lets every part hand its fields to the main filter as selection data.
    void collectSelection();

    int sortOffered = 3;
    int groupOffered = 3;
    /// An empty folder with an empty folder inside, which the no-empty-folder switch takes away.
    bool addEmptyFolders = false;

private:
    VyDatabase& m_parts;
};

/// A browser page on the test resources: a main tree of the driver's display, a sub tree, a button.
class PartsPage : public CXBrowserPage {
public:
    PartsPage();
    void initDialog() override;

    // What the hooks saw, in order.
    std::vector<std::string> calls;
    bool allowTargets = true;
    void draggingCancelled() override { calls.push_back("cancelled"); }
    void mouseOutsideTarget() override { calls.push_back("outside"); }
    bool mouseOverTarget(int targetId, HTREEITEM) override;
    void targetSelected(int targetId) override { calls.push_back("dropped " + std::to_string(targetId)); }
    void setContextState(int tree, CMenu* menu) override;
    void pageSelected(bool selected) override { calls.push_back(selected ? "selected" : "left"); }
    void treeSelected(int tree) override { calls.push_back("click " + std::to_string(tree)); }
    bool verifySelection(int tree, HTREEITEM) override;
    void itemSelected(int tree) override { calls.push_back("item " + std::to_string(tree)); }
    /// Every notification that reaches the page's default procedure asks for a resize: the distance and the id.
    std::vector<std::pair<int, UINT_PTR>> resizes;
    void doResize(int distance, UINT_PTR id) override { resizes.push_back({distance, id}); }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    CXDialog* newBrowserTools() override;

    int menuId;
    HTREEITEM hitItem = nullptr;
};

/// Keeps the tree (taken over; null: none) as the template "folder/name" in the pool of the filter kind.
void storeFilterTemplate(const CString& kind, const CString& path, VyCondition* tree);

/// The texts of a tree control's items, depth first, each indented by two blanks for its level.
std::vector<CString> itemTexts(CTreeCtrl* tree);
