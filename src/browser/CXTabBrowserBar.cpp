#include "browser/CXTabBrowserBar.h"

#include "browser/CXBrowserPage.h"

IMPLEMENT_DYNAMIC(CXBrowserSheet, CXPropertySheet)
IMPLEMENT_DYNAMIC(CXTabBrowserBar, CXDockBar)

namespace {

// The buttons of a sheet, which a sheet inside a bar has no use for.
constexpr int SheetButtons[] = {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP};

} // namespace

CXBrowserSheet::CXBrowserSheet() = default;

CXBrowserSheet::CXBrowserSheet(CXTabBrowserBar* bar) : m_bar(bar) {
    setStyle(WS_CHILD | WS_VISIBLE | DS_CONTROL, WS_EX_CONTROLPARENT);
}

void CXBrowserSheet::postCreate() {
    CXPropertySheet::postCreate();
    for (const int id : SheetButtons)
        if (CWnd* button = GetDlgItem(id))
            button->ShowWindow(SW_HIDE);
}

void CXBrowserSheet::closeDialog(bool ok) {
    if (m_bar)
        m_bar->closeDialog(ok);
    else
        CXPropertySheet::closeDialog(ok);
}

CXTabBrowserBar::CXTabBrowserBar() : m_sheet(new CXBrowserSheet(this)) {
    m_embeddedSheet = m_sheet;
}

CXTabBrowserBar::~CXTabBrowserBar() {
    // The sheet's window is a child of the bar's and goes first, while its pages still live.
    if (m_sheet->m_hWnd)
        m_sheet->DestroyWindow();
    m_embeddedSheet = nullptr;
    delete m_sheet;
}

void CXTabBrowserBar::addNewPage(CXBrowserPage* page) {
    if (m_sheet && page)
        m_sheet->addPage(page);
}

void CXTabBrowserBar::removeNewPage(CXBrowserPage* page) {
    if (m_sheet && page)
        m_sheet->removePage(page);
}

CXBrowserPage* CXTabBrowserBar::getSelectedPage(int& index) {
    index = m_sheet && m_sheet->m_hWnd ? m_sheet->getActivePage() : -1;
    return index >= 0 ? dynamic_cast<CXBrowserPage*>(m_sheet->GetPage(index)) : nullptr;
}

void CXTabBrowserBar::closeDialog(bool) {
    if (m_hWnd)
        ShowWindow(SW_HIDE);
}
