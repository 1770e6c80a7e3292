// The tab control's pages: tabs that go and come back in the order the pages were added, and the page of the
// selected tab shown.

#include "dialogs/CXDialog.h"
#include "dialogs/controls/VyTabControl.h"
#include "platform/windows/CommonControls.h"
#include "tests/dialogs/resources/DialogResources.h"
#include "tests/support/HostTest.h"
#include "tests/support/Windows.h"

namespace {

// Adds counting pages to a linked tab control, hides and shows their tabs and checks texts,
// selection, visibility and refreshes after each step. Pages keep the number they got when added,
// while tab positions count only the pages that have a tab, so the two numbers can differ. The
// pages are created with new and left to the control; a counter outside the block shows that they
// are deleted with it.
class TabControl : public HostTest {};

struct CountedPage : CXDialog {
    // The counter is held by reference because it is read after the page is gone.
    CountedPage(const wchar_t* title, int& deletions) : CXDialog(IDD_TAB_PAGE, title), deletions(deletions) {}
    ~CountedPage() override { ++deletions; }
    void getDialog() override { ++reads; }
    void updateDialog() override { ++updates; }
    int& deletions;
    int reads = 0;
    int updates = 0;
};

struct TabHost {
    CXDialog dialog{IDD_TAB_HOST, L"Tabs"};
    TabHost() {
        EXPECT_TRUE(dialog.Create(nullptr, false));
        dialog.ShowWindow(SW_SHOW);
    }
    // The tab control is declared after its host in the test and so is destroyed first, while the
    // dialog's window still exists.
    ~TabHost() { dialog.DestroyWindow(); }
};

std::vector<CString> tabTexts(CTabCtrl& tabs) {
    std::vector<CString> texts;
    for (int i = 0; i < tabs.GetItemCount(); ++i) {
        wchar_t text[32] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        // The control copies the text into this buffer, so both the buffer and its length must be
        // set before the call.
        item.pszText = text;
        item.cchTextMax = 32;
        tabs.GetItem(i, &item);
        texts.emplace_back(text);
    }
    return texts;
}

bool isShown(CWnd* page) {
    // Asks for the page's own style bit, which does not depend on whether its parents are visible.
    return page->GetStyle() & WS_VISIBLE;
}

using Texts = std::vector<CString>;

} // namespace

TEST_F(TabControl, TabsFollowTheOrderOfAddingWhateverIsHiddenAndShown) {
    int deletions = 0;
    {
        TabHost host;
        VyTabControl control;
        control.linkTo(&host.dialog, IDC_TABS);
        ASSERT_TRUE(control.getControl());
        CTabCtrl& tabs = *control.getControl();
        auto* a = new CountedPage(L"A", deletions);
        auto* b = new CountedPage(L"B", deletions);
        auto* c = new CountedPage(L"C", deletions);
        EXPECT_EQ(control.addPage(a, true), 0);
        EXPECT_EQ(control.addPage(b, false), 1);
        EXPECT_EQ(control.addPage(c, true), 2);
        // A null page is refused and uses up no number.
        EXPECT_EQ(control.addPage(nullptr, true), -1);
        EXPECT_EQ(tabTexts(tabs), (Texts{L"A", L"C"}));
        EXPECT_TRUE(b->GetSafeHwnd()) << "a page without a tab has its window";
        EXPECT_EQ(b->GetParent(), &tabs);

        // The display area of the tabs holds each page that has a tab.
        CRect area, page;
        tabs.GetClientRect(area);
        // With false, AdjustRect turns the rectangle of the whole control into the area left below
        // the tabs.
        tabs.AdjustRect(false, area);
        c->GetWindowRect(page);
        tabs.ScreenToClient(page);
        EXPECT_EQ(page, area);

        control.showPage(1, true);
        EXPECT_EQ(tabTexts(tabs), (Texts{L"A", L"B", L"C"}));
        control.showPage(1, true);
        EXPECT_EQ(tabTexts(tabs), (Texts{L"A", L"B", L"C"})) << "shown already";

        const int initialised = a->updates;
        // -2 is not a page number: here it leads to A, the first page with a tab.
        EXPECT_EQ(control.selectPage(-2), a);
        EXPECT_TRUE(isShown(a));
        EXPECT_EQ(a->updates, initialised + 1);
        int index = -1;
        EXPECT_EQ(control.getSelectedPage(index), a);
        EXPECT_EQ(index, 0);

        // A page that loses its tab while it is selected gives way to the first one that has one.
        control.showPage(0, false);
        EXPECT_EQ(tabTexts(tabs), (Texts{L"B", L"C"}));
        EXPECT_EQ(control.getSelectedPage(index), b);
        EXPECT_EQ(a->reads, 1) << "the page left took its values";
        EXPECT_FALSE(isShown(a));
        EXPECT_TRUE(isShown(b));
        // B is page 1 but now stands at tab 0, since A has no tab.
        EXPECT_EQ(tabs.GetCurSel(), 0);

        // A tab clicked: the page at the selected tab.
        tabs.SetCurSel(1);
        EXPECT_EQ(control.selectPage(-1), c);
        EXPECT_FALSE(isShown(b));
        EXPECT_TRUE(isShown(c));

        // An index that no visible page has keeps the selection, shown again and refreshed.
        const int updates = c->updates;
        EXPECT_EQ(control.selectPage(5), c);
        EXPECT_EQ(control.selectPage(0), c) << "A has no tab";
        EXPECT_TRUE(isShown(c));
        // Both refused calls refresh the page that stays, hence two updates.
        EXPECT_EQ(c->updates, updates + 2);
        EXPECT_EQ(tabs.GetCurSel(), 1);

        control.showPage(0, true);
        EXPECT_EQ(tabTexts(tabs), (Texts{L"A", L"B", L"C"}));
        EXPECT_EQ(deletions, 0);
    }
    EXPECT_EQ(deletions, 3) << "the control deletes its pages";
}

TEST_F(TabControl, WithoutItsTabsItTakesNoPage) {
    int deletions = 0;
    VyTabControl unlinked;
    EXPECT_FALSE(unlinked.getControl());
    // The page lies on the stack, which works only because it is refused: a control that took it
    // would also delete it.
    CountedPage page(L"A", deletions);
    EXPECT_EQ(unlinked.addPage(&page, true), -1);
    EXPECT_EQ(unlinked.selectPage(-2), nullptr);
    int index = 0;
    EXPECT_EQ(unlinked.getSelectedPage(index), nullptr);
    // The index is overwritten even when there is no page, so the caller does not go on with its
    // old 0.
    EXPECT_EQ(index, -1);
    unlinked.showPage(0, false);
}
