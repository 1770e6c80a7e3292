#pragma once

#include "base/Export.h"
#include "platform/windows/Controls.h"

/// A list box that, in bitmap mode, draws each item as a framed picture with its text below it, and draws the
/// selected item's icon as a preview elsewhere. Bitmaps (in bitmap mode) and icons stay the caller's; the two kinds
/// are not mixed in one list.
class VY_API CXListBox : public CListBox {
public:
    void init(unsigned id, CWnd* owner);
    void enableBitmapMode(bool on) { m_bitmapMode = on; }
    void setFixedHeight(bool fixed, int imageSize, int itemSize);
    /// The new index, or the list box's error value (and no data stored).
    int addBitmap(CBitmap* bitmap, CString text);
    int addIcon(HICON icon, CString text);
    /// The selected item's icon, stretched into the rectangle on the background colour.
    void drawPreview(CDC* dc, RECT* rect, COLORREF background);
    bool isBitmapMode() const { return m_bitmapMode; }

    void DrawItem(DRAWITEMSTRUCT* item) override;
    void MeasureItem(MEASUREITEMSTRUCT* item) override;

protected:
    bool PreCreateWindow(CREATESTRUCTW& create) override;

    CWnd* m_owner = nullptr;
    int m_imageSize = 32;
    int m_itemSize = 36;
    bool m_fixedHeight = false;
    bool m_bitmapMode = false;
};
