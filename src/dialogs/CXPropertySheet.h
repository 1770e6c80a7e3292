#pragma once

#include "dialogs/CXToolTip.h"
#include "platform/windows/CPropertySheet.h"

class CXPropertyPage;

/// The base of every tabbed dialog: modal or modeless with a settable style, the keyboard hook when modeless, the
/// layout of its tab control and active page in a rectangle, and the protocol's data operations for its pages.
class VY_API CXPropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CXPropertySheet)
public:
    CXPropertySheet();
    explicit CXPropertySheet(const wchar_t* caption, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CXPropertySheet() override;

    BOOL Create(CWnd* parent, DWORD style, DWORD exStyle) override;
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual int Create(CWnd* parent, DWORD style);
    virtual int Create(CWnd* parent);
    virtual void resizeControls(CRect rect, int bottomReserve, CXPropertyPage* page);
    virtual void closeDialog(bool ok);
    virtual void updateDialog();
    virtual void updateExtensions();
    virtual void initDialog();
    virtual void initExtensions();
    virtual void getDialog();
    virtual void setParentWindow(CWnd* parent) { m_parentWindow = parent; }
    virtual CWnd* getParentWindow() { return m_parentWindow; }
    virtual void loadImageList(CImageList& images);
    virtual void enablePage(int index, bool enable);
    virtual bool canUpdate();
    virtual void show(bool visible);
    virtual void setInfo(const CString& text);
    virtual void setStyle(DWORD style, DWORD exStyle);
    virtual void enable(bool enable);
    virtual void modalExit(bool ok);
    virtual void preCreate();
    virtual void postCreate();
    virtual void preDestroy();

    void addPage(CXPropertyPage* page);
    void removePage(CXPropertyPage* page);
    int getActivePage() const { return GetActiveIndex(); }
    void setActivePage(int index) { SetActivePage(index); }
    void resizeControls(CXPropertyPage* page);
    void enableHook(bool enable);
    HHOOK getHook() const { return m_hook; }
    void setHook(HHOOK hook) { m_hook = hook; }
    void enableToolTip(bool enable);
    void setToolTip(int id, const CString& text);
    void setTitle(const CString& title);
    void setTitle(int id, const CString& text, int number);
    bool isModal() const { return m_modal; }
    bool isInitialised() const { return m_initialised; }
    CXPropertyPage* activeXPage() const;

    void OnShowWindow(BOOL show, UINT status);
    void OnSysCommand(UINT command, LPARAM lParam);
    void OnDestroy();
    int OnCreate(CREATESTRUCTW* create);

protected:
    DECLARE_MESSAGE_MAP()

    bool m_modal = false;
    bool m_initialised = false;
    HHOOK m_hook = nullptr;
    CRect m_layoutRect;
    CXToolTip m_toolTip;
    int m_layoutReserve = 0;
    DWORD m_style = WS_CAPTION;
    DWORD m_exStyle = WS_EX_DLGMODALFRAME;
    CWnd* m_parentWindow = nullptr;
};
