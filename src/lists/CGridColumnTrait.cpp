#include "lists/CGridColumnTrait.h"

#include "dialogs/controls/CIconComboxBitmapHelper.h"
#include "lists/CListGridCtrl.h"
#include "lists/InPlaceEditors.h"

namespace {

constexpr int EditLeftMargin = 4;
constexpr int DropDownCellHeights = 10;
constexpr int MostDropDownRows = 9;
constexpr int IconComboFirstId = 2000;
constexpr int IconComboRows = 2;
/// Half the side of the check box drawn in a cell.
constexpr int CheckboxHalf = 5;

CRect dropDownRect(CListGridCtrl& owner, int row, int col) {
    CRect rect;
    owner.GetCellRect(row, col, LVIR_LABEL, rect);
    rect.bottom = rect.top + DropDownCellHeights * rect.Height();
    rect.top -= GetSystemMetrics(SM_CXEDGE);
    return rect;
}

constexpr DWORD DropDownStyle =
    WS_CHILD | WS_VSCROLL | WS_HSCROLL | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL | CBS_NOINTEGRALHEIGHT;

} // namespace

// The base.

CGridColumnTrait::CGridColumnTrait() = default;
CGridColumnTrait::CGridColumnTrait(const CGridColumnTrait& other) = default;
CGridColumnTrait& CGridColumnTrait::operator=(const CGridColumnTrait& other) = default;

CGridColumnTrait::~CGridColumnTrait() {
    m_pVisitor = nullptr;
    m_VisitorId = -1;
    m_ColumnState.m_Properties.clear();
}

void CGridColumnTrait::OnCustomDraw(CListGridCtrl&, NMLVCUSTOMDRAW*, LRESULT*) {}

CWnd* CGridColumnTrait::OnEditBegin(CListGridCtrl&, int row, int col) {
    visitBegin(row, col);
    return nullptr;
}

void CGridColumnTrait::OnEditEnd(CListGridCtrl&, int row, int col) {
    visitEnd(row, col);
}

bool CGridColumnTrait::EditBySingleClick() {
    return false;
}

void CGridColumnTrait::SetMetaFlag(DWORD mask, bool enable) {
    if (enable)
        m_ColumnState.m_MetaFlags |= mask;
    else
        m_ColumnState.m_MetaFlags &= ~mask;
}

void CGridColumnTrait::setVisitor(CGridColumnTraitVisitor* visitor, int id) {
    m_pVisitor = visitor;
    m_VisitorId = id;
}

void CGridColumnTrait::OnGetCellColor(int row, int col, COLORREF& text, COLORREF& back) {
    if (m_pVisitor)
        m_pVisitor->VisitCellColor(m_VisitorId, row, col, text, back);
}

void CGridColumnTrait::visitBegin(int row, int col) {
    if (m_pVisitor)
        m_pVisitor->VisitEditBegin(row, col);
}

void CGridColumnTrait::visitEnd(int row, int col) {
    if (m_pVisitor)
        m_pVisitor->VisitEditEnd(row, col);
}

// Text.

CGridColumnTraitText& CGridColumnTraitText::operator=(const CGridColumnTraitText& other) {
    CGridColumnTrait::operator=(other);
    return *this;
}

void CGridColumnTraitText::OnCustomDraw(CListGridCtrl& owner, NMLVCUSTOMDRAW* draw, LRESULT* result) {
    const int row = static_cast<int>(draw->nmcd.dwItemSpec), col = draw->iSubItem;
    if (draw->nmcd.dwDrawStage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
        if (owner.GetFocusCell() == col && owner.GetFocusRow() == row && (draw->nmcd.uItemState & CDIS_SELECTED))
            draw->nmcd.uItemState &= ~CDIS_SELECTED;
        if (owner.GetCellCustomColor(row, col, draw->clrText, draw->clrTextBk))
            *result |= CDRF_NEWFONT;
        LOGFONTW font{};
        if (owner.GetCellCustomFont(row, col, font)) {
            m_cellFont = CreateFontIndirectW(&font);
            m_pOldFont = ::SelectObject(draw->nmcd.hdc, m_cellFont);
            *result |= CDRF_NEWFONT | CDRF_NOTIFYPOSTPAINT;
        }
    } else if (draw->nmcd.dwDrawStage == (CDDS_ITEMPOSTPAINT | CDDS_SUBITEM) && m_pOldFont) {
        ::SelectObject(draw->nmcd.hdc, m_pOldFont);
        DeleteObject(m_cellFont);
        m_pOldFont = nullptr;
        m_cellFont = nullptr;
    }
}

// Edit box.

CGridColumnTraitEdit& CGridColumnTraitEdit::operator=(const CGridColumnTraitEdit& other) {
    if (this == &other)
        return *this;
    CGridColumnTraitText::operator=(other);
    return *this;
}

CWnd* CGridColumnTraitEdit::OnEditBegin(CListGridCtrl& owner, int row, int col) {
    visitBegin(row, col);
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    if (CHeaderCtrl* const header = owner.GetHeaderCtrl())
        header->GetItem(col, &item);
    DWORD style = WS_CHILD | WS_BORDER | ES_NOHIDESEL | ES_AUTOHSCROLL;
    style |= (item.fmt & HDF_CENTER) ? ES_CENTER : (item.fmt & HDF_RIGHT) ? ES_RIGHT : ES_LEFT;
    CRect rect;
    owner.GetCellRect(row, col, LVIR_LABEL, rect);
    auto* const edit = new CInPlaceEditBox(row, col);
    if (!edit->CreateEx(0, L"EDIT", L"", style, rect, &owner, 0)) {
        delete edit;
        return nullptr;
    }
    edit->SetFont(owner.GetFont(), true);
    CRect format;
    edit->SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const int top = rect.top + (rect.Height() - format.Height() - 2 * GetSystemMetrics(SM_CXEDGE));
    edit->MoveWindow(rect.left, top, rect.Width(), rect.bottom - top, false);
    edit->SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(col == 0 ? 0 : EditLeftMargin, 0));
    const CString text = owner.GetItemText(row, col);
    edit->SetWindowText(text);
    edit->m_InitialText = text;
    edit->SetSel(0, -1);
    edit->SendMessage(EM_SCROLLCARET);
    m_pEdit = edit;
    return edit;
}

void CGridColumnTraitEdit::OnEditEnd(CListGridCtrl&, int row, int col) {
    visitEnd(row, col);
    m_pEdit = nullptr;
}

// Drop-down list.

CGridColumnTraitCombo::CGridColumnTraitCombo(const CGridColumnTraitCombo& other)
    : CGridColumnTraitText(other), m_ComboItems(other.m_ComboItems) {}

CGridColumnTraitCombo& CGridColumnTraitCombo::operator=(const CGridColumnTraitCombo& other) {
    if (this == &other)
        return *this;
    CGridColumnTraitText::operator=(other);
    m_ComboItems = other.m_ComboItems;
    m_pComboBox = nullptr;
    return *this;
}

CGridColumnTraitCombo::~CGridColumnTraitCombo() {
    m_ComboItems.clear();
}

void CGridColumnTraitCombo::AddItems(const std::vector<CString>& texts) {
    for (size_t i = 0; i < texts.size(); ++i)
        AddItem(static_cast<int>(i), texts[i]);
}

void CGridColumnTraitCombo::AddItem(int id, const CString& text) {
    m_ComboItems.emplace_back(id, text);
}

void CGridColumnTraitCombo::LoadList(const Items& items, int selection) {
    if (!m_pComboBox)
        return;
    for (const auto& [id, text] : items) {
        const int index = m_pComboBox->AddString(text);
        m_pComboBox->SetItemData(index, static_cast<DWORD_PTR>(id));
    }
    if (selection != -1)
        m_pComboBox->SetCurSel(selection);
}

CWnd* CGridColumnTraitCombo::OnEditBegin(CListGridCtrl& owner, int row, int col) {
    visitBegin(row, col);
    CRect cell;
    owner.GetCellRect(row, col, LVIR_LABEL, cell);
    const CRect rect = dropDownRect(owner, row, col);
    auto* const combo = new CInPlaceComboList(row, col);
    if (!combo->Create(DropDownStyle, rect, &owner, 0)) {
        delete combo;
        return nullptr;
    }
    combo->SetFont(owner.GetFont(), false);
    const CString text = owner.GetItemText(row, col);
    combo->m_InitialText = text;
    m_pComboBox = combo;
    if (m_ComboItems.empty()) {
        combo->SetWindowText(text);
    } else {
        LoadList(m_ComboItems, -1);
        const int found = combo->FindStringExact(-1, text);
        if (found >= 0)
            combo->SetCurSel(found);
        else
            combo->SetWindowText(text);
    }
    const int rows = std::min(combo->GetCount() + 1, MostDropDownRows);
    combo->SetWindowPos(HWND{}, 0, 0, cell.Width(), (rows + 1) * cell.Height(),
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return combo;
}

void CGridColumnTraitCombo::OnEditEnd(CListGridCtrl&, int row, int col) {
    visitEnd(row, col);
    m_pComboBox = nullptr;
}

// Image drop-down list.

CGridColumnTraitIconCombo::CGridColumnTraitIconCombo(const CGridColumnTraitIconCombo& other)
    : CGridColumnTraitText(other), m_pBitmapData(other.m_pBitmapData) {}

CGridColumnTraitIconCombo& CGridColumnTraitIconCombo::operator=(const CGridColumnTraitIconCombo& other) {
    if (this == &other)
        return *this;
    CGridColumnTraitText::operator=(other);
    m_pBitmapData = other.m_pBitmapData;
    m_pComboBox = nullptr;
    return *this;
}

CGridColumnTraitIconCombo::~CGridColumnTraitIconCombo() = default;

void CGridColumnTraitIconCombo::SetTextAndBitmapData(CIconComboxBitmapHelper* data) {
    // The set already held is kept as it is: taking it over a second time would free it under its own owner.
    if (data && data != m_pBitmapData.get())
        m_pBitmapData.reset(data);
}

void CGridColumnTraitIconCombo::LoadList(const CIconComboxBitmapHelper& data, int reset) {
    if (m_pComboBox)
        data.putDataTo(*m_pComboBox, 0, reset != 0);
}

CWnd* CGridColumnTraitIconCombo::OnEditBegin(CListGridCtrl& owner, int row, int col) {
    visitBegin(row, col);
    const CRect rect = dropDownRect(owner, row, col);
    auto* const combo = new CInPlaceIconComboList(row, col);
    if (!combo->Create(DropDownStyle, rect, &owner, static_cast<UINT>(IconComboFirstId + row))) {
        delete combo;
        return nullptr;
    }
    combo->setIconComboboxDisplayStyle(IconComboxImageAndText);
    combo->SetFont(owner.GetFont(), true);
    const CString text = owner.GetItemText(row, col);
    combo->m_InitialText = text;
    m_pComboBox = combo;
    if (m_pBitmapData && m_pBitmapData->getSize() > 0) {
        LoadList(*m_pBitmapData, 1);
        const int found = combo->FindStringExact(-1, text);
        if (found >= 0)
            combo->SetCurSel(found);
        else {
            combo->SetCurSel(-1);
            combo->SetWindowText(text);
        }
    } else {
        combo->SetWindowText(text);
    }
    combo->AdjustDropdownHeight(IconComboRows);
    return combo;
}

void CGridColumnTraitIconCombo::OnEditEnd(CListGridCtrl&, int row, int col) {
    visitEnd(row, col);
    m_pComboBox = nullptr;
}

// Check box.

CGridColumnTraitCheckbox& CGridColumnTraitCheckbox::operator=(const CGridColumnTraitCheckbox& other) {
    CGridColumnTrait::operator=(other);
    return *this;
}

void CGridColumnTraitCheckbox::calculateCheckboxPoints(const CRect& cell, POINT corners[4]) const {
    const int cx = (cell.left + cell.right) / 2, cy = (cell.top + cell.bottom) / 2;
    corners[0] = {cx - CheckboxHalf, cy - CheckboxHalf};
    corners[1] = {cx - CheckboxHalf, cy + CheckboxHalf};
    corners[2] = {cx + CheckboxHalf, cy + CheckboxHalf};
    corners[3] = {cx + CheckboxHalf, cy - CheckboxHalf};
}

void CGridColumnTraitCheckbox::drawCheckboxBoundary(CDC& dc, const POINT corners[4]) const {
    dc.MoveTo(corners[0]);
    for (int i = 1; i <= 4; ++i)
        dc.LineTo(corners[i % 4]);
}

void CGridColumnTraitCheckbox::drawCheckboxCross(CDC& dc, const POINT corners[4]) const {
    dc.MoveTo(corners[0]);
    dc.LineTo(corners[2]);
    dc.MoveTo(corners[1]);
    dc.LineTo(corners[3]);
}

void CGridColumnTraitCheckbox::OnCustomDraw(CListGridCtrl& owner, NMLVCUSTOMDRAW* draw, LRESULT* result) {
    if (draw->nmcd.dwDrawStage != (CDDS_ITEMPREPAINT | CDDS_SUBITEM))
        return;
    const int row = static_cast<int>(draw->nmcd.dwItemSpec), col = draw->iSubItem;
    if (owner.GetCellCustomColor(row, col, draw->clrText, draw->clrTextBk))
        *result |= CDRF_NEWFONT;
    CRect cell;
    owner.GetCellRect(row, col, LVIR_LABEL, cell);
    POINT corners[4];
    calculateCheckboxPoints(cell, corners);
    if (m_ColumnState.m_Visible) {
        CDC& dc = *CDC::FromHandle(draw->nmcd.hdc);
        CPen pen(PS_SOLID, 1, draw->clrText);
        const SelectedObject selected(dc, pen);
        drawCheckboxBoundary(dc, corners);
        if (owner.GetItemText(row, col) == CString(L"True"))
            drawCheckboxCross(dc, corners);
    }
    *result |= CDRF_SKIPDEFAULT;
}

CWnd* CGridColumnTraitCheckbox::OnEditBegin(CListGridCtrl& owner, int row, int col) {
    visitBegin(row, col);
    const bool wasFalse = owner.GetItemText(row, col) == CString(L"False");
    owner.SetItemText(row, col, wasFalse ? L"True" : L"False");
    return nullptr;
}
