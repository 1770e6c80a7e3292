#pragma once

#include "base/Export.h"
#include "platform/windows/Controls.h"

/// The notification code a splitter sends its owner (or parent) when it was moved.
inline constexpr UINT SplitterMoved = 1025;

/// What follows the header of a splitter notification: how far the bar moved along its axis.
struct VySplitterNotification {
    NMHDR header;
    int32_t distance; ///< pixels, positive to the right or downwards
};

/// A thin bar between two areas that the user drags within a range. When it is let go it moves itself and tells its
/// owner by how much, so that the owner can resize the areas.
class VY_API VySplitterControl : public CStatic {
public:
    enum Orientation : int { Horizontal = 9, Vertical = 10 };

    /// A bar 5 pixels thick, vertical when the rectangle is narrower than high. It cannot move until a range is set.
    bool create(DWORD style, const CRect& rect, CWnd* parent, unsigned id);
    void setRange(int minimum, int maximum);
    /// Around the centre (the bar's own centre when negative).
    void setRange(int before, int after, int centre);
    /// Moves the bar's centre line along its axis to the point, in the parent's client coordinates.
    void moveWindowTo(CPoint point);
    int getStyle() const { return m_orientation; }
    int setStyle(int orientation);
    int getRangeMinimum() const { return m_minimum; }
    int getRangeMaximum() const { return m_maximum; }

    static void changeWidth(CWnd* window, int amount, DWORD side);
    static void changeHeight(CWnd* window, int amount, DWORD side);
    static void changePos(CWnd* window, int dx, int dy);

    virtual void drawLine(CDC* dc, int x, int y);

    void OnPaint();
    void OnMouseMove(UINT keys, CPoint point);
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    void OnLButtonDown(UINT keys, CPoint point);
    void OnLButtonUp(UINT keys, CPoint point);
    void OnCaptureChanged(CWnd* window);

protected:
    /// Moves a bar that lies outside its range back to its nearest end, and tells the owner.
    void keepInRange();
    DECLARE_MESSAGE_MAP()

    int m_tracking = 0;
    int m_orientation = Horizontal;
    int m_minimum = -1;
    int m_maximum = -1;
    int m_lineX = 0;
    int m_lineY = 0;
    int m_startPosition = 0;

private:
    /// The bar's centre along its axis, in the parent's client coordinates.
    int centre() const;
    CWnd* target() const;
    void notify(int distance);
    void drawTrackingLines();
};
