#pragma once
// The rich edit control, with character formats on ranges of its text.

#include "platform/windows/Controls.h"

#include <richedit.h>

class VY_PLATFORM_API CRichEditCtrl : public CWnd {
    VY_CONTROL_CLASS(CRichEditCtrl)
    /// Loads the control's library on first use.
    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    /// The window class name of the control, with its library loaded.
    static const wchar_t* className();
    void SetSel(long start, long end);
    void GetSel(long& start, long& end) const;
    DWORD GetDefaultCharFormat(CHARFORMATW& format) const;
    DWORD GetSelectionCharFormat(CHARFORMATW& format) const;
    bool SetSelectionCharFormat(CHARFORMATW& format);
};
