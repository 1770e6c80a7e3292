#pragma once
// What every in-place editor of a grid sends when its edit ends.

#include "grid/GridTypes.h"
#include "platform/windows/CWnd.h"

/// Sends the end-of-edit record to the editor's owner, or its parent, when that window exists.
inline void reportEndOfEdit(const CWnd& editor, int row, int column, const CString& text, UINT lastKey) {
    HWND receiver = ::GetWindow(editor.GetSafeHwnd(), GW_OWNER);
    if (!receiver)
        receiver = ::GetParent(editor.GetSafeHwnd());
    if (!receiver || !::IsWindow(receiver))
        return;
    GV_DISPINFO record;
    record.hdr = NMHDR{editor.GetSafeHwnd(), UINT_PTR(editor.GetDlgCtrlID()), UINT(GVN_ENDLABELEDIT)};
    record.item.row = row;
    record.item.col = column;
    record.item.mask = GVIF_TEXT | GVIF_PARAM;
    record.item.strText = text;
    record.item.lParam = LPARAM(lastKey);
    ::SendMessageW(receiver, WM_NOTIFY, record.hdr.idFrom, LPARAM(&record));
}
