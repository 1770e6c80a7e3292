/*
 * Creates dialogs from dialog resources, runs them modal or modeless, and moves values between
 * controls and members. Both ways of running make a modeless system dialog tied to the object; a
 * modal run then disables the owner and spins the library's own loop until EndDialog stops it.
 * WM_INITDIALOG fills the controls through UpdateData(FALSE), and OK reads them back through
 * UpdateData(TRUE), both by way of the virtual DoDataExchange. A DDX function that rejects an
 * entry calls Fail, whose exception UpdateData turns into FALSE, so the dialog stays open.
 */
#include "platform/windows/CDialog.h"

#include "platform/core/ExtensionModule.h"
#include "platform/windows/WindowInternals.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {

// Also hands back the module that holds the resource, because the dialog has to be created with
// that same instance. A failed lookup at one step carries through as null to the result. The
// locked memory belongs to the loaded module, so nobody frees it.
const DLGTEMPLATE* findTemplate(const wchar_t* name, HINSTANCE& instance) {
    instance = AfxFindResourceHandle(name, RT_DIALOG);
    const HRSRC resource = instance ? FindResourceW(instance, name, RT_DIALOG) : nullptr;
    const HGLOBAL loaded = resource ? LoadResource(instance, resource) : nullptr;
    return loaded ? static_cast<const DLGTEMPLATE*>(LockResource(loaded)) : nullptr;
}

} // namespace

// Data exchange.

HWND CDataExchange::PrepareCtrl(int id) {
    m_lastControl = m_pDlgWnd ? m_pDlgWnd->GetDlgItemHandle(id) : nullptr;
    return m_lastControl;
}

// The throw unwinds DoDataExchange, so the fields after the failing one are not exchanged, while
// those before it already hold their new values.
void CDataExchange::Fail() {
    if (m_lastControl)
        ::SetFocus(m_lastControl);
    throw CUserException();
}

CUserException::CUserException() : CException(L"The entry is not valid.") {}

CUserException::~CUserException() = default;

void DDX_Control(CDataExchange* exchange, int id, CWnd& control) {
    // UpdateData runs this on each transfer, in both directions. The handle test makes the first
    // one attach the control and the later ones leave it alone.
    if (!control.m_hWnd)
        control.SubclassWindow(exchange->PrepareCtrl(id));
}

void DDX_Text(CDataExchange* exchange, int id, CString& value) {
    const HWND control = exchange->PrepareCtrl(id);
    if (exchange->m_bSaveAndValidate)
        value = CWnd::FromHandle(control) ? CWnd::FromHandle(control)->GetWindowText() : CString();
    else if (control)
        SetWindowTextW(control, value);
}

void DDX_Text(CDataExchange* exchange, int id, int& value) {
    const HWND control = exchange->PrepareCtrl(id);
    if (!exchange->m_bSaveAndValidate) {
        if (control)
            SetDlgItemInt(GetParent(control), id, static_cast<UINT>(value), TRUE);
        return;
    }
    BOOL translated = FALSE;
    const auto number = static_cast<int>(GetDlgItemInt(GetParent(control), id, &translated, TRUE));
    // The number alone cannot show a failure, since a typed "0" and a text such as "abc" both give
    // 0. Fail does not return, so the member keeps its old value after a bad entry.
    if (!translated) {
        MessageBoxW(GetParent(control), L"Please enter a whole number.", nullptr, MB_OK | MB_ICONEXCLAMATION);
        exchange->Fail();
    }
    value = number;
}

void DDX_Check(CDataExchange* exchange, int id, int& value) {
    const HWND control = exchange->PrepareCtrl(id);
    if (exchange->m_bSaveAndValidate)
        value = static_cast<int>(SendMessageW(control, BM_GETCHECK, 0, 0));
    else
        SendMessageW(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

// The dialog.

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_lpszTemplateName(MAKEINTRESOURCEW(templateId)), m_pParentWnd(parent) {
    m_nIDHelp = templateId;
}

CDialog::CDialog(const wchar_t* templateName, CWnd* parent) : m_lpszTemplateName(templateName), m_pParentWnd(parent) {}

CDialog::~CDialog() = default;

HWND CDialog::ownerForModal() const {
    return modalOwnerFor(m_pParentWnd);
}

INT_PTR CDialog::DoModal() {
    HINSTANCE instance = nullptr;
    const DLGTEMPLATE* const dialogTemplate = m_lpszTemplateName ? findTemplate(m_lpszTemplateName, instance) : nullptr;
    // These checks come before the owner is touched, so a missing template or an already open
    // dialog needs nothing undone.
    if (!dialogTemplate || m_hWnd)
        return -1;
    const HWND owner = ownerForModal();
    // An owner that was already disabled, for example by another modal dialog, is left so at the
    // end; enabling it here would open it to input too early.
    const bool disableOwner = owner && ::IsWindowEnabled(owner);
    if (disableOwner)
        ::EnableWindow(owner, FALSE);
    int result = -1;
    const std::weak_ptr<int> alive = lifetime();
    if (createWithObject(this, [&] {
            return CreateDialogIndirectParamW(instance, dialogTemplate, owner, objectDialogProcedure, 0);
        })) {
        if (alive.expired())
            return -1;
        if (!IsWindowVisible())
            ShowWindow(SW_SHOWNORMAL);
        result = RunModalLoop();
    }
    // The owner is enabled before the dialog goes, so that the activation returns to it.
    if (disableOwner)
        ::EnableWindow(owner, TRUE);
    // Code that ran in the loop may have destroyed this object. The result is a local, so it can
    // still be returned, but no member may be used.
    if (alive.expired())
        return result;
    if (m_hWnd) {
        SetWindowPos(HWND{}, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (owner && ::GetActiveWindow() == m_hWnd)
            ::SetActiveWindow(owner);
        DestroyWindow();
    }
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    return Create(MAKEINTRESOURCEW(templateId), parent);
}

BOOL CDialog::Create(const wchar_t* templateName, CWnd* parent) {
    m_lpszTemplateName = templateName;
    // A numeric template id doubles as the help id unless one was set before; a template given by
    // a string name leaves the help id as it is.
    if (IS_INTRESOURCE(templateName) && !m_nIDHelp)
        m_nIDHelp = static_cast<UINT>(reinterpret_cast<UINT_PTR>(templateName));
    HINSTANCE instance = nullptr;
    const DLGTEMPLATE* const dialogTemplate = findTemplate(templateName, instance);
    return dialogTemplate && CreateIndirect(dialogTemplate, parent, instance);
}

BOOL CDialog::CreateIndirect(const DLGTEMPLATE* dialogTemplate, CWnd* parent, HINSTANCE instance) {
    if (m_hWnd || !dialogTemplate)
        return FALSE;
    if (parent)
        m_pParentWnd = parent;
    const HWND owner = parent ? parent->m_hWnd : nullptr;
    return createWithObject(this, [&] {
        return CreateDialogIndirectParamW(instance ? instance : AfxGetInstanceHandle(), dialogTemplate, owner,
                                          objectDialogProcedure, 0);
    });
}

void CDialog::EndDialog(int result) {
    if (IsModalLoopRunning())
        EndModalLoop(result);
    else if (m_hWnd)
        ::EndDialog(m_hWnd, result);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

// A rejected entry leaves the dialog open with the focus on the control that failed.
void CDialog::OnOK() {
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

// Catches just the exception of a rejected entry; other exceptions pass on to the caller.
BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate != FALSE);
    try {
        DoDataExchange(&exchange);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

bool mouseLoopOwnsKeys() {
    GUITHREADINFO state{};
    state.cbSize = sizeof state;
    if (!GetGUIThreadInfo(GetCurrentThreadId(), &state))
        return false;
    constexpr DWORD Loops = GUI_INMOVESIZE | GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE;
    return (state.flags & Loops) != 0 || state.hwndCapture != nullptr;
}

BOOL CDialog::PreTranslateMessage(MSG* message) {
    // Keys for the dialog or one of its controls get the dialog keys: Tab, arrows, Enter, Escape, mnemonics.
    if (message->message < WM_KEYFIRST || message->message > WM_KEYLAST || !m_hWnd || mouseLoopOwnsKeys())
        return FALSE;
    // Messages for windows outside this dialog are left to the normal dispatch.
    if (message->hwnd != m_hWnd && !::IsChild(m_hWnd, message->hwnd))
        return FALSE;
    return ::IsDialogMessageW(m_hWnd, message);
}

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()
