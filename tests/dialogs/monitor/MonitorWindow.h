#pragma once
// A window that holds a monitor over a hidden placeholder item, as a dialog of the application would.

#include "dialogs/monitor/VyMonitorControl.h"
#include "platform/windows/CWnd.h"
#include "tests/support/Windows.h"

inline constexpr int MonitorItemId = 100;

class MonitorWindow : public CWnd {
public:
    /// The item's rectangle in the window's client area; the window itself is 300 x 300 at the screen's corner.
    explicit MonitorWindow(CRect itemRect = {20, 20, 220, 220});
    ~MonitorWindow() override;

    /// Paints at once and answers the colour of a client pixel.
    void paint();
    COLORREF at(int x, int y) const { return pixelAt(m_hWnd, x, y); }

    VyMonitorControl monitor;
    int paints = 0;

    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CWnd m_item;
};

/// The parent's own background, which shows where the monitor leaves the item unpainted.
inline constexpr COLORREF ParentBackground = RGB(128, 128, 128);
