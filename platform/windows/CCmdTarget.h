#pragma once
// The base of everything that has a message map, and the state object of update handlers.

#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/windows/MessageMap.h"

class CWnd;

class VY_PLATFORM_API CCmdTarget : public CObject {
public:
    ~CCmdTarget() override;

    /// Offers a command, a control notification (`code`) or an update request (`WM_UPDATE_COMMAND_UI`, with the
    /// `CCmdUI` in the call) to the map. True when a handler took it.
    virtual bool OnCmdMsg(UINT id, UINT code, MessageCall& call);

    /// The first entry of the maps, from this class towards its bases, that handles the message and does not decline.
    /// `code` and `id` matter for commands and notifications. False when none did.
    bool dispatchToMap(UINT message, UINT code, UINT id, MessageCall& call);

    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;

protected:
    CCmdTarget() = default;
};

/// What an update handler is asked about: a menu entry (`m_pMenu`, `m_nIndex`) or a control (`m_pOther`).
class VY_PLATFORM_API CCmdUI {
public:
    virtual ~CCmdUI() = default;

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    HMENU m_pMenu = nullptr;
    CWnd* m_pOther = nullptr;
    bool m_bEnableChanged = false;

    virtual void Enable(bool on = true);
    virtual void SetCheck(int state = 1);
    virtual void SetText(const wchar_t* text);
    /// Asks the target; true when a handler answered.
    bool DoUpdate(CCmdTarget* target);
};
