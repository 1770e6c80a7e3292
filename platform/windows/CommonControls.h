/*
 * Declares typed C++ faces for the Win32 common-control windows and for image-list handles. The
 * window classes derive from CWnd and keep the Win32 ways of naming things: list, header and tab
 * items go by index, tree items by HTREEITEM, tooltip tools by the window they belong to. The
 * image list is a CObject instead, because it is a handle and not a window. The two sides meet in
 * `SetImageList`: the `image` numbers given to items are indices into the list set there, so that
 * list must stay alive while the control shows its images.
 */
#pragma once
// The common controls the library uses: list view, tree view, tab, header and tooltip controls, and image lists.

#include "platform/core/Collections.h"
#include "platform/windows/Controls.h"

class VY_PLATFORM_API CImageList : public CObject {
public:
    CImageList() = default;
    ~CImageList() override;
    // A copy would leave two objects holding the same HIMAGELIST, so copying is deleted.
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    HIMAGELIST m_hImageList = nullptr;

    // Lets the object stand where a Win32 call wants an HIMAGELIST. It yields null while no list
    // is held, and ownership stays with this object.
    operator HIMAGELIST() const noexcept { return m_hImageList; }
    HIMAGELIST GetSafeHandle() const noexcept { return m_hImageList; }
    static CImageList* FromHandle(HIMAGELIST list);
    bool Create(int cx, int cy, UINT flags, int initial, int grow);
    /// From a bitmap resource whose images are `cx` wide, with the colour that is transparent.
    bool Create(UINT bitmapId, int cx, int grow, COLORREF mask);
    bool Attach(HIMAGELIST list);
    HIMAGELIST Detach();
    bool DeleteImageList();

    int Add(CBitmap* bitmap, CBitmap* mask);
    // A literal 0 as second argument converts equally well to this overload and to the mask-bitmap
    // one, so it does not compile; `nullptr` picks the mask bitmap.
    int Add(CBitmap* bitmap, COLORREF mask);
    int Add(HICON icon);
    bool Replace(int image, CBitmap* bitmap, CBitmap* mask);
    int Replace(int image, HICON icon);
    // Win32 image lists close the gap: after image 1 of 4 is removed, the former images 2 and 3
    // become 1 and 2, so indices stored in items must be adjusted.
    bool Remove(int image);
    int GetImageCount() const;
    bool GetImageInfo(int image, IMAGEINFO* info) const;
    bool GetIconSize(int& cx, int& cy) const;
    COLORREF SetBkColor(COLORREF colour);
    bool Draw(CDC* dc, int image, POINT point, UINT style);
};

class VY_PLATFORM_API CHeaderCtrl : public CWnd {
    // The macro ends in `public:`, which is why the members below need no access specifier.
    VY_CONTROL_CLASS(CHeaderCtrl)
    int GetItemCount() const;
    // The caller sets `mask` in the structure first; it selects the fields that are read. For text
    // it also supplies the buffer and its size.
    bool GetItem(int index, HDITEMW* item) const;
    bool SetItem(int index, HDITEMW* item);
    bool GetItemRect(int index, RECT* rect) const;
};

class VY_PLATFORM_API CListCtrl : public CWnd {
    VY_CONTROL_CLASS(CListCtrl)
    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int InsertColumn(int column, const wchar_t* heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    bool DeleteColumn(int column);
    int GetColumnWidth(int column) const;
    bool SetColumnWidth(int column, int width);
    bool GetColumn(int column, LVCOLUMNW* info) const;
    CHeaderCtrl* GetHeaderCtrl() const;
    int InsertItem(int index, const wchar_t* text);
    int InsertItem(int index, const wchar_t* text, int image);
    int InsertItem(const LVITEMW* item);
    bool DeleteItem(int index);
    bool DeleteAllItems();
    int GetItemCount() const;
    bool SetItemText(int index, int subItem, const wchar_t* text);
    CString GetItemText(int index, int subItem) const;
    bool SetItem(const LVITEMW* item);
    bool GetItem(LVITEMW* item) const;
    DWORD_PTR GetItemData(int index) const;
    bool SetItemData(int index, DWORD_PTR data);
    UINT GetItemState(int index, UINT mask) const;
    // Only bits in `mask` change: state 0 with mask LVIS_SELECTED deselects, and leaves the focus
    // bit alone.
    bool SetItemState(int index, UINT state, UINT mask);
    // Index -1 starts before the first item; passing each answer back in walks the matches until
    // -1 comes back.
    int GetNextItem(int index, int flags) const;
    UINT GetSelectedCount() const;
    bool EnsureVisible(int index, bool partialOk);
    bool GetItemRect(int index, RECT* rect, UINT code) const;
    bool GetSubItemRect(int index, int subItem, int area, RECT* rect) const;
    int HitTest(CPoint point, UINT* flags = nullptr) const;
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD style);
    CImageList* SetImageList(CImageList* list, int type);
    CImageList* GetImageList(int type) const;
    int GetTopIndex() const;
    // The callback answers negative, zero or positive, and receives `data` as its third argument.
    // Sorting moves items, so indices kept from before no longer hold.
    bool SortItems(PFNLVCOMPARE compare, DWORD_PTR data);
    COLORREF SetTextColor(COLORREF colour);
    COLORREF SetTextBkColor(COLORREF colour);
    COLORREF SetBkColor(COLORREF colour);
};

class VY_PLATFORM_API CTreeCtrl : public CWnd {
    VY_CONTROL_CLASS(CTreeCtrl)
    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    HTREEITEM InsertItem(const TVINSERTSTRUCTW* insert);
    // With the defaults, successive calls append top-level items in call order.
    HTREEITEM InsertItem(const wchar_t* text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(const wchar_t* text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    // `mask` takes TVIF_ flags naming the arguments that count. Parent and position have no
    // defaults here.
    HTREEITEM InsertItem(UINT mask, const wchar_t* text, int image, int selectedImage, UINT state, UINT stateMask,
                         LPARAM data, HTREEITEM parent, HTREEITEM after);
    bool DeleteItem(HTREEITEM item);
    bool DeleteAllItems();
    UINT GetCount() const;
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
    HTREEITEM GetFirstVisibleItem() const;
    HTREEITEM GetNextVisibleItem(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;
    HTREEITEM GetDropHilightItem() const;
    bool SelectItem(HTREEITEM item);
    // The drop highlight is separate from the selection, so `GetSelectedItem` and
    // `GetDropHilightItem` can name different items.
    bool SelectDropTarget(HTREEITEM item);
    bool Expand(HTREEITEM item, UINT code);
    bool ItemHasChildren(HTREEITEM item) const;
    CString GetItemText(HTREEITEM item) const;
    bool SetItemText(HTREEITEM item, const wchar_t* text);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    bool SetItemData(HTREEITEM item, DWORD_PTR data);
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    bool SetItemState(HTREEITEM item, UINT state, UINT mask);
    bool GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    bool SetItemImage(HTREEITEM item, int image, int selectedImage);
    bool GetItem(TVITEMW* item) const;
    bool SetItem(TVITEMW* item);
    bool GetItemRect(HTREEITEM item, RECT* rect, bool textOnly) const;
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
    bool EnsureVisible(HTREEITEM item);
    CImageList* SetImageList(CImageList* list, int type);
    CImageList* GetImageList(int type) const;
    COLORREF SetTextColor(COLORREF colour);
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetTextColor() const;
    COLORREF GetBkColor() const;
    /// The caller owns the image list.
    CImageList* CreateDragImage(HTREEITEM item);
};

class VY_PLATFORM_API CTabCtrl : public CWnd {
    VY_CONTROL_CLASS(CTabCtrl)
    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // -1 is the tab control's value for a tab without an image.
    LONG InsertItem(int index, const wchar_t* text, int image = -1);
    bool DeleteItem(int index);
    bool DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;
    // A tab control sends no TCN_SELCHANGE when its selection is set by message, so the caller
    // switches pages itself.
    int SetCurSel(int index);
    bool GetItem(int index, TCITEMW* item) const;
    bool SetItem(int index, TCITEMW* item);
    bool GetItemRect(int index, RECT* rect) const;
    /// From the display area to the window rectangle (`larger`) or back.
    void AdjustRect(bool larger, RECT* rect);
    int HitTest(TCHITTESTINFO* info) const;
    CImageList* SetImageList(CImageList* list);
};

class VY_PLATFORM_API CToolTipCtrl : public CWnd {
    VY_CONTROL_CLASS(CToolTipCtrl)
    bool Create(CWnd* parent, DWORD style = 0);
    /// A tool for a control of the parent, identified by its window.
    bool AddTool(CWnd* control, const wchar_t* text);
    bool AddTool(const TTTOOLINFOW* info);
    // `control` must be the window given to `AddTool`, since it is what identifies the tool.
    void UpdateTipText(const wchar_t* text, CWnd* control);
    CString GetText(CWnd* control) const;
    void RelayEvent(MSG* message);
    // A tooltip breaks text into several lines only once a maximum width is set.
    int SetMaxTipWidth(int width);
    // `which` is a TTDT_ value; TTDT_AUTOMATIC derives the initial, reshow and display times from
    // one number.
    void SetDelayTime(UINT which, int milliseconds);
    int GetDelayTime(DWORD which) const;
    int GetToolCount() const;
};
