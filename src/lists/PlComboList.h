#pragma once
// The drop list of a combo cell: a popup with a list box and a scroll bar of its own. It tells its owner list by
// registered messages what the user does and never closes itself; the owner closes it from a timer.

#include "base/Export.h"
#include "platform/windows/Controls.h"

class VY_API PlComboList : public CWnd {
public:
    explicit PlComboList(CWnd* owner);
    ~PlComboList() override;

    int AddString(const wchar_t* text) { return m_list.AddString(text); }
    int FindStringExact(int start, const wchar_t* text) const { return m_list.FindStringExact(start, text); }
    int GetCount() const { return m_list.GetCount(); }
    int GetCurSel() const { return m_list.GetCurSel(); }
    int SetCurSel(int index) { return m_list.SetCurSel(index); }
    void GetText(int index, CString& text) const { m_list.GetText(index, text); }
    void SetFont(CFont* font, bool redraw = true) { m_list.SetFont(font, redraw); }
    /// The first time lays out list and scroll bar (`width` wide) in whole items; always gives the list the focus.
    void SetActive(int width);

    BOOL PreTranslateMessage(MSG* message) override;
    CScrollBar* GetScrollBarCtrl(int bar) const;

    CListBox m_list;
    CScrollBar m_scrollBar;

protected:
    void SendRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void OnLButtonDown(UINT flags, CPoint point);
    void OnKillFocus(CWnd* next);
    int OnCreate(CREATESTRUCTW* create);
    void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    void OnDestroy();
    void OnTimer(UINT_PTR id);

    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_owner;
    int m_focusLosses = 0;
    BOOL m_firstActivation = 1;
};
