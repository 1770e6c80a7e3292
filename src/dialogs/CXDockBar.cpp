#include "dialogs/CXDockBar.h"

#include "dialogs/CXDialog.h"
#include "dialogs/CXPropertySheet.h"
#include "dialogs/DialogTools.h"
#include "host/services/KeyedRecords.h"

#include <array>

IMPLEMENT_DYNAMIC(CXDockBar, CDialog)

namespace {

constexpr int EmbeddedReserve = 16;
constexpr int DockedTopOffset = 3;

// Top, left, bottom, right in screen coordinates, then the floating flag.
using BarRecord = std::array<int32_t, 5>;

} // namespace

CXDockBar::CXDockBar() = default;

CXDockBar::~CXDockBar() = default;

BOOL CXDockBar::CreateControlBar(const CString& title, CWnd* parent, bool floating, const CRect& rect) {
    const BOOL created = VyCALDockBar::CreateControlBar(title, parent, floating, rect);
    if (created) {
        if (m_embeddedDialog)
            m_embeddedDialog->Create(this, true);
        if (m_embeddedSheet)
            m_embeddedSheet->Create(this);
        CRect client;
        GetClientRect(&client);
        SizeChanged(client, IsFloating() ? 1 : 0, 0);
    }
    return created;
}

void CXDockBar::SizeChanged(CRect rect, int first, int second) {
    VyCALDockBar::SizeChanged(rect, first, second);
    CRect content = rect;
    if (first == 0)
        content.top += DockedTopOffset;
    m_currentWidth = content.Width();
    m_currentHeight = content.Height();
    isResizing(content);
    for (HWND child = m_hWnd ? ::GetWindow(m_hWnd, GW_CHILD) : nullptr; child; child = ::GetWindow(child, GW_HWNDNEXT))
        ::InvalidateRect(child, nullptr, TRUE);
}

void CXDockBar::GetFloatingMinSize(int*, int*) {
    // The host's own answer goes into the bar's minimum, not to the caller.
    VyCALDockBar::GetFloatingMinSize(&m_minimumWidth, &m_minimumHeight);
}

bool CXDockBar::OnClosing() {
    savePosition();
    closeDialog(false);
    return true;
}

// The dialog's own processing, past the host bar's, which would only take messages while it hooks the host's loop.
BOOL CXDockBar::PreTranslateMessage(MSG* message) {
    return CDialog::PreTranslateMessage(message); // NOLINT(bugprone-parent-virtual-call)
}

void CXDockBar::isResizing(CRect rect) {
    if (m_embeddedDialog && m_embeddedDialog->m_hWnd) {
        m_embeddedDialog->MoveWindow(&rect, true);
        m_embeddedDialog->resizeControls(rect, EmbeddedReserve);
    }
    if (m_embeddedSheet && m_embeddedSheet->m_hWnd) {
        m_embeddedSheet->MoveWindow(&rect, true);
        m_embeddedSheet->resizeControls(rect, EmbeddedReserve, nullptr);
    }
}

void CXDockBar::restorePosition(CRect& rect, int& floating, bool) {
    BarRecord record{};
    if (m_positionKey.IsEmpty() || menu_items_io(m_positionKey, ReadMenuItems, sizeof record, record.data()) != 1)
        return;
    rect.top = record[0];
    rect.left = record[1];
    rect.bottom = record[2];
    rect.right = record[3];
    if (record[4] != 0)
        floating = 1;
}

void CXDockBar::savePosition() {
    if (m_positionKey.IsEmpty() || !m_hWnd)
        return;
    CRect rect;
    GetWindowRect(&rect);
    BarRecord record{rect.top, rect.left, rect.bottom, rect.right, IsFloating() ? 1 : 0};
    menu_items_io(m_positionKey, WriteMenuItems, sizeof record, record.data());
}

void CXDockBar::updateDialog() {
    if (m_embeddedDialog)
        m_embeddedDialog->updateDialog();
    if (m_embeddedSheet)
        m_embeddedSheet->updateDialog();
}

void CXDockBar::getDialog() {
    if (m_embeddedDialog)
        m_embeddedDialog->getDialog();
    if (m_embeddedSheet)
        m_embeddedSheet->getDialog();
}

void CXDockBar::initDialog() {
    if (m_embeddedDialog)
        m_embeddedDialog->initDialog();
    if (m_embeddedSheet)
        m_embeddedSheet->initDialog();
}

void CXDockBar::closeDialog(bool) {}

void CXDockBar::setInfo(const CString& text) {
    if (m_embeddedDialog)
        m_embeddedDialog->setInfo(text);
    if (m_embeddedSheet)
        m_embeddedSheet->setInfo(text);
}

void CXDockBar::enable(bool enable) {
    if (m_embeddedDialog)
        m_embeddedDialog->CXDialog::enable(enable);
    if (m_embeddedSheet)
        m_embeddedSheet->enable(enable);
}

void CXDockBar::enableHook(bool enable) {
    EnableGetMsgProc(enable);
    if (m_embeddedDialog)
        m_embeddedDialog->enableHook(enable);
    if (m_embeddedSheet)
        m_embeddedSheet->enableHook(enable);
}

void CXDockBar::setMinExtents(int width, int height) {
    m_minimumWidth = width;
    m_minimumHeight = height;
}

void CXDockBar::getCurrentExtents(int& width, int& height) const {
    width = m_currentWidth;
    height = m_currentHeight;
}

void CXDockBar::OnHideBar() {
    savePosition();
    closeDialog(false);
}

void CXDockBar::OnShowWindow(BOOL visible, UINT status) {
    Default();
    if (status != 0)
        return;
    for (CWnd* const embedded : {static_cast<CWnd*>(m_embeddedDialog), static_cast<CWnd*>(m_embeddedSheet)}) {
        if (!embedded)
            continue;
        if (!visible) {
            savePosition();
            embedded->ShowWindow(SW_HIDE);
        } else {
            embedded->ShowWindow(SW_SHOW);
        }
    }
}

void CXDockBar::OnSysCommand(UINT command, LPARAM lParam) {
    if ((command & 0xFFF0) != SC_CLOSE) {
        VyCALDockBar::OnSysCommand(command, lParam);
        return;
    }
    savePosition();
    getDialog();
    closeDialog(false);
}

void CXDockBar::computeWindowPosition(WINDOWPLACEMENT& placement, int top, int left) {
    DialogTools::computeWindowPosition(placement, top, left);
}

void CXDockBar::computeWindowPosition(WINDOWPLACEMENT& placement, int top, int left, int bottom, int right) {
    DialogTools::computeWindowPosition(placement, top, left, bottom, right);
}

BEGIN_MESSAGE_MAP(CXDockBar, RizuriDA::VyCALDockBar)
    ON_WM_SHOWWINDOW()
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()
