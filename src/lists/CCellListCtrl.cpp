/*
 * Extends the native list control with colours, images, check boxes, combo boxes, buttons and tool
 * tips for single cells. The item data of a row holds a pointer to a heap CxItemRow with one
 * record per column, and the caller's own item data is kept in the record of column 0. Inserting a
 * row makes the records; deleting rows or destroying the window frees them. The cell setters find
 * a record through cellOf, change it and repaint, while the text stays in the native control.
 * Native item data must not be set directly, since it would be taken for a record pointer.
 */
#include "lists/CCellListCtrl.h"

#include "lists/PlComboList.h"
#include "platform/core/ExtensionModule.h"

IMPLEMENT_DYNAMIC(CCellListCtrl, CListCtrl)

UINT CCellListCtrl::m_nMyMessage = RegisterWindowMessageW(L"MyMessage");

namespace {

// A marker rather than a colour: SetItemText replaces it with a system colour, and the colour
// getters return it when the cell has no record.
constexpr COLORREF SystemColour = 0xFFFFFFFF;

COLORREF orSystem(COLORREF colour, int index) {
    return colour == SystemColour ? GetSysColor(index) : colour;
}

} // namespace

BEGIN_MESSAGE_MAP(CXEditCtrl, CEdit)
    ON_WM_GETDLGCODE()
    ON_WM_CHAR()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CCellListCtrl, CListCtrl)
    // The parent sees the click as well.
    VY_MESSAGE_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(NM_CLICK), 0, 0, nullptr,
                     self.OnClick(reinterpret_cast<NMHDR*>(lParam), &call.result);
                     return false;)
    ON_WM_CREATE()
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CCellListCtrl::OnCustomDraw)
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_NOTIFY_REFLECT(NM_DBLCLK, &CCellListCtrl::OnDblclk)
    ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, &CCellListCtrl::OnColumnclick)
    ON_NOTIFY_REFLECT(LVN_ITEMCHANGED, &CCellListCtrl::OnItemchanged)
    ON_WM_TIMER()
    ON_REGISTERED_MESSAGE(WM_XCOMBOLIST_VK_ESCAPE, &CCellListCtrl::OnComboEscape)
    ON_REGISTERED_MESSAGE(WM_XCOMBOLIST_VK_RETURN, &CCellListCtrl::OnComboReturn)
    ON_REGISTERED_MESSAGE(WM_XCOMBOLIST_KEYDOWN, &CCellListCtrl::OnComboKeydown)
    ON_REGISTERED_MESSAGE(WM_XCOMBOLIST_LBUTTONUP, &CCellListCtrl::OnComboLButtonUp)
    VY_MESSAGE_ENTRY(WM_NOTIFY, static_cast<UINT>(TTN_NEEDTEXTW), 0, 0xFFFFFFFFU, nullptr,
                     return self.OnToolNeedText(static_cast<UINT>(reinterpret_cast<NMHDR*>(lParam)->idFrom),
                                                reinterpret_cast<NMHDR*>(lParam), &call.result) != FALSE;)
END_MESSAGE_MAP()

CCellListCtrl::CCellListCtrl() = default;

CCellListCtrl::~CCellListCtrl() {
    if (m_edit.m_hWnd)
        m_edit.DestroyWindow();
    closeDropList();
    // The rows can be read only while the window exists; when it was destroyed first, OnDestroy
    // has already freed their records.
    if (m_hWnd) {
        for (int row = 0; row < CListCtrl::GetItemCount(); ++row)
            releaseRecords(row);
    }
}

void CCellListCtrl::PreSubclassWindow() {
    // Reset here as well as in OnCreate, because a control attached to an existing window gets no
    // WM_CREATE; -1 means no current cell.
    m_currentRow = m_currentCol = -1;
    CListCtrl::PreSubclassWindow();
}

LRESULT CCellListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // An open editor is tied to the place of a cell, so it ends before a message that moves the
    // cells is handled.
    if (ListCells::movesCells(message))
        endEditors();
    return CListCtrl::WindowProc(message, wParam, lParam);
}

int CCellListCtrl::OnCreate(CREATESTRUCTW*) {
    m_currentRow = m_currentCol = -1;
    return static_cast<int>(Default());
}

void CCellListCtrl::OnDestroy() {
    HideEdit(false);
    closeDropList();
    // Done before Default, since the records are reachable only through rows that the native
    // control still holds.
    for (int row = 0; row < CListCtrl::GetItemCount(); ++row)
        releaseRecords(row);
    Default();
}

// Records.

CxItemRow* CCellListCtrl::recordsOf(int row) const {
    if (!m_hWnd || row < 0 || row >= CListCtrl::GetItemCount())
        return nullptr;
    return reinterpret_cast<CxItemRow*>(CListCtrl::GetItemData(row));
}

CxItemData* CCellListCtrl::cellOf(int row, int col) const {
    CxItemRow* const records = recordsOf(row);
    // A row keeps the records it was made with; a column added later has none there.
    if (!records || col < 0 || col >= GetColumns() || col >= static_cast<int>(records->cells.size()))
        return nullptr;
    return &records->cells[static_cast<size_t>(col)];
}

// Checks against the control's present size. Unlike cellOf, it accepts a column added after the
// row was made, which can have text but has no record.
bool CCellListCtrl::validCell(int row, int col) const {
    return m_hWnd && row >= 0 && row < CListCtrl::GetItemCount() && col >= 0 && col < GetColumns();
}

int CCellListCtrl::makeRecords(int row, COLORREF textColour, COLORREF backColour, int image) {
    auto records = std::make_unique<CxItemRow>();
    // At least one record is made even without columns, because cells[0] carries the row's user
    // data and is used without a size check.
    records->cells.resize(static_cast<size_t>(std::max(1, GetColumns())));
    records->cells[0].textColour = textColour;
    records->cells[0].backColour = backColour;
    records->cells[0].image = image;
    // The row owns the records from here on; releaseRecords is the counterpart.
    CListCtrl::SetItemData(row, reinterpret_cast<DWORD_PTR>(records.release()));
    return row;
}

void CCellListCtrl::releaseRecords(int row) {
    delete reinterpret_cast<CxItemRow*>(CListCtrl::GetItemData(row));
    // Zeroed so that a later lookup gives null and a second release deletes nothing.
    CListCtrl::SetItemData(row, 0);
}

// Rows.

int CCellListCtrl::InsertItem(int index, const wchar_t* text, COLORREF textColour, COLORREF backColour) {
    if (index < 0)
        return -1;
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = const_cast<wchar_t*>(text ? text : L"");
    // The control may place the row elsewhere, in a sorted list or when the index is past the end:
    // inserting at 10 into a list of 3 rows gives 3. The records therefore go to the returned row.
    const int row = static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    if (row < 0)
        return -1;
    return makeRecords(row, textColour, backColour, -1);
}

int CCellListCtrl::InsertItem(int index, const wchar_t* text) {
    return InsertItem(index, text, GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW));
}

int CCellListCtrl::InsertItem(const LVITEMW* item) {
    if (!item || item->iItem < 0)
        return -1;
    // Copied because the caller's item is const and its unchanged mask is still needed below for
    // the image and the parameter.
    LVITEMW own = *item;
    // The item data of a row holds its records; a parameter of the caller becomes the row's user data.
    own.mask &= ~LVIF_PARAM;
    const int row = static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&own)));
    if (row < 0)
        return row;
    makeRecords(row, GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW),
                (item->mask & LVIF_IMAGE) ? item->iImage : -1);
    if (item->mask & LVIF_PARAM)
        recordsOf(row)->cells[0].userData = static_cast<ULONG_PTR>(item->lParam);
    return row;
}

BOOL CCellListCtrl::DeleteItem(int row) {
    if (!recordsOf(row) && (row < 0 || row >= CListCtrl::GetItemCount()))
        return FALSE;
    endEditors();
    // Released before the deletion, after which the same index names the next row: once row 2 is
    // gone, index 2 is the former row 3.
    releaseRecords(row);
    return SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(row)) != 0;
}

BOOL CCellListCtrl::DeleteAllItems() {
    endEditors();
    for (int row = 0; row < CListCtrl::GetItemCount(); ++row)
        releaseRecords(row);
    return SendMessage(LVM_DELETEALLITEMS) != 0;
}

ULONG_PTR CCellListCtrl::GetItemData(int row) const {
    CxItemRow* const records = recordsOf(row);
    return records ? records->cells[0].userData : 0;
}

BOOL CCellListCtrl::SetItemData(int row, ULONG_PTR data) {
    CxItemRow* const records = recordsOf(row);
    if (!records)
        return FALSE;
    records->cells[0].userData = data;
    return TRUE;
}

int CCellListCtrl::GetCurSel() const {
    return GetNextItem(-1, LVNI_SELECTED);
}

// Cells.

void CCellListCtrl::UpdateSubItem(int row, int col) {
    if (!validCell(row, col))
        return;
    CRect rect;
    GetSubItemRect(row, col, LVIR_BOUNDS, rect);
    InvalidateRect(&rect, true);
    // Paints at once instead of waiting for the message loop, so a run of single changes costs a
    // repaint apiece.
    UpdateWindow();
}

BOOL CCellListCtrl::SetItemText(int row, int col, const wchar_t* text) {
    if (!validCell(row, col))
        return FALSE;
    const BOOL done = CListCtrl::SetItemText(row, col, text);
    UpdateSubItem(row, col);
    return done;
}

BOOL CCellListCtrl::SetItemText(int row, int col, const wchar_t* text, COLORREF textColour, COLORREF backColour) {
    CxItemData* const cell = cellOf(row, col);
    if (!cell)
        return FALSE;
    // Null text changes the colours alone.
    const BOOL done = text ? CListCtrl::SetItemText(row, col, text) : TRUE;
    cell->textColour = orSystem(textColour, COLOR_WINDOWTEXT);
    cell->backColour = orSystem(backColour, COLOR_WINDOW);
    UpdateSubItem(row, col);
    return done;
}

namespace {

/// Calls `apply` for the cell, or for a whole column, row or list when the row or the column is not valid.
template <class Apply>
void forScope(const CCellListCtrl& list, int rows, int cols, int row, int col, Apply apply) {
    // An index out of range widens the scope: with 10 rows and 3 columns, row -1 and column 2
    // reach the ten cells of column 2, and -1 for both reaches all 30. An empty list gives a last
    // row of -1, so nothing is called.
    const bool rowValid = row >= 0 && row < rows, colValid = col >= 0 && col < cols;
    const int firstRow = rowValid ? row : 0, lastRow = rowValid ? row : rows - 1;
    const int firstCol = colValid ? col : 0, lastCol = colValid ? col : cols - 1;
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstCol; c <= lastCol; ++c)
            apply(r, c);
    (void)list;
}

} // namespace

void CCellListCtrl::SetItemTextColor(int row, int col, COLORREF colour, bool redraw) {
    if (!m_hWnd)
        return;
    forScope(*this, CListCtrl::GetItemCount(), GetColumns(), row, col, [&](int r, int c) {
        // A column added after the row was made has no record there and is skipped.
        if (CxItemData* const cell = cellOf(r, c))
            cell->textColour = colour;
    });
    if (redraw)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CCellListCtrl::SetItemBkColor(int row, int col, COLORREF colour, bool redraw) {
    if (!m_hWnd)
        return;
    forScope(*this, CListCtrl::GetItemCount(), GetColumns(), row, col, [&](int r, int c) {
        if (CxItemData* const cell = cellOf(r, c))
            cell->backColour = colour;
    });
    if (redraw)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

COLORREF CCellListCtrl::GetItemTextColor(int row, int col) const {
    const CxItemData* const cell = cellOf(row, col);
    return cell ? cell->textColour : SystemColour;
}

COLORREF CCellListCtrl::GetItemBkColor(int row, int col) const {
    const CxItemData* const cell = cellOf(row, col);
    return cell ? cell->backColour : SystemColour;
}

BOOL CCellListCtrl::SetBold(int row, int col, BOOL bold) {
    CxItemData* const cell = cellOf(row, col);
    if (!cell)
        return FALSE;
    cell->bold = bold;
    UpdateSubItem(row, col);
    return TRUE;
}

BOOL CCellListCtrl::GetBold(int row, int col) const {
    const CxItemData* const cell = cellOf(row, col);
    return cell ? cell->bold : FALSE;
}

BOOL CCellListCtrl::SetItemImage(int row, int col, int image) {
    CxItemData* const cell = cellOf(row, col);
    if (!cell)
        return FALSE;
    cell->image = image;
    UpdateSubItem(row, col);
    return 1;
}

BOOL CCellListCtrl::SetItem(const LVITEMW* item) {
    if (!item || item->iItem < 0)
        return -1;
    LVITEMW own = *item;
    // The parameter is taken out so that it cannot overwrite the record pointer; it goes to the
    // row's user data below.
    own.mask &= ~LVIF_PARAM;
    if (own.mask && !SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&own)))
        return 0;
    if (item->mask & LVIF_PARAM)
        SetItemData(item->iItem, static_cast<ULONG_PTR>(item->lParam));
    if (CxItemData* const cell = cellOf(item->iItem, item->iSubItem); cell && (item->mask & LVIF_IMAGE))
        cell->image = item->iImage;
    UpdateSubItem(item->iItem, item->iSubItem);
    return TRUE;
}

BOOL CCellListCtrl::SetItemToolTipText(int row, int col, const wchar_t* text) {
    CxItemData* const cell = cellOf(row, col);
    if (!cell)
        return FALSE;
    cell->toolTip = text ? text : L"";
    return TRUE;
}

BOOL CCellListCtrl::SetEnabled(int row, int col, BOOL enabled) {
    CxItemRow* const records = recordsOf(row);
    if (!records || col < -1 || col >= GetColumns())
        return FALSE;
    // Column -1 stands for the whole row. The records are walked by their own count, which can be
    // below the header's.
    for (int c = 0; c < static_cast<int>(records->cells.size()); ++c)
        if (col == -1 || c == col)
            records->cells[static_cast<size_t>(c)].enabled = enabled;
    CRect rect;
    if (GetItemRect(row, &rect, LVIR_BOUNDS)) {
        InvalidateRect(&rect, true);
        UpdateWindow();
    }
    return TRUE;
}

BOOL CCellListCtrl::GetEnabled(int row, int col) const {
    const CxItemData* const cell = cellOf(row, col);
    return cell ? cell->enabled : FALSE;
}

BOOL CCellListCtrl::SetCheckbox(int row, int col, int state) {
    CxItemData* const cell = cellOf(row, col);
    if (!cell)
        return FALSE;
    cell->kind = CellListCheckbox;
    cell->checkOrSelection = state;
    UpdateSubItem(row, col);
    return TRUE;
}

int CCellListCtrl::GetCheckbox(int row, int col) const {
    const CxItemData* const cell = cellOf(row, col);
    // The kind is not tested: for a combo cell this is the index of the chosen string, and -1
    // means that the cell has no record.
    return cell ? cell->checkOrSelection : -1;
}

BOOL CCellListCtrl::SetComboBox(int row, int col, BOOL enable, CStringArray* strings, int listHeight, int initial) {
    CxItemData* const cell = cellOf(row, col);
    if (!cell || !strings)
        return FALSE;
    const int count = static_cast<int>(strings->GetSize());
    // An index out of range falls back to 0: with 5 strings, 7 gives 0. With no strings it is 0 as
    // well, and the test against the count below then leaves the text alone.
    const int chosen = initial >= 0 && initial < count ? initial : 0;
    cell->kind = CellListCombo;
    if (enable) {
        // The pointer is kept, not a copy, so the array must live as long as the cell uses it.
        cell->comboStrings = strings;
        cell->listHeight = listHeight;
        cell->checkOrSelection = chosen;
        cell->editable = FALSE;
        if (chosen < count)
            CListCtrl::SetItemText(row, col, strings->GetAt(chosen));
    }
    UpdateSubItem(row, col);
    return TRUE;
}

CString CCellListCtrl::GetComboText(int row, int col) const {
    return validCell(row, col) ? GetItemText(row, col) : CString();
}

BOOL CCellListCtrl::SetButton(int row, int col, int iconId) {
    CxItemData* const cell = cellOf(row, col);
    if (!cell)
        return FALSE;
    cell->kind = CellListButton;
    // Without a positive identifier or an image list, the cell still becomes a button and its
    // image is left unchanged.
    if (iconId > 0 && m_buttonImages.m_hImageList) {
        // The image list is handed to the control as its small images before the first icon goes
        // in; later calls find it filled and skip this.
        if (m_buttonImages.GetImageCount() == 0)
            SendMessage(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(m_buttonImages.m_hImageList));
        const wchar_t* const name = MAKEINTRESOURCEW(iconId);
        if (const HICON icon = LoadIconW(AfxFindResourceHandle(name, RT_GROUP_ICON), name))
            cell->image = m_buttonImages.Add(icon);
    }
    UpdateSubItem(row, col);
    return TRUE;
}

// Columns and geometry.

int CCellListCtrl::GetColumns() const {
    CHeaderCtrl* const header = GetHeaderCtrl();
    // Without a header the count is 0, which makes validCell and cellOf refuse every column.
    return header ? header->GetItemCount() : 0;
}

CHeaderCtrl* CCellListCtrl::GetHeaderCtrl() const {
    return CListCtrl::GetHeaderCtrl();
}

void CCellListCtrl::ClearHeaderCtrl() {
    // Removes index 0 repeatedly, since the remaining items move down after each removal.
    if (CHeaderCtrl* const header = GetHeaderCtrl())
        while (header->GetItemCount() > 0)
            header->SendMessage(HDM_DELETEITEM, 0);
}

void CCellListCtrl::SetGridLines(bool on) {
    const DWORD style = GetExtendedStyle();
    SetExtendedStyle(on ? style | LVS_EX_GRIDLINES : style & ~DWORD(LVS_EX_GRIDLINES));
}

BOOL CCellListCtrl::GetSubItemRect(int row, int col, int code, CRect& rect) const {
    if (!validCell(row, col))
        return FALSE;
    const BOOL done = CListCtrl::GetSubItemRect(row, col, code, &rect);
    // For column 0 the native control gives the bounds of the whole row, so the right edge is cut
    // to where column 1 begins: a row from 0 to 400 with a first column 100 wide gives 0 to 100. A
    // single column needs no cut.
    if (col == 0 && GetColumns() >= 2) {
        CRect next;
        CListCtrl::GetSubItemRect(row, 1, LVIR_BOUNDS, &next);
        rect.right = next.left;
    }
    return done;
}
