#include "dialogs/frame/CXFrameDialog.h"

#include "dialogs/frame/FrameCalculator.h"
#include "host/services/Help.h"
#include "host/services/HostFrame.h"
#include "host/services/Vy_Global.h"
#include "platform/gdi/CDC.h"

using namespace RizuriDA;

IMPLEMENT_DYNAMIC(CXFrameDialog, CXDialog)

namespace {

/// The help command of the host's menus.
constexpr UINT HelpCommand = 0xE146;

} // namespace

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
    CXFrameExtension::linkTo(this);
    CXLogicalLinkExtension::linkTo(this);
    m_helpItem = get_help_item();
}

#define VY_USER_EVENT(n)                                                                                               \
    LRESULT CXFrameDialog::OnUserEvent##n(WPARAM, LPARAM) {                                                            \
        vyCAL_printf(L"\n OnUserEvent should be overriden \n");                                                        \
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

void CXFrameDialog::OnFrameOk() {
    if (getReentranceBlocker())
        return;
    closeSubs();
    getDialog();
    closeDialog(true);
}

void CXFrameDialog::OnFrameCancel() {
    if (getReentranceBlocker())
        return;
    closeDialog(false);
}

void CXFrameDialog::OnFrameHelp() {
    call_help(m_helpItem);
}

void CXFrameDialog::OnFrameUpdate() {
    if (!getReentranceBlocker())
        updateSelected();
}

void CXFrameDialog::OnFrameTemplate() {
    if (!getReentranceBlocker())
        editTemplates();
}

void CXFrameDialog::OnFrameFactory() {
    if (!getReentranceBlocker())
        resetToFactory();
}

void CXFrameDialog::OnFrameClone() {
    if (!getReentranceBlocker())
        pickClone();
}

void CXFrameDialog::OnFrameBitmap() {
    bitmapSelected();
}

void CXFrameDialog::OnFrameRollover() {
    rolloverSelected();
}

void CXFrameDialog::OnFrameFavorite() {
    selectFavorite();
}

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
    initBitmapExtensions();
    fillFavoriteList();
    updateFavoriteExtensions(true);
    m_hotControls.initAll();
}

void CXFrameDialog::closeDialog(bool ok) {
    // Whatever asks for it, a frame that is still applying a parameter must not go away under it.
    if (getReentranceBlocker())
        return;
    if (!ok && isDataChanged())
        restoreInitialSettings();
    shutDownData(ok);
    if (m_endDialogCallback) {
        m_endDialogCallback(ok);
        return;
    }
    if (isModal()) {
        modalExit(ok);
        return;
    }
    DestroyWindow();
    delete this;
}

void CXFrameDialog::show(bool visible) {
    showAll(visible);
    CXDialog::show(visible);
}

void CXFrameDialog::showWindow(int id, bool visible) {
    showAll(visible);
    CXDialogDisplay::showWindow(id, visible);
}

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
    if ((command & 0xFFF0) == SC_CLOSE && getReentranceBlocker())
        return;
    CXDialog::OnSysCommand(command, lParam);
}

BOOL CXFrameDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (getReentranceBlocker())
        return CXDialog::OnCommand(wParam, lParam);
    const UINT id = LOWORD(wParam);
    if (id == HelpCommand)
        call_help(m_helpItem);
    if (lParam != 0 && HIWORD(wParam) == BN_CLICKED) {
        if (VyUserControl* control = getUserControl(static_cast<int>(id), SearchById)) {
            userControlSelected(control->index);
            if (control->callback)
                control->callback();
            return TRUE;
        }
    }
    return CXDialog::OnCommand(wParam, lParam);
}

void CXFrameDialog::OnActivate(UINT state, CWnd* other, bool minimized) {
    Default();
    (void)other;
    (void)minimized;
    if (state == WA_CLICKACTIVE)
        refreshLinkFromModel();
}

void CXFrameDialog::OnTimer(UINT_PTR) {
    onRollUpTimer();
}

void CXFrameDialog::OnPaint() {
    CPaintDC dc(this);
    draw(dc);
}

void CXFrameDialog::OnLButtonDown(UINT, CPoint point) {
    Default();
    mouseSelected(point);
}

LRESULT CXFrameDialog::OnWbUserMode(WPARAM wParam, LPARAM lParam) {
    if (wParam != 0)
        frameAction(LOWORD(lParam), HIWORD(lParam));
    return 0;
}

LRESULT CXFrameDialog::OnWbPickEdit(WPARAM wParam, LPARAM) {
    return m_hotControls.pickEdit(wParam, {this, isModal(), [this](bool visible) { show(visible); }});
}

HBRUSH CXFrameDialog::OnCtlColor(CDC* dc, CWnd* window, UINT kind) {
    if (HBRUSH brush = m_hotControls.controlColour(dc, window, kind))
        return brush;
    return CXDialog::OnCtlColor(dc, window, kind);
}

BEGIN_MESSAGE_MAP(CXFrameDialog, CXDialog)
    ON_BN_CLICKED(FrameOkButton, &CXFrameDialog::OnFrameOk)
    ON_BN_CLICKED(FrameCancelButton, &CXFrameDialog::OnFrameCancel)
    ON_BN_CLICKED(FrameHelpButton, &CXFrameDialog::OnFrameHelp)
    ON_BN_CLICKED(FrameTemplateButton, &CXFrameDialog::OnFrameTemplate)
    ON_BN_CLICKED(FrameCloneButton, &CXFrameDialog::OnFrameClone)
    ON_BN_CLICKED(FrameBitmapButton, &CXFrameDialog::OnFrameBitmap)
    ON_BN_CLICKED(FrameRolloverButton, &CXFrameDialog::OnFrameRollover)
    ON_BN_CLICKED(FrameUpdateButton, &CXFrameDialog::OnFrameUpdate)
    ON_BN_CLICKED(FrameFactoryButton, &CXFrameDialog::OnFrameFactory)
    ON_CBN_SELCHANGE(FrameFavoritesCombo, &CXFrameDialog::OnFrameFavorite)
    ON_MESSAGE(WM_USER + 201, &CXFrameDialog::OnUserEvent1)
    ON_MESSAGE(WM_USER + 202, &CXFrameDialog::OnUserEvent2)
    ON_MESSAGE(WM_USER + 203, &CXFrameDialog::OnUserEvent3)
    ON_MESSAGE(WM_USER + 204, &CXFrameDialog::OnUserEvent4)
    ON_MESSAGE(WM_USER + 205, &CXFrameDialog::OnUserEvent5)
    ON_MESSAGE(WM_USER + 206, &CXFrameDialog::OnUserEvent6)
    ON_MESSAGE(WM_USER + 207, &CXFrameDialog::OnUserEvent7)
    ON_MESSAGE(WM_USER + 208, &CXFrameDialog::OnUserEvent8)
    ON_MESSAGE(WM_USER + 209, &CXFrameDialog::OnUserEvent9)
    ON_MESSAGE(WM_USER + 210, &CXFrameDialog::OnUserEvent10)
    ON_MESSAGE(WM_HOTCONTROL_FOCUS, &CXFrameDialog::OnWbUserMode)
    ON_MESSAGE(WM_HOTCONTROL_ACTION, &CXFrameDialog::OnWbPickEdit)
    ON_WM_CTLCOLOR()
    ON_WM_SYSCOMMAND()
    ON_WM_ACTIVATE()
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void destroyFrameDialog(CXFrameDialog*& frame) {
    if (!frame)
        return;
    frame->close();
    frame->DestroyWindow();
    delete frame;
    frame = nullptr;
}

void closeFrameDialog(CXFrameDialog*& frame, Nalu::DialogCloseAction action) {
    if (!frame)
        return;
    switch (action) {
    case Nalu::CloseWithOk: frame->closeDialog(true); break;
    case Nalu::CloseWithCancel: frame->closeDialog(false); break;
    case Nalu::CloseAndDestroy: destroyFrameDialog(frame); break;
    default: break;
    }
}
