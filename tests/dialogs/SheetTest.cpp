// Property sheets, their pages and the dock bar, on the test program's dialog resources.

#include "dialogs/CXDockBar.h"
#include "dialogs/DialogKeyboard.h"
#include "host/services/HostFrame.h"
#include "host/services/KeyedRecords.h"
#include "tests/dialogs/Recorder.h"
#include "tests/dialogs/resources/DialogResources.h"
#include "tests/support/HostTest.h"
#include "tests/support/Windows.h"

#include <array>
#include <memory>
#include <vector>

namespace {

// Opens property sheets, a scrolling page and dock bars as real windows and compares recorded
// steps, window states and handle counts with what is expected. A modal sheet is driven from a
// callback queued before DoModal, modeless windows by direct calls and messages. Pages are
// declared before their sheet, so they are still there when the sheet is destroyed. Tests with a
// dock bar set a local window as host frame first and clear it at the end. The last two tests open
// and close the same kinds of window repeatedly and compare the counts before and after.
class Sheets : public HostTest {};

constexpr int ApplyButton = 0x3021;

} // namespace

TEST_F(Sheets, AModalSheetShowsOnlyItsPagesAndEndsThroughTheProtocol) {
    RecordingPage one(IDD_PAGE_ONE), two(IDD_PAGE_TWO);
    ClosingSheet sheet;
    sheet.addPage(&one);
    sheet.addPage(&two);
    EXPECT_EQ(one.getSheet(), &sheet);
    // The callback runs while DoModal is waiting, so it has to be queued first. It also has to end
    // the sheet, or DoModal would not return.
    user.onNextDialog([&](HWND window) {
        for (const int id : {IDOK, IDCANCEL, ApplyButton, IDHELP})
            EXPECT_EQ(GetDlgItem(window, id), nullptr) << id;
        EXPECT_FALSE(GetWindowLongW(window, GWL_STYLE) & WS_THICKFRAME);
        EXPECT_EQ(sheet.getHook(), nullptr) << "a modal sheet installs no hook";
        // The sheet is closed through its page, and true comes back from DoModal as IDOK.
        one.closeDialog(true);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // The page was activated before the sheet was initialised: the sheet then finished its activation, once.
    EXPECT_EQ(one.steps,
              (Steps{"initDialog", "preSetActive", "initDialog", "postSetActive", "updateDialog", "updateExtensions"}));
    // Page one has two initDialog steps, one before preSetActive and one after it. Page two lacks
    // the one that belongs to an activation.
    EXPECT_EQ(countOf(two.steps, "initDialog"), 1) << "a page not shown is initialised by the sheet only";
    sheet.removePage(&two);
    EXPECT_EQ(two.getSheet(), nullptr);
}

TEST_F(Sheets, AModelessSheetKeepsItsButtonsAndInstallsTheHook) {
    RecordingPage one(IDD_PAGE_ONE), two(IDD_PAGE_TWO);
    ClosingSheet sheet;
    sheet.addPage(&one);
    sheet.addPage(&two);
    ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0));
    ASSERT_NE(sheet.GetTabControl(), nullptr);
    EXPECT_NE(sheet.GetDlgItemHandle(IDOK), nullptr);
    EXPECT_NE(sheet.getHook(), nullptr);

    // Only page one is cleared. Page two keeps the initDialog from the creation of the sheet,
    // which is why its list below starts with two of them: the second comes from its first
    // activation.
    one.steps.clear();
    sheet.setActivePage(1);
    // The page being left gives up its values before it is told that it loses activation.
    EXPECT_EQ(one.steps, (Steps{"getDialog", "preKillActive"}));
    EXPECT_EQ(two.steps,
              (Steps{"initDialog", "initDialog", "preSetActive", "postSetActive", "updateDialog", "updateExtensions"}));

    // With the close lock, switching runs none of the page hooks.
    one.steps.clear();
    two.steps.clear();
    // Both pages get the lock, the one being left and the one being entered, so neither list may
    // gain a step.
    one.setCloseLock(true);
    two.setCloseLock(true);
    sheet.setActivePage(0);
    EXPECT_TRUE(one.steps.empty());
    EXPECT_TRUE(two.steps.empty());
    // The switch itself did take place, so the empty lists are not the result of a refused switch.
    EXPECT_EQ(sheet.getActivePage(), 0);

    // Only the active page can be switched off.
    sheet.enablePage(1, false);
    EXPECT_TRUE(sheet.GetTabControl()->IsWindowEnabled());
    sheet.enablePage(0, false);
    EXPECT_FALSE(sheet.GetTabControl()->IsWindowEnabled());
    EXPECT_FALSE(one.IsWindowEnabled());

    sheet.setTitle(IDC_LABEL, L"Bolts", 2); // a control of the sheet itself: none here, nothing happens
    // The number goes in front of the title with a dot: 2 and "Bolts" give "2.Bolts".
    one.setTitle(IDC_LABEL, L"Bolts", 2);
    EXPECT_EQ(one.getText(IDC_LABEL), CString(L"2.Bolts"));

    // The handle is copied while the sheet is open, to be tried once more after closing.
    const HHOOK hook = sheet.getHook();
    sheet.closeDialog(false);
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    // Windows refuses to unhook a handle that is no longer installed, so FALSE here means that the
    // sheet had already removed it.
    EXPECT_FALSE(UnhookWindowsHookEx(hook)) << "removed with the sheet";
}

namespace {

/// A page whose design height the test chooses.
struct TallPage : RecordingPage {
    TallPage() : RecordingPage(IDD_PAGE_ONE) {}
    // The scroll range follows from the design height, so the height has to be set before the
    // range is worked out.
    void setDesign(int height) {
        m_designRect.bottom = height;
        setUpScrolling();
    }
};

} // namespace

TEST_F(Sheets, ATallPageScrollsInStepsOfTenPixels) {
    TallPage tall;
    ClosingSheet sheet;
    sheet.addPage(&tall);
    ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0));
    // Design height 95 pixels above the client height gives 9 steps.
    CRect client;
    // The client height can be measured only now that the sheet has created the page's window.
    tall.GetClientRect(&client);
    tall.setDesign(client.Height() + 95);
    // 95 / 10 gives 9 whole steps; the remaining 5 pixels make no step of their own.
    EXPECT_EQ(tall.getScrollMaximum(), 9);
    CWnd* const text = tall.GetDlgItem(IDC_TEXT);
    CRect before;
    text->GetWindowRect(&before);
    // One page down is enough to reach the end of this short range.
    tall.SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(tall.getScrollPosition(), 9);
    CRect after;
    text->GetWindowRect(&after);
    // Nine steps of 10 pixels move the text up by 90, so its earlier top is the larger number.
    EXPECT_EQ(before.top - after.top, 90);
    tall.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(tall.getScrollPosition(), 9) << "kept within the range";
    tall.SendMessage(WM_VSCROLL, SB_TOP);
    EXPECT_EQ(tall.getScrollPosition(), 0);

    // The height now lies 30 pixels below the client height. The negative difference must give a
    // maximum of 0, not -3.
    tall.setDesign(client.Height() - 30);
    EXPECT_EQ(tall.getScrollMaximum(), 0) << "a page that fits";
    tall.SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(tall.getScrollPosition(), 0);
}

namespace {

// Embeds a dialog that the test owns and counts requests to close instead of carrying them out, so
// the bar can still be used after SC_CLOSE.
class EmbeddingBar : public CXDockBar {
public:
    explicit EmbeddingBar(CXDialog* dialog) { m_embeddedDialog = dialog; }
    int closes = 0;
    void closeDialog(bool) override { ++closes; }
};

} // namespace

TEST_F(Sheets, ADockBarLaysOutItsDialogAndKeepsItsPlace) {
    CWnd frame;
    ASSERT_TRUE(
        frame.CreateEx(0, nullptr, L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
    RizuriDA::setHostFrame(&frame);
    RecordingDialog dialog(IDD_PAGE_ONE);
    EmbeddingBar bar(&dialog);
    ASSERT_TRUE(bar.CreateControlBar(L"Bar", nullptr, false, CRect(0, 0, 250, 300)));
    // The test never creates the dialog's window: CreateControlBar does so, with the bar as its
    // parent.
    EXPECT_EQ(dialog.getDockBar(), &bar);
    EXPECT_EQ(dialog.GetParent(), &bar);

    bar.SizeChanged(CRect(0, 0, 240, 400), 0, 0);
    CRect placed;
    dialog.GetWindowRect(&placed);
    // GetWindowRect answers in screen coordinates, which have to be converted before they can be
    // compared with the bar's layout.
    bar.ScreenToClient(&placed);
    EXPECT_EQ(placed, CRect(0, 3, 240, 400)) << "docked content lies 3 pixels lower";
    int width = 0, height = 0;
    bar.getCurrentExtents(width, height);
    // The extents are those of the dialog's area, not of the bar: 400 - 3 = 397.
    EXPECT_EQ(CSize(width, height), CSize(240, 397));

    bar.enableFixPosition(L"SheetTest.Bar");
    // Unlikely values, so that an untouched rectangle and flag can be told from restored ones.
    CRect rect(1, 2, 3, 4);
    int floating = 7;
    bar.restorePosition(rect, floating, false);
    EXPECT_EQ(rect, CRect(1, 2, 3, 4)) << "nothing stored yet";
    bar.savePosition();
    std::array<int32_t, 5> record{};
    // The position is kept as five 32-bit numbers: top first, then left, and in the last place 0
    // for a docked bar.
    ASSERT_EQ(menu_items_io(L"SheetTest.Bar", ReadMenuItems, sizeof record, record.data()), 1);
    EXPECT_EQ(record[4], 0);
    bar.restorePosition(rect, floating, false);
    EXPECT_EQ(floating, 7) << "a docked record leaves the caller's value";
    EXPECT_EQ(rect.top, record[0]);
    EXPECT_EQ(rect.left, record[1]);

    // Floating and back: the content goes along.
    bar.setFloating(true);
    EXPECT_TRUE(bar.IsFloating());
    EXPECT_TRUE(bar.GetStyle() & WS_CAPTION);
    EXPECT_EQ(dialog.GetParent(), &bar);
    bar.setFloating(false);
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_TRUE(bar.GetStyle() & WS_CHILD);
    EXPECT_EQ(dialog.GetParent(), &bar);

    bar.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_EQ(bar.closes, 1);
    // IsWindowVisible also looks at the parents, so hiding the bar is enough to make the dialog
    // count as invisible.
    bar.ShowWindow(SW_HIDE);
    EXPECT_FALSE(dialog.IsWindowVisible());
    RizuriDA::setHostFrame(nullptr);
}

namespace {

/// A bar that owns its dialog, as the application's bars do.
class OwningBar : public CXDockBar {
public:
    // The dialog is a member of the derived class, so it is destroyed before the CXDockBar part
    // runs its destructor. Deleting this bar therefore tests the order in which the dialog goes
    // first.
    OwningBar() { m_embeddedDialog = &dialog; }
    RecordingDialog dialog{IDD_PAGE_ONE};
};

} // namespace

TEST_F(Sheets, DeletedWithTheirWindowsOpenADialogASheetAndABarLeaveNothingBehind) {
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, L"Host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400), nullptr, 0));
    RizuriDA::setHostFrame(&frame);
    std::vector<HHOOK> hooks;
    const auto openAndDelete = [&] {
        auto dialog = std::make_unique<RecordingDialog>();
        EXPECT_TRUE(dialog->Create(nullptr, false));
        dialog->ShowWindow(SW_SHOW);
        hooks.push_back(dialog->getHook());
        // Nothing is closed beforehand: the destructor alone has to deal with the open window and
        // its hook.
        dialog.reset();

        RecordingPage page(IDD_PAGE_ONE);
        auto sheet = std::make_unique<ClosingSheet>();
        sheet->addPage(&page);
        EXPECT_TRUE(sheet->Create(nullptr, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0));
        hooks.push_back(sheet->getHook());
        sheet.reset();

        for (const bool floating : {false, true}) {
            auto bar = std::make_unique<OwningBar>();
            EXPECT_TRUE(bar->CreateControlBar(L"Bar", nullptr, floating, CRect(0, 0, 200, 200)));
            hooks.push_back(bar->dialog.getHook());
            bar.reset();
        }
        // MFC normally drops its temporary wrappers in idle processing. No idle loop runs here, so
        // they are dropped by hand after each round.
        AfxDeleteTemporaryObjects();
    };
    for (int round = 0; round < 2; ++round)
        openAndDelete(); // what the first windows of a process set up for good
    const int windows = threadWindowCount(), objects = gdiObjectCount();
    // Handles of the first two rounds are dropped, which leaves 3 rounds of 4 hooks: the dialog,
    // the sheet, the docked bar and the floating bar, 12 in all.
    hooks.clear();
    for (int round = 0; round < 3; ++round)
        openAndDelete();
    EXPECT_EQ(threadWindowCount(), windows);
    EXPECT_EQ(gdiObjectCount(), objects);
    ASSERT_EQ(hooks.size(), 12U);
    for (const HHOOK hook : hooks) {
        EXPECT_NE(hook, nullptr);
        EXPECT_FALSE(UnhookWindowsHookEx(hook)) << "a hook outlived its object";
    }
    EXPECT_EQ(DialogKeyboard::activeDialogWindow(), nullptr);
    EXPECT_EQ(DialogKeyboard::activeDialogHook(), nullptr);
    RizuriDA::setHostFrame(nullptr);
}

// Hundreds of windows need the plain heap to finish in good time.
class BigWindowChurn : public HostTest {};

TEST_F(BigWindowChurn, OpeningAndClosingLeavesNothingBehind) {
    const auto windowsOfThread = [] {
        int count = 0;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND, LPARAM counter) {
                // A lambda passed as a Windows callback cannot capture, so the address of the
                // counter travels in the LPARAM.
                ++*reinterpret_cast<int*>(counter);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&count));
        return count;
    };
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, L"Host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400), nullptr, 0));
    RizuriDA::setHostFrame(&frame);
    const int windows = windowsOfThread();
    const DWORD gdiObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    for (int round = 0; round < 200; ++round) {
        {
            RecordingDialog embedded(IDD_PAGE_ONE);
            EmbeddingBar bar(&embedded);
            // Even rounds dock the bar and odd rounds float it, 100 of each.
            ASSERT_TRUE(bar.CreateControlBar(L"Bar", nullptr, round % 2 == 1, CRect(0, 0, 200, 200)));
            // The embedded dialog is destroyed while its bar still has a window, so the bar then
            // closes without its content.
            embedded.DestroyWindow();
            bar.DestroyWindow();
        }
        RecordingDialog dialog;
        ASSERT_TRUE(dialog.Create(nullptr, false));
        dialog.ShowWindow(SW_SHOW);
        dialog.DestroyWindow();
        RecordingPage page(IDD_PAGE_ONE);
        ClosingSheet sheet;
        sheet.addPage(&page);
        ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION, 0));
        sheet.closeDialog(false);
        AfxDeleteTemporaryObjects();
    }
    EXPECT_EQ(windowsOfThread(), windows);
    // Five objects are allowed for what the process sets up once. A single object lost in each
    // round would add 200.
    EXPECT_LE(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), gdiObjects + 5);
    EXPECT_EQ(DialogKeyboard::activeDialogHook(), nullptr);
    RizuriDA::setHostFrame(nullptr);
}
