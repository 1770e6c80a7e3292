/*
 * Routes messages to handlers through tables that are searched from the most derived class towards
 * its bases. Update requests take the same path: DoUpdate sends itself along in the call, and the
 * handler changes the menu entry or control through it.
 */
#include "platform/windows/CCmdTarget.h"

#include "platform/windows/CWnd.h"

namespace {

bool matches(const MessageMapEntry& entry, UINT message, UINT code, UINT id) {
    // The number of a registered message is known only at run time, so it is read through a
    // pointer; zero matches nothing.
    if (entry.registered)
        return *entry.registered != 0 && *entry.registered == message;
    if (entry.message != message)
        return false;
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY: return entry.code == code && id >= entry.firstId && id <= entry.lastId;
    case WM_UPDATE_COMMAND_UI: return id >= entry.firstId && id <= entry.lastId;
    case WM_REFLECT_BASE + WM_COMMAND:
    // A reflected message goes back to the control that sent it, so the id is not compared.
    case WM_REFLECT_BASE + WM_NOTIFY: return entry.code == code;
    default: return true;
    }
}

} // namespace

CCmdTarget::~CCmdTarget() = default;

const MessageMap* CCmdTarget::GetThisMessageMap() {
    // The null handler ends the table at once, and the null base ends the search.
    static const MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    static const MessageMap map{nullptr, entries};
    return &map;
}

const MessageMap* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

bool CCmdTarget::dispatchToMap(UINT message, UINT code, UINT id, MessageCall& call) {
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* entry = map->entries; entry->handler; ++entry) {
            // The handler may delete this object; nothing of it is touched once one has taken the message.
            if (matches(*entry, message, code, id) && entry->handler(*this, call))
                return true;
        }
    }
    return false;
}

bool CCmdTarget::OnCmdMsg(UINT id, UINT code, MessageCall& call) {
    return dispatchToMap(call.message, code, id, call);
}

void CCmdUI::Enable(bool on) {
    // Set even when there is neither a menu nor a control, so it records that a handler has
    // decided.
    m_bEnableChanged = true;
    if (m_pMenu)
        EnableMenuItem(m_pMenu, m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
    else if (m_pOther)
        m_pOther->EnableWindow(on);
}

void CCmdUI::SetCheck(int state) {
    if (m_pMenu)
        CheckMenuItem(m_pMenu, m_nIndex, MF_BYPOSITION | (state ? MF_CHECKED : MF_UNCHECKED));
    else if (m_pOther)
        m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(state));
}

void CCmdUI::SetText(const wchar_t* text) {
    if (m_pMenu) {
        // ModifyMenuW replaces the entry's state as well. Without passing the old flags on, a
        // greyed or checked entry would lose them with its new text.
        const UINT state = GetMenuState(m_pMenu, m_nIndex, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
        ModifyMenuW(m_pMenu, m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, text);
    } else if (m_pOther) {
        m_pOther->SetWindowText(text);
    }
}

bool CCmdUI::DoUpdate(CCmdTarget* target) {
    MessageCall call{WM_UPDATE_COMMAND_UI, m_nID, reinterpret_cast<LPARAM>(this)};
    return target && target->OnCmdMsg(m_nID, 0, call);
}
