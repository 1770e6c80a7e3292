#include "dialogs/frame/CXFrameTreePage.h"

#include "dialogs/frame/CXFrameTree.h"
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
    if (!m_frame)
        return;
    m_frame->getExtensionSelection();
    pageBitmaps();
    m_frame->updateExtensions();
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
    if (!m_frame || !isInitialised() || !m_frame->isInitialised() || m_frame->getReentranceBlocker())
        return false;
    m_frame->setReentranceBlocker(true);
    const bool changed = m_frame->setParameters(id, value, number, text);
    m_frame->setReentranceBlocker(false);
    if (changed) {
        m_frame->setDataChanged(true);
        m_frame->updateDialogContent();
        m_frame->setConnectionNeedsUpdateFlag();
    }
    return changed;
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
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

bool CXFrameTreePage::setAllParameter() {
    return m_frame && m_frame->setAllParameter();
}

bool CXFrameTreePage::getBlockUpdateAction() const {
    return m_frame && m_frame->getBlockUpdateAction();
}

void CXFrameTreePage::setBlockUpdateAction(bool block) {
    if (m_frame)
        m_frame->setBlockUpdateAction(block);
}

void CXFrameTreePage::initExtensions() {
    m_hotControls.initAll();
}

LRESULT CXFrameTreePage::OnWbUserMode(WPARAM wParam, LPARAM lParam) {
    if (wParam == 0)
        return 0;
    pageAction(LOWORD(lParam), HIWORD(lParam));
    if (auto* frame = m_frame)
        frame->frameAction(LOWORD(lParam), HIWORD(lParam));
    return 0;
}

LRESULT CXFrameTreePage::OnWbPickEdit(WPARAM wParam, LPARAM) {
    auto* frame = m_frame;
    if (!frame)
        return 0;
    return m_hotControls.pickEdit(wParam, {frame, frame->isModal(), [frame](bool visible) { frame->show(visible); }});
}

HBRUSH CXFrameTreePage::OnCtlColor(CDC* dc, CWnd* window, UINT kind) {
    if (HBRUSH brush = m_hotControls.controlColour(dc, window, kind))
        return brush;
    return CXDialog::OnCtlColor(dc, window, kind);
}
