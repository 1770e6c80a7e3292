// A real drag with the mouse, from one grid to another.

#include "platform/ole/COleDataObject.h"
#include "platform/ole/COleDataSource.h"
#include "tests/grid/GridFixture.h"

#include <thread>

namespace {

// Tests dragging at two levels. The first test moves the real pointer with SendInput from a second
// thread, while the test's own thread pumps messages until the cells have arrived in the other
// grid. The second calls the grid's drag handlers directly with a prepared data object and watches
// the returned effect and the highlighted cell. The calls there build on each other: which cell is
// lit depends on the one dragged over before.
void moveMouse(POINT screen, DWORD flags = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute mouse input runs from 0 to 65535 across the primary screen, whatever its
    // resolution. On a width of 1920, x = 960 becomes 960 * 65535 / 1919 = 32784, and the last
    // pixel, 1919, becomes 65535.
    input.mi.dx = LONG(screen.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1));
    input.mi.dy = LONG(screen.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1));
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
    SendInput(1, &input, sizeof input);
}

} // namespace

TEST_F(GridTest, ADragMovesCellsToAnotherGrid) {
    CRect client;
    owner.GetClientRect(&client);
    // The two grids share the owner's client area side by side, so that neither covers the cells
    // the pointer has to reach.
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
    // Real mouse input goes to whatever window lies under the pointer, so the owner has to be in
    // front before the drag starts.
    owner.SetForegroundWindow();
    pump();

    // The drag takes hold of the second selected cell, yet the selection's first cell is the one
    // that lands on the drop cell (2, 1), with its neighbour in (2, 2).
    POINT from = centreOf(1, 2), to;
    grid.ClientToScreen(&from);
    CRect cell;
    target.GetCellRect(2, 1, &cell);
    to = cell.CenterPoint();
    target.ClientToScreen(&to);

    // The drag is handled on the test's thread, so the moves and the release have to come from
    // another one. The pauses give that thread time to handle each step.
    std::thread user([&] {
        moveMouse(from);
        Sleep(100);
        moveMouse(from, MOUSEEVENTF_LEFTDOWN);
        Sleep(150);
        // Ten equal steps; the last one, 10 / 10 of the way, is exactly the drop point.
        for (int step = 1; step <= 10; ++step) {
            moveMouse({from.x + (to.x - from.x) * step / 10, from.y + (to.y - from.y) * step / 10});
            Sleep(40);
        }
        Sleep(150);
        moveMouse(to, MOUSEEVENTF_LEFTUP);
    });
    // Waits for the second of the two cells, or at most five seconds, so a failed drag ends in
    // failed checks instead of a hang.
    for (const ULONGLONG until = GetTickCount64() + 5000;
         GetTickCount64() < until && target.GetItemText(2, 2).IsEmpty();) {
        pump();
        Sleep(10);
    }
    // The thread uses local variables by reference, and destroying a std::thread that was not
    // joined ends the program.
    user.join();
    pump();
    EXPECT_EQ(target.GetItemText(2, 1), L"left");
    EXPECT_EQ(target.GetItemText(2, 2), L"right");
    EXPECT_EQ(grid.GetItemText(1, 1), L"") << "a move empties the source";
    EXPECT_EQ(grid.GetItemText(1, 2), L"");
    const std::vector<Notice> began = {{GVN_BEGINDRAG, 1, 1}};
    EXPECT_EQ(owner.only({GVN_BEGINDRAG}), began);
}

TEST_F(GridTest, DraggingOverTheGridHighlightsOnlyEditableBodyCells) {
    grid.SetRowCount(4);
    grid.SetColumnCount(4);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.EnableDragAndDrop(TRUE);
    COleDataSource source;
    // Two zeroed bytes: the letter goes into the first, the second remains as the terminator.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 2);
    *static_cast<char*>(GlobalLock(block)) = 'x';
    GlobalUnlock(block);
    source.CacheGlobalData(CF_TEXT, block);
    COleDataObject data;
    data.Attach(source.dataObject(), false);
    const auto lit = [&](int row, int column) { return (grid.GetItemState(row, column) & GVIS_DROPHILITED) != 0; };
    const auto over = [&](int row, int column, DWORD keys = 0) {
        return grid.OnDragOver(&data, keys, centreOf(row, column));
    };

    EXPECT_EQ(grid.OnDragEnter(&data, 0, centreOf(1, 1)), DROPEFFECT(DROPEFFECT_MOVE));
    EXPECT_TRUE(lit(1, 1));
    EXPECT_EQ(over(2, 2, MK_CONTROL), DROPEFFECT(DROPEFFECT_COPY)) << "Ctrl copies";
    EXPECT_FALSE(lit(1, 1));
    EXPECT_TRUE(lit(2, 2));
    // The flag is added to the present state, so the cell's other flags survive.
    grid.SetItemState(3, 3, grid.GetItemState(3, 3) | GVIS_READONLY);
    EXPECT_EQ(over(3, 3), DROPEFFECT(DROPEFFECT_NONE));
    EXPECT_TRUE(lit(2, 2)) << "over a read-only cell the last cell keeps its highlight";
    EXPECT_EQ(over(0, 2), DROPEFFECT(DROPEFFECT_NONE)) << "a heading";
    EXPECT_FALSE(lit(2, 2)) << "outside the body the highlight goes";

    // The heading has just cleared the highlight, so a body cell is dragged over again to give the
    // drop its target.
    over(1, 2);
    ASSERT_TRUE(grid.OnDrop(&data, DROPEFFECT_MOVE, centreOf(1, 2)));
    EXPECT_EQ(grid.GetItemText(1, 2), L"x") << "dropped on the last cell dragged over";
    EXPECT_FALSE(lit(1, 2));
    grid.EnableDragAndDrop(FALSE);
    // With drag and drop switched off, both handlers refuse the same data they accepted before.
    EXPECT_EQ(over(2, 2), DROPEFFECT(DROPEFFECT_NONE));
    EXPECT_FALSE(grid.OnDrop(&data, DROPEFFECT_MOVE, centreOf(2, 2)));
}
