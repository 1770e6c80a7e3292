/*
 * Edits a combo cell with a combo box whose edit part is subclassed, so that keys and focus
 * changes inside that part reach the combo box. CComboEdit forwards the ending keys, and Ctrl with
 * an arrow, to the combo box, which records the key and gives the focus to its parent. The focus
 * loss then leads to EndEdit, through the edit part when there is one and through the combo box
 * itself when it is list-only. EndEdit reports once and posts the close; PostNcDestroy deletes the
 * object, so it must be made with new.
 */
#include "grid/editors/InPlaceList.h"

#include "grid/editors/EditorReport.h"

IMPLEMENT_DYNAMIC(CComboEdit, CEdit)
IMPLEMENT_DYNAMIC(CInPlaceList, CComboBox)

namespace {

// The identifier that Windows gives the edit part of a combo box.
constexpr UINT EditPartId = 1001;
constexpr int WidestList = 200;

bool controlHeld() {
    return (GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

bool isNavigation(UINT key) {
    return key == VK_PRIOR || key == VK_NEXT || (key >= VK_LEFT && key <= VK_DOWN);
}

bool endsEdit(UINT key) {
    return key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE;
}

// The combo box whose edit part `edit` is.
CInPlaceList* listOf(const CWnd& edit) {
    HWND owner = ::GetWindow(edit.GetSafeHwnd(), GW_OWNER);
    if (!owner)
        owner = ::GetParent(edit.GetSafeHwnd());
    // Null when the window is not wrapped by a CInPlaceList, so the caller tests the result.
    return dynamicDowncast<CInPlaceList>(CWnd::FromHandlePermanent(owner));
}

} // namespace

BEGIN_MESSAGE_MAP(CComboEdit, CEdit)
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
END_MESSAGE_MAP()

BOOL CComboEdit::PreTranslateMessage(MSG* message) {
    // Dispatched here so that the base class cannot take Tab, Enter or Escape as dialog keys
    // before the key handlers see them.
    if (message->message == WM_KEYDOWN || message->message == WM_KEYUP) {
        ::TranslateMessage(message);
        ::DispatchMessageW(message);
        return TRUE;
    }
    if (message->message == WM_SYSCHAR)
        return TRUE;
    return CEdit::PreTranslateMessage(message);
}

void CComboEdit::OnKillFocus(CWnd* next) {
    CEdit::OnKillFocus(next);
    if (CInPlaceList* list = listOf(*this))
        list->EndEdit();
}

void CComboEdit::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (isNavigation(key) && controlHeld() && GetDlgCtrlID() == int(EditPartId)) {
        HWND owner = ::GetWindow(GetSafeHwnd(), GW_OWNER);
        ::SendMessageW(owner ? owner : ::GetParent(GetSafeHwnd()), WM_KEYDOWN, key, MAKELPARAM(repeat, flags));
        return;
    }
    CEdit::OnKeyDown(key, repeat, flags);
}

void CComboEdit::OnKeyUp(UINT key, UINT repeat, UINT flags) {
    if (endsEdit(key)) {
        HWND owner = ::GetWindow(GetSafeHwnd(), GW_OWNER);
        ::SendMessageW(owner ? owner : ::GetParent(GetSafeHwnd()), WM_KEYUP, key, MAKELPARAM(repeat, flags));
        return;
    }
    CEdit::OnKeyUp(key, repeat, flags);
}

BEGIN_MESSAGE_MAP(CInPlaceList, CComboBox)
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_CONTROL_REFLECT(CBN_DROPDOWN, &CInPlaceList::OnDropdown)
    ON_WM_GETDLGCODE()
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CInPlaceList::CInPlaceList(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column, COLORREF textColour,
                           COLORREF backColour, CStringArray& items, CString initialText, UINT firstCharacter)
    : m_sInitText(std::move(initialText)), m_nRow(row), m_nCol(column), m_crForeClr(textColour),
      m_crBackClr(backColour) {
    const int height = rect.Height();
    CRect dropped = rect;
    // The height given to Create includes the open list: for a cell 20 high, four lines add 80 to
    // the bottom, plus the scroll-bar height.
    dropped.bottom += m_nNumLines * height + GetSystemMetrics(SM_CYHSCROLL);
    if (!Create(style | WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | CBS_AUTOHSCROLL, dropped, parent, id))
        return;
    for (const CString& item : items)
        AddString(item);
    SendMessage(WM_SETFONT, parent->SendMessage(WM_GETFONT), TRUE);
    SendMessage(CB_SETITEMHEIGHT, WPARAM(-1), height);
    setDroppedWidth();
    SendMessage(CB_SETHORIZONTALEXTENT, 0);

    SendMessage(CB_SHOWDROPDOWN, TRUE);
    // Only the text itself is chosen: a longer item that merely begins with it, which opening the list picks,
    // would replace the cell's text when the list closes.
    const int exact = int(SendMessage(CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(m_sInitText.GetString())));
    // CB_FINDSTRINGEXACT ignores case, so the item is compared again: with "ABC" offered, a cell
    // text of "abc" is kept as it is.
    if (exact != CB_ERR && GetLBText(exact) == m_sInitText) {
        SetCurSel(exact);
    } else {
        COMBOBOXINFO parts{};
        parts.cbSize = sizeof parts;
        if (GetComboBoxInfo(GetSafeHwnd(), &parts) && parts.hwndList)
            ::SendMessageW(parts.hwndList, LB_SETCURSEL, WPARAM(-1), 0);
        SetWindowText(m_sInitText);
    }

    // A list-only combo box has no edit part to subclass, and the first character is not passed
    // on.
    if (isListOnly()) {
        SetFocus();
        return;
    }
    if (HWND edit = ::GetDlgItem(GetSafeHwnd(), EditPartId))
        m_edit.SubclassWindow(edit);
    SetFocus();
    const int length = m_sInitText.GetLength();
    bool send = true;
    if (firstCharacter == 1 || firstCharacter == VK_RETURN) {
        m_edit.SendMessage(EM_SETSEL, length, length);
        send = false;
    } else if (firstCharacter == VK_BACK) {
        m_edit.SendMessage(EM_SETSEL, length, length);
    } else {
        m_edit.SendMessage(EM_SETSEL, 0, -1);
        // Paging and arrow keys merely open the editor; other characters are sent on and replace
        // the selected text.
        send = !(firstCharacter >= VK_PRIOR && firstCharacter <= VK_DOWN);
    }
    m_edit.SendMessage(EM_SCROLLCARET);
    if (send)
        SendMessage(WM_CHAR, firstCharacter);
}

CInPlaceList::~CInPlaceList() = default;

void CInPlaceList::setDroppedWidth() {
    CClientDC dc(this);
    const SavedContext saved(dc.GetSafeHdc());
    ::SelectObject(dc.GetSafeHdc(), HGDIOBJ(SendMessage(WM_GETFONT)));
    const int scroll = GetSystemMetrics(SM_CXVSCROLL);
    int widest = 0;
    const int count = GetCount();
    for (int item = 0; item < count; ++item) {
        CString text;
        GetLBText(item, text);
        widest = std::max<int>(widest, dc.GetTextExtent(text).cx + scroll);
    }
    widest += dc.GetTextExtent(CString(L"0")).cx;
    // Held to WidestList: 170 of text, 17 for the scroll bar and 7 for the "0" give 194, while 190
    // of text would give 214 and becomes 200.
    SendMessage(CB_SETDROPPEDWIDTH, std::min(widest, WidestList));
}

void CInPlaceList::OnDropdown() {
    setDroppedWidth();
}

UINT CInPlaceList::OnGetDlgCode() {
    return DLGC_WANTALLKEYS;
}

HBRUSH CInPlaceList::CtlColor(CDC*, UINT) {
    return nullptr;
}

void CInPlaceList::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (isNavigation(key) && (controlHeld() || m_bExitOnArrows)) {
        m_nLastChar = key;
        GetParent()->SetFocus();
        return;
    }
    CComboBox::OnKeyDown(key, repeat, flags);
}

void CInPlaceList::OnKeyUp(UINT key, UINT repeat, UINT flags) {
    if (!endsEdit(key)) {
        CComboBox::OnKeyUp(key, repeat, flags);
        return;
    }
    if (key == VK_ESCAPE) {
        // EndEdit reads this flag, because a list-only combo box has no edit part whose text the
        // next line could restore.
        m_escaped = true;
        SetWindowText(m_sInitText);
    }
    m_nLastChar = key;
    GetParent()->SetFocus();
}

void CInPlaceList::OnKillFocus(CWnd* next) {
    CComboBox::OnKillFocus(next);
    // With an edit part, focus passing from the combo box to that part must not end the edit;
    // CComboEdit handles the loss there.
    if (isListOnly() && next != this)
        EndEdit();
}

void CInPlaceList::EndEdit() {
    if (m_reported)
        return;
    m_reported = true;
    CString text;
    if (GetSafeHwnd())
        text = GetWindowText();
    if (m_escaped || (isListOnly() && GetCurSel() == CB_ERR))
        text = m_sInitText;
    reportEndOfEdit(*this, m_nRow, m_nCol, text, m_nLastChar);
    // Posted because the caller may be a focus handler of this window or of its edit part, and
    // closing deletes both objects.
    if (::IsWindow(GetSafeHwnd()))
        PostMessage(WM_CLOSE);
}

void CInPlaceList::PostNcDestroy() {
    CComboBox::PostNcDestroy();
    delete this;
}
