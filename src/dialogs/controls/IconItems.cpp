#include "dialogs/controls/IconItems.h"

#include "base/VyResourceTool.h"
#include "dialogs/DialogTools.h"
#include "resources/LibraryResources.h"

namespace IconItems {

void addPicture(CImageList& images, int index, int initialCount, HICON icon) {
    ImageList_ReplaceIcon(images, index >= 0 && index < initialCount ? index : -1, icon);
}

void addPicture(CImageList& images, int index, int initialCount, CBitmap& bitmap) {
    if (index >= 0 && index < initialCount)
        images.Replace(index, &bitmap, nullptr);
    else
        images.Add(&bitmap, static_cast<CBitmap*>(nullptr));
}

CImageList* createImageList(CImageList* images, bool owned, int cx, int cy, int initial, int grow) {
    if (owned)
        delete images;
    auto* const created = new CImageList;
    created->Create(cx, cy, ILC_COLORDDB, initial, grow);
    return created;
}

HICON defaultIcon() {
    const VyResourceTool resources(CommonBaseResources);
    return DialogTools::loadIcon(IDI_CHECK_MARK);
}

COLORREF textColour(UINT state) {
    if (state & ODS_SELECTED)
        return GetSysColor(COLOR_HIGHLIGHTTEXT);
    if (state & ODS_DISABLED)
        return GetSysColor(COLOR_GRAYTEXT);
    return GetSysColor(COLOR_WINDOWTEXT);
}

void paintTextBackground(CDC& dc, const DRAWITEMSTRUCT& item, const CRect& textRect) {
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    if (selected && (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)))
        dc.FillSolidRect(&textRect, GetSysColor(COLOR_HIGHLIGHT));
    else if (!selected && (item.itemAction & ODA_SELECT))
        dc.FillSolidRect(&textRect, GetSysColor(COLOR_WINDOW));
    if (item.itemAction & ODA_FOCUS)
        dc.DrawFocusRect(&textRect);
}

} // namespace IconItems
