#pragma once

#include "dialogs/CXPropertyPage.h"
#include "dialogs/frame/FrameEvents.h"
#include "dialogs/frame/VyHotControl.h"
#include "host/services/Vy_Global.h"

class CXFrameSheet;
class VyBitmapControl;

/// A page of a `CXFrameSheet`. Its parameter changes act on the sheet's link, snapshot and guard.
class VY_API CXFramePage : public CXPropertyPage {
    DECLARE_DYNCREATE(CXFramePage)
public:
    explicit CXFramePage(int templateId);
    CXFramePage();
    ~CXFramePage() override;

    virtual void pageBitmaps();
    virtual void pageAction(int first, int second);
    virtual void monitorSelected(int index, int objectId, int symbolId);
    virtual void updateMonitor(bool initial);
    VY_FRAME_USER_EVENTS()

    /// Asks the sheet's strip again, then the page's pictures, then the sheet's extensions.
    void updateExtensions() override;

    /// Null when the page is in no frame sheet.
    CXFrameSheet* getFrame() const;
    bool getBlockUpdateAction() const;
    void setBlockUpdateAction(bool block);
    bool setParameter(int id, int value);
    bool setParameter(int id, double value);
    bool setParameter(int id, const wchar_t* text);
    /// Applies one parameter through the sheet; a change sets its data-changed and needs-update flags.
    bool setParameters(int id, double number, int value, const CString& text);
    bool setAllParameter();

    // Hot controls, registered before the window is initialised.
    VY_HOT_CONTROL_REGISTRATION(m_hotControls)
    VY_HOT_CONTROL_VARIABLES(m_hotControls)

    LRESULT OnWbUserMode(WPARAM wParam, LPARAM lParam);
    LRESULT OnWbPickEdit(WPARAM wParam, LPARAM lParam);
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind);
    void initExtensions() override;

    /// A picture of the page's own at (x, y) of its display window, sized to the window's height.
    void createMonitorBitmap(int width, int height, int x, int y, int paintArea);
    VyBitmapControl* getMonitorBitmap() const { return m_monitorBitmap.get(); }

    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);

protected:
    DECLARE_MESSAGE_MAP()
    friend class FrameProtocol;

    bool m_parametric = _VyGlobal->getEnableParametric();
    VyHotControls m_hotControls{this, m_parametric};
    std::unique_ptr<VyBitmapControl> m_monitorBitmap;
};
