#include "dialogs/frame/CXFrameTreePage.h"

#include "dialogs/frame/CXFrameTree.h"
#include "dialogs/frame/FrameProtocol.h"
#include "host/services/Vy_Global.h"

IMPLEMENT_DYNAMIC(CXFrameTreePage, CXDialog)

CXFrameTreePage::CXFrameTreePage(int templateId) : CXDialog(templateId, CString()) {}

CXFrameTreePage::CXFrameTreePage() {}

CXFrameTreePage::~CXFrameTreePage() = default;

void CXFrameTreePage::pageBitmaps() {}

void CXFrameTreePage::pageAction(int, int) {}

void CXFrameTreePage::monitorSelected(int, int, int) {}

void CXFrameTreePage::frameTemplate(CString& name, Vy_TemplateEntry*& entry) {
    name.Empty();
    entry = nullptr;
}

void CXFrameTreePage::preKillActive() {
    killActive();
}

void CXFrameTreePage::preSetActive() {}

void CXFrameTreePage::postSetActive() {
    setActive();
    updateExtensions();
}

void CXFrameTreePage::setActive() {}

void CXFrameTreePage::killActive() {}

void CXFrameTreePage::updateExtensions() {
    FrameProtocol::updatePageExtensions(*this);
}

bool CXFrameTreePage::PreCreateWindow(CREATESTRUCTW& create) {
    create.style = (create.style & ~WS_CAPTION) | WS_CHILD;
    const bool result = CXDialog::PreCreateWindow(create);
    create.style = (create.style & ~WS_CAPTION) | WS_CHILD;
    return result;
}

bool CXFrameTreePage::pageSelected(bool select) {
    if (select) {
        preSetActive();
        ShowWindow(SW_SHOW);
        if (m_frame && m_frame->isInitialised()) {
            postSetActive();
            updateDialog();
            Invalidate(true);
        }
        return true;
    }
    preKillActive();
    closeSubs();
    getDialog();
    ShowWindow(SW_HIDE);
    return true;
}

bool CXFrameTreePage::setParameters(int id, double value, int number, const CString& text) {
    // Before both windows are initialised there is nothing to apply a parameter to.
    if (!isInitialised() || (m_frame && !m_frame->isInitialised()))
        return false;
    return FrameProtocol::applyPageParameter(m_frame, id, value, number, text);
}

bool CXFrameTreePage::setParameter(int id, int number) {
    return setParameters(id, 0.0, number, CString());
}

bool CXFrameTreePage::setParameter(int id, double value) {
    return setParameters(id, value, 0, CString());
}

bool CXFrameTreePage::setParameter(int id, const wchar_t* text) {
    return setParameters(id, 0.0, 0, CString(text ? text : L""));
}

BEGIN_MESSAGE_MAP(CXFrameTreePage, CXDialog)
    ON_MESSAGE(WM_HOTCONTROL_FOCUS, &CXFrameTreePage::OnWbUserMode)
    ON_MESSAGE(WM_HOTCONTROL_ACTION, &CXFrameTreePage::OnWbPickEdit)
    ON_MESSAGE(WM_HOTCONTROL_PARAMETER, &CXFrameTreePage::OnWbParameterEdit)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

bool CXFrameTreePage::setAllParameter() {
    return FrameProtocol::applyAllParameters(m_frame);
}

bool CXFrameTreePage::getBlockUpdateAction() const {
    return FrameProtocol::blockUpdateAction(m_frame);
}

void CXFrameTreePage::setBlockUpdateAction(bool block) {
    FrameProtocol::setBlockUpdateAction(m_frame, block);
}

void CXFrameTreePage::initExtensions() {
    m_hotControls.initAll();
}

LRESULT CXFrameTreePage::OnWbUserMode(WPARAM wParam, LPARAM lParam) {
    return FrameProtocol::pageUserMode(*this, wParam, lParam);
}

LRESULT CXFrameTreePage::OnWbPickEdit(WPARAM wParam, LPARAM) {
    return FrameProtocol::pagePickEdit(*this, wParam);
}

HBRUSH CXFrameTreePage::OnCtlColor(CDC* dc, CWnd* window, UINT kind) {
    if (HBRUSH brush = m_hotControls.controlColour(dc, window, kind))
        return brush;
    return CXDialog::OnCtlColor(dc, window, kind);
}
