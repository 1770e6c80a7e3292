/*
 * Wraps the system's date and time picker, with its messages for reading and setting the time.
 */
#include "platform/windows/CDateTimeCtrl.h"

IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)

CDateTimeCtrl* CDateTimeCtrl::FromHandle(HWND window) {
    return static_cast<CDateTimeCtrl*>(CWnd::FromHandle(window));
}

bool CDateTimeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    // The picker's window class must be registered before a window of it can be created.
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_DATE_CLASSES};
    InitCommonControlsEx(&classes);
    return CWnd::Create(DATETIMEPICK_CLASSW, nullptr, style, rect, parent, id);
}

bool CDateTimeCtrl::GetTime(SYSTEMTIME& time) const {
    // A picker without a chosen date answers GDT_NONE, hence false.
    return SendMessage(DTM_GETSYSTEMTIME, 0, LPARAM(&time)) == GDT_VALID;
}

bool CDateTimeCtrl::SetTime(const SYSTEMTIME& time) {
    return SendMessage(DTM_SETSYSTEMTIME, GDT_VALID, LPARAM(&time)) != 0;
}
