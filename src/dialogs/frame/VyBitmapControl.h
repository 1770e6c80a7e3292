#pragma once

#include "base/Export.h"
#include "dialogs/monitor/VyMonitorControl.h"
#include "host/list/VyListElement.h"
#include "platform/windows/Controls.h"

#include <memory>

/// One picture of a side panel: a static window as its place, a bitmap read from a file and a monitor that paints
/// the bitmap as its background with any schematic on top. Without a parent it only loads the bitmap.
class VY_API VyBitmapControl : public RizuriDA::VyListElement {
    VY_ELEMENT_CLASS(VyBitmapControl)

    VyBitmapControl(CWnd* parent, int controlId, CString file, int fixedWidth, int fixedHeight, double ratio,
                    bool transparent, bool framed, int index);
    VyBitmapControl(CString file, int fixedWidth, int fixedHeight);
    ~VyBitmapControl() override;
    VyBitmapControl(const VyBitmapControl&) = delete;
    VyBitmapControl& operator=(const VyBitmapControl&) = delete;

    /// Fields only: not the window, the bitmap or the monitor.
    void copyFrom(const RizuriDA::VyListElement* other) override;
    /// The same control id or, failing that, the same index.
    bool isEqualTo(const RizuriDA::VyListElement* other) const override;

    /// Reads a .bmp file; any other file leaves the control without a bitmap. False then.
    bool loadBitmap(const CString& file);
    /// Takes a picture made in memory in place of one read from a file; null leaves the control without one.
    void setBitmap(std::unique_ptr<CBitmap> bitmap);
    /// The size of the picture when `available` pixels of height are free for it.
    void getSize(int available, int& width, int& height) const;
    /// The window's rectangle in screen coordinates; false without a window.
    bool getSize(CRect& rect) const;
    /// Makes the window at `rect` (the parent's client coordinates) and binds the monitor to it.
    void create(CRect rect);
    void destroy();
    void draw(CPaintDC& dc);
    bool hitTest(CPoint point, int& objectId, int& symbolId) const;
    CBitmap* getBitmap() const { return m_bitmap.get(); }
    VyMonitorControl* getMonitor() { return &m_monitor; }
    CStatic* getWindow() const { return m_window.get(); }

    CWnd* parent;
    int controlId;
    CString file;
    bool transparent;
    bool framed;
    int fixedWidth;
    int fixedHeight;
    double ratio;
    int index;

private:
    VyMonitorControl m_monitor;
    std::unique_ptr<CStatic> m_window;
    std::unique_ptr<CBitmap> m_bitmap;
    double m_widthToHeight = 1.0;
    double m_heightToWidth = 1.0;
};
