// How the list-grid answers the user: editing, keys and mouse, the header with its sorting, the column menu and
// the linked list's scrolling.

#include "lists/CListGridCtrl.h"

#include "lists/InPlaceEditors.h"
#include "lists/ListCellMessages.h"
#include "platform/core/Scoped.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

/// Typed characters of a search are kept for this long.
constexpr long long SearchPause = 2;
constexpr int TextCapacity = 512;

} // namespace

// Editing.

CWnd* CListGridCtrl::EditCell(int row, int col) {
    if (row == -1 || col == -1 || !IsValidCell(row, col))
        return nullptr;
    CGridColumnTrait* const trait = GetTrait(row, col);
    if (!trait || !trait->GetColumnState().m_Editable)
        return nullptr;
    m_pEditor = trait->OnEditBegin(*this, row, col);
    if (!m_pEditor)
        return nullptr;
    m_pEditor = OnTraitEditBegin(trait, m_pEditor, row, col);
    if (!m_pEditor)
        return nullptr;
    NMLVDISPINFOW info{};
    info.hdr.hwndFrom = m_hWnd;
    info.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    info.hdr.code = LVN_BEGINLABELEDITW;
    info.item.mask = LVIF_PARAM;
    info.item.iItem = row;
    info.item.iSubItem = col;
    info.item.lParam = static_cast<LPARAM>(GetItemData(row));
    CWnd* const parent = GetParent();
    const LRESULT refused =
        parent ? parent->SendMessage(WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info)) : 0;
    if (refused == 1) {
        m_pEditor->PostMessage(WM_CLOSE);
        m_pEditor = nullptr;
        return nullptr;
    }
    m_pEditor->ShowWindow(SW_SHOW);
    m_pEditor->SetFocus();
    return m_pEditor;
}

LRESULT CListGridCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (ListCells::movesCells(message))
        endEditor();
    return CListCtrl::WindowProc(message, wParam, lParam);
}

// An editor reports its cell by row and column. One of a trait of the application ends as every editor does, by
// losing the focus to the list.
void CListGridCtrl::endEditor() {
    CWnd* const editor = m_pEditor;
    if (!editor || !::IsWindow(editor->m_hWnd))
        return;
    if (auto* const cell = dynamic_cast<InPlaceCell*>(editor))
        cell->EndEdit(true);
    else if (::GetFocus() == editor->m_hWnd || ::IsChild(editor->m_hWnd, ::GetFocus()))
        SetFocus();
    // The end has been reported; the editor closes itself.
    m_pEditor = nullptr;
}

CWnd* CListGridCtrl::OnTraitEditBegin(CGridColumnTrait*, CWnd* editor, int, int) {
    return editor;
}
bool CListGridCtrl::OnTraitEditComplete(CGridColumnTrait*, CWnd*, NMLVDISPINFOW*) {
    return true;
}

BOOL CListGridCtrl::OnBeginLabelEdit(NMHDR* header, LRESULT* result) {
    auto* const info = reinterpret_cast<NMLVDISPINFOW*>(header);
    if (!m_pEditor) {
        *result = TRUE;
        return TRUE;
    }
    CGridColumnTrait* const trait = GetTrait(info->item.iItem, info->item.iSubItem);
    *result = trait && trait->GetColumnState().m_Editable ? FALSE : TRUE;
    return FALSE;
}

BOOL CListGridCtrl::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
    auto* const info = reinterpret_cast<NMLVDISPINFOW*>(header);
    *result = FALSE;
    const int row = info->item.iItem, col = info->item.iSubItem;
    if ((info->item.mask & LVIF_TEXT) && info->item.pszText && row != -1 && col != -1 && IsValidCell(row, col)) {
        CGridColumnTrait* const trait = GetTrait(row, col);
        if (trait && OnTraitEditComplete(trait, m_pEditor, info)) {
            *result = TRUE;
            if (!IsCellCallback(row, col))
                SetItemText(row, col, info->item.pszText);
        }
        if (trait)
            trait->OnEditEnd(*this, row, col);
    }
    m_pEditor = nullptr;
    SetFocus();
    return FALSE;
}

// Keys and mouse.

void CListGridCtrl::OnKeyDown(UINT key, UINT, UINT) {
    const bool control = GetKeyState(VK_CONTROL) < 0;
    switch (key) {
    case VK_LEFT: MoveFocusCell(false); return;
    case VK_RIGHT: MoveFocusCell(true); return;
    case VK_ADD:
        if (control) {
            SetColumnWidthAuto(-1, false);
            return;
        }
        break;
    case 'A':
        if (control && !(GetStyle() & LVS_SINGLESEL))
            SelectRow(-1, true);
        break;
    case VK_F2: EditCell(GetFocusRow(), m_FocusCell); break;
    default: break;
    }
    Default();
}

void CListGridCtrl::OnChar(UINT character, UINT, UINT) {
    if (m_FocusCell == 0 || m_FocusCell == -1) {
        Default();
        return;
    }
    const long long now = static_cast<long long>(time(nullptr));
    const int focusRow = GetFocusRow();
    if ((!m_LastSearchString.IsEmpty() && now - m_LastSearchTime >= SearchPause) || m_LastSearchCell != m_FocusCell ||
        m_LastSearchRow != focusRow)
        m_LastSearchString.Empty();
    m_LastSearchCell = m_FocusCell;
    m_LastSearchTime = now;
    const wchar_t typed = static_cast<wchar_t>(character);
    if (!(m_LastSearchString.GetLength() == 1 && m_LastSearchString.GetAt(0) == typed))
        m_LastSearchString += CString(typed, 1);
    const int count = GetItemCount();
    const int start = focusRow == -1 ? 0 : focusRow;
    for (int step = 1; step <= count; ++step) {
        const int row = (start + step) % count;
        if (row == start && step != count)
            continue;
        const CString text = GetItemText(row, m_FocusCell);
        if (startsWithNoCase(text.view(), m_LastSearchString.view())) {
            if (row == start && step == count && focusRow != -1)
                break;
            SetItemState(-1, 0, LVIS_SELECTED);
            SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            EnsureVisible(row, false);
            m_LastSearchRow = row;
            return;
        }
    }
}

void CListGridCtrl::OnLButtonDown(UINT, CPoint point) {
    int row = -1, col = -1;
    CellHitTest(point, row, col);
    if (row == -1) {
        Default();
        return;
    }
    CGridColumnTrait* const trait = GetTrait(row, col);
    const bool edit = (row == GetFocusRow() && col == m_FocusCell) || (trait && trait->EditBySingleClick());
    m_FocusCell = col;
    Default();
    UpdateFocusCell(col);
    if (edit)
        EditCell(row, col);
}

void CListGridCtrl::OnRButtonDown(UINT, CPoint point) {
    int row = -1, col = -1;
    CellHitTest(point, row, col);
    if (row != -1)
        m_FocusCell = col;
    Default();
    if (row != -1)
        UpdateFocusCell(col);
}

// The header.

BOOL CListGridCtrl::OnHeaderBeginResize(UINT, NMHDR* header, LRESULT* result) {
    const int col = reinterpret_cast<NMHEADERW*>(header)->iItem;
    if (!IsColumnVisible(col)) {
        *result = TRUE;
        return TRUE;
    }
    return FALSE;
}

BOOL CListGridCtrl::OnHeaderEndDrag(UINT, NMHDR* header, LRESULT* result) {
    auto* const drag = reinterpret_cast<NMHEADERW*>(header);
    if (drag->pitem && (drag->pitem->mask & HDI_ORDER)) {
        const int first = GetFirstVisibleColumn();
        const int firstPosition = first == -1 ? 0 : displayPosition(first);
        drag->pitem->iOrder = std::max(drag->pitem->iOrder, firstPosition);
    }
    *result = FALSE;
    return FALSE;
}

BOOL CListGridCtrl::OnHeaderDividerDblClick(UINT, NMHDR* header, LRESULT* result) {
    SetColumnWidthAuto(reinterpret_cast<NMHEADERW*>(header)->iItem, false);
    *result = TRUE;
    return TRUE;
}

BOOL CListGridCtrl::OnHeaderClick(NMHDR* header, LRESULT* result) {
    SetFocus();
    *result = 0;
    const int col = reinterpret_cast<NMLISTVIEW*>(header)->iSubItem;
    CGridColumnTrait* const trait = GetColumnTrait(col);
    if (!trait || !trait->GetColumnState().m_Sortable)
        return FALSE;
    if (col != m_SortCol) {
        m_SortCol = col;
        m_Ascending = true;
    } else {
        m_Ascending = !m_Ascending;
    }
    if (SortColumn(m_SortCol, m_Ascending))
        SetSortArrow(m_SortCol, m_Ascending);
    return FALSE;
}

namespace {

/// The texts of the sorted column as they stood before the sort, and how the comparison finds a row's place among
/// them from the key that the list view hands it: the row's own item data when no two rows share it, else the place
/// itself, which the sort puts into the item data for the time it runs.
struct SortRequest {
    std::vector<std::wstring> texts;
    bool ascending;
    std::unordered_map<LPARAM, size_t> placeOfData; // empty while the item data carry the places
};

int CALLBACK compareTexts(LPARAM first, LPARAM second, LPARAM request) {
    const auto& sort = *reinterpret_cast<const SortRequest*>(request);
    const auto placeOf = [&](LPARAM key) -> const std::wstring* {
        if (!sort.placeOfData.empty()) {
            const auto found = sort.placeOfData.find(key);
            return found == sort.placeOfData.end() ? nullptr : &sort.texts[found->second];
        }
        return key >= 0 && static_cast<size_t>(key) < sort.texts.size() ? &sort.texts[static_cast<size_t>(key)]
                                                                        : nullptr;
    };
    const std::wstring* a = placeOf(first);
    const std::wstring* b = placeOf(second);
    if (!a || !b)
        return 0;
    const wchar_t* left = sort.ascending ? a->c_str() : b->c_str();
    const wchar_t* right = sort.ascending ? b->c_str() : a->c_str();
    for (; *left || *right; ++left, ++right)
        if (*left != *right)
            return static_cast<unsigned short>(*left) < static_cast<unsigned short>(*right) ? -1 : 1;
    return 0;
}

} // namespace

bool CListGridCtrl::SortColumn(int col, bool ascending) {
    if (GetStyle() & LVS_OWNERDATA)
        return false;
    const int rows = GetItemCount();
    if (rows == 0)
        return true;
    // The list view moves its rows while it sorts, so a row index that it hands the comparison may already name
    // another row. The texts are therefore read before the sort, and the comparison finds them through the item
    // data that the list view hands it, which travel with their rows.
    SortRequest request{{}, ascending, {}};
    request.texts.reserve(static_cast<size_t>(rows));
    std::vector<DWORD_PTR> data(static_cast<size_t>(rows));
    bool distinct = true;
    request.placeOfData.reserve(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        wchar_t text[TextCapacity]{};
        LVITEMW item{};
        item.iSubItem = col;
        item.pszText = text;
        item.cchTextMax = TextCapacity;
        const auto length =
            static_cast<int>(SendMessage(LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
        // A text that fills the buffer may go on beyond it; two such texts must not sort as equal.
        if (length >= TextCapacity - 1)
            request.texts.emplace_back(GetItemText(row, col).GetString());
        else
            request.texts.emplace_back(text);
        data[static_cast<size_t>(row)] = GetItemData(row);
        distinct =
            distinct &&
            request.placeOfData.emplace(static_cast<LPARAM>(data[static_cast<size_t>(row)]), static_cast<size_t>(row))
                .second;
    }
    if (distinct) {
        SendMessage(LVM_SORTITEMS, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&compareTexts));
        return true;
    }
    // Rows that share their item data cannot be told apart by it: each row carries its place in its item data
    // while the list view sorts, and the application's own data goes back afterwards.
    request.placeOfData.clear();
    const ScopedFlag keyed(m_SortKeysInItemData);
    for (int row = 0; row < rows; ++row) {
        if (!SetItemData(row, static_cast<DWORD_PTR>(row))) {
            // A parent that the framework does not reach refused the change; nothing has moved yet.
            for (int done = 0; done < row; ++done)
                SetItemData(done, data[static_cast<size_t>(done)]);
            return false;
        }
    }
    SendMessage(LVM_SORTITEMS, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&compareTexts));
    for (int row = 0; row < rows; ++row) {
        const DWORD_PTR key = GetItemData(row);
        if (key < data.size())
            SetItemData(row, data[key]);
    }
    return true;
}

bool CListGridCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The keys that a sort puts into the item data are no change of the application's; nobody hears of them.
    if (m_SortKeysInItemData && message == WM_NOTIFY) {
        const auto& change = *reinterpret_cast<const NMLISTVIEW*>(lParam);
        if ((change.hdr.code == LVN_ITEMCHANGING || change.hdr.code == LVN_ITEMCHANGED) &&
            change.uChanged == LVIF_PARAM) {
            if (result)
                *result = 0;
            return true;
        }
    }
    return CListCtrl::OnChildNotify(message, wParam, lParam, result);
}

// The column menu and the linked list.

void CListGridCtrl::OnContextMenu(CWnd*, CPoint point) {
    // A right click on the header reaches the list from the header itself, so the place decides, not the window.
    CHeaderCtrl* const header = GetHeaderCtrl();
    CRect headerRect;
    if (header)
        header->GetWindowRect(&headerRect);
    if (!m_pLinkedList || (point.x == -1 && point.y == -1) || !header || !headerRect.PtInRect(point)) {
        Default();
        return;
    }
    CMenu menu;
    menu.CreatePopupMenu();
    for (int col = 0; col < GetColumnTraitSize(); ++col) {
        CGridColumnTrait* const trait = GetColumnTrait(col);
        if (!trait || trait->GetColumnState().m_AlwaysHidden)
            continue;
        wchar_t heading[TextCapacity]{};
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT;
        column.pszText = heading;
        column.cchTextMax = TextCapacity - 1;
        GetColumn(col, &column);
        menu.AppendMenu(MF_STRING | (trait->GetColumnState().m_Visible ? MF_CHECKED : 0), static_cast<UINT_PTR>(col),
                        heading);
    }
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

BOOL CListGridCtrl::OnCommand(WPARAM wParam, LPARAM) {
    if (HIWORD(wParam) != 0)
        return TRUE;
    const int col = LOWORD(wParam);
    // A command names a column; one that this list or the linked one does not have is ignored there.
    if (!IsValidColNumber(col) || !GetColumnTrait(col))
        return TRUE;
    const bool show = !IsColumnVisible(col);
    ShowColumn(col, show);
    if (m_pLinkedList && m_pLinkedList->IsValidColNumber(col) && m_pLinkedList->GetColumnTrait(col))
        m_pLinkedList->ShowColumn(col, show);
    return TRUE;
}

void CListGridCtrl::OnHScroll(UINT code, UINT position, CScrollBar*) {
    if (GetFocus() != this)
        SetFocus();
    Default();
    if (!m_pLinkedList)
        return;
    if (code == SB_THUMBTRACK) {
        m_pLinkedList->RedirectHScroll(SB_THUMBTRACK, position, nullptr);
        m_pLinkedList->RedirectHScroll(SB_THUMBPOSITION, position, nullptr);
        m_pLinkedList->RedirectHScroll(SB_ENDSCROLL, 0, nullptr);
    } else {
        m_pLinkedList->RedirectHScroll(code, position, nullptr);
    }
}

void CListGridCtrl::RedirectHScroll(UINT code, UINT position, CScrollBar*) {
    if (code == SB_THUMBTRACK)
        SendMessage(LVM_SCROLL, static_cast<WPARAM>(static_cast<int>(position) - GetScrollPos(SB_HORZ)), 0);
    DefWindowProc(WM_HSCROLL, MAKEWPARAM(code, position), 0);
}

void CListGridCtrl::OnVScroll(UINT, UINT, CScrollBar*) {
    if (GetFocus() != this)
        SetFocus();
    Default();
}
