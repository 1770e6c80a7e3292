/*
 * Draws a text in a topmost window of its own and hands the user's input on to the window beneath.
 * Show maps the caller's rectangles to the screen, measures the text and, if it is too wide,
 * places and paints the window; StartAutoHide then starts a thread that posts a hide request after
 * the delay. Mouse capture brings moves and presses here, where OnMouseMove and
 * PreTranslateMessage hide the tip first and then forward the message in the coordinates its
 * target expects. The registry and its lock are shared by the tips and their threads, so that a
 * thread can tell whether its tip still exists.
 */
#include "grid/TitleTip.h"

#include "grid/GridDrawing.h"
#include "platform/core/CException.h"
#include "platform/core/ExtensionModule.h"
#include "platform/core/Scoped.h"

#include <mutex>
#include <vector>

namespace {

constexpr const wchar_t* TitleTipClassName = L"ZTitleTip";
constexpr UINT WM_TITLETIP_HIDE = WM_USER + 100;

// The tips that have started an auto-hide worker; a worker posts only to a tip that is still listed.
struct TitleTipRegistry {
    std::mutex lock;
    std::vector<const CTitleTip*> tips;
};

TitleTipRegistry& registry() {
    static TitleTipRegistry instance;
    return instance;
}

HMODULE thisModule() {
    HMODULE module = nullptr;
    // The function's own address identifies the library that contains it. The reference count is
    // left as it was, so this call alone gives no right to free the handle.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&thisModule), &module);
    return module;
}

// The window under a screen point, with the tip itself replaced by its parent.
HWND windowBelow(POINT screen, HWND tip, CWnd* parent) {
    HWND window = ::WindowFromPoint(screen);
    if (window == tip)
        window = parent ? parent->GetSafeHwnd() : nullptr;
    return window;
}

} // namespace

BEGIN_MESSAGE_MAP(CTitleTip, CWnd)
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_TITLETIP_HIDE, &CTitleTip::OnHideRequest)
END_MESSAGE_MAP()

CTitleTip::CTitleTip() : m_dwDblClickMsecs(GetDoubleClickTime()) {
    const HINSTANCE instance = AfxGetResourceHandle();
    WNDCLASSW existing{};
    // The window class is registered once per module instance; a later tip finds it here and has
    // nothing more to do.
    if (GetClassInfoW(instance, TitleTipClassName, &existing))
        return;
    WNDCLASSW windowClass{};
    // Without CS_DBLCLKS the system sends a second WM_LBUTTONDOWN instead of a double click, which
    // is why PreTranslateMessage times the presses itself.
    windowClass.style = CS_SAVEBITS;
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = HBRUSH(COLOR_INFOBK + 1);
    windowClass.lpszClassName = TitleTipClassName;
    if (!RegisterClassW(&windowClass))
        AfxThrowResourceException();
}

CTitleTip::~CTitleTip() {
    {
        TitleTipRegistry& tips = registry();
        const std::lock_guard guard(tips.lock);
        // The tip leaves the list before its window goes. A worker holds the same lock from its
        // lookup to its post, so it either posts while the tip is still whole or no longer finds
        // it.
        std::erase(tips.tips, this);
    }
    DestroyWindow();
}

bool CTitleTip::isRegistered(const CTitleTip* tip) {
    TitleTipRegistry& tips = registry();
    const std::lock_guard guard(tips.lock);
    return std::find(tips.tips.begin(), tips.tips.end(), tip) != tips.tips.end();
}

BOOL CTitleTip::Create(CWnd* parent) {
    if (m_bCreated)
        return TRUE;
    // The parent serves for coordinates, the fallback font and forwarded keys; the window itself
    // is created without an owner.
    m_pParentWnd = parent;
    m_bCreated = CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, TitleTipClassName, nullptr, WS_BORDER | WS_POPUP,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr);
    return m_bCreated;
}

bool CTitleTip::DestroyWindow() {
    // With the flag still set, Create would return early and Show could not make the window again.
    m_bCreated = FALSE;
    return CWnd::DestroyWindow();
}

void CTitleTip::Show(CRect titleRect, LPCTSTR text, int xOffset, LPRECT hoverRect, const LOGFONT* font,
                     COLORREF textColour, COLORREF backColour) {
    if (!::IsWindow(GetSafeHwnd()))
        Create(m_pParentWnd);
    if (!::IsWindow(GetSafeHwnd()) || titleRect.IsRectEmpty() || IsWindowVisible())
        return;
    HWND parent = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
    m_rectHover = hoverRect ? CRect(*hoverRect) : titleRect;
    // PtInRect leaves out the right and bottom edges, so one more pixel on each counts them as
    // part of the hover area.
    m_rectHover.right++, m_rectHover.bottom++;
    ::MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&m_rectHover), 2);
    // GetFocus gives null when no window of this thread's input queue has the focus, as when
    // another application is in front; no tip is shown then.
    if (!::GetFocus())
        return;
    ::MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&titleRect), 2);

    const CString padded = CString(L" ") + text + L" ";
    CClientDC dc(this);
    HDC hdc = dc.GetSafeHdc();
    CFont own;
    if (font)
        own.CreateFontIndirect(font);
    const HGDIOBJ chosen = font ? HGDIOBJ(own.m_hObject) : HGDIOBJ(::SendMessageW(parent, WM_GETFONT, 0, 0));
    {
        const SelectedObject selected(hdc, chosen);
        SIZE size{};
        GetTextExtentPoint32W(hdc, padded, padded.GetLength(), &size);
        TEXTMETRICW metrics{};
        GetTextMetricsW(hdc, &metrics);
        const int width = size.cx + metrics.tmOverhang;
        CRect display(titleRect.left + xOffset, titleRect.top, titleRect.left + xOffset + width + xOffset,
                      titleRect.bottom);
        // With a title from 100 to 200 and an offset of 2, a text 97 wide ends at 102 + 97 + 2 =
        // 201, beyond 198, and the tip appears; one 90 wide ends at 194 and it does not.
        if (display.right > titleRect.right - xOffset) {
            SetWindowPos(HWND_TOP, display.left, display.top, display.Width(), display.Height(),
                         SWP_SHOWWINDOW | SWP_NOACTIVATE);
            ::MapWindowPoints(nullptr, GetSafeHwnd(), reinterpret_cast<POINT*>(&m_rectHover), 2);
            if (backColour != CLR_DEFAULT) {
                CRect clip;
                // The clip box is read after the window has been placed, so the fill covers the
                // size now on show.
                GetClipBox(hdc, &clip);
                const CBrush brush(backColour);
                const SelectedObject selectedBrush(hdc, brush);
                PatBlt(hdc, clip.left, clip.top, clip.Width(), clip.Height(), PATCOPY);
            }
            if (textColour != CLR_DEFAULT)
                ::SetTextColor(hdc, textColour);
            SetBkMode(hdc, TRANSPARENT);
            TextOutW(hdc, 0, 0, padded, padded.GetLength());
            // Capture keeps mouse moves coming after the pointer has left the tip; without it
            // OnMouseMove would not notice the departure.
            SetCapture();
        }
    }
    StartAutoHide();
}

void CTitleTip::Hide() {
    if (!::IsWindow(GetSafeHwnd()))
        return;
    // Capture is released only if the tip holds it, so that another window's capture is not
    // broken.
    if (::GetCapture() == GetSafeHwnd())
        ::ReleaseCapture();
    ShowWindow(SW_HIDE);
}

LRESULT CTitleTip::OnHideRequest(WPARAM, LPARAM) {
    Hide();
    return 0;
}

void CTitleTip::StartAutoHide() {
    if (m_hideRequest.delay < 1)
        return;
    {
        TitleTipRegistry& tips = registry();
        const std::lock_guard guard(tips.lock);
        // A tip shown repeatedly is listed once; the destructor takes it off.
        if (std::find(tips.tips.begin(), tips.tips.end(), this) == tips.tips.end())
            tips.tips.push_back(this);
    }
    // The worker holds the library loaded until it has ended, so that it never runs in freed code.
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&thisModule), &module);
    // The worker gets its own copy, so a later SetAutoHideDelay does not alter a wait already
    // begun.
    auto request = std::make_unique<TitleTipHideRequest>(m_hideRequest);
    HANDLE thread = ::CreateThread(nullptr, 0, &CTitleTip::TitleTipAutoHideProc, request.get(), 0, nullptr);
    if (!thread) {
        if (module)
            FreeLibrary(module);
        return;
    }
    // Ownership passes to the thread only once it exists; if creation fails, the unique_ptr still
    // frees the request.
    request.release();
    CloseHandle(thread);
}

DWORD WINAPI CTitleTip::TitleTipAutoHideProc(void* parameter) {
    const std::unique_ptr<TitleTipHideRequest> request(static_cast<TitleTipHideRequest*>(parameter));
    DWORD result = 1;
    if (request->tip && request->delay >= 1) {
        Sleep(DWORD(request->delay));
        TitleTipRegistry& tips = registry();
        // The lock is held over both the lookup and the post, since the tip could otherwise be
        // destroyed between them. Posting rather than calling Hide leaves the window work to the
        // tip's own thread.
        const std::lock_guard guard(tips.lock);
        if (std::find(tips.tips.begin(), tips.tips.end(), request->tip) != tips.tips.end())
            ::PostMessageW(request->tip->GetSafeHwnd(), WM_TITLETIP_HIDE, 0, 0);
        result = 0;
    }
    // This gives back the reference taken in StartAutoHide and ends the thread in one call; after
    // a plain FreeLibrary the code to return to might already be unloaded.
    FreeLibraryAndExitThread(thisModule(), result);
}

void CTitleTip::OnMouseMove(UINT flags, CPoint point) {
    // Both are in the tip's client coordinates: Show mapped the hover area to them once the window
    // had its place.
    if (m_rectHover.PtInRect(point))
        return;
    Hide();
    ClientToScreen(&point);
    HWND window = windowBelow(point, GetSafeHwnd(), m_pParentWnd);
    if (!window)
        return;
    const LRESULT hit = ::SendMessageW(window, WM_NCHITTEST, 0, MAKELONG(point.x, point.y));
    if (hit == HTCLIENT) {
        ::ScreenToClient(window, &point);
        ::PostMessageW(window, WM_MOUSEMOVE, flags, MAKELONG(point.x, point.y));
    } else {
        ::PostMessageW(window, WM_NCMOUSEMOVE, WPARAM(hit), MAKELONG(point.x, point.y));
    }
}

BOOL CTitleTip::PreTranslateMessage(MSG* message) {
    HWND parent = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
    switch (message->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Hide();
        ::PostMessageW(parent, message->message, message->wParam, message->lParam);
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        bool doubleClick = false;
        if (message->message == WM_LBUTTONDOWN) {
            const DWORD now = GetTickCount();
            // Unsigned subtraction stays right when the tick count wraps. The initial 0xFFFFFFFF
            // makes a first press at tick 1000 look 1001 ms old, beyond the usual 500.
            doubleClick = now - m_dwLastLButtonDown <= m_dwDblClickMsecs;
            m_dwLastLButtonDown = now;
        }
        // The casts to short keep the sign: under capture a press left of the tip can arrive as
        // 0xFFFB, which means -5 and not 65531.
        POINT point{short(LOWORD(message->lParam)), short(HIWORD(message->lParam))};
        ClientToScreen(&point);
        // The tip must be hidden before the lookup, or it could itself be found under the pointer.
        Hide();
        HWND window = windowBelow(point, GetSafeHwnd(), m_pParentWnd);
        if (!window)
            return CWnd::PreTranslateMessage(message);
        const LRESULT hit = ::SendMessageW(window, WM_NCHITTEST, 0, MAKELONG(point.x, point.y));
        if (hit == HTCLIENT) {
            ::ScreenToClient(window, &point);
        } else {
            message->message = message->message == WM_LBUTTONDOWN   ? WM_NCLBUTTONDOWN
                               : message->message == WM_RBUTTONDOWN ? WM_NCRBUTTONDOWN
                                                                    : WM_NCMBUTTONDOWN;
            // Non-client messages carry the hit-test code in wParam and screen coordinates in
            // lParam, so the point is not converted on this path.
            message->wParam = WPARAM(hit);
        }
        message->lParam = MAKELONG(point.x, point.y);
        ::PostMessageW(window, doubleClick ? WM_LBUTTONDBLCLK : message->message, message->wParam, message->lParam);
        return TRUE;
    }
    default:
        // Once the thread has lost the focus, whatever message comes next hides the tip and is
        // dropped.
        if (!::GetFocus()) {
            Hide();
            return TRUE;
        }
        return CWnd::PreTranslateMessage(message);
    }
}
