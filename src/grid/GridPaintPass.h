#pragma once
// One pass of painting a grid's cells into one device context. Each cell drawn on its own puts the context back as
// it found it; in the pass the context keeps what the cells set, and a font is selected only when it changes. A
// cell without a font draws in the context's own font, as it would on its own, and the pass gives the context its
// font, text colour and background mode back at the end.

#include "grid/GridCtrl.h"

#include <utility>

class GridPaintPass {
public:
    GridPaintPass(CGridCtrl& grid, HDC dc)
        : m_grid(grid), m_outer(std::exchange(grid.m_pPaintPass, this)), m_dc(dc), m_mode(GetBkMode(dc)),
          m_text(GetTextColor(dc)), m_ownFont(static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT))) {}
    ~GridPaintPass() {
        selectFont(m_ownFont);
        ::SetTextColor(m_dc, m_text);
        SetBkMode(m_dc, m_mode);
        m_grid.m_pPaintPass = m_outer;
    }
    GridPaintPass(const GridPaintPass&) = delete;
    GridPaintPass& operator=(const GridPaintPass&) = delete;

    /// The pass that paints the grid into `dc`, or null.
    static GridPaintPass* of(const CGridCtrl* grid, HDC dc) {
        GridPaintPass* pass = grid ? grid->m_pPaintPass : nullptr;
        return pass && pass->m_dc == dc ? pass : nullptr;
    }

    /// Null selects the context's own font.
    void selectFont(HFONT font) {
        font = font ? font : m_ownFont;
        // Asked of the context: a cell class of the application may select a font of its own and leave it there.
        if (GetCurrentObject(m_dc, OBJ_FONT) != font)
            SelectObject(m_dc, font);
    }

private:
    CGridCtrl& m_grid;
    GridPaintPass* m_outer;
    HDC m_dc;
    int m_mode;
    COLORREF m_text;
    HFONT m_ownFont;
};
