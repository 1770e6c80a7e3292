#include "lists/ListCellMessages.h"

#include "platform/windows/CWnd.h"

#include <commctrl.h>

const UINT WM_CELLLIST_CHECKBOX_CLICKED = RegisterWindowMessageW(L"WM_CELLLIST_CHECKBOX_CLICKED");
const UINT WM_CELLLIST_BUTTON_CLICKED = RegisterWindowMessageW(L"WM_CELLLIST_BUTTON_CLICKED");
const UINT WM_CELLLIST_COMBO_SELECTION = RegisterWindowMessageW(L"WM_CELLLIST_COMBO_SELECTION");
const UINT WM_XCOMBOLIST_VK_RETURN = RegisterWindowMessageW(L"WM_XCOMBOLIST_VK_RETURN");
const UINT WM_XCOMBOLIST_VK_ESCAPE = RegisterWindowMessageW(L"WM_XCOMBOLIST_VK_ESCAPE");
const UINT WM_XCOMBOLIST_KEYDOWN = RegisterWindowMessageW(L"WM_XCOMBOLIST_KEYDOWN");
const UINT WM_XCOMBOLIST_LBUTTONUP = RegisterWindowMessageW(L"WM_XCOMBOLIST_LBUTTONUP");

namespace ListCells {

void notifyParent(CWnd& list, UINT message, const CString& text, int item, int subitem) {
    CWnd* const parent = list.GetParent();
    if (!parent || !parent->m_hWnd)
        return;
    ListCellNotifyData data{text, item, subitem};
    parent->SendMessage(message, reinterpret_cast<WPARAM>(&data), reinterpret_cast<LPARAM>(list.m_hWnd));
}

void tellParentOrOwner(CWnd& list, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* target = list.GetParent();
    if (!target)
        target = list.GetOwner();
    if (target && target->IsWindow())
        target->SendMessage(message, wParam, lParam);
}

DWORD alignmentOf(int columnFormat) {
    switch (columnFormat & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return ES_RIGHT;
    case LVCFMT_CENTER: return ES_CENTER;
    default: return ES_LEFT;
    }
}

bool movesCells(UINT message) {
    switch (message) {
    case LVM_INSERTITEMW:
    case LVM_INSERTITEMA:
    case LVM_DELETEITEM:
    case LVM_DELETEALLITEMS:
    case LVM_SORTITEMS:
    case LVM_SORTITEMSEX:
    case LVM_INSERTCOLUMNW:
    case LVM_INSERTCOLUMNA:
    case LVM_DELETECOLUMN: return true;
    default: return false;
    }
}

void closeEditor(CWnd& editor) {
    if (!editor.m_hWnd)
        return;
    editor.ShowWindow(SW_HIDE);
    editor.DestroyWindow();
}

INT_PTR describeTool(const CWnd& list, TTTOOLINFOW* info, INT_PTR id) {
    if (info) {
        info->hwnd = list.m_hWnd;
        info->uId = static_cast<UINT_PTR>(id);
        info->lpszText = LPSTR_TEXTCALLBACKW;
        list.GetClientRect(&info->rect);
    }
    return id;
}

void copyTip(const CString& text, void* buffer, int capacity, bool wide) {
    if (capacity <= 0)
        return;
    const int length = std::min(text.GetLength(), capacity - 1);
    if (wide) {
        auto* const out = static_cast<wchar_t*>(buffer);
        wmemcpy(out, text.GetString(), static_cast<size_t>(length));
        out[length] = L'\0';
    } else {
        auto* const out = static_cast<char*>(buffer);
        const int written =
            WideCharToMultiByte(CP_THREAD_ACP, 0, text.GetString(), length, out, capacity - 1, nullptr, nullptr);
        out[std::max(0, written)] = '\0';
    }
}

} // namespace ListCells
