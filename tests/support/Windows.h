#pragma once
// Looking at real windows and driving them with real messages.

#include "platform/core/CString.h"

#include <commctrl.h>
#include <vector>

CString textOf(HWND window);

/// The GDI objects that the process holds now, stock objects included.
int gdiObjectCount();
/// The windows of this thread with all their descendants.
int threadWindowCount();
/// Dispatches what waits in this thread's queue, paints included.
void pumpWaitingMessages();
/// The colour of a pixel of the window's client area as it is on the screen.
COLORREF pixelAt(HWND window, int x, int y);

/// The name field of the system's file dialog, where a user types the name of the file.
HWND fileNameFieldOf(HWND fileDialog);
/// Types the text into the window as a user would, one character message at a time.
void typeInto(HWND window, const CString& text);
/// Clicks the push button with this id among the direct children of the dialog.
void clickButton(HWND dialog, int id);
/// The texts of a list box's or a combo box's items, by the messages of its kind (LB_GETCOUNT and LB_GETTEXT, or
/// CB_GETCOUNT and CB_GETLBTEXT).
std::vector<CString> itemTexts(HWND control, UINT countMessage, UINT textMessage);
/// The text of a tree view's item.
CString treeItemText(HWND tree, HTREEITEM item);
/// The item of a tree view with this "/"-separated path of item texts below its root item, or null.
HTREEITEM treeItemAt(HWND tree, const CString& path);
