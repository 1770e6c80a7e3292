#include "tests/support/Input.h"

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
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    do {
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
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

INPUT absoluteMove(HWND window, CPoint client) {
    ::ClientToScreen(window, &client);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(client.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    input.mi.dy = MulDiv(client.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

} // namespace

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
        inputs[0].ki.wScan = inputs[1].ki.wScan = *text;
        inputs[0].ki.dwFlags = KEYEVENTF_UNICODE;
        inputs[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
        SendInput(2, inputs, sizeof inputs[0]);
    }
    pumpFor(20);
}
