/*
 * Joins a dialog with its frame and logical-link extensions by routing window messages and public
 * calls to them. Much of the work goes to FrameProtocol or to functions of the extensions, and
 * CXDialog gets what they leave over, as in OnCommand and OnCtlColor. The reentrance blocker makes
 * OnOK and OnCancel drop their request. Showing and hiding also informs the roll-up logic, whose
 * timer arrives in OnTimer.
 */
#include "dialogs/frame/CXFrameDialog.h"

#include "dialogs/frame/FrameCalculator.h"
#include "dialogs/frame/FrameProtocol.h"
#include "host/services/Help.h"
#include "host/services/HostFrame.h"
#include "host/services/Vy_Global.h"
#include "platform/gdi/CDC.h"

using namespace RizuriDA;

IMPLEMENT_DYNAMIC(CXFrameDialog, CXDialog)

CXFrameDialog::CXFrameDialog(int templateId) : CXDialog(templateId, CString()) {
    linkMixins();
}

CXFrameDialog::CXFrameDialog(int templateId, CString title) : CXDialog(templateId, std::move(title)) {
    linkMixins();
}

CXFrameDialog::CXFrameDialog() {
    linkMixins();
}

CXFrameDialog::~CXFrameDialog() = default;

void CXFrameDialog::linkMixins() {
    FrameProtocol::linkMixins(*this);
}

VY_FRAME_USER_EVENT_HANDLERS(CXFrameDialog, vyCAL_printf(L"\n OnUserEvent should be overriden \n"))
VY_FRAME_COMMAND_HANDLERS(CXFrameDialog)

void CXFrameDialog::selectFavorite() {
    loadFavorite();
}

void CXFrameDialog::editTemplates() {
    manageTemplates();
}

void CXFrameDialog::resetToFactory() {
    restoreFactory();
}

void CXFrameDialog::updateDialogContent() {
    updateDialog();
}

void CXFrameDialog::updateExtensions() {
    updateBitmapExtensions();
}

void CXFrameDialog::initExtensions() {
    FrameProtocol::initStrip(*this);
    m_hotControls.initAll();
}

void CXFrameDialog::closeDialog(bool ok) {
    FrameProtocol::closeDialog(*this, ok);
}

void CXFrameDialog::show(bool visible) {
    showAll(visible);
    CXDialog::show(visible);
}

// Hiding a single control is enough to hold the roll-up back: the block set by showAll stays until
// a roll-up check finds the cursor inside the window.
void CXFrameDialog::showWindow(int id, bool visible) {
    showAll(visible);
    CXDialogDisplay::showWindow(id, visible);
}

// Unlike show, this function and open leave the roll-up block alone.
void CXFrameDialog::close() {
    ShowWindow(SW_HIDE);
}

void CXFrameDialog::open() {
    ShowWindow(SW_SHOW);
}

void CXFrameDialog::preCreate() {
    askBeforeCreation();
}

void CXFrameDialog::postCreate() {
    placeWindow();
}

void CXFrameDialog::preDestroy() {
    saveConfiguration();
}

// Answers in screen coordinates, since the strip's layout compares the result with the window
// rectangle. A client area from (100, 100) to (500, 400) gives a frame from (105, 105) to (495,
// 395).
void CXFrameDialog::frameExtension(CRect& frame, CRect& page) {
    GetClientRect(frame);
    ClientToScreen(frame);
    frame.left += 5;
    frame.top += 5;
    frame.right -= 5;
    frame.bottom -= 5;
    page = frame;
}

void CXFrameDialog::OnOK() {
    // Enter, Escape and the close box would otherwise close a frame that is still applying a parameter.
    if (!getReentranceBlocker())
        CXDialog::OnOK();
}

void CXFrameDialog::OnCancel() {
    if (!getReentranceBlocker())
        CXDialog::OnCancel();
}

void CXFrameDialog::OnSysCommand(UINT command, LPARAM lParam) {
    if (FrameProtocol::refusesClose(*this, command))
        return;
    CXDialog::OnSysCommand(command, lParam);
}

BOOL CXFrameDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    return FrameProtocol::command(*this, wParam, lParam) || CXDialog::OnCommand(wParam, lParam);
}

void CXFrameDialog::OnActivate(UINT state, CWnd*, bool) {
    Default();
    FrameProtocol::activated(*this, state);
}

// The timer's id is not looked at, so a further timer that reaches this handler also triggers a
// roll-up check.
void CXFrameDialog::OnTimer(UINT_PTR) {
    onRollUpTimer();
}

void CXFrameDialog::OnPaint() {
    FrameProtocol::paint(*this);
}

void CXFrameDialog::OnLButtonDown(UINT, CPoint point) {
    Default();
    mouseSelected(point);
}

LRESULT CXFrameDialog::OnWbUserMode(WPARAM wParam, LPARAM lParam) {
    // lParam packs two numbers, the first in the low word: 0x00020005 becomes frameAction(5, 2).
    if (wParam != 0)
        frameAction(LOWORD(lParam), HIWORD(lParam));
    return 0;
}

LRESULT CXFrameDialog::OnWbPickEdit(WPARAM wParam, LPARAM) {
    // The callback goes through show, so hiding the frame by way of it also blocks the roll-up.
    return m_hotControls.pickEdit(wParam, {this, isModal(), [this](bool visible) { show(visible); }});
}

HBRUSH CXFrameDialog::OnCtlColor(CDC* dc, CWnd* window, UINT kind) {
    if (HBRUSH brush = m_hotControls.controlColour(dc, window, kind))
        return brush;
    return CXDialog::OnCtlColor(dc, window, kind);
}

// Handler and message names do not pair up: WM_HOTCONTROL_FOCUS leads to OnWbUserMode and
// WM_HOTCONTROL_ACTION to OnWbPickEdit.
BEGIN_MESSAGE_MAP(CXFrameDialog, CXDialog)
    VY_FRAME_MESSAGES(CXFrameDialog)
    ON_MESSAGE(WM_HOTCONTROL_FOCUS, &CXFrameDialog::OnWbUserMode)
    ON_MESSAGE(WM_HOTCONTROL_ACTION, &CXFrameDialog::OnWbPickEdit)
    ON_MESSAGE(WM_HOTCONTROL_PARAMETER, &CXFrameDialog::OnWbParameterEdit)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

void destroyFrameDialog(CXFrameDialog*& frame) {
    FrameProtocol::destroy(frame);
}

void closeFrameDialog(CXFrameDialog*& frame, Nalu::DialogCloseAction action) {
    FrameProtocol::close(frame, action);
}
