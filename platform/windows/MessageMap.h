#pragma once
// Message maps: each window class lists the messages, commands and notifications it handles, with typed member
// functions. A map holds a pointer to the map of its base class, so that handlers are inherited; a derived class
// whose window part is not its first base still works, because each entry converts the object to its own class.
//
//     BEGIN_MESSAGE_MAP(CSampleDialog, CDialog)
//         ON_WM_SIZE()
//         ON_BN_CLICKED(IDC_APPLY, &CSampleDialog::onApply)
//         ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, &CSampleDialog::onSelectionChanged)
//     END_MESSAGE_MAP()

#include "platform/Win32.h"

class CCmdTarget;

/// The message an entry is asked to handle, and the place for its answer.
struct MessageCall {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
    UINT code = 0; ///< the control type of a WM_CTLCOLOR... message
};

struct MessageMapEntry {
    UINT message; ///< the message, or one of the pseudo messages below
    UINT code;    ///< notification code of a command or notification
    UINT firstId; ///< range of control or command ids
    UINT lastId;
    const UINT* registered; ///< for a registered message: the variable that holds its number
    /// False when a handler declines, so that the search goes on.
    bool (*handler)(CCmdTarget& target, MessageCall& call);
};

struct MessageMap {
    const MessageMap* (*base)();
    const MessageMapEntry* entries; ///< ends with an entry without handler
};

/// A message that the parent reflects to the child it concerns has this added to its number.
inline constexpr UINT WM_REFLECT_BASE = 0xBC00;
/// Pseudo message of update handlers: wParam is the command id, lParam the `CCmdUI`.
inline constexpr UINT WM_UPDATE_COMMAND_UI = 0xBBFF;
/// All WM_CTLCOLOR... messages reach a map as this one, with the control type in the call's code.
inline constexpr UINT WM_CTLCOLOR_ANY = 0x0019;

#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const MessageMap* GetThisMessageMap();                                                                      \
    const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(Class, Base)                                                                                 \
    const MessageMap* Class::GetMessageMap() const {                                                                   \
        return GetThisMessageMap();                                                                                    \
    }                                                                                                                  \
    const MessageMap* Class::GetThisMessageMap() {                                                                     \
        using ThisClass [[maybe_unused]] = Class;                                                                      \
        using TheBaseClass = Base;                                                                                     \
        static const MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                                                              \
    { 0, 0, 0, 0, nullptr, nullptr }                                                                                   \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const MessageMap map{&TheBaseClass::GetThisMessageMap, entries};                                            \
    return &map;                                                                                                       \
    }

// One entry; the statements after the fifth argument see the object as `self` and the call as `call`.
#define VY_MESSAGE_ENTRY(message, code, first, last, registered, ...)                                                  \
    {message, code, first, last, registered, [](CCmdTarget& target, MessageCall& call) -> bool {                       \
         [[maybe_unused]] auto& self = static_cast<ThisClass&>(target);                                                \
         [[maybe_unused]] const WPARAM wParam = call.wParam;                                                           \
         [[maybe_unused]] const LPARAM lParam = call.lParam;                                                           \
         __VA_ARGS__                                                                                                   \
     }},

#define VY_PLAIN_ENTRY(message, ...) VY_MESSAGE_ENTRY(message, 0, 0, 0, nullptr, __VA_ARGS__)
#define VY_LOW(value) static_cast<UINT>(LOWORD(value))
#define VY_HIGH(value) static_cast<UINT>(HIWORD(value))
#define VY_POINT(value) CPoint(static_cast<LPARAM>(value))
#define VY_WINDOW(value) CWnd::FromHandle(reinterpret_cast<HWND>(value))

// Messages by number. The handler answers the message's result.
#define ON_MESSAGE(message, member)                                                                                    \
    VY_PLAIN_ENTRY(message, call.result = (self.*(member))(wParam, lParam); return true;)
#define ON_REGISTERED_MESSAGE(variable, member)                                                                        \
    VY_MESSAGE_ENTRY(0, 0, 0, 0, &(variable), call.result = (self.*(member))(wParam, lParam); return true;)

// Commands of menus, accelerators and buttons: void member(), or with the id for a range.
#define ON_COMMAND(id, member) VY_MESSAGE_ENTRY(WM_COMMAND, 0, id, id, nullptr, (self.*(member))(); return true;)
#define ON_COMMAND_RANGE(first, last, member)                                                                          \
    VY_MESSAGE_ENTRY(WM_COMMAND, 0, first, last, nullptr, (self.*(member))(VY_LOW(wParam)); return true;)
/// void member(CCmdUI*): decides whether a menu entry or a control is enabled, checked or named.
#define ON_UPDATE_COMMAND_UI(id, member)                                                                               \
    VY_MESSAGE_ENTRY(WM_UPDATE_COMMAND_UI, 0, id, id, nullptr, (self.*(member))(reinterpret_cast<CCmdUI*>(lParam));    \
                     return true;)

// Notifications of controls through WM_COMMAND.
#define ON_CONTROL(code, id, member)                                                                                   \
    VY_MESSAGE_ENTRY(WM_COMMAND, code, id, id, nullptr, (self.*(member))(); return true;)
#define ON_BN_CLICKED(id, member) ON_CONTROL(BN_CLICKED, id, member)
#define ON_EN_KILLFOCUS(id, member) ON_CONTROL(EN_KILLFOCUS, id, member)
#define ON_CBN_SELCHANGE(id, member) ON_CONTROL(CBN_SELCHANGE, id, member)
#define ON_LBN_SELCHANGE(id, member) ON_CONTROL(LBN_SELCHANGE, id, member)
#define ON_LBN_DBLCLK(id, member) ON_CONTROL(LBN_DBLCLK, id, member)

// Notifications through WM_NOTIFY: void member(NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, member)                                                                                    \
    VY_MESSAGE_ENTRY(WM_NOTIFY, static_cast<UINT>(code), id, id, nullptr,                                              \
                     (self.*(member))(reinterpret_cast<NMHDR*>(lParam), &call.result);                                 \
                     return true;)

// Reflection: the parent offers a control's notification to the control first. A plain entry consumes it; with an
// _EX entry the control's answer decides: FALSE passes it on to the parent as well.
#define ON_CONTROL_REFLECT(code, member)                                                                               \
    VY_MESSAGE_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, nullptr, (self.*(member))(); return true;)
#define ON_CONTROL_REFLECT_EX(code, member)                                                                            \
    VY_MESSAGE_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, nullptr, return (self.*(member))() != FALSE;)
#define ON_NOTIFY_REFLECT(code, member)                                                                                \
    VY_MESSAGE_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(code), 0, 0, nullptr,                              \
                     (self.*(member))(reinterpret_cast<NMHDR*>(lParam), &call.result);                                 \
                     return true;)
/// HBRUSH CtlColor(CDC*, UINT control type); a null brush passes the message on to the parent.
#define ON_WM_CTLCOLOR_REFLECT()                                                                                       \
    VY_PLAIN_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR_ANY,                                                                  \
                   const HBRUSH brush = self.CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), call.code);      \
                   call.result = reinterpret_cast<LRESULT>(brush); return brush != nullptr;)

// The window messages, with their parameters taken apart. Each names its handler as the class library does.
#define ON_WM_CREATE()                                                                                                 \
    VY_PLAIN_ENTRY(WM_CREATE, call.result = self.OnCreate(reinterpret_cast<CREATESTRUCTW*>(lParam)); return true;)
#define ON_WM_DESTROY() VY_PLAIN_ENTRY(WM_DESTROY, self.OnDestroy(); return true;)
#define ON_WM_CLOSE() VY_PLAIN_ENTRY(WM_CLOSE, self.OnClose(); return true;)
#define ON_WM_PAINT() VY_PLAIN_ENTRY(WM_PAINT, self.OnPaint(); return true;)
#define ON_WM_ERASEBKGND()                                                                                             \
    VY_PLAIN_ENTRY(WM_ERASEBKGND, call.result = self.OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));     \
                   return true;)
#define ON_WM_SIZE()                                                                                                   \
    VY_PLAIN_ENTRY(WM_SIZE, self.OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return true;)
#define ON_WM_GETMINMAXINFO()                                                                                          \
    VY_PLAIN_ENTRY(WM_GETMINMAXINFO, self.OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam)); return true;)
#define ON_WM_TIMER() VY_PLAIN_ENTRY(WM_TIMER, self.OnTimer(static_cast<UINT_PTR>(wParam)); return true;)
#define VY_MOUSE_ENTRY(message, handler)                                                                               \
    VY_PLAIN_ENTRY(message, self.handler(static_cast<UINT>(wParam), VY_POINT(lParam)); return true;)
#define ON_WM_MOUSEMOVE() VY_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() VY_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() VY_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() VY_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() VY_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() VY_MOUSE_ENTRY(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MOUSEWHEEL()                                                                                             \
    VY_PLAIN_ENTRY(WM_MOUSEWHEEL, call.result = self.OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)),  \
                                                                  VY_POINT(lParam));                                   \
                   return true;)
#define VY_KEY_ENTRY(message, handler)                                                                                 \
    VY_PLAIN_ENTRY(message, self.handler(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return true;)
#define ON_WM_KEYDOWN() VY_KEY_ENTRY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() VY_KEY_ENTRY(WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() VY_KEY_ENTRY(WM_CHAR, OnChar)
#define ON_WM_SYSKEYDOWN() VY_KEY_ENTRY(WM_SYSKEYDOWN, OnSysKeyDown)
#define ON_WM_SETFOCUS() VY_PLAIN_ENTRY(WM_SETFOCUS, self.OnSetFocus(VY_WINDOW(wParam)); return true;)
#define ON_WM_KILLFOCUS() VY_PLAIN_ENTRY(WM_KILLFOCUS, self.OnKillFocus(VY_WINDOW(wParam)); return true;)
#define ON_WM_CAPTURECHANGED() VY_PLAIN_ENTRY(WM_CAPTURECHANGED, self.OnCaptureChanged(VY_WINDOW(lParam)); return true;)
#define VY_SCROLL_ENTRY(message, handler)                                                                              \
    VY_PLAIN_ENTRY(message, self.handler(VY_LOW(wParam), VY_HIGH(wParam),                                              \
                                         CScrollBar::FromHandle(reinterpret_cast<HWND>(lParam)));                      \
                   return true;)
#define ON_WM_HSCROLL() VY_SCROLL_ENTRY(WM_HSCROLL, OnHScroll)
#define ON_WM_VSCROLL() VY_SCROLL_ENTRY(WM_VSCROLL, OnVScroll)
#define ON_WM_CONTEXTMENU()                                                                                            \
    VY_PLAIN_ENTRY(WM_CONTEXTMENU, self.OnContextMenu(VY_WINDOW(wParam), VY_POINT(lParam)); return true;)
#define ON_WM_SYSCOMMAND()                                                                                             \
    VY_PLAIN_ENTRY(WM_SYSCOMMAND, self.OnSysCommand(static_cast<UINT>(wParam), lParam); return true;)
#define ON_WM_SHOWWINDOW()                                                                                             \
    VY_PLAIN_ENTRY(WM_SHOWWINDOW, self.OnShowWindow(wParam != 0, static_cast<UINT>(lParam)); return true;)
#define ON_WM_ACTIVATE()                                                                                               \
    VY_PLAIN_ENTRY(WM_ACTIVATE, self.OnActivate(VY_LOW(wParam), VY_WINDOW(lParam), HIWORD(wParam) != 0); return true;)
#define ON_WM_GETDLGCODE() VY_PLAIN_ENTRY(WM_GETDLGCODE, call.result = self.OnGetDlgCode(); return true;)
#define ON_WM_SETCURSOR()                                                                                              \
    VY_PLAIN_ENTRY(WM_SETCURSOR, call.result = self.OnSetCursor(VY_WINDOW(wParam), VY_LOW(lParam), VY_HIGH(lParam));   \
                   return true;)
#define ON_WM_SYSCOLORCHANGE() VY_PLAIN_ENTRY(WM_SYSCOLORCHANGE, self.OnSysColorChange(); return true;)
/// HBRUSH OnCtlColor(CDC*, CWnd* control, UINT control type).
#define ON_WM_CTLCOLOR()                                                                                               \
    VY_PLAIN_ENTRY(WM_CTLCOLOR_ANY,                                                                                    \
                   call.result = reinterpret_cast<LRESULT>(                                                            \
                       self.OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), VY_WINDOW(lParam), call.code)); \
                   return true;)
