/*
 * Injects mouse and keyboard input into the system and then pumps this thread's messages, so that
 * the windows have had time to react when a call returns. Some controls and window moves run their
 * own loop until the button is released, and a pump that dispatches such a press does not return
 * before then. For those, press and release are queued together or the rest is sent from a second
 * thread. Keys go to whichever window has the focus.
 */
#include "tests/support/Input.h"

#include <thread>
#include <vector>

namespace {

void sendMouse(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

void moveTo(HWND window, CPoint client) {
    ::ClientToScreen(window, &client);
    SetCursorPos(client.x, client.y);
    pumpFor(0);
}

} // namespace

void pumpFor(int milliseconds) {
    // The signed difference in the loop condition survives the wrap of the tick count: with an end
    // of 5 and a current count of 0xFFFFFFFB, 10 ms remain. A duration of 0 still empties the
    // queue once.
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    do {
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // A message taken by the pre-translation is finished and must not be dispatched as
            // well.
            if (AfxPreTranslateMessage(&message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (milliseconds > 0)
            Sleep(5);
    } while (static_cast<int>(end - GetTickCount()) > 0);
}

void pressAt(HWND window, CPoint client) {
    moveTo(window, client);
    // The event carries no position, so it lands where moveTo has put the cursor. The button stays
    // down until releaseButton.
    sendMouse(MOUSEEVENTF_LEFTDOWN);
    pumpFor(20);
}

void releaseButton() {
    sendMouse(MOUSEEVENTF_LEFTUP);
    pumpFor(20);
}

void clickAt(HWND window, CPoint client, bool doubleClick) {
    pressAt(window, client);
    releaseButton();
    // The second press follows at the same point after two short pumps, normally well within the
    // system's double-click time.
    if (doubleClick) {
        pressAt(window, client);
        releaseButton();
    }
}

namespace {

/// Both at once: a list view follows a right press, and a scroll bar a left one, in a loop of its own until the button
/// is released.
void pressAndReleaseTogether(HWND window, CPoint client, DWORD press, DWORD release) {
    moveTo(window, client);
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = press;
    inputs[1].mi.dwFlags = release;
    // A single call queues both events, so the release is already waiting when the press starts a
    // loop.
    SendInput(2, inputs, sizeof inputs[0]);
    pumpFor(40);
}

} // namespace

void rightClickAt(HWND window, CPoint client) {
    pressAndReleaseTogether(window, client, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
}

void clickTogetherAt(HWND window, CPoint client) {
    pressAndReleaseTogether(window, client, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
}

namespace {

/// A move to a point of the screen, with the buttons given, as the input's absolute coordinates say it.
INPUT absoluteInput(CPoint screen, DWORD buttons) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 across the primary screen. On a screen 1920 pixels
    // wide, x = 1919 gives 65535 and x = 960 gives 32785.
    input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
    return input;
}

INPUT absoluteMove(HWND window, CPoint client) {
    ::ClientToScreen(window, &client);
    return absoluteInput(client, 0);
}

} // namespace

bool waitForGuiState(DWORD thread, DWORD flags) {
    // Gives up after 200 waits of 10 ms, about two seconds. Any one of the flags is enough.
    for (int wait = 0; wait < 200; ++wait) {
        GUITHREADINFO state{};
        state.cbSize = sizeof state;
        if (GetGUIThreadInfo(thread, &state) && (state.flags & flags))
            return true;
        Sleep(10);
    }
    return false;
}

void dragOnScreen(CPoint from, CPoint to, WORD keyBeforeRelease) {
    SetCursorPos(from.x, from.y);
    pumpFor(0);
    INPUT press = absoluteInput(from, MOUSEEVENTF_LEFTDOWN);
    SendInput(1, &press, sizeof press);
    // Input goes to the window under the cursor when it is sent, so the rest waits until the move loop that the
    // press starts has taken the mouse; it runs on this thread until the button is released.
    const DWORD thread = GetCurrentThreadId();
    // The press is only dispatched by the pumpFor call below, which then stays inside the move
    // loop. This thread must therefore send everything that ends the loop.
    std::thread rest([=] {
        // The result is not used: even if no move loop appears, the release must still be sent so
        // that the button does not stay down.
        waitForGuiState(thread, GUI_INMOVESIZE);
        GUITHREADINFO loop{};
        loop.cbSize = sizeof loop;
        CRect start;
        const bool moving =
            GetGUIThreadInfo(thread, &loop) && loop.hwndMoveSize && ::GetWindowRect(loop.hwndMoveSize, &start);
        constexpr int Steps = 4;
        std::vector<INPUT> inputs;
        // From (100,100) to (180,140) the moves are (120,110), (140,120), (160,130) and (180,140).
        // Multiplying before dividing makes the last one land exactly on the target.
        for (int step = 1; step <= Steps; ++step)
            inputs.push_back(
                absoluteInput(from + CSize((to.x - from.x) * step / Steps, (to.y - from.y) * step / Steps), 0));
        if (keyBeforeRelease) {
            // The moves go ahead of the key so that the window can be watched following them;
            // without a key, all input is sent in one batch.
            SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
            inputs.clear();
            // A user presses the key once the window has followed the mouse; the loop may take the moves later
            // than they were sent.
            for (int wait = 0; moving && wait < 200; ++wait) {
                CRect now;
                // The window has caught up when its corner has shifted by as much as the mouse. A
                // window that is gone also ends the wait.
                if (!::GetWindowRect(loop.hwndMoveSize, &now) || now.TopLeft() == start.TopLeft() + (to - from))
                    break;
                Sleep(10);
            }
            INPUT key{};
            key.type = INPUT_KEYBOARD;
            key.ki.wVk = keyBeforeRelease;
            inputs.push_back(key);
            key.ki.dwFlags = KEYEVENTF_KEYUP;
            inputs.push_back(key);
        }
        inputs.push_back(absoluteInput(to, MOUSEEVENTF_LEFTUP));
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    });
    pumpFor(100);
    // Joining before the pump would keep this thread from ever entering the move loop. The second
    // pump handles what the release leaves behind.
    rest.join();
    pumpFor(60);
}

// Presses at the first point and moves through the others, leaving the button down for the caller
// to release. All points are converted to screen positions before anything is sent, so a window
// that moves meanwhile does not shift them.
void dragThrough(HWND window, std::initializer_list<CPoint> client) {
    if (client.size() == 0)
        return;
    moveTo(window, *client.begin());
    std::vector<INPUT> inputs;
    INPUT press{};
    press.type = INPUT_MOUSE;
    press.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs.push_back(press);
    for (auto point = client.begin() + 1; point != client.end(); ++point)
        inputs.push_back(absoluteMove(window, *point));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof inputs[0]);
    pumpFor(40);
}

void moveMouseTo(HWND window, CPoint client) {
    INPUT input = absoluteMove(window, client);
    SendInput(1, &input, sizeof input);
    pumpFor(20);
}

void pressKey(WORD key) {
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = inputs[1].ki.wVk = key;
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof inputs[0]);
    pumpFor(20);
}

void typeText(const wchar_t* text) {
    for (; *text; ++text) {
        INPUT inputs[2]{};
        inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
        // Each UTF-16 unit is sent as a character and not as a virtual key, so the keyboard layout
        // does not matter. TranslateMessage in the pump turns it into WM_CHAR.
        inputs[0].ki.wScan = inputs[1].ki.wScan = *text;
        inputs[0].ki.dwFlags = KEYEVENTF_UNICODE;
        inputs[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
        SendInput(2, inputs, sizeof inputs[0]);
    }
    pumpFor(20);
}
