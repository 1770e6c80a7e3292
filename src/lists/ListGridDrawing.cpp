// What the list-grid shows: its custom drawing, the texts it is asked for, and its tool tips.

#include "lists/CListGridCtrl.h"

#include "lists/ListCellMessages.h"

#include <algorithm>

namespace {

constexpr int TipCapacity = 80;

} // namespace

// Drawing.

bool CListGridCtrl::SetRowBackgroundColor(CDC* dc, const CRect& rect, int row) {
    if (!dc)
        return false;
    CRect inner = rect;
    inner.DeflateRect(1, 1);
    const bool selected = row != -1 && IsRowSelected(row);
    dc->FillSolidRect(&inner, GetSysColor(selected ? COLOR_GRADIENTACTIVECAPTION : COLOR_WINDOW));
    return true;
}

void CListGridCtrl::OnCustomDraw(NMHDR* header, LRESULT* result) {
    auto* const draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    *result = CDRF_DODEFAULT;
    const DWORD stage = draw->nmcd.dwDrawStage;
    const int row = static_cast<int>(draw->nmcd.dwItemSpec);
    CDC* const dc = CDC::FromHandle(draw->nmcd.hdc);
    if (stage & CDDS_SUBITEM) {
        CGridColumnTrait* const trait = GetTrait(row, draw->iSubItem);
        if (!trait)
            return;
        if (!trait->GetColumnState().m_Visible) {
            *result = CDRF_SKIPDEFAULT;
            return;
        }
        // The system's list view may leave the selected state out of a cell's stage; the row's own state gives it
        // back, so that a selected row is drawn selected and its focused cell, by the trait, not.
        if ((stage & CDDS_ITEMPREPAINT) == CDDS_ITEMPREPAINT && IsRowSelected(row) &&
            (draw->iSubItem == 0 || (GetExtendedStyle() & LVS_EX_FULLROWSELECT)))
            draw->nmcd.uItemState |= CDIS_SELECTED;
        trait->OnCustomDraw(*this, draw, result);
        OnTraitCustomDraw(trait, draw, result);
        return;
    }
    const bool grid = (GetExtendedStyle() & LVS_EX_GRIDLINES) != 0;
    switch (stage) {
    case CDDS_PREPAINT:
        *result |= CDRF_NOTIFYITEMDRAW;
        SetRowBackgroundColor(dc, CRect(draw->nmcd.rc), -1);
        break;
    case CDDS_ITEMPREPAINT: {
        CRect rect;
        if (GetItemRect(row, &rect, LVIR_SELECTBOUNDS))
            SetRowBackgroundColor(dc, rect, row);
        if ((draw->nmcd.uItemState & CDIS_FOCUS) && row == GetFocusRow() && (m_FocusCell != -1 || grid))
            draw->nmcd.uItemState &= ~CDIS_FOCUS;
        *result |= CDRF_NOTIFYPOSTPAINT | CDRF_NOTIFYSUBITEMDRAW;
        break;
    }
    case CDDS_ITEMPOSTPAINT:
        if (row != GetFocusRow())
            break;
        if (m_FocusCell != -1) {
            CRect rect;
            if (GetCellRect(row, m_FocusCell, LVIR_BOUNDS, rect)) {
                if (grid) {
                    rect.bottom -= GetSystemMetrics(SM_CXBORDER);
                    if (m_FocusCell != GetFirstVisibleColumn())
                        rect.left += GetSystemMetrics(SM_CXBORDER);
                }
                dc->DrawFocusRect(&rect);
            }
        } else if (grid) {
            CRect rect;
            if (GetItemRect(row, &rect, LVIR_BOUNDS)) {
                rect.bottom -= GetSystemMetrics(SM_CXBORDER);
                dc->DrawFocusRect(&rect);
            }
        }
        break;
    default: break;
    }
}

void CListGridCtrl::OnTraitCustomDraw(CGridColumnTrait*, NMLVCUSTOMDRAW*, LRESULT*) {}

bool CListGridCtrl::GetCellCustomColor(int row, int col, COLORREF& text, COLORREF& back) {
    std::vector<CellTrait>* const traits = cellTraitsOf(row);
    if (!traits || col < 0 || col >= static_cast<int>(traits->size()) || !(*traits)[static_cast<size_t>(col)].trait)
        return false;
    (*traits)[static_cast<size_t>(col)].trait->OnGetCellColor(row, col, text, back);
    return true;
}

bool CListGridCtrl::GetCellCustomFont(int, int, LOGFONTW&) {
    return false;
}
bool CListGridCtrl::GetCellImage(int, int, int) {
    return false;
}
bool CListGridCtrl::GetCellText(int, int, CString&) {
    return false;
}
bool CListGridCtrl::ShowToolTipText(CPoint) const {
    return true;
}

bool CListGridCtrl::GetCellTooltip(int row, int col, CString& text) {
    if (row == -1 || col == -1)
        return false;
    text = GetItemText(row, col);
    return true;
}

BOOL CListGridCtrl::OnGetDispInfo(NMHDR* header, LRESULT*) {
    auto* const info = reinterpret_cast<NMLVDISPINFOW*>(header);
    const int row = info->item.iItem, col = info->item.iSubItem;
    if (!IsValidCell(row, col))
        return FALSE;
    CString text;
    if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0 && GetCellText(row, col, text))
        ListCells::copyTip(text, info->item.pszText, info->item.cchTextMax, true);
    if (info->item.mask & LVIF_IMAGE)
        info->item.iImage = GetCellImage(row, col, -1) ? I_IMAGECALLBACK : I_IMAGENONE;
    return FALSE;
}

// Tool tips.

INT_PTR CListGridCtrl::OnToolHitTest(CPoint, TTTOOLINFOW* info) const {
    CPoint point(static_cast<LPARAM>(GetMessagePos()));
    ScreenToClient(&point);
    if (!ShowToolTipText(point))
        return -1;
    int row = -1, col = -1;
    CellHitTest(point, row, col);
    return ListCells::describeTool(*this, info, row * 1000 + col);
}

BOOL CListGridCtrl::OnToolNeedText(UINT, NMHDR* header, LRESULT* result) {
    CPoint point(static_cast<LPARAM>(GetMessagePos()));
    ScreenToClient(&point);
    int row = -1, col = -1;
    CellHitTest(point, row, col);
    CString text;
    if (!GetCellTooltip(row, col, text) || text.IsEmpty())
        return FALSE;
    if (header->code == TTN_NEEDTEXTW) {
        auto* const tip = reinterpret_cast<NMTTDISPINFOW*>(header);
        ListCells::copyTip(text, tip->szText, TipCapacity, true);
        tip->lpszText = tip->szText;
    } else {
        auto* const tip = reinterpret_cast<NMTTDISPINFOA*>(header);
        ListCells::copyTip(text, tip->szText, TipCapacity, false);
        tip->lpszText = tip->szText;
    }
    *result = 0;
    return TRUE;
}

void CListGridCtrl::OnMouseMove(UINT, CPoint) {
    if (const MSG* const current = GetCurrentMessage()) {
        TTTOOLINFOW info{};
        info.cbSize = sizeof info;
        const INT_PTR id = OnToolHitTest(CPoint(), &info);
        m_toolTip.relay(*this, *current, id, info);
    }
    Default();
}
