#include "lists/CCellListCtrl.h"

#include "lists/PlComboList.h"
#include "platform/core/ExtensionModule.h"

IMPLEMENT_DYNAMIC(CCellListCtrl, CListCtrl)

UINT CCellListCtrl::m_nMyMessage = RegisterWindowMessageW(L"MyMessage");

namespace {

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
    if (m_hWnd) {
        for (int row = 0; row < CListCtrl::GetItemCount(); ++row)
            releaseRecords(row);
    }
}

void CCellListCtrl::PreSubclassWindow() {
    m_currentRow = m_currentCol = -1;
    CListCtrl::PreSubclassWindow();
}

int CCellListCtrl::OnCreate(CREATESTRUCTW*) {
    m_currentRow = m_currentCol = -1;
    return static_cast<int>(Default());
}

void CCellListCtrl::OnDestroy() {
    HideEdit(false);
    closeDropList();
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

bool CCellListCtrl::validCell(int row, int col) const {
    return m_hWnd && row >= 0 && row < CListCtrl::GetItemCount() && col >= 0 && col < GetColumns();
}

int CCellListCtrl::makeRecords(int row, COLORREF textColour, COLORREF backColour, int image) {
    auto records = std::make_unique<CxItemRow>();
    records->cells.resize(static_cast<size_t>(std::max(1, GetColumns())));
    records->cells[0].textColour = textColour;
    records->cells[0].backColour = backColour;
    records->cells[0].image = image;
    CListCtrl::SetItemData(row, reinterpret_cast<DWORD_PTR>(records.release()));
    return row;
}

void CCellListCtrl::releaseRecords(int row) {
    delete reinterpret_cast<CxItemRow*>(CListCtrl::GetItemData(row));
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
    // The edit writes into its cell by row; it ends before the rows move.
    HideEdit(true);
    if (m_dropList && m_comboRow == row)
        closeDropList();
    releaseRecords(row);
    return SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(row)) != 0;
}

BOOL CCellListCtrl::DeleteAllItems() {
    HideEdit(true);
    closeDropList();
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
    return cell ? cell->checkOrSelection : -1;
}

BOOL CCellListCtrl::SetComboBox(int row, int col, BOOL enable, CStringArray* strings, int listHeight, int initial) {
    CxItemData* const cell = cellOf(row, col);
    if (!cell || !strings)
        return FALSE;
    const int count = static_cast<int>(strings->GetSize());
    const int chosen = initial >= 0 && initial < count ? initial : 0;
    cell->kind = CellListCombo;
    if (enable) {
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
    if (iconId > 0 && m_buttonImages.m_hImageList) {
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
    return header ? header->GetItemCount() : 0;
}

CHeaderCtrl* CCellListCtrl::GetHeaderCtrl() const {
    if (!m_hWnd)
        return nullptr;
    const HWND header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER));
    return header ? CHeaderCtrl::FromHandle(header) : nullptr;
}

void CCellListCtrl::ClearHeaderCtrl() {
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
    if (col == 0 && GetColumns() >= 2) {
        CRect next;
        CListCtrl::GetSubItemRect(row, 1, LVIR_BOUNDS, &next);
        rect.right = next.left;
    }
    return done;
}

// Drawing.

void CCellListCtrl::OnCustomDraw(NMHDR* header, LRESULT* result) {
    auto* const draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    *result = CDRF_DODEFAULT;
    const DWORD stage = draw->nmcd.dwDrawStage;
    if (stage == CDDS_PREPAINT || stage == CDDS_ITEMPREPAINT) {
        *result = CDRF_NOTIFYSUBITEMDRAW;
        return;
    }
    if (stage != (CDDS_ITEMPREPAINT | CDDS_SUBITEM))
        return;
    const int row = static_cast<int>(draw->nmcd.dwItemSpec), col = draw->iSubItem;
    CxItemRow* const records = recordsOf(row);
    CxItemData* const cell = cellOf(row, col);
    draw->clrText = cell ? cell->textColour : GetSysColor(COLOR_WINDOWTEXT);
    draw->clrTextBk = cell ? cell->backColour : GetSysColor(COLOR_WINDOW);
    if (cell && !cell->enabled)
        draw->clrText = GetSysColor(COLOR_GRAYTEXT);
    if (!cell)
        return;
    CRect rect;
    GetSubItemRect(row, col, LVIR_BOUNDS, rect);
    CDC& dc = *CDC::FromHandle(draw->nmcd.hdc);
    const COLORREF text = draw->clrText, back = draw->clrTextBk;
    switch (cell->kind) {
    case CellListCombo:
        if (GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
            DrawComboBox(row, col, dc, text, back, rect, *records);
        else
            DrawTextW(row, col, dc, text, back, rect, *records);
        break;
    case CellListCheckbox:
        if (cell->checkOrSelection == -1)
            return;
        DrawCheckbox(row, col, dc, text, back, rect, *records);
        break;
    case CellListButton: DrawButton(row, col, dc, text, back, rect, *records); break;
    default: return;
    }
    *result = CDRF_SKIPDEFAULT;
}

void CCellListCtrl::GetDrawColors(int row, int col, COLORREF& text, COLORREF& back) const {
    if (!(GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED))
        return;
    if (!(GetExtendedStyle() & LVS_EX_FULLROWSELECT) && col != 0)
        return;
    if (CWnd::GetFocus() != this) {
        if (GetStyle() & LVS_SHOWSELALWAYS) {
            text = GetSysColor(COLOR_WINDOWTEXT);
            back = GetSysColor(COLOR_BTNFACE);
        }
        return;
    }
    text = GetSysColor(COLOR_HIGHLIGHTTEXT);
    back = GetSysColor(COLOR_HIGHLIGHT);
}

void CCellListCtrl::DrawTextW(int row, int col, CDC& dc, COLORREF text, COLORREF back, CRect& rect,
                              CxItemRow& records) {
    GetDrawColors(row, col, text, back);
    dc.FillSolidRect(&rect, back);
    const CString label = GetItemText(row, col);
    if (label.IsEmpty())
        return;
    CFont bold;
    if (records.cells[static_cast<size_t>(col)].bold) {
        LOGFONTW font{};
        CFont::FromHandle(static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT)))->GetLogFont(&font);
        font.lfWeight = FW_BOLD;
        bold.CreateFontIndirect(&font);
    }
    const SelectedObject selected(dc, bold.m_hObject);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(text);
    dc.SetBkColor(back);
    CRect inner = rect;
    inner.OffsetRect(1, 0);
    dc.DrawText(label, &inner, DT_SINGLELINE);
}

void CCellListCtrl::DrawCheckbox(int row, int col, CDC& dc, COLORREF text, COLORREF back, CRect& rect,
                                 CxItemRow& records) {
    const CxItemData& cell = records.cells[static_cast<size_t>(col)];
    const COLORREF cellText = text, cellBack = back;
    GetDrawColors(row, col, text, back);
    dc.FillSolidRect(&rect, back);
    CRect box(rect.left + 1, rect.top, 0, rect.bottom - 1);
    box.right = box.left + box.Height();
    dc.FillSolidRect(&box, GetSysColor(COLOR_WINDOW));
    box.left += 1;
    dc.DrawEdge(&box, EDGE_SUNKEN, BF_RECT);
    if (cell.checkOrSelection == 1) {
        CPen pen(PS_SOLID, 1, cell.enabled ? RGB(0, 0, 0) : GetSysColor(COLOR_GRAYTEXT));
        const SelectedObject selected(dc, pen);
        int x = box.left + 9, y = box.top + 3;
        for (int stroke = 0; stroke < 7; ++stroke) {
            dc.MoveTo(x, y);
            dc.LineTo(x, y + 3);
            --x;
            y += stroke < 3 ? 1 : -1;
        }
    }
    const CString label = GetItemText(row, col);
    if (!label.IsEmpty()) {
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(cellText);
        dc.SetBkColor(cellBack);
        CRect textRect(box.right + 4, rect.top, rect.right, rect.bottom);
        dc.DrawText(label, &textRect, DT_SINGLELINE | DT_VCENTER);
    }
}

void CCellListCtrl::DrawButton(int row, int col, CDC& dc, COLORREF text, COLORREF back, CRect& rect,
                               CxItemRow& records) {
    CxItemData& cell = records.cells[static_cast<size_t>(col)];
    GetDrawColors(row, col, text, back);
    dc.FillSolidRect(&rect, back);
    dc.FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
    CRect edge = rect;
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    const COLORREF dark = cell.enabled ? black : GetSysColor(COLOR_GRAYTEXT);
    auto line = [&dc](COLORREF colour, int x1, int y1, int x2, int y2) {
        CPen pen(PS_SOLID, 1, colour);
        const SelectedObject selected(dc, pen);
        dc.MoveTo(x1, y1);
        dc.LineTo(x2, y2);
    };
    if (cell.pressed) {
        cell.pressed = FALSE;
        dc.DrawEdge(&edge, EDGE_SUNKEN, BF_RECT);
        line(black, rect.left - 1 + 1, rect.top, rect.left, rect.bottom - 1);
        line(black, rect.left, rect.top - 1 + 1, rect.right - 1, rect.top);
        line(white, rect.right - 1, rect.top, rect.right - 1, rect.bottom - 1);
        line(white, rect.left, rect.bottom - 1, rect.right, rect.bottom - 1);
    } else {
        dc.DrawEdge(&edge, EDGE_RAISED, BF_RECT);
        line(white, rect.left, rect.top, rect.left, rect.bottom - 1);
        line(white, rect.left, rect.top, rect.right - 1, rect.top);
        line(dark, rect.right - 1, rect.top, rect.right - 1, rect.bottom - 1);
        line(dark, rect.left, rect.bottom - 1, rect.right, rect.bottom - 1);
    }
    const CString label = GetItemText(row, col);
    if (!label.IsEmpty()) {
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(cell.enabled ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT));
        dc.SetBkColor(GetSysColor(COLOR_WINDOW));
        CRect textRect = rect;
        dc.DrawText(label, &textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

void CCellListCtrl::DrawComboBox(int row, int col, CDC& dc, COLORREF, COLORREF, CRect& rect, CxItemRow& records) {
    CxItemData& cell = records.cells[static_cast<size_t>(col)];
    rect.bottom += 1;
    rect.left += 1;
    rect.right -= 2;
    CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    const HGDIOBJ previousPen = ::SelectObject(dc, shadow);
    dc.MoveTo(rect.left, rect.bottom - 2);
    dc.LineTo(rect.right, rect.bottom - 2);
    dc.MoveTo(rect.left, rect.top);
    dc.LineTo(rect.right, rect.top);
    dc.MoveTo(rect.left, rect.top);
    dc.LineTo(rect.left, rect.bottom - 2);
    dc.MoveTo(rect.right, rect.top);
    dc.LineTo(rect.right, rect.bottom - 1);
    ::SelectObject(dc, GetStockObject(BLACK_PEN));
    CRect inside = rect;
    inside.DeflateRect(2, 2);
    dc.FillSolidRect(&inside, RGB(255, 255, 255));

    const int side = rect.Height();
    CRect button(rect.right + 1 - side, rect.top, rect.right + 1, rect.bottom);
    button.DeflateRect(2, 2);

    CString text = GetItemText(row, col);
    const CStringArray* const strings = cell.comboStrings;
    if (text.IsEmpty() && strings && cell.checkOrSelection >= 0 && cell.checkOrSelection < strings->GetSize()) {
        text = strings->GetAt(cell.checkOrSelection);
        CListCtrl::SetItemText(row, col, text);
    }
    if (!text.IsEmpty()) {
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(cell.enabled ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT));
        dc.SetBkColor(GetSysColor(COLOR_WINDOW));
        CRect textRect(rect.left + 2, rect.top - 1, button.left - 1, rect.bottom);
        dc.DrawText(text, &textRect, DT_SINGLELINE);
    }

    CRect drop = button;
    drop.left -= 10;
    auto arrow = [&dc](int x, int y) {
        for (int width = 10; width >= 2; width -= 2, ++x, ++y) {
            dc.MoveTo(x, y);
            dc.LineTo(x + width, y);
        }
    };
    if (!cell.pressed) {
        CRect edge = drop;
        dc.DrawEdge(&edge, EDGE_RAISED, BF_RECT);
        CRect face = drop;
        face.DeflateRect(2, 2);
        dc.FillSolidRect(&face, GetSysColor(COLOR_BTNFACE));
        arrow(drop.left + 3, drop.top + 1);
    } else {
        cell.pressed = FALSE;
        m_comboButtonRect = drop;
        CBrush frame(GetSysColor(COLOR_BTNSHADOW));
        dc.FrameRect(&drop, &frame);
        CRect face = drop;
        face.DeflateRect(1, 1);
        dc.FillSolidRect(&face, GetSysColor(COLOR_BTNFACE));
        arrow(drop.left + 4, drop.top + 2);
        if (!m_dropList)
            openDropList(dc, rect, cell);
    }
    ::SelectObject(dc, previousPen);
}

int CCellListCtrl::DrawImage(int row, int col, CDC& dc, COLORREF text, COLORREF back, CRect& rect, CxItemRow& records) {
    GetDrawColors(row, col, text, back);
    dc.FillSolidRect(&rect, back);
    CImageList* const images = GetImageList(LVSIL_SMALL);
    const int image = records.cells[static_cast<size_t>(col)].image;
    if (!images || image == -1)
        return 0;
    IMAGEINFO info{};
    if (!images->GetImageInfo(image, &info))
        return 0;
    const int width = std::min<int>(info.rcImage.right - info.rcImage.left, rect.Width());
    const int height = std::min<int>(info.rcImage.bottom - info.rcImage.top, rect.Height());
    const COLORREF previous = images->SetBkColor(back);
    ImageList_DrawEx(*images, image, dc, rect.left, rect.top + (rect.Height() - height) / 2, width, height, CLR_DEFAULT,
                     CLR_DEFAULT, ILD_NORMAL | SRCCOPY);
    images->SetBkColor(previous);
    return info.rcImage.right - info.rcImage.left;
}

// Tool tips.

INT_PTR CCellListCtrl::OnToolHitTest(CPoint point, TTTOOLINFOW* info) const {
    LVHITTESTINFO hit{};
    hit.pt = point;
    SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    if (hit.iItem < 0 || !(hit.flags & LVHT_ONITEMLABEL))
        return -1;
    const INT_PTR id = hit.iItem * 1000 + hit.iSubItem + 1;
    if (info) {
        info->hwnd = m_hWnd;
        info->uId = static_cast<UINT_PTR>(id);
        info->lpszText = LPSTR_TEXTCALLBACKW;
        GetClientRect(&info->rect);
    }
    return id;
}

BOOL CCellListCtrl::OnToolTipText(UINT, NMHDR* header, LRESULT* result) {
    if (header->idFrom == 0)
        return TRUE;
    *result = 0;
    CPoint point(static_cast<LPARAM>(GetMessagePos()));
    ScreenToClient(&point);
    LVHITTESTINFO hit{};
    hit.pt = point;
    SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    if (hit.iItem < 0 || !(hit.flags & LVHT_ONITEMLABEL))
        return FALSE;
    const CxItemData* const cell = cellOf(hit.iItem, hit.iSubItem);
    if (cell && !cell->toolTip.IsEmpty()) {
        if (header->code == TTN_NEEDTEXTW) {
            auto* const text = reinterpret_cast<NMTTDISPINFOW*>(header);
            ListCells::copyTip(cell->toolTip, text->szText, 80, true);
            text->lpszText = text->szText;
        } else {
            auto* const text = reinterpret_cast<NMTTDISPINFOA*>(header);
            ListCells::copyTip(cell->toolTip, text->szText, 80, false);
            text->lpszText = text->szText;
        }
    }
    return FALSE;
}

void CCellListCtrl::relayToolTip(const MSG& message) {
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    const INT_PTR id = OnToolHitTest(CPoint(message.lParam), &info);
    m_toolTip.relay(*this, message, id, info);
}

void CCellListCtrl::OnMouseMove(UINT, CPoint) {
    if (const MSG* const current = GetCurrentMessage())
        relayToolTip(*current);
    Default();
}
