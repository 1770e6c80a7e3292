#pragma once
// The messages that the list controls send: registered ones for cell actions and the drop list, and WM_APP
// messages that carry a `ListCellNotifyData` record to the parent.

#include "base/Export.h"
#include "platform/core/CString.h"

/// Registered when the library is loaded; receivers compare against these numbers.
extern VY_API const UINT WM_CELLLIST_CHECKBOX_CLICKED;
extern VY_API const UINT WM_CELLLIST_BUTTON_CLICKED;
extern VY_API const UINT WM_CELLLIST_COMBO_SELECTION;
extern VY_API const UINT WM_XCOMBOLIST_VK_RETURN;
extern VY_API const UINT WM_XCOMBOLIST_VK_ESCAPE;
extern VY_API const UINT WM_XCOMBOLIST_KEYDOWN;
extern VY_API const UINT WM_XCOMBOLIST_LBUTTONUP;

/// wParam is the record's address, lParam the list's window; the record lives only during the call.
inline constexpr UINT WM_LISTCELL_DBLCLICKED = WM_APP + 7;
inline constexpr UINT WM_LISTCELL_TEXT_COMMITTED = WM_APP + 8;
inline constexpr UINT WM_LISTCELL_ROW_SELECTED = WM_APP + 9;

struct ListCellNotifyData {
    CString text;
    int item;
    int subitem;
};

class CWnd;

namespace ListCells {

/// Sends the record to the list's parent, when there is one.
void notifyParent(CWnd& list, UINT message, const CString& text, int item, int subitem);
/// Sends a registered message to the parent, or to the owner of a list without parent, when that window exists.
void tellParentOrOwner(CWnd& list, UINT message, WPARAM wParam, LPARAM lParam);
/// The edit style for a column's format: right, centred or left.
DWORD alignmentOf(int columnFormat);
/// Enter (commit) or Escape (cancel) pressed in the given editor: calls `end` and answers true, so the key is used.
template <class End>
bool endEditByKey(const MSG& message, HWND editor, End end) {
    if (message.message != WM_KEYDOWN || !editor || message.hwnd != editor ||
        (message.wParam != VK_ESCAPE && message.wParam != VK_RETURN))
        return false;
    end(message.wParam == VK_RETURN);
    return true;
}
/// The list-view messages that move rows or columns under their indices: inserting, deleting and sorting. An
/// in-place editor writes back into its cell by row and column, so it ends before any of them.
bool movesCells(UINT message);
/// Hides and destroys an editor window.
void closeEditor(CWnd& editor);
/// Copies at most `capacity` - 1 characters and always ends the buffer.
void copyTip(const CString& text, void* buffer, int capacity, bool wide);
/// Fills `info`, when given, for the tool `id` that covers the list's client area and asks for its text when shown.
/// Answers the id.
INT_PTR describeTool(const CWnd& list, TTTOOLINFOW* info, INT_PTR id);

} // namespace ListCells
