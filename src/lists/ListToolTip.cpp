/*
 * Keeps one tool registered at a time under the last id seen, and feeds a tip created on demand
 * with copies of the mouse messages.
 */
#include "lists/ListToolTip.h"

void ListToolTip::relay(CWnd& list, const MSG& message, INT_PTR id, TTTOOLINFOW& info) {
    if (!m_tip.m_hWnd) {
        m_tip.Create(&list, TTS_ALWAYSTIP);
        m_tip.SetMaxTipWidth(400);
    }
    if (id != m_id) {
        TTTOOLINFOW old{};
        old.cbSize = sizeof old;
        old.hwnd = list.m_hWnd;
        old.uId = static_cast<UINT_PTR>(m_id);
        m_tip.SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&old));
        m_id = id;
        if (id != -1)
            m_tip.AddTool(&info);
    }
    MSG relayed = message;
    m_tip.RelayEvent(&relayed);
}
