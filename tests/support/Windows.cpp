#include "tests/support/Windows.h"

CString textOf(HWND window) {
    CString text;
    const int length = GetWindowTextLengthW(window);
    text.ReleaseBuffer(GetWindowTextW(window, text.GetBuffer(length), length + 1));
    return text;
}

int gdiObjectCount() {
    // The system hands out GDI handles from one table of 65,536 and accepts the table index alone as a handle, so
    // every index is probed.
    int count = 0;
    for (uintptr_t index = 1; index < 0x10000; ++index) {
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(index)))
            ++count;
    }
    return count;
}

namespace {

BOOL CALLBACK countWindow(HWND window, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    EnumChildWindows(
        window, [](HWND, LPARAM inner) { return ++*reinterpret_cast<int*>(inner), TRUE; }, count);
    return TRUE;
}

} // namespace

int threadWindowCount() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), countWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

void pumpWaitingMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

COLORREF pixelAt(HWND window, int x, int y) {
    const HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return colour;
}
