/*
 * Declares one window class that keeps the whole state of a cell grid: sizes, cells, selection,
 * mouse mode, drag state and print position. Window messages enter through the message map and
 * reach the protected handlers, while the public methods serve the owner, which is notified
 * through SendMessageToParent. Many short accessors just read or store a field and repaint
 * nothing. The virtual methods for cells, editing, clipboard, drags and printing are where a
 * derived grid steps in. The row and column counts and the two size axes describe the same grid,
 * so they have to change together.
 */
#pragma once
// A spreadsheet-like grid window: rows and columns of cells, the first ones optionally fixed as headings, each
// cell an object of a class chosen at run time. In virtual mode it stores no cells and asks its owner for each.
//
// The grid is one class spread over files by topic: structure and items, geometry and scrolling, painting,
// mouse and keyboard, editing, clipboard and sorting, drag and drop, printing, text files.

#include "grid/GridAxis.h"
#include "grid/GridDropTarget.h"
#include "grid/TitleTip.h"
#include "grid/cells/GridCell.h"
#include "platform/core/Collections.h"
#include "platform/core/ExtensionModule.h"
#include "platform/core/Scoped.h"
#include "platform/files/CFile.h"
#include "platform/windows/CWnd.h"
#include "platform/windows/CommonControls.h"

#include <memory>
#include <unordered_map>
#include <vector>

// Named without their definitions, which is enough for the pointers to them in this header. A
// source file that creates, deletes or calls into one of them must include its header itself, as
// the drag code does for the two OLE classes.
class COleDataObject;
class COleDataSource;
class CPrintDialog;
class GridMeasure;
class GridPaintPass;
struct CPrintInfo;

/// The order of two cells (null allowed) for sorting; the third value is the caller's data.
using PFNLVCOMPARE = int(CALLBACK*)(LPARAM, LPARAM, LPARAM);
/// The display callback of virtual mode.
using GRIDCALLBACK = BOOL(CALLBACK*)(GV_DISPINFO*, LPARAM);

class VY_API CGridCtrl : public CWnd {
    // Creation through the run-time class passes no arguments, which works because every
    // constructor parameter below has a default; keep that so when adding one. The class
    // information also serves the IsKindOf test in CGridDropTarget::Register.
    DECLARE_DYNCREATE(CGridCtrl)
    DECLARE_MESSAGE_MAP()
    friend class GridMeasure;
    // The measuring and painting passes work on the grid's private state, so a change to a private
    // field can break them as well as the grid's own methods.
    friend class GridPaintPass;

public:
    // The fixed rows and columns are part of the totals and not added to them: 10 rows with 1
    // fixed leave 9 that are not, with indexes 1 to 9.
    CGridCtrl(int rows = 0, int columns = 0, int fixedRows = 0, int fixedColumns = 0);
    ~CGridCtrl() override;

    // A style passed here replaces the default as a whole, so it has to name WS_CHILD and
    // WS_VISIBLE again where they are still wanted.
    BOOL Create(const RECT& rect, CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);
    BOOL RegisterWindowClass();
    BOOL Initialise();

    // Structure
    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    int GetFixedRowCount() const { return m_nFixedRows; }
    int GetFixedColumnCount() const { return m_nFixedCols; }
    BOOL SetRowCount(int rows = 10);
    BOOL SetColumnCount(int columns = 10);
    BOOL SetFixedRowCount(int fixedRows = 1);
    BOOL SetFixedColumnCount(int fixedColumns = 1);
    /// The new row's index, or -1. Appends with -1.
    int InsertRow(LPCTSTR heading, int row = -1);
    int InsertColumn(LPCTSTR heading, UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE, int column = -1);
    BOOL DeleteRow(int row);
    BOOL DeleteColumn(int column);
    BOOL DeleteNonFixedRows();
    BOOL DeleteAllItems();
    BOOL IsValid(int row, int column) const;
    BOOL IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.col); }
    BOOL IsValid(const CCellRange& range) const;
    // Fixed cells are the leading ones in either direction: with 1 fixed row and 1 fixed column,
    // (0, 5) and (3, 0) are fixed and (3, 5) is not. The indexes are not checked, and a negative
    // one counts as fixed, so test IsValid first where the position may lie outside the grid.
    BOOL IsCellFixed(int row, int column) const { return row < m_nFixedRows || column < m_nFixedCols; }

    // Cells and their classes
    /// Null for a position without cell. In virtual mode the one shared display cell, good until the next call.
    CGridCellBase* GetCell(int row, int column) const;
    CGridDefaultCell* GetDefaultCell(BOOL fixedRow, BOOL fixedColumn) const;
    BOOL SetDefaultCellType(CRuntimeClass* cellClass);
    BOOL SetCellType(int row, int column, CRuntimeClass* cellClass);
    // Keeps the bare pointer and copies nothing, so the list has to stay alive for as long as the
    // grid may draw from it.
    void SetImageList(CImageList* list) { m_pImageList = list; }
    CImageList* GetImageList() const { return m_pImageList; }
    GRIDCALLBACK GetCallbackFunc() const { return m_pfnCallback; }
    // Sets the function and its data in one step, so that a new callback is not left with the data
    // of the one before. If the data is a pointer, what it points to has to live as long as the
    // callback is set.
    void SetCallbackFunc(GRIDCALLBACK callback, LPARAM data) {
        m_pfnCallback = callback;
        m_lParam = data;
    }
    BOOL GetVirtualMode() const { return m_bVirtualMode; }
    void SetVirtualMode(BOOL virtualMode);

    // Items
    BOOL GetItem(GV_ITEM* item);
    BOOL SetItem(const GV_ITEM* item);
    CString GetItemText(int row, int column) const;
    BOOL SetItemText(int row, int column, LPCTSTR text);
    template <class... Arguments>
    BOOL SetItemTextFmt(int row, int column, LPCTSTR format, const Arguments&... arguments) {
        // Formats first and then goes through SetItemText, so formatted text is stored by the same
        // path as plain text. As a template, the body has to stay in the header.
        return SetItemText(row, column, CString::formatted(format, arguments...));
    }
    template <class... Arguments>
    BOOL SetItemTextFmtID(int row, int column, UINT id, const Arguments&... arguments) {
        // Takes the format from loadFormat by its id. The compiler sees only the number, so
        // whoever edits the text behind an id has to keep its placeholders in step with the
        // arguments of the callers.
        return SetItemText(row, column, CString::formatted(loadFormat(id), arguments...));
    }
    LPARAM GetItemData(int row, int column) const;
    BOOL SetItemData(int row, int column, LPARAM data);
    int GetItemImage(int row, int column) const;
    BOOL SetItemImage(int row, int column, int image);
    UINT GetItemState(int row, int column) const;
    BOOL SetItemState(int row, int column, UINT state);
    UINT GetItemFormat(int row, int column) const;
    BOOL SetItemFormat(int row, int column, UINT format);
    const LOGFONT* GetItemFont(int row, int column);
    BOOL SetItemFont(int row, int column, const LOGFONT* font);
    COLORREF GetItemBkColour(int row, int column) const;
    COLORREF GetItemFgColour(int row, int column) const;
    BOOL SetItemBkColour(int row, int column, COLORREF colour = CLR_DEFAULT);
    BOOL SetItemFgColour(int row, int column, COLORREF colour = CLR_DEFAULT);
    void ClearCells(CCellRange range);

    // Sizes
    int GetRowHeight(int row) const { return m_rows.size(row); }
    int GetColumnWidth(int column) const { return m_columns.size(column); }
    BOOL SetRowHeight(int row, int height);
    BOOL SetColumnWidth(int column, int width);
    // The axis is asked for what lies before index m_nFixedRows, the first row that is not fixed.
    // With 2 fixed rows of 20 each, rows 0 and 1 count and the answer is 40; without fixed rows it
    // is 0.
    int GetFixedRowHeight() const { return int(m_rows.before(m_nFixedRows)); }
    int GetFixedColumnWidth() const { return int(m_columns.before(m_nFixedCols)); }
    // The total includes the fixed rows, so the height of the part that scrolls is this less
    // GetFixedRowHeight().
    long GetVirtualHeight() const { return long(m_rows.total()); }
    long GetVirtualWidth() const { return long(m_columns.total()); }
    // This and the next two read the default cell for positions that are not fixed. Headings have
    // default cells of their own, whose values may differ.
    int GetDefCellWidth() const { return GetDefaultCell(FALSE, FALSE)->GetWidth(); }
    int GetDefCellHeight() const { return GetDefaultCell(FALSE, FALSE)->GetHeight(); }
    int GetDefCellMargin() const { return GetDefaultCell(FALSE, FALSE)->GetMargin(); }
    void SetDefCellWidth(int width);
    void SetDefCellHeight(int height);
    void SetDefCellMargin(int margin);
    // The hide and unhide switches store a permission and touch no size, so turning one off does
    // not bring back a row or column that is already hidden.
    void EnableColumnHide(BOOL enable = TRUE) { m_bAllowColHide = enable; }
    void EnableRowHide(BOOL enable = TRUE) { m_bAllowRowHide = enable; }
    void EnableHiddenColUnhide(BOOL enable = TRUE) { m_bHiddenColUnhide = enable; }
    void EnableHiddenRowUnhide(BOOL enable = TRUE) { m_bHiddenRowUnhide = enable; }
    BOOL GetColumnHide() const { return m_bAllowColHide; }
    BOOL GetRowHide() const { return m_bAllowRowHide; }
    BOOL GetHiddenColUnhide() const { return m_bHiddenColUnhide; }
    BOOL GetHiddenRowUnhide() const { return m_bHiddenRowUnhide; }
    int GetAutoSizeStyle() const { return m_nAutoSizeColumnStyle; }
    void SetAutoSizeStyle(int style = GVS_BOTH) { m_nAutoSizeColumnStyle = style; }

    // Geometry
    BOOL GetCellOrigin(int row, int column, LPPOINT origin);
    BOOL GetCellOrigin(const CCellID& cell, LPPOINT origin) { return GetCellOrigin(cell.row, cell.col, origin); }
    BOOL GetCellRect(int row, int column, LPRECT rect);
    BOOL GetCellRect(const CCellID& cell, LPRECT rect) { return GetCellRect(cell.row, cell.col, rect); }
    BOOL GetCellRangeRect(const CCellRange& range, LPRECT rect);
    BOOL GetTextRect(int row, int column, LPRECT rect);
    BOOL GetTextRect(const CCellID& cell, LPRECT rect) { return GetTextRect(cell.row, cell.col, rect); }
    CCellID GetCellFromPt(CPoint point, BOOL allowFixedCells = TRUE);
    // Both ends are inclusive. A grid of 5 rows and 3 columns gives (0, 0) to (4, 2); an empty one
    // gives (0, 0) to (-1, -1), which holds no cell, so a loop up to the maximum runs zero times.
    CCellRange GetCellRange() const { return {0, 0, m_nRows - 1, m_nCols - 1}; }
    BOOL IsCellVisible(int row, int column);
    BOOL IsCellVisible(const CCellID& cell) { return IsCellVisible(cell.row, cell.col); }
    CCellID GetTopleftNonFixedCell(BOOL forceRecalculation = FALSE);
    CCellRange GetVisibleNonFixedCellRange(LPRECT rect = nullptr, BOOL forceRecalculation = FALSE);
    CCellRange GetUnobstructedNonFixedCellRange(BOOL forceRecalculation = FALSE);
    CSize GetTextExtent(int row, int column, LPCTSTR text);
    CSize GetCellTextExtent(int row, int column) { return GetTextExtent(row, column, GetItemText(row, column)); }

    // Scrolling
    void EnableScrollBars(int bar, BOOL enable = TRUE);
    void ResetScrollBars();
    int GetScrollPos32(int bar, BOOL getTrackPosition = FALSE);
    BOOL SetScrollPos32(int bar, int position, BOOL redraw = TRUE);
    void EnsureVisible(int row, int column);
    void EnsureVisible(const CCellID& cell) { EnsureVisible(cell.row, cell.col); }
    // m_nBarState is a set of bits: 0x1 for the horizontal bar and 0x2 for the vertical one. A
    // state of 3 means that both are shown, and 2 the vertical one alone.
    BOOL IsVisibleHScroll() const { return (m_nBarState & 0x1) != 0; }
    BOOL IsVisibleVScroll() const { return (m_nBarState & 0x2) != 0; }

    // Automatic sizing
    void AutoSize(UINT style = GVS_DEFAULT);
    BOOL AutoSizeColumn(int column, UINT style = GVS_DEFAULT, BOOL resetScroll = TRUE);
    void AutoSizeColumns(UINT style = GVS_DEFAULT);
    BOOL AutoSizeRow(int row, BOOL resetScroll = TRUE);
    void AutoSizeRows();
    void AutoFill();
    void ExpandColumnsToFit(BOOL expandFixed = TRUE);
    void ExpandRowsToFit(BOOL expandFixed = TRUE);
    void ExpandToFit(BOOL expandFixed = TRUE);
    void ExpandLastColumn();

    // Painting and colours
    BOOL RedrawCell(int row, int column, CDC* dc = nullptr);
    BOOL RedrawCell(const CCellID& cell, CDC* dc = nullptr) { return RedrawCell(cell.row, cell.col, dc); }
    BOOL RedrawRow(int row);
    BOOL RedrawColumn(int column);
    void Refresh();
    void SetRedraw(BOOL allow, BOOL resetScrollBars = FALSE);
    // GetBkColor and GetGridBkColor, like their setters, work on the same field. The background of
    // the cells is a separate colour, reached through GetTextBkColor. The setters do not
    // invalidate the window, so a change shows when the grid is next painted.
    COLORREF GetBkColor() const { return m_crGridBkColour; }
    void SetBkColor(COLORREF colour) { m_crGridBkColour = colour; }
    COLORREF GetGridBkColor() const { return m_crGridBkColour; }
    void SetGridBkColor(COLORREF colour) { m_crGridBkColour = colour; }
    // Here too, GridColor and GridLineColor are two names for one field, and setting either
    // changes what both return.
    COLORREF GetGridColor() const { return m_crGridLineColour; }
    void SetGridColor(COLORREF colour) { m_crGridLineColour = colour; }
    COLORREF GetGridLineColor() const { return m_crGridLineColour; }
    void SetGridLineColor(COLORREF colour) { m_crGridLineColour = colour; }
    // The text colours live in the default cell and not in the grid, so they also change when
    // someone writes to that cell through GetDefaultCell.
    COLORREF GetTextColor() const { return m_cellDefault.GetTextClr(); }
    void SetTextColor(COLORREF colour) { m_cellDefault.SetTextClr(colour); }
    COLORREF GetTextBkColor() const { return m_cellDefault.GetBackClr(); }
    void SetTextBkColor(COLORREF colour) { m_cellDefault.SetBackClr(colour); }
    // Three default cells serve the fixed positions, and this one, for fixed rows, speaks for them
    // all. A colour given to just one of the others does not show up here.
    COLORREF GetFixedTextColor() const { return m_cellFixedRowDef.GetTextClr(); }
    void SetFixedTextColor(COLORREF colour);
    COLORREF GetFixedBkColor() const { return m_cellFixedRowDef.GetBackClr(); }
    void SetFixedBkColor(COLORREF colour);
    int GetGridLines() const { return m_nGridLines; }
    void SetGridLines(int lines = GVL_BOTH);
    BOOL GetDoubleBuffering() const { return m_bDoubleBuffer; }
    void SetDoubleBuffering(BOOL buffer = TRUE) { m_bDoubleBuffer = buffer; }

    // Title tips
    void EnableTitleTips(BOOL enable = TRUE) { m_bTitleTips = enable; }
    BOOL GetTitleTips() const { return m_bTitleTips; }
    void SetTitleTipBackClr(COLORREF colour = CLR_DEFAULT) { m_crTTipBackClr = colour; }
    COLORREF GetTitleTipBackClr() const { return m_crTTipBackClr; }
    void SetTitleTipTextClr(COLORREF colour = CLR_DEFAULT) { m_crTTipTextClr = colour; }
    COLORREF GetTitleTipTextClr() const { return m_crTTipTextClr; }
    void SetTitleTipOffsetX(double offset) { m_dTitleTipOffsetX = offset; }
    double GetTitleTipOffsetX() const { return m_dTitleTipOffsetX; }

    // Selection and focus
    void EnableSelection(BOOL enable = TRUE);
    BOOL IsSelectable() const { return m_bEnableSelection; }
    void SetListMode(BOOL enable = TRUE);
    BOOL GetListMode() const { return m_bListMode; }
    // Stores the setting alone; cells that are already selected are left as they are.
    void SetSingleRowSelection(BOOL single = TRUE) { m_bSingleRowSelection = single; }
    // Single-row selection counts only in list mode, so this can answer FALSE right after
    // SetSingleRowSelection(TRUE). The flags are joined bit by bit, and so both have to hold TRUE
    // itself, 1, and not just any nonzero value.
    BOOL GetSingleRowSelection() const { return m_bSingleRowSelection & m_bListMode; }
    void SetSingleColSelection(BOOL single = TRUE) { m_bSingleColSelection = single; }
    BOOL GetSingleColSelection() const { return m_bSingleColSelection; }
    void SetFixedRowSelection(BOOL select = TRUE) { m_bFixedRowSelection = select; }
    BOOL GetFixedRowSelection() const { return m_bFixedRowSelection; }
    void SetFixedColumnSelection(BOOL select = TRUE) { m_bFixedColumnSelection = select; }
    BOOL GetFixedColumnSelection() const { return m_bFixedColumnSelection; }
    void SetHandleTabKey(BOOL handle = TRUE) { m_bHandleTabKey = handle; }
    BOOL GetHandleTabKey() const { return m_bHandleTabKey; }
    void SetRowResize(BOOL resize = TRUE) { m_bAllowRowResize = resize; }
    BOOL GetRowResize() const { return m_bAllowRowResize; }
    void SetColumnResize(BOOL resize = TRUE) { m_bAllowColumnResize = resize; }
    BOOL GetColumnResize() const { return m_bAllowColumnResize; }
    void SetTrackFocusCell(BOOL track = TRUE) { m_bTrackFocusCell = track; }
    BOOL GetTrackFocusCell() const { return m_bTrackFocusCell; }
    void SetFrameFocusCell(BOOL frame = TRUE) { m_bFrameFocus = frame; }
    BOOL GetFrameFocusCell() const { return m_bFrameFocus; }
    int GetMouseMode() const { return m_MouseMode; }
    // The focus can be cleared to (-1, -1), so test IsValid before using the result as an index.
    CCellID GetFocusCell() const { return m_idCurrentCell; }
    /// Answers the previous focus cell; (-1, -1) clears the focus.
    CCellID SetFocusCell(CCellID cell);
    CCellID SetFocusCell(int row, int column) { return SetFocusCell(CCellID(row, column)); }
    BOOL IsCellSelected(int row, int column) const;
    BOOL IsCellSelected(const CCellID& cell) const { return IsCellSelected(cell.row, cell.col); }
    // Counts cells and not rows: two full rows selected in a grid of 5 columns give 10.
    int GetSelectedCount() const { return int(m_SelectedCellMap.size()); }
    CCellRange GetSelectedCellRange() const;
    void SetSelectedRange(const CCellRange& range, BOOL forceRepaint = FALSE, BOOL selectCells = TRUE);
    void SetSelectedRange(int minRow, int minColumn, int maxRow, int maxColumn, BOOL forceRepaint = FALSE,
                          BOOL selectCells = TRUE);
    // The start cell is taken by writable reference, so a caller who still needs the old position
    // should keep a copy.
    CCellID GetNextItem(CCellID& start, int flags) const;

    // Editing
    BOOL IsEditable() const { return m_bEditable; }
    // The switch for the whole grid, which OnDragOver tests in addition to the single cell.
    // Turning it off does not by itself close an edit that is under way.
    void SetEditable(BOOL editable = TRUE) { m_bEditable = editable; }
    BOOL IsCellEditable(int row, int column) const;
    BOOL IsCellEditable(const CCellID& cell) const { return IsCellEditable(cell.row, cell.col); }
    BOOL IsItemEditing(int row, int column);
    BOOL GetModified(int row = -1, int column = -1);
    void SetModified(BOOL modified = TRUE, int row = -1, int column = -1);

    // Clipboard, drag and drop, sorting
    virtual void CutSelectedText();
    /// The caller owns the result; null when nothing is selected.
    virtual COleDataSource* CopyTextFromGrid();
    // With selectPastedCells FALSE the present selection is meant to stay. OnDrop depends on this,
    // because a move within the grid cuts the selected source cells after the paste; an override
    // has to honour it.
    virtual BOOL PasteTextToGrid(CCellID cell, COleDataObject* data, BOOL selectPastedCells = TRUE);
    virtual void OnBeginDrag();
    // The four drop handlers are called by CGridDropTarget for this grid's window and share
    // m_LastDragOverCell: entering and moving set it, leaving takes its highlight away but keeps
    // the cell, and dropping pastes there. An override that skips the base version has to keep up
    // this chain.
    virtual DROPEFFECT OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* data, DWORD keyState, CPoint point);
    virtual void OnDragLeave();
    virtual BOOL OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point);
    virtual void OnEditCut();
    virtual void OnEditCopy();
    virtual void OnEditPaste();
    virtual void OnEditSelectAll();
    // Nothing is registered or revoked here. The flag is tested when a drag begins, enters, moves
    // and drops, so switching it off also makes a drag that is already over the grid be refused.
    void EnableDragAndDrop(BOOL allow = TRUE) { m_bAllowDragAndDrop = allow; }
    BOOL GetDragAndDrop() const { return m_bAllowDragAndDrop; }
    BOOL SortTextItems(int column, BOOL ascending, LPARAM data = 0);
    BOOL SortItems(int column, BOOL ascending, LPARAM data = 0);
    BOOL SortItems(PFNLVCOMPARE compare, int column, BOOL ascending, LPARAM data = 0);
    void SetCompareFunction(PFNLVCOMPARE compare) { m_pfnCompare = compare; }
    void SetSortColumn(int column);
    int GetSortColumn() const { return m_nSortColumn; }
    void SetSortAscending(BOOL ascending) { m_bAscending = ascending; }
    BOOL GetSortAscending() const { return m_bAscending; }
    void SetHeaderSort(BOOL sort = TRUE) { m_bSortOnClick = sort; }
    BOOL GetHeaderSort() const { return m_bSortOnClick; }
    // Static because PFNLVCOMPARE is a plain function pointer and has no grid to work on. Whatever
    // a comparison needs besides the two cells has to come in through the data argument.
    static int CALLBACK pfnCellTextCompare(LPARAM cell1, LPARAM cell2, LPARAM data);
    static int CALLBACK pfnCellNumericCompare(LPARAM cell1, LPARAM cell2, LPARAM data);

    // Printing
    /// Without a dialog the system's print dialog asks for the printer. FALSE when nothing could be printed.
    BOOL Print(CPrintDialog* dialog = nullptr);
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
    void SetPrintMarginInfo(int headerHeight, int footerHeight, int leftMargin, int rightMargin, int topMargin,
                            int bottomMargin, int gap);
    void GetPrintMarginInfo(int& headerHeight, int& footerHeight, int& leftMargin, int& rightMargin, int& topMargin,
                            int& bottomMargin, int& gap) const;
    void EnableWysiwygPrinting(BOOL wysiwyg = TRUE) { m_bWysiwygPrinting = wysiwyg; }
    BOOL GetWysiwygPrinting() const { return m_bWysiwygPrinting; }
    void SetShadedPrintOut(BOOL shaded = TRUE) { m_bShadedPrintOut = shaded; }
    BOOL GetShadedPrintOut() const { return m_bShadedPrintOut; }

    // Text files and column widths
    /// Replaces the file only once the new one is whole.
    BOOL Save(LPCTSTR fileName, TCHAR separator = L',');
    BOOL Load(LPCTSTR fileName, TCHAR separator = L',');
    CString GetColumnWidthList();
    void SetColumnWidthFromString(LPCTSTR text);

    /// The owner's answer, or 0 without a window or a receiver.
    LRESULT SendMessageToParent(int row, int column, int code) const;

protected:
    // A grid placed in a dialog template is attached to an existing window and does not pass
    // through Create; this hook gives such a grid its chance to be set up.
    void PreSubclassWindow() override;

    virtual void PrintFixedRowCells(int firstColumn, int stopColumn, int& row, CRect& rect, CDC* dc, BOOL& first);
    virtual void PrintColumnHeadings(CDC* dc, CPrintInfo* info);
    virtual void PrintHeader(CDC* dc, CPrintInfo* info);
    virtual void PrintFooter(CDC* dc, CPrintInfo* info);
    virtual void PrintRowButtons(CDC* dc, CPrintInfo* info);
    // The result belongs to the caller, who has to delete it, and is null when the focus cell has
    // no rectangle or the list cannot be made.
    virtual CImageList* CreateDragImage(CPoint* hotSpot);
    virtual void OnFixedColumnClick(CCellID& cell);
    virtual void OnFixedRowClick(CCellID& cell);
    virtual void OnEditCell(int row, int column, CPoint point, UINT firstCharacter);
    virtual void OnEndEditCell(int row, int column, CString text);
    virtual BOOL ValidateEdit(int row, int column, LPCTSTR text);
    virtual void EndEditing();
    virtual void OnDraw(CDC* dc);
    // CreateCell and DestroyCell form a pair. A derived grid that allocates cells in its own way
    // has to override both, so that a cell is freed the way it was made.
    virtual CGridCellBase* CreateCell(int row, int column);
    virtual void DestroyCell(int row, int column);

    BOOL SetCell(int row, int column, CGridCellBase* cell);
    BOOL SortItems(PFNLVCOMPARE compare, int column, BOOL ascending, LPARAM data, int low, int high);
    BOOL ValidateAndModifyCellContents(int row, int column, LPCTSTR text);
    void EraseBkgnd(CDC* dc);
    BOOL InvalidateCellRect(int row, int column);
    BOOL InvalidateCellRect(const CCellID& cell) { return InvalidateCellRect(cell.row, cell.col); }
    BOOL InvalidateCellRect(const CCellRange& range);
    // Answers the mode that was in force before, so that a caller can tell what it ended or put it
    // back later.
    int SetMouseMode(int mode) { return std::exchange(m_MouseMode, mode); }
    void ResetSelectedRange();
    void SelectAllCells();
    void SelectCells(CCellID cell, BOOL forceRepaint = FALSE, BOOL selectCells = TRUE);
    void SelectRows(CCellID cell, BOOL forceRepaint = FALSE, BOOL selectCells = TRUE);
    void SelectColumns(CCellID cell, BOOL forceRepaint = FALSE, BOOL selectCells = TRUE);
    void OnSelecting(const CCellID& cell);
    CPoint GetPointClicked(int row, int column, const CPoint& point);
    BOOL MouseOverColumnResizeArea(CPoint& point);
    BOOL MouseOverRowResizeArea(CPoint& point);
    static UINT GetWheelScrollLines();
    void SetupDefaultCells();

    // Message handlers
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnSysColorChange();
    void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    void OnSize(UINT type, int cx, int cy);
    void OnDestroy();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnTimer(UINT_PTR id);
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    void OnCaptureChanged(CWnd* window);
    UINT OnGetDlgCode();
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKeyUp(UINT key, UINT repeat, UINT flags);
    void OnSysKeyDown(UINT key, UINT repeat, UINT flags);
    void OnChar(UINT character, UINT repeat, UINT flags);
    // Entered with ON_MESSAGE, which hands over the raw WPARAM and LPARAM and expects an LRESULT,
    // whereas the ON_WM_ handlers get their parameters unpacked. The two font handlers follow the
    // same form.
    LRESULT OnImeChar(WPARAM character, LPARAM);
    void OnSettingChange(UINT flags, LPCTSTR section);
    LRESULT OnSetFont(WPARAM font, LPARAM redraw);
    LRESULT OnGetFont(WPARAM, LPARAM);
    void OnEndInPlaceEdit(NMHDR* header, LRESULT* result);
    void OnUpdateEditCopy(CCmdUI* command);
    void OnUpdateEditCut(CCmdUI* command);
    void OnUpdateEditPaste(CCmdUI* command);
    void OnUpdateEditSelectAll(CCmdUI* command);

private:
    using GridRow = std::vector<CGridCellBase*>;
    struct RowSpan {
        int first;
        int last;
    };
    // Packs a position into one map key, with the row in the low 32 bits and the column in the
    // high 32. Row 2, column 3 gives 3 * 4294967296 + 2 = 12884901890. Going through uint32_t
    // matters: a negative row widened directly would fill the upper half with ones and wipe out
    // the column.
    static uint64_t selectionKey(int row, int column) { return uint32_t(row) | uint64_t(uint32_t(column)) << 32; }
    static CString loadFormat(UINT id);
    CGridCellBase* virtualCell(int row, int column) const;
    void sendCacheHint(const CCellRange& range) const;
    int firstVisibleRow(int from, int step) const;
    void invertTrackingBand(int position, bool vertical);
    CWnd* notificationTarget() const;
    CRect clientRect() const;
    void drawCell(CDC* dc, int row, int column, const CRect& rect);
    void followSystemColours();
    void scrollLines(bool vertical, UINT code);
    /// Sends up to `lines` scroll messages of `code`, stopping at one that no longer moves the view.
    void sendLineScrolls(bool vertical, UINT code, int lines);
    void beginSizing(CPoint point, bool rows);
    void moveBack(const CCellID& focus, CCellID& next, UINT& horizontal, UINT& vertical, bool& wrapped);
    void storeValidated(int row, int column, const CString& text);
    /// Ends a run of structural changes made with the scroll-bar bookkeeping suspended.
    void endQuietChanges(BOOL allowDraw);
    void swapRows(int a, int b);
    void highlightDropCell(const CCellID& cell, bool on);
    void expandToFit(bool vertical, BOOL expandFixed);
    RowSpan autoSizeRows(UINT style) const;
    void copyCommand();
    void cutCommand();
    void pasteCommand();
    void selectAllCommand();
    void initialiseOle();
    // Static because the question concerns the clipboard as a whole and needs nothing from a
    // particular grid.
    static void flushClipboardIfOurs();
    void tellUser(const wchar_t* text) const;
    void reportOutOfMemory() const;
    void reportFileError(DWORD error, const CString& path) const;
    void printBody(CDC* dc);
    void printLine(CDC* dc, int x1, int y1, int x2, int y2);
    // A printed cell with its line below and its line on the right; a line starts one pixel early where it joins the
    // line of the cell before it, unless the cell is the first of its column (`flushTop`) or of its row (column 0).
    // The edges above and to the left are drawn only where the caller asks for them.
    struct PrintedCell {
        // The grid and the device context are borrowed, so use the value while both are alive, for
        // the edge lines that follow printCell.
        CGridCtrl* grid;
        CDC* dc;
        CRect rect;
        int column;
        bool flushTop, horizontal, vertical;
        void topLine(int y) const;
        void leftLine(int x) const;
    };
    PrintedCell printCell(CDC* dc, int row, int column, const CRect& rect, bool flushTop);
    int printPagesDown() const;

    COLORREF m_crGridBkColour;
    COLORREF m_crGridLineColour = RGB(192, 192, 192);
    // These four have no initialiser, and neither has m_crGridBkColour above, so they hold no
    // defined value until assigned. Any constructor has to see to that before a colour is read.
    COLORREF m_crWindowText, m_crWindowColour, m_cr3DFace, m_crShadow;
    // CLR_DEFAULT is a marker for "not chosen" and not a colour to paint with, so it has to be
    // replaced by a real one before drawing.
    COLORREF m_crTTipBackClr = CLR_DEFAULT, m_crTTipTextClr = CLR_DEFAULT;
    BOOL m_bVirtualMode = FALSE;
    LPARAM m_lParam = 0;
    GRIDCALLBACK m_pfnCallback = nullptr;
    int m_nGridLines = GVL_BOTH;
    BOOL m_bEditable = TRUE;
    BOOL m_bModified = FALSE;
    BOOL m_bAllowDragAndDrop = FALSE;
    BOOL m_bListMode = FALSE;
    BOOL m_bSingleRowSelection = FALSE;
    BOOL m_bSingleColSelection = FALSE;
    BOOL m_bAllowDraw = TRUE;
    BOOL m_bEnableSelection = TRUE;
    BOOL m_bFixedRowSelection = TRUE, m_bFixedColumnSelection = TRUE;
    BOOL m_bSortOnClick = FALSE;
    BOOL m_bHandleTabKey = TRUE;
    BOOL m_bDoubleBuffer = TRUE;
    BOOL m_bTitleTips = TRUE;
    int m_nBarState = 0;
    BOOL m_bWysiwygPrinting = FALSE;
    BOOL m_bHiddenColUnhide = TRUE, m_bHiddenRowUnhide = TRUE;
    BOOL m_bAllowColHide = TRUE, m_bAllowRowHide = TRUE;
    BOOL m_bTrackFocusCell = TRUE;
    BOOL m_bFrameFocus = TRUE;
    int m_nAutoSizeColumnStyle = GVS_BOTH;
    // Every index below m_nRows or m_nCols must also exist in the matching axis, since
    // GetRowHeight and GetColumnWidth pass it on unchecked.
    int m_nRows = 0, m_nFixedRows = 0, m_nCols = 0, m_nFixedCols = 0;
    GridAxis m_rows, m_columns; // heights and widths
    int m_nVScrollMax = 0, m_nHScrollMax = 0;
    CRuntimeClass* m_pRtcDefault;
    // Mutable so that const methods can hand out writable pointers to these cells, as
    // GetDefaultCell does by its signature. A const grid therefore does not promise unchanged
    // defaults.
    mutable CGridDefaultCell m_cellDefault, m_cellFixedColDef, m_cellFixedRowDef, m_cellFixedRowColDef;
    CFont m_PrinterFont;
    CImageList* m_pImageList = nullptr;
    GridMeasure* m_pMeasure = nullptr;     // the measuring pass that cells are measured in, while one runs
    GridPaintPass* m_pPaintPass = nullptr; // the painting pass that cells are drawn in, while one runs
    bool m_bScrollingIntoView = false;     // while set, a scroll message moves the view without repainting
    // Holds bare pointers, so erasing or clearing a row frees no cell; cells have to go through
    // DestroyCell first. A position may be null, and virtual mode stores no cells here, so read
    // through GetCell.
    std::vector<GridRow> m_RowData;
    int m_MouseMode = MOUSE_NOTHING;
    BOOL m_bLMouseButtonDown = FALSE, m_bRMouseButtonDown = FALSE;
    CPoint m_LeftClickDownPoint, m_LastMousePoint;
    CCellID m_LeftClickDownCell, m_SelectionStartCell, m_idCurrentCell, m_idTopLeftCell;
    UINT_PTR m_nTimerID = 0;
    int m_nTimerInterval = 25;
    int m_nResizeCaptureRange = 3;
    BOOL m_bAllowRowResize = TRUE, m_bAllowColumnResize = TRUE;
    int m_nRowsPerWheelNotch;
    // Keyed by selectionKey, so a cell is held once however often it is selected, and the value
    // gives the position back without unpacking the key. The order of a walk is unspecified and
    // must not be taken for row order.
    std::unordered_map<uint64_t, CCellID> m_SelectedCellMap, m_PrevSelectedCellMap;
    CTitleTip m_TitleTip;
    double m_dTitleTipOffsetX = 0;
    // The target of the current drag. OnDrop pastes here and ignores the point it is given, so the
    // cell has to survive OnDragLeave.
    CCellID m_LastDragOverCell;
    // Keeps a plain pointer to the grid it is registered for. OLE wants the registration revoked
    // while the window still exists.
    CGridDropTarget m_DropTarget;
    CSize m_CharSize, m_LogicalPageSize, m_PaperSize;
    // Members and not locals because the printing callbacks are separate calls, between which the
    // position has to be kept.
    int m_nPageHeight = 0, m_nPageWidth = 0, m_nCurrPrintRow = 0, m_nPrintColumn = 0, m_nNumPages = 0,
        m_nPageMultiplier = 0;
    BOOL m_bAscending = TRUE;
    // -1 means that no column is marked as sorted, since 0 is a real column.
    int m_nSortColumn = -1;
    // Null until SetCompareFunction supplies one, so test it before calling.
    PFNLVCOMPARE m_pfnCompare = nullptr;
    BOOL m_bShadedPrintOut = TRUE;
    int m_nHeaderHeight = 0, m_nFooterHeight = 0, m_nLeftMargin = 0, m_nRightMargin = 0, m_nTopMargin = 0,
        m_nBottomMargin = 0, m_nGap = 0;
};
