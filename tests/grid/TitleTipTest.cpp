// The title tip over a cell whose text does not fit, and its auto-hide worker.

#include "grid/TitleTip.h"
#include "tests/grid/GridFixture.h"
#include "tests/support/Input.h"

TEST_F(GridTest, TitleTipShowsTheWholeTextAndHidesItselfLater) {
    grid.SetRowCount(2);
    grid.SetColumnCount(2);
    grid.SetColumnWidth(1, 30);
    grid.SetItemText(1, 1, L"a text much wider than its cell");
    grid.SetFocus();
    const CPoint point = centreOf(1, 1);
    SendMessageW(grid.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    HWND tip = FindWindowW(L"ZTitleTip", nullptr);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(IsWindowVisible(tip));
    CRect shown, cell;
    GetWindowRect(tip, &shown);
    grid.GetCellRect(1, 1, &cell);
    EXPECT_GT(shown.Width(), cell.Width());
    for (const ULONGLONG until = GetTickCount64() + 3000; IsWindowVisible(tip) && GetTickCount64() < until;) {
        Sleep(20);
        pump();
    }
    EXPECT_FALSE(IsWindowVisible(tip)) << "hidden by its worker";
}

TEST(TitleTip, AWorkerOfADestroyedTipDoesNothing) {
    auto tip = std::make_unique<CTitleTip>();
    CWnd parent;
    parent.CreateEx(0, AfxRegisterWndClass(0), L"tip parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                    nullptr);
    parent.SetFocus();
    tip->SetParentWnd(&parent);
    tip->SetAutoHideDelay(50);
    tip->Show(CRect(0, 0, 5, 10), L"wide text", 0, nullptr, nullptr, CLR_DEFAULT, CLR_DEFAULT);
    EXPECT_TRUE(CTitleTip::isRegistered(tip.get()));
    const CTitleTip* gone = tip.get();
    tip.reset();
    EXPECT_FALSE(CTitleTip::isRegistered(gone)); // NOLINT(clang-analyzer-cplusplus.NewDelete): only its address
    Sleep(200);                                  // the worker wakes and finds nothing to hide
    parent.DestroyWindow();
}

TEST_F(GridTest, ClicksOnTheTitleTipReachTheCellBelow) {
    const ParkedCursor parked;
    grid.SetRowCount(3);
    grid.SetColumnCount(3);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.SetColumnWidth(1, 30);
    grid.SetItemText(2, 1, L"a text much wider than its cell");
    owner.SetForegroundWindow();
    grid.SetFocus();
    const CPoint point = centreOf(2, 1);
    const auto showTip = [&] {
        SendMessageW(grid.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        HWND tip = FindWindowW(L"ZTitleTip", nullptr);
        return tip && IsWindowVisible(tip) ? tip : nullptr;
    };

    HWND tip = showTip();
    ASSERT_NE(tip, nullptr);
    pressAt(grid.GetSafeHwnd(), point); // the tip lies over the cell and holds the mouse
    EXPECT_FALSE(IsWindowVisible(tip));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1)) << "the press went through to the grid";
    releaseButton();
    EXPECT_EQ(owner.only({GVN_CLICK}), (std::vector<Notice>{{GVN_CLICK, 2, 1}}));

    ASSERT_NE(showTip(), nullptr);
    clickAt(grid.GetSafeHwnd(), point); // soon after the first: the grid is told of a double click
    EXPECT_EQ(owner.only({GVN_DBLCLICK}), (std::vector<Notice>{{GVN_DBLCLICK, 2, 1}}));
}

TEST_F(GridTest, LeavingTheCellPassesTheMoveToTheWindowBelow) {
    const ParkedCursor parked;
    grid.SetRowCount(3);
    grid.SetColumnCount(3);
    grid.SetColumnWidth(-1, 30);
    grid.SetItemText(1, 1, L"a text much wider than its cell");
    grid.SetItemText(2, 2, L"another text much wider than its cell");
    owner.SetForegroundWindow();
    grid.SetFocus();
    const CPoint first = centreOf(1, 1);
    SendMessageW(grid.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(first.x, first.y));
    HWND tip = FindWindowW(L"ZTitleTip", nullptr);
    ASSERT_TRUE(tip && IsWindowVisible(tip));
    CRect shown, cell;
    GetWindowRect(tip, &shown);
    grid.GetCellRect(1, 1, &cell);
    grid.ClientToScreen(&cell);
    EXPECT_EQ(shown.left, cell.left) << "over the text's own place";

    // The real pointer goes to another cell: the tip, which holds the mouse, hides and hands the move to the grid,
    // which shows the tip of that cell.
    POINT second = centreOf(2, 2);
    grid.ClientToScreen(&second);
    SetCursorPos(second.x, second.y);
    pumpFor(50);
    ASSERT_TRUE(IsWindowVisible(tip));
    GetWindowRect(tip, &shown);
    grid.GetCellRect(2, 2, &cell);
    grid.ClientToScreen(&cell);
    EXPECT_EQ(shown.left, cell.left);
    EXPECT_EQ(shown.top, cell.top);
}
