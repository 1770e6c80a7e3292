// Dialogs and property sheets from the test program's own dialog resources, run by a scripted user.

#include "platform/windows/CPropertySheet.h"
#include "tests/platform/resources/TestResources.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/Windows.h"

#include <gtest/gtest.h>

namespace {

// Posted behind simulated keys, so that its handler runs once the keys before it in the queue have
// been dealt with.
constexpr UINT WM_CHECK_FOCUS = WM_APP + 40;

// A dialog that keeps a record of its own run: the exchanged values, how often it was initialised,
// which control had the focus at each check, and how often its list was drawn. The tests read
// these members after the window is gone.
class SampleDialog : public CDialog {
public:
    SampleDialog() : CDialog(IDD_SAMPLE) {}

    CString name = L"initial";
    int count = 3;
    int checked = 1;
    int initialisations = 0;
    std::vector<int> focusSeen;

    // Counts the draw requests that reach the control's own class instead of staying with the
    // dialog that Windows sends them to. It paints just the background, as the tests look at the
    // count and not at the picture.
    class Items : public CListBox {
    public:
        int drawn = 0;
        void DrawItem(DRAWITEMSTRUCT* item) override {
            ++drawn;
            FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_WINDOW));
        }
    } items;
    CComboBox choices;

    BOOL OnInitDialog() override {
        ++initialisations;
        // The base class runs the first data exchange, which ties choices and items to their
        // windows. The strings can be added only after that.
        CDialog::OnInitDialog();
        choices.AddString(L"Beam");
        choices.AddString(L"Column");
        items.AddString(L"one");
        items.AddString(L"two");
        // TRUE leaves it to Windows to place the initial focus.
        return TRUE;
    }
    LRESULT onCheckFocus(WPARAM, LPARAM) {
        focusSeen.push_back(::GetDlgCtrlID(::GetFocus()));
        return 0;
    }

protected:
    // One routine serves both directions: it fills the controls when the dialog opens and reads
    // them back on OK. The controls are attached first, and a field that cannot be converted stops
    // the exchange, as the empty number in a later test shows.
    void DoDataExchange(CDataExchange* exchange) override {
        DDX_Control(exchange, IDC_ITEMS, items);
        DDX_Control(exchange, IDC_CHOICES, choices);
        DDX_Text(exchange, IDC_NAME, name);
        DDX_Text(exchange, IDC_COUNT, count);
        DDX_Check(exchange, IDC_CHECKED, checked);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SampleDialog, CDialog)
    ON_MESSAGE(WM_CHECK_FOCUS, &SampleDialog::onCheckFocus)
END_MESSAGE_MAP()

void postKey(HWND window, UINT key) {
    // Posting matters here: the keys must come out of the message loop, where dialog keys such as
    // Tab and Escape are interpreted. A sent message would go straight to the control. The key-up
    // value sets bits 30 and 31, as Windows does for a key being released.
    PostMessageW(window, WM_KEYDOWN, key, 0);
    PostMessageW(window, WM_KEYUP, key, 0xC0000000);
}

} // namespace

TEST(Dialog, ModalRunExchangesDataAndMovesTheFocusWithTab) {
    DialogDriver user;
    SampleDialog dialog;
    // The script has to be registered before DoModal, which does not return until the dialog has
    // closed.
    user.onNextDialog([&](HWND window) {
        // The permanent lookup gives the C++ object itself, not a temporary wrapper around the
        // handle.
        EXPECT_EQ(CWnd::FromHandlePermanent(window), &dialog);
        EXPECT_EQ(textOf(GetDlgItem(window, IDC_NAME)), CString(L"initial"));
        EXPECT_EQ(GetDlgItemInt(window, IDC_COUNT, nullptr, TRUE), 3U);
        SetDlgItemTextW(window, IDC_NAME, L"HEA 200");
        SetDlgItemTextW(window, IDC_COUNT, L"12");
        CheckDlgButton(window, IDC_CHECKED, BST_UNCHECKED);
        ::SetFocus(GetDlgItem(window, IDC_NAME));
        // Tab, focus check and OK are handled in the order they are posted, so the check sees the
        // focus after the Tab and before the dialog closes.
        postKey(::GetFocus(), VK_TAB);
        PostMessageW(window, WM_CHECK_FOCUS, 0, 0);
        PostMessageW(window, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.initialisations, 1);
    // Tab leads from the name to the check box, the next stop in the template.
    EXPECT_EQ(dialog.focusSeen, std::vector<int>{IDC_CHECKED}) << "Tab went through the dialog's own loop";
    EXPECT_EQ(dialog.name, CString(L"HEA 200"));
    EXPECT_EQ(dialog.count, 12);
    EXPECT_EQ(dialog.checked, 0);
    // The number of draws depends on how Windows repaints, so just a lower bound is asked for.
    EXPECT_GE(dialog.items.drawn, 1) << "owner drawing reflected to the list box";
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.items.m_hWnd, nullptr) << "the controls let go with the dialog";
}

TEST(Dialog, EscapeAndTheCloseBoxCancelWithoutReadingBack) {
    // Both rounds use a fresh dialog, so a name read back by mistake in the first could not hide
    // in the second.
    for (const bool closeBox : {false, true}) {
        DialogDriver user;
        SampleDialog dialog;
        user.onNextDialog([closeBox](HWND window) {
            SetDlgItemTextW(window, IDC_NAME, L"changed");
            if (closeBox) {
                // Takes the route of the close box in the title bar, as a system command rather
                // than a button message.
                PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
            } else {
                ::SetFocus(GetDlgItem(window, IDC_NAME));
                // Escape reaches the edit field's queue and has to be turned into Cancel by the
                // dialog's loop.
                postKey(::GetFocus(), VK_ESCAPE);
            }
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << closeBox;
        EXPECT_EQ(dialog.name, CString(L"initial"));
    }
}

TEST(Dialog, AFailedExchangeKeepsTheDialogOpen) {
    DialogDriver user;
    SampleDialog dialog;
    user.onNextDialog([&](HWND window) {
        SetDlgItemTextW(window, IDC_COUNT, L"");
        // Sent, not posted, so the failed exchange and its message box are over when the call
        // returns and the next two lines see the outcome.
        SendMessageW(window, WM_COMMAND, IDOK, 0); // the box about the number is answered by the driver
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_EQ(::GetFocus(), GetDlgItem(window, IDC_COUNT));
        SetDlgItemTextW(window, IDC_COUNT, L"7");
        // Posted, so the script can finish before the dialog ends.
        PostMessageW(window, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.count, 7);
    // Exactly one box: the empty number raised it, and the corrected 7 went through silently.
    ASSERT_EQ(user.boxes.size(), 1U);
}

TEST(Dialog, ModelessDialogAndMissingResources) {
    SampleDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_SAMPLE));
    // OnInitDialog has already run when Create returns, so the strings it added can be queried at
    // once.
    EXPECT_EQ(dialog.initialisations, 1);
    EXPECT_EQ(dialog.choices.GetCount(), 2);
    EXPECT_EQ(dialog.choices.GetLBText(1), CString(L"Column"));
    // An index past the end gives an empty text, not an error.
    EXPECT_TRUE(dialog.choices.GetLBText(5).IsEmpty());
    // A modeless dialog has no loop that ends it, so the test takes the window down itself before
    // using the object again.
    dialog.DestroyWindow();
    EXPECT_FALSE(dialog.Create(4711)) << "no such resource";
    CDialog missing(4711);
    // -1 tells a dialog that could not be shown apart from one ended with IDOK or IDCANCEL.
    EXPECT_EQ(missing.DoModal(), -1);
}

namespace {

// Counts the notifications a sheet sends to its pages and passes them on to the base class, whose
// answers still decide whether a page may be shown or left. OnOK is the exception and just counts.
class CountingPage : public CPropertyPage {
public:
    explicit CountingPage(UINT id) : CPropertyPage(id) {}
    int activations = 0, deactivations = 0, applied = 0, mouseMessages = 0;
    BOOL OnSetActive() override {
        ++activations;
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override {
        ++deactivations;
        return CPropertyPage::OnKillActive();
    }
    void OnOK() override { ++applied; }
    BOOL PreTranslateMessage(MSG* message) override {
        if (message->message == WM_MOUSEMOVE)
            ++mouseMessages;
        return CPropertyPage::PreTranslateMessage(message);
    }
};

} // namespace

TEST(PropertySheet, ModalSheetRunsInOurLoopAndReportsOk) {
    DialogDriver user;
    CountingPage first(IDD_FIRST_PAGE), second(IDD_SECOND_PAGE);
    CPropertySheet sheet(L"Sheet");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.AddPage(&second);
    // The second page was added twice but counts once.
    EXPECT_EQ(sheet.GetPageCount(), 2);
    user.onNextDialog([&](HWND window) {
        EXPECT_EQ(CWnd::FromHandlePermanent(window), &sheet);
        EXPECT_EQ(sheet.GetActivePage(), &first);
        // Messages for a page's controls pass the page's PreTranslateMessage, as a tooltip needs.
        PostMessageW(GetDlgItem(first.m_hWnd, IDC_NAME), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
        // Switching pages here accounts for the first page's single deactivation and the second
        // page's single activation.
        sheet.SetActivePage(1);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_EQ(sheet.GetActivePage(), &second);
        sheet.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(first.activations, 1);
    EXPECT_EQ(first.deactivations, 1);
    EXPECT_EQ(second.activations, 1);
    // OK reaches both pages, including the one that is no longer in front.
    EXPECT_EQ(first.applied + second.applied, 2);
    // The mouse move had to be posted: a sent message bypasses the loop, and with it
    // PreTranslateMessage.
    EXPECT_EQ(first.mouseMessages, 1);
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    EXPECT_EQ(first.m_hWnd, nullptr);
}

TEST(PropertySheet, CancelAndModelessSheets) {
    DialogDriver user;
    CountingPage page(IDD_FIRST_PAGE);
    CPropertySheet sheet(L"Sheet");
    sheet.AddPage(&page);
    user.onNextDialog([&](HWND) { sheet.PressButton(PSBTN_CANCEL); });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(page.applied, 0);

    CPropertySheet empty(L"Empty");
    EXPECT_FALSE(empty.Create()) << "a sheet needs a page";
    // The same sheet and page are used again after a modal run, so that run must have left no
    // window handle behind.
    ASSERT_TRUE(sheet.Create());
    ASSERT_NE(sheet.GetTabControl(), nullptr);
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 1);
    CountingPage added(IDD_SECOND_PAGE);
    // The sheet is already on screen, so the new page has to show up as a tab at once.
    sheet.AddPage(&added);
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 2);
    // The sheet hands out the page objects it was given, not copies, and the added page is
    // destroyed before the sheet at the end of the test. Taking it out first leaves no pointer to
    // it behind.
    sheet.RemovePage(&added);
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 1);
    // For a modeless sheet this must destroy the window immediately; no loop is running that could
    // do it later.
    sheet.EndDialog(IDOK);
    EXPECT_EQ(sheet.m_hWnd, nullptr);
}

TEST(CommonControls, ListTreeTabAndImageList) {
    CWnd parent;
    // The parent is never shown; the controls answer their messages without being visible.
    ASSERT_TRUE(parent.CreateEx(0, nullptr, L"Controls", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0));
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 200, 100), &parent, 1));
    list.InsertColumn(0, L"Name", LVCFMT_LEFT, 80);
    list.InsertColumn(1, L"Size", LVCFMT_LEFT, 80);
    EXPECT_EQ(list.InsertItem(0, L"IPE 300"), 0);
    // The control cuts a text to the buffer it is offered, so the 600 characters show whether the
    // wrapper asks again with a larger one.
    list.SetItemText(0, 1, CString(L'x', 600));
    list.SetItemData(0, 42);
    EXPECT_EQ(list.GetItemText(0, 0), CString(L"IPE 300"));
    EXPECT_EQ(list.GetItemText(0, 1).GetLength(), 600) << "long texts are read whole";
    EXPECT_EQ(list.GetItemData(0), 42U);
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 2);

    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | TVS_HASBUTTONS, CRect(0, 100, 200, 200), &parent, 2));
    const HTREEITEM root = tree.InsertItem(L"Steel");
    const HTREEITEM child = tree.InsertItem(L"Beams", root);
    tree.SetItemData(child, 7);
    EXPECT_EQ(tree.GetRootItem(), root);
    EXPECT_EQ(tree.GetChildItem(root), child);
    EXPECT_EQ(tree.GetParentItem(child), root);
    EXPECT_EQ(tree.GetItemText(child), CString(L"Beams"));
    EXPECT_EQ(tree.GetItemData(child), 7U);
    EXPECT_TRUE(tree.ItemHasChildren(root));
    // No item gives an empty text.
    EXPECT_TRUE(tree.GetItemText(nullptr).IsEmpty());

    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD, CRect(200, 0, 400, 100), &parent, 3));
    tabs.InsertItem(0, L"One");
    tabs.InsertItem(1, L"Two");
    tabs.SetCurSel(1);
    EXPECT_EQ(tabs.GetCurSel(), 1);

    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 2));
    EXPECT_EQ(images.Add(LoadIconW(nullptr, IDI_APPLICATION)), 0);
    EXPECT_EQ(images.GetImageCount(), 1);
    tree.SetImageList(&images, TVSIL_NORMAL);
    // Compares handles, because the wrapper returned need not be the images object itself.
    EXPECT_EQ(tree.GetImageList(TVSIL_NORMAL)->m_hImageList, images.m_hImageList);
    // The image list is declared after the tree and is destroyed first, so the tree must let go of
    // it here.
    tree.SetImageList(nullptr, TVSIL_NORMAL);

    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&parent));
    EXPECT_TRUE(tips.AddTool(&tabs, L"The tabs"));
    EXPECT_EQ(tips.GetText(&tabs), CString(L"The tabs"));
    // The tool is identified by its window, so the text is replaced and the count stays at 1.
    tips.UpdateTipText(L"Other", &tabs);
    EXPECT_EQ(tips.GetText(&tabs), CString(L"Other"));
    EXPECT_EQ(tips.GetToolCount(), 1);
}
