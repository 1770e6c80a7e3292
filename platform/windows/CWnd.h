#pragma once
// A window object over a real window. The object is created first and the window afterwards (`Create`,
// `SubclassWindow`), so every member is safe to call on an object that has no window: it then does nothing and
// answers the neutral value. Messages reach the object's `WindowProc`, which searches the message map and otherwise
// passes them to the window's own procedure (`Default`).

#include "platform/gdi/CDC.h"
#include "platform/windows/CCmdTarget.h"

#include <memory>

class CMenu;
class CScrollBar;
/// What some frame windows pass on creation; kept for the signature only.
struct CCreateContext;

class VY_PLATFORM_API CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    /// Destroys a window that the object still has.
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;

    operator HWND() const noexcept { return m_hWnd; }
    HWND GetSafeHwnd() const noexcept { return m_hWnd; }
    /// The object of the window: its own one, or a wrapper that lives until the message loop is idle.
    static CWnd* FromHandle(HWND window);
    /// The window's own object only, or null.
    static CWnd* FromHandlePermanent(HWND window);

    // Creating and destroying.
    virtual bool Create(const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id, CCreateContext* context = nullptr);
    virtual bool CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style,
                          const RECT& rect, CWnd* parent, UINT idOrMenu, void* parameter = nullptr);
    bool CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, int x, int y,
                  int width, int height, HWND parent, HMENU idOrMenu, void* parameter = nullptr);
    virtual bool DestroyWindow();
    /// Makes the object the window's own without changing its procedure. False when either is taken.
    bool Attach(HWND window);
    HWND Detach();
    /// Routes the window's messages through this object. `PreSubclassWindow` runs first.
    bool SubclassWindow(HWND window);
    bool SubclassDlgItem(UINT id, CWnd* parent);
    /// Gives the window its previous procedure back and lets go of it.
    HWND UnsubclassWindow();

    // Messages.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    /// Searches the map, including the routing of commands, notifications and reflection. True when handled.
    virtual bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    /// Called by the parent with a notification that concerns this control. True consumes it.
    virtual bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    /// The reflected message entries of the map: true when one consumed the message.
    bool ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    /// The window's own procedure, for messages that the map does not handle.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    /// The message being handled, passed on to the window's own procedure.
    LRESULT Default();
    /// True when the message was handled and must not be dispatched.
    virtual BOOL PreTranslateMessage(MSG* message);
    /// Offers the message to every window from its target up to `stop` (inclusive), innermost first.
    static bool WalkPreTranslateTree(HWND stop, MSG* message);
    const MSG* GetCurrentMessage() const;

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // Modal loops of this window.
    /// Dispatches messages until `EndModalLoop` or the window's end; answers the result given to `EndModalLoop`.
    int RunModalLoop();
    /// Asked after every message of the modal loop.
    virtual bool ContinueModal();
    void EndModalLoop(int result);
    bool IsModalLoopRunning() const noexcept { return m_modalRunning; }

    // Relatives.
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* parent);
    CWnd* GetOwner() const;
    CWnd* GetDlgItem(int id) const;
    HWND GetDlgItemHandle(int id) const;
    int GetDlgCtrlID() const;
    CWnd* GetWindow(UINT relation) const;
    bool IsChild(const CWnd* window) const;
    static CWnd* GetFocus();
    static CWnd* GetActiveWindow();
    static CWnd* GetCapture();
    static CWnd* GetDesktopWindow();
    static CWnd* WindowFromPoint(POINT point);

    // State.
    bool IsWindow() const;
    bool IsWindowVisible() const;
    bool IsWindowEnabled() const;
    bool ShowWindow(int command);
    bool EnableWindow(bool enable = true);
    CWnd* SetFocus();
    CWnd* SetActiveWindow();
    bool SetForegroundWindow();
    CWnd* SetCapture();
    DWORD GetStyle() const;
    bool ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);

    // Texts and fonts.
    void SetWindowText(const wchar_t* text);
    void GetWindowText(CString& text) const;
    CString GetWindowText() const;
    int GetWindowText(wchar_t* buffer, int size) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int id, const wchar_t* text);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, bool isSigned = true) const;
    void SetDlgItemInt(int id, UINT value, bool isSigned = true);
    void CheckDlgButton(int id, UINT state);
    UINT IsDlgButtonChecked(int id) const;
    void SetFont(CFont* font, bool redraw = true);
    CFont* GetFont() const;
    HICON SetIcon(HICON icon, bool big);

    // Geometry.
    void GetWindowRect(RECT* rect) const;
    void GetClientRect(RECT* rect) const;
    void ClientToScreen(POINT* point) const;
    void ClientToScreen(RECT* rect) const;
    void ScreenToClient(POINT* point) const;
    void ScreenToClient(RECT* rect) const;
    void MapWindowPoints(CWnd* to, POINT* points, UINT count) const;
    void MapWindowPoints(CWnd* to, RECT* rect) const;
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    void MoveWindow(const RECT* rect, bool repaint = true);
    bool SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    bool SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
    bool GetWindowPlacement(WINDOWPLACEMENT* placement) const;
    bool SetWindowPlacement(const WINDOWPLACEMENT* placement);

    // Painting.
    void Invalidate(bool erase = true);
    void InvalidateRect(const RECT* rect, bool erase = true);
    void UpdateWindow();
    bool RedrawWindow(const RECT* rect = nullptr, CRgn* region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    void SetRedraw(bool redraw = true);
    CDC* GetDC();
    int ReleaseDC(CDC* dc);
    void ScrollWindow(int dx, int dy, const RECT* rect = nullptr, const RECT* clip = nullptr);

    // Scroll bars.
    int SetScrollPos(int bar, int position, bool redraw = true);
    int GetScrollPos(int bar) const;
    void SetScrollRange(int bar, int minimum, int maximum, bool redraw = true);
    bool SetScrollInfo(int bar, SCROLLINFO* info, bool redraw = true);
    bool GetScrollInfo(int bar, SCROLLINFO* info, UINT mask = SIF_ALL) const;
    void ShowScrollBar(UINT bar, bool show = true);

    // Timers and menus.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC procedure = nullptr);
    bool KillTimer(UINT_PTR id);
    CMenu* GetMenu() const;
    bool SetMenu(CMenu* menu);

    // The default handlers; each passes the message being handled to the window's own procedure.
    int OnCreate(CREATESTRUCTW* create);
    void OnDestroy();
    void OnNcDestroy();
    void OnClose();
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnSize(UINT type, int cx, int cy);
    void OnMove(int x, int y);
    void OnGetMinMaxInfo(MINMAXINFO* info);
    void OnWindowPosChanging(WINDOWPOS* position);
    void OnWindowPosChanged(WINDOWPOS* position);
    void OnTimer(UINT_PTR id);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    void OnRButtonDblClk(UINT flags, CPoint point);
    void OnMButtonDown(UINT flags, CPoint point);
    void OnMButtonUp(UINT flags, CPoint point);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKeyUp(UINT key, UINT repeat, UINT flags);
    void OnChar(UINT character, UINT repeat, UINT flags);
    void OnSysKeyDown(UINT key, UINT repeat, UINT flags);
    void OnSysChar(UINT character, UINT repeat, UINT flags);
    void OnSetFocus(CWnd* previous);
    void OnKillFocus(CWnd* next);
    void OnCaptureChanged(CWnd* window);
    void OnCancelMode();
    void OnEnable(bool enable);
    void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    void OnContextMenu(CWnd* window, CPoint point);
    void OnSysCommand(UINT command, LPARAM lParam);
    void OnShowWindow(BOOL show, UINT status);
    void OnActivate(UINT state, CWnd* other, BOOL minimized);
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message);
    UINT OnGetDlgCode();
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    LRESULT OnNcHitTest(CPoint point);
    BOOL OnHelpInfo(HELPINFO* info);
    void OnSettingChange(UINT flags, const wchar_t* section);
    void OnSysColorChange();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT type);
    void OnDrawItem(int id, DRAWITEMSTRUCT* item);
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* item);
    /// Asks the update handlers about the menu's entries before it opens.
    void OnInitMenuPopup(CMenu* menu, UINT index, bool systemMenu);

protected:
    /// Expires when the object is deleted; for code that must not touch a deleted object.
    std::weak_ptr<int> lifetime() const { return m_lifetime; }
    virtual bool PreCreateWindow(CREATESTRUCTW& create);
    /// The window is known, its messages are not yet routed here.
    virtual void PreSubclassWindow();
    /// After the last message of the window. An object that owns itself deletes itself here.
    virtual void PostNcDestroy();

    DECLARE_MESSAGE_MAP()

private:
    friend struct WindowDispatch;

    WNDPROC m_pfnSuper = nullptr;
    std::shared_ptr<int> m_lifetime;
    bool m_modalRunning = false;
    int m_modalResult = -1;
};

/// A class name for windows with these properties, registered on first use.
VY_PLATFORM_API const wchar_t* AfxRegisterWndClass(UINT style, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                                   HICON icon = nullptr);
/// Offers the message to the windows it concerns, from its target up to the top.
VY_PLATFORM_API bool AfxPreTranslateMessage(MSG* message);
/// Takes one message, offers it for translation and dispatches it. False on WM_QUIT.
VY_PLATFORM_API bool AfxPumpMessage();
/// The main window of the program, which modal loops take as the default owner.
VY_PLATFORM_API CWnd* AfxGetMainWnd();
VY_PLATFORM_API void AfxSetMainWnd(CWnd* window);
/// The owner of a modal window: the parent's top-level window, else the main window, else the active one.
VY_PLATFORM_API HWND modalOwnerFor(const CWnd* parent);

class VY_PLATFORM_API CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
public:
    static CScrollBar* FromHandle(HWND window);
    int GetScrollPos() const;
    int SetScrollPos(int position, bool redraw = true);
    void SetScrollRange(int minimum, int maximum, bool redraw = true);
    bool GetScrollInfo(SCROLLINFO* info, UINT mask = SIF_ALL) const;
    bool SetScrollInfo(SCROLLINFO* info, bool redraw = true);
};

/// A menu. Destroys the menu it holds unless it was detached; wrappers from `FromHandle` hold without owning.
class VY_PLATFORM_API CMenu : public CObject {
public:
    CMenu() = default;
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;

    operator HMENU() const noexcept { return m_hMenu; }
    HMENU GetSafeHmenu() const noexcept { return m_hMenu; }
    static CMenu* FromHandle(HMENU menu);
    bool Attach(HMENU menu);
    HMENU Detach();
    bool CreateMenu();
    bool CreatePopupMenu();
    /// From the current resource module or the chain of extension libraries.
    bool LoadMenu(UINT resourceId);
    bool DestroyMenu();

    bool AppendMenu(UINT flags, UINT_PTR id = 0, const wchar_t* text = nullptr);
    bool InsertMenu(UINT position, UINT flags, UINT_PTR id = 0, const wchar_t* text = nullptr);
    bool ModifyMenu(UINT position, UINT flags, UINT_PTR id = 0, const wchar_t* text = nullptr);
    bool RemoveMenu(UINT position, UINT flags);
    bool DeleteMenu(UINT position, UINT flags);
    UINT EnableMenuItem(UINT item, UINT flags);
    UINT CheckMenuItem(UINT item, UINT flags);
    bool CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags);
    UINT GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;
    UINT GetMenuState(UINT item, UINT flags) const;
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    CMenu* GetSubMenu(int position) const;
    bool SetDefaultItem(UINT item, bool byPosition = false);
    /// Shows a pop-up menu; with TPM_RETURNCMD answers the chosen command instead of sending it.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* window, const RECT* rect = nullptr);
};
