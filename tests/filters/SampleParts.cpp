/*
 * Builds a small database of steel parts and shows it through a display driver and a browser page
 * that tests can observe. The driver walks the database, lets the inherited filter check decide
 * about a part, and inserts a text entry under the folder name that serves as the group. The page
 * answers its hooks by appending short texts to one shared list, so a test can compare both what
 * happened and in which order. The remaining functions fill a template pool and read a tree
 * control back as indented text.
 */
#include "tests/filters/SampleParts.h"

#include "base/VyTextEntry.h"
#include "dialogs/CXDialog.h"
#include "resources/LibraryResources.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"
#include "tests/filters/resources/BrowserTestResources.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace {

// Visits the leaves of each node and hands on those that are parts; the cast passes over leaves of
// another type.
template <class Action>
void forEachPart(VyDatabase& parts, Action action) {
    for (VyTreeNode* node : parts.nodes().all<VyTreeNode>())
        for (VyTreeLeaf* leaf : node->leaves().all<VyTreeLeaf>())
            if (auto* part = dynamic_cast<PartRecord*>(leaf))
                action(part);
}

} // namespace

// The second argument is the storage folder, which is not the family: HEA 200 and HEB 300 both lie
// under Columns, yet a display grouped by family shows them apart.
std::unique_ptr<VyDatabase> sampleParts() {
    auto parts = std::make_unique<VyDatabase>();
    parts->insert(new PartRecord(L"IPE 200", L"IPE", L"S235", 6000, 2), CString(L"Beams"));
    parts->insert(new PartRecord(L"HEA 200", L"HEA", L"S355", 4500, 4), CString(L"Columns"));
    parts->insert(new PartRecord(L"HEA 300", L"HEA", L"S355", 8000, 1), CString(L"Columns"));
    parts->insert(new PartRecord(L"HEB 300", L"HEB", L"S235", 3000, 6), CString(L"Columns"));
    return parts;
}

// Returns the first match in node order, or null when no node has a part of that name.
PartRecord* partNamed(VyDatabase& parts, const CString& name) {
    for (VyTreeNode* node : parts.nodes().all<VyTreeNode>())
        if (auto* part = dynamic_cast<PartRecord*>(node->searchLeaf(name)))
            return part;
    return nullptr;
}

bool PartsDriver::getStandardFilter(int index, CString& name) {
    // Index 1 is answered here and any other index is left to the base class.
    if (index == 1) {
        name = L"Only columns";
        return true;
    }
    return VyBrowserDisplayDriver::getStandardFilter(index, name);
}

void PartsDriver::createStandardDisplayData() {
    // The family is the insertion path, so HEA 200 and HEA 300 end up in one HEA folder.
    forEachPart(m_parts, [&](PartRecord* part) {
        if (checkFilter(part))
            getDisplayData()->insert(new VyTextEntry(part->name), part->family);
    });
    if (addEmptyFolders) {
        auto* spare = new VyTreeNode(L"Spare");
        spare->insert(new VyTreeNode(L"Inner"));
        getDisplayData()->insert(spare);
    }
}

void PartsDriver::createUserDisplayData() {
    // Grouped by the value of the first display field.
    const VyFieldEntry* first = getFirstField(DisplayFields);
    // Without a display field the grade decides, and so it does for any field other than FAMILY: a
    // first field LENGTH still puts IPE 200 under S235.
    const CString by = first ? first->getName() : CString(L"GRADE");
    forEachPart(m_parts, [&](PartRecord* part) {
        if (checkFilter(part))
            getDisplayData()->insert(new VyTextEntry(part->name), by == L"FAMILY" ? part->family : part->grade);
    });
}

void PartsDriver::collectSelection() {
    VyDatabaseFilter* filter = getMainDisplayFilter();
    // The order matters: old fields go first, the filter is switched to selection data, and the
    // cache is open just while the parts add their fields.
    filter->resetFields();
    filter->selectData(FilterSelectionData);
    filter->activateFieldDataCacheForAdding();
    forEachPart(m_parts, [&](PartRecord* part) { part->getFilterData(filter); });
    filter->deactivateFieldDataCacheForAdding();
    // Switched back at the end, so that the filter is not left on selection data when a part is
    // tested next.
    filter->selectData(FilterRecordData);
}

PartsPage::PartsPage() : CXBrowserPage(L"Parts", IDD_PARTS_PAGE, 0), menuId(IDM_PARTS_MENU) {}

void PartsPage::initDialog() {
    // The menu id is read here, so a different one has to be set before the dialog is initialised.
    linkToMainTree(IDC_PARTS_MAIN, menuId);
    linkToSubTree(IDC_PARTS_SUB);
    // The library's own icon, since the test program has none.
    setMainRootIcon(IDI_DIALOG);
    setSubRootIcon(IDI_DIALOG);
}

bool PartsPage::mouseOverTarget(int targetId, HTREEITEM item) {
    // Logs the target and keeps the item under the mouse; the answer comes from a switch that the
    // test may turn off.
    calls.push_back("over " + std::to_string(targetId));
    hitItem = item;
    return allowTargets;
}

void PartsPage::setContextState(int tree, CMenu* menu) {
    calls.push_back("menu " + std::to_string(tree));
    menu->EnableMenuItem(ID_PARTS_DELETE, MF_BYCOMMAND | MF_GRAYED);
}

bool PartsPage::verifySelection(int tree, HTREEITEM) {
    calls.push_back("verify " + std::to_string(tree));
    return true;
}

BOOL PartsPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Both ends of the range count. The high word is ignored, so a menu entry and a button with
    // the same id are logged alike.
    if (LOWORD(wParam) >= ID_PARTS_SHOW && LOWORD(wParam) <= ID_PARTS_ASSEMBLE) {
        calls.push_back("command " + std::to_string(LOWORD(wParam)));
        return TRUE;
    }
    return CXBrowserPage::OnCommand(wParam, lParam);
}

CXDialog* PartsPage::newBrowserTools() {
    return new CXDialog(IDD_PARTS_TOOLS, L"Part tools");
}

namespace {

// Siblings are taken by the loop and children by recursion, so an item comes before its children;
// a null item ends both.
void collectTexts(CTreeCtrl* tree, HTREEITEM item, int level, std::vector<CString>& texts) {
    for (; item; item = tree->GetNextItem(item, TVGN_NEXT)) {
        // The size includes the terminator, so at most 259 characters of a text are read.
        wchar_t buffer[260] = {};
        TVITEMW query{};
        query.mask = TVIF_TEXT | TVIF_HANDLE;
        query.hItem = item;
        query.pszText = buffer;
        query.cchTextMax = 260;
        tree->SendMessage(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query));
        // Two blanks for a level: an item at level 2 is indented by four.
        texts.push_back(CString(std::wstring(static_cast<size_t>(2 * level), L' ').c_str()) + buffer);
        collectTexts(tree, tree->GetNextItem(item, TVGN_CHILD), level + 1, texts);
    }
}

} // namespace

std::vector<CString> itemTexts(CTreeCtrl* tree) {
    std::vector<CString> texts;
    if (tree)
        collectTexts(tree, tree->GetNextItem(nullptr, TVGN_ROOT), 0, texts);
    return texts;
}

void storeFilterTemplate(const CString& kind, const CString& path, VyCondition* tree) {
    VyDatabaseFilterTemplate stored;
    stored.setCondition(tree);
    Vy_TreeTemplateEntry leaf(&stored);
    Vy_TreeMenuTransfer pool(kind, &leaf);
    // The last slash divides folder from name: "Grades/S355" gives "Grades" and "S355", and
    // "a/b/c" would give "a/b" and "c".
    const int slash = path.ReverseFind(L'/');
    ASSERT_TRUE(pool.saveCurrentEntryAs(path.Left(slash), path.Mid(slash + 1), true)) << path;
}
