#include "dialogs/DialogKeyboard.h"

namespace DialogKeyboard {

namespace {

constexpr UINT FirstKeyMessage = WM_KEYDOWN;
constexpr UINT LastKeyMessage = WM_UNICHAR;

LRESULT CALLBACK onMessage(int code, WPARAM wParam, LPARAM lParam) {
    auto& message = *reinterpret_cast<MSG*>(lParam);
    const HWND dialog = activeDialogWindow();
    if (hookEnabled() && code >= 0 && wParam == PM_REMOVE && message.message >= FirstKeyMessage &&
        message.message <= LastKeyMessage && dialog && IsWindow(dialog) && IsDialogMessage(dialog, &message)) {
        // Taken by the dialog: the host's own processing sees nothing.
        message.message = WM_NULL;
        message.wParam = 0;
        message.lParam = 0;
    }
    return CallNextHookEx(activeDialogHook(), code, wParam, lParam);
}

} // namespace

bool& hookEnabled() {
    static bool enabled = true;
    return enabled;
}

HWND& activeDialogWindow() {
    static HWND window = nullptr;
    return window;
}

HHOOK& activeDialogHook() {
    static HHOOK hook = nullptr;
    return hook;
}

HHOOK install() {
    return SetWindowsHookExW(WH_GETMESSAGE, onMessage, nullptr, GetCurrentThreadId());
}

void remove(HHOOK hook) {
    if (!hook)
        return;
    if (activeDialogHook() == hook)
        activeDialogHook() = nullptr;
    UnhookWindowsHookEx(hook);
}

void activate(HWND window, HHOOK hook) {
    activeDialogWindow() = window;
    activeDialogHook() = hook;
}

void deactivate(HWND window) {
    if (activeDialogWindow() == window) {
        activeDialogWindow() = nullptr;
        activeDialogHook() = nullptr;
    }
}

} // namespace DialogKeyboard
