/*
 * Implements the basic controls as thin layers over window messages: a typical method sends one
 * message and casts the answer, so the control's own negative error codes reach the caller. Text
 * going in passes through `textArgument`, and item text coming out through `itemText`, which combo
 * and list boxes share. Owner drawing runs the other way: a message reflected by the parent
 * arrives in `OnChildNotify`, `ownerDrawMessage` turns it into a virtual call such as `DrawItem`,
 * and whatever it does not take goes on to CWnd. The control's state lives in its window, apart
 * from the bitmaps a CBitmapButton holds.
 */
#include "platform/windows/Controls.h"

#include "platform/windows/WindowInternals.h"

// Names CWnd as the runtime base class, so it suits direct children of CWnd only. CBitmapButton
// derives from CButton and is registered separately; it inherits CButton's `FromHandle`, which
// returns a CButton pointer.
#define VY_IMPLEMENT_CONTROL(Class)                                                                                    \
    IMPLEMENT_DYNAMIC(Class, CWnd)                                                                                     \
    Class* Class::FromHandle(HWND window) {                                                                            \
        return windowOfClass<Class>(window);                                                                           \
    }

VY_IMPLEMENT_CONTROL(CButton)
VY_IMPLEMENT_CONTROL(CEdit)
VY_IMPLEMENT_CONTROL(CStatic)
VY_IMPLEMENT_CONTROL(CComboBox)
VY_IMPLEMENT_CONTROL(CListBox)
IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

namespace {

// Reads an item's text in two steps, length first and then characters. For "Open" the control
// reports 4, copies 4, and the string is closed at 4.
CString itemText(const CWnd& control, UINT lengthMessage, UINT textMessage, int index) {
    CString text;
    const auto length = static_cast<int>(control.SendMessage(lengthMessage, static_cast<WPARAM>(index)));
    // CB_ERR and LB_ERR are both negative, so an index without an item ends here with an empty
    // string.
    if (length < 0)
        return text;
    // The buffer has room for the length the control gave; a longer answer could not be held.
    wchar_t* const buffer = text.GetBuffer(length);
    const auto copied = static_cast<int>(
        control.SendMessage(textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
    // The reported length may exceed the real one, so the copied count decides: 5 announced and 3
    // copied gives 3. A negative count means the buffer holds no text, hence 0.
    text.ReleaseBuffer(copied < 0 ? 0 : std::min(copied, length));
    return text;
}

// Null becomes a pointer to an empty literal, which lives as long as the program.
LPARAM textArgument(const wchar_t* text) {
    return reinterpret_cast<LPARAM>(text ? text : L"");
}

} // namespace

// Owner drawing.

void OwnerDrawnControl::DrawItem(DRAWITEMSTRUCT*) {}

// Leaves the structure as it arrived, so the sizes already filled in stand unless a derived class
// changes them.
void OwnerDrawnControl::MeasureItem(MEASUREITEMSTRUCT*) {}

// Zero means equal; a sorted owner-drawn control without strings needs an override to get a real
// order.
int OwnerDrawnControl::CompareItem(COMPAREITEMSTRUCT*) {
    return 0;
}

// The place for a derived class to free what it attached to an item through the item data.
void OwnerDrawnControl::DeleteItem(DELETEITEMSTRUCT*) {}

// `lParam` must point to the structure belonging to `message`. For other messages it returns false
// and leaves `result` untouched, so the caller can pass them on.
bool OwnerDrawnControl::ownerDrawMessage(UINT message, LPARAM lParam, LRESULT* result) {
    // TRUE tells the system that drawing, measuring or deleting was handled; only the comparison
    // replaces it, with its signed order.
    LRESULT answer = TRUE;
    switch (message) {
    case WM_DRAWITEM: DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam)); break;
    case WM_MEASUREITEM: MeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)); break;
    case WM_COMPAREITEM: answer = CompareItem(reinterpret_cast<COMPAREITEMSTRUCT*>(lParam)); break;
    case WM_DELETEITEM: DeleteItem(reinterpret_cast<DELETEITEMSTRUCT*>(lParam)); break;
    default: return false;
    }
    // A caller may pass null when it does not want the answer; the handler has run by then all the
    // same.
    if (result)
        *result = answer;
    return true;
}

// Buttons.

bool CButton::Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    // `DrawItem` is reached only if `style` contains BS_OWNERDRAW.
    return CWnd::Create(L"BUTTON", text, style, rect, parent, id);
}

int CButton::GetCheck() const {
    return static_cast<int>(SendMessage(BM_GETCHECK));
}

void CButton::SetCheck(int state) {
    SendMessage(BM_SETCHECK, static_cast<WPARAM>(state));
}

// A combination of BST_ bits for check, pushed and focus state, so test it with a mask and not for
// equality.
UINT CButton::GetState() const {
    return static_cast<UINT>(SendMessage(BM_GETSTATE));
}

// Changes only the pressed look; the check state stays and no click is reported.
void CButton::SetState(bool highlight) {
    SendMessage(BM_SETSTATE, highlight);
}

// Returns the icon shown before, or null. The button destroys neither, so the caller remains
// responsible for both.
HICON CButton::SetIcon(HICON icon) {
    return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon)));
}

HBITMAP CButton::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(SendMessage(BM_GETIMAGE, IMAGE_BITMAP));
}

// The order matters: CWnd sees the message only when owner drawing has not consumed it.
bool CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return ownerDrawMessage(message, lParam, result) || CWnd::OnChildNotify(message, wParam, lParam, result);
}

// Clears all four bitmaps first, so a repeated call cannot leave an old picture behind for a state
// whose id is now 0. Only the up bitmap decides the result; another one that fails to load makes
// `DrawItem` fall back. The button is not repainted here.
bool CBitmapButton::LoadBitmaps(UINT up, UINT down, UINT focus, UINT disabled) {
    for (CBitmap* bitmap : {&m_bitmap, &m_bitmapSel, &m_bitmapFocus, &m_bitmapDisabled})
        bitmap->DeleteObject();
    const bool loaded = m_bitmap.LoadBitmap(up);
    if (down)
        m_bitmapSel.LoadBitmap(down);
    if (focus)
        m_bitmapFocus.LoadBitmap(focus);
    if (disabled)
        m_bitmapDisabled.LoadBitmap(disabled);
    return loaded;
}

void CBitmapButton::DrawItem(DRAWITEMSTRUCT* item) {
    // The first state that is set and has a bitmap wins, in the order selected, focused, disabled.
    // A button both selected and focused shows the down bitmap, or the focus bitmap if there is no
    // down one; failing all, the up bitmap remains.
    CBitmap* bitmap = &m_bitmap;
    if ((item->itemState & ODS_SELECTED) && m_bitmapSel.m_hObject)
        bitmap = &m_bitmapSel;
    else if ((item->itemState & ODS_FOCUS) && m_bitmapFocus.m_hObject)
        bitmap = &m_bitmapFocus;
    else if ((item->itemState & ODS_DISABLED) && m_bitmapDisabled.m_hObject)
        bitmap = &m_bitmapDisabled;
    if (!bitmap->m_hObject)
        return;
    // BitBlt copies between device contexts, so the bitmap has to be selected into a memory one
    // first.
    const HDC memory = CreateCompatibleDC(item->hDC);
    const HGDIOBJ previous = ::SelectObject(memory, bitmap->m_hObject);
    // Copied unscaled from the bitmap's top left: an item rectangle of (10, 5, 110, 35) takes 100
    // by 30 pixels, so the button should be sized to its bitmap.
    const CRect rect(item->rcItem);
    ::BitBlt(item->hDC, rect.left, rect.top, rect.Width(), rect.Height(), memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, previous);
    // Deleted only after the old bitmap is selected back, since a bitmap still selected into a
    // context cannot be deleted by `LoadBitmaps`.
    DeleteDC(memory);
}

// Edit fields.

bool CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(L"EDIT", nullptr, style, rect, parent, id);
}

// Positions are character offsets: 0 and -1 select everything, and a start of -1 removes the
// selection. EM_SETSEL does not scroll, so the caret is brought into view separately.
void CEdit::SetSel(int start, int end, bool noScroll) {
    SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end);
    if (!noScroll)
        SendMessage(EM_SCROLLCARET);
}

// Uses the pointer form because the message's return value packs both positions into 16 bits each.
// `end` is one past the last selected character: "ell" in "Hello" gives 1 and 4, and equal values
// mean no selection.
void CEdit::GetSel(int& start, int& end) const {
    DWORD first = 0, last = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
    start = static_cast<int>(first);
    end = static_cast<int>(last);
}

// 0 selects the control's largest limit. The limit restrains typing, not text set by the program.
void CEdit::LimitText(int maximum) {
    SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(maximum));
}

// Statics.

bool CStatic::Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(L"STATIC", text, style, rect, parent, id);
}

// STM_SETICON takes the icon in wParam, unlike BM_SETIMAGE in `CButton::SetIcon`. The previous
// icon is returned.
HICON CStatic::SetIcon(HICON icon) {
    return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon)));
}

HBITMAP CStatic::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP));
}

bool CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return ownerDrawMessage(message, lParam, result) || CWnd::OnChildNotify(message, wParam, lParam, result);
}

// Combo boxes.

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(L"COMBOBOX", nullptr, style, rect, parent, id);
}

// Use the returned index, as a sorted box chooses the position itself. An owner-drawn box without
// CBS_HASSTRINGS stores the pointer instead of copying the text, so the text must then outlive the
// item.
int CComboBox::AddString(const wchar_t* text) {
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, textArgument(text)));
}

// Index -1 appends; unlike `AddString`, this does not sort.
int CComboBox::InsertString(int index, const wchar_t* text) {
    return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), textArgument(text)));
}

void CComboBox::ResetContent() {
    SendMessage(CB_RESETCONTENT);
}

int CComboBox::GetCount() const {
    return static_cast<int>(SendMessage(CB_GETCOUNT));
}

// May be asked before the window exists; the answer is then the same as for no selection.
int CComboBox::GetCurSel() const {
    return m_hWnd ? static_cast<int>(SendMessage(CB_GETCURSEL)) : CB_ERR;
}

// -1 clears the selection and also returns CB_ERR, so that result alone is no sign of failure. The
// parent gets no CBN_SELCHANGE.
int CComboBox::SetCurSel(int index) {
    return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index)));
}

// Returns 0 both for an empty item and for an index without one, never CB_ERR.
int CComboBox::GetLBText(int index, CString& text) const {
    text = GetLBText(index);
    return text.GetLength();
}

CString CComboBox::GetLBText(int index) const {
    return itemText(*this, CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
}

// Matches a prefix regardless of case, beginning after `startAfter` and wrapping round: with 3 in
// a box of 6, items 4 and 5 come first, then 0 to 3. -1 searches from the top.
int CComboBox::FindString(int startAfter, const wchar_t* text) const {
    return static_cast<int>(SendMessage(CB_FINDSTRING, static_cast<WPARAM>(startAfter), textArgument(text)));
}

int CComboBox::FindStringExact(int startAfter, const wchar_t* text) const {
    return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), textArgument(text)));
}

// CB_ERR arrives as a value with all bits set, so stored data of -1 looks the same as a missing
// item.
DWORD_PTR CComboBox::GetItemData(int index) const {
    return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
    return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

// Only the pointer value is stored; what it points to stays the caller's to keep and free.
int CComboBox::SetItemDataPtr(int index, void* data) {
    return SetItemData(index, reinterpret_cast<DWORD_PTR>(data));
}

int CComboBox::GetDroppedWidth() const {
    return static_cast<int>(SendMessage(CB_GETDROPPEDWIDTH));
}

int CComboBox::SetDroppedWidth(UINT width) {
    return static_cast<int>(SendMessage(CB_SETDROPPEDWIDTH, width));
}

void CComboBox::ShowDropDown(bool show) {
    SendMessage(CB_SHOWDROPDOWN, show);
}

bool CComboBox::GetDroppedState() const {
    return SendMessage(CB_GETDROPPEDSTATE) != 0;
}

// Index -1 asks for the selection field, 0 for the list items.
int CComboBox::GetItemHeight(int index) const {
    return static_cast<int>(SendMessage(CB_GETITEMHEIGHT, static_cast<WPARAM>(index)));
}

int CComboBox::SetItemHeight(int index, UINT height) {
    return static_cast<int>(SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(index), height));
}

bool CComboBox::LimitText(int maximum) {
    return SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(maximum)) != 0;
}

bool CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return ownerDrawMessage(message, lParam, result) || CWnd::OnChildNotify(message, wParam, lParam, result);
}

// List boxes.

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(L"LISTBOX", nullptr, style, rect, parent, id);
}

// As in the combo box, sorting can move the item, and without LBS_HASSTRINGS an owner-drawn list
// keeps the pointer itself.
int CListBox::AddString(const wchar_t* text) {
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, textArgument(text)));
}

int CListBox::InsertString(int index, const wchar_t* text) {
    return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index), textArgument(text)));
}

void CListBox::ResetContent() {
    SendMessage(LB_RESETCONTENT);
}

int CListBox::GetCount() const {
    return static_cast<int>(SendMessage(LB_GETCOUNT));
}

// Meant for single selection; multiple-selection lists are asked item by item with `GetSel`.
int CListBox::GetCurSel() const {
    return m_hWnd ? static_cast<int>(SendMessage(LB_GETCURSEL)) : LB_ERR;
}

int CListBox::SetCurSel(int index) {
    return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index)));
}

int CListBox::GetText(int index, CString& text) const {
    text = GetText(index);
    return text.GetLength();
}

CString CListBox::GetText(int index) const {
    return itemText(*this, LB_GETTEXTLEN, LB_GETTEXT, index);
}

int CListBox::FindString(int startAfter, const wchar_t* text) const {
    return static_cast<int>(SendMessage(LB_FINDSTRING, static_cast<WPARAM>(startAfter), textArgument(text)));
}

int CListBox::FindStringExact(int startAfter, const wchar_t* text) const {
    return static_cast<int>(SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), textArgument(text)));
}

DWORD_PTR CListBox::GetItemData(int index) const {
    return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
    return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

int CListBox::SetItemDataPtr(int index, void* data) {
    return SetItemData(index, reinterpret_cast<DWORD_PTR>(data));
}

// Positive when selected, 0 when not, LB_ERR on failure: test for `> 0`, since the error is
// nonzero too.
int CListBox::GetSel(int index) const {
    return static_cast<int>(SendMessage(LB_GETSEL, static_cast<WPARAM>(index)));
}

// For multiple-selection lists; the flag travels in wParam and the index in lParam. Index -1
// applies to every item.
int CListBox::SetSel(int index, bool select) {
    return static_cast<int>(SendMessage(LB_SETSEL, select, index));
}

int CListBox::GetTopIndex() const {
    return static_cast<int>(SendMessage(LB_GETTOPINDEX));
}

int CListBox::SetTopIndex(int index) {
    return static_cast<int>(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(index)));
}

int CListBox::GetItemRect(int index, RECT* rect) const {
    return static_cast<int>(SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

int CListBox::GetItemHeight(int index) const {
    return static_cast<int>(SendMessage(LB_GETITEMHEIGHT, static_cast<WPARAM>(index)));
}

// The height travels in the low word, so it must fit in 16 bits. The index counts only in lists
// with variable item heights; otherwise pass 0.
int CListBox::SetItemHeight(int index, UINT height) {
    return static_cast<int>(SendMessage(LB_SETITEMHEIGHT, static_cast<WPARAM>(index), MAKELPARAM(height, 0)));
}

// Takes client coordinates, packed into 16 bits each. An answer of 0x00010004 splits into
// `outside` true and item 4.
UINT CListBox::ItemFromPoint(CPoint point, BOOL& outside) const {
    const auto answer = static_cast<DWORD>(SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)));
    outside = HIWORD(answer) != 0;
    return LOWORD(answer);
}

bool CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return ownerDrawMessage(message, lParam, result) || CWnd::OnChildNotify(message, wParam, lParam, result);
}
