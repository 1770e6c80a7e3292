#pragma once

#include "dialogs/CXDialog.h"
#include "dialogs/frame/CXFrameExtension.h"
#include "dialogs/frame/CXLogicalLinkExtension.h"
#include "dialogs/frame/FrameEvents.h"
#include "dialogs/frame/VyHotControl.h"
#include "host/Nalu.h"
#include "host/services/Vy_Global.h"

/// The base of settings and object dialogs: a dialog with the frame's strip, favourites, configuration and side
/// panel, bound to the model through the logical-link extension.
///
/// A modeless frame without end-dialog callback deletes itself when it closes.
class VY_API CXFrameDialog : public CXDialog, public CXFrameExtension, public CXLogicalLinkExtension {
    DECLARE_DYNAMIC(CXFrameDialog)
public:
    using EndDialogCallback = void (*)(bool ok);

    explicit CXFrameDialog(int templateId);
    /// The second argument is the title.
    CXFrameDialog(int templateId, CString title);
    CXFrameDialog();
    ~CXFrameDialog() override;

    VY_FRAME_USER_EVENTS()
    VY_FRAME_COMMANDS()

    void updateExtensions() override;
    void initExtensions() override;
    void closeDialog(bool ok) override;
    void show(bool visible) override;
    void preCreate() override;
    void postCreate() override;
    void preDestroy() override;
    void frameExtension(CRect& frame, CRect& page) override;

    /// Enter and Escape do nothing while a parameter is being applied.
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    /// Hides the window.
    void close();
    void open();
    void showWindow(int id, bool visible);
    void setEndDialogCallBack(EndDialogCallback callback) { m_endDialogCallback = callback; }
    void setHelpItem(const CString& item) { m_helpItem = item; }
    const CString& getHelpItem() const { return m_helpItem; }
    void updateDialogContent();
    void selectFavorite();
    void editTemplates();
    void resetToFactory();

    // Hot controls, registered before the window is initialised.
    VY_HOT_CONTROL_REGISTRATION(m_hotControls)
    VY_HOT_CONTROL_VARIABLES(m_hotControls)

    LRESULT OnWbUserMode(WPARAM wParam, LPARAM lParam);
    LRESULT OnWbPickEdit(WPARAM wParam, LPARAM lParam);
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind);
    void OnSysCommand(UINT command, LPARAM lParam);
    void OnActivate(UINT state, CWnd* other, bool minimized);
    void OnTimer(UINT_PTR timer);
    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);

protected:
    bool applyAllParameters() override { return setAllParameter(); }
    void readTemplate() override { readTemplateData(false); }
    void writeTemplate() override { writeTemplateData(false); }
    void afterTemplateEdit() override { afterEditTemplateAction(); }
    void refreshDialog() override { updateDialogContent(); }
    void showFrame(bool visible) override { show(visible); }

    DECLARE_MESSAGE_MAP()
    friend class FrameProtocol;

    bool m_parametric = _VyGlobal->getEnableParametric();
    VyHotControls m_hotControls{this, m_parametric};
    CString m_helpItem;
    EndDialogCallback m_endDialogCallback = nullptr;

private:
    void linkMixins();
};

/// Closes, destroys and deletes the frame; the pointer becomes null. Null does nothing.
VY_API void destroyFrameDialog(CXFrameDialog*& frame);
/// Action 0 closes with OK, 1 cancels, 2 destroys; the pointer stays for 0 and 1, though a modeless frame without
/// callback is gone then.
VY_API void closeFrameDialog(CXFrameDialog*& frame, RizuriDA::Nalu::DialogCloseAction action);
/// The application's calculator, which the hot controls offer; null unregisters it.
VY_API void setExecuteCalculatorCallback(bool (*calculator)(int x, int y, double& value));
