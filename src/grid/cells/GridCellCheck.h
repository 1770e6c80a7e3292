#pragma once
// A cell with a check box before its text; a click in the box of an editable cell toggles it.

#include "grid/cells/GridCell.h"

class CGridCellCheck : public CGridCell {
    DECLARE_DYNCREATE(CGridCellCheck)

    CGridCellCheck() = default;
    ~CGridCellCheck() override = default;

    /// Answers the previous state.
    BOOL SetCheck(BOOL checked = TRUE);
    BOOL GetCheck() const { return m_bChecked; }
    CRect GetCheckBoxRect() const;

    BOOL Draw(CDC* dc, int row, int column, CRect rect, BOOL eraseBackground = TRUE) override;
    BOOL GetTextRect(LPRECT rect) override;
    CSize GetCellExtent(CDC* dc) override;
    void OnClick(CPoint point) override;

private:
    BOOL m_bChecked = FALSE;
    CRect m_Rect;
};
