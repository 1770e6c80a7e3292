// A real drag with the mouse, from one grid to another.

#include "tests/grid/GridFixture.h"

#include <thread>

namespace {

void moveMouse(POINT screen, DWORD flags = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = LONG(screen.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1));
    input.mi.dy = LONG(screen.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1));
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
    SendInput(1, &input, sizeof input);
}

} // namespace

TEST_F(GridTest, ADragMovesCellsToAnotherGrid) {
    CRect client;
    owner.GetClientRect(&client);
    grid.MoveWindow(0, 0, client.Width() / 2, client.Height());
    CGridCtrl target(4, 4, 1, 1);
    ASSERT_TRUE(target.Create(CRect(client.Width() / 2, 0, client.Width(), client.Height()), &owner, 77));
    for (CGridCtrl* each : {&grid, &target}) {
        each->EnableDragAndDrop(TRUE);
        each->SetColumnWidth(-1, 60);
    }
    grid.SetRowCount(4);
    grid.SetColumnCount(4);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.SetItemText(1, 1, L"left");
    grid.SetItemText(1, 2, L"right");
    grid.SetSelectedRange(1, 1, 1, 2);
    owner.SetForegroundWindow();
    pump();

    POINT from = centreOf(1, 2), to;
    grid.ClientToScreen(&from);
    CRect cell;
    target.GetCellRect(2, 1, &cell);
    to = cell.CenterPoint();
    target.ClientToScreen(&to);

    std::thread user([&] {
        moveMouse(from);
        Sleep(100);
        moveMouse(from, MOUSEEVENTF_LEFTDOWN);
        Sleep(150);
        for (int step = 1; step <= 10; ++step) {
            moveMouse({from.x + (to.x - from.x) * step / 10, from.y + (to.y - from.y) * step / 10});
            Sleep(40);
        }
        Sleep(150);
        moveMouse(to, MOUSEEVENTF_LEFTUP);
    });
    for (const ULONGLONG until = GetTickCount64() + 5000;
         GetTickCount64() < until && target.GetItemText(2, 2).IsEmpty();) {
        pump();
        Sleep(10);
    }
    user.join();
    pump();
    EXPECT_EQ(target.GetItemText(2, 1), L"left");
    EXPECT_EQ(target.GetItemText(2, 2), L"right");
    EXPECT_EQ(grid.GetItemText(1, 1), L"") << "a move empties the source";
    EXPECT_EQ(grid.GetItemText(1, 2), L"");
    const std::vector<Notice> began = {{GVN_BEGINDRAG, 1, 1}};
    EXPECT_EQ(owner.only({GVN_BEGINDRAG}), began);
}
