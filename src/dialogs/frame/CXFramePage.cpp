#include "dialogs/frame/CXFramePage.h"

#include "dialogs/frame/CXFrameSheet.h"
#include "dialogs/frame/VyBitmapControl.h"
#include "host/services/Vy_Global.h"
#include "platform/core/Scoped.h"
#include "platform/gdi/CDC.h"

IMPLEMENT_DYNCREATE(CXFramePage, CXPropertyPage)

CXFramePage::CXFramePage(int templateId) : CXPropertyPage(templateId) {}

CXFramePage::CXFramePage() {}

CXFramePage::~CXFramePage() = default;

void CXFramePage::pageBitmaps() {}

void CXFramePage::pageAction(int, int) {}

void CXFramePage::monitorSelected(int, int, int) {}

void CXFramePage::updateMonitor(bool) {}

#define VY_USER_EVENT(n)                                                                                               \
    LRESULT CXFramePage::OnUserEvent##n(WPARAM, LPARAM) {                                                              \
        return 0;                                                                                                      \
    }
VY_USER_EVENT(1)
VY_USER_EVENT(2)
VY_USER_EVENT(3)
VY_USER_EVENT(4)
VY_USER_EVENT(5)
VY_USER_EVENT(6)
VY_USER_EVENT(7)
VY_USER_EVENT(8)
VY_USER_EVENT(9)
VY_USER_EVENT(10)
#undef VY_USER_EVENT

CXFrameSheet* CXFramePage::getFrame() const {
    return dynamicDowncast<CXFrameSheet>(getSheet());
}

void CXFramePage::updateExtensions() {
    CXFrameSheet* sheet = getFrame();
    if (!sheet)
        return;
    sheet->getExtensionSelection();
    pageBitmaps();
    sheet->updateExtensions();
}

bool CXFramePage::getBlockUpdateAction() const {
    const CXFrameSheet* sheet = getFrame();
    return sheet && sheet->getBlockUpdateAction();
}

void CXFramePage::setBlockUpdateAction(bool block) {
    if (CXFrameSheet* sheet = getFrame())
        sheet->setBlockUpdateAction(block);
}

bool CXFramePage::setParameter(int id, int value) {
    return setParameters(id, 0.0, value, CString());
}

bool CXFramePage::setParameter(int id, double value) {
    return setParameters(id, value, 0, CString());
}

bool CXFramePage::setParameter(int id, const wchar_t* text) {
    return setParameters(id, 0.0, 0, CString(text ? text : L""));
}

bool CXFramePage::setParameters(int id, double number, int value, const CString& text) {
    CXFrameSheet* sheet = getFrame();
    if (!sheet || sheet->getReentranceBlocker())
        return false;
    bool changed = false;
    sheet->setReentranceBlocker(true);
    changed = sheet->setParameters(id, number, value, text);
    sheet->setReentranceBlocker(false);
    if (changed) {
        sheet->setDataChanged(true);
        sheet->updateDialogContent();
        sheet->setConnectionNeedsUpdateFlag();
    }
    return changed;
}

bool CXFramePage::setAllParameter() {
    CXFrameSheet* sheet = getFrame();
    return sheet && sheet->setAllParameter();
}

void CXFramePage::createMonitorBitmap(int width, int height, int x, int y, int paintArea) {
    m_monitorBitmap.reset();
    auto control =
        std::make_unique<VyBitmapControl>(this, FirstPanelBitmap, CString(), width, height, 0, true, true, 0);
    CRect page;
    GetWindowRect(page);
    int w = 0;
    int h = 0;
    control->getSize(page.Height(), w, h);
    CRect rect(page.left + x, page.top + y, page.left + x + w, page.top + y + h);
    ScreenToClient(rect);
    control->create(rect);
    VyMonitorControl* monitor = control->getMonitor();
    monitor->setPaintArea(paintArea);
    monitor->selectHighlightSymbol(0, 0);
    monitor->refresh();
    m_monitorBitmap = std::move(control);
    updateMonitor(true);
}

void CXFramePage::OnPaint() {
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
    ON_MESSAGE(WM_USER + 201, &CXFramePage::OnUserEvent1)
    ON_MESSAGE(WM_USER + 202, &CXFramePage::OnUserEvent2)
    ON_MESSAGE(WM_USER + 203, &CXFramePage::OnUserEvent3)
    ON_MESSAGE(WM_USER + 204, &CXFramePage::OnUserEvent4)
    ON_MESSAGE(WM_USER + 205, &CXFramePage::OnUserEvent5)
    ON_MESSAGE(WM_USER + 206, &CXFramePage::OnUserEvent6)
    ON_MESSAGE(WM_USER + 207, &CXFramePage::OnUserEvent7)
    ON_MESSAGE(WM_USER + 208, &CXFramePage::OnUserEvent8)
    ON_MESSAGE(WM_USER + 209, &CXFramePage::OnUserEvent9)
    ON_MESSAGE(WM_USER + 210, &CXFramePage::OnUserEvent10)
    ON_MESSAGE(WM_HOTCONTROL_FOCUS, &CXFramePage::OnWbUserMode)
    ON_MESSAGE(WM_HOTCONTROL_ACTION, &CXFramePage::OnWbPickEdit)
    ON_WM_CTLCOLOR()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CXFramePage::initExtensions() {
    m_hotControls.initAll();
}

LRESULT CXFramePage::OnWbUserMode(WPARAM wParam, LPARAM lParam) {
    if (wParam == 0)
        return 0;
    pageAction(LOWORD(lParam), HIWORD(lParam));
    if (auto* frame = getFrame())
        frame->frameAction(LOWORD(lParam), HIWORD(lParam));
    return 0;
}

LRESULT CXFramePage::OnWbPickEdit(WPARAM wParam, LPARAM) {
    auto* frame = getFrame();
    if (!frame)
        return 0;
    return m_hotControls.pickEdit(wParam, {frame, frame->isModal(), [frame](bool visible) { frame->show(visible); }});
}

HBRUSH CXFramePage::OnCtlColor(CDC* dc, CWnd* window, UINT kind) {
    if (HBRUSH brush = m_hotControls.controlColour(dc, window, kind))
        return brush;
    return CXPropertyPage::OnCtlColor(dc, window, kind);
}
