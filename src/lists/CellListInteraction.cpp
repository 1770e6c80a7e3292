// What the cell list does with the mouse and the keyboard: check boxes, buttons, the in-place edit and the drop
// list of combo cells, with the timers that close the drop list outside its own messages.

#include "lists/CCellListCtrl.h"
#include "lists/PlComboList.h"

namespace {

enum CellListTimer : UINT_PTR { WatchComboTimer = 1, CloseDropListTimer = 2, TakeEntryTimer = 3, ShowEntryTimer = 4 };
constexpr UINT WatchComboInterval = 100;
constexpr UINT DropListDelay = 50;
constexpr int EditId = 1;
constexpr int EditLimit = 128;
constexpr int DropListScrollWidth = 20;
constexpr int DropListRefocusWidth = 11;

} // namespace

bool CCellListCtrl::PtInRow(CPoint point, int& row) const {
    for (int r = 0; r < CListCtrl::GetItemCount(); ++r) {
        CRect rect;
        if (GetItemRect(r, &rect, LVIR_BOUNDS) && rect.PtInRect(point)) {
            row = r;
            return true;
        }
    }
    return false;
}

bool CCellListCtrl::PtInCol(CPoint point, int row, int& col, CRect& rect) const {
    for (int c = 0; c < GetColumns(); ++c) {
        CRect cell;
        if (GetSubItemRect(row, c, LVIR_BOUNDS, cell) && cell.PtInRect(point)) {
            col = c;
            rect = cell;
            return true;
        }
    }
    return false;
}

bool CCellListCtrl::containComboList() const {
    const CxItemRow* const records = recordsOf(m_clickedRow);
    if (!records)
        return false;
    for (const CxItemData& cell : records->cells)
        if (cell.kind == CellListCombo)
            return true;
    return false;
}

void CCellListCtrl::UnpressComboButton() {
    CxItemData* const cell = cellOf(m_comboRow, m_comboCol);
    if (m_comboActive && cell && m_currentRow == m_clickedRow) {
        cell->pressed = TRUE;
        m_comboActive = 0;
        UpdateSubItem(m_comboRow, m_comboCol);
    } else {
        m_comboActive = 1;
    }
}

LRESULT CCellListCtrl::OnBeginTrack(NMHDR*, LRESULT* result) {
    HideEdit(false);
    *result = 0;
    return 0;
}

void CCellListCtrl::OnLButtonDown(UINT, CPoint point) {
    int row = -1, col = -1;
    CRect rect;
    if (!PtInRow(point, row) || !PtInCol(point, row, col, rect)) {
        if (m_dropList)
            OnComboEscape(0, 0);
        Default();
        return;
    }
    CxItemData* const cell = cellOf(row, col);
    if (!cell || !cell->enabled)
        return;
    if (cell->kind != CellListCombo)
        cell->pressed = TRUE;
    switch (cell->kind) {
    case CellListCheckbox:
        HideEdit(true);
        cell->checkOrSelection = cell->checkOrSelection == 0 ? 1 : 0;
        UpdateSubItem(row, col);
        ListCells::tellParentOrOwner(*this, WM_CELLLIST_CHECKBOX_CLICKED, static_cast<WPARAM>(row), col);
        break;
    case CellListCombo:
        closeDropList();
        HideEdit(true);
        m_comboActive = 1;
        m_comboRow = row;
        m_comboCol = col;
        UpdateSubItem(row, col);
        SetTimer(WatchComboTimer, WatchComboInterval);
        break;
    case CellListButton: UpdateSubItem(row, col); break;
    default:
        if (m_dropList)
            OnComboEscape(0, 0);
    }
    if (m_dropList)
        OnComboEscape(0, 0);
    Default();
}

void CCellListCtrl::OnLButtonUp(UINT, CPoint) {
    Default();
}

void CCellListCtrl::OnClick(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* const activate = reinterpret_cast<const NMITEMACTIVATE*>(header);
    m_clickedRow = activate->iItem;
    m_clickedCol = activate->iSubItem;
    if (m_clickedRow == -1 || m_clickedCol == -1) {
        HideEdit(true);
        return;
    }
    CxItemData* const cell = cellOf(m_clickedRow, m_clickedCol);
    if (!cell || !cell->enabled)
        return;
    switch (cell->kind) {
    case CellListButton:
        cell->pressed = FALSE;
        UpdateSubItem(m_clickedRow, m_clickedCol);
        ListCells::tellParentOrOwner(*this, WM_CELLLIST_BUTTON_CLICKED, static_cast<WPARAM>(m_clickedRow),
                                     m_clickedCol);
        break;
    case CellListText:
    case CellListCombo:
        if (containComboList())
            UnpressComboButton();
        if (!cell->editable) {
            HideEdit(true);
            m_currentRow = m_clickedRow;
        } else if (m_clickedRow != m_currentRow || m_clickedCol != m_currentCol) {
            HideEdit(true);
            m_currentRow = m_clickedRow;
            m_currentCol = m_clickedCol;
        } else if (cell->kind == CellListText) {
            openEdit(m_clickedRow, m_clickedCol, false);
        }
        break;
    case CellListCheckbox:
        if (containComboList()) {
            HideEdit(true);
            m_currentRow = m_clickedRow;
            m_currentCol = m_clickedCol;
        }
        break;
    }
}

void CCellListCtrl::OnDblclk(NMHDR* header, LRESULT* result) {
    OnClick(header, result);
    m_doubleRow = m_clickedRow;
    m_doubleCol = m_clickedCol;
    m_doubleClicked = true;
    const CxItemData* const first = cellOf(m_clickedRow, 0);
    if (first && first->kind == CellListText)
        ListCells::notifyParent(*this, WM_LISTCELL_DBLCLICKED, CString(), m_clickedRow, m_clickedCol);
    m_doubleClicked = false;
    m_doubleRow = m_doubleCol = -1;
    *result = 0;
}

void CCellListCtrl::OnColumnclick(NMHDR*, LRESULT* result) {
    HideEdit(true);
    *result = 0;
}

void CCellListCtrl::OnItemchanged(NMHDR* header, LRESULT* result) {
    const auto* const change = reinterpret_cast<const NMLISTVIEW*>(header);
    if (change->iItem != m_currentRow && (change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED)) {
        HideEdit(true);
        ListCells::notifyParent(*this, WM_LISTCELL_ROW_SELECTED, CString(), change->iItem, -1);
    }
    *result = 0;
}

int CCellListCtrl::SetCurSel(int row) {
    if (row == -1) {
        HideEdit(true);
        m_currentRow = m_currentCol = -1;
    }
    return SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CCellListCtrl::EnableEditing(int row, int col, BOOL editable) {
    if (!m_hWnd || row < -1 || col < -1 || row >= CListCtrl::GetItemCount() || col >= GetColumns())
        return;
    for (int r = row == -1 ? 0 : row; r < (row == -1 ? CListCtrl::GetItemCount() : row + 1); ++r)
        for (int c = col == -1 ? 0 : col; c < (col == -1 ? GetColumns() : col + 1); ++c)
            if (CxItemData* const cell = cellOf(r, c))
                cell->editable = editable;
    if (row >= 0 && col >= 0 && m_doubleClicked && m_doubleRow >= 0) {
        const CxItemData* const cell = cellOf(m_doubleRow, m_doubleCol);
        if (cell && cell->kind == CellListText)
            openEdit(m_doubleRow, m_doubleCol, true);
        m_doubleRow = m_doubleCol = -1;
    }
}

// The in-place edit.

void CCellListCtrl::openEdit(int row, int col, bool fromDoubleClick) {
    // An edit that is still open ends first, so that one editor window is ever made.
    HideEdit(true);
    LVCOLUMNW column{};
    column.mask = LVCF_FMT;
    GetColumn(col, &column);
    CRect rect;
    GetSubItemRect(row, col, LVIR_BOUNDS, rect);
    rect.right = rect.left + GetColumnWidth(col);
    if (fromDoubleClick)
        rect.bottom += 10;
    const CRect first = fromDoubleClick ? CRect(10, 10, 100, 40) : CRect(10, 10, 100, 30);
    const DWORD style =
        ListCells::alignmentOf(column.fmt) | WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    if (!m_edit.Create(style & ~DWORD(WS_VISIBLE), first, this, EditId))
        return;
    m_edit.LimitText(EditLimit);
    m_editActive = true;
    m_editRow = row;
    m_editCol = col;
    m_edit.SetFont(GetFont(), true);
    m_edit.SetWindowPos(HWND{}, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW | SWP_NOZORDER);
    m_edit.SetFocus();
    const CString text = GetItemText(row, col);
    m_edit.SetWindowText(text);
    m_edit.SetSel(0, text.GetLength());
    m_edit.SendMessage(EM_SCROLLCARET);
}

void CCellListCtrl::HideEdit(bool commit) {
    if (!m_editActive)
        return;
    // The flag goes first: hiding moves the focus, and nothing that reacts to that may end the edit again.
    m_editActive = false;
    if (commit && m_edit.m_hWnd) {
        const CString text = m_edit.GetWindowText();
        SetItemText(m_editRow, m_editCol, text);
        ListCells::notifyParent(*this, WM_LISTCELL_TEXT_COMMITTED, text, m_editRow, m_editCol);
    }
    ListCells::closeEditor(m_edit);
}

BOOL CCellListCtrl::PreTranslateMessage(MSG* message) {
    if (ListCells::endEditByKey(*message, m_edit.m_hWnd, [this](bool commit) { HideEdit(commit); }))
        return TRUE;
    return CListCtrl::PreTranslateMessage(message);
}

// The drop list.

void CCellListCtrl::openDropList(CDC& dc, const CRect& comboRect, CxItemData& cell) {
    auto list = std::make_unique<PlComboList>(this);
    CRect rect(comboRect.left, comboRect.bottom - 1, comboRect.right - 1, 0);
    rect.bottom = rect.top + (comboRect.Height() - 2) * cell.listHeight;
    ClientToScreen(&rect);
    m_dropListRect = rect;
    const wchar_t* const className =
        AfxRegisterWndClass(CS_SAVEBITS | CS_CLASSDC, LoadCursorW(nullptr, IDC_ARROW), nullptr);
    if (!list->CreateEx(0, className, L"", WS_POPUP | WS_VISIBLE | WS_BORDER, rect, this, 0))
        return;
    m_textAtOpening.Empty();
    if (!m_dropListFontMade) {
        LOGFONTW font{};
        if (GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof font, &font))
            m_dropListFont.CreateFontIndirect(&font);
        m_dropListFontMade = 1;
    }
    if (m_dropListFont.m_hObject)
        list->SetFont(&m_dropListFont);
    const CStringArray* const strings = cell.comboStrings;
    if (strings)
        for (int i = 0; i < strings->GetSize(); ++i)
            if (!strings->GetAt(i).IsEmpty())
                list->AddString(strings->GetAt(i));
    const CString text = GetItemText(m_comboRow, m_comboCol);
    int selection = 0;
    if (!text.IsEmpty()) {
        selection = std::max(0, list->FindStringExact(-1, text));
    } else if (list->GetCount() > 0) {
        CString first;
        list->GetText(0, first);
        CListCtrl::SetItemText(m_comboRow, m_comboCol, first);
    }
    list->SetCurSel(selection);
    if (list->GetCount() > 0)
        list->GetText(selection, m_textAtOpening);
    m_dropList = std::move(list);
    m_dropList->SetActive(DropListScrollWidth);
}

void CCellListCtrl::closeDropList() {
    if (!m_dropList)
        return;
    std::unique_ptr<PlComboList> list = std::move(m_dropList);
    list->DestroyWindow();
}

// Both editors write into their cell by row and column: the edit commits, and the drop list gives its cell back the
// text it opened with and closes at once, as a press elsewhere in the list would.
void CCellListCtrl::endEditors() {
    HideEdit(true);
    if (!m_dropList)
        return;
    if (validCell(m_comboRow, m_comboCol))
        CListCtrl::SetItemText(m_comboRow, m_comboCol, m_textAtOpening);
    closeDropList();
}

LRESULT CCellListCtrl::OnComboEscape(WPARAM, LPARAM) {
    KillTimer(WatchComboTimer);
    SetTimer(CloseDropListTimer, DropListDelay);
    if (validCell(m_comboRow, m_comboCol)) {
        CListCtrl::SetItemText(m_comboRow, m_comboCol, m_textAtOpening);
        UpdateSubItem(m_comboRow, m_comboCol);
    }
    return 0;
}

LRESULT CCellListCtrl::OnComboReturn(WPARAM, LPARAM) {
    KillTimer(WatchComboTimer);
    SetTimer(TakeEntryTimer, DropListDelay);
    return 0;
}

LRESULT CCellListCtrl::OnComboLButtonUp(WPARAM, LPARAM) {
    KillTimer(WatchComboTimer);
    SetTimer(TakeEntryTimer, DropListDelay);
    return 0;
}

LRESULT CCellListCtrl::OnComboKeydown(WPARAM, LPARAM) {
    SetTimer(ShowEntryTimer, DropListDelay);
    return 0;
}

void CCellListCtrl::takeDropListEntry(bool notify) {
    if (!m_dropList)
        return;
    const int selection = m_dropList->GetCurSel();
    if (selection < 0 || !validCell(m_comboRow, m_comboCol))
        return;
    CString text;
    m_dropList->GetText(selection, text);
    CListCtrl::SetItemText(m_comboRow, m_comboCol, text);
    UpdateSubItem(m_comboRow, m_comboCol);
    if (!notify)
        return;
    ListCells::tellParentOrOwner(*this, WM_CELLLIST_COMBO_SELECTION, static_cast<WPARAM>(m_comboRow), m_comboCol);
    ListCells::notifyParent(*this, WM_LISTCELL_TEXT_COMMITTED, text, m_comboRow, m_comboCol);
}

void CCellListCtrl::OnTimer(UINT_PTR id) {
    switch (id) {
    case WatchComboTimer:
        if (m_comboActive) {
            CPoint cursor;
            GetCursorPos(&cursor);
            ScreenToClient(&cursor);
            if (!m_comboButtonRect.PtInRect(cursor))
                if (CxItemData* const cell = cellOf(m_comboRow, m_comboCol))
                    cell->pressed = FALSE;
        } else if (m_dropList) {
            m_dropList->SetActive(DropListRefocusWidth);
        } else {
            KillTimer(WatchComboTimer);
        }
        break;
    case CloseDropListTimer:
        KillTimer(CloseDropListTimer);
        closeDropList();
        break;
    case TakeEntryTimer:
        KillTimer(TakeEntryTimer);
        takeDropListEntry(true);
        closeDropList();
        break;
    case ShowEntryTimer:
        KillTimer(ShowEntryTimer);
        takeDropListEntry(false);
        break;
    default: Default();
    }
}
