#pragma once
// What the image combo box and the image list box share: the item data that holds an item's picture and check
// state, the picture that an insertion adds to the image list, and the check-mark icon for missing pictures.

#include "platform/gdi/CDC.h"
#include "platform/windows/CommonControls.h"

namespace IconItems {

/// An item's data is 10 x (image index + 1) + the check digit (1 checked, 0 unchecked).
inline int imageOf(LONG_PTR data) {
    return static_cast<int>(data / 10 - 1);
}
inline int checkOf(LONG_PTR data) {
    return static_cast<int>(data % 10);
}
inline LONG_PTR withImage(int image, int check) {
    return 10 * static_cast<LONG_PTR>(image + 1) + check;
}
inline LONG_PTR withCheck(LONG_PTR data, int check) {
    return 10 * (data / 10) + check;
}

/// Puts the picture of the item inserted at `index` into the list: in place of the image at the index when the
/// index is below the initial count, else appended.
void addPicture(CImageList& images, int index, int initialCount, HICON icon);
void addPicture(CImageList& images, int index, int initialCount, CBitmap& bitmap);

/// A fresh image list in device colours without mask; deletes `images` first. Never null.
CImageList* createImageList(CImageList* images, bool owned, int cx, int cy, int initial, int grow);

/// The library's check-mark icon, drawn for items inserted with a null bitmap.
HICON defaultIcon();

/// Larger pictures are shown only in an open list.
inline bool isBig(int width, int height) {
    return width > 19 || height > 19;
}

/// Text colour of an item: highlighted, grey when disabled, else the window text.
COLORREF textColour(UINT state);

/// Fills the text area of an item as its drawing action asks: highlighted when it is drawn selected, plain when it
/// loses the selection; draws the focus frame when the focus changes.
void paintTextBackground(CDC& dc, const DRAWITEMSTRUCT& item, const CRect& textRect);

} // namespace IconItems
