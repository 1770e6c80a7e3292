#include "dialogs/CXPropertyPage.h"

#include "base/Library.h"
#include "dialogs/CXPropertySheet.h"
#include "dialogs/DialogTools.h"

IMPLEMENT_DYNCREATE(CXPropertyPage, CPropertyPage)

namespace {

constexpr int PageMargin = 5;
constexpr int ScrollStep = 10;

} // namespace

CXPropertyPage::CXPropertyPage(int templateId)
    : CPropertyPage(static_cast<UINT>(static_cast<WORD>(templateId))), m_templateId(templateId) {
    setWnd(this);
}

CXPropertyPage::CXPropertyPage() : CPropertyPage(0xFFFF), m_templateId(-1) {
    setWnd(this);
}

CXPropertyPage::~CXPropertyPage() = default;

BOOL CXPropertyPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_toolTip.Create(this, 0);
    initDialog();
    initExtensions();
    m_scrollPosition = 0;
    GetClientRect(&m_designRect);
    m_designRect.bottom = static_cast<int>(m_designRect.bottom * m_heightFactor);
    SetScrollPos(SB_VERT, 0, false);
    setUpScrolling();
    return TRUE;
}

void CXPropertyPage::setUpScrolling() {
    CRect client;
    GetClientRect(&client);
    m_scrollPage = (m_designRect.Height() - client.Height()) / ScrollStep;
    m_scrollMaximum = std::max(m_scrollPage, 0);
    m_scrollPosition = std::min(m_scrollPosition, m_scrollMaximum);
    SetScrollRange(SB_VERT, 0, m_scrollMaximum, false);
    SetScrollPos(SB_VERT, m_scrollPosition, true);
}

void CXPropertyPage::OnVScroll(UINT code, UINT position, CScrollBar* bar) {
    int delta = 0;
    switch (code) {
    case SB_LINEUP: delta = -1; break;
    case SB_LINEDOWN: delta = 1; break;
    case SB_PAGEUP: delta = -std::max(m_scrollPage, 1); break;
    case SB_PAGEDOWN: delta = std::max(m_scrollPage, 1); break;
    case SB_THUMBTRACK: delta = static_cast<int>(position) - m_scrollPosition; break;
    case SB_TOP: delta = -m_scrollPosition; break;
    case SB_BOTTOM: delta = m_scrollMaximum - m_scrollPosition; break;
    default: break;
    }
    delta = std::clamp(delta, -m_scrollPosition, m_scrollMaximum - m_scrollPosition);
    if (delta != 0) {
        m_scrollPosition += delta;
        ScrollWindow(0, -delta * ScrollStep);
        SetScrollPos(SB_VERT, m_scrollPosition, true);
    }
    CPropertyPage::OnVScroll(code, position, bar);
}

BOOL CXPropertyPage::OnSetActive() {
    if (m_closeLock)
        return TRUE;
    preSetActive();
    const BOOL active = CPropertyPage::OnSetActive();
    if (m_sheet && m_sheet->isInitialised()) {
        postSetActive();
        updateDialog();
        updateExtensions();
    }
    return active;
}

BOOL CXPropertyPage::OnKillActive() {
    if (m_closeLock)
        return TRUE;
    closeSubs();
    getDialog();
    preKillActive();
    return CPropertyPage::OnKillActive();
}

void CXPropertyPage::OnOK() {
    closeSubs();
    getDialog();
    closeDialog(true);
}

void CXPropertyPage::OnCancel() {
    closeSubs();
    closeDialog(false);
}

BOOL CXPropertyPage::PreTranslateMessage(MSG* message) {
    m_toolTip.RelayEvent(message);
    return CPropertyPage::PreTranslateMessage(message);
}

void CXPropertyPage::OnContextMenu(CWnd*, CPoint point) {
    DialogTools::trackContextMenu(*this, getContextMenu(point), point);
}

LRESULT CXPropertyPage::OnHostKeepFocus(WPARAM, LPARAM) {
    return getKeepFocus();
}

void CXPropertyPage::resizeControls(CXPropertySheet* sheet, CRect rect, int bottomReserve) {
    m_bottomReserve = bottomReserve;
    if (!m_hWnd || !sheet || !sheet->m_hWnd)
        return;
    CRect page;
    GetWindowRect(&page);
    sheet->ScreenToClient(&page);
    m_availableHeight = rect.Height() - page.top - PageMargin;
    m_availableWidth = rect.Width() - page.left - PageMargin;
    page.right = page.left + m_availableWidth;
    page.bottom = page.top + m_availableHeight;
    MoveWindow(&page, true);
    m_pageRect = page;
    for (const int id : m_rightStretch)
        resizeRight(id);
    for (const int id : m_downRightStretch)
        resizeDownRight(id);
}

void CXPropertyPage::resizeRight(int id) {
    DialogTools::stretchControl(*this, id, m_pageRect, m_marginLeft, m_marginRight);
}

void CXPropertyPage::resizeDownRight(int id) {
    const int bottom = m_pageRect.bottom - m_bottomReserve - m_marginBottom;
    DialogTools::stretchControl(*this, id, m_pageRect, m_marginLeft, m_marginRight, &bottom);
}

void CXPropertyPage::updateDialog() {}
void CXPropertyPage::updateExtensions() {}
void CXPropertyPage::initDialog() {}
void CXPropertyPage::initExtensions() {}
void CXPropertyPage::getDialog() {}

bool CXPropertyPage::doubleClick(int) {
    return false;
}

bool CXPropertyPage::rightClick(int, unsigned, int, int) {
    return false;
}

bool CXPropertyPage::contextMenu(int, unsigned, CString) {
    return false;
}

bool CXPropertyPage::contextMenu(int, unsigned, CMenu*) {
    return false;
}

void CXPropertyPage::closeDialog(bool ok) {
    if (m_sheet)
        m_sheet->closeDialog(ok);
}

void CXPropertyPage::showSubs(int) {}
void CXPropertyPage::enableSubs(bool) {}
void CXPropertyPage::closeSubs() {}

void CXPropertyPage::preKillActive() {
    killActive();
}

void CXPropertyPage::preSetActive() {}

void CXPropertyPage::postSetActive() {
    setActive();
}

void CXPropertyPage::setActive() {}
void CXPropertyPage::killActive() {}

void CXPropertyPage::show(bool visible) {
    if (m_sheet)
        m_sheet->show(visible);
}

void CXPropertyPage::setInfo(const CString&) {}

void CXPropertyPage::OnButtonUpdate() {
    getDialog();
    updateDialog();
}

CMenu* CXPropertyPage::getContextMenu(CPoint) {
    return nullptr;
}

void CXPropertyPage::clearResizableControls() {
    m_rightStretch.clear();
    m_downRightStretch.clear();
}

void CXPropertyPage::setMarginHorizontal(int left, int right) {
    m_marginLeft = left;
    m_marginRight = right;
}

void CXPropertyPage::setMarginVertical(int top, int bottom) {
    m_marginTop = top;
    m_marginBottom = bottom;
}

void CXPropertyPage::adjustBackImageSize(int imageId, int cornerId) {
    DialogTools::adjustBackImageSize(*this, imageId, cornerId);
}

void CXPropertyPage::controlToFront(int id) {
    DialogTools::controlToFront(*this, id);
}

void CXPropertyPage::initButton(int id, int iconId, const wchar_t* tip, int width, int height) {
    DialogTools::initIconButton(*this, m_toolTip, id, iconId, tip, width, height);
}

void CXPropertyPage::initButton(int id, const wchar_t* text, const wchar_t* tip, int width, int height) {
    DialogTools::initTextButton(*this, m_toolTip, id, text, tip, width, height);
}

void CXPropertyPage::setToolTip(int id, const CString& text) {
    DialogTools::addToolTip(*this, m_toolTip, id, text);
}

void CXPropertyPage::enableToolTip(bool enable) {
    m_toolTip.enable(enable);
}

void CXPropertyPage::setTitle(int id, CString text, int number) {
    DialogTools::setNumberedTitle(*this, id, text, number);
}

void CXPropertyPage::setTitle(const CString& title) {
    m_tabTitle = title;
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = m_tabTitle.GetString();
    if (m_hWnd)
        SetWindowText(m_tabTitle);
}

void CXPropertyPage::enable(bool enable) {
    EnableWindow(enable);
    enableSubs(enable);
}

BEGIN_MESSAGE_MAP(CXPropertyPage, CPropertyPage)
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(DialogTools::HostKeepFocusMessage, &CXPropertyPage::OnHostKeepFocus)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()
