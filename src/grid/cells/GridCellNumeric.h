#pragma once
// A cell whose editor takes digits only.

#include "grid/cells/GridCell.h"

class CGridCellNumeric : public CGridCell {
    DECLARE_DYNCREATE(CGridCellNumeric)

    ~CGridCellNumeric() override = default;

    /// A second call while the editor is open is ignored.
    BOOL Edit(int row, int column, CRect rect, CPoint point, UINT id, UINT firstCharacter) override;
    void EndEdit() override;
};
