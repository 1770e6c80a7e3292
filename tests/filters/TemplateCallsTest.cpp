// The browser's template calls: a filter and a display driver hand the user to the Template Manager, to pick one of
// their templates or to organise their pool, and take on what the user loaded there.

#include "browser/VyBrowserDisplayTemplate.h"
#include "host/services/Texts.h"
#include "managers/CTreeMenuTransfer.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"
#include "tests/filters/SampleParts.h"
#include "tests/support/HostFrameWindow.h"
#include "tests/support/HostTest.h"
#include "tests/support/Windows.h"

using namespace RizuriDA;

namespace {

/// The parts' filters Grades/S355, Families/HEA and Families/Nothing (a template without a tree), and the display
/// settings Views/Heavy, which group by mode 2 and name Grades/S355 as their main filter.
class TemplateCalls : public HostTest {
public:
    // Runs after the members below are built, so the driver and its filter exist before the pools
    // are filled.
    void SetUp() override {
        storeFilterTemplate(L"PartsFilter", L"Grades/S355", new VyStringCondition(nullptr, L"GRADE", L"=", L"S355"));
        storeFilterTemplate(L"PartsFilter", L"Families/HEA", new VyStringCondition(nullptr, L"FAMILY", L"=", L"HEA*"));
        storeFilterTemplate(L"PartsFilter", L"Families/Nothing", nullptr);
        VyBrowserDisplayTemplate heavy;
        heavy.groupMode = 2;
        heavy.mainFilterOn = true;
        // A path into the other pool: the display settings hold the name of the filter template,
        // not its tree.
        heavy.mainFilterName = L"Grades/S355";
        Vy_TreeTemplateEntry leaf(&heavy);
        Vy_TreeMenuTransfer pool(L"PartsDisplay", &leaf);
        ASSERT_TRUE(pool.saveCurrentEntryAs(L"Views", L"Heavy", true));
        // The filter starts with NAME=IPE*, which none of the stored templates contains, so its
        // display text shows whether a load has replaced the tree.
        VyFieldEntry name(L"NAME", CString(L""));
        filter.addCondition(&name, L"IPE*");
    }

    /// Whether the part passes the main filter, as the driver hands it over.
    bool passes(const wchar_t* part) {
        // The fields of the part tested before have to go first. The part must exist, since the
        // result of the search is used directly, and its own test flag plays no role here.
        filter.resetData();
        partNamed(*parts, part)->getFilterData(&filter);
        return filter.getResult();
    }

    // The order of these members matters. The driver keeps a reference to the parts, and the last
    // two are references into the driver, so parts must come before driver and driver before both.
    // The host window is made first and destroyed last.
    HostFrameWindow host;
    std::unique_ptr<VyDatabase> parts = sampleParts();
    PartsDriver driver{*parts};
    VyDatabaseFilter& filter = *driver.getMainDisplayFilter();
    VyBrowserDisplayTemplate& settings = driver.getDisplayTemplate();
};

HWND treeOf(HWND manager) {
    return GetDlgItem(manager, CTreeMenuTransfer::TreeId);
}

// A failed assertion ends this helper alone; the callback that called it goes on.
void selectIn(HWND manager, const CString& path) {
    HTREEITEM item = treeItemAt(treeOf(manager), path);
    ASSERT_TRUE(item) << "the manager does not show " << path;
    TreeView_SelectItem(treeOf(manager), item);
}

void press(HWND manager, int button) {
    // The click is sent, not posted, so its handler has run by the time this returns.
    SendMessageW(GetDlgItem(manager, button), BM_CLICK, 0, 0);
}

/// Selects the template in the shown manager and presses Load.
void loadIn(HWND manager, const CString& path) {
    selectIn(manager, path);
    press(manager, CTreeMenuTransfer::LoadButton);
}

void cancel(HWND manager) {
    // Posted, so that the manager handles it from its message loop after the callback has
    // returned. The signature lets tests pass this function directly as the callback.
    PostMessageW(manager, WM_COMMAND, IDCANCEL, 0);
}

} // namespace

TEST_F(TemplateCalls, AFilterTakesThePickedTemplateOnlyWhenAskedTo) {
    CString shown;
    // The callback has to be registered before the call that opens the manager, because that call
    // returns only when the dialog is closed.
    user.onNextDialog([&shown](HWND manager) {
        shown = textOf(manager);
        loadIn(manager, L"Grades/S355");
    });
    // With true the filter just reports the path of the pick; with false, as further down, it also
    // takes over the tree.
    EXPECT_EQ(filter.selectTemplate(true), L"Grades/S355");
    EXPECT_EQ(shown, L"Template Manager");
    EXPECT_EQ(filter.getDisplay(), L"NAME=IPE*") << "picking a name leaves the tree alone";

    user.onNextDialog([](HWND manager) { loadIn(manager, L"Families/HEA"); });
    EXPECT_EQ(filter.selectTemplate(false), L"Families/HEA");
    EXPECT_EQ(filter.getDisplay(), L"FAMILY=HEA*");
    EXPECT_TRUE(passes(L"HEA 300")) << "the loaded tree reads this filter's records";
    EXPECT_FALSE(passes(L"IPE 200"));

    user.onNextDialog(cancel);
    // Cancel is reported as an empty name.
    EXPECT_EQ(filter.selectTemplate(false), L"");
    EXPECT_EQ(filter.getDisplay(), L"FAMILY=HEA*") << "nothing picked, nothing changed";
}

TEST_F(TemplateCalls, AFilterLendsItsTreeToTheManagerAndKeepsWhatWasLoaded) {
    // Set beforehand, so that the checks can tell whether a load keeps the operator or resets it.
    filter.setOperator(uint32_t{OperatorOr});
    // The filter's own tree is kept in the pool, then another template is loaded in its place.
    user.onNextDialog([](HWND manager) {
        // With a folder selected, Save adds a new template to it and opens its name for editing.
        // Escape ends the editing, so the template keeps its default name, by which it is looked
        // up below.
        selectIn(manager, L"Grades");
        press(manager, CTreeMenuTransfer::SaveButton);
        // The new template keeps the name it was given.
        SendMessageW(TreeView_GetEditControl(treeOf(manager)), WM_KEYDOWN, VK_ESCAPE, 0);
        loadIn(manager, L"Families/HEA");
    });
    filter.editTemplate();
    EXPECT_EQ(filter.getDisplay(), L"FAMILY=HEA* OR") << "a template with a tree leaves the operators";
    EXPECT_TRUE(passes(L"HEA 200"));
    EXPECT_FALSE(passes(L"HEB 300"));
    // A second filter reads the pool independently, so the check does not depend on what the first
    // one holds after the load.
    VyDatabaseFilter reader;
    reader.setTemplateFileName(L"PartsFilter");
    ASSERT_TRUE(reader.setTemplate(L"Grades/" + resourceFileDllString(TextId::TemplateFilesFilter)));
    EXPECT_EQ(reader.getDisplay(), L"NAME=IPE*") << "the pool got the tree that the filter had lent";

    user.onNextDialog(cancel);
    filter.editTemplate();
    EXPECT_EQ(filter.getDisplay(), L"FAMILY=HEA* OR") << "left with Cancel, the filter keeps its tree";

    user.onNextDialog([](HWND manager) { loadIn(manager, L"Families/Nothing"); });
    filter.editTemplate();
    // Starts with a value that the filter is not expected to give, so the check proves that the
    // call has written it.
    uint32_t logical = 9;
    CString comparison;
    filter.getOperator(logical, comparison);
    EXPECT_EQ(filter.getCondition(), nullptr);
    EXPECT_EQ(logical, NoOperator) << "a template without a tree resets the filter";
    EXPECT_TRUE(passes(L"IPE 200")) << "and an empty filter passes every part";
}

TEST_F(TemplateCalls, ADriverPicksOrLoadsItsDisplaySettingsInTheManager) {
    // A leftover text shows that the call overwrites its argument, on a pick as well as on Cancel.
    CString picked = L"stale";
    user.onNextDialog([](HWND manager) { loadIn(manager, L"Views/Heavy"); });
    EXPECT_TRUE(driver.selectDisplayTemplate(picked));
    EXPECT_EQ(picked, L"Views/Heavy");
    EXPECT_EQ(settings.groupMode, 0) << "picking a name changes no setting";

    user.onNextDialog(cancel);
    // Cancel returns false and also empties the name that the earlier pick had left.
    EXPECT_FALSE(driver.selectDisplayTemplate(picked));
    EXPECT_EQ(picked, L"");

    user.onNextDialog(cancel);
    EXPECT_FALSE(driver.editDisplayTemplate());
    EXPECT_EQ(filter.getDisplay(), L"NAME=IPE*") << "left with Cancel, the filters stay as they are";

    UINT firstItem = 0;
    user.onNextDialog([this, &firstItem](HWND manager) {
        selectIn(manager, L"Views/Heavy");
        // Registered before the message that opens the menu. The callback notes the first entry
        // and returns 0, so no command is chosen and the loading is left to the button below.
        user.onNextMenu([&firstItem](HMENU menu) {
            firstItem = GetMenuItemID(menu, 0);
            return 0U;
        });
        RECT area{};
        GetWindowRect(treeOf(manager), &area);
        // The message carries the window in its first parameter and a screen position in its
        // second; the middle of the tree's window rectangle, already in screen coordinates, serves
        // as that position.
        SendMessageW(manager, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(treeOf(manager)),
                     MAKELPARAM((area.left + area.right) / 2, (area.top + area.bottom) / 2));
        press(manager, CTreeMenuTransfer::LoadButton);
    });
    EXPECT_TRUE(driver.editDisplayTemplate());
    EXPECT_EQ(firstItem, static_cast<UINT>(CTreeMenuTransfer::LoadItem)) << "the manager offers no favourites";
    EXPECT_EQ(settings.groupMode, 2);
    EXPECT_EQ(filter.getDisplay(), L"GRADE=S355") << "the filters load what the loaded settings name";
    // The display data are rebuilt with the loaded settings. The S355 filter leaves HEA 200 and
    // HEA 300 and drops the two S235 parts, IPE 200 and HEB 300, so a single family folder
    // remains.
    driver.update();
    std::vector<CString> shown;
    for (VyTreeNode* node : driver.getDisplayData()->nodes().all<VyTreeNode>())
        for (VyTreeLeaf* leaf : node->leaves().all<VyTreeLeaf>())
            shown.push_back(leaf->getPath(L'/'));
    EXPECT_EQ(shown, (std::vector<CString>{L"HEA/HEA 200", L"HEA/HEA 300"}));
}
