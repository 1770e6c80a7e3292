#pragma once
// Property sheets and their pages, from dialog resources. A sheet runs modal in the class library's own loop (as
// every modal dialog does), so that its pages' `PreTranslateMessage` sees every message, tooltips included.

#include "platform/windows/CDialog.h"
#include "platform/windows/CommonControls.h"

#include <vector>

class CPropertySheet;

class VY_PLATFORM_API CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage();
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);
    ~CPropertyPage() override;

    /// The page's description for the sheet; `PSP_USETITLE` with `pszTitle` gives the page its tab text.
    PROPSHEETPAGEW m_psp{};

    /// The sheet asks before it shows the page; false keeps the page from being shown.
    virtual BOOL OnSetActive();
    /// The sheet asks before it leaves the page; false keeps the page.
    virtual BOOL OnKillActive();
    /// OK or Apply of the sheet: `OnOK` and true.
    virtual BOOL OnApply();
    /// Cancel of the sheet: `OnCancel`.
    virtual void OnReset();
    virtual BOOL OnQueryCancel();
    void OnOK() override;
    void OnCancel() override;
    void SetModified(bool changed = true);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    CPropertySheet* sheetOf() const;

private:
    bool m_firstActivation = true;
};

/// The command id of a sheet's Apply button; its other buttons are IDOK, IDCANCEL and IDHELP.
inline constexpr int ID_APPLY_NOW = 0x3021;

class VY_PLATFORM_API CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(const wchar_t* caption, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override;

    PROPSHEETHEADERW m_psh{};
    CWnd* m_pParentWnd = nullptr;

    /// The sheet does not own its pages.
    void AddPage(CPropertyPage* page);
    void RemovePage(CPropertyPage* page);
    void RemovePage(int index);
    int GetPageCount() const;
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page);
    void SetTitle(const wchar_t* title, UINT style = 0);
    CTabCtrl* GetTabControl() const;
    BOOL PressButton(int button);

    /// Runs the sheet; answers IDOK or IDCANCEL, or the value given to `EndDialog`; -1 when it could not be made.
    virtual INT_PTR DoModal();
    /// The modeless sheet. A style of -1 keeps the sheet's own style; otherwise it replaces it.
    virtual BOOL Create(CWnd* parent = nullptr, DWORD style = static_cast<DWORD>(-1), DWORD exStyle = 0);
    /// Ends a modal run with the result; destroys a modeless sheet.
    void EndDialog(int result);
    virtual BOOL OnInitDialog();
    BOOL PreTranslateMessage(MSG* message) override;
    bool ContinueModal() override;

protected:
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    PROPSHEETPAGEW describe(CPropertyPage& page) const;
    BOOL createSheet(HWND parent, DWORD style, DWORD exStyle);

    CString m_caption;
    std::vector<CPropertyPage*> m_pages;
    std::vector<PROPSHEETPAGEW> m_descriptions;
};
