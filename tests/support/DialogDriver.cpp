/*
 * Plays the user through a hook on the current thread that sees each sent message after its window
 * has handled it. Message boxes are answered on the spot, while dialogs and menus are handed to a
 * one-shot timer so that their own message loops are running when the script acts. Hook and timer
 * callbacks carry no object pointer, so they go through the single `driver` pointer, and two
 * drivers must not overlap. Answers and scripts have to be queued before the window opens.
 */
#include "tests/support/DialogDriver.h"

#include "platform/core/ExtensionModule.h"
#include "tests/support/Windows.h"

#include <gtest/gtest.h>

namespace {

constexpr int MessageBoxTextId = 0xFFFF;

DialogDriver* driver = nullptr;

// A message box is told from other dialogs by its dialog procedure, which lies inside user32.dll;
// a dialog with a procedure in another module fails that test.
bool isMessageBox(HWND dialog) {
    const auto* const procedure = reinterpret_cast<const void*>(GetWindowLongPtrW(dialog, DWLP_DLGPROC));
    return moduleAt(procedure) == GetModuleHandleW(L"user32.dll") && GetDlgItem(dialog, MessageBoxTextId);
}

// The button's own style is read because IsWindowVisible also asks about the parents, and the box
// is not yet shown when it is answered.
bool offers(HWND box, int button) {
    return GetDlgItem(box, button) && (GetWindowLongW(GetDlgItem(box, button), GWL_STYLE) & WS_VISIBLE);
}

/// The position of the item that is the command or leads to it, or -1.
int positionLeadingTo(HMENU menu, UINT command) {
    // With commands 10 and 11 under position 0 and command 20 under position 1, a search for 20
    // returns 1, the place in this menu and not in the sub-menu. An invalid menu has a count of
    // -1, so it yields -1 too.
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const HMENU subMenu = GetSubMenu(menu, position);
        if (subMenu ? positionLeadingTo(subMenu, command) >= 0 : GetMenuItemID(menu, position) == command)
            return position;
    }
    return -1;
}

// An open menu takes key messages out of the queue, whichever window they are for.
void postMenuKey(UINT key) {
    PostMessageW(nullptr, WM_KEYDOWN, key, 0);
}

} // namespace

DialogDriver::DialogDriver()
    : m_hook(SetWindowsHookExW(WH_CALLWNDPROCRET, afterMessage, nullptr, GetCurrentThreadId())) {
    EXPECT_EQ(std::exchange(driver, this), nullptr) << "one driver at a time";
}

DialogDriver::~DialogDriver() {
    // The hook goes first, because afterMessage uses `driver` without a null check.
    UnhookWindowsHookEx(m_hook);
    driver = nullptr;
    EXPECT_TRUE(m_answers.empty()) << "an expected message box did not appear";
    EXPECT_TRUE(m_dialogScripts.empty()) << "an expected dialog did not appear";
    EXPECT_TRUE(m_menuScripts.empty()) << "an expected menu did not appear";
    EXPECT_TRUE(m_timers.empty()) << "a dialog or menu closed before its script ran";
    for (const auto& [timer, action] : m_timers)
        KillTimer(nullptr, timer);
}

void DialogDriver::chooseInNextMenu(UINT command) {
    onNextMenu([command](HMENU) { return command; });
}

void DialogDriver::chooseInNextFileDialog(const CString& name, DialogScript check) {
    onNextDialog([name, check](HWND dialog) {
        if (check)
            check(dialog);
        const HWND field = fileNameFieldOf(dialog);
        // A failed ASSERT_TRUE leaves only this script; scheduleDialog then sees the fatal failure
        // and posts a Cancel.
        ASSERT_TRUE(field) << "not a file dialog";
        typeInto(field, name);
        clickButton(dialog, IDOK);
    });
}

void DialogDriver::cancelNextFileDialog(DialogScript check) {
    onNextDialog([check](HWND dialog) {
        if (check)
            check(dialog);
        clickButton(dialog, IDCANCEL);
    });
}

LRESULT CALLBACK DialogDriver::afterMessage(int code, WPARAM wParam, LPARAM lParam) {
    const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    // Boxes are tested first, since a message box is also a top-level dialog and would use up a
    // dialog script. Child dialogs embedded in another are passed over for the same reason. The
    // flag raised on entering the menu loop is cleared by the first pop-up, so sub-menus opened
    // later take no script.
    if (sent.message == WM_INITDIALOG && isMessageBox(sent.hwnd))
        driver->answerBox(sent.hwnd);
    else if (sent.message == WM_INITDIALOG && !(GetWindowLongW(sent.hwnd, GWL_STYLE) & WS_CHILD))
        driver->scheduleDialog(sent.hwnd);
    else if (sent.message == WM_ENTERMENULOOP)
        driver->m_menuIsOpening = true;
    else if (sent.message == WM_INITMENUPOPUP && std::exchange(driver->m_menuIsOpening, false))
        driver->scheduleMenu(reinterpret_cast<HMENU>(sent.wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A timer is the last thing that a message loop delivers, so by then the window is shown and painted.
void DialogDriver::later(std::function<void()> action) {
    // Without a window, SetTimer makes up a new identifier and returns it, which serves as the
    // key.
    m_timers[SetTimer(nullptr, 0, USER_TIMER_MINIMUM, onTimer)] = std::move(action);
}

void CALLBACK DialogDriver::onTimer(HWND, UINT, UINT_PTR timer, DWORD) {
    // Timers repeat, and an action may run a message loop of its own, so the timer is stopped
    // first. Extracting the entry keeps the action alive while it runs and lets it call `later`
    // again.
    KillTimer(nullptr, timer);
    if (const auto entry = driver->m_timers.extract(timer))
        entry.mapped()();
}

void DialogDriver::answerBox(HWND box) {
    boxes.push_back({textOf(box), textOf(GetDlgItem(box, MessageBoxTextId))});
    int button = offers(box, IDCANCEL) ? IDCANCEL : offers(box, IDNO) ? IDNO : IDOK;
    if (!m_answers.empty()) {
        button = m_answers.front();
        m_answers.pop_front();
        EXPECT_TRUE(offers(box, button)) << "the box has no button " << button;
    }
    // The box is closed even when it lacks the button, so that a wrong answer fails the test
    // without blocking it.
    EndDialog(box, button);
}

void DialogDriver::scheduleDialog(HWND dialog) {
    if (m_dialogScripts.empty())
        return;
    // The script is bound to this dialog now and not when the timer fires, so another dialog
    // opening in between gets the next one.
    later([dialog, script = std::move(m_dialogScripts.front())] {
        script(dialog);
        // A script that gave up at a failed assertion must not leave the test hanging.
        if (testing::Test::HasFatalFailure())
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    m_dialogScripts.pop_front();
}

void DialogDriver::scheduleMenu(HMENU menu) {
    // An empty script becomes command 0. Unlike a dialog, a menu without a script still gets a
    // timer, since something has to dismiss it.
    MenuScript script;
    if (!m_menuScripts.empty()) {
        script = std::move(m_menuScripts.front());
        m_menuScripts.pop_front();
    }
    later([this, menu, script] { stepTowards(menu, script ? script(menu) : 0); });
}

// Each call looks at the menu, posts at most one key and returns by timer once the menu has
// handled it. For a plain item at position 2 with nothing highlighted, three Down keys are posted,
// and the fourth call sends Enter.
void DialogDriver::stepTowards(HMENU menu, UINT command) {
    const int position = command == 0 ? -1 : positionLeadingTo(menu, command);
    const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
    // Command 0 arrives here as position -1 and is a wanted dismissal; a missing or greyed command
    // also fails the test. Both end the menu, which would otherwise keep its loop running.
    if (position < 0 || (state & (MF_GRAYED | MF_DISABLED))) {
        EXPECT_EQ(command, 0U) << "the menu does not offer this command";
        EndMenu();
    } else if (!(state & MF_HILITE)) {
        postMenuKey(VK_DOWN);
        later([this, menu, command] { stepTowards(menu, command); });
    } else if (const HMENU subMenu = GetSubMenu(menu, position)) {
        postMenuKey(VK_RIGHT);
        later([this, subMenu, command] { stepTowards(subMenu, command); });
    } else {
        PostMessageW(nullptr, WM_CHAR, L'\r', 0);
    }
}
