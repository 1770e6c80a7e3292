#pragma once
// What dialogs, pages, sheets and dock bars share: stretching controls, kept positions, icon buttons, tooltips and
// numbered titles. Each of them forwards to these.

#include "base/Library.h"
#include "dialogs/CXToolTip.h"
#include "platform/windows/CWnd.h"

namespace DialogTools {

/// Lays one control of `window` out in `area`: x is area.left + marginLeft (the control's own left edge when
/// marginLeft is negative), the width reaches to area.right - marginRight; with `bottom` the height reaches to it.
void stretchControl(CWnd& window, int id, const CRect& area, int marginLeft, int marginRight,
                    const int* bottom = nullptr);

/// The normal position becomes the stored top and left (each at least 1) with the current size.
void computeWindowPosition(WINDOWPLACEMENT& placement, int top, int left);
/// The same with the stored bottom and right, taken as they are.
void computeWindowPosition(WINDOWPLACEMENT& placement, int top, int left, int bottom, int right);
/// Moves the window to the rectangle kept under the key; nothing for an empty key or a record that cannot be read.
void restorePosition(CWnd& window, const CString& key, bool withSize);
/// Keeps the window's normal position under the key; nothing for an empty key.
void savePosition(const CWnd& window, const CString& key);

void addToolTip(CWnd& window, CXToolTip& toolTip, int id, const CString& text);
void initIconButton(CWnd& window, CXToolTip& toolTip, int id, int iconId, const wchar_t* tip, int width, int height);
void initTextButton(CWnd& window, CXToolTip& toolTip, int id, const wchar_t* text, const wchar_t* tip, int width,
                    int height);
/// The text alone for a negative number, else the number, ".", and the text.
void setNumberedTitle(CWnd& window, int id, const CString& text, int number);
void adjustBackImageSize(CWnd& window, int imageId, int cornerId);
void controlToFront(CWnd& window, int id);
/// Tracks the menu at the point with the window as command target; the keyboard hook rests meanwhile.
void trackContextMenu(CWnd& window, CMenu* menu, CPoint point);
/// The library's icon from the current resource chain, or null.
HICON loadIcon(int iconId);

/// The dialogs' window icon.
inline constexpr int DialogIconId = 3785;
/// The host's question whether the window keeps the keyboard focus.
inline constexpr UINT HostKeepFocusMessage = WM_HOST_KEEPFOCUS;

} // namespace DialogTools
