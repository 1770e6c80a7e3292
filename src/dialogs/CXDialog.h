#pragma once

#include "dialogs/CXDialogDisplay.h"
#include "dialogs/CXToolTip.h"
#include "platform/windows/CDialog.h"

#include <vector>

class CXDockBar;

/// The base of every dialog of the library and of the application's modules: a fixed protocol of virtual
/// operations around creation, initialisation, OK, Cancel and destruction, a tooltip control, controls that stretch
/// with the dialog, a position kept under a key, and the keyboard hook for modeless dialogs inside the host.
class VY_API CXDialog : public CDialog, public CXDialogDisplay {
    DECLARE_DYNAMIC(CXDialog)
public:
    /// Creation flag: `DoModal` leaves out `preCreate`.
    enum : unsigned { NoPreCreateOnModal = 8 };

    CXDialog(int templateId, CString title);
    CXDialog();
    ~CXDialog() override;

    // The protocol, in this order.
    virtual int Create(CWnd* parent, bool embedded);
    virtual void resizeControls(CRect rect, int bottomReserve);
    virtual void updateDialog();
    virtual void updateExtensions();
    virtual void initDialog();
    virtual void initExtensions();
    virtual void getDialog();
    virtual bool doubleClick(int id);
    virtual bool rightClick(int id, unsigned keys, int firstAction, int secondAction);
    virtual bool contextMenu(int id, unsigned command, CString text);
    virtual bool contextMenu(int id, unsigned mode, CMenu* menu);
    virtual void closeDialog(bool ok);
    virtual void showSubs(int command);
    virtual void enableSubs(bool enable);
    virtual void closeSubs();
    virtual void show(bool visible);
    virtual void setInfo(const CString& text);
    virtual void restorePosition(bool withSize);
    virtual void savePosition();
    virtual int getTreeIcon();
    /// A menu it gives back stays the dialog's.
    virtual CMenu* getContextMenu(CPoint point);
    virtual void modalExit(bool ok);
    virtual void preCreate();
    virtual void postCreate();
    virtual void preDestroy();
    virtual void OnButtonUpdate();
    virtual int OnCreate(CREATESTRUCTW* create);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* message) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void IgnoreHook() { m_ignoreHook = true; }
    /// The switch of the keyboard hook for all dialogs of the library.
    void enableHook(bool enable);
    HHOOK getHook() const { return m_hook; }
    void setHook(HHOOK hook) { m_hook = hook; }
    int getHandle() const { return m_templateId; }
    bool isModal() const { return m_modal; }
    bool isInitialised() const { return m_initialised; }
    CXDockBar* getDockBar() const { return m_dockBar; }
    void enableFixPosition(CString key) { m_positionKey = std::move(key); }
    void enableToolTip(bool enable);
    void setToolTip(int id, CString text);
    void setTitle(const CString& title);
    void setTitle(int id, const CString& text, int number);
    CString getTitle() const;
    void initButton(int id, int iconId, const wchar_t* tip, int width, int height);
    void initButton(int id, const wchar_t* text, const wchar_t* tip, int width, int height);
    void addResizableControlRight(int id) { m_rightStretch.push_back(id); }
    void addResizableControlDownRight(int id) { m_downRightStretch.push_back(id); }
    void clearResizableControls();
    void setMarginHorizontal(int left, int right);
    void setMarginVertical(int top, int bottom);
    void adjustBackImageSize(int imageId, int cornerId);
    void controlToFront(int id);
    void enable(bool enable);

    void OnSysCommand(UINT command, LPARAM lParam);
    void OnContextMenu(CWnd* window, CPoint point);
    LRESULT OnHostKeepFocus(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT type, int cx, int cy);
    void OnDestroy();
    void OnShowWindow(BOOL show, UINT status);

protected:
    void resizeRight(int id);
    void resizeDownRight(int id);
    void computeWindowPosition(WINDOWPLACEMENT& placement, int top, int left);
    void computeWindowPosition(WINDOWPLACEMENT& placement, int top, int left, int bottom, int right);

    DECLARE_MESSAGE_MAP()

    bool m_modal = false;
    bool m_initialised = false;
    HHOOK m_hook = nullptr;
    unsigned m_creationFlags = 0; ///< set by derived classes
    CXDockBar* m_dockBar = nullptr;
    int m_templateId;
    CXToolTip m_toolTip;
    CString m_title;
    CString m_positionKey;
    std::vector<int> m_rightStretch;
    std::vector<int> m_downRightStretch;
    int m_marginLeft = -1;
    int m_marginRight = 5;
    int m_marginTop = -1; ///< kept; no layout reads it
    int m_marginBottom = 5;
    int m_bottomReserve = 0;
    CRect m_resizeRect;
    bool m_ignoreHook = false;

private:
    void initialise();
};
