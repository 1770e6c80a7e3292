#pragma once
// The list-box counterpart of the image combo box: the same item data, image list and check boxes.

#include "base/Export.h"
#include "platform/windows/CommonControls.h"

/// Sent to the parent (wParam and lParam 0) when a check box of the list was toggled.
inline constexpr UINT WM_ICONLIST_CHECK_CHANGED = WM_USER + 1101;

class VY_API CIconListBox : public CListBox {
    DECLARE_DYNAMIC(CIconListBox)
public:
    CIconListBox();
    /// Deletes the image list that `initImageList` made.
    ~CIconListBox() override;

    /// Drawn by the box with items of their own height, holding its strings; never multiple-selection.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;

    /// A new image list of pictures `cx` by `cy` in device colours, replacing any earlier one. Always true.
    bool initImageList(int cx, int cy, int initial, int grow);
    void EnableCheckBox(bool enable) { m_checkBoxes = enable; }

    /// Each answers the new item's index or LB_ERR.
    int InsertString(int index, const wchar_t* text);
    int InsertString(int index, const wchar_t* text, HICON icon);
    /// A null bitmap stands for the check-mark icon.
    int InsertString(int index, const wchar_t* text, CBitmap* bitmap);

    int GetItemImage(int item) const;
    void SetItemImage(int item, int image);
    bool GetCheck(int item) const;
    int SetCheck(int item, bool check);

    void DrawItem(DRAWITEMSTRUCT* item) override;
    void MeasureItem(MEASUREITEMSTRUCT* item) override;

    CImageList* GetImageList() const { return m_imageList; }

protected:
    void OnLButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    CImageList* m_imageList = nullptr;
    bool m_checkBoxes = false;
    bool m_ownsImageList = false;
    int m_imageWidth = 16;
    int m_imageHeight = 15;
    int m_initialImageCount = 0;
    HICON m_defaultIcon = nullptr;

    int insertPicture(int index, int inserted, HICON icon, CBitmap* bitmap);
};
