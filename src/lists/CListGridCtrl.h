#pragma once
// A report list that behaves like a simple grid: every column carries a trait that draws its cells and opens their
// in-place editor; a row may carry its own copies. One cell of the focused row can hold the focus, columns can be
// hidden, shown, sized to fit and sorted by a header click, and a second list-grid can follow this one.

#include "lists/CGridColumnTrait.h"
#include "lists/ListToolTip.h"

#include <map>

class VY_API CListGridCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CListGridCtrl)
public:
    CListGridCtrl();
    /// Deletes the column traits and the cell copies it made.
    ~CListGridCtrl() override;

    /// A second list-grid that follows this one's column menu and horizontal scrolling; set by the owner.
    CListGridCtrl* m_pLinkedList = nullptr;

    // Traits. The list owns the traits it is given.
    int InsertColumnTrait(int col, const wchar_t* heading, int format, int width, int subItem, CGridColumnTrait* trait);
    int InsertHiddenLabelColumn();
    CGridColumnTrait* GetTrait(int row, int col);
    /// The cell's own trait, or null for an invalid cell or one that has none.
    CGridColumnTrait* GetCellTrait(int row, int col);
    CGridColumnTrait* CreateInstanceBy(CGridColumnTrait* trait);
    void ModifyColumnTrait(int col, CGridColumnTrait* trait);
    /// The trait stays the caller's.
    void ModifyCellTrait(int row, int col, CGridColumnTrait* trait);
    void SetColumnEditable(int col, bool editable);
    void SetCellEditable(int row, int col, bool editable);
    void clearTraits();

    // Columns and cells.
    int GetColumnCount() const;
    bool IsValidRowNumber(int row) const { return row >= 0 && row < GetItemCount(); }
    bool IsValidColNumber(int col) const { return col >= 0 && col < GetColumnCount(); }
    bool IsValidCell(int row, int col) const { return IsValidRowNumber(row) && IsValidColNumber(col); }
    int GetColumnData(int col) const;
    bool IsColumnVisible(int col);
    int GetFirstVisibleColumn();
    int ShowColumn(int col, bool show);
    int SetColumnWidthAuto(int col = -1, bool includeHeader = false);
    int EnsureColumnVisible(int col, bool partialOK);
    bool ReverseColumn(int* order, int count);
    void SetSortArrow(int col, bool ascending);
    int GetCellRect(int row, int col, UINT code, CRect& rect);
    void CellHitTest(const CPoint& point, int& row, int& col) const;
    int GetCellImage(int row, int col) const;
    int SetCellImage(int row, int col, int image);
    bool IsCellCallback(int row, int col) const;

    // Rows, focus and selection.
    int GetFocusRow() const;
    int GetFocusCell() const { return m_FocusCell; }
    bool IsRowSelected(int row) const;
    int SelectRow(int row, bool select);

    CWnd* EditCell(int row, int col);

    // Appearance.
    LRESULT EnableVisualStyles(bool enable);
    bool UsingVisualStyle() const { return m_UsingVisualStyle; }
    virtual bool SetRowBackgroundColor(CDC* dc, const CRect& rect, int row);
    CHeaderCtrl* GetHeaderCtrl() const;

    /// Scrolls as the list it follows did.
    void RedirectHScroll(UINT code, UINT position, CScrollBar* bar);

    virtual bool ShowToolTipText(CPoint point) const;
    virtual bool GetCellImage(int row, int col, int image);
    virtual bool GetCellText(int row, int col, CString& text);
    virtual bool GetCellCustomColor(int row, int col, COLORREF& text, COLORREF& back);
    virtual bool GetCellCustomFont(int row, int col, LOGFONTW& font);
    virtual bool GetCellTooltip(int row, int col, CString& text);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR OnToolHitTest(CPoint point, TTTOOLINFOW* info) const;
    /// Keeps from the parent the item-data changes that a sort makes and undoes.
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void PreSubclassWindow() override;
    /// Ends an open editor, committed, before rows or columns move.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual void InsertColumnTrait(int col, CGridColumnTrait* trait);
    virtual CGridColumnTrait* GetColumnTrait(int col);
    virtual int GetColumnTraitSize() const;
    virtual void DeleteColumnTrait(int col);
    virtual bool SortColumn(int col, bool ascending);
    virtual void OnTraitCustomDraw(CGridColumnTrait* trait, NMLVCUSTOMDRAW* draw, LRESULT* result);
    virtual CWnd* OnTraitEditBegin(CGridColumnTrait* trait, CWnd* editor, int row, int col);
    virtual bool OnTraitEditComplete(CGridColumnTrait* trait, CWnd* editor, NMLVDISPINFOW* info);

    virtual LRESULT OnDeleteItem(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnInsertItem(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnDeleteColumn(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnInsertColumn(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnGetDispInfo(NMHDR* header, LRESULT* result);
    virtual void OnChar(UINT character, UINT repeat, UINT flags);
    virtual void OnKeyDown(UINT key, UINT repeat, UINT flags);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnCustomDraw(NMHDR* header, LRESULT* result);
    virtual LRESULT OnSetColumnWidth(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnHeaderBeginResize(UINT id, NMHDR* header, LRESULT* result);
    virtual BOOL OnHeaderEndDrag(UINT id, NMHDR* header, LRESULT* result);
    virtual BOOL OnHeaderClick(NMHDR* header, LRESULT* result);
    virtual BOOL OnHeaderDividerDblClick(UINT id, NMHDR* header, LRESULT* result);
    virtual BOOL OnToolNeedText(UINT id, NMHDR* header, LRESULT* result);
    virtual BOOL OnBeginLabelEdit(NMHDR* header, LRESULT* result);
    virtual BOOL OnEndLabelEdit(NMHDR* header, LRESULT* result);
    virtual void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    virtual void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    virtual void OnContextMenu(CWnd* window, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    int OnCreate(CREATESTRUCTW* create);
    void OnDestroy();
    void OnDeleteAllItems();

    void AddCellTraitsByRow(int row);
    void DeleteCellTraitsByRow(int row);
    void MoveFocusCell(bool right);
    void UpdateFocusCell(int col);

    DECLARE_MESSAGE_MAP()

private:
    /// A cell's trait, and whether the list made it (and deletes it).
    struct CellTrait {
        CGridColumnTrait* trait = nullptr;
        bool owned = false;
    };
    std::vector<CGridColumnTrait*> m_ColumnTraits;
    /// The cell traits of each row, by the row's lasting id, so that they follow the row when rows move.
    std::map<UINT, std::vector<CellTrait>> m_CellTraits;
    int m_FocusCell = -1;
    CString m_LastSearchString;
    long long m_LastSearchTime = 0;
    int m_LastSearchCell = -1;
    int m_LastSearchRow = -1;
    int m_SortCol = -1;
    bool m_Ascending = false;
    CWnd* m_pEditor = nullptr;
    bool m_UsingVisualStyle = false;
    ListToolTip m_toolTip;
    /// A sort holds the rows' places in their item data.
    bool m_SortKeysInItemData = false;

    void applyGridStyles();
    void endEditor();
    /// Takes the drawn sort arrows off the headings and deletes their bitmaps, which the header does not own.
    void removeSortBitmaps();
    /// The sort arrows and the list view's tooltip, which do not go with the list view's window by themselves.
    void releaseWindowParts();
    std::vector<CellTrait>* cellTraitsOf(int row);
    static void release(std::vector<CellTrait>& traits);
    int displayPosition(int col) const;
    int columnAtPosition(int position) const;
};
