#pragma once
// A drop-down list whose items show an optional check box, a picture from an image list and their text. A click on
// an item's check box in the open list toggles it and keeps the list open.

#include "base/Export.h"
#include "platform/windows/CommonControls.h"

enum IconComboxDisplayStyle : int { IconComboxTextOnly = 0, IconComboxImageOnly = 1, IconComboxImageAndText = 2 };

/// Sent to the parent, after WM_COMMAND with CBN_SELCHANGE, when a check box was toggled in the open list.
inline constexpr UINT WM_ICONCOMBO_CHECK_CHANGED = WM_USER + 1100;

class VY_API CIconComboBox : public CComboBox {
    DECLARE_DYNAMIC(CIconComboBox)
public:
    /// Display style 2; the check-mark icon comes from the library's resources.
    CIconComboBox();
    /// Deletes the image list that `initImageList` made.
    ~CIconComboBox() override;

    /// Always a drop-down list, drawn by the box with items of their own height, holding its strings.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;

    /// A new image list of pictures `cx` by `cy` in device colours, replacing any earlier one. Always true.
    bool initImageList(int cx, int cy, int initial, int grow);
    void EnableCheckBox(bool enable) { m_checkBoxes = enable; }
    void setIconComboboxDisplayStyle(IconComboxDisplayStyle style) { m_displayStyle = style; }
    IconComboxDisplayStyle getIconComboboxDisplayStyle() const { return m_displayStyle; }

    /// Each answers the new item's index or CB_ERR. An item inserted at -1 is appended and shows no picture.
    int InsertString(int index, const wchar_t* text);
    int InsertString(int index, const wchar_t* text, HICON icon);
    /// A null bitmap stands for the check-mark icon.
    int InsertString(int index, const wchar_t* text, CBitmap* bitmap);

    int GetItemImage(int item) const;
    void SetItemImage(int item, int image);
    int GetCheck(int item) const;
    int SetCheck(int item, int check);

    /// Widens the open list for the text; it never narrows.
    void SetDroppedWidth(const wchar_t* text);
    /// Without an image list nothing happens.
    void AdjustDropdownHeight(int rows);
    bool isBigBitmap(int width, int height) const;
    /// Whether the rectangle is the box's selection field.
    bool isEditBoxRect(CRect& rect) const;
    bool needDrawImage(CRect& rect) const;

    void DrawItem(DRAWITEMSTRUCT* item) override;
    void MeasureItem(MEASUREITEMSTRUCT* item) override;

    CImageList* GetImageList() const { return m_imageList; }

protected:
    void OnLButtonDown(UINT flags, CPoint point);
    void OnDropdown();
    HBRUSH OnCtlColorListBox(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    CImageList* m_imageList = nullptr;
    bool m_checkBoxes = false;
    HWND m_listWindow = nullptr;
    bool m_ownsImageList = false;
    int m_imageWidth = 16;
    int m_imageHeight = 15;
    int m_initialImageCount = 0;
    HICON m_defaultIcon = nullptr;
    IconComboxDisplayStyle m_displayStyle = IconComboxImageAndText;

    void drawCheckBox(CDC& dc, const CRect& item, int check, int& right) const;
    /// Gives an inserted item the picture that was just put into the image list for it.
    void showPicture(int index, int inserted);
};
