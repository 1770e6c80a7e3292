// The list-grid's columns: their visibility, widths and order; cells and their images; rows and the focus
// cell.

#include "lists/CListGridCtrl.h"

#include <algorithm>

// Columns.

int CListGridCtrl::GetColumnCount() const {
    CHeaderCtrl* const header = GetHeaderCtrl();
    return header ? header->GetItemCount() : 0;
}

CHeaderCtrl* CListGridCtrl::GetHeaderCtrl() const {
    return CListCtrl::GetHeaderCtrl();
}

int CListGridCtrl::GetColumnData(int col) const {
    LVCOLUMNW column{};
    column.mask = LVCF_SUBITEM;
    GetColumn(col, &column);
    return column.iSubItem;
}

bool CListGridCtrl::IsColumnVisible(int col) {
    CGridColumnTrait* const trait = GetColumnTrait(col);
    return trait && trait->GetColumnState().m_Visible;
}

int CListGridCtrl::displayPosition(int col) const {
    const int count = GetColumnCount();
    std::vector<int> order(static_cast<size_t>(std::max(count, 1)));
    SendMessage(LVM_GETCOLUMNORDERARRAY, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(order.data()));
    for (int i = 0; i < count; ++i)
        if (order[static_cast<size_t>(i)] == col)
            return i;
    return -1;
}

int CListGridCtrl::columnAtPosition(int position) const {
    CHeaderCtrl* const header = GetHeaderCtrl();
    return header ? static_cast<int>(header->SendMessage(HDM_ORDERTOINDEX, static_cast<WPARAM>(position))) : -1;
}

int CListGridCtrl::GetFirstVisibleColumn() {
    for (int position = 0; position < GetColumnCount(); ++position) {
        const int col = columnAtPosition(position);
        if (IsColumnVisible(col))
            return col;
    }
    return -1;
}

int CListGridCtrl::ShowColumn(int col, bool show) {
    CGridColumnTrait* const trait = GetColumnTrait(col);
    if (!trait || !IsValidColNumber(col))
        return 0;
    CGridColumnTrait::ColumnState& state = trait->GetColumnState();
    if (state.m_Visible == show)
        return 1;
    SetRedraw(false);
    if (show) {
        state.m_Visible = true;
        SetColumnWidth(col, state.m_OrgWidth);
    } else {
        state.m_OrgWidth = GetColumnWidth(col);
        SetColumnWidth(col, 0);
        state.m_Visible = false;
    }
    for (auto& [id, traits] : m_CellTraits)
        if (col < static_cast<int>(traits.size()) && traits[static_cast<size_t>(col)].trait)
            traits[static_cast<size_t>(col)].trait->GetColumnState().m_Visible = show;
    SetRedraw(true);
    Invalidate(false);
    return 1;
}

int CListGridCtrl::SetColumnWidthAuto(int col, bool includeHeader) {
    if (col == -1) {
        for (int c = 0; c < GetColumnCount(); ++c)
            SetColumnWidthAuto(c, includeHeader);
        return 1;
    }
    return static_cast<int>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(col),
                                        includeHeader ? LVSCW_AUTOSIZE_USEHEADER : LVSCW_AUTOSIZE));
}

LRESULT CListGridCtrl::OnSetColumnWidth(WPARAM wParam, LPARAM) {
    CGridColumnTrait* const trait = GetColumnTrait(static_cast<int>(wParam));
    if (trait && !trait->GetColumnState().m_Visible)
        return 0;
    return Default();
}

int CListGridCtrl::EnsureColumnVisible(int col, bool partialOK) {
    CHeaderCtrl* const header = GetHeaderCtrl();
    CRect item;
    if (!IsValidColNumber(col) || !header || !header->GetItemRect(col, &item))
        return 0;
    const int p = GetScrollPos(SB_HORZ);
    CRect client;
    GetClientRect(&client);
    if (partialOK && item.left - p < client.right && item.right - p > 0)
        return 1;
    int target = item.left;
    if (item.Width() <= client.Width() && item.left - p >= 0) {
        if (item.right - p <= client.right)
            return 1;
        target = item.right - client.right;
    }
    const int distance = target - p;
    if (distance == 0)
        return 1;
    return SendMessage(LVM_SCROLL, static_cast<WPARAM>(distance), 0) ? 1 : 0;
}

bool CListGridCtrl::ReverseColumn(int* order, int count) {
    if (!GetHeaderCtrl() || !order)
        return false;
    SendMessage(LVM_GETCOLUMNORDERARRAY, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(order));
    std::reverse(order, order + count);
    return SendMessage(LVM_SETCOLUMNORDERARRAY, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(order)) != 0;
}

int CListGridCtrl::GetCellRect(int row, int col, UINT code, CRect& rect) {
    CRect rowRect, item;
    CHeaderCtrl* const header = GetHeaderCtrl();
    if (!GetItemRect(row, &rowRect, LVIR_BOUNDS) || !header || !header->GetItemRect(col, &item))
        return 0;
    const int scroll = GetScrollPos(SB_HORZ);
    rect = CRect(item.left - scroll, rowRect.top, item.right - scroll, rowRect.bottom);
    if (code == LVIR_LABEL) {
        if (col == 0) {
            rect.left = rowRect.left;
        } else if ((GetExtendedStyle() & LVS_EX_SUBITEMIMAGES) && GetImageList(LVSIL_SMALL)) {
            const int image = GetCellImage(row, col);
            if (image >= 0) {
                IMAGEINFO info{};
                if (!GetImageList(LVSIL_SMALL)->GetImageInfo(image, &info))
                    return 0;
                rect.left += info.rcImage.right - info.rcImage.left;
            }
        }
    }
    return 1;
}

void CListGridCtrl::CellHitTest(const CPoint& point, int& row, int& col) const {
    LVHITTESTINFO hit{};
    hit.pt = point;
    if (SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) == -1 && hit.iItem == -1) {
        row = col = -1;
        return;
    }
    row = (hit.flags & LVHT_ONITEMLABEL) ? hit.iItem : -1;
    col = hit.iSubItem;
    if (hit.iItem == -1)
        row = col = -1;
}

int CListGridCtrl::GetCellImage(int row, int col) const {
    LVITEMW item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    item.iSubItem = col;
    GetItem(&item);
    return item.iImage;
}

int CListGridCtrl::SetCellImage(int row, int col, int image) {
    LVITEMW item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    item.iSubItem = col;
    item.iImage = image;
    return static_cast<int>(SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

bool CListGridCtrl::IsCellCallback(int row, int col) const {
    if (GetStyle() & LVS_OWNERDATA)
        return true;
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_NORECOMPUTE;
    item.iItem = row;
    item.iSubItem = col;
    GetItem(&item);
    return item.pszText == LPSTR_TEXTCALLBACKW;
}

// Rows and focus.

int CListGridCtrl::GetFocusRow() const {
    return GetNextItem(-1, LVNI_FOCUSED);
}

bool CListGridCtrl::IsRowSelected(int row) const {
    return (GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

int CListGridCtrl::SelectRow(int row, bool select) {
    return SetItemState(row, select ? LVIS_SELECTED : 0, LVIS_SELECTED) ? 1 : 0;
}

void CListGridCtrl::UpdateFocusCell(int col) {
    m_FocusCell = col;
    const int row = GetFocusRow();
    CRect rect;
    if (row != -1 && GetItemRect(row, &rect, LVIR_BOUNDS)) {
        InvalidateRect(&rect, true);
        UpdateWindow();
    }
}

void CListGridCtrl::MoveFocusCell(bool right) {
    if (GetItemCount() <= 0) {
        m_FocusCell = -1;
        return;
    }
    if (m_FocusCell != -1) {
        const int position = displayPosition(m_FocusCell) + (right ? 1 : -1);
        if (position < 0) {
            if (!right)
                m_FocusCell = -1;
        } else if (position < GetColumnCount()) {
            const int col = columnAtPosition(position);
            if (IsColumnVisible(col))
                m_FocusCell = col;
            else if (!right)
                m_FocusCell = -1;
        }
    } else if (right) {
        m_FocusCell = GetFirstVisibleColumn();
    }
    if (m_FocusCell != -1)
        EnsureColumnVisible(m_FocusCell, false);
    UpdateFocusCell(m_FocusCell);
}
