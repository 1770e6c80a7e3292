// The title tip over a cell whose text does not fit, and its auto-hide worker.

#include "grid/TitleTip.h"
#include "tests/grid/GridFixture.h"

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
