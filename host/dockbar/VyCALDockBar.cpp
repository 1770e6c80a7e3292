/*
 * Implements a bar that is either a child docked at the left edge of its parent or a floating
 * popup. Both forms are dialogs made from an empty template in memory, and switching form destroys
 * one window and makes the other, carrying the child windows across. After a bar is made or
 * hidden, the parent is sent a size message so that it can arrange its content again. Derived bars
 * take part through SizeChanged, GetFloatingMinSize and OnClosing.
 */
#include "host/dockbar/VyCALDockBar.h"

#include "host/services/HostFrame.h"

#include <vector>

namespace RizuriDA {

IMPLEMENT_DYNAMIC(CHvModelessDialog, CDialog)
IMPLEMENT_DYNAMIC(CHvDockableDialog, CHvModelessDialog)
IMPLEMENT_DYNAMIC(VyCALDockBar, CHvDockableDialog)

namespace {

constexpr int HostMinimumWidth = 80;
constexpr int HostMinimumHeight = 60;
// Both styles include DS_SETFONT, so the template must carry a font size and name after its
// header.
constexpr DWORD DockedStyle = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_BORDER | DS_CONTROL | DS_SETFONT;
constexpr DWORD FloatingStyle =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN | DS_SETFONT | DS_MODALFRAME;

/// An empty dialog template with the style, in dialog units, with the usual dialog font.
std::vector<WORD> emptyTemplate(DWORD style) {
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    auto* const head = reinterpret_cast<DLGTEMPLATE*>(words.data());
    head->style = style;
    head->cx = 100;
    head->cy = 100;
    // This insertion may move the buffer, so head must not be used after it.
    words.insert(words.end(), {0, 0, 0}); // no menu, the default class, no title
    words.push_back(8);                   // the font's size in points
    // The template stores the name as 16-bit characters, one to a WORD, closed by the zero that
    // follows.
    for (const wchar_t character : std::wstring_view(L"MS Shell Dlg"))
        words.push_back(character);
    words.push_back(0);
    return words;
}

} // namespace

VyCALDockBar::VyCALDockBar() = default;

VyCALDockBar::~VyCALDockBar() = default;

BOOL VyCALDockBar::CreateControlBar(const CString& title, CWnd* parent, bool floating, const CRect& rect) {
    m_parent = parent ? parent : vyCAL_edGetHostFrame();
    // Needs a parent with a live window, and refuses when the bar already has a window of its own.
    if (!m_parent || !m_parent->m_hWnd || m_hWnd)
        return FALSE;
    m_title = title;
    // An empty rectangle stands for the default place, 260 wide and 360 high. A given one also
    // sets the width used when docked.
    m_floatingRect = rect.IsRectEmpty() ? CRect(60, 60, 320, 420) : rect;
    if (!rect.IsRectEmpty())
        m_dockedWidth = rect.Width();
    return makeWindow(floating);
}

bool VyCALDockBar::makeWindow(bool floating) {
    // Set before the window exists, because OnSize reads it for the size messages that come while
    // the window is made and moved.
    m_floating = floating;
    const std::vector<WORD> dialogTemplate = emptyTemplate(floating ? FloatingStyle : DockedStyle);
    if (!CreateIndirect(reinterpret_cast<const DLGTEMPLATE*>(dialogTemplate.data()), m_parent))
        return false;
    SetWindowText(m_title);
    if (floating) {
        // A popup is placed in screen coordinates, a docked child in the parent's client area,
        // over its full height.
        MoveWindow(&m_floatingRect);
    } else {
        CRect client;
        m_parent->GetClientRect(&client);
        MoveWindow(0, 0, m_dockedWidth, client.Height());
    }
    ShowWindow(SW_SHOW);
    relayoutParent();
    return true;
}

void VyCALDockBar::setFloating(bool floating) {
    if (!m_hWnd || floating == m_floating)
        return;
    // The window is made anew in the other form; the content is the derived class's to move.
    if (m_floating)
        GetWindowRect(&m_floatingRect);
    else
        m_dockedWidth = [this] {
            CRect own;
            GetWindowRect(&own);
            return own.Width();
        }();
    // The handles are gathered before any child moves, since SetParent changes the sibling chain
    // being walked.
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    const HWND old = m_hWnd;
    const HWND keeper = m_parent->m_hWnd;
    // Children are parked under the parent, as destroying the old window would destroy them with
    // it.
    for (const HWND child : children)
        ::SetParent(child, keeper);
    // The object lets go of the old handle first, so that makeWindow can tie it to the new window.
    Detach();
    ::DestroyWindow(old);
    makeWindow(floating);
    for (const HWND child : children)
        ::SetParent(child, m_hWnd);
    // The size messages sent during makeWindow came before the children were back, so the derived
    // class is told the size once more.
    CRect client;
    GetClientRect(&client);
    SizeChanged(client, m_floating ? 1 : 0, 0);
}

void VyCALDockBar::relayoutParent() const {
    if (!m_parent || !m_parent->m_hWnd)
        return;
    CRect client;
    m_parent->GetClientRect(&client);
    // The size is unchanged; the message serves only to make the parent lay out its content again.
    m_parent->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
}

void VyCALDockBar::SizeChanged(CRect, int, int) {}

void VyCALDockBar::GetFloatingMinSize(int* width, int* height) {
    if (width)
        *width = HostMinimumWidth;
    if (height)
        *height = HostMinimumHeight;
}

// A derived bar returns false here to stay open when the user closes it.
bool VyCALDockBar::OnClosing() {
    return true;
}

BOOL VyCALDockBar::PreTranslateMessage(MSG* message) {
    // Without m_getMsgProc the message passes on with no dialog key handling, such as moving
    // between controls with Tab.
    return m_getMsgProc ? CDialog::PreTranslateMessage(message) : FALSE;
}

void VyCALDockBar::OnSize(UINT type, int cx, int cy) {
    Default();
    if (type != SIZE_MINIMIZED)
        SizeChanged(CRect(0, 0, cx, cy), m_floating ? 1 : 0, 0);
}

void VyCALDockBar::OnClose() {
    if (OnClosing()) {
        // Closing only hides the window, so its children and size survive; the parent can then use
        // the freed space.
        ShowWindow(SW_HIDE);
        relayoutParent();
    }
}

void VyCALDockBar::OnGetMinMaxInfo(MINMAXINFO* info) {
    // A bar that keeps the answer to itself leaves the host's own minimum in force.
    int width = HostMinimumWidth, height = HostMinimumHeight;
    GetFloatingMinSize(&width, &height);
    info->ptMinTrackSize = {width, height};
}

BEGIN_MESSAGE_MAP(VyCALDockBar, CHvDockableDialog)
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

} // namespace RizuriDA
