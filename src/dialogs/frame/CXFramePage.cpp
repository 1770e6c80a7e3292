/*
 * Ties one page to the frame sheet that holds it. Parameter changes of every kind run through
 * setParameters into FrameProtocol, which gets the sheet found by getFrame, and the window
 * messages of the hot controls take a similar way. The page can also own one picture, which it
 * creates, paints and tests for clicks itself; a hit reaches the derived page through
 * monitorSelected.
 */
#include "dialogs/frame/CXFramePage.h"

#include "dialogs/frame/CXFrameSheet.h"
#include "dialogs/frame/FrameProtocol.h"
#include "dialogs/frame/VyBitmapControl.h"
#include "host/services/Vy_Global.h"
#include "platform/core/Scoped.h"
#include "platform/gdi/CDC.h"

IMPLEMENT_DYNCREATE(CXFramePage, CXPropertyPage)

CXFramePage::CXFramePage(int templateId) : CXPropertyPage(templateId) {}

// Creation through the runtime class, which DECLARE_DYNCREATE provides, needs a constructor
// without arguments.
CXFramePage::CXFramePage() {}

// Defined here because the header only declares VyBitmapControl, and the unique_ptr needs the
// complete type to delete the picture.
CXFramePage::~CXFramePage() = default;

// This and the next three are empty hooks; a derived page overrides those it needs.
void CXFramePage::pageBitmaps() {}

void CXFramePage::pageAction(int, int) {}

void CXFramePage::monitorSelected(int, int, int) {}

void CXFramePage::updateMonitor(bool) {}

VY_FRAME_USER_EVENT_HANDLERS(CXFramePage, )

CXFrameSheet* CXFramePage::getFrame() const {
    return dynamicDowncast<CXFrameSheet>(getSheet());
}

void CXFramePage::updateExtensions() {
    FrameProtocol::updatePageExtensions(*this);
}

bool CXFramePage::getBlockUpdateAction() const {
    return FrameProtocol::blockUpdateAction(getFrame());
}

void CXFramePage::setBlockUpdateAction(bool block) {
    FrameProtocol::setBlockUpdateAction(getFrame(), block);
}

bool CXFramePage::setParameter(int id, int value) {
    return setParameters(id, 0.0, value, CString());
}

bool CXFramePage::setParameter(int id, double value) {
    return setParameters(id, value, 0, CString());
}

bool CXFramePage::setParameter(int id, const wchar_t* text) {
    // A null text is passed on as an empty one.
    return setParameters(id, 0.0, 0, CString(text ? text : L""));
}

// The overloads of setParameter end here with the unused values zero or empty: setParameter(7,
// 2.5) arrives as number 2.5, value 0 and no text.
bool CXFramePage::setParameters(int id, double number, int value, const CString& text) {
    return FrameProtocol::applyPageParameter(getFrame(), id, number, value, text);
}

bool CXFramePage::setAllParameter() {
    return FrameProtocol::applyAllParameters(getFrame());
}

void CXFramePage::createMonitorBitmap(int width, int height, int x, int y, int paintArea) {
    // The old picture goes first, and the member stays null until the new one is complete, so a
    // paint or click in between finds no picture.
    m_monitorBitmap.reset();
    auto control =
        std::make_unique<VyBitmapControl>(this, FirstPanelBitmap, CString(), width, height, 0, true, true, 0);
    CRect page;
    GetWindowRect(page);
    int w = 0;
    int h = 0;
    control->getSize(page.Height(), w, h);
    // Computed on the screen and then converted. Example: a page at (300, 200) with x = 10, y = 20
    // and a picture of 120 x 400 gives (310, 220, 430, 620).
    CRect rect(page.left + x, page.top + y, page.left + x + w, page.top + y + h);
    ScreenToClient(rect);
    control->create(rect);
    VyMonitorControl* monitor = control->getMonitor();
    monitor->setPaintArea(paintArea);
    monitor->selectHighlightSymbol(0, 0);
    monitor->refresh();
    m_monitorBitmap = std::move(control);
    // Comes after the hand-over, so that an override can reach the new picture through
    // getMonitorBitmap.
    updateMonitor(true);
}

void CXFramePage::OnPaint() {
    // Constructed even without a picture: it validates the window's update region, and without
    // that WM_PAINT would keep coming.
    CPaintDC dc(this);
    if (m_monitorBitmap)
        m_monitorBitmap->draw(dc);
}

void CXFramePage::OnLButtonDown(UINT, CPoint point) {
    Default();
    int object = -1;
    int symbol = -1;
    if (GetSafeHwnd() && m_monitorBitmap && m_monitorBitmap->hitTest(point, object, symbol))
        monitorSelected(m_monitorBitmap->index, object, symbol);
}

BEGIN_MESSAGE_MAP(CXFramePage, CXPropertyPage)
    VY_FRAME_USER_EVENT_MESSAGES(CXFramePage)
    ON_MESSAGE(WM_HOTCONTROL_FOCUS, &CXFramePage::OnWbUserMode)
    ON_MESSAGE(WM_HOTCONTROL_ACTION, &CXFramePage::OnWbPickEdit)
    ON_MESSAGE(WM_HOTCONTROL_PARAMETER, &CXFramePage::OnWbParameterEdit)
    ON_WM_CTLCOLOR()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CXFramePage::initExtensions() {
    m_hotControls.initAll();
}

LRESULT CXFramePage::OnWbUserMode(WPARAM wParam, LPARAM lParam) {
    return FrameProtocol::pageUserMode(*this, wParam, lParam);
}

LRESULT CXFramePage::OnWbPickEdit(WPARAM wParam, LPARAM) {
    return FrameProtocol::pagePickEdit(*this, wParam);
}

HBRUSH CXFramePage::OnCtlColor(CDC* dc, CWnd* window, UINT kind) {
    // A brush from the hot controls wins; null leaves the colour to the base class.
    if (HBRUSH brush = m_hotControls.controlColour(dc, window, kind))
        return brush;
    return CXPropertyPage::OnCtlColor(dc, window, kind);
}
