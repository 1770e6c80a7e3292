#pragma once
// The system's date and time picker.

#include "platform/windows/CWnd.h"

class VY_PLATFORM_API CDateTimeCtrl : public CWnd {
    DECLARE_DYNAMIC(CDateTimeCtrl)
public:
    static CDateTimeCtrl* FromHandle(HWND window);
    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    /// False when the picker shows no valid time.
    bool GetTime(SYSTEMTIME& time) const;
    bool SetTime(const SYSTEMTIME& time);
};
