/*
 * Edits a cell's text in a window that closes when it loses the focus. The key handlers record the
 * ending key and pass the focus to the parent; OnKillFocus then calls EndEdit, which reports the
 * text and closes the window. Closing deletes the object in PostNcDestroy, so it must come from
 * new and must not be used after EndEdit.
 */
#include "grid/editors/InPlaceEdit.h"

#include "grid/GridTypes.h"
#include "grid/editors/EditorReport.h"
#include "platform/core/Scoped.h"

IMPLEMENT_DYNAMIC(CInPlaceEdit, CEdit)

BEGIN_MESSAGE_MAP(CInPlaceEdit, CEdit)
    ON_WM_CREATE()
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CInPlaceEdit::CInPlaceEdit(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column, CString initialText,
                           UINT firstCharacter)
    : m_nRow(row), m_nColumn(column), m_sInitText(std::move(initialText)), m_bExitOnArrows(firstCharacter != 1),
      m_Rect(rect) {
    if (!Create(style | WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, parent, id))
        return;
    SendMessage(WM_SETFONT, parent->SendMessage(WM_GETFONT), TRUE);
    SetWindowText(m_sInitText);
    SetFocus();

    const int length = m_sInitText.GetLength();
    const bool navigation = firstCharacter == VK_TAB || (firstCharacter >= VK_SPACE && firstCharacter <= VK_DOWN);
    bool enter = false;
    if (firstCharacter == 1 || firstCharacter == VK_RETURN) {
        SetSel(length, length);
    } else if (firstCharacter == VK_BACK) {
        SetSel(length, length);
        enter = true;
    } else if (navigation) {
        SetSel(0, -1);
    } else {
        SetSel(0, -1);
        enter = true;
    }
    SendMessage(EM_SCROLLCARET);
    // Posted so that the character arrives through the message loop, after construction: 'A'
    // (0x41) goes as WM_CHAR, a code from 0x80 up as WM_IME_CHAR.
    if (enter)
        PostMessage(firstCharacter < 0x80 ? WM_CHAR : WM_IME_CHAR, firstCharacter, 0);
}

CInPlaceEdit::~CInPlaceEdit() = default;

int CInPlaceEdit::OnCreate(CREATESTRUCTW* create) {
    return CEdit::OnCreate(create);
}

BOOL CInPlaceEdit::PreTranslateMessage(MSG* message) {
    if (message->message == WM_SYSCHAR)
        return TRUE;
    return CEdit::PreTranslateMessage(message);
}

void CInPlaceEdit::PostNcDestroy() {
    CEdit::PostNcDestroy();
    delete this;
}

void CInPlaceEdit::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    const bool navigation = key == VK_PRIOR || key == VK_NEXT || (key >= VK_LEFT && key <= VK_DOWN);
    // Opened with the value 1, the editor keeps plain arrows for the caret and leaves on Ctrl with
    // an arrow; opened by another key, it leaves on plain arrows too.
    if (navigation && (m_bExitOnArrows || (GetKeyState(VK_CONTROL) & 0x8000))) {
        m_nLastChar = key;
        GetParent()->SetFocus();
        return;
    }
    CEdit::OnKeyDown(key, repeat, flags);
}

void CInPlaceEdit::OnChar(UINT character, UINT repeat, UINT flags) {
    if (character == VK_TAB || character == VK_RETURN) {
        m_nLastChar = character;
        GetParent()->SetFocus();
        return;
    }
    if (character == VK_ESCAPE) {
        // Restored before the focus moves, because EndEdit reports the text that the window holds
        // at that moment.
        SetWindowText(m_sInitText);
        m_nLastChar = character;
        GetParent()->SetFocus();
        return;
    }
    CEdit::OnChar(character, repeat, flags);
    growToText();
}

void CInPlaceEdit::growToText() {
    CClientDC dc(this);
    const SelectedObject font(dc.GetSafeHdc(), HGDIOBJ(SendMessage(WM_GETFONT)));
    const CSize size = dc.GetTextExtent(GetWindowText() + L"  ");
    if (size.cx <= m_Rect.Width())
        return;
    CRect parentClient;
    GetParent()->GetClientRect(&parentClient);
    // Grows to the right, up to the parent's edge: a left of 100 and a text 180 wide give 280, cut
    // to 250 when the parent ends there.
    m_Rect.right = std::min<int>(m_Rect.left + size.cx, parentClient.right);
    MoveWindow(&m_Rect);
}

UINT CInPlaceEdit::OnGetDlgCode() {
    return DLGC_WANTALLKEYS;
}

void CInPlaceEdit::OnKillFocus(CWnd* next) {
    CEdit::OnKillFocus(next);
    EndEdit();
}

void CInPlaceEdit::EndEdit() {
    // Static, so it outlives the object that WM_CLOSE deletes below; it stops the second call that
    // comes when closing a focused editor raises OnKillFocus.
    static bool ending = false;
    if (ending)
        return;
    const ScopedFlag busy(ending);
    reportEndOfEdit(*this, m_nRow, m_nColumn, GetWindowText(), m_nLastChar);
    if (::IsWindow(GetSafeHwnd()))
        SendMessage(WM_CLOSE);
}
