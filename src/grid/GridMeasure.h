#pragma once
// One pass of measuring a grid's cells: one device context of the grid window for the whole pass, a font selected
// only when it changes, and each text measured once in each of the grid's own fonts.

#include "platform/gdi/CDC.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class CGridCtrl;

class GridMeasure {
public:
    /// Takes a device context of the grid window and makes it the grid's measuring context until the end of the
    /// scope, unless the grid already has one. Without a device context, `context()` is null and nothing is set.
    explicit GridMeasure(CGridCtrl& grid);
    ~GridMeasure();
    GridMeasure(const GridMeasure&) = delete;
    GridMeasure& operator=(const GridMeasure&) = delete;

    /// The context of the pass (this one's or the one already running); null when none could be had. A cell class
    /// that selects a font of its own on it gives the previous one back before it returns, as `SelectedObject` does:
    /// the pass remembers which font it selected rather than asking the context, which costs as much as measuring.
    CDC* context() const { return m_context; }
    /// The pass that the grid is in, or null.
    static GridMeasure* of(const CGridCtrl* grid);
    /// The context's font from before the pass, in which a cell without a font measures.
    HFONT ownFont() const { return m_outer ? m_outer->ownFont() : m_ownFont; }
    /// Whether the font is one of the grid's default cells', which outlive every pass.
    bool lasting(const CFont* font) const;

    /// The extent of `text` in `font` (null: the context's own font), as GetTextExtentPoint32W gives it. A text
    /// measured before in a font that outlives the pass is not measured again while the pass still has it; after
    /// measuring in any other font the context gets its own font back, so that the font may be deleted.
    SIZE extent(HFONT font, bool lasting, std::wstring_view text);

private:
    // The texts measured last in one font: a text finds its one slot by its hash. A table small enough to stay in
    // the processor's cache costs less to ask than measuring again, also when every text of a grid differs.
    struct Slot {
        SIZE size;
        uint32_t length = UINT32_MAX;
        wchar_t text[24];
    };
    struct Known {
        HFONT font;
        std::vector<Slot> slots;
    };
    static constexpr size_t SlotCount = 2048;

    void select(HFONT font);
    Known& knownIn(HFONT font);

    CGridCtrl& m_grid;
    GridMeasure* m_outer;
    std::unique_ptr<CClientDC> m_dc;
    CDC* m_context = nullptr;
    HFONT m_ownFont = nullptr;  // the context's font before the pass
    HFONT m_selected = nullptr; // the font that the pass put into the context last
    std::vector<Known> m_known;
};
