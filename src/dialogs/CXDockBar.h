#pragma once

#include "base/Export.h"
#include "host/dockbar/VyCALDockBar.h"

class CXDialog;
class CXPropertySheet;

/// A bar of the host's docking frame that holds one embedded dialog or one embedded sheet, forwards the protocol to
/// it, keeps its own rectangle and floating state under a key, and lays the embedded window out on resizing.
class VY_API CXDockBar : public RizuriDA::VyCALDockBar {
    DECLARE_DYNAMIC(CXDockBar)
public:
    CXDockBar();
    ~CXDockBar() override;

    BOOL CreateControlBar(const CString& title, CWnd* parent, bool floating, const CRect& rect) override;
    void SizeChanged(CRect rect, int first, int second) override;
    void GetFloatingMinSize(int* width, int* height) override;
    bool OnClosing() override;
    BOOL PreTranslateMessage(MSG* message) override;

    virtual void isResizing(CRect rect);
    /// Reads the kept rectangle and floating state; the caller applies them. The flag has no effect.
    virtual void restorePosition(CRect& rect, int& floating, bool flag);
    virtual void savePosition();
    virtual void updateDialog();
    virtual void getDialog();
    virtual void initDialog();
    virtual void closeDialog(bool ok);
    virtual void setInfo(const CString& text);
    virtual void enable(bool enable);

    void enableFixPosition(CString key) { m_positionKey = std::move(key); }
    void enableHook(bool enable);
    CXDialog* getEmbeddedDialog() const { return m_embeddedDialog; }
    CXPropertySheet* getEmbeddedSheet() const { return m_embeddedSheet; }
    void setMinExtents(int width, int height);
    void getCurrentExtents(int& width, int& height) const;
    void OnHideBar();

    void OnShowWindow(BOOL show, UINT status);
    void OnSysCommand(UINT command, LPARAM lParam);

protected:
    void computeWindowPosition(WINDOWPLACEMENT& placement, int top, int left);
    void computeWindowPosition(WINDOWPLACEMENT& placement, int top, int left, int bottom, int right);
    DECLARE_MESSAGE_MAP()

    CXDialog* m_embeddedDialog = nullptr; ///< set by derived classes before the bar is created
    CXPropertySheet* m_embeddedSheet = nullptr;
    int m_minimumWidth = 100;
    int m_minimumHeight = 100;
    int m_currentWidth = 0;
    int m_currentHeight = 0;
    CString m_positionKey;
};
