#pragma once
// The record of one cell of a cell list.

#include "platform/core/Collections.h"

enum CellListKind : int { CellListText = 0, CellListCheckbox = 1, CellListCombo = 2, CellListButton = 3 };

struct CxItemData {
    BOOL editable = FALSE;
    BOOL enabled = TRUE;
    BOOL bold = FALSE;
    int image = -1;
    /// Drawn pressed at the next paint, which clears it.
    BOOL pressed = FALSE;
    /// The caller's entries of a combo cell; not copied, they must outlive the cell.
    CStringArray* comboStrings = nullptr;
    CString toolTip;
    int listHeight = 10;
    /// Check box: 1 checked, 0 unchecked, -1 drawn as text. Combo: the entry chosen when it was set.
    int checkOrSelection = 0;
    COLORREF textColour = GetSysColor(COLOR_WINDOWTEXT);
    COLORREF backColour = GetSysColor(COLOR_WINDOW);
    CellListKind kind = CellListText;
    /// In the first cell of a row: the row's item data of the application.
    ULONG_PTR userData = 0;
};
