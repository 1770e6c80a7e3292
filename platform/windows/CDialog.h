#pragma once
// Dialogs from dialog resources, modal with the class library's own loop or modeless, with data exchange.

#include "platform/core/CException.h"
#include "platform/windows/CWnd.h"

class CDialog;

/// Whether a loop that follows the mouse owns the keys of this thread now: the system's move or size loop, a menu,
/// or a window that holds the capture while it drags. Such a loop ends or cancels itself with Enter and Escape;
/// offered to a dialog, they would become its OK or Cancel and could destroy the window under the loop, which then
/// waits for ever for a release that never comes. Dialogs take no keys while it is so.
VY_PLATFORM_API bool mouseLoopOwnsKeys();

/// Carries a transfer between a dialog's controls and its members, in one direction.
class VY_PLATFORM_API CDataExchange {
public:
    CDataExchange(CWnd* dialog, bool saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    bool m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    /// The control that a failure will give the focus to.
    HWND PrepareCtrl(int id);
    /// Ends the transfer: the dialog keeps its values and the control gets the focus.
    [[noreturn]] void Fail();

private:
    HWND m_lastControl = nullptr;
};

/// Thrown by `CDataExchange::Fail` and caught by `UpdateData`.
class VY_PLATFORM_API CUserException : public CException {
public:
    CUserException();
    ~CUserException() override;
};

VY_PLATFORM_API void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
VY_PLATFORM_API void DDX_Text(CDataExchange* exchange, int id, CString& value);
/// A text that is no whole number fails the transfer with a message.
VY_PLATFORM_API void DDX_Text(CDataExchange* exchange, int id, int& value);
VY_PLATFORM_API void DDX_Check(CDataExchange* exchange, int id, int& value);

class VY_PLATFORM_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    explicit CDialog(const wchar_t* templateName, CWnd* parent = nullptr);
    ~CDialog() override;

    /// Runs the dialog until it ends; answers the value given to `EndDialog`, or -1 when it could not be created.
    virtual INT_PTR DoModal();
    /// Creates the modeless dialog. False when the resource is missing or creation failed.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL Create(const wchar_t* templateName, CWnd* parent = nullptr);
    BOOL CreateIndirect(const DLGTEMPLATE* dialogTemplate, CWnd* parent, HINSTANCE instance = nullptr);
    /// Ends a modal dialog with the result; hides a modeless one.
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    /// True when the transfer succeeded; from the controls when saving.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    BOOL PreTranslateMessage(MSG* message) override;

    UINT m_nIDHelp = 0;
    const wchar_t* m_lpszTemplateName = nullptr;
    CWnd* m_pParentWnd = nullptr;

protected:
    virtual void DoDataExchange(CDataExchange* exchange);
    /// The owner of a modal run: the parent's top-level window, else the main window, else the active one.
    HWND ownerForModal() const;
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
