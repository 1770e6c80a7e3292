/*
 * Reads texts, pixels, items and object counts from real windows, and drives windows with
 * messages. typeInto and clickButton post their keys and clicks, so their effect shows only after
 * the window's thread has pumped its queue, as pumpWaitingMessages does for the calling thread.
 * The searches for a file name field or a tree item answer null when nothing matches, while a
 * missing button fails the test.
 */
#include "tests/support/Windows.h"

#include <commctrl.h>
#include <gtest/gtest.h>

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

// EnumThreadWindows visits only windows that are not children, and EnumChildWindows already
// descends to every level, so the inner callback needs no recursion.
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
    // A point outside the visible part of the client area gives CLR_INVALID instead of a colour.
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return colour;
}

HWND fileNameFieldOf(HWND fileDialog) {
    // The name is typed into the edit field of a combo box, which the dialog numbers as the combo itself.
    constexpr int FileNameCombo = 0x47c;
    HWND found = nullptr;
    EnumChildWindows(
        fileDialog,
        [](HWND child, LPARAM result) {
            wchar_t className[16] = {};
            GetClassNameW(child, className, 16);
            if (GetDlgCtrlID(child) != FileNameCombo || CString(className).CompareNoCase(L"Edit") != 0)
                return TRUE;
            *reinterpret_cast<HWND*>(result) = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

void typeInto(HWND window, const CString& text) {
    SetFocus(window);
    // The selection is sent and takes effect at once; the posted Delete then clears the old text
    // before the first character arrives.
    SendMessageW(window, EM_SETSEL, 0, -1);
    PostMessageW(window, WM_KEYDOWN, VK_DELETE, 0);
    for (int i = 0; i < text.GetLength(); ++i)
        PostMessageW(window, WM_CHAR, text[i], 1);
}

void clickButton(HWND dialog, int id) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[16] = {};
        GetClassNameW(child, className, 16);
        if (GetDlgCtrlID(child) == id && CString(className).CompareNoCase(L"Button") == 0) {
            // Posted, so that a click that ends the dialog or opens another one does not hold up
            // the caller.
            PostMessageW(child, BM_CLICK, 0, 0);
            return;
        }
    }
    ADD_FAILURE() << "the dialog has no button " << id;
}

CString treeItemText(HWND tree, HTREEITEM item) {
    wchar_t text[260]{};
    TVITEMW info{};
    info.mask = TVIF_TEXT;
    info.hItem = item;
    info.pszText = text;
    info.cchTextMax = 260;
    TreeView_GetItem(tree, &info);
    return text;
}

// For "Beams/Steel" the first pass finds Beams among the root's children and moves to its first
// child; the second finds Steel and stays there, because no text is left to look up. A level
// without a match makes the item null and ends the loop.
HTREEITEM treeItemAt(HWND tree, const CString& path) {
    HTREEITEM item = TreeView_GetChild(tree, TreeView_GetRoot(tree));
    int start = 0;
    for (CString part = path.Tokenize(L"/", start); item && !part.IsEmpty(); part = path.Tokenize(L"/", start)) {
        while (item && treeItemText(tree, item) != part)
            item = TreeView_GetNextSibling(tree, item);
        if (item && start >= 0 && start < path.GetLength())
            item = TreeView_GetChild(tree, item);
    }
    return item;
}

std::vector<CString> itemTexts(HWND control, UINT countMessage, UINT textMessage) {
    std::vector<CString> texts;
    // A window that answers with LB_ERR or CB_ERR, both -1, yields an empty list.
    const auto count = static_cast<int>(SendMessageW(control, countMessage, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[200] = {};
        SendMessageW(control, textMessage, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        texts.emplace_back(text);
    }
    return texts;
}
