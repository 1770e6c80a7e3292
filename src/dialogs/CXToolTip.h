#pragma once

#include "base/Export.h"
#include "platform/windows/CommonControls.h"

/// The tooltip control of a dialog, page or sheet: controls become tools with the host's tooltip delays.
class VY_API CXToolTip : public CToolTipCtrl {
public:
    /// Registers the control with the text, or replaces the text of a control that is a tool already (the delays
    /// stay). Answers the tooltip control's own answer.
    int add(CWnd* control, CString text);
    void enable(bool on);
};
