// A user's walk through the workbench with the mouse and the keyboard: the browser page of steel parts opened from
// the menu of screens, its display settings edited, a favourite chosen, and what OK and Cancel leave behind.

#include "base/VyFieldEntry.h"
#include "browser/VyBrowserDisplayTemplate.h"
#include "dialogs/frame/CXFrameExtension.h"
#include "host/services/ConfigurationVariables.h"
#include "host/services/Texts.h"
#include "managers/CTreeMenuTransfer.h"
#include "platform/files/Paths.h"
#include "resources/BrowserResources.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"
#include "tests/support/HostTest.h"
#include "tests/support/Input.h"
#include "tests/support/Windows.h"
#include "workbench/Workbench.h"
#include "workbench/resources/WorkbenchResources.h"

using namespace RizuriDA;

namespace {

constexpr const wchar_t* DisplayKind = L"WorkbenchPartsDisplay";

HWND descendantWithId(HWND parent, int id) {
    struct Search {
        int id;
        HWND found;
    } search{id, nullptr};
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM data) {
            auto& wanted = *reinterpret_cast<Search*>(data);
            if (GetDlgCtrlID(child) != wanted.id)
                return TRUE;
            wanted.found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

CString itemText(HWND tree, HTREEITEM item) {
    wchar_t text[200] = {};
    TVITEMW request{};
    request.mask = TVIF_TEXT;
    request.hItem = item;
    request.pszText = text;
    request.cchTextMax = static_cast<int>(std::size(text));
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&request));
    return text;
}

HTREEITEM treeItem(HWND tree, UINT relation, HTREEITEM item = nullptr) {
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

std::vector<CString> childTexts(HWND tree, HTREEITEM parent) {
    std::vector<CString> texts;
    for (HTREEITEM child = treeItem(tree, TVGN_CHILD, parent); child; child = treeItem(tree, TVGN_NEXT, child))
        texts.push_back(itemText(tree, child));
    return texts;
}

/// Every item below the parent, depth first.
void collectTexts(HWND tree, HTREEITEM parent, std::vector<CString>& texts) {
    for (HTREEITEM child = treeItem(tree, TVGN_CHILD, parent); child; child = treeItem(tree, TVGN_NEXT, child)) {
        texts.push_back(itemText(tree, child));
        collectTexts(tree, child, texts);
    }
}

int selectionOf(HWND dialog, int id) {
    return static_cast<int>(SendDlgItemMessageW(dialog, id, CB_GETCURSEL, 0, 0));
}

CPoint middleOf(HWND window) {
    CRect client;
    GetClientRect(window, &client);
    return client.CenterPoint();
}

void clickControl(HWND dialog, int id) {
    const HWND control = GetDlgItem(dialog, id);
    ASSERT_TRUE(control && IsWindowVisible(control) && IsWindowEnabled(control)) << "no control to click: " << id;
    clickAt(control, middleOf(control));
}

/// Drops the list down with a click and walks it with the arrow keys to the entry, which Return takes.
void chooseWithKeys(HWND dialog, int id, const CString& text) {
    const HWND combo = GetDlgItem(dialog, id);
    const auto wanted = static_cast<int>(
        SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.GetString())));
    ASSERT_GE(wanted, 0) << "not offered: " << text;
    clickControl(dialog, id);
    ASSERT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0)) << "the click did not drop the list down";
    for (int at = selectionOf(dialog, id); at != wanted; at += at < wanted ? 1 : -1)
        pressKey(static_cast<WORD>(at < wanted ? VK_DOWN : VK_UP));
    pressKey(VK_RETURN);
    EXPECT_EQ(selectionOf(dialog, id), wanted) << text;
}

/// The settings as another program would find them: the last-used ones of the parts' display.
struct LastUsedSettings {
    LastUsedSettings() { EXPECT_TRUE(transfer.load(false)) << "no last-used display settings"; }
    VyBrowserDisplayTemplate settings;
    Vy_TreeTemplateEntry leaf{&settings};
    Vy_TreeMenuTransfer transfer{DisplayKind, &leaf};
};

class WorkbenchRoad : public HostTest {
public:
    WorkbenchRoad() {
        EXPECT_TRUE(workbench.create());
        workbench.ShowWindow(SW_SHOW);
        pumpFor(50);
    }
    ~WorkbenchRoad() override {
        if (workbench.m_hWnd)
            workbench.DestroyWindow();
        // Its window ends the program's loop when it goes; this program has more to do.
        MSG quit{};
        PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }

    /// Clicks the menu bar's "Screens" and walks the menu with the keys to the screen.
    void openScreen(const CString& name) {
        const auto screen = std::find_if(screens().begin(), screens().end(),
                                         [&](const Screen& candidate) { return candidate.name == name; });
        ASSERT_NE(screen, screens().end()) << name;
        user.chooseInNextMenu(FirstScreenCommand + static_cast<UINT>(screen - screens().begin()));
        CRect item;
        ASSERT_TRUE(GetMenuItemRect(workbench.m_hWnd, GetMenu(workbench.m_hWnd), 0, &item));
        CPoint point = item.CenterPoint();
        workbench.ScreenToClient(&point);
        clickAt(workbench.m_hWnd, point);
        pumpFor(50);
    }

    /// Right-clicks the tree's root and chooses the command from the page's menu.
    void chooseOnTree(UINT command) {
        user.chooseInNextMenu(command);
        RECT item{};
        *reinterpret_cast<HTREEITEM*>(&item) = treeItem(tree(), TVGN_ROOT);
        ASSERT_TRUE(SendMessageW(tree(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&item)));
        rightClickAt(tree(), CRect(item).CenterPoint());
        pumpFor(50);
    }

    HWND tree() const { return descendantWithId(workbench.m_hWnd, IDC_BROWSER_TREE); }
    HTREEITEM root() const { return treeItem(tree(), TVGN_ROOT); }

    ParkedCursor parked;
    Workbench workbench{sandbox.root()};
};

const std::vector<CString> Families = {L"HEA", L"HEB", L"IPE", L"UPN"};
const std::vector<CString> Grades = {L"S235", L"S275", L"S355"};
// The parts of grade S235 in increasing order of their names, numbers by their value.
const std::vector<CString> S235Parts = {L"HEA 160 x 4500", L"HEA 200 x 7750", L"HEB 200 x 6000",
                                        L"HEB 300 x 9250", L"IPE 200 x 3000", L"IPE 240 x 6250"};
const CString ByFamily = L"Parts/By family";
const CString ByGrade = L"Parts/By grade";

} // namespace

TEST_F(WorkbenchRoad, TheDisplaySettingsOfABrowserPageAreEditedAndKept) {
    openScreen(L"Browser/Steel parts");
    ASSERT_TRUE(tree()) << "the browser page did not open";
    EXPECT_EQ(itemText(tree(), root()), L"Drawing");
    EXPECT_EQ(childTexts(tree(), root()), Families) << "without last-used settings the page shows the families";

    // A favourite, then the sort order by the keys, which only OK reads.
    user.onNextDialog([&](HWND settings) {
        EXPECT_EQ(textOf(settings), L"Settings for Display");
        const HWND favourites = GetDlgItem(settings, FrameFavoritesCombo);
        ASSERT_TRUE(favourites && IsWindowVisible(favourites)) << "the favourites row is missing";
        EXPECT_EQ(itemTexts(favourites, CB_GETCOUNT, CB_GETLBTEXT),
                  (std::vector<CString>{resourceFileDllString(TextId::NoFavorite), ByFamily, ByGrade}));
        chooseWithKeys(settings, FrameFavoritesCombo, ByGrade);
        EXPECT_EQ(selectionOf(settings, IDC_DISPLAY_MODE), 1) << "the favourite's user-defined display";
        EXPECT_EQ(itemTexts(GetDlgItem(settings, IDC_DISPLAY_SELECTED), LB_GETCOUNT, LB_GETTEXT),
                  std::vector<CString>{L"Steel grade"});
        EXPECT_EQ(selectionOf(settings, IDC_DISPLAY_SORT), SortDecreasing);
        chooseWithKeys(settings, IDC_DISPLAY_SORT, resourceFileDllString(TextId::SortModeIncreasing));
        clickControl(settings, IDC_DISPLAY_NO_EMPTY);
        // Where the user leaves the dialog is where it opens next time.
        SetWindowPos(settings, nullptr, 150, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        clickControl(settings, FrameOkButton);
    });
    chooseOnTree(ID_BROWSER_SETTINGS);
    ASSERT_FALSE(IsWindow(FindWindowW(nullptr, L"Settings for Display"))) << "OK did not close the dialog";

    EXPECT_EQ(childTexts(tree(), root()), Grades);
    EXPECT_EQ(childTexts(tree(), treeItem(tree(), TVGN_CHILD, root())), S235Parts);
    {
        const LastUsedSettings saved;
        EXPECT_EQ(saved.settings.displayMode, 1);
        EXPECT_EQ(saved.settings.sortMode, SortIncreasing);
        EXPECT_TRUE(saved.settings.noEmptyFolder);
        ASSERT_EQ(saved.settings.displayFields().getElements(), 1);
        EXPECT_EQ(VyFieldEntry::cast(saved.settings.displayFields().getFirstElement())->getName(), L"GRADE");
    }

    // Cancel after a change: the page and the last-used settings stay as they were.
    user.onNextDialog([&](HWND settings) {
        CRect placed;
        GetWindowRect(settings, &placed);
        EXPECT_EQ(placed.TopLeft(), CPoint(150, 90));
        chooseWithKeys(settings, IDC_DISPLAY_MODE, resourceFileDllString(TextId::DisplayStandard));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(settings, IDC_DISPLAY_SELECTED)));
        clickControl(settings, FrameCancelButton);
    });
    chooseOnTree(ID_BROWSER_SETTINGS);
    EXPECT_EQ(childTexts(tree(), root()), Grades);
    EXPECT_EQ(LastUsedSettings().settings.displayMode, 1);

    // The page's templates in the template manager: the same pool as the favourites. It has no Cancel button;
    // Escape closes it.
    HWND manager = nullptr;
    user.onNextDialog([&](HWND dialog) {
        manager = dialog;
        EXPECT_EQ(textOf(manager), L"Template Manager");
        const HWND templates = GetDlgItem(manager, CTreeMenuTransfer::TreeId);
        std::vector<CString> texts;
        collectTexts(templates, nullptr, texts);
        for (const CString& name : {CString(L"By family"), CString(L"By grade")})
            EXPECT_NE(std::find(texts.begin(), texts.end(), name), texts.end()) << name;
        SetFocus(templates);
        pressKey(VK_ESCAPE);
    });
    chooseOnTree(ID_BROWSER_TEMPLATES);
    EXPECT_FALSE(IsWindow(manager));
    EXPECT_EQ(childTexts(tree(), root()), Grades);
}
