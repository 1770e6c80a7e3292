#pragma once
// The system's basic controls: buttons, edit fields, statics, combo boxes, list boxes and spin buttons.
// Owner-drawn ones get `DrawItem`, `MeasureItem`, `CompareItem` and `DeleteItem` from their parent by reflection.

#include "platform/windows/CWnd.h"

/// `FromHandle` of a control class: its own object, or a wrapper until the message loop is idle.
#define VY_CONTROL_CLASS(Class)                                                                                        \
    DECLARE_DYNAMIC(Class)                                                                                             \
public:                                                                                                                \
    static Class* FromHandle(HWND window);

/// The part that owner-drawn controls share.
class VY_PLATFORM_API OwnerDrawnControl {
public:
    virtual ~OwnerDrawnControl() = default;
    virtual void DrawItem(DRAWITEMSTRUCT* item);
    virtual void MeasureItem(MEASUREITEMSTRUCT* item);
    virtual int CompareItem(COMPAREITEMSTRUCT* item);
    virtual void DeleteItem(DELETEITEMSTRUCT* item);

protected:
    /// The owner-drawing messages; true when consumed.
    bool ownerDrawMessage(UINT message, LPARAM lParam, LRESULT* result);
};

class VY_PLATFORM_API CButton : public CWnd, public OwnerDrawnControl {
    VY_CONTROL_CLASS(CButton)
    bool Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const;
    void SetCheck(int state);
    UINT GetState() const;
    void SetState(bool highlight);
    HICON SetIcon(HICON icon);
    HBITMAP GetBitmap() const;
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

/// A button drawn from up to four bitmaps: up, down, focused and disabled.
class VY_PLATFORM_API CBitmapButton : public CButton {
    DECLARE_DYNAMIC(CBitmapButton)
public:
    /// Resource ids; 0 leaves a state without its own bitmap. False when the up bitmap is missing.
    bool LoadBitmaps(UINT up, UINT down = 0, UINT focus = 0, UINT disabled = 0);
    void DrawItem(DRAWITEMSTRUCT* item) override;

    CBitmap m_bitmap, m_bitmapSel, m_bitmapFocus, m_bitmapDisabled;
};

class VY_PLATFORM_API CEdit : public CWnd {
    VY_CONTROL_CLASS(CEdit)
    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetSel(int start, int end, bool noScroll = false);
    void GetSel(int& start, int& end) const;
    void LimitText(int maximum = 0);
};

class VY_PLATFORM_API CStatic : public CWnd, public OwnerDrawnControl {
    VY_CONTROL_CLASS(CStatic)
    bool Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
    HICON SetIcon(HICON icon);
    HBITMAP GetBitmap() const;
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class VY_PLATFORM_API CComboBox : public CWnd, public OwnerDrawnControl {
    VY_CONTROL_CLASS(CComboBox)
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(const wchar_t* text);
    int InsertString(int index, const wchar_t* text);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    /// The item's text; empty for an index without item.
    int GetLBText(int index, CString& text) const;
    CString GetLBText(int index) const;
    int FindString(int startAfter, const wchar_t* text) const;
    int FindStringExact(int startAfter, const wchar_t* text) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    int SetItemDataPtr(int index, void* data);
    int GetDroppedWidth() const;
    int SetDroppedWidth(UINT width);
    void ShowDropDown(bool show = true);
    bool GetDroppedState() const;
    int GetItemHeight(int index) const;
    int SetItemHeight(int index, UINT height);
    bool LimitText(int maximum);
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class VY_PLATFORM_API CListBox : public CWnd, public OwnerDrawnControl {
    VY_CONTROL_CLASS(CListBox)
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(const wchar_t* text);
    int InsertString(int index, const wchar_t* text);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetText(int index, CString& text) const;
    CString GetText(int index) const;
    int FindString(int startAfter, const wchar_t* text) const;
    int FindStringExact(int startAfter, const wchar_t* text) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    int SetItemDataPtr(int index, void* data);
    int GetSel(int index) const;
    int SetSel(int index, bool select = true);
    int GetTopIndex() const;
    int SetTopIndex(int index);
    int GetItemRect(int index, RECT* rect) const;
    int GetItemHeight(int index) const;
    int SetItemHeight(int index, UINT height);
    /// The nearest item; `outside` is set when the point lies beyond the items.
    UINT ItemFromPoint(CPoint point, BOOL& outside) const;
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
