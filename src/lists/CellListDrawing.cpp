// How the cell list draws its cells (text, check boxes, buttons, combo cells with their drop button, images) and
// shows their tool tips.

#include "lists/CCellListCtrl.h"
#include "lists/ListCellMessages.h"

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
    return ListCells::describeTool(*this, info, hit.iItem * 1000 + hit.iSubItem + 1);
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
