#pragma once

#include "dialogs/CXDialog.h"
#include "dialogs/frame/VyHotControl.h"
#include "host/services/Vy_Global.h"

class CXFrameTree;
class Vy_TemplateEntry;

/// A page of a page-tree frame: a child dialog without caption inside the frame's page area, shown while its entry
/// is selected. Its parameter changes act on the frame's link, snapshot and guard.
class VY_API CXFrameTreePage : public CXDialog {
    DECLARE_DYNAMIC(CXFrameTreePage)
public:
    explicit CXFrameTreePage(int templateId);
    CXFrameTreePage();
    ~CXFrameTreePage() override;

    virtual void pageBitmaps();
    virtual void pageAction(int first, int second);
    virtual void monitorSelected(int index, int objectId, int symbolId);
    virtual void frameTemplate(CString& name, Vy_TemplateEntry*& entry);
    virtual void preKillActive();
    virtual void preSetActive();
    virtual void postSetActive();
    virtual void setActive();
    virtual void killActive();

    void updateExtensions() override;
    bool PreCreateWindow(CREATESTRUCTW& create) override;

    void setFrame(CXFrameTree* frame) { m_frame = frame; }
    CXFrameTree* getFrame() const { return m_frame; }
    /// Shows the page and refreshes it, or hands its values to its data and hides it. Always true.
    bool pageSelected(bool select);

    bool setParameters(int id, double value, int number, const CString& text);
    bool setParameter(int id, int number);
    bool setParameter(int id, double value);
    bool setParameter(int id, const wchar_t* text);
    bool setAllParameter();

    // Hot controls, registered before the window is initialised.
    VY_HOT_CONTROL_REGISTRATION(m_hotControls)
    VY_HOT_CONTROL_VARIABLES(m_hotControls)

    LRESULT OnWbUserMode(WPARAM wParam, LPARAM lParam);
    LRESULT OnWbPickEdit(WPARAM wParam, LPARAM lParam);
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind);
    void initExtensions() override;

    bool getBlockUpdateAction() const;
    void setBlockUpdateAction(bool block);

protected:
    DECLARE_MESSAGE_MAP()
    friend class FrameProtocol;

    CXFrameTree* m_frame = nullptr;
    bool m_parametric = _VyGlobal->getEnableParametric();
    VyHotControls m_hotControls{this, m_parametric};
};
