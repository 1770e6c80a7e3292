#include "dialogs/controls/VySplitterControl.h"

namespace {

constexpr int Thickness = 5;
constexpr COLORREF TrackingColour = RGB(200, 200, 200);
constexpr COLORREF BarColour = RGB(200, 220, 220);

HCURSOR& eastWestCursor() {
    static HCURSOR cursor = nullptr;
    return cursor;
}

HCURSOR& northSouthCursor() {
    static HCURSOR cursor = nullptr;
    return cursor;
}

bool hasValidParent(CWnd* window) {
    return window && window->m_hWnd && ::GetParent(window->m_hWnd) && ::IsWindow(::GetParent(window->m_hWnd));
}

CRect rectInParent(CWnd& window) {
    CRect rect;
    window.GetWindowRect(&rect);
    CWnd::FromHandle(::GetParent(window.m_hWnd))->ScreenToClient(&rect);
    return rect;
}

} // namespace

bool VySplitterControl::create(DWORD style, const CRect& rect, CWnd* parent, unsigned id) {
    m_orientation = rect.Width() < rect.Height() ? Vertical : Horizontal;
    CRect bar = rect;
    if (m_orientation == Horizontal)
        bar.bottom = bar.top + Thickness;
    else
        bar.right = bar.left + Thickness;
    const bool created = CStatic::Create(L"", style | SS_NOTIFY, bar, parent, id);
    if (!eastWestCursor())
        eastWestCursor() = LoadCursorW(nullptr, IDC_SIZEWE);
    if (!northSouthCursor())
        northSouthCursor() = LoadCursorW(nullptr, IDC_SIZENS);
    setRange(0, 0, -1);
    return created;
}

int VySplitterControl::centre() const {
    if (!m_hWnd || !::GetParent(m_hWnd))
        return 0;
    const CRect rect = rectInParent(*const_cast<VySplitterControl*>(this));
    return m_orientation == Vertical ? rect.left + (rect.right - rect.left) / 2
                                     : rect.top + (rect.bottom - rect.top) / 2;
}

void VySplitterControl::setRange(int minimum, int maximum) {
    if (minimum >= 0)
        m_minimum = minimum;
    if (maximum >= 0 && maximum > m_minimum)
        m_maximum = maximum;
    if (m_minimum >= m_maximum)
        m_maximum = m_minimum + 5;
}

void VySplitterControl::setRange(int before, int after, int centreLine) {
    const int middle = centreLine < 0 ? centre() : centreLine;
    m_minimum = middle - before;
    m_maximum = middle + after;
}

int VySplitterControl::setStyle(int orientation) {
    return std::exchange(m_orientation, orientation);
}

void VySplitterControl::moveWindowTo(CPoint point) {
    if (!hasValidParent(this))
        return;
    CRect rect = rectInParent(*this);
    if (m_orientation == Vertical)
        rect.OffsetRect(point.x - (rect.left + rect.Width() / 2), 0);
    else
        rect.OffsetRect(0, point.y - (rect.top + rect.Height() / 2));
    MoveWindow(&rect, true);
}

void VySplitterControl::changeWidth(CWnd* window, int amount, DWORD side) {
    if (!hasValidParent(window))
        return;
    CRect rect = rectInParent(*window);
    if (side == 2)
        rect.right += amount;
    else if (side == 1)
        rect.left -= amount;
    else
        return;
    window->MoveWindow(&rect, true);
}

void VySplitterControl::changeHeight(CWnd* window, int amount, DWORD side) {
    if (!hasValidParent(window))
        return;
    CRect rect = rectInParent(*window);
    if (side == 4)
        rect.bottom += amount;
    else if (side == 3)
        rect.top -= amount;
    else
        return;
    window->MoveWindow(&rect, true);
}

void VySplitterControl::changePos(CWnd* window, int dx, int dy) {
    if (!hasValidParent(window))
        return;
    CRect rect = rectInParent(*window);
    rect.OffsetRect(-dx, dy);
    window->MoveWindow(&rect, true);
}

void VySplitterControl::drawLine(CDC* dc, int x, int y) {
    CRect bar;
    GetWindowRect(&bar);
    CPen pen(PS_SOLID, 1, TrackingColour);
    const SelectedObject chosen(*dc, pen);
    const int mode = dc->SetROP2(R2_NOTXORPEN);
    if (m_orientation == Vertical) {
        for (const int line : {x - 1, x + 1}) {
            dc->MoveTo(line, bar.top);
            dc->LineTo(line, bar.bottom);
        }
    } else {
        for (const int line : {y - 1, y + 1}) {
            dc->MoveTo(bar.left, line);
            dc->LineTo(bar.right, line);
        }
    }
    dc->SetROP2(mode);
}

void VySplitterControl::drawTrackingLines() {
    CClientDC screen(nullptr);
    drawLine(&screen, m_lineX, m_lineY);
}

CWnd* VySplitterControl::target() const {
    const HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    return CWnd::FromHandle(owner ? owner : ::GetParent(m_hWnd));
}

void VySplitterControl::notify(int distance) {
    CWnd* const owner = target();
    if (!owner || !owner->IsWindow())
        return;
    VySplitterNotification notification{{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), SplitterMoved}, distance};
    owner->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&notification));
}

void VySplitterControl::OnLButtonDown(UINT, CPoint) {
    Default();
    m_tracking = 1;
    SetCapture();
    CRect bar;
    GetWindowRect(&bar);
    m_lineX = bar.left + bar.Width() / 2;
    m_lineY = bar.top + bar.Height() / 2;
    m_startPosition = m_orientation == Vertical ? m_lineX : m_lineY;
    drawTrackingLines();
}

void VySplitterControl::OnMouseMove(UINT, CPoint point) {
    if (m_tracking) {
        drawTrackingLines();
        CWnd* const parent = GetParent();
        CPoint inParent = point;
        MapWindowPoints(parent, &inParent, 1);
        inParent.x =
            std::clamp(inParent.x, static_cast<LONG>(m_minimum), static_cast<LONG>(std::max(m_minimum, m_maximum)));
        inParent.y =
            std::clamp(inParent.y, static_cast<LONG>(m_minimum), static_cast<LONG>(std::max(m_minimum, m_maximum)));
        parent->ClientToScreen(&inParent);
        m_lineX = inParent.x;
        m_lineY = inParent.y;
        drawTrackingLines();
    }
    Default();
}

void VySplitterControl::OnCaptureChanged(CWnd* window) {
    // A capture taken away ends the tracking where it began: the line goes and nothing moves.
    if (m_tracking && (!window || window->m_hWnd != m_hWnd)) {
        drawTrackingLines();
        m_tracking = 0;
    }
    Default();
}

void VySplitterControl::OnLButtonUp(UINT, CPoint) {
    if (m_tracking) {
        drawTrackingLines();
        m_tracking = 0;
        CWnd* const owner = target();
        if (owner && owner->IsWindow()) {
            CPoint line(m_lineX, m_lineY);
            owner->ScreenToClient(&line);
            moveWindowTo(line);
            notify((m_orientation == Vertical ? m_lineX : m_lineY) - m_startPosition);
        }
    }
    Default();
    ReleaseCapture();
}

BOOL VySplitterControl::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
    if (hitTest != HTCLIENT)
        return CStatic::OnSetCursor(window, hitTest, message);
    ::SetCursor(m_orientation == Vertical ? eastWestCursor() : northSouthCursor());
    return TRUE;
}

void VySplitterControl::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.Draw3dRect(&client, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    client.DeflateRect(1, 1);
    CPen pen(PS_SOLID, 1, TrackingColour);
    CBrush fill(BarColour);
    const SelectedObject chosenPen(dc, pen);
    const SelectedObject chosenBrush(dc, fill);
    dc.Rectangle(&client);
}

void VySplitterControl::keepInRange() {
    const int current = centre();
    const int clamped = std::max(current, m_minimum);
    int target = 0;
    int distance = 0;
    if (clamped > m_maximum) {
        target = m_maximum;
        distance = m_maximum - clamped;
    } else if (current < m_minimum) {
        target = m_minimum;
        distance = m_minimum - current;
    } else {
        return;
    }
    CWnd* const owner = this->target();
    if (!owner || !owner->IsWindow())
        return;
    CRect rect = rectInParent(*this);
    moveWindowTo(m_orientation == Vertical ? CPoint(target, rect.CenterPoint().y)
                                           : CPoint(rect.CenterPoint().x, target));
    notify(distance);
}

BEGIN_MESSAGE_MAP(VySplitterControl, CStatic)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()
