/*
 * Gives each grid test a live grid inside an owner window and feeds it input as window messages.
 * What the grid tells its owner arrives in OnNotify, which passes on a display request, stores a
 * cache hint, or records a notice and hands back the prepared answer; tests then filter the record
 * with only(). Input is sent, so the grid has handled it when the helper returns, while posted
 * messages wait for pump(). Modifier keys stay as holdKeys left them, so the fixture releases them
 * at both ends of a test.
 */
#include "tests/grid/GridFixture.h"

BOOL GridOwner::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<NMHDR*>(lParam);
    const int code = int(header->code);
    if (code == GVN_GETDISPINFO) {
        if (display)
            display(*reinterpret_cast<GV_DISPINFO*>(lParam));
        return TRUE;
    }
    if (code == GVN_ODCACHEHINT) {
        hints.push_back(reinterpret_cast<const GridCacheHint*>(lParam)->range);
        return TRUE;
    }
    const auto* notice = reinterpret_cast<const GridViewNotify*>(lParam);
    notices.push_back({code, notice->iRow, notice->iColumn});
    // Without an entry for the code, *result keeps the value it came with.
    if (const auto answer = answers.find(code); answer != answers.end())
        *result = answer->second;
    return TRUE;
}

std::vector<Notice> GridOwner::only(std::initializer_list<int> codes) const {
    std::vector<Notice> chosen;
    for (const Notice& notice : notices)
        if (std::find(codes.begin(), codes.end(), notice.code) != codes.end())
            chosen.push_back(notice);
    return chosen;
}

GridTest::GridTest() {
    owner.CreateEx(0, AfxRegisterWndClass(0), L"Grid owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 640, 480,
                   nullptr, nullptr);
    CRect client;
    owner.GetClientRect(&client);
    grid.Create(client, &owner, 1234);
    holdKeys(false, false);
}

GridTest::~GridTest() {
    holdKeys(false, false);
    // The child window goes before its owner; pump() then drains what both left in the queue.
    grid.DestroyWindow();
    owner.DestroyWindow();
    pump();
}

void GridTest::pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void GridTest::holdKeys(bool control, bool shift) {
    BYTE keys[256];
    // Reads the whole table first so that writing it back changes no key but these two.
    GetKeyboardState(keys);
    keys[VK_CONTROL] = control ? 0x80 : 0;
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
}

void GridTest::key(HWND window, UINT virtualKey) {
    // Sent straight to the window, so TranslateMessage never sees it and no WM_CHAR follows;
    // typeCharacter supplies characters.
    SendMessageW(window, WM_KEYDOWN, virtualKey, 1);
    SendMessageW(window, WM_KEYUP, virtualKey, 0xC0000001);
}

void GridTest::typeCharacter(HWND window, wchar_t character) {
    SendMessageW(window, WM_CHAR, character, 1);
}

CPoint GridTest::centreOf(int row, int column) {
    CRect rect;
    grid.GetCellRect(row, column, &rect);
    return rect.CenterPoint();
}

void GridTest::click(int row, int column, UINT flags) {
    const CPoint point = centreOf(row, column);
    SendMessageW(grid.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON | flags, MAKELPARAM(point.x, point.y));
    SendMessageW(grid.GetSafeHwnd(), WM_LBUTTONUP, flags, MAKELPARAM(point.x, point.y));
}
