#pragma once
// A cell with a drop-down button, edited with a combo box of offered texts.

#include "grid/cells/GridCell.h"
#include "platform/core/Collections.h"

class VY_API CGridCellCombo : public CGridCell {
    DECLARE_DYNCREATE(CGridCellCombo)

    CGridCellCombo();
    ~CGridCellCombo() override;

    void SetOptions(const CStringArray& options);
    /// CBS_DROPDOWN offers an edit part; CBS_DROPDOWNLIST only the list.
    void SetStyle(DWORD style) { m_dwStyle = style; }
    DWORD GetStyle() const { return m_dwStyle; }

    CWnd* GetEditWnd() const override;
    CSize GetCellExtent(CDC* dc) override;
    /// A second call while the editor is open is ignored.
    BOOL Edit(int row, int column, CRect rect, CPoint point, UINT id, UINT firstCharacter) override;
    void EndEdit() override;

protected:
    BOOL Draw(CDC* dc, int row, int column, CRect rect, BOOL eraseBackground = TRUE) override;

private:
    CStringArray m_Strings;
    DWORD m_dwStyle = CBS_DROPDOWN;
};
