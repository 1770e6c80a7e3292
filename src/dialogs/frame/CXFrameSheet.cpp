#include "dialogs/frame/CXFrameSheet.h"

#include "dialogs/CXPropertyPage.h"
#include "host/services/Help.h"
#include "platform/gdi/CDC.h"

using namespace RizuriDA;

IMPLEMENT_DYNAMIC(CXFrameSheet, CXPropertySheet)

namespace {

constexpr UINT HelpCommand = 0xE146;

} // namespace

CXFrameSheet::CXFrameSheet() {
    CXFrameExtension::linkTo(this);
    CXLogicalLinkExtension::linkTo(this);
    m_helpItem = get_help_item();
}

CXFrameSheet::~CXFrameSheet() = default;

#define VY_USER_EVENT(n)                                                                                               \
    LRESULT CXFrameSheet::OnUserEvent##n(WPARAM, LPARAM) {                                                             \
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

void CXFrameSheet::OnFrameOk() {
    if (getReentranceBlocker())
        return;
    getDialog();
    closeDialog(true);
}

void CXFrameSheet::OnFrameCancel() {
    if (!getReentranceBlocker())
        closeDialog(false);
}

void CXFrameSheet::OnFrameHelp() {
    call_help(m_helpItem);
}

void CXFrameSheet::OnFrameUpdate() {
    if (!getReentranceBlocker())
        updateSelected();
}

void CXFrameSheet::OnFrameTemplate() {
    if (!getReentranceBlocker())
        editTemplates();
}

void CXFrameSheet::OnFrameFactory() {
    if (!getReentranceBlocker())
        resetToFactory();
}

void CXFrameSheet::OnFrameClone() {
    if (!getReentranceBlocker())
        pickClone();
}

void CXFrameSheet::OnFrameBitmap() {
    bitmapSelected();
}

void CXFrameSheet::OnFrameRollover() {
    rolloverSelected();
}

void CXFrameSheet::OnFrameFavorite() {
    selectFavorite();
}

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
    initBitmapExtensions();
    fillFavoriteList();
    updateFavoriteExtensions(true);
}

void CXFrameSheet::closeDialog(bool ok) {
    // Enter, Escape and the close box reach here through the page; a frame that is still applying a parameter
    // must not go away under it.
    if (getReentranceBlocker())
        return;
    if (!ok) {
        if (isCancelAction())
            undoLastCreation();
        else if (isDataChanged())
            restoreInitialSettings();
    }
    if (CXPropertyPage* page = activeXPage())
        page->preKillActive();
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

void CXFrameSheet::show(bool visible) {
    showAll(visible);
    CXPropertySheet::show(visible);
}

void CXFrameSheet::close() {
    if (CWnd* parent = getParentWindow(); parent && parent->GetSafeHwnd())
        ::SetForegroundWindow(parent->GetSafeHwnd());
    ShowWindow(SW_HIDE);
}

void CXFrameSheet::open() {
    ShowWindow(SW_SHOW);
}

void CXFrameSheet::preCreate() {
    askBeforeCreation();
    // A stored page that the sheet does not have is ignored.
    SetActivePage(m_configuration.extra);
}

void CXFrameSheet::postCreate() {
    placeWindow();
}

void CXFrameSheet::preDestroy() {
    m_configuration.extra = getActivePage();
    saveConfiguration();
}

void CXFrameSheet::frameExtension(CRect& frame, CRect& page) {
    if (CTabCtrl* tabs = GetTabControl(); tabs && tabs->GetSafeHwnd())
        tabs->GetWindowRect(frame);
    if (CPropertyPage* active = GetActivePage(); active && active->GetSafeHwnd())
        active->GetWindowRect(page);
    frame.top = page.top - 2;
}

BOOL CXFrameSheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (getReentranceBlocker())
        return CXPropertySheet::OnCommand(wParam, lParam);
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
    return CXPropertySheet::OnCommand(wParam, lParam);
}

void CXFrameSheet::OnSysCommand(UINT command, LPARAM lParam) {
    if ((command & 0xFFF0) == SC_CLOSE && getReentranceBlocker())
        return;
    CXPropertySheet::OnSysCommand(command, lParam);
}

void CXFrameSheet::OnActivate(UINT state, CWnd*, bool) {
    Default();
    if (state == WA_CLICKACTIVE)
        refreshLinkFromModel();
}

void CXFrameSheet::OnTimer(UINT_PTR) {
    onRollUpTimer();
}

void CXFrameSheet::OnPaint() {
    CPaintDC dc(this);
    draw(dc);
}

void CXFrameSheet::OnLButtonDown(UINT, CPoint point) {
    Default();
    mouseSelected(point);
}

BEGIN_MESSAGE_MAP(CXFrameSheet, CXPropertySheet)
    ON_BN_CLICKED(FrameOkButton, &CXFrameSheet::OnFrameOk)
    ON_BN_CLICKED(FrameCancelButton, &CXFrameSheet::OnFrameCancel)
    ON_BN_CLICKED(FrameHelpButton, &CXFrameSheet::OnFrameHelp)
    ON_BN_CLICKED(FrameTemplateButton, &CXFrameSheet::OnFrameTemplate)
    ON_BN_CLICKED(FrameCloneButton, &CXFrameSheet::OnFrameClone)
    ON_BN_CLICKED(FrameBitmapButton, &CXFrameSheet::OnFrameBitmap)
    ON_BN_CLICKED(FrameRolloverButton, &CXFrameSheet::OnFrameRollover)
    ON_BN_CLICKED(FrameUpdateButton, &CXFrameSheet::OnFrameUpdate)
    ON_BN_CLICKED(FrameFactoryButton, &CXFrameSheet::OnFrameFactory)
    ON_CBN_SELCHANGE(FrameFavoritesCombo, &CXFrameSheet::OnFrameFavorite)
    ON_MESSAGE(WM_USER + 201, &CXFrameSheet::OnUserEvent1)
    ON_MESSAGE(WM_USER + 202, &CXFrameSheet::OnUserEvent2)
    ON_MESSAGE(WM_USER + 203, &CXFrameSheet::OnUserEvent3)
    ON_MESSAGE(WM_USER + 204, &CXFrameSheet::OnUserEvent4)
    ON_MESSAGE(WM_USER + 205, &CXFrameSheet::OnUserEvent5)
    ON_MESSAGE(WM_USER + 206, &CXFrameSheet::OnUserEvent6)
    ON_MESSAGE(WM_USER + 207, &CXFrameSheet::OnUserEvent7)
    ON_MESSAGE(WM_USER + 208, &CXFrameSheet::OnUserEvent8)
    ON_MESSAGE(WM_USER + 209, &CXFrameSheet::OnUserEvent9)
    ON_MESSAGE(WM_USER + 210, &CXFrameSheet::OnUserEvent10)
    ON_WM_SYSCOMMAND()
    ON_WM_ACTIVATE()
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void destroyFrameSheet(CXFrameSheet*& frame) {
    if (!frame)
        return;
    frame->close();
    frame->DestroyWindow();
    delete frame;
    frame = nullptr;
}

void closeFrameSheet(CXFrameSheet*& frame, Nalu::DialogCloseAction action) {
    if (!frame)
        return;
    switch (action) {
    case Nalu::CloseWithOk: frame->closeDialog(true); break;
    case Nalu::CloseWithCancel: frame->closeDialog(false); break;
    case Nalu::CloseAndDestroy: destroyFrameSheet(frame); break;
    default: break;
    }
}
