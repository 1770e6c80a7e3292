// The members of CWnd that hand one call to the system for the window they hold: its relatives, state, texts,
// geometry, painting, scroll bars, timers and menu. The routing of messages is in CWnd.cpp.

#include "platform/windows/CWnd.h"

// Relatives.

CWnd* CWnd::GetParent() const {
    return m_hWnd ? FromHandle(::GetParent(m_hWnd)) : nullptr;
}

CWnd* CWnd::SetParent(CWnd* parent) {
    return m_hWnd ? FromHandle(::SetParent(m_hWnd, parent ? parent->m_hWnd : nullptr)) : nullptr;
}

CWnd* CWnd::GetOwner() const {
    return m_hWnd ? FromHandle(::GetWindow(m_hWnd, GW_OWNER)) : nullptr;
}

CWnd* CWnd::GetDlgItem(int id) const {
    return FromHandle(GetDlgItemHandle(id));
}

HWND CWnd::GetDlgItemHandle(int id) const {
    return m_hWnd ? ::GetDlgItem(m_hWnd, id) : nullptr;
}

int CWnd::GetDlgCtrlID() const {
    return m_hWnd ? ::GetDlgCtrlID(m_hWnd) : 0;
}

CWnd* CWnd::GetWindow(UINT relation) const {
    return m_hWnd ? FromHandle(::GetWindow(m_hWnd, relation)) : nullptr;
}

bool CWnd::IsChild(const CWnd* window) const {
    return m_hWnd && window && ::IsChild(m_hWnd, window->m_hWnd);
}

CWnd* CWnd::GetFocus() {
    return FromHandle(::GetFocus());
}

CWnd* CWnd::GetActiveWindow() {
    return FromHandle(::GetActiveWindow());
}

CWnd* CWnd::GetCapture() {
    return FromHandle(::GetCapture());
}

CWnd* CWnd::GetDesktopWindow() {
    return FromHandle(::GetDesktopWindow());
}

CWnd* CWnd::WindowFromPoint(POINT point) {
    return FromHandle(::WindowFromPoint(point));
}

// State.

bool CWnd::IsWindow() const {
    return m_hWnd && ::IsWindow(m_hWnd);
}

bool CWnd::IsWindowVisible() const {
    return m_hWnd && ::IsWindowVisible(m_hWnd);
}

bool CWnd::IsWindowEnabled() const {
    return m_hWnd && ::IsWindowEnabled(m_hWnd);
}

bool CWnd::ShowWindow(int command) {
    return m_hWnd && ::ShowWindow(m_hWnd, command);
}

bool CWnd::EnableWindow(bool enable) {
    return m_hWnd && ::EnableWindow(m_hWnd, enable);
}

CWnd* CWnd::SetFocus() {
    return m_hWnd ? FromHandle(::SetFocus(m_hWnd)) : nullptr;
}

CWnd* CWnd::SetActiveWindow() {
    return m_hWnd ? FromHandle(::SetActiveWindow(m_hWnd)) : nullptr;
}

bool CWnd::SetForegroundWindow() {
    return m_hWnd && ::SetForegroundWindow(m_hWnd);
}

CWnd* CWnd::SetCapture() {
    return m_hWnd ? FromHandle(::SetCapture(m_hWnd)) : nullptr;
}

DWORD CWnd::GetStyle() const {
    return m_hWnd ? static_cast<DWORD>(GetWindowLongW(m_hWnd, GWL_STYLE)) : 0;
}

namespace {

bool modifyLong(HWND window, int index, DWORD remove, DWORD add, UINT flags) {
    if (!window)
        return false;
    const auto old = static_cast<DWORD>(GetWindowLongW(window, index));
    const DWORD changed = (old & ~remove) | add;
    if (changed == old)
        return false;
    SetWindowLongW(window, index, static_cast<LONG>(changed));
    if (flags)
        ::SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return true;
}

} // namespace

bool CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
    return modifyLong(m_hWnd, GWL_STYLE, remove, add, flags);
}

// Texts and fonts.

void CWnd::SetWindowText(const wchar_t* text) {
    if (m_hWnd)
        ::SetWindowTextW(m_hWnd, text ? text : L"");
}

void CWnd::GetWindowText(CString& text) const {
    text = GetWindowText();
}

CString CWnd::GetWindowText() const {
    CString text;
    if (m_hWnd) {
        const int length = ::GetWindowTextLengthW(m_hWnd);
        text.ReleaseBuffer(::GetWindowTextW(m_hWnd, text.GetBuffer(length), length + 1));
    }
    return text;
}

int CWnd::GetWindowText(wchar_t* buffer, int size) const {
    if (!buffer || size <= 0)
        return 0;
    buffer[0] = L'\0';
    return m_hWnd ? ::GetWindowTextW(m_hWnd, buffer, size) : 0;
}

int CWnd::GetWindowTextLength() const {
    return m_hWnd ? ::GetWindowTextLengthW(m_hWnd) : 0;
}

void CWnd::SetDlgItemText(int id, const wchar_t* text) {
    if (m_hWnd)
        ::SetDlgItemTextW(m_hWnd, id, text ? text : L"");
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, bool isSigned) const {
    if (translated)
        *translated = FALSE;
    return m_hWnd ? ::GetDlgItemInt(m_hWnd, id, translated, isSigned) : 0;
}

void CWnd::SetDlgItemInt(int id, UINT value, bool isSigned) {
    if (m_hWnd)
        ::SetDlgItemInt(m_hWnd, id, value, isSigned);
}

void CWnd::CheckDlgButton(int id, UINT state) {
    if (m_hWnd)
        ::CheckDlgButton(m_hWnd, id, state);
}

UINT CWnd::IsDlgButtonChecked(int id) const {
    return m_hWnd ? ::IsDlgButtonChecked(m_hWnd, id) : 0;
}

void CWnd::SetFont(CFont* font, bool redraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), redraw);
}

CFont* CWnd::GetFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

HICON CWnd::SetIcon(HICON icon, bool big) {
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

// Geometry.

void CWnd::GetWindowRect(RECT* rect) const {
    *rect = {};
    if (m_hWnd)
        ::GetWindowRect(m_hWnd, rect);
}

void CWnd::GetClientRect(RECT* rect) const {
    *rect = {};
    if (m_hWnd)
        ::GetClientRect(m_hWnd, rect);
}

void CWnd::ClientToScreen(POINT* point) const {
    if (m_hWnd)
        ::ClientToScreen(m_hWnd, point);
}

void CWnd::ClientToScreen(RECT* rect) const {
    if (m_hWnd)
        ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(rect), 2);
}

void CWnd::ScreenToClient(POINT* point) const {
    if (m_hWnd)
        ::ScreenToClient(m_hWnd, point);
}

void CWnd::ScreenToClient(RECT* rect) const {
    if (m_hWnd)
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(rect), 2);
}

void CWnd::MapWindowPoints(CWnd* to, POINT* points, UINT count) const {
    if (m_hWnd)
        ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, points, count);
}

void CWnd::MapWindowPoints(CWnd* to, RECT* rect) const {
    MapWindowPoints(to, reinterpret_cast<POINT*>(rect), 2);
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint) {
    if (m_hWnd)
        ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(const RECT* rect, bool repaint) {
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

bool CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    return SetWindowPos(insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}

bool CWnd::SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    return m_hWnd && ::SetWindowPos(m_hWnd, insertAfter, x, y, cx, cy, flags);
}

bool CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const {
    placement->length = sizeof *placement;
    return m_hWnd && ::GetWindowPlacement(m_hWnd, placement);
}

bool CWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement) {
    return m_hWnd && ::SetWindowPlacement(m_hWnd, placement);
}

// Painting.

void CWnd::Invalidate(bool erase) {
    InvalidateRect(nullptr, erase);
}

void CWnd::InvalidateRect(const RECT* rect, bool erase) {
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, rect, erase);
}

void CWnd::UpdateWindow() {
    if (m_hWnd)
        ::UpdateWindow(m_hWnd);
}

bool CWnd::RedrawWindow(const RECT* rect, CRgn* region, UINT flags) {
    return m_hWnd && ::RedrawWindow(m_hWnd, rect, region ? HRGN(*region) : nullptr, flags);
}

void CWnd::SetRedraw(bool redraw) {
    SendMessage(WM_SETREDRAW, redraw);
}

CDC* CWnd::GetDC() {
    return m_hWnd ? CDC::FromHandle(::GetDC(m_hWnd)) : nullptr;
}

int CWnd::ReleaseDC(CDC* dc) {
    return m_hWnd && dc ? ::ReleaseDC(m_hWnd, dc->m_hDC) : 0;
}

void CWnd::ScrollWindow(int dx, int dy, const RECT* rect, const RECT* clip) {
    if (m_hWnd)
        ::ScrollWindow(m_hWnd, dx, dy, rect, clip);
}

// Scroll bars.

int CWnd::SetScrollPos(int bar, int position, bool redraw) {
    return m_hWnd ? ::SetScrollPos(m_hWnd, bar, position, redraw) : 0;
}

int CWnd::GetScrollPos(int bar) const {
    return m_hWnd ? ::GetScrollPos(m_hWnd, bar) : 0;
}

void CWnd::SetScrollRange(int bar, int minimum, int maximum, bool redraw) {
    if (m_hWnd)
        ::SetScrollRange(m_hWnd, bar, minimum, maximum, redraw);
}

bool CWnd::SetScrollInfo(int bar, SCROLLINFO* info, bool redraw) {
    info->cbSize = sizeof *info;
    return m_hWnd && ::SetScrollInfo(m_hWnd, bar, info, redraw);
}

bool CWnd::GetScrollInfo(int bar, SCROLLINFO* info, UINT mask) const {
    info->cbSize = sizeof *info;
    info->fMask = mask;
    return m_hWnd && ::GetScrollInfo(m_hWnd, bar, info);
}

void CWnd::ShowScrollBar(UINT bar, bool show) {
    if (m_hWnd)
        ::ShowScrollBar(m_hWnd, static_cast<int>(bar), show);
}

// Timers and menus.

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC procedure) {
    return m_hWnd ? ::SetTimer(m_hWnd, id, elapse, procedure) : 0;
}

bool CWnd::KillTimer(UINT_PTR id) {
    return m_hWnd && ::KillTimer(m_hWnd, id);
}

CMenu* CWnd::GetMenu() const {
    return m_hWnd ? CMenu::FromHandle(::GetMenu(m_hWnd)) : nullptr;
}

bool CWnd::SetMenu(CMenu* menu) {
    return m_hWnd && ::SetMenu(m_hWnd, menu ? menu->m_hMenu : nullptr);
}
