// The side panel of pictures to the right of the frame, and the preview drawn from a geometry.

#include "dialogs/frame/CXFrameExtension.h"
#include "dialogs/frame/VyBitmapControl.h"
#include "host/geometry/Vy_Geo.h"
#include "host/services/HostFrame.h"
#include "host/services/Texts.h"
#include "host/services/Vy_Global.h"

#include <algorithm>
#include <map>

using namespace RizuriDA;

namespace {

// The trace level is compared for equality, so a debug level above 3 prints no more than one below
// it.
enum : int { TraceLevel = 3, BitmapHiddenTip = 7008, BitmapShownTip = 7009 };
/// Room between the frame and the panel and between two pictures.
constexpr int PanelSpacing = 5;

// The result is in screen coordinates, as the panel code needs for resizing the linked window.
CRect windowRect(const CWnd& window) {
    CRect rect;
    window.GetWindowRect(rect);
    return rect;
}

// The format must hold exactly one wide %s, which receives the file name.
void trace(const wchar_t* format, const CString& file) {
    if (_VyGlobal->getDebugLevel() == TraceLevel)
        vyCAL_printf(format, file.GetString());
}

} // namespace

void CXFrameExtension::frameBitmaps() {}

// Receives what mouseSelected found: the picture's index, then the object and symbol that its hit
// test reported.
void CXFrameExtension::monitorSelected(int, int, int) {}

void CXFrameExtension::monitorUpdate() {}

// The picture count before the append serves as index and as offset of the control id, so the
// third picture gets index 2 and id 1046. Ids up to 1053 lie below FirstUserButton, which leaves
// room for indexes 0 to 9. Nothing appears until showBitmaps builds the panel.
int CXFrameExtension::addBitmap(const CString& file, int width, int height, double ratio) {
    trace(L"\nLoad Graphicsbitmap %s \n", file);
    const int n = m_panelBitmaps.getElements();
    m_panelBitmaps.append(std::make_unique<VyBitmapControl>(m_window, FirstPanelBitmap + n, file, width, height, ratio,
                                                            m_transparent, m_framed, n));
    return n;
}

void CXFrameExtension::showBitmap(const CString& file, int width, int height, double ratio, const wchar_t* format) {
    trace(format, file);
    // The controls must be destroyed while the list still holds them, since destroyBitmaps walks
    // the list and also takes the panel's width back from the window.
    destroyBitmaps();
    m_panelBitmaps.clear(true);
    m_panelBitmaps.append(std::make_unique<VyBitmapControl>(m_window, FirstPanelBitmap, file, width, height, ratio,
                                                            m_transparent, m_framed, 0));
    // Builds nothing while the panel is switched off; the picture then waits in the list until
    // bitmapSelected shows it.
    createBitmaps();
}

// A width or height of 0 stands for a side the caller did not give; the ratio goes along for the
// control to work with.
int CXFrameExtension::addFullSizedBitmap(CString file, double ratio) {
    return addBitmap(file, 0, 0, ratio);
}

int CXFrameExtension::addXSizedBitmap(CString file, int width, double ratio) {
    return addBitmap(file, width, 0, ratio);
}

int CXFrameExtension::addYSizedBitmap(CString file, int height, double ratio) {
    return addBitmap(file, 0, height, ratio);
}

// With both sides given there is no ratio to apply, so 0 is passed.
int CXFrameExtension::addXYSizedBitmap(CString file, int width, int height) {
    return addBitmap(file, width, height, 0);
}

void CXFrameExtension::showFullSizedBitmap(CString file, double ratio) {
    showBitmap(file, 0, 0, ratio, L"\nLoad Graphicsbitmap %s \n");
}

void CXFrameExtension::showXSizedBitmap(CString file, int width, double ratio) {
    showBitmap(file, width, 0, ratio, L"\nLoad Graphicsbitmap %s \n");
}

void CXFrameExtension::showYSizedBitmap(CString file, int height, double ratio) {
    showBitmap(file, 0, height, ratio, L"\nLoad Graphicsbitmap %s \n");
}

void CXFrameExtension::showXYSizedBitmap(CString file, int width, int height) {
    showBitmap(file, width, height, 0, L"\nLoad Graphicsbitmap %s \n");
}

void CXFrameExtension::showFullSizedDwgPreviewBitmap(CString file, double ratio) {
    showBitmap(file, 0, 0, ratio, L"\nLoad Dwg Previewbitmap %s \n");
}

// Reuses the rectangle of the built control and leaves the panel width and the other pictures as
// they are. An unknown index, or a control that reports no size, changes nothing.
void CXFrameExtension::changeBitmap(int index, CString file) {
    VyBitmapControl* control = getBitmapControl(index);
    CRect rect;
    if (!m_window || !control || !control->getSize(rect))
        return;
    m_window->ScreenToClient(rect);
    // The control is created anew only once the file has loaded.
    if (control->loadBitmap(file))
        control->create(rect);
}

void CXFrameExtension::clearBitmaps() {
    destroyBitmaps();
    m_panelBitmaps.clear(true);
}

void CXFrameExtension::showBitmaps() {
    createBitmaps();
}

// Searches by the index stored in the control, not by list position, and answers null when no
// picture carries it.
VyBitmapControl* CXFrameExtension::getBitmapControl(int index) const {
    for (VyBitmapControl* control : m_panelBitmaps.all<VyBitmapControl>()) {
        if (control->index == index)
            return control;
    }
    return nullptr;
}

VyBitmapControl* CXFrameExtension::getFirstBitmapControl() const {
    return VyBitmapControl::cast(m_panelBitmaps.getFirstElement());
}

VyMonitorControl* CXFrameExtension::getMonitorControl(int index) const {
    VyBitmapControl* control = getBitmapControl(index);
    return control ? control->getMonitor() : nullptr;
}

// Stacks the pictures from top to bottom at the right of the frame and widens the window to hold
// them. It can be called repeatedly, because it first undoes the previous panel.
void CXFrameExtension::createBitmaps() {
    destroyBitmaps();
    if (!m_window || !(m_bitmapsAlwaysShown || m_configuration.bitmapPanelShown))
        return;
    const int count = m_panelBitmaps.getElements();
    if (count == 0)
        return;
    // Measured after destroyBitmaps, so the old panel's width is not counted again.
    CRect window = windowRect(*m_window);
    CRect frame, page;
    frameExtension(frame, page);
    // The gaps are taken off before the height is shared: three pictures beside a frame 310 high
    // get (310 - 10) / 3 = 100 each.
    const int available = count == 1 ? frame.Height() : (frame.Height() - PanelSpacing * (count - 1)) / count;
    CRect previous;
    bool first = true;
    int widest = 0;
    for (VyBitmapControl* control : m_panelBitmaps.all<VyBitmapControl>()) {
        int w = 0;
        int h = 0;
        control->getSize(available, w, h);
        CRect rect;
        if (first) {
            // The frame's rectangle is in screen coordinates while child controls are placed in
            // client coordinates, hence the conversion. Later pictures start from the previous
            // rectangle, which is already converted.
            rect = CRect(frame.right + PanelSpacing, frame.top, frame.right + PanelSpacing + w, frame.top + h);
            m_window->ScreenToClient(rect);
            first = false;
        } else {
            rect = CRect(previous.left, previous.bottom + PanelSpacing, previous.left + w,
                         previous.bottom + PanelSpacing + h);
        }
        // Includes the gap to the frame: pictures 200 and 150 wide give a panel width of 205.
        widest = std::max(widest, w + PanelSpacing);
        control->create(rect);
        previous = rect;
    }
    // Remembered so that destroyBitmaps can narrow the window by exactly the amount added here.
    m_panelWidth = widest;
    window.right += m_panelWidth;
    m_window->MoveWindow(window, true);
}

// Destroys the controls but keeps their entries in the list, so createBitmaps can build the same
// pictures again. The width is reset to 0 at the end, which keeps a second call from narrowing the
// window twice.
void CXFrameExtension::destroyBitmaps() {
    if (!m_window)
        return;
    for (VyBitmapControl* control : m_panelBitmaps.all<VyBitmapControl>())
        control->destroy();
    if (m_panelWidth != 0 && m_window->GetSafeHwnd()) {
        CRect window = windowRect(*m_window);
        window.right -= m_panelWidth;
        m_window->MoveWindow(window, true);
    }
    m_panelWidth = 0;
}

void CXFrameExtension::draw(CPaintDC& dc) {
    for (VyBitmapControl* control : m_panelBitmaps.all<VyBitmapControl>())
        control->draw(dc);
}

// Toggles the panel and answers true when it was switched off, false when it was switched on or no
// window is linked.
bool CXFrameExtension::bitmapSelected() {
    if (!m_window)
        return false;
    if (m_configuration.bitmapPanelShown) {
        destroyBitmaps();
        if (m_bitmapButton.GetSafeHwnd())
            m_bitmapButton.SetIcon(m_bitmapHiddenIcon);
        toolTip(static_cast<unsigned>(FrameBitmapButton), resourceFileDllString(BitmapHiddenTip));
        m_configuration.bitmapPanelShown = false;
        return true;
    }
    if (m_bitmapButton.GetSafeHwnd())
        m_bitmapButton.SetIcon(m_bitmapShownIcon);
    toolTip(static_cast<unsigned>(FrameBitmapButton), resourceFileDllString(BitmapShownTip));
    // Must be set before createBitmaps, which tests it and would otherwise build nothing.
    m_configuration.bitmapPanelShown = true;
    createBitmaps();
    // A newly built monitor at index 0 gives the frame a chance to fill it.
    if (getMonitorControl(0))
        monitorUpdate();
    return false;
}

// Picks the icon from two facts, whether the panel is shown and whether the list is empty. In the
// hidden state a disabled button keeps its icon.
void CXFrameExtension::updateBitmapExtensions() {
    if (m_bitmapsAlwaysShown || !m_bitmapButton.GetSafeHwnd())
        return;
    const bool empty = m_panelBitmaps.getElements() == 0;
    if (m_configuration.bitmapPanelShown)
        m_bitmapButton.SetIcon(empty ? m_noBitmapsShownIcon : m_bitmapShownIcon);
    else if (m_bitmapButton.IsWindowEnabled())
        m_bitmapButton.SetIcon(empty ? m_noBitmapsHiddenIcon : m_bitmapHiddenIcon);
}

// The first picture in list order that reports a hit gets the click, and the search ends there.
void CXFrameExtension::mouseSelected(CPoint point) {
    if (!m_window)
        return;
    for (VyBitmapControl* control : m_panelBitmaps.all<VyBitmapControl>()) {
        int object = -1;
        int symbol = -1;
        if (control->hitTest(point, object, symbol)) {
            monitorSelected(control->index, object, symbol);
            return;
        }
    }
}

void CXFrameExtension::drawGeo(Vy_Geo* geometry, VyMonitorControl* monitor) {
    if (!geometry || !monitor)
        return;
    // One object for each colour, numbered in the order in which the colours first appear.
    std::map<int16_t, int> objectOf;
    std::vector<int16_t> colours;
    const auto note = [&](int16_t colour) {
        // The insertion succeeds only for a colour not seen before, so lines coloured 1, 3, 1 and
        // an arc coloured 2 give the list 1, 3, 2.
        if (objectOf.emplace(colour, static_cast<int>(colours.size())).second)
            colours.push_back(colour);
    };
    for (const Vy_Geo::Line& line : geometry->lines())
        note(line.colour);
    for (const Vy_Geo::Arc& arc : geometry->arcs())
        note(arc.colour);
    for (const Vy_Geo::Circle& circle : geometry->circles())
        note(circle.colour);

    VyCALGePoint2d minimum, maximum;
    geometry->extents(minimum, maximum);
    // Extents of (10, 20) to (30, 60) move the geometry by (-20, -40). The differences used below
    // stay valid, as a move does not change the size.
    geometry->move(-(minimum.x + maximum.x) / 2, -(minimum.y + maximum.y) / 2, 0);
    // Half the longer side plus a margin of 4 percent: for a longer side of 40 this is 20.8, where
    // the geometry reaches 20 from the origin.
    const double s = 0.52 * std::max(maximum.x - minimum.x, maximum.y - minimum.y);

    monitor->clear();
    for (size_t i = 0; i < colours.size(); ++i) {
        const int id = static_cast<int>(i);
        const int16_t colour = colours[i];
        // Every colour gets the same square around the origin, whatever part of the drawing it
        // covers, so the objects share one frame of reference.
        monitor->addObject(id, VyCALGePoint2d(-s, -s), VyCALGePoint2d(s, s), colour, 0, 1);
        int line = 0;
        for (const Vy_Geo::Line& l : geometry->lines()) {
            if (l.colour == colour)
                monitor->addLine(id, line++, l.start, l.end);
        }
        int arc = 0;
        for (const Vy_Geo::Arc& a : geometry->arcs()) {
            if (a.colour != colour)
                continue;
            // Arcs with a negative orientation have their ends swapped, so that all are handed
            // over in the same sense of rotation.
            const bool reversed = a.orientation < 0;
            monitor->addArc(id, arc++, reversed ? a.end : a.start, a.centre, reversed ? a.start : a.end);
        }
        for (const Vy_Geo::Circle& c : geometry->circles()) {
            if (c.colour != colour)
                continue;
            // A circle has no distinct start and end, so it becomes two half arcs between its
            // leftmost and rightmost points. They continue the arc numbering: after arcs 0 and 1,
            // the first circle takes 2 and 3.
            const VyCALGePoint2d left(c.centre.x - c.radius, c.centre.y);
            const VyCALGePoint2d right(c.centre.x + c.radius, c.centre.y);
            monitor->addArc(id, arc++, left, c.centre, right);
            monitor->addArc(id, arc++, right, c.centre, left);
        }
    }
}
