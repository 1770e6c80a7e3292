// The browser with real windows: a docked bar with a page of parts, its drags, menus and notifications, and the
// settings and filter dialogs driven as a user would.

#include "browser/CDatabaseFilter.h"
#include "browser/CXTabBrowserBar.h"
#include "dialogs/frame/CXFrameExtension.h"
#include "host/services/HostFrame.h"
#include "host/services/ResourceHandles.h"
#include "host/services/Texts.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "platform/files/Paths.h"
#include "resources/BrowserResources.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"
#include "tests/filters/DockedBrowser.h"
#include "tests/filters/resources/BrowserTestResources.h"
#include "tests/support/HostTest.h"
#include "tests/support/Processes.h"
#include "tests/support/Windows.h"

using namespace RizuriDA;

namespace {

// Drives a docked browser through real windows and checks both what the windows show and what the
// driver keeps afterwards. A test first queues a callback for the next dialog and then calls the
// driver method that opens it; the callback acts as the user while that call is still running, and
// ends by pressing a button that closes the dialog. The small helpers send the messages that a
// real click or choice would cause. Results are then read from the driver's display template, its
// two filters and the tree, and one test repeats the display in a child process to see what was
// saved.
class Browser : public HostTest {
public:
    DockedBrowser browser;
    // This refers into the browser member, so it has to stay declared after it: members are
    // initialised in the order of their declaration.
    PartsPage& page = browser.page;
};

// The command goes straight to the dialog and not to the button, so Windows does not hold it back
// when the button is disabled. SendMessage waits, so the handler has finished when this returns,
// along with any modal dialog it opened.
void click(HWND dialog, int id) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Unlike click(), this goes to the button itself, so that an automatic check box flips its state
// and notifies the dialog on its own. A second call therefore undoes the first.
void check(HWND dialog, int id) {
    SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

// Selecting by message sends the dialog no notification, so CBN_SELCHANGE is sent by hand; without
// it the handler would never learn of the choice. CB_SELECTSTRING takes the first entry that
// begins with the text, ignoring case, so the text must be a distinct beginning.
void chooseInCombo(HWND dialog, int id, const wchar_t* text) {
    const HWND combo = GetDlgItem(dialog, id);
    ASSERT_NE(SendMessageW(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text)), CB_ERR)
        << text;
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

void chooseInList(HWND dialog, int id, const wchar_t* text) {
    const HWND list = GetDlgItem(dialog, id);
    // A failed assertion leaves this helper only; the calling callback goes on, so that the dialog
    // still gets closed.
    ASSERT_NE(SendMessageW(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text)), LB_ERR)
        << text;
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

bool enabled(HWND dialog, int id) {
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

// Two spaces of indent stand for one level of the tree: the root, then the families, then the
// parts.
const std::vector<CString> AllParts = {L"Parts", L"  HEA",       L"    HEA 200", L"    HEA 300",
                                       L"  HEB", L"    HEB 300", L"  IPE",       L"    IPE 200"};
// The same tree after keeping GRADE=S355 and sorting downwards: HEB and IPE lose their only part
// and vanish, and HEA 300 comes before HEA 200.
const std::vector<CString> HeavyByFamily = {L"Parts", L"  HEA", L"    HEA 300", L"    HEA 200"};

/// A fresh program with the same settings folders opens the browser the same way.
const ChildRoutine showSavedBrowser(L"showSavedBrowser", [](const CString& root) {
    // The child starts without the parent's settings. Each folder is the given root joined with
    // the variable's own name, and all four are set before the browser exists and reads them.
    for (const wchar_t* variable : {WB_TEMPLATEPATH, WB_FACTORYSETTINGSPATH, WB_TEMPLATESLASTUSED, WB_WNDCFG})
        _WbConfigurationManager->SetString(variable, joinPath(root, variable));
    DockedBrowser browser;
    browser.driver.loadSettings();
    browser.show();
    EXPECT_EQ(itemTexts(browser.mainTree()), HeavyByFamily);
    return 0;
});

} // namespace

TEST_F(Browser, ADockedPageListsTheDriversParts) {
    ASSERT_TRUE(browser.bar->m_hWnd);
    EXPECT_FALSE(browser.bar->IsFloating());
    CXBrowserSheet* sheet = browser.bar->getSheet();
    ASSERT_TRUE(sheet && sheet->m_hWnd);
    EXPECT_EQ(sheet->GetParent(), browser.bar.get());
    EXPECT_EQ(sheet->getBrowserBar(), browser.bar.get());
    EXPECT_EQ(page.getSheet(), sheet);
    // It starts at -1 so that the 0 expected below proves that getSelectedPage wrote it.
    int index = -1;
    EXPECT_EQ(browser.bar->getSelectedPage(index), &page);
    EXPECT_EQ(index, 0);
    for (const int id : {IDOK, IDCANCEL, IDHELP}) {
        const HWND button = sheet->GetDlgItemHandle(id);
        EXPECT_FALSE(button && IsWindowVisible(button)) << "a sheet in a bar shows no buttons of its own: " << id;
    }

    browser.show();
    EXPECT_EQ(itemTexts(browser.mainTree()), AllParts);
}

TEST_F(Browser, SettingsAndAFilterChosenInTheirDialogsChangeTheTreeForGood) {
    browser.show();
    // Both tests that open the filter dialog collect the selection first; the dialog then has
    // fields and grades to list.
    browser.driver.collectSelection();
    user.onNextDialog([&](HWND settings) {
        EXPECT_FALSE(enabled(settings, IDC_DISPLAY_AVAILABLE)) << "the standard display has no field lists";
        chooseInCombo(settings, IDC_DISPLAY_MODE, resourceFileDllString(TextId::DisplayUserDefined));
        ASSERT_TRUE(enabled(settings, IDC_DISPLAY_AVAILABLE));
        // The sort box has no handler: a click in a list must not throw its choice away.
        SendDlgItemMessageW(settings, IDC_DISPLAY_SORT, CB_SETCURSEL, 2, 0);
        chooseInList(settings, IDC_DISPLAY_AVAILABLE, L"FAMILY");
        EXPECT_EQ(SendDlgItemMessageW(settings, IDC_DISPLAY_SORT, CB_GETCURSEL, 0, 0), 2);
        click(settings, IDC_DISPLAY_ADD);
        EXPECT_EQ(itemTexts(GetDlgItem(settings, IDC_DISPLAY_SELECTED), LB_GETCOUNT, LB_GETTEXT),
                  std::vector<CString>{L"FAMILY"});
        EXPECT_FALSE(enabled(settings, IDC_DISPLAY_PRE_ON));
        check(settings, IDC_DISPLAY_MAIN_ON);
        EXPECT_TRUE(enabled(settings, IDC_DISPLAY_PRE_ON));

        // Queued from inside the settings callback, because it is the Edit button pressed below
        // that opens this second dialog.
        user.onNextDialog([&](HWND filter) {
            chooseInList(filter, IDC_FILTER_FIELDS, L"Steel grade");
            // The list shows a field by its description; the brackets give the field name, which
            // is what the expression uses.
            EXPECT_EQ(textOf(GetDlgItem(filter, IDC_FILTER_DESCRIPTION)), L"Steel grade [GRADE]");
            EXPECT_EQ(itemTexts(GetDlgItem(filter, IDC_FILTER_VALUE), CB_GETCOUNT, CB_GETLBTEXT),
                      (std::vector<CString>{L"S235", L"S355"}));
            // Entry 1 of S235 and S355 is S355. No comparison is chosen, so Insert uses "=" and
            // gives GRADE=S355.
            SendDlgItemMessageW(filter, IDC_FILTER_VALUE, CB_SETCURSEL, 1, 0);
            click(filter, IDC_FILTER_INSERT);
            EXPECT_EQ(textOf(GetDlgItem(filter, IDC_FILTER_EXPRESSION)), L"GRADE=S355");
            // The user keeps it as a template, as the template manager would.
            VyDatabaseFilter* main = browser.driver.getMainDisplayFilter();
            Vy_TreeTemplateEntry leaf(main->getTemplate());
            Vy_TreeMenuTransfer pool(main->getTemplateFileName(), &leaf);
            EXPECT_TRUE(pool.saveCurrentEntryAs(L"Grades", L"S355", true));
            click(filter, FrameCancelButton);
        });
        // This returns after the filter dialog has closed, so the template Grades/S355 exists by
        // the time the next line picks it by folder and entry name.
        click(settings, IDC_DISPLAY_EDIT_MAIN);
        chooseInCombo(settings, IDC_DISPLAY_MAIN_NAME, L"Grades/S355");
        click(settings, FrameOkButton);
    });
    EXPECT_TRUE(browser.driver.editDisplayOrder());

    const VyBrowserDisplayTemplate& chosen = browser.driver.getDisplayTemplate();
    // This comes from entry 2 of the sort box, which was set without any notification.
    EXPECT_EQ(chosen.sortMode, SortDecreasing);
    EXPECT_EQ(chosen.displayMode, 1);
    EXPECT_TRUE(chosen.mainFilterOn);
    EXPECT_EQ(chosen.mainFilterName, L"Grades/S355");
    EXPECT_EQ(browser.driver.getMainDisplayFilter()->getDisplay(), L"GRADE=S355") << "Cancel undid nothing";
    browser.show();
    EXPECT_EQ(itemTexts(browser.mainTree()), HeavyByFamily);

    ChildProcess child(showSavedBrowser, sandbox.root());
    EXPECT_EQ(child.wait(), 0) << child.output();
}

TEST_F(Browser, TheSettingsDialogOffersOnlyWhatApplies) {
    // These are set before the dialog opens; with nothing offered, the sort and group boxes belong
    // to the disabled controls below.
    browser.driver.sortOffered = 0;
    browser.driver.groupOffered = 0;
    user.onNextDialog([&](HWND settings) {
        for (const int id : {IDC_DISPLAY_AVAILABLE, IDC_DISPLAY_SELECTED, IDC_DISPLAY_ADD, IDC_DISPLAY_REMOVE,
                             IDC_DISPLAY_UP, IDC_DISPLAY_DOWN, IDC_DISPLAY_SORT, IDC_DISPLAY_SORT_LABEL,
                             IDC_DISPLAY_GROUP, IDC_DISPLAY_GROUP_LABEL, IDC_DISPLAY_SHOW_ONCE,
                             IDC_DISPLAY_NEW_PER_GROUP, IDC_DISPLAY_NO_EMPTY, IDC_DISPLAY_PRE_SORT, IDC_DISPLAY_PRE_ON,
                             IDC_DISPLAY_MAIN_NAME, IDC_DISPLAY_EDIT_MAIN, IDC_DISPLAY_PRE_NAME, IDC_DISPLAY_EDIT_PRE})
            EXPECT_FALSE(enabled(settings, id)) << id;
        EXPECT_TRUE(enabled(settings, IDC_DISPLAY_COMPARE));
        EXPECT_EQ(itemTexts(GetDlgItem(settings, IDC_DISPLAY_STANDARD), CB_GETCOUNT, CB_GETLBTEXT),
                  (std::vector<CString>{resourceFileDllString(TextId::StandardFilterAll), L"Only columns"}));

        check(settings, IDC_DISPLAY_MAIN_ON);
        EXPECT_TRUE(enabled(settings, IDC_DISPLAY_PRE_ON));
        EXPECT_TRUE(enabled(settings, IDC_DISPLAY_MAIN_NAME));
        EXPECT_FALSE(enabled(settings, IDC_DISPLAY_PRE_NAME));
        // The name of the pre filter needs both boxes: with the main filter on alone it was still
        // disabled.
        check(settings, IDC_DISPLAY_PRE_ON);
        EXPECT_TRUE(enabled(settings, IDC_DISPLAY_PRE_NAME));
        EXPECT_TRUE(enabled(settings, IDC_DISPLAY_EDIT_PRE));
        // This second click switches the main filter off again. The pre filter's box is disabled
        // but keeps its tick, which is why preFilterOn is still true after OK.
        check(settings, IDC_DISPLAY_MAIN_ON);
        for (const int id : {IDC_DISPLAY_PRE_ON, IDC_DISPLAY_PRE_NAME, IDC_DISPLAY_EDIT_PRE})
            EXPECT_FALSE(enabled(settings, id)) << "without the main filter, whatever its state: " << id;

        // Only the compare order is changed, and read at OK.
        SendDlgItemMessageW(settings, IDC_DISPLAY_COMPARE, CB_SETCURSEL, 1, 0);
        click(settings, FrameOkButton);
    });
    EXPECT_TRUE(browser.driver.editDisplayOrder());
    EXPECT_EQ(browser.driver.getDisplayTemplate().compareOrder, 1);
    EXPECT_TRUE(browser.driver.getDisplayTemplate().preFilterOn);

    // Cancel saves nothing, but what the dialog wrote stays.
    user.onNextDialog([&](HWND settings) {
        // The main filter was left off by the OK above, so this click switches it on.
        check(settings, IDC_DISPLAY_MAIN_ON);
        click(settings, FrameCancelButton);
    });
    EXPECT_FALSE(browser.driver.editDisplayOrder());
    EXPECT_TRUE(browser.driver.getDisplayTemplate().mainFilterOn);
    // A second driver reads the saved settings, not the first one's memory: compare order 1 came
    // from OK, while the main filter switched on before Cancel is absent.
    PartsDriver fresh(*browser.parts);
    fresh.loadSettings();
    EXPECT_FALSE(fresh.getDisplayTemplate().mainFilterOn);
    EXPECT_EQ(fresh.getDisplayTemplate().compareOrder, 1);
}

TEST_F(Browser, TheFilterDialogOfThePreFilterListsTheMainFiltersFields) {
    browser.driver.collectSelection();
    user.onNextDialog([&](HWND filter) {
        EXPECT_EQ(itemTexts(GetDlgItem(filter, IDC_FILTER_FIELDS), LB_GETCOUNT, LB_GETTEXT),
                  (std::vector<CString>{L"NAME", L"FAMILY", L"Steel grade", L"LENGTH", L"COUNT"}));
        EXPECT_EQ(GetDlgItem(filter, FrameOkButton), nullptr) << "the filter dialog has no OK";
        EXPECT_NE(GetDlgItem(filter, FrameFactoryButton), nullptr);
        chooseInList(filter, IDC_FILTER_FIELDS, L"FAMILY");
        EXPECT_EQ(textOf(GetDlgItem(filter, IDC_FILTER_DESCRIPTION)), L"");
        SetDlgItemTextW(filter, IDC_FILTER_VALUE, L"HE*");
        // AND is pressed before there is any condition. It shows nothing yet but is remembered,
        // and appears behind the first condition inserted below.
        click(filter, IDC_FILTER_AND);
        EXPECT_EQ(textOf(GetDlgItem(filter, IDC_FILTER_VALUE)), L"HE*") << "a typed value survives AND";
        SetDlgItemTextW(filter, IDC_FILTER_VALUE, L"");
        // With an empty value Insert adds no condition.
        click(filter, IDC_FILTER_INSERT);
        EXPECT_EQ(textOf(GetDlgItem(filter, IDC_FILTER_EXPRESSION)), L"");
        chooseInCombo(filter, IDC_FILTER_COMPARE, L"!=");
        SetDlgItemTextW(filter, IDC_FILTER_VALUE, L"HE*");
        click(filter, IDC_FILTER_INSERT);
        EXPECT_EQ(textOf(GetDlgItem(filter, IDC_FILTER_EXPRESSION)), L"FAMILY!=HE* AND");
        click(filter, IDC_FILTER_RESET);
        EXPECT_EQ(textOf(GetDlgItem(filter, IDC_FILTER_EXPRESSION)), L"");
        // The result is FAMILY=IPE, so neither the "!=" chosen earlier nor the pending AND
        // outlives the steps before this.
        SetDlgItemTextW(filter, IDC_FILTER_VALUE, L"IPE");
        click(filter, IDC_FILTER_INSERT);
        click(filter, FrameCancelButton);
    });
    // Cancel gives false, yet the condition inserted in the dialog stays in the filter.
    EXPECT_FALSE(browser.driver.editPreDisplayFilter());
    EXPECT_EQ(browser.driver.getPreDisplayFilter()->getDisplay(), L"FAMILY=IPE");
    EXPECT_EQ(browser.driver.getMainDisplayFilter()->getCondition(), nullptr) << "only the pre filter changes";
}
