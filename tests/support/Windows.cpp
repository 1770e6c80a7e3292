#include "tests/support/Windows.h"

CString textOf(HWND window) {
    CString text;
    const int length = GetWindowTextLengthW(window);
    text.ReleaseBuffer(GetWindowTextW(window, text.GetBuffer(length), length + 1));
    return text;
}
