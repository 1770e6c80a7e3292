// The dialog base: its life cycle, typed control access, kept positions, tooltips and the keyboard hook.

#include "base/Library.h"
#include "dialogs/DialogKeyboard.h"
#include "host/services/KeyedRecords.h"
#include "host/services/Texts.h"
#include "host/services/Vy_Global.h"
#include "tests/dialogs/Recorder.h"
#include "tests/dialogs/resources/DialogResources.h"
#include "tests/support/HostTest.h"
#include "tests/support/Windows.h"

#include <array>
#include <memory>

namespace {

class DialogBase : public HostTest {};

/// A modeless dialog of the test, open for the test's duration.
struct OpenDialog {
    RecordingDialog dialog;
    OpenDialog() {
        EXPECT_TRUE(dialog.Create(nullptr, false));
        dialog.ShowWindow(SW_SHOW);
    }
};

} // namespace

TEST_F(DialogBase, InitialisationRunsItsStepsInOrder) {
    OpenDialog open;
    RecordingDialog& dialog = open.dialog;
    EXPECT_EQ(dialog.steps,
              (Steps{"preCreate", "initDialog", "postCreate", "initExtensions", "updateDialog", "updateExtensions"}));
    EXPECT_TRUE(dialog.isInitialised());
    EXPECT_EQ(dialog.GetWindowText(), CString(L"Recorded"));
    EXPECT_TRUE(dialog.GetStyle() & WS_SYSMENU);
    EXPECT_NE(dialog.SendMessage(WM_GETICON, ICON_BIG), 0) << "the library's dialog icon";
    EXPECT_NE(dialog.getHook(), nullptr);

    CXDialog plain;
    EXPECT_EQ(plain.getHandle(), -1);
    EXPECT_EQ(plain.getTitle(), CString(L"Test"));
}

TEST_F(DialogBase, AFailedInitialisationIsReportedAndTheDialogStillOpens) {
    RecordingDialog dialog;
    dialog.throwOnInit = true;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    ASSERT_EQ(user.boxes.size(), 1U);
    EXPECT_EQ(user.boxes[0].text, RizuriDA::resourceFileDllString(2205, L" ") + L"no sections");
    EXPECT_TRUE(dialog.m_hWnd);
    EXPECT_FALSE(dialog.isInitialised());
}

TEST_F(DialogBase, OkCancelEscapeAndTheCloseBoxEachDoWhatIsTold) {
    struct Case {
        const char* name;
        std::function<void(HWND)> act;
        INT_PTR result;
        Steps ending;
    };
    const Case cases[] = {
        {"OK",
         [](HWND w) { PostMessageW(w, WM_COMMAND, IDOK, 0); },
         IDOK,
         {"savePosition", "closeSubs", "getDialog", "closeDialog(ok)"}},
        {"Cancel",
         [](HWND w) { PostMessageW(w, WM_COMMAND, IDCANCEL, 0); },
         IDCANCEL,
         {"savePosition", "closeSubs", "closeDialog(cancel)"}},
        {"Escape",
         [](HWND w) {
             ::SetFocus(GetDlgItem(w, IDC_TEXT));
             PostMessageW(GetDlgItem(w, IDC_TEXT), WM_KEYDOWN, VK_ESCAPE, 0);
         },
         IDCANCEL,
         {"savePosition", "closeSubs", "closeDialog(cancel)"}},
        {"close box",
         [](HWND w) { PostMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0); },
         IDCANCEL,
         {"savePosition", "closeSubs", "getDialog", "closeDialog(cancel)"}},
    };
    for (const Case& one : cases) {
        RecordingDialog dialog;
        user.onNextDialog(one.act);
        EXPECT_EQ(dialog.DoModal(), one.result) << one.name;
        EXPECT_FALSE(dialog.isModal());
        // After the initialisation: the closing steps, then the window's end.
        const Steps after(dialog.steps.begin() + 6, dialog.steps.end());
        Steps expected = one.ending;
        expected.insert(expected.end(), {"preDestroy", "savePosition", "closeSubs"});
        EXPECT_EQ(after, expected) << one.name;
    }
}

TEST_F(DialogBase, TypedControlAccess) {
    OpenDialog open;
    CXDialog& dialog = open.dialog;
    struct IntCase {
        const wchar_t* text;
        int value;
    };
    for (const IntCase& one : {IntCase{L"12abc", 12}, {L"", 0}, {L"-7", -7}, {L"x1", 0}}) {
        dialog.setText(IDC_NUMBER, one.text);
        EXPECT_EQ(dialog.getInt(IDC_NUMBER), one.value) << CString(one.text);
    }
    EXPECT_EQ(dialog.getInt(4711), 0);
    EXPECT_EQ(dialog.getDouble(4711, true), 0.0);
    EXPECT_EQ(dialog.getComboSelection(4711), -1);
    EXPECT_TRUE(dialog.getText(4711).IsEmpty());

    dialog.setText(IDC_TEXT, L"girder");
    wchar_t buffer[4] = L"xyz";
    EXPECT_EQ(dialog.getText(IDC_TEXT, buffer, 4), CString(L"girder"));
    EXPECT_EQ(CString(buffer), CString(L"gir"));

    dialog.setLength(IDC_NUMBER, 1250.5);
    EXPECT_DOUBLE_EQ(dialog.getLength(IDC_NUMBER), 1250.5);
    dialog.setDouble(IDC_NUMBER, 2.5, 3, false);
    EXPECT_EQ(dialog.getText(IDC_NUMBER), CString(L"2.500"));
    dialog.setHelixRangeAngle(IDC_NUMBER, 44.6);
    EXPECT_EQ(dialog.getText(IDC_NUMBER), CString(L"45\u00B0"));

    dialog.setButton(IDC_CHECK, 2);
    EXPECT_EQ(dialog.SendDlgItemMessage(IDC_CHECK, BM_GETCHECK), BST_CHECKED);
    dialog.SendDlgItemMessage(IDC_TRISTATE, BM_SETCHECK, BST_INDETERMINATE);
    EXPECT_TRUE(dialog.getButton(IDC_TRISTATE));

    for (const wchar_t* text : {L"IPE", L"HEA", L"HEB"})
        dialog.SendDlgItemMessage(IDC_COMBO, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    for (const int index : {0, 1, 2})
        dialog.SendDlgItemMessage(IDC_COMBO, CB_SETITEMDATA, static_cast<WPARAM>(index), index == 0 ? 9 : 5);
    dialog.setComboSelectionString(IDC_COMBO, L"hea");
    EXPECT_EQ(dialog.getComboSelection(IDC_COMBO), 1) << "whole text, no case distinction";
    dialog.setComboSelectionData(IDC_COMBO, 77);
    EXPECT_EQ(dialog.getComboSelection(IDC_COMBO), 1) << "unknown data leaves the selection";
    dialog.setComboSelectionData(IDC_COMBO, 5);
    EXPECT_EQ(dialog.getComboSelection(IDC_COMBO), 1) << "the lower of two equal";
    unsigned __int64 data = 99;
    EXPECT_TRUE(dialog.getComboSelectionData(IDC_COMBO, data));
    EXPECT_EQ(data, 5U);
    dialog.setComboSelectionString(IDC_COMBO, L"UPN");
    EXPECT_EQ(dialog.getComboSelection(IDC_COMBO), -1) << "an unknown text clears it";
    EXPECT_FALSE(dialog.getComboSelectionData(IDC_COMBO, data));
    EXPECT_EQ(data, 0U);
    EXPECT_TRUE(dialog.getComboSelectionString(IDC_COMBO).IsEmpty());
    dialog.setComboMaxDroppedWidth(IDC_COMBO);
    EXPECT_GT(dialog.SendDlgItemMessage(IDC_COMBO, CB_GETDROPPEDWIDTH), GetSystemMetrics(SM_CXVSCROLL));

    dialog.addListString(IDC_LIST, L"first", -1);
    dialog.addListString(IDC_LIST, L"second", -1);
    dialog.addListString(IDC_LIST, L"top", 0);
    EXPECT_EQ(dialog.SendDlgItemMessage(IDC_LIST, LB_GETITEMDATA, 2), -1) << "the appended item gets the index asked";
    EXPECT_EQ(dialog.SendDlgItemMessage(IDC_LIST, LB_GETITEMDATA, 0), 0);
    dialog.setListSelectionString(IDC_LIST, L"SECOND");
    EXPECT_EQ(dialog.getListSelectionString(IDC_LIST), CString(L"second"));
    dialog.addListNumber(IDC_LIST, 2.5, -1);
    EXPECT_EQ(dialog.SendDlgItemMessage(IDC_LIST, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                        reinterpret_cast<LPARAM>(L"2.500000")),
              3);

    dialog.setTitle(IDC_LABEL, L"Bolts", 3);
    EXPECT_EQ(dialog.getText(IDC_LABEL), CString(L"3.Bolts"));
    dialog.setTitle(IDC_LABEL, L"Bolts", -1);
    EXPECT_EQ(dialog.getText(IDC_LABEL), CString(L"Bolts"));

    // A value written into the field being edited stays fully selected.
    ::SetFocus(dialog.GetDlgItemHandle(IDC_TEXT));
    dialog.setText(IDC_TEXT, L"replaced");
    DWORD start = 1, end = 0;
    dialog.SendDlgItemMessage(IDC_TEXT, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0U);
    EXPECT_EQ(end, 8U);
}

TEST_F(DialogBase, PositionsAreKeptUnderTheirKey) {
    using Record = std::array<int32_t, 4>;
    OpenDialog open;
    RecordingDialog& dialog = open.dialog;
    CRect before;
    dialog.GetWindowRect(&before);
    Record stored{-40, 0, 500, 700};
    menu_items_io(L"DialogBaseTest.Position", WriteMenuItems, sizeof stored, stored.data());

    dialog.restorePosition(false);
    EXPECT_EQ(dialog.steps.back(), "updateExtensions") << "an empty key restores nothing";
    dialog.enableFixPosition(L"DialogBaseTest.Position");
    dialog.restorePosition(false);
    WINDOWPLACEMENT placement{};
    dialog.GetWindowPlacement(&placement);
    EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(CPoint(1, 1), before.Size()));
    dialog.restorePosition(true);
    dialog.GetWindowPlacement(&placement);
    EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(1, 1, 700, 500));

    dialog.MoveWindow(30, 40, 300, 200);
    dialog.ShowWindow(SW_HIDE);
    Record kept{};
    ASSERT_EQ(menu_items_io(L"DialogBaseTest.Position", ReadMenuItems, sizeof kept, kept.data()), 1);
    EXPECT_EQ(kept, (Record{40, 30, 240, 330})) << "top, left, bottom, right";

    // A dialog that opens again comes back where it was left.
    RecordingDialog again;
    again.enableFixPosition(L"DialogBaseTest.Position");
    ASSERT_TRUE(again.Create(nullptr, false));
    again.restorePosition(true);
    CRect reopened;
    again.GetWindowRect(&reopened);
    EXPECT_EQ(reopened, CRect(30, 40, 330, 240));
}

TEST_F(DialogBase, ControlsStretchWithTheDialog) {
    OpenDialog open;
    RecordingDialog& dialog = open.dialog;
    dialog.addResizableControlRight(IDC_WIDE);
    dialog.addResizableControlDownRight(IDC_LIST);
    dialog.setMarginHorizontal(-1, 10);
    dialog.setMarginVertical(-1, 20);
    const auto rectOf = [&](int id) {
        CRect rect;
        ::GetWindowRect(dialog.GetDlgItemHandle(id), &rect);
        dialog.ScreenToClient(&rect);
        return rect;
    };
    const CRect wide = rectOf(IDC_WIDE), list = rectOf(IDC_LIST);
    dialog.resizeControls(CRect(0, 0, 400, 300), 30);
    EXPECT_EQ(rectOf(IDC_WIDE), CRect(wide.left, wide.top, 390, wide.bottom));
    EXPECT_EQ(rectOf(IDC_LIST), CRect(list.left, list.top, 390, 250));
    dialog.setMarginHorizontal(8, 10);
    dialog.resizeControls(CRect(0, 0, 400, 300), 0);
    EXPECT_EQ(rectOf(IDC_WIDE).left, 8);
}

TEST_F(DialogBase, TooltipsKeepTheirDelaysAndReplaceTheirText) {
    OpenDialog open;
    RecordingDialog& dialog = open.dialog;
    CXToolTip tips;
    ASSERT_TRUE(tips.Create(&dialog));
    _VyGlobal->toolTipDelay = 700;
    _VyGlobal->toolTipDisplayTime = 9000;
    tips.add(dialog.GetDlgItem(IDC_TEXT), L"The name");
    EXPECT_EQ(tips.GetDelayTime(TTDT_INITIAL), 700);
    EXPECT_EQ(tips.GetDelayTime(TTDT_AUTOPOP), 9000);
    _VyGlobal->toolTipDelay = 100;
    tips.add(dialog.GetDlgItem(IDC_TEXT), L"Another name");
    EXPECT_EQ(tips.GetDelayTime(TTDT_INITIAL), 700) << "an update keeps the delays";
    EXPECT_EQ(tips.GetText(dialog.GetDlgItem(IDC_TEXT)), CString(L"Another name"));
    EXPECT_EQ(tips.GetToolCount(), 1);

    _VyGlobal->disableToolTips = true;
    dialog.setToolTip(IDC_CHECK, L"Switched off");
    _VyGlobal->disableToolTips = false;
    dialog.setToolTip(IDC_NUMBER, L"On");
    dialog.setToolTip(4711, L"No control");
    dialog.initButton(IDC_ICONBUTTON, 3785, L"Icon", 24, 26);
    CRect button;
    ::GetWindowRect(dialog.GetDlgItemHandle(IDC_ICONBUTTON), &button);
    EXPECT_EQ(button.Size(), CSize(24, 26));
    EXPECT_NE(dialog.SendDlgItemMessage(IDC_ICONBUTTON, BM_GETIMAGE, IMAGE_ICON), 0);
}

namespace {

class KeyCountingHost : public CWnd {
public:
    int keys = 0;
    void OnKeyDown(UINT, UINT, UINT) { ++keys; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeyCountingHost, CWnd)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

} // namespace

TEST_F(DialogBase, TabInAModelessDialogNeverReachesTheHost) {
    KeyCountingHost host;
    ASSERT_TRUE(
        host.CreateEx(0, nullptr, L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
    RecordingDialog dialog;
    ASSERT_TRUE(dialog.Create(&host, false));
    dialog.ShowWindow(SW_SHOW);
    dialog.SetActiveWindow();
    ::SetFocus(dialog.GetDlgItemHandle(IDC_TEXT));
    EXPECT_EQ(DialogKeyboard::activeDialogWindow(), dialog.m_hWnd);

    // The host's own loop has no idea of dialogs: it only translates and dispatches.
    PostMessageW(::GetFocus(), WM_KEYDOWN, VK_TAB, 0);
    PostMessageW(host.m_hWnd, WM_KEYDOWN, 'A', 0);
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), IDC_NUMBER);
    EXPECT_EQ(host.keys, 1) << "only the host's own key";

    const HHOOK hook = dialog.getHook();
    dialog.DestroyWindow();
    EXPECT_EQ(DialogKeyboard::activeDialogWindow(), nullptr) << "no handle outlives its window";
    EXPECT_EQ(DialogKeyboard::activeDialogHook(), nullptr);
    EXPECT_FALSE(UnhookWindowsHookEx(hook)) << "the hook went with the dialog";
}

TEST_F(DialogBase, ADialogDeletedWithItsWindowOpenTakesItsHookAndKeysStillReachAnother) {
    KeyCountingHost host;
    ASSERT_TRUE(
        host.CreateEx(0, nullptr, L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
    RecordingDialog other;
    ASSERT_TRUE(other.Create(&host, false));
    other.ShowWindow(SW_SHOW);
    auto deleted = std::make_unique<RecordingDialog>();
    ASSERT_TRUE(deleted->Create(&host, false));
    deleted->ShowWindow(SW_SHOW);
    deleted->SetActiveWindow();
    ASSERT_EQ(DialogKeyboard::activeDialogWindow(), deleted->m_hWnd);
    const HHOOK hook = deleted->getHook();
    const HWND window = deleted->m_hWnd;

    deleted.reset();
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(DialogKeyboard::activeDialogWindow(), nullptr);
    EXPECT_EQ(DialogKeyboard::activeDialogHook(), nullptr);
    EXPECT_FALSE(UnhookWindowsHookEx(hook)) << "the hook went with the dialog";

    // A Tab typed into the other dialog, through a loop that knows nothing of dialogs, still moves its focus.
    other.SetActiveWindow();
    ::SetFocus(other.GetDlgItemHandle(IDC_TEXT));
    ASSERT_EQ(DialogKeyboard::activeDialogWindow(), other.m_hWnd);
    INPUT tab[2]{};
    tab[0].type = tab[1].type = INPUT_KEYBOARD;
    tab[0].ki.wVk = tab[1].ki.wVk = VK_TAB;
    tab[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, tab, sizeof tab[0]);
    const DWORD end = GetTickCount() + 100;
    MSG message{};
    while (static_cast<int>(end - GetTickCount()) > 0) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(5);
    }
    EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), IDC_NUMBER);
    EXPECT_EQ(host.keys, 0);
}
