#pragma once

#include "base/Export.h"
#include "platform/windows/CommonControls.h"

#include <unordered_map>

/// The colour of an item that has none of its own.
inline constexpr COLORREF NoItemColor = 0xFFFFFFFF;

/// A tree view whose items may have their own text colour and font. It paints the view's own picture off the screen
/// and then writes the text of each visible item that has either.
class VY_API CXTreeCtrl : public CTreeCtrl {
    DECLARE_DYNAMIC(CXTreeCtrl)
public:
    /// No colour means the system's window-text colour; a font with an empty face name means the view's own font.
    struct Color_Font {
        COLORREF color = NoItemColor;
        LOGFONTW logfont{};
    };

    CXTreeCtrl();
    ~CXTreeCtrl() override;

    /// NoItemColor for an item that has none.
    COLORREF getItemColor(HTREEITEM item) const;
    /// False when the item has no font of its own.
    bool getItemFont(HTREEITEM item, LOGFONTW& font) const;
    void setItemBold(HTREEITEM item, bool bold);
    /// Each keeps what the other stored for the item.
    void setItemColor(HTREEITEM item, COLORREF color);
    void setItemFont(HTREEITEM item, const LOGFONTW& font);
    /// Forgets every colour and font; for a view whose items are all deleted.
    void clearItemLooks();

    void OnPaint();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void paintItem(CDC& dc, HTREEITEM item, const Color_Font& look);

    std::unordered_map<HTREEITEM, Color_Font> m_looks;
};
