#include "dialogs/CXPropertySheet.h"

#include "dialogs/CXPropertyPage.h"
#include "dialogs/DialogKeyboard.h"
#include "dialogs/DialogTools.h"

IMPLEMENT_DYNAMIC(CXPropertySheet, CPropertySheet)

namespace {

constexpr int HelpButtonId = 9;
constexpr DWORD ModalExtraStyle = 1;
constexpr int TabMargin = 3;

} // namespace

CXPropertySheet::CXPropertySheet() = default;

CXPropertySheet::CXPropertySheet(const wchar_t* caption, CWnd* parent, UINT selectPage)
    : CPropertySheet(caption, parent, selectPage) {}

// As for a dialog: a sheet deleted with its window open takes its keyboard hook and its place as the active dialog
// along, which its OnDestroy will never do.
CXPropertySheet::~CXPropertySheet() {
    if (m_hWnd) {
        DialogKeyboard::deactivate(m_hWnd);
        DialogKeyboard::remove(m_hook);
        m_hook = nullptr;
    }
}

CXPropertyPage* CXPropertySheet::activeXPage() const {
    return dynamic_cast<CXPropertyPage*>(GetActivePage());
}

BOOL CXPropertySheet::Create(CWnd* parent, DWORD style, DWORD exStyle) {
    setStyle(style, exStyle);
    return Create(parent);
}

int CXPropertySheet::Create(CWnd* parent, DWORD style) {
    setStyle(style, WS_EX_DLGMODALFRAME);
    return Create(parent);
}

int CXPropertySheet::Create(CWnd* parent) {
    preCreate();
    const BOOL created = CPropertySheet::Create(parent, m_style, m_exStyle);
    m_parentWindow = parent;
    return created;
}

INT_PTR CXPropertySheet::DoModal() {
    m_modal = true;
    preCreate();
    const INT_PTR result = CPropertySheet::DoModal();
    m_modal = false;
    return result;
}

BOOL CXPropertySheet::OnInitDialog() {
    CPropertySheet::OnInitDialog();
    if (m_modal) {
        // A modal sheet shows only its pages; it ends through the protocol.
        ModifyStyle(WS_THICKFRAME, ModalExtraStyle);
        for (const int id : {IDOK, IDCANCEL, ID_APPLY_NOW, HelpButtonId}) {
            if (const HWND button = GetDlgItemHandle(id))
                ::DestroyWindow(button);
        }
    } else {
        m_hook = DialogKeyboard::install();
    }
    m_toolTip.Create(this, 0);
    initDialog();
    postCreate();
    initExtensions();
    ModifyStyle(0, WS_SYSMENU);
    const HICON icon = DialogTools::loadIcon(DialogTools::DialogIconId);
    SetIcon(icon, true);
    SetIcon(icon, false);
    m_initialised = true;
    if (CXPropertyPage* const page = activeXPage())
        page->postSetActive();
    updateDialog();
    updateExtensions();
    if (CXPropertyPage* const page = activeXPage())
        page->updateExtensions();
    return TRUE;
}

BOOL CXPropertySheet::PreTranslateMessage(MSG* message) {
    m_toolTip.RelayEvent(message);
    return CPropertySheet::PreTranslateMessage(message);
}

LRESULT CXPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ACTIVATE) {
        if (LOWORD(wParam) != WA_INACTIVE)
            DialogKeyboard::activate(m_hWnd, m_hook);
        else
            DialogKeyboard::deactivate(m_hWnd);
    }
    return CPropertySheet::WindowProc(message, wParam, lParam);
}

void CXPropertySheet::OnShowWindow(BOOL visible, UINT status) {
    if (visible)
        DialogKeyboard::activate(m_hWnd, m_hook);
    else
        DialogKeyboard::deactivate(m_hWnd);
    Default();
    if (status == 0) {
        if (CXPropertyPage* const page = activeXPage())
            page->showSubs(visible ? SW_SHOW : SW_HIDE);
    }
}

void CXPropertySheet::OnSysCommand(UINT command, LPARAM lParam) {
    if ((command & 0xFFF0) != SC_CLOSE) {
        CPropertySheet::OnSysCommand(command, lParam);
        return;
    }
    if (CXPropertyPage* const page = activeXPage()) {
        page->preKillActive();
        page->closeSubs();
        page->closeDialog(false);
    }
}

void CXPropertySheet::OnDestroy() {
    preDestroy();
    DialogKeyboard::deactivate(m_hWnd);
    DialogKeyboard::remove(m_hook);
    m_hook = nullptr;
    CPropertySheet::OnDestroy();
}

int CXPropertySheet::OnCreate(CREATESTRUCTW* create) {
    return CPropertySheet::OnCreate(create);
}

void CXPropertySheet::resizeControls(CRect rect, int bottomReserve, CXPropertyPage* page) {
    m_layoutRect = rect;
    m_layoutReserve = bottomReserve;
    CTabCtrl* const tabs = GetTabControl();
    if (!m_hWnd || !tabs || !tabs->m_hWnd)
        return;
    CRect tab;
    tabs->GetWindowRect(&tab);
    ScreenToClient(&tab);
    tabs->MoveWindow(tab.left, tab.top, rect.Width() - tab.left - TabMargin, rect.Height() - tab.top - TabMargin);
    if (CXPropertyPage* const target = page ? page : activeXPage())
        target->resizeControls(this, rect, bottomReserve);
}

void CXPropertySheet::resizeControls(CXPropertyPage* page) {
    resizeControls(m_layoutRect, m_layoutReserve, page);
}

void CXPropertySheet::closeDialog(bool) {}

void CXPropertySheet::updateDialog() {
    if (CXPropertyPage* const page = activeXPage())
        page->updateDialog();
}

void CXPropertySheet::updateExtensions() {}

void CXPropertySheet::initDialog() {
    for (int index = 0; index < GetPageCount(); ++index) {
        if (auto* const page = dynamic_cast<CXPropertyPage*>(GetPage(index)))
            page->initDialog();
    }
}

void CXPropertySheet::initExtensions() {}

void CXPropertySheet::getDialog() {
    if (CXPropertyPage* const page = activeXPage())
        page->getDialog();
}

void CXPropertySheet::loadImageList(CImageList&) {}

void CXPropertySheet::enablePage(int index, bool enable) {
    if (index != GetActiveIndex())
        return;
    if (CTabCtrl* const tabs = GetTabControl())
        tabs->EnableWindow(enable);
    if (CPropertyPage* const page = GetActivePage())
        page->EnableWindow(enable);
}

bool CXPropertySheet::canUpdate() {
    return true;
}

void CXPropertySheet::show(bool visible) {
    ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

void CXPropertySheet::setInfo(const CString& text) {
    if (CXPropertyPage* const page = activeXPage())
        page->setInfo(text);
}

void CXPropertySheet::setStyle(DWORD style, DWORD exStyle) {
    m_style = style;
    m_exStyle = exStyle;
}

void CXPropertySheet::enable(bool enable) {
    if (CTabCtrl* const tabs = GetTabControl())
        tabs->EnableWindow(enable);
    if (CXPropertyPage* const page = activeXPage())
        page->enable(enable);
}

void CXPropertySheet::modalExit(bool ok) {
    EndDialog(ok ? IDOK : IDCANCEL);
}

void CXPropertySheet::preCreate() {}
void CXPropertySheet::postCreate() {}
void CXPropertySheet::preDestroy() {}

void CXPropertySheet::addPage(CXPropertyPage* page) {
    if (!page)
        return;
    AddPage(page);
    page->setSheet(this);
}

void CXPropertySheet::removePage(CXPropertyPage* page) {
    if (!page)
        return;
    RemovePage(page);
    page->setSheet(nullptr);
}

void CXPropertySheet::enableHook(bool enable) {
    DialogKeyboard::hookEnabled() = enable;
}

void CXPropertySheet::enableToolTip(bool enable) {
    m_toolTip.enable(enable);
    for (int index = 0; index < GetPageCount(); ++index) {
        if (auto* const page = dynamic_cast<CXPropertyPage*>(GetPage(index)))
            page->enableToolTip(enable);
    }
}

void CXPropertySheet::setToolTip(int id, const CString& text) {
    DialogTools::addToolTip(*this, m_toolTip, id, text);
}

void CXPropertySheet::setTitle(const CString& title) {
    SetTitle(title);
}

void CXPropertySheet::setTitle(int id, const CString& text, int number) {
    DialogTools::setNumberedTitle(*this, id, text, number);
}

BEGIN_MESSAGE_MAP(CXPropertySheet, CPropertySheet)
    ON_WM_SHOWWINDOW()
    ON_WM_SYSCOMMAND()
    ON_WM_DESTROY()
    ON_WM_CREATE()
END_MESSAGE_MAP()
