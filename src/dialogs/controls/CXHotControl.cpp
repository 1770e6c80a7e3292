#include "dialogs/controls/CXHotControl.h"

#include "dialogs/CXDialog.h"
#include "dialogs/CXPropertyPage.h"
#include "host/services/Texts.h"
#include "host/services/Vy_Global.h"

namespace {

bool isListBox(HWND window) {
    wchar_t name[16] = L"";
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return equalNoCase(name, L"ListBox");
}

CString text(int id) {
    return RizuriDA::resourceFileDllString(id, L" ");
}

} // namespace

CXHotControl::CXHotControl() = default;

CXHotControl::~CXHotControl() = default;

void CXHotControl::init(unsigned id, CWnd* owner) {
    m_owner = owner;
    SubclassDlgItem(id, owner);
}

void CXHotControl::setMode(VyExtensionType mode, int firstAction, int secondAction) {
    m_mode = mode;
    m_firstAction = firstAction;
    m_secondAction = secondAction;
}

void CXHotControl::reportFocus() {
    if (!m_owner || !m_owner->m_hWnd)
        return;
    int second = m_secondAction;
    if (m_mode == HotSelection) {
        // A list box has its own messages; asking it with those of a combo box would always answer 0.
        const bool list = isListBox(m_hWnd);
        const auto selected = static_cast<int>(SendMessage(list ? LB_GETCURSEL : CB_GETCURSEL));
        second = selected < 0
                     ? 0
                     : LOWORD(SendMessage(list ? LB_GETITEMDATA : CB_GETITEMDATA, static_cast<WPARAM>(selected)));
    }
    m_owner->SendMessage(WM_HOTCONTROL_FOCUS, MAKEWPARAM(0, id()),
                         MAKELPARAM(LOWORD(m_firstAction), static_cast<WORD>(second)));
}

void CXHotControl::OnSetFocus(CWnd*) {
    Default();
    reportFocus();
}

BOOL CXHotControl::OnSelchange() {
    if (m_mode == HotSelection)
        reportFocus();
    return FALSE; // the owner gets the notification as well
}

void CXHotControl::OnKillFocus(CWnd*) {
    if (m_mode == HotLongEdit && (m_addedWidth || m_addedHeight)) {
        CRect rect;
        GetWindowRect(&rect);
        m_owner->ScreenToClient(&rect);
        MoveWindow(rect.left, rect.top, rect.Width() - m_addedWidth, rect.Height() - m_addedHeight);
        m_addedWidth = m_addedHeight = 0;
    }
    Default();
}

void CXHotControl::OnLButtonDblClk(UINT keys, CPoint point) {
    const std::weak_ptr<int> alive = lifetime();
    Default();
    if (alive.expired() || !m_owner)
        return;
    if (m_mode == HotLongEdit) {
        CRect rect;
        GetWindowRect(&rect);
        m_owner->ScreenToClient(&rect);
        // Each double click grows the control from its current size; the growth adds up, so that losing the
        // focus gives the control back its own size however often it grew.
        const int width = 3 * rect.Width();
        const int height = rect.Height();
        m_addedWidth += width;
        m_addedHeight += height;
        MoveWindow(rect.left, rect.top, rect.Width() + width, rect.Height() + height);
        return;
    }
    bool handled = false;
    if (auto* const dialog = dynamic_cast<CXDialog*>(m_owner))
        handled = dialog->doubleClick(id());
    else if (auto* const page = dynamic_cast<CXPropertyPage*>(m_owner))
        handled = page->doubleClick(id());
    if (!handled) {
        CPoint inOwner = point;
        MapWindowPoints(m_owner, &inOwner, 1);
        m_owner->SendMessage(WM_LBUTTONDBLCLK, keys, MAKELPARAM(inOwner.x, inOwner.y));
    }
}

void CXHotControl::OnRButtonUp(UINT keys, CPoint) {
    bool handled = false;
    if (auto* const dialog = dynamic_cast<CXDialog*>(m_owner))
        handled = dialog->rightClick(id(), keys, m_firstAction, m_secondAction);
    else if (auto* const page = dynamic_cast<CXPropertyPage*>(m_owner))
        handled = page->rightClick(id(), keys, m_firstAction, m_secondAction);
    if (!handled)
        Default();
}

void CXHotControl::OnMouseMove(UINT, CPoint) {
    Default();
}

HBRUSH CXHotControl::brushOf(COLORREF colour) {
    CBrush& brush = m_brushes[colour];
    if (!brush.m_hObject)
        brush.CreateSolidBrush(colour);
    return brush;
}

HBRUSH CXHotControl::OnCtlColor(CDC* dc, CWnd* window, unsigned kind) {
    if (m_colourGuard)
        return m_lastBrush;
    m_colourGuard = true;
    const HWND control = window && window->m_hWnd ? window->m_hWnd : m_hWnd;
    auto brush = reinterpret_cast<HBRUSH>(::DefWindowProcW(m_hWnd, WM_CTLCOLORMSGBOX + kind,
                                                           reinterpret_cast<WPARAM>(dc ? dc->m_hDC : nullptr),
                                                           reinterpret_cast<LPARAM>(control)));
    if (dc) {
        if (m_mode == HotColourOnly) {
            if (m_textColour != static_cast<COLORREF>(-1))
                dc->SetTextColor(m_textColour);
            if (m_backgroundColour != static_cast<COLORREF>(-1)) {
                dc->SetBkColor(m_backgroundColour);
                if (kind == CTLCOLOR_EDIT)
                    brush = brushOf(m_backgroundColour);
            }
        } else if (m_mode == HotParameterEdit || m_mode == HotParameterPickEdit) {
            int red = 0, green = 0, blue = 0;
            _VyGlobal->getParametricFieldColor(red, green, blue);
            const COLORREF colour = RGB(red & 0xFF, green & 0xFF, blue & 0xFF);
            if (kind == CTLCOLOR_MSGBOX) {
                brush = brushOf(colour);
            } else if (kind == CTLCOLOR_EDIT) {
                brush = brushOf(colour);
                dc->SetBkColor(colour);
            }
        }
    }
    m_lastBrush = brush;
    m_colourGuard = false;
    return brush;
}

void CXHotControl::OnContextMenu(CWnd* window, CPoint point) {
    if (!window) {
        Default();
        return;
    }
    m_contextMenu = std::make_unique<CMenu>();
    CMenu& menu = *m_contextMenu;
    menu.CreatePopupMenu();
    const bool readOnly = GetStyle() & ES_READONLY;
    const bool canUndo = SendMessage(EM_CANUNDO) != 0;
    DWORD start = 0, end = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const int length = GetWindowTextLength();
    const bool selection = end > start;
    const auto enabled = [](bool on) { return MF_STRING | (on ? MF_ENABLED : MF_GRAYED); };
    menu.AppendMenu(enabled(canUndo && !readOnly), EM_UNDO, text(3589));
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(enabled(selection && !readOnly), WM_CUT, text(3193));
    menu.AppendMenu(enabled(selection), WM_COPY, text(3591));
    menu.AppendMenu(enabled(IsClipboardFormatAvailable(CF_TEXT) && !readOnly), WM_PASTE, text(1178));
    menu.AppendMenu(enabled(selection && !readOnly), WM_CLEAR, text(2070));
    menu.AppendMenu(MF_SEPARATOR);
    const bool wholeSelected = start == 0 && static_cast<int>(end) == length;
    menu.AppendMenu(enabled(length > 0 && !wholeSelected), HotSelectAll, text(3594));
    if (m_mode == HotPickEdit || m_mode == HotParameterPickEdit) {
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, HotPickDistance, text(3596));
        menu.AppendMenu(MF_STRING, HotPickPlanarDistance, text(3596));
        menu.AppendMenu(MF_STRING, HotCalculator, text(3598) + L"...");
    }
    if (m_mode == HotParameterEdit || m_mode == HotParameterPickEdit) {
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, HotParameter, text(3595) + L"...");
    }
    if (auto* const dialog = dynamic_cast<CXDialog*>(m_owner))
        dialog->contextMenu(id(), static_cast<unsigned>(m_mode), &menu);
    else if (auto* const page = dynamic_cast<CXPropertyPage*>(m_owner))
        page->contextMenu(id(), static_cast<unsigned>(m_mode), &menu);
    // The menu may be deleted by the command it sends, so it is tracked through its handle.
    const HMENU handle = menu.m_hMenu;
    ::TrackPopupMenu(handle, TPM_RIGHTBUTTON, point.x, point.y, 0, m_hWnd, nullptr);
}

BOOL CXHotControl::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT command = LOWORD(wParam);
    bool handled = false;
    switch (command) {
    case HotPickDistance:
    case HotPickPlanarDistance:
    case HotCalculator:
        if (m_owner)
            m_owner->SendMessage(WM_HOTCONTROL_ACTION, MAKEWPARAM(command, id()));
        handled = true;
        break;
    case HotParameter:
        if (m_owner)
            m_owner->SendMessage(WM_HOTCONTROL_PARAMETER, MAKEWPARAM(command, id()));
        handled = true;
        break;
    case EM_UNDO:
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR: handled = SendMessage(command) != 0; break;
    case HotSelectAll: handled = SendMessage(EM_SETSEL, 0, -1) != 0; break;
    default:
        if (m_contextMenu) {
            CString entry;
            m_contextMenu->GetMenuString(command, entry, MF_BYCOMMAND);
            if (auto* const dialog = dynamic_cast<CXDialog*>(m_owner))
                handled = dialog->contextMenu(id(), command, entry);
            else if (auto* const page = dynamic_cast<CXPropertyPage*>(m_owner))
                handled = page->contextMenu(id(), command, entry);
        }
        break;
    }
    if (!handled)
        handled = CWnd::OnCommand(wParam, lParam) != FALSE;
    m_contextMenu.reset();
    return handled;
}

BEGIN_MESSAGE_MAP(CXHotControl, CWnd)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KILLFOCUS()
    ON_WM_SETFOCUS()
    ON_WM_RBUTTONUP()
    ON_WM_CTLCOLOR()
    ON_WM_CONTEXTMENU()
    ON_WM_MOUSEMOVE()
    ON_CONTROL_REFLECT_EX(1, &CXHotControl::OnSelchange)
    ON_CONTROL_REFLECT_EX(0, &CXHotControl::OnSelchange)
END_MESSAGE_MAP()
