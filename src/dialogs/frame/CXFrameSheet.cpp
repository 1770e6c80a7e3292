/*
 * Joins a property sheet with the frame and link extensions by passing the sheet's window events
 * on to them or to FrameProtocol. The configuration spans the sheet's life: preCreate loads it and
 * chooses the page, postCreate places the window, and preDestroy saves both while the window still
 * exists.
 */
#include "dialogs/frame/CXFrameSheet.h"

#include "base/Library.h"
#include "dialogs/CXPropertyPage.h"
#include "dialogs/DialogTools.h"
#include "dialogs/frame/FrameProtocol.h"
#include "host/services/Help.h"
#include "platform/gdi/CDC.h"

using namespace RizuriDA;

IMPLEMENT_DYNAMIC(CXFrameSheet, CXPropertySheet)

CXFrameSheet::CXFrameSheet() {
    FrameProtocol::linkMixins(*this);
}

CXFrameSheet::~CXFrameSheet() = default;

VY_FRAME_USER_EVENT_HANDLERS(CXFrameSheet, )
VY_FRAME_COMMAND_HANDLERS(CXFrameSheet)

void CXFrameSheet::selectFavorite() {
    loadFavorite();
}

void CXFrameSheet::editTemplates() {
    manageTemplates();
}

void CXFrameSheet::resetToFactory() {
    restoreFactory();
}

void CXFrameSheet::updateDialogContent() {
    updateDialog();
}

void CXFrameSheet::updateExtensions() {
    updateBitmapExtensions();
}

void CXFrameSheet::initExtensions() {
    FrameProtocol::initStrip(*this);
}

void CXFrameSheet::closeDialog(bool ok) {
    FrameProtocol::closeDialog(*this, ok);
}

void CXFrameSheet::show(bool visible) {
    // The frame's own parts are switched before the sheet itself.
    showAll(visible);
    CXPropertySheet::show(visible);
}

void CXFrameSheet::close() {
    // The parent is activated before the sheet is hidden; otherwise Windows would choose the next
    // active window itself, possibly one of another program.
    if (CWnd* parent = getParentWindow(); parent && parent->GetSafeHwnd())
        ::SetForegroundWindow(parent->GetSafeHwnd());
    ShowWindow(SW_HIDE);
}

void CXFrameSheet::open() {
    ShowWindow(SW_SHOW);
}

void CXFrameSheet::preCreate() {
    // Has to come first, as it loads the configuration that holds the stored page.
    askBeforeCreation();
    // A stored page that the sheet does not have is ignored.
    SetActivePage(m_configuration.extra);
}

void CXFrameSheet::postCreate() {
    placeWindow();
}

void CXFrameSheet::preDestroy() {
    // Must be set before saveConfiguration, which writes `m_configuration` out.
    m_configuration.extra = getActivePage();
    saveConfiguration();
}

void CXFrameSheet::frameExtension(CRect& frame, CRect& page) {
    if (CTabCtrl* tabs = GetTabControl(); tabs && tabs->GetSafeHwnd())
        tabs->GetWindowRect(frame);
    if (CPropertyPage* active = GetActivePage(); active && active->GetSafeHwnd())
        active->GetWindowRect(page);
    // Leaves the row of tabs out of the frame: with the tabs starting at 100 and the page at 130,
    // the frame starts at 128.
    frame.top = page.top - 2;
}

BOOL CXFrameSheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The base class sees only the commands that the protocol did not take.
    return FrameProtocol::command(*this, wParam, lParam) || CXPropertySheet::OnCommand(wParam, lParam);
}

LRESULT CXFrameSheet::OnHostKeepFocus(WPARAM, LPARAM) {
    return getKeepFocus();
}

void CXFrameSheet::OnSysCommand(UINT command, LPARAM lParam) {
    // A refused close ends here, so the default handling never gets to close the window.
    if (FrameProtocol::refusesClose(*this, command))
        return;
    CXPropertySheet::OnSysCommand(command, lParam);
}

void CXFrameSheet::OnActivate(UINT state, CWnd*, bool) {
    Default();
    FrameProtocol::activated(*this, state);
}

// The timer id is not looked at: every timer of this window drives the rolling.
void CXFrameSheet::OnTimer(UINT_PTR) {
    onRollUpTimer();
}

void CXFrameSheet::OnPaint() {
    FrameProtocol::paint(*this);
}

void CXFrameSheet::OnLButtonDown(UINT, CPoint point) {
    // The standard handling comes first, then the frame looks for a hit at the point.
    Default();
    mouseSelected(point);
}

BEGIN_MESSAGE_MAP(CXFrameSheet, CXPropertySheet)
    VY_FRAME_MESSAGES(CXFrameSheet)
    ON_MESSAGE(DialogTools::HostKeepFocusMessage, &CXFrameSheet::OnHostKeepFocus)
END_MESSAGE_MAP()

void destroyFrameSheet(CXFrameSheet*& frame) {
    FrameProtocol::destroy(frame);
}

void closeFrameSheet(CXFrameSheet*& frame, Nalu::DialogCloseAction action) {
    FrameProtocol::close(frame, action);
}
