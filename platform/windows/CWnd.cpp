#include "platform/windows/CWnd.h"

#include "platform/core/CException.h"
#include "platform/core/ExtensionModule.h"
#include "platform/windows/WindowInternals.h"

#include <set>
#include <string>
#include <unordered_map>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

namespace {

// All windows live on the one user-interface thread, so this state needs no lock.
std::unordered_map<HWND, CWnd*>& permanentWindows() {
    static std::unordered_map<HWND, CWnd*> instance;
    return instance;
}

MSG currentMessage{};
CWnd* windowBeingCreated = nullptr;
HHOOK creationHook = nullptr;
int creationDepth = 0;
CWnd* mainWindow = nullptr;

bool isInputMethodWindow(HWND window) {
    wchar_t name[32] = L"";
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return equalNoCase(name, L"IME") || equalNoCase(name, L"MSCTFIME UI");
}

void reportFailure(HWND window, const wchar_t* text) {
    MessageBoxW(window, text, L"Error", MB_OK | MB_ICONERROR);
}

} // namespace

/// The window procedure of every window that has an object, and its companions.
struct WindowDispatch {
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        CWnd* const object = CWnd::FromHandlePermanent(window);
        return object ? call(*object, window, message, wParam, lParam)
                      : DefWindowProcW(window, message, wParam, lParam);
    }

    static LRESULT call(CWnd& object, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        const MSG saved = std::exchange(currentMessage, MSG{window, message, wParam, lParam, 0, {}});
        const std::weak_ptr<int> alive = object.m_lifetime;
        LRESULT result = 0;
        // An exception must not unwind through the system's code; this is its boundary.
        try {
            result = object.WindowProc(message, wParam, lParam);
        } catch (const CException& exception) {
            reportFailure(window, exception.GetErrorMessage());
        } catch (const std::exception& exception) {
            reportFailure(window, L"The operation failed.");
        }
        // The object may have been deleted by its handler; then nothing of it is touched again.
        if (message == WM_NCDESTROY && !alive.expired() && object.m_hWnd == window) {
            release(object);
            object.PostNcDestroy();
        }
        currentMessage = saved;
        return result;
    }

    static void attach(CWnd& object, HWND window) {
        permanentWindows()[window] = &object;
        object.m_hWnd = window;
    }

    static void subclass(CWnd& object) {
        object.PreSubclassWindow();
        const auto previous = SetWindowLongPtrW(object.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&procedure));
        object.m_pfnSuper = reinterpret_cast<WNDPROC>(previous);
    }

    /// Gives the window its own procedure back and forgets it.
    static void release(CWnd& object) {
        if (object.m_pfnSuper &&
            GetWindowLongPtrW(object.m_hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&procedure))
            SetWindowLongPtrW(object.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(object.m_pfnSuper));
        object.m_pfnSuper = nullptr;
        permanentWindows().erase(object.m_hWnd);
        object.m_hWnd = nullptr;
    }

    // The first window created after `CreateEx` set the pending object is that object's window.
    static LRESULT CALLBACK onCreation(int code, WPARAM wParam, LPARAM lParam) {
        const auto window = reinterpret_cast<HWND>(wParam);
        if (code == HCBT_CREATEWND && windowBeingCreated && !isInputMethodWindow(window)) {
            CWnd& object = *std::exchange(windowBeingCreated, nullptr);
            attach(object, window);
            subclass(object);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    /// Routes the window that is created during its lifetime to the object.
    class Creation {
    public:
        explicit Creation(CWnd* object) : m_previous(std::exchange(windowBeingCreated, object)) {
            if (creationDepth++ == 0)
                creationHook = SetWindowsHookExW(WH_CBT, onCreation, nullptr, GetCurrentThreadId());
        }
        ~Creation() {
            windowBeingCreated = m_previous;
            if (--creationDepth == 0)
                UnhookWindowsHookEx(std::exchange(creationHook, nullptr));
        }
        Creation(const Creation&) = delete;
        Creation& operator=(const Creation&) = delete;

        /// True when the hook did not see the window (it came through another way), so that it is taken now.
        static bool missed(CWnd* object) { return windowBeingCreated == object; }

    private:
        CWnd* m_previous;
    };
};

void takeWindow(CWnd& object, HWND window) {
    WindowDispatch::attach(object, window);
    WindowDispatch::subclass(object);
}

LRESULT dispatchToObject(CWnd& object, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return WindowDispatch::call(object, window, message, wParam, lParam);
}

INT_PTR CALLBACK objectDialogProcedure(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

bool createWithObject(CWnd* object, const std::function<HWND()>& create) {
    static const bool controlsRegistered = [] {
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_TAB_CLASSES |
                                                               ICC_USEREX_CLASSES | ICC_STANDARD_CLASSES};
        return InitCommonControlsEx(&classes) != FALSE;
    }();
    (void)controlsRegistered;
    WindowDispatch::Creation creation(object);
    const HWND window = create();
    // A window that the creation hook had given to the object and that a later hook then refused is gone: the
    // object keeps no handle of it.
    if (!window && object->m_hWnd && !::IsWindow(object->m_hWnd))
        WindowDispatch::release(*object);
    if (window && WindowDispatch::Creation::missed(object)) {
        windowBeingCreated = nullptr;
        WindowDispatch::attach(*object, window);
        WindowDispatch::subclass(*object);
    }
    return window != nullptr;
}

// Construction and the handle maps.

CWnd::CWnd() : m_lifetime(std::make_shared<int>()) {}

CWnd::~CWnd() {
    // The window dies after the object, so none of its last messages reaches a half-destroyed object.
    m_lifetime.reset();
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) {
        const HWND window = m_hWnd;
        WindowDispatch::release(*this);
        ::DestroyWindow(window);
    }
}

CWnd* CWnd::FromHandle(HWND window) {
    if (!window)
        return nullptr;
    if (CWnd* const object = FromHandlePermanent(window))
        return object;
    return temporaryWindow<CWnd>(window);
}

CWnd* CWnd::FromHandlePermanent(HWND window) {
    const auto found = permanentWindows().find(window);
    return found == permanentWindows().end() ? nullptr : found->second;
}

bool CWnd::Attach(HWND window) {
    if (m_hWnd || !window || FromHandlePermanent(window))
        return false;
    WindowDispatch::attach(*this, window);
    return true;
}

HWND CWnd::Detach() {
    const HWND window = m_hWnd;
    if (window && FromHandlePermanent(window) == this)
        permanentWindows().erase(window);
    m_hWnd = nullptr;
    return window;
}

bool CWnd::SubclassWindow(HWND window) {
    if (!Attach(window))
        return false;
    WindowDispatch::subclass(*this);
    return true;
}

bool CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    return parent && parent->m_hWnd && SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND CWnd::UnsubclassWindow() {
    if (!m_hWnd || FromHandlePermanent(m_hWnd) != this)
        return nullptr;
    const HWND window = m_hWnd;
    WindowDispatch::release(*this);
    return window;
}

bool CWnd::PreCreateWindow(CREATESTRUCTW&) {
    return true;
}

void CWnd::PreSubclassWindow() {}

void CWnd::PostNcDestroy() {}

bool CWnd::Create(const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, CCreateContext*) {
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

bool CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT idOrMenu, void* parameter) {
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(idOrMenu)), parameter);
}

bool CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, void* parameter) {
    if (m_hWnd)
        return false;
    CREATESTRUCTW create{parameter, AfxGetInstanceHandle(),   idOrMenu,   parent,    height, width, y,
                         x,         static_cast<LONG>(style), windowName, className, exStyle};
    if (!PreCreateWindow(create))
        return false;
    if (!create.lpszClass)
        create.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW),
                                               reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    return createWithObject(this, [&create] {
        return CreateWindowExW(create.dwExStyle, create.lpszClass, create.lpszName, static_cast<DWORD>(create.style),
                               create.x, create.y, create.cx, create.cy, create.hwndParent, create.hMenu,
                               create.hInstance, create.lpCreateParams);
    });
}

bool CWnd::DestroyWindow() {
    if (!m_hWnd)
        return false;
    const HWND window = m_hWnd;
    const bool routed = FromHandlePermanent(window) == this && m_pfnSuper;
    const bool destroyed = ::DestroyWindow(window) != 0;
    // An attached window's last message does not pass through the object, so it is let go here.
    if (destroyed && !routed && m_hWnd == window)
        Detach();
    return destroyed;
}

// Messages.

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

namespace {

/// The child control that a message from it concerns, or null.
HWND controlOf(HWND parent, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        return item.CtlType == ODT_MENU ? nullptr : item.hwndItem;
    }
    case WM_MEASUREITEM: {
        const auto& item = *reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
        return item.CtlType == ODT_MENU ? nullptr : ::GetDlgItem(parent, static_cast<int>(item.CtlID));
    }
    case WM_COMPAREITEM: return reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam)->hwndItem;
    case WM_DELETEITEM: return reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)->hwndItem;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM: return reinterpret_cast<HWND>(lParam);
    default: (void)wParam; return nullptr;
    }
}

bool isControlColour(UINT message) {
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

bool offerToChild(const CWnd& parent, HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    CWnd* const control = child && child != parent.m_hWnd ? CWnd::FromHandlePermanent(child) : nullptr;
    return control && control->OnChildNotify(message, wParam, lParam, result);
}

void updateMenu(CCmdTarget& target, HMENU menu) {
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const UINT id = GetMenuItemID(menu, position);
        if (id == 0 || id == static_cast<UINT>(-1))
            continue; // separators and sub-menus
        CCmdUI state;
        state.m_nID = id;
        state.m_nIndex = static_cast<UINT>(position);
        state.m_pMenu = menu;
        state.DoUpdate(&target);
    }
}

} // namespace

bool CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    LRESULT ignored = 0;
    result = result ? result : &ignored;
    if (message == WM_COMMAND) {
        *result = 0;
        return OnCommand(wParam, lParam);
    }
    if (message == WM_NOTIFY)
        return OnNotify(wParam, lParam, result);
    if (offerToChild(*this, controlOf(m_hWnd, message, wParam, lParam), message, wParam, lParam, result))
        return true;
    MessageCall call{message, wParam, lParam};
    if (isControlColour(message)) {
        call.message = WM_CTLCOLOR_ANY;
        call.code = message - WM_CTLCOLORMSGBOX;
    } else if (message == WM_INITMENUPOPUP && !HIWORD(lParam)) {
        updateMenu(*this, reinterpret_cast<HMENU>(wParam));
    }
    if (!dispatchToMap(call.message, 0, 0, call))
        return false;
    *result = call.result;
    return true;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const auto control = reinterpret_cast<HWND>(lParam);
    LRESULT ignored = 0;
    if (control && offerToChild(*this, control, WM_COMMAND, wParam, lParam, &ignored))
        return TRUE;
    // Menus and accelerators both give a plain command.
    const UINT code = control ? HIWORD(wParam) : 0;
    MessageCall call{WM_COMMAND, wParam, lParam};
    return OnCmdMsg(LOWORD(wParam), code, call);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
    if (offerToChild(*this, header.hwndFrom, WM_NOTIFY, wParam, lParam, result))
        return TRUE;
    MessageCall call{WM_NOTIFY, wParam, lParam};
    if (!OnCmdMsg(static_cast<UINT>(header.idFrom), header.code, call))
        return FALSE;
    *result = call.result;
    return TRUE;
}

bool CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return ReflectChildNotify(message, wParam, lParam, result);
}

bool CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    MessageCall call{WM_REFLECT_BASE + message, wParam, lParam};
    UINT code = 0;
    if (message == WM_COMMAND) {
        code = HIWORD(wParam);
    } else if (message == WM_NOTIFY) {
        code = reinterpret_cast<const NMHDR*>(lParam)->code;
    } else if (isControlColour(message)) {
        call.message = WM_REFLECT_BASE + WM_CTLCOLOR_ANY;
        call.code = message - WM_CTLCOLORMSGBOX;
    }
    if (!dispatchToMap(call.message, code, 0, call))
        return false;
    if (result)
        *result = call.result;
    return true;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_hWnd)
        return 0;
    return m_pfnSuper ? CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam)
                      : ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    return DefWindowProc(currentMessage.message, currentMessage.wParam, currentMessage.lParam);
}

const MSG* CWnd::GetCurrentMessage() const {
    return &currentMessage;
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

bool CWnd::WalkPreTranslateTree(HWND stop, MSG* message) {
    for (HWND window = message->hwnd; window; window = ::GetParent(window)) {
        if (CWnd* const object = FromHandlePermanent(window); object && object->PreTranslateMessage(message))
            return true;
        if (window == stop)
            break;
    }
    return false;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return m_hWnd ? ::SendMessageW(m_hWnd, message, wParam, lParam) : 0;
}

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return m_hWnd && ::PostMessageW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    return m_hWnd ? ::SendDlgItemMessageW(m_hWnd, id, message, wParam, lParam) : 0;
}

int CWnd::RunModalLoop() {
    if (!m_hWnd)
        return -1;
    const std::weak_ptr<int> alive = m_lifetime;
    const HWND window = m_hWnd;
    m_modalRunning = true;
    MSG message{};
    while (!alive.expired() && ContinueModal() && ::IsWindow(window)) {
        if (!GetMessageW(&message, nullptr, 0, 0)) {
            // The program is ending: the loop stops and the outer loop gets the request again.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (!WalkPreTranslateTree(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    if (alive.expired())
        return -1;
    m_modalRunning = false;
    return m_modalResult;
}

bool CWnd::ContinueModal() {
    return m_modalRunning;
}

void CWnd::EndModalLoop(int result) {
    m_modalResult = result;
    if (m_modalRunning) {
        m_modalRunning = false;
        ::PostMessageW(m_hWnd, WM_NULL, 0, 0); // wakes the loop
    }
}

// The default handlers.

int CWnd::OnCreate(CREATESTRUCTW*) {
    return static_cast<int>(Default());
}
void CWnd::OnDestroy() {
    Default();
}
void CWnd::OnNcDestroy() {
    Default();
}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnPaint() {
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnMove(int, int) {
    Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) {
    Default();
}
void CWnd::OnWindowPosChanging(WINDOWPOS*) {
    Default();
}
void CWnd::OnWindowPosChanged(WINDOWPOS*) {
    Default();
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnMButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnMButtonUp(UINT, CPoint) {
    Default();
}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
void CWnd::OnCaptureChanged(CWnd*) {
    Default();
}
void CWnd::OnCancelMode() {
    Default();
}
void CWnd::OnEnable(bool) {
    Default();
}
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) {
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) {
    Default();
}
void CWnd::OnContextMenu(CWnd*, CPoint) {
    Default();
}
void CWnd::OnSysCommand(UINT, LPARAM) {
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}
void CWnd::OnActivate(UINT, CWnd*, BOOL) {
    Default();
}
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) {
    return static_cast<int>(Default());
}
UINT CWnd::OnGetDlgCode() {
    return static_cast<UINT>(Default());
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    return static_cast<BOOL>(Default());
}
LRESULT CWnd::OnNcHitTest(CPoint) {
    return Default();
}
BOOL CWnd::OnHelpInfo(HELPINFO*) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnSettingChange(UINT, const wchar_t*) {
    Default();
}
void CWnd::OnSysColorChange() {
    Default();
}
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) {
    return reinterpret_cast<HBRUSH>(Default());
}
void CWnd::OnDrawItem(int, DRAWITEMSTRUCT*) {
    Default();
}
void CWnd::OnMeasureItem(int, MEASUREITEMSTRUCT*) {
    Default();
}
void CWnd::OnInitMenuPopup(CMenu*, UINT, bool) {
    Default();
}

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

// Free functions.

const wchar_t* AfxRegisterWndClass(UINT style, HCURSOR cursor, HBRUSH background, HICON icon) {
    static std::set<std::wstring> names;
    wchar_t name[96];
    wsprintfW(name, L"Vy:%x:%p:%p:%p", style, cursor, background, icon);
    const auto [entry, added] = names.insert(name);
    if (added) {
        WNDCLASSW windowClass{
            style | CS_GLOBALCLASS, ::DefWindowProcW, 0, 0, moduleAt(&names), icon, cursor, background, nullptr,
            entry->c_str()};
        RegisterClassW(&windowClass);
    }
    return entry->c_str();
}

bool AfxPreTranslateMessage(MSG* message) {
    return CWnd::WalkPreTranslateTree(nullptr, message);
}

bool AfxPumpMessage() {
    MSG message{};
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE))
        AfxDeleteTemporaryObjects();
    if (!GetMessageW(&message, nullptr, 0, 0))
        return false;
    if (!AfxPreTranslateMessage(&message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

CWnd* AfxGetMainWnd() {
    return mainWindow;
}

void AfxSetMainWnd(CWnd* window) {
    mainWindow = window;
}

HWND modalOwnerFor(const CWnd* parent) {
    HWND owner = parent ? parent->m_hWnd : nullptr;
    if (!owner && mainWindow)
        owner = mainWindow->m_hWnd;
    if (!owner)
        owner = ::GetActiveWindow();
    return owner ? ::GetAncestor(owner, GA_ROOT) : nullptr;
}

// Scroll bars.

CScrollBar* CScrollBar::FromHandle(HWND window) {
    return windowOfClass<CScrollBar>(window);
}

int CScrollBar::GetScrollPos() const {
    return CWnd::GetScrollPos(SB_CTL);
}

int CScrollBar::SetScrollPos(int position, bool redraw) {
    return CWnd::SetScrollPos(SB_CTL, position, redraw);
}

void CScrollBar::SetScrollRange(int minimum, int maximum, bool redraw) {
    CWnd::SetScrollRange(SB_CTL, minimum, maximum, redraw);
}

bool CScrollBar::GetScrollInfo(SCROLLINFO* info, UINT mask) const {
    return CWnd::GetScrollInfo(SB_CTL, info, mask);
}

bool CScrollBar::SetScrollInfo(SCROLLINFO* info, bool redraw) {
    return CWnd::SetScrollInfo(SB_CTL, info, redraw);
}
