/*
 * Shows a popup with a hidden child item, links the monitor to that item and hands each WM_PAINT
 * on to the monitor while counting it.
 */
#include "tests/dialogs/monitor/MonitorWindow.h"

#include <gtest/gtest.h>

BEGIN_MESSAGE_MAP(MonitorWindow, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

MonitorWindow::MonitorWindow(CRect itemRect) {
    const wchar_t* const windowClass =
        AfxRegisterWndClass(0, LoadCursorW(nullptr, IDC_ARROW), static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    EXPECT_TRUE(CreateEx(0, windowClass, L"Monitor", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
    // Hidden, so that it does not paint over what the monitor draws into its rectangle.
    EXPECT_TRUE(m_item.CreateEx(0, L"STATIC", L"", WS_CHILD, itemRect, this, MonitorItemId));
    monitor.linkTo(this, MonitorItemId);
    pumpWaitingMessages();
}

MonitorWindow::~MonitorWindow() {
    m_item.DestroyWindow();
    DestroyWindow();
}

void MonitorWindow::paint() {
    // RDW_UPDATENOW has WM_PAINT handled before the call returns, so a pixel read afterwards shows
    // the new drawing.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void MonitorWindow::OnPaint() {
    ++paints;
    monitor.draw();
}
