#pragma once
// The values that address cells of a grid, the records through which cells are read and written, and the
// notifications that a grid sends to its owner.

#include "base/Export.h"
#include "platform/core/CString.h"

#include <algorithm>

/// A cell by row and column; (-1, -1) is no cell.
struct CCellID {
    int row = -1;
    int col = -1;

    CCellID() = default;
    CCellID(int row, int column) : row(row), col(column) {}
    bool IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const CCellID&) const = default;
};

/// A block of cells, all bounds inclusive; (-1, -1, -1, -1) is no range.
class CCellRange {
public:
    CCellRange(int minRow = -1, int minCol = -1, int maxRow = -1, int maxCol = -1)
        : m_nMinRow(minRow), m_nMinCol(minCol), m_nMaxRow(maxRow), m_nMaxCol(maxCol) {}

    void Set(int minRow = -1, int minCol = -1, int maxRow = -1, int maxCol = -1) {
        *this = CCellRange(minRow, minCol, maxRow, maxCol);
    }
    bool IsValid() const {
        return m_nMinRow >= 0 && m_nMinCol >= 0 && m_nMaxRow >= 0 && m_nMaxCol >= 0 && m_nMinRow <= m_nMaxRow &&
               m_nMinCol <= m_nMaxCol;
    }
    bool InRange(int row, int col) const {
        return m_nMinRow <= row && row <= m_nMaxRow && m_nMinCol <= col && col <= m_nMaxCol;
    }
    bool InRange(const CCellID& cell) const { return InRange(cell.row, cell.col); }
    CCellID GetTopLeft() const { return {m_nMinRow, m_nMinCol}; }
    /// Not validated: ranges that do not overlap give an invalid range.
    CCellRange Intersect(const CCellRange& other) const {
        return {std::max(m_nMinRow, other.m_nMinRow), std::max(m_nMinCol, other.m_nMinCol),
                std::min(m_nMaxRow, other.m_nMaxRow), std::min(m_nMaxCol, other.m_nMaxCol)};
    }

    int GetMinRow() const { return m_nMinRow; }
    int GetMinCol() const { return m_nMinCol; }
    int GetMaxRow() const { return m_nMaxRow; }
    int GetMaxCol() const { return m_nMaxCol; }
    void SetMinRow(int row) { m_nMinRow = row; }
    void SetMinCol(int col) { m_nMinCol = col; }
    void SetMaxRow(int row) { m_nMaxRow = row; }
    void SetMaxCol(int col) { m_nMaxCol = col; }
    int GetRowSpan() const { return m_nMaxRow - m_nMinRow + 1; }
    int GetColSpan() const { return m_nMaxCol - m_nMinCol + 1; }
    /// Computed for invalid ranges too.
    int Count() const { return GetRowSpan() * GetColSpan(); }
    bool operator==(const CCellRange&) const = default;

private:
    int m_nMinRow;
    int m_nMinCol;
    int m_nMaxRow;
    int m_nMaxCol;
};

/// The state bits that every cell holds.
enum GridCellState : DWORD {
    GVIS_FOCUSED = 0x01,
    GVIS_SELECTED = 0x02,
    GVIS_DROPHILITED = 0x04,
    GVIS_READONLY = 0x08,
    GVIS_FIXED = 0x10,
    GVIS_FIXEDROW = 0x20,
    GVIS_FIXEDCOL = 0x40,
    GVIS_MODIFIED = 0x80,
};

/// Which fields of a GV_ITEM are meant.
enum GridItemMask : UINT {
    GVIF_TEXT = 0x1,
    GVIF_IMAGE = 0x2,
    GVIF_PARAM = 0x4,
    GVIF_STATE = 0x8,
    GVIF_BKCLR = 0x10,
    GVIF_FGCLR = 0x20,
    GVIF_FORMAT = 0x40,
    GVIF_FONT = 0x80,
    GVIF_MARGIN = 0x100,
    GVIF_ALL = 0x1FF,
};

/// The codes of the grid's notifications; they share the values of the list view's of the same meaning.
enum GridNotification : int {
    GVN_CLICK = -2,
    GVN_DBLCLICK = -3,
    GVN_RCLICK = -5,
    GVN_SELCHANGING = -100,
    GVN_SELCHANGED = -101,
    GVN_BEGINDRAG = -109,
    GVN_ODCACHEHINT = -113,
    GVN_BEGINLABELEDIT = -175,
    GVN_ENDLABELEDIT = -176,
    GVN_GETDISPINFO = -177,
};

/// The item record of GetItem and SetItem and of the display request.
struct GV_ITEM {
    int row = 0;
    int col = 0;
    UINT mask = 0;
    UINT nState = 0;
    DWORD nFormat = 0;
    int iImage = -1;
    COLORREF crBkClr = CLR_DEFAULT;
    COLORREF crFgClr = CLR_DEFAULT;
    LPARAM lParam = 0;
    LOGFONTW lfFont{};
    UINT nMargin = 0;
    CString strText;
};

/// The display request of virtual mode, and the end-of-edit report of an in-place editor.
struct GV_DISPINFO {
    NMHDR hdr{};
    GV_ITEM item;
};

struct GridViewNotify {
    NMHDR hdr{};
    int iRow = -1;
    int iColumn = -1;
};

struct GridCacheHint {
    NMHDR hdr{};
    CCellRange range;
};

/// The control id of every in-place editor of a grid.
inline constexpr UINT IDC_INPLACE_CONTROL = 8;

/// What a press, a move or a release of the mouse is doing.
enum GridMouseMode : int {
    MOUSE_NOTHING = 0,
    MOUSE_SELECT_ALL = 1,
    MOUSE_SELECT_COL = 2,
    MOUSE_SELECT_ROW = 3,
    MOUSE_SELECT_CELLS = 4,
    MOUSE_OVER_ROW_DIVIDE = 6,
    MOUSE_SIZING_ROW = 7,
    MOUSE_OVER_COL_DIVIDE = 8,
    MOUSE_SIZING_COL = 9,
    MOUSE_PREPARE_EDIT = 10,
    MOUSE_PREPARE_DRAG = 11,
    MOUSE_DRAGGING = 12,
};

enum GridLineMode : int { GVL_NONE = 0, GVL_HORZ = 1, GVL_VERT = 2, GVL_BOTH = 3 };

/// Which rows automatic sizing measures: the fixed ones, the others, or both. 0 in a call: the grid's own style.
enum AutoSizeStyle : int { GVS_DEFAULT = 0, GVS_HEADER = 1, GVS_DATA = 2, GVS_BOTH = 3 };

/// The search flags of GetNextItem.
enum GridSearch : int {
    GVNI_FOCUSED = 0x001,
    GVNI_SELECTED = 0x002,
    GVNI_DROPHILITED = 0x004,
    GVNI_READONLY = 0x008,
    GVNI_FIXED = 0x010,
    GVNI_MODIFIED = 0x020,
    GVNI_ABOVE = 0x100,
    GVNI_BELOW = 0x200,
    GVNI_TOLEFT = 0x400,
    GVNI_TORIGHT = 0x800,
    GVNI_AREA = GVNI_BELOW | GVNI_TORIGHT,
    GVNI_ALL = GVNI_BELOW | GVNI_TORIGHT | GVNI_TOLEFT,
};

/// The platform's standard edit commands, which the grid answers.
enum GridEditCommand : UINT {
    GridCommandCopy = 57634,
    GridCommandCut = 57635,
    GridCommandPaste = 57637,
    GridCommandSelectAll = 57642,
};
