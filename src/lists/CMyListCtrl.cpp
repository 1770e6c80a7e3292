#include "lists/CMyListCtrl.h"

#include <algorithm>

UINT CMyListCtrl::m_nMyMessage = RegisterWindowMessageW(L"MyMessage");

namespace {
constexpr int EditId = 1;
constexpr int EditLimit = 128;
} // namespace

BEGIN_MESSAGE_MAP(CEditWithFocusControl, CEdit)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CEditWithFocusControl::CEditWithFocusControl() = default;
CEditWithFocusControl::~CEditWithFocusControl() = default;

void CEditWithFocusControl::OnKillFocus(CWnd*) {
    Default();
    if (m_owner)
        m_owner->HideEdit(true);
}

BEGIN_MESSAGE_MAP(CMyListCtrl, CListCtrl)
    ON_NOTIFY_REFLECT(NM_CLICK, &CMyListCtrl::OnClick)
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_NOTIFY_REFLECT(NM_DBLCLK, &CMyListCtrl::OnDblclk)
    ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, &CMyListCtrl::OnColumnclick)
    ON_NOTIFY_REFLECT(LVN_ITEMCHANGED, &CMyListCtrl::OnItemchanged)
    ON_NOTIFY(HDN_BEGINTRACKW, 0, &CMyListCtrl::OnBeginTrack)
    ON_NOTIFY(HDN_BEGINTRACKA, 0, &CMyListCtrl::OnBeginTrack)
END_MESSAGE_MAP()

CMyListCtrl::CMyListCtrl() = default;

CMyListCtrl::~CMyListCtrl() {
    m_edit.m_owner = nullptr;
    if (m_edit.m_hWnd)
        m_edit.DestroyWindow();
    m_editableColumns.RemoveAll();
}

void CMyListCtrl::PreSubclassWindow() {
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_editActive = false;
    m_editingEnabled = false;
    m_currentRow = m_currentCol = -1;
    CListCtrl::PreSubclassWindow();
}

LRESULT CMyListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The edit writes into its cell by row and column.
    if (ListCells::movesCells(message))
        HideEdit(true);
    return CListCtrl::WindowProc(message, wParam, lParam);
}

void CMyListCtrl::EnableEditing(int col) {
    if (col < -1)
        return;
    CHeaderCtrl* const header = GetHeaderCtrl();
    if (col != -1 && header && col < header->GetItemCount())
        m_editableColumns.Add(static_cast<UINT>(col));
    m_editingEnabled = true;
}

void CMyListCtrl::OnClick(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* const activate = reinterpret_cast<const NMITEMACTIVATE*>(header);
    m_clickedRow = activate->iItem;
    m_clickedCol = activate->iSubItem;
    if (m_clickedRow == -1 || m_clickedCol == -1 || !m_editingEnabled)
        return;
    if (!m_editableColumns.IsEmpty() && std::find(m_editableColumns.begin(), m_editableColumns.end(),
                                                  static_cast<UINT>(m_clickedCol)) == m_editableColumns.end()) {
        HideEdit(true);
        return;
    }
    if (m_clickedRow != m_currentRow || m_clickedCol != m_currentCol) {
        HideEdit(true);
        m_currentRow = m_clickedRow;
        m_currentCol = m_clickedCol;
        return;
    }
    openEdit();
}

void CMyListCtrl::openEdit() {
    if (m_editActive)
        HideEdit(true);
    LVCOLUMNW column{};
    column.mask = LVCF_FMT;
    GetColumn(m_currentCol, &column);
    CRect rect;
    GetSubItemRect(m_currentRow, m_currentCol, LVIR_BOUNDS, &rect);
    rect.right = rect.left + GetColumnWidth(m_currentCol);
    const DWORD style = ListCells::alignmentOf(column.fmt) | WS_CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    if (!m_edit.Create(style, CRect(10, 10, 100, 30), this, EditId))
        return;
    m_edit.LimitText(EditLimit);
    m_editActive = true;
    m_edit.SetFont(GetFont(), true);
    m_edit.SetWindowPos(HWND{}, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW | SWP_NOZORDER);
    m_edit.m_owner = this;
    m_edit.SetFocus();
    const CString text = GetItemText(m_currentRow, m_currentCol);
    const bool placeholder = !m_placeholder.IsEmpty() && text == m_placeholder;
    m_edit.SetWindowText(placeholder ? L"" : text.GetString());
    m_edit.SetSel(0, text.GetLength());
    m_edit.SendMessage(EM_SCROLLCARET);
}

void CMyListCtrl::HideEdit(bool commit) {
    if (!m_editActive)
        return;
    // The flag goes first: hiding the editor takes its focus, and that loss must not commit a second time.
    m_editActive = false;
    if (commit && m_edit.m_hWnd) {
        CString text = m_edit.GetWindowText();
        if (!m_placeholder.IsEmpty() && text.IsEmpty())
            text = m_placeholder;
        CListCtrl::SetItemText(m_currentRow, m_currentCol, text);
        ListCells::notifyParent(*this, WM_LISTCELL_TEXT_COMMITTED, text, m_currentRow, m_currentCol);
    }
    ListCells::closeEditor(m_edit);
}

BOOL CMyListCtrl::PreTranslateMessage(MSG* message) {
    if (ListCells::endEditByKey(*message, m_edit.m_hWnd, [this](bool commit) { HideEdit(commit); }))
        return TRUE;
    return CListCtrl::PreTranslateMessage(message);
}

void CMyListCtrl::OnVScroll(UINT, UINT, CScrollBar*) {
    HideEdit(true);
    Default();
}

void CMyListCtrl::OnHScroll(UINT, UINT, CScrollBar*) {
    HideEdit(true);
    Default();
}

BOOL CMyListCtrl::OnMouseWheel(UINT, short, CPoint) {
    if (m_editActive)
        return TRUE;
    return static_cast<BOOL>(Default());
}

void CMyListCtrl::OnDblclk(NMHDR* header, LRESULT* result) {
    OnClick(header, result);
    ListCells::notifyParent(*this, WM_LISTCELL_DBLCLICKED, CString(), m_clickedRow, m_clickedCol);
}

void CMyListCtrl::OnColumnclick(NMHDR* header, LRESULT* result) {
    *result = 0;
    HideEdit(true);
    const int column = reinterpret_cast<const NMLISTVIEW*>(header)->iSubItem;
    if (m_columnSelector)
        m_columnSelector(column);
    if (m_compare)
        SendMessage(LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(m_compare));
}

void CMyListCtrl::OnItemchanged(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* const change = reinterpret_cast<const NMLISTVIEW*>(header);
    if (GetStyle() & LVS_SINGLESEL) {
        if (change->iItem == m_currentRow || !(change->uChanged & LVIF_STATE) || !(change->uNewState & LVIS_SELECTED))
            return;
        HideEdit(true);
    }
    ListCells::notifyParent(*this, WM_LISTCELL_ROW_SELECTED, CString(), change->iItem, -1);
}

void CMyListCtrl::OnBeginTrack(NMHDR*, LRESULT* result) {
    HideEdit(false);
    Default();
    *result = 0;
}

void CMyListCtrl::SetCurSel(int row) {
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    if (row == -1) {
        HideEdit(true);
        m_currentRow = m_currentCol = -1;
    }
}

void CMyListCtrl::SetTopIndex(int row) {
    EnsureVisible(row, false);
    CRect rect;
    if (!GetItemRect(GetTopIndex(), &rect, LVIR_BOUNDS))
        return;
    SendMessage(LVM_SCROLL, 0, (row - GetTopIndex()) * rect.Height());
}
