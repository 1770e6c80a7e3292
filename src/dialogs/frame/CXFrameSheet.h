#pragma once

#include "dialogs/CXPropertySheet.h"
#include "dialogs/frame/CXFrameExtension.h"
#include "dialogs/frame/CXLogicalLinkExtension.h"
#include "dialogs/frame/FrameEvents.h"
#include "host/Nalu.h"

/// The tabbed frame: a property sheet with the frame's strip, favourites, configuration and side panel, bound to
/// the model through the logical-link extension. It reopens on the page that was active when it closed.
///
/// A modeless sheet without end-dialog callback deletes itself when it closes.
class VY_API CXFrameSheet : public CXPropertySheet, public CXFrameExtension, public CXLogicalLinkExtension {
    DECLARE_DYNAMIC(CXFrameSheet)
public:
    using EndDialogCallback = void (*)(bool ok);

    CXFrameSheet();
    ~CXFrameSheet() override;

    VY_FRAME_USER_EVENTS()
    VY_FRAME_COMMANDS()

    void updateExtensions() override;
    void initExtensions() override;
    /// Nothing while a parameter is being applied.
    void closeDialog(bool ok) override;
    void show(bool visible) override;
    void preCreate() override;
    void postCreate() override;
    void preDestroy() override;
    void frameExtension(CRect& frame, CRect& page) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    /// Brings the parent to the front and hides the sheet.
    void close();
    void open();
    void setEndDialogCallBack(EndDialogCallback callback) { m_endDialogCallback = callback; }
    void setHelpItem(const CString& item) { m_helpItem = item; }
    const CString& getHelpItem() const { return m_helpItem; }
    /// The page that was active when the sheet last closed.
    int getLastPage() const { return m_configuration.extra; }
    void updateDialogContent();
    void selectFavorite();
    void editTemplates();
    void resetToFactory();

    /// The host's question whether the window keeps the keyboard focus: the library-wide keep-focus value.
    LRESULT OnHostKeepFocus(WPARAM wParam, LPARAM lParam);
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

    CString m_helpItem;
    EndDialogCallback m_endDialogCallback = nullptr;
};

VY_API void destroyFrameSheet(CXFrameSheet*& frame);
VY_API void closeFrameSheet(CXFrameSheet*& frame, RizuriDA::Nalu::DialogCloseAction action);
