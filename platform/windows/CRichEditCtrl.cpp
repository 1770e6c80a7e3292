#include "platform/windows/CRichEditCtrl.h"

#include "platform/core/SystemLibrary.h"
#include "platform/windows/WindowInternals.h"

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

CRichEditCtrl* CRichEditCtrl::FromHandle(HWND window) {
    return windowOfClass<CRichEditCtrl>(window);
}

const wchar_t* CRichEditCtrl::className() {
    static const HMODULE library = loadSystemLibrary(L"riched20.dll");
    (void)library;
    return RICHEDIT_CLASSW;
}

bool CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(className(), nullptr, style, rect, parent, id);
}

void CRichEditCtrl::SetSel(long start, long end) {
    CHARRANGE range{start, end};
    SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

void CRichEditCtrl::GetSel(long& start, long& end) const {
    CHARRANGE range{0, 0};
    SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    start = range.cpMin;
    end = range.cpMax;
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMATW& format) const {
    format.cbSize = sizeof format;
    return static_cast<DWORD>(SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format)));
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMATW& format) const {
    format.cbSize = sizeof format;
    return static_cast<DWORD>(SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format)));
}

bool CRichEditCtrl::SetSelectionCharFormat(CHARFORMATW& format) {
    format.cbSize = sizeof format;
    return SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format)) != 0;
}
