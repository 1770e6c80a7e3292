#pragma once
// The host's dockable bars: modeless dialogs that sit at the left edge of the host's main window or float above it.

#include "host/Export.h"
#include "platform/windows/CDialog.h"

namespace RizuriDA {

/// A dialog of the host that runs beside its windows, never in a modal loop.
class VY_HOST_API CHvModelessDialog : public CDialog {
    DECLARE_DYNAMIC(CHvModelessDialog)
};

/// A modeless dialog that is docked into its parent or floats as a window that the parent owns.
class VY_HOST_API CHvDockableDialog : public CHvModelessDialog {
    DECLARE_DYNAMIC(CHvDockableDialog)
public:
    bool IsFloating() const { return m_floating; }

protected:
    bool m_floating = false;
};

/// A bar of the host's docking frame. It is made from no resource: derived classes put their content into it.
class VY_HOST_API VyCALDockBar : public CHvDockableDialog {
    DECLARE_DYNAMIC(VyCALDockBar)
public:
    VyCALDockBar();
    ~VyCALDockBar() override;

    /// Creates the bar in `parent` (the host's main window when null): docked at its left edge, `rect.Width()` wide,
    /// or floating at `rect`. False when there is no parent or the window could not be made.
    virtual BOOL CreateControlBar(const CString& title, CWnd* parent, bool floating, const CRect& rect);
    /// The bar's client area has changed to `rect`; `floating` is 1 for a floating bar, 0 for a docked one, and
    /// `edge` the edge it is docked at (0: left).
    virtual void SizeChanged(CRect rect, int floating, int edge);
    /// The smallest size the bar may float at; the host writes its own minimum.
    virtual void GetFloatingMinSize(int* width, int* height);
    /// The user closes the bar; true lets it be hidden.
    virtual bool OnClosing();
    /// The host's keyboard handling for the bar while it has the focus.
    void EnableGetMsgProc(bool enable) { m_getMsgProc = enable; }
    /// Docks the bar at the left edge of its parent, or lets it float at its last floating place.
    void setFloating(bool floating);
    BOOL PreTranslateMessage(MSG* message) override;

    void OnSize(UINT type, int cx, int cy);
    void OnClose();
    void OnGetMinMaxInfo(MINMAXINFO* info);

protected:
    DECLARE_MESSAGE_MAP()

private:
    bool makeWindow(bool floating);
    /// Tells the parent that its client area changed, so that it leaves room for a docked bar.
    void relayoutParent() const;

    CString m_title;
    CWnd* m_parent = nullptr;
    CRect m_floatingRect;
    int m_dockedWidth = 200;
    bool m_getMsgProc = true;
};

} // namespace RizuriDA
