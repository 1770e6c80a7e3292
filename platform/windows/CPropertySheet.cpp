/*
 * Shows a set of dialog pages in the system's property sheet, modal or modeless. The sheet keeps
 * pointers to its pages, and createSheet turns them into system descriptions that carry the page
 * object along; pageProcedure later ties the object to the window made for it. The system's
 * notifications then reach the page's OnNotify, which maps them to virtual methods such as
 * OnSetActive and OnApply. The system sheet is made modeless even for DoModal, which runs the
 * library's loop and lets ContinueModal notice when OK or Cancel has closed it.
 */
#include "platform/windows/CPropertySheet.h"

#include "platform/core/ExtensionModule.h"
#include "platform/core/Scoped.h"
#include "platform/windows/WindowInternals.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {

// The styles that the sheet being created asks for; its template is changed before the window is made. The font
// flags stay, since the rest of the template is laid out by them.
DWORD requestedStyle = static_cast<DWORD>(-1);
DWORD requestedExStyle = 0;

// The layout of an extended dialog template, as far as its styles.
struct ExtendedTemplateHead {
    WORD version;
    WORD signature;
    DWORD helpId;
    DWORD exStyle;
    DWORD style;
};

// The system calls this with the sheet's template in memory before it makes the window. A
// requested style of -1 leaves the template untouched, and then the extended style is ignored as
// well.
int CALLBACK onSheetCreation(HWND, UINT message, LPARAM lParam) {
    if (message != PSCB_PRECREATE || requestedStyle == static_cast<DWORD>(-1))
        return 0;
    // An extended template has 0xFFFF as its second word, and its style lies at byte 12, after the
    // help id and the extended style. In a plain template the style comes first, so the two kinds
    // need different structures.
    if (reinterpret_cast<const WORD*>(lParam)[1] == 0xFFFF) {
        auto* const head = reinterpret_cast<ExtendedTemplateHead*>(lParam);
        head->style = requestedStyle | (head->style & DS_SHELLFONT);
        head->exStyle = requestedExStyle;
    } else {
        auto* const head = reinterpret_cast<DLGTEMPLATE*>(lParam);
        head->style = requestedStyle | (head->style & DS_SHELLFONT);
        head->dwExtendedStyle = requestedExStyle;
    }
    return 0;
}

INT_PTR CALLBACK pageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG)
        return FALSE;
    // The lParam of WM_INITDIALOG points to the page's description, in which describe stored the
    // object.
    auto* const page = reinterpret_cast<CPropertyPage*>(reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam);
    // Without this test the message would be dispatched to the object again and the initialisation
    // would recurse.
    if (CWnd::FromHandlePermanent(window) == page)
        return TRUE; // the object's own initialisation passed the message on
    takeWindow(*page, window);
    return dispatchToObject(*page, window, WM_INITDIALOG, wParam, lParam);
}

const DLGTEMPLATE* templateOf(const wchar_t* name) {
    const HINSTANCE instance = AfxFindResourceHandle(name, RT_DIALOG);
    const HRSRC resource = instance ? FindResourceW(instance, name, RT_DIALOG) : nullptr;
    const HGLOBAL loaded = resource ? LoadResource(instance, resource) : nullptr;
    return loaded ? static_cast<const DLGTEMPLATE*>(LockResource(loaded)) : nullptr;
}

} // namespace

// Pages.

CPropertyPage::CPropertyPage() {
    m_psp.dwSize = sizeof m_psp;
}

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId) {
    m_psp.dwSize = sizeof m_psp;
    if (captionId) {
        m_psp.dwFlags |= PSP_USETITLE;
        m_psp.pszTitle = MAKEINTRESOURCEW(captionId);
    }
}

CPropertyPage::~CPropertyPage() = default;

BOOL CPropertyPage::OnSetActive() {
    // The page's OnInitDialog has already filled the controls when the page is first activated, so
    // that transfer is skipped. Later activations load the members again, which shows values
    // changed by other pages.
    if (!std::exchange(m_firstActivation, false))
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() {
    // A rejected entry returns FALSE, which keeps the user on this page.
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset() {
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel() {
    return TRUE;
}

// Replaces the dialog's version, which would transfer the data and end the dialog. Here the sheet
// does the closing, and OnKillActive has already stored the entries of the active page.
void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

void CPropertyPage::SetModified(bool changed) {
    if (const HWND sheet = m_hWnd ? ::GetParent(m_hWnd) : nullptr)
        ::SendMessageW(sheet, changed ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

CPropertySheet* CPropertyPage::sheetOf() const {
    return m_hWnd ? dynamic_cast<CPropertySheet*>(FromHandlePermanent(::GetParent(m_hWnd))) : nullptr;
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
    // Notifications from the page's own controls take the normal dialog route; the codes below
    // have their meaning just when the sheet sends them.
    if (header.hwndFrom != ::GetParent(m_hWnd))
        return CDialog::OnNotify(wParam, lParam, result);
    const std::weak_ptr<int> alive = lifetime();
    LRESULT answer = 0;
    switch (header.code) {
    // The answers differ in sense from the methods' results: a refused activation is -1, while a
    // refused OnKillActive or OnQueryCancel is TRUE.
    case PSN_SETACTIVE: answer = OnSetActive() ? 0 : -1; break;
    case PSN_KILLACTIVE: answer = OnKillActive() ? FALSE : TRUE; break;
    case PSN_APPLY: answer = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE; break;
    case PSN_RESET: OnReset(); break;
    case PSN_QUERYCANCEL: answer = OnQueryCancel() ? FALSE : TRUE; break;
    default: return CDialog::OnNotify(wParam, lParam, result);
    }
    *result = answer;
    // A handler may have destroyed the page or its window. Otherwise the answer must also go into
    // the message result slot, because that is where a dialog procedure leaves its reply to a
    // notification.
    if (!alive.expired() && m_hWnd)
        SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, answer);
    return TRUE;
}

// Sheets.

CPropertySheet::CPropertySheet() {
    m_psh.dwSize = sizeof m_psh;
}

CPropertySheet::CPropertySheet(const wchar_t* caption, CWnd* parent, UINT selectPage)
    : m_pParentWnd(parent), m_caption(caption ? caption : L"") {
    m_psh.dwSize = sizeof m_psh;
    m_psh.nStartPage = selectPage;
}

CPropertySheet::~CPropertySheet() = default;

PROPSHEETPAGEW CPropertySheet::describe(CPropertyPage& page) const {
    // Works on a copy, so the caller's title and flags in m_psp carry over and the page's own
    // description stays unchanged.
    PROPSHEETPAGEW description = page.m_psp;
    description.dwSize = sizeof description;
    // The template is passed as memory, so the system does not look it up by name in hInstance.
    description.dwFlags |= PSP_DLGINDIRECT;
    description.pResource = page.m_lpszTemplateName ? templateOf(page.m_lpszTemplateName) : nullptr;
    description.hInstance = AfxGetResourceHandle();
    description.pfnDlgProc = pageProcedure;
    description.lParam = reinterpret_cast<LPARAM>(&page);
    return description;
}

void CPropertySheet::AddPage(CPropertyPage* page) {
    // Adding the same page twice has no effect, which lets GetPageIndex find a page at a single
    // position.
    if (!page || std::ranges::find(m_pages, page) != m_pages.end())
        return;
    m_pages.push_back(page);
    if (m_hWnd) {
        PROPSHEETPAGEW description = describe(*page);
        if (!description.pResource)
            return;
        if (const HPROPSHEETPAGE handle = CreatePropertySheetPageW(&description))
            ::SendMessageW(m_hWnd, PSM_ADDPAGE, 0, reinterpret_cast<LPARAM>(handle));
    }
}

void CPropertySheet::RemovePage(CPropertyPage* page) {
    RemovePage(GetPageIndex(page));
}

void CPropertySheet::RemovePage(int index) {
    if (index < 0 || index >= GetPageCount())
        return;
    // The index is shared with the system's sheet, so m_pages has to keep the same order as the
    // sheet's tabs. An unknown page arrives here as -1 and is turned away above.
    if (m_hWnd)
        ::SendMessageW(m_hWnd, PSM_REMOVEPAGE, static_cast<WPARAM>(index), 0);
    m_pages.erase(m_pages.begin() + index);
}

int CPropertySheet::GetPageCount() const {
    return static_cast<int>(m_pages.size());
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
    const auto found = std::ranges::find(m_pages, page);
    return found == m_pages.end() ? -1 : static_cast<int>(found - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    if (!m_hWnd)
        return GetPage(static_cast<int>(m_psh.nStartPage));
    // While the sheet exists the system knows the current page. The result is null when that
    // window has no page object attached.
    const auto current = reinterpret_cast<HWND>(::SendMessageW(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0));
    return dynamic_cast<CPropertyPage*>(FromHandlePermanent(current));
}

int CPropertySheet::GetActiveIndex() const {
    if (!m_hWnd)
        return static_cast<int>(m_psh.nStartPage);
    return GetTabControl() ? GetTabControl()->GetCurSel() : -1;
}

BOOL CPropertySheet::SetActivePage(int index) {
    if (index < 0 || index >= GetPageCount())
        return FALSE;
    if (!m_hWnd) {
        // Before the window exists the choice is just remembered as the start page, and
        // createSheet uses it.
        m_psh.nStartPage = static_cast<UINT>(index);
        return TRUE;
    }
    return ::SendMessageW(m_hWnd, PSM_SETCURSEL, static_cast<WPARAM>(index), 0) != 0;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* page) {
    return SetActivePage(GetPageIndex(page));
}

void CPropertySheet::SetTitle(const wchar_t* title, UINT style) {
    m_caption = title ? title : L"";
    m_psh.dwFlags = (m_psh.dwFlags & ~PSH_PROPTITLE) | (style & PSH_PROPTITLE);
    if (m_hWnd)
        ::SendMessageW(m_hWnd, PSM_SETTITLEW, style, reinterpret_cast<LPARAM>(m_caption.GetString()));
}

CTabCtrl* CPropertySheet::GetTabControl() const {
    return m_hWnd ? CTabCtrl::FromHandle(reinterpret_cast<HWND>(::SendMessageW(m_hWnd, PSM_GETTABCONTROL, 0, 0)))
                  : nullptr;
}

BOOL CPropertySheet::PressButton(int button) {
    // The press is posted, so success means that it was queued and the button has not acted yet.
    return m_hWnd && ::PostMessageW(m_hWnd, PSM_PRESSBUTTON, static_cast<WPARAM>(button), 0);
}

BOOL CPropertySheet::createSheet(HWND parent, DWORD style, DWORD exStyle) {
    // Refusing an empty sheet also keeps the "nPages - 1" below from wrapping around.
    if (m_hWnd || m_pages.empty())
        return FALSE;
    m_descriptions.clear();
    // The vector is filled completely before its address is taken, since growing it would move the
    // descriptions.
    for (CPropertyPage* page : m_pages) {
        m_descriptions.push_back(describe(*page));
        if (!m_descriptions.back().pResource)
            return FALSE; // a page without its dialog resource cannot be shown
    }
    m_psh.dwSize = sizeof m_psh;
    // PSH_MODELESS makes PropertySheetW return the window at once instead of running a loop of its
    // own.
    m_psh.dwFlags |= PSH_PROPSHEETPAGE | PSH_MODELESS | PSH_USECALLBACK;
    m_psh.hwndParent = parent;
    m_psh.hInstance = AfxGetResourceHandle();
    m_psh.pszCaption = m_caption.GetString();
    m_psh.nPages = static_cast<UINT>(m_descriptions.size());
    m_psh.ppsp = m_descriptions.data();
    // A start page beyond the end falls back to the last one: 5 with three pages becomes 2.
    m_psh.nStartPage = std::min<UINT>(m_psh.nStartPage, m_psh.nPages - 1);
    m_psh.pfnCallback = onSheetCreation;
    // The creation callback is given no sheet object, so the wanted styles reach it through these
    // file-level variables.
    const ScopedValue<DWORD> styleWanted(requestedStyle, style);
    const ScopedValue<DWORD> exStyleWanted(requestedExStyle, exStyle);
    return createWithObject(this, [this] { return reinterpret_cast<HWND>(PropertySheetW(&m_psh)); });
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD style, DWORD exStyle) {
    if (parent)
        m_pParentWnd = parent;
    return createSheet(m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr, style, exStyle);
}

INT_PTR CPropertySheet::DoModal() {
    if (m_hWnd)
        return -1;
    HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : (AfxGetMainWnd() ? AfxGetMainWnd()->m_hWnd : nullptr);
    owner = owner ? owner : ::GetActiveWindow();
    // A child window cannot usefully be disabled in place of its frame, so the owner is raised to
    // its top-level window.
    owner = owner ? ::GetAncestor(owner, GA_ROOT) : nullptr;
    const bool disableOwner = owner && ::IsWindowEnabled(owner);
    if (disableOwner)
        ::EnableWindow(owner, FALSE);
    const std::weak_ptr<int> alive = lifetime();
    int result = -1;
    if (createSheet(owner, static_cast<DWORD>(-1), 0) && !alive.expired()) {
        if (!IsWindowVisible())
            ShowWindow(SW_SHOWNORMAL);
        result = RunModalLoop();
    }
    // The owner is enabled before the sheet is destroyed; a disabled window could not take the
    // activation back.
    if (disableOwner)
        ::EnableWindow(owner, TRUE);
    if (!alive.expired() && m_hWnd) {
        if (owner && ::GetActiveWindow() == m_hWnd)
            ::SetActiveWindow(owner);
        DestroyWindow();
    }
    return result;
}

bool CPropertySheet::ContinueModal() {
    if (!CWnd::ContinueModal())
        return false;
    // The sheet has no current page once OK or Cancel closed it.
    if (m_hWnd && !::SendMessageW(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0)) {
        // The result has to be asked for while the sheet's window still exists; DoModal destroys
        // it after the loop. A positive answer counts as OK, zero or less as Cancel.
        const auto answer = ::SendMessageW(m_hWnd, PSM_GETRESULT, 0, 0);
        EndModalLoop(answer > 0 ? IDOK : IDCANCEL);
        return false;
    }
    return true;
}

void CPropertySheet::EndDialog(int result) {
    if (IsModalLoopRunning())
        EndModalLoop(result);
    else
        DestroyWindow();
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM) {
    return OnInitDialog();
}

BOOL CPropertySheet::OnInitDialog() {
    // The message must reach the system's own procedure, which sets up the sheet, so an override
    // should call this before it uses the tab control or the pages.
    return static_cast<BOOL>(Default());
}

BOOL CPropertySheet::PreTranslateMessage(MSG* message) {
    if (message->message < WM_KEYFIRST || message->message > WM_KEYLAST || !m_hWnd || mouseLoopOwnsKeys())
        return FALSE;
    if (message->hwnd != m_hWnd && !::IsChild(m_hWnd, message->hwnd))
        return FALSE;
    // The sheet itself is asked, rather than IsDialogMessageW, because it also handles its own
    // keys, such as Ctrl+Tab for changing pages.
    return ::SendMessageW(m_hWnd, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(message)) != 0;
}

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_MESSAGE(WM_INITDIALOG, &CPropertySheet::HandleInitDialog)
END_MESSAGE_MAP()
