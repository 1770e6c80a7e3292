#include "grid/GridMeasure.h"

#include "grid/GridCtrl.h"

#include <algorithm>

GridMeasure::GridMeasure(CGridCtrl& grid) : m_grid(grid), m_outer(grid.m_pMeasure) {
    if (m_outer) {
        m_context = m_outer->m_context;
        return;
    }
    if (!grid.GetSafeHwnd())
        return;
    m_dc = std::make_unique<CClientDC>(&grid);
    if (!m_dc->GetSafeHdc())
        return;
    m_context = m_dc.get();
    m_ownFont = m_selected = static_cast<HFONT>(GetCurrentObject(m_dc->GetSafeHdc(), OBJ_FONT));
    grid.m_pMeasure = this;
}

GridMeasure::~GridMeasure() {
    if (m_outer || !m_context)
        return;
    select(m_ownFont);
    m_grid.m_pMeasure = nullptr;
}

GridMeasure* GridMeasure::of(const CGridCtrl* grid) {
    return grid ? grid->m_pMeasure : nullptr;
}

bool GridMeasure::lasting(const CFont* font) const {
    for (BOOL fixedRow : {FALSE, TRUE})
        for (BOOL fixedColumn : {FALSE, TRUE})
            if (font == m_grid.GetDefaultCell(fixedRow, fixedColumn)->GetFontObject())
                return true;
    return false;
}

void GridMeasure::select(HFONT font) {
    // Cells select their fonts on this context only through the pass, so it knows which font the context holds.
    if (font && font != m_selected) {
        SelectObject(m_context->GetSafeHdc(), font);
        m_selected = font;
    }
}

GridMeasure::Known& GridMeasure::knownIn(HFONT font) {
    for (Known& known : m_known)
        if (known.font == font)
            return known;
    return m_known.emplace_back(Known{font, std::vector<Slot>(SlotCount)});
}

SIZE GridMeasure::extent(HFONT font, bool lasting, std::wstring_view text) {
    HDC dc = m_context->GetSafeHdc();
    SIZE size{};
    if (!lasting) {
        select(font);
        GetTextExtentPoint32W(dc, text.data(), int(text.size()), &size);
        select(m_ownFont);
        return size;
    }
    font = font ? font : m_ownFont;
    Slot* slot = nullptr;
    if (text.size() <= std::size(Slot{}.text)) {
        uint32_t hash = 2166136261u;
        for (const wchar_t letter : text)
            hash = (hash ^ letter) * 16777619u;
        slot = &knownIn(font).slots[(hash ^ (hash >> 16)) % SlotCount];
        if (slot->length == text.size() && std::equal(text.begin(), text.end(), slot->text))
            return slot->size;
    }
    select(font);
    GetTextExtentPoint32W(dc, text.data(), int(text.size()), &size);
    if (slot) {
        slot->size = size;
        slot->length = uint32_t(text.size());
        std::copy(text.begin(), text.end(), slot->text);
    }
    return size;
}
