/*
 * Holds the content and look of single cells and starts and ends their editing. A format, margin
 * or font that a cell has not set itself is fetched from the default cell, so a change there shows
 * in every cell that has none of its own. CGridDefaultCell ends that chain with real values,
 * measuring its margin and size from its font. Edit opens an editor and OnEndEdit clears the
 * editing state again.
 */
#include "grid/cells/GridCell.h"

#include "grid/GridCtrl.h"
#include "grid/GridDrawing.h"
#include "grid/editors/InPlaceEdit.h"

IMPLEMENT_DYNCREATE(CGridCell, CGridCellBase)
IMPLEMENT_DYNAMIC(CGridDefaultCell, CGridCell)
IMPLEMENT_DYNCREATE(CCustomGridCell, CGridCell)

CGridCell::CGridCell() {
    CGridCell::Reset();
}

CGridCell::CGridCell(const CGridCell& other) : CGridCellBase(other) {
    // Reset puts the fields back to their unset values, so the assignment has to come after it.
    CGridCell::Reset();
    CGridCellBase::operator=(other);
}

CGridCell::~CGridCell() {
    delete m_plfFont;
}

CGridCell& CGridCell::operator=(const CGridCell& other) {
    if (this == &other)
        return *this;
    // No field is copied at this level, least of all the m_plfFont pointer: two cells holding the
    // same LOGFONT would both delete it.
    CGridCellBase::operator=(other);
    return *this;
}

void CGridCell::Reset() {
    CGridCellBase::Reset();
    m_strText.Empty();
    m_lParam = 0;
    m_nImage = -1;
    // All bits set marks a format or margin as unset, which sends the getters to the default cell.
    m_nFormat = 0xFFFFFFFF;
    m_crFgClr = CLR_DEFAULT;
    m_crBkClr = CLR_DEFAULT;
    delete std::exchange(m_plfFont, nullptr);
    m_nMargin = 0xFFFFFFFF;
    m_bEditing = FALSE;
    m_pGrid = nullptr;
    m_pEditWnd = nullptr;
}

void CGridCell::SetFont(const LOGFONT* font) {
    if (!font) {
        // Without a font of its own the cell follows the default cell's again.
        delete std::exchange(m_plfFont, nullptr);
        return;
    }
    if (!m_plfFont)
        m_plfFont = new LOGFONT;
    *m_plfFont = *font;
}

DWORD CGridCell::GetFormat() const {
    if (m_nFormat != 0xFFFFFFFF)
        return m_nFormat;
    const CGridCellBase* defaultCell = GetDefaultCell();
    return defaultCell ? defaultCell->GetFormat() : 0;
}

UINT CGridCell::GetMargin() const {
    if (m_nMargin != 0xFFFFFFFF)
        return m_nMargin;
    const CGridCellBase* defaultCell = GetDefaultCell();
    return defaultCell ? defaultCell->GetMargin() : 0;
}

LOGFONT* CGridCell::GetFont() const {
    // The cell keeps ownership; the pointer dies with the next Reset or SetFont(nullptr).
    if (m_plfFont)
        return m_plfFont;
    const CGridCellBase* defaultCell = GetDefaultCell();
    return defaultCell ? defaultCell->GetFont() : nullptr;
}

CFont* CGridCell::GetFontObject() const {
    if (!m_plfFont) {
        const CGridCellBase* defaultCell = GetDefaultCell();
        return defaultCell ? defaultCell->GetFontObject() : nullptr;
    }
    // One font object serves every cell with a font of its own; it is made anew for each request.
    static CFont shared;
    // A font returned earlier, even for another cell, ends here, so callers must be done with it
    // before they ask again.
    shared.DeleteObject();
    shared.CreateFontIndirect(m_plfFont);
    return &shared;
}

BOOL CGridCell::Edit(int row, int column, CRect rect, CPoint, UINT id, UINT firstCharacter) {
    if (m_bEditing) {
        if (m_pEditWnd && m_pEditWnd->GetSafeHwnd())
            m_pEditWnd->SendMessage(WM_CHAR, firstCharacter, 0);
        return TRUE;
    }
    const DWORD format = GetFormat();
    // DT_LEFT is 0 and cannot be tested, so left is what remains; DT_CENTER | DT_VCENTER gives
    // ES_CENTER.
    const DWORD style = (format & DT_RIGHT) ? ES_RIGHT : (format & DT_CENTER) ? ES_CENTER : ES_LEFT;
    beginEditing(nullptr);
    return keepEditor(new CInPlaceEdit(m_pGrid, rect, style, id, row, column, GetText(), firstCharacter));
}

BOOL CGridCell::keepEditor(CWnd* editor) {
    if (editor && editor->GetSafeHwnd()) {
        m_pEditWnd = editor;
        return TRUE;
    }
    // An editor without a window is deleted here, so callers must not use the pointer after FALSE.
    delete editor;
    OnEndEdit();
    return FALSE;
}

void CGridCell::EndEdit() {
    if (auto* editor = dynamicDowncast<CInPlaceEdit>(m_pEditWnd))
        editor->EndEdit();
}

void CGridCell::OnEndEdit() {
    m_bEditing = FALSE;
    m_pEditWnd = nullptr;
}

CGridDefaultCell::CGridDefaultCell() {
    m_nFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth); // readable on every version
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0))
        CGridDefaultCell::SetFont(&metrics.lfMessageFont);
}

CGridDefaultCell::~CGridDefaultCell() {
    m_Font.DeleteObject();
}

void CGridDefaultCell::SetFont(const LOGFONT* font) {
    // A null font is ignored, because other cells fall back on this one.
    if (!font)
        return;
    m_Font.DeleteObject();
    m_Font.CreateFontIndirect(font);
    CGridCell::SetFont(font);

    const CClientDC screen(nullptr);
    if (!screen.GetSafeHdc()) {
        m_nMargin = 3;
        m_Size = CSize(40, 16);
        return;
    }
    const SelectedObject selected(screen, m_Font);
    SIZE blank{}, sample{};
    GetTextExtentPoint32W(screen.GetSafeHdc(), L" ", 1, &blank);
    GetTextExtentPoint32W(screen.GetSafeHdc(), L" XXXXXXXXXXXX ", 14, &sample);
    m_nMargin = blank.cx;
    // Multiplying first keeps the half: a text height of 15 gives 45 / 2 = 22, whereas 3 / 2 alone
    // would be 1.
    m_Size = CSize(sample.cx, sample.cy * 3 / 2);
}

CFont* CGridDefaultCell::GetFontObject() const {
    // Unlike the shared font of CGridCell, this one lasts until the next SetFont.
    return const_cast<CFont*>(&m_Font);
}

CCustomGridCell& CCustomGridCell::operator=(const CCustomGridCell& other) {
    CGridCell::operator=(other);
    m_szTipText = other.m_szTipText;
    m_nTooltipDelay = other.m_nTooltipDelay;
    m_nTooltipDisplayPeriod = other.m_nTooltipDisplayPeriod;
    return *this;
}
