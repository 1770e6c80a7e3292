#pragma once
// The tool tip of a list whose tool changes from cell to cell: a new id replaces the tool, so the tip asks for the
// new cell's text.

#include "platform/windows/CommonControls.h"

class ListToolTip {
public:
    /// Makes the tip on first use, puts the tool `info` with `id` (-1: none) in place of an older one, and relays
    /// the mouse message.
    void relay(CWnd& list, const MSG& message, INT_PTR id, TTTOOLINFOW& info);

private:
    CToolTipCtrl m_tip;
    INT_PTR m_id = -1;
};
