// The application's view of cells: reading and writing their fields by row and column.

#include "grid/GridCtrl.h"

CString CGridCtrl::loadFormat(UINT id) {
    const wchar_t* text = nullptr;
    const int length = LoadStringW(AfxGetResourceHandle(), id, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? CString(text, length) : CString();
}

BOOL CGridCtrl::GetItem(GV_ITEM* item) {
    if (!item)
        return FALSE;
    CGridCellBase* cell = GetCell(item->row, item->col);
    if (!cell)
        return FALSE;
    if (item->mask & GVIF_TEXT)
        item->strText = cell->GetText();
    if (item->mask & GVIF_PARAM)
        item->lParam = cell->GetData();
    if (item->mask & GVIF_IMAGE)
        item->iImage = cell->GetImage();
    if (item->mask & GVIF_STATE)
        item->nState = cell->GetState();
    if (item->mask & GVIF_FORMAT)
        item->nFormat = cell->GetFormat();
    if (item->mask & GVIF_BKCLR)
        item->crBkClr = cell->GetBackClr();
    if (item->mask & GVIF_FGCLR)
        item->crFgClr = cell->GetTextClr();
    if (item->mask & GVIF_FONT) {
        if (const LOGFONT* font = cell->GetFont())
            item->lfFont = *font;
    }
    if (item->mask & GVIF_MARGIN)
        item->nMargin = cell->GetMargin();
    return TRUE;
}

BOOL CGridCtrl::SetItem(const GV_ITEM* item) {
    if (!item || m_bVirtualMode)
        return FALSE;
    CGridCellBase* cell = GetCell(item->row, item->col);
    if (!cell)
        return FALSE;
    SetModified(TRUE, item->row, item->col);
    if (item->mask & GVIF_TEXT)
        cell->SetText(item->strText);
    if (item->mask & GVIF_PARAM)
        cell->SetData(item->lParam);
    if (item->mask & GVIF_IMAGE)
        cell->SetImage(item->iImage);
    if (item->mask & GVIF_STATE)
        SetItemState(item->row, item->col, item->nState);
    if (item->mask & GVIF_FORMAT)
        cell->SetFormat(item->nFormat);
    if (item->mask & GVIF_BKCLR)
        cell->SetBackClr(item->crBkClr);
    if (item->mask & GVIF_FGCLR)
        cell->SetTextClr(item->crFgClr);
    if (item->mask & GVIF_FONT)
        cell->SetFont(&item->lfFont);
    if (item->mask & GVIF_MARGIN)
        cell->SetMargin(item->nMargin);
    return TRUE;
}

CString CGridCtrl::GetItemText(int row, int column) const {
    const CGridCellBase* cell = GetCell(row, column);
    return cell ? CString(cell->GetText()) : CString();
}

BOOL CGridCtrl::SetItemText(int row, int column, LPCTSTR text) {
    CGridCellBase* cell = m_bVirtualMode ? nullptr : GetCell(row, column);
    if (!cell)
        return FALSE;
    cell->SetText(text);
    SetModified(TRUE, row, column);
    return TRUE;
}

LPARAM CGridCtrl::GetItemData(int row, int column) const {
    const CGridCellBase* cell = GetCell(row, column);
    return cell ? cell->GetData() : 0;
}

BOOL CGridCtrl::SetItemData(int row, int column, LPARAM data) {
    CGridCellBase* cell = m_bVirtualMode ? nullptr : GetCell(row, column);
    if (!cell)
        return FALSE;
    cell->SetData(data);
    SetModified(TRUE, row, column);
    return TRUE;
}

int CGridCtrl::GetItemImage(int row, int column) const {
    const CGridCellBase* cell = GetCell(row, column);
    return cell ? cell->GetImage() : -1;
}

BOOL CGridCtrl::SetItemImage(int row, int column, int image) {
    CGridCellBase* cell = m_bVirtualMode ? nullptr : GetCell(row, column);
    if (!cell)
        return FALSE;
    cell->SetImage(image);
    SetModified(TRUE, row, column);
    return TRUE;
}

UINT CGridCtrl::GetItemState(int row, int column) const {
    const CGridCellBase* cell = GetCell(row, column);
    return cell ? cell->GetState() : 0;
}

BOOL CGridCtrl::SetItemState(int row, int column, UINT state) {
    const bool selected = IsCellSelected(row, column);
    if (selected && !(state & GVIS_SELECTED))
        m_SelectedCellMap.erase(selectionKey(row, column));
    else if (!selected && (state & GVIS_SELECTED))
        m_SelectedCellMap.emplace(selectionKey(row, column), CCellID(row, column));
    CGridCellBase* cell = m_bVirtualMode ? nullptr : GetCell(row, column);
    if (!cell)
        return FALSE;
    cell->SetState(state);
    return TRUE;
}

UINT CGridCtrl::GetItemFormat(int row, int column) const {
    const CGridCellBase* cell = GetCell(row, column);
    return cell ? cell->GetFormat() : 0;
}

BOOL CGridCtrl::SetItemFormat(int row, int column, UINT format) {
    CGridCellBase* cell = m_bVirtualMode ? nullptr : GetCell(row, column);
    if (!cell)
        return FALSE;
    cell->SetFormat(format);
    return TRUE;
}

const LOGFONT* CGridCtrl::GetItemFont(int row, int column) {
    if (const CGridCellBase* cell = GetCell(row, column))
        return cell->GetFont();
    return GetDefaultCell(row < m_nFixedRows, column < m_nFixedCols)->GetFont();
}

BOOL CGridCtrl::SetItemFont(int row, int column, const LOGFONT* font) {
    CGridCellBase* cell = m_bVirtualMode ? nullptr : GetCell(row, column);
    if (!cell)
        return FALSE;
    cell->SetFont(font);
    return TRUE;
}

COLORREF CGridCtrl::GetItemBkColour(int row, int column) const {
    const CGridCellBase* cell = GetCell(row, column);
    return cell ? cell->GetBackClr() : 0;
}

COLORREF CGridCtrl::GetItemFgColour(int row, int column) const {
    const CGridCellBase* cell = GetCell(row, column);
    return cell ? cell->GetTextClr() : 0;
}

BOOL CGridCtrl::SetItemBkColour(int row, int column, COLORREF colour) {
    CGridCellBase* cell = m_bVirtualMode ? nullptr : GetCell(row, column);
    if (!cell)
        return FALSE;
    cell->SetBackClr(colour);
    return TRUE;
}

BOOL CGridCtrl::SetItemFgColour(int row, int column, COLORREF colour) {
    CGridCellBase* cell = m_bVirtualMode ? nullptr : GetCell(row, column);
    if (!cell)
        return FALSE;
    cell->SetTextClr(colour);
    return TRUE;
}

void CGridCtrl::ClearCells(CCellRange range) {
    for (int row = range.GetMinRow(); row <= range.GetMaxRow(); ++row) {
        if (GetRowHeight(row) <= 0)
            continue;
        for (int column = range.GetMinCol(); column <= range.GetMaxCol(); ++column)
            if (GetColumnWidth(column) > 0)
                ValidateAndModifyCellContents(row, column, L"");
    }
    Refresh();
}
