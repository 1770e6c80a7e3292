/*
 * Runs the picker window over a date-time cell, from the key that opened it to the report that
 * ends the edit. The ending keys record themselves and hand the focus to the parent; the loss of
 * focus then calls EndEdit. EndEdit writes the picked time through the cell's pointer, reports and
 * posts the close. PostNcDestroy deletes the object, so it must be created with new.
 */
#include "grid/editors/InPlaceDateTime.h"

#include "grid/editors/EditorReport.h"

#include <ctime>

IMPLEMENT_DYNAMIC(CInPlaceDateTime, CDateTimeCtrl)

namespace {

SYSTEMTIME localTimeOf(const CTime& time) {
    const std::time_t seconds = std::time_t(time.GetTime());
    SYSTEMTIME local{};
    if (const std::tm* fields = std::localtime(&seconds)) {
        local.wYear = WORD(fields->tm_year + 1900);
        local.wMonth = WORD(fields->tm_mon + 1);
        local.wDay = WORD(fields->tm_mday);
        local.wDayOfWeek = WORD(fields->tm_wday);
        local.wHour = WORD(fields->tm_hour);
        local.wMinute = WORD(fields->tm_min);
        local.wSecond = WORD(fields->tm_sec);
    }
    return local;
}

} // namespace

BEGIN_MESSAGE_MAP(CInPlaceDateTime, CDateTimeCtrl)
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CInPlaceDateTime::CInPlaceDateTime(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column,
                                   COLORREF textColour, COLORREF backColour, CTime* time, UINT firstCharacter)
    : m_pcTime(time), m_nRow(row), m_nCol(column), m_crForeClr(textColour), m_crBackClr(backColour) {
    if (!Create(style | WS_CHILD | WS_VISIBLE | WS_BORDER, rect, parent, id))
        return;
    SYSTEMTIME local = localTimeOf(*m_pcTime);
    SendMessage(DTM_SETSYSTEMTIME, GDT_VALID, LPARAM(&local));
    SendMessage(WM_SETFONT, parent->SendMessage(WM_GETFONT), TRUE);
    SetFocus();
    // VK_PRIOR to VK_DOWN covers the paging, Home, End and arrow keys; these, Enter and the value
    // 1 open the picker without being typed into it.
    const bool navigation = firstCharacter >= VK_PRIOR && firstCharacter <= VK_DOWN;
    if (firstCharacter != 1 && firstCharacter != VK_RETURN && !navigation)
        SendMessage(WM_CHAR, firstCharacter);
}

CInPlaceDateTime::~CInPlaceDateTime() = default;

void CInPlaceDateTime::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    const bool navigation = key == VK_PRIOR || key == VK_NEXT || (key >= VK_LEFT && key <= VK_DOWN);
    // Plain arrows stay with the picker, which uses them to move between its fields and change
    // them; leaving the cell takes Ctrl as well.
    if (navigation && (GetKeyState(VK_CONTROL) & 0x8000)) {
        m_nLastChar = key;
        GetParent()->SetFocus();
        return;
    }
    CDateTimeCtrl::OnKeyDown(key, repeat, flags);
}

void CInPlaceDateTime::OnKeyUp(UINT key, UINT repeat, UINT flags) {
    if (key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE) {
        m_nLastChar = key; // Escape keeps the picked value, as Enter does
        GetParent()->SetFocus();
        return;
    }
    CDateTimeCtrl::OnKeyUp(key, repeat, flags);
}

UINT CInPlaceDateTime::OnGetDlgCode() {
    return DLGC_WANTALLKEYS;
}

void CInPlaceDateTime::OnKillFocus(CWnd* next) {
    CDateTimeCtrl::OnKillFocus(next);
    if (next != this)
        EndEdit();
}

void CInPlaceDateTime::EndEdit() {
    if (m_reported)
        return;
    // Set before the report, because handling it can move the focus and call EndEdit again.
    m_reported = true;
    CString text;
    if (::IsWindow(GetSafeHwnd())) {
        text = GetWindowText();
        SYSTEMTIME local{};
        if (SendMessage(DTM_GETSYSTEMTIME, 0, LPARAM(&local)) == GDT_VALID)
            *m_pcTime = CTime(local);
    }
    reportEndOfEdit(*this, m_nRow, m_nCol, text, m_nLastChar);
    // Posted, not sent, so that a focus handler that called this finishes before the object is
    // deleted.
    if (::IsWindow(GetSafeHwnd()))
        PostMessage(WM_CLOSE);
}

void CInPlaceDateTime::PostNcDestroy() {
    CDateTimeCtrl::PostNcDestroy();
    delete this;
}
