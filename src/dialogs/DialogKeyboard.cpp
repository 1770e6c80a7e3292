#include "dialogs/DialogKeyboard.h"

#include "platform/windows/CDialog.h"

namespace DialogKeyboard {

namespace {

constexpr UINT FirstKeyMessage = WM_KEYDOWN;
constexpr UINT LastKeyMessage = WM_UNICHAR;

HWND& draggingWindow() {
    static HWND window = nullptr;
    return window;
}

/// The window whose drag the message cancels, or null.
HWND dragCancelledBy(const MSG& message) {
    const HWND window = draggingWindow();
    if (!window || message.message != WM_KEYDOWN || message.wParam != VK_ESCAPE)
        return nullptr;
    return ::GetCapture() == window ? window : nullptr;
}

LRESULT CALLBACK onMessage(int code, WPARAM wParam, LPARAM lParam) {
    auto& message = *reinterpret_cast<MSG*>(lParam);
    const HWND dialog = activeDialogWindow();
    if (hookEnabled() && code >= 0 && wParam == PM_REMOVE && message.message >= FirstKeyMessage &&
        message.message <= LastKeyMessage) {
        if (const HWND dragging = dragCancelledBy(message)) {
            // Offered to the dialog, Escape would become its Cancel and never reach the window that drags.
            message.hwnd = dragging;
        } else if (dialog && IsWindow(dialog) && !mouseLoopOwnsKeys() && IsDialogMessage(dialog, &message)) {
            // Taken by the dialog: the host's own processing sees nothing.
            message.message = WM_NULL;
            message.wParam = 0;
            message.lParam = 0;
        }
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

DragEscape::DragEscape(HWND window) : m_window(window) {
    draggingWindow() = window;
}

DragEscape::~DragEscape() {
    if (draggingWindow() == m_window)
        draggingWindow() = nullptr;
}

} // namespace DialogKeyboard
