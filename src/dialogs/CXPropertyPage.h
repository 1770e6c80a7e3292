#pragma once

#include "dialogs/CXDialogDisplay.h"
#include "dialogs/CXToolTip.h"
#include "platform/windows/CPropertySheet.h"

#include <vector>

class CXPropertySheet;

/// The base of every page of a `CXPropertySheet`: typed control access, its own tooltip, stretching controls,
/// activation hooks around the sheet's, a close lock, and a vertical scroll bar for pages taller than their room.
class VY_API CXPropertyPage : public CPropertyPage, public CXDialogDisplay {
    DECLARE_DYNCREATE(CXPropertyPage)
public:
    explicit CXPropertyPage(int templateId);
    CXPropertyPage();
    ~CXPropertyPage() override;

    virtual void resizeControls(CXPropertySheet* sheet, CRect rect, int bottomReserve);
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
    virtual void preKillActive();
    virtual void preSetActive();
    virtual void postSetActive();
    virtual void setActive();
    virtual void killActive();
    virtual void show(bool visible);
    virtual void setInfo(const CString& text);
    virtual void OnButtonUpdate();
    virtual CMenu* getContextMenu(CPoint point);
    virtual void resizeRight(int id);
    virtual void resizeDownRight(int id);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL PreTranslateMessage(MSG* message) override;

    void addResizableControlRight(int id) { m_rightStretch.push_back(id); }
    void addResizableControlDownRight(int id) { m_downRightStretch.push_back(id); }
    void clearResizableControls();
    void setMarginHorizontal(int left, int right);
    void setMarginVertical(int top, int bottom);
    void adjustBackImageSize(int imageId, int cornerId);
    void controlToFront(int id);
    void initButton(int id, int iconId, const wchar_t* tip, int width, int height);
    void initButton(int id, const wchar_t* text, const wchar_t* tip, int width, int height);
    void setToolTip(int id, const CString& text);
    void enableToolTip(bool enable);
    void setTitle(int id, CString text, int number);
    /// The page's own title on its tab.
    void setTitle(const CString& title);
    int getHandle() const { return m_templateId; }
    void enable(bool enable);
    CXPropertySheet* getSheet() const { return m_sheet; }
    void setSheet(CXPropertySheet* sheet) { m_sheet = sheet; }
    void setCloseLock(bool locked) { m_closeLock = locked; }
    CXToolTip& toolTip() { return m_toolTip; }
    int getScrollPosition() const { return m_scrollPosition; }
    int getScrollMaximum() const { return m_scrollMaximum; }

    void OnContextMenu(CWnd* window, CPoint point);
    LRESULT OnHostKeepFocus(WPARAM wParam, LPARAM lParam);
    void OnVScroll(UINT code, UINT position, CScrollBar* bar);

protected:
    /// Sets the scroll range from the design height and the current client height.
    void setUpScrolling();
    DECLARE_MESSAGE_MAP()

    CXPropertySheet* m_sheet = nullptr;
    int m_templateId;
    CXToolTip m_toolTip;
    bool m_closeLock = false;
    CString m_tabTitle;
    std::vector<int> m_rightStretch;
    std::vector<int> m_downRightStretch;
    int m_marginLeft = -1;
    int m_marginRight = 5;
    int m_marginTop = -1;
    int m_marginBottom = 5;
    int m_bottomReserve = 16;
    CRect m_pageRect;
    int m_availableHeight = 0;
    int m_availableWidth = 0;
    double m_heightFactor = 1.0;
    int m_scrollPage = 0;
    int m_scrollMaximum = 0;
    int m_scrollPosition = 0;
    CRect m_designRect;
};
