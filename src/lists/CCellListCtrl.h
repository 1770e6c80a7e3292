#pragma once
// A report list whose cells are typed: text, check box, drop-down combo with its own drop list, or push button.
// Each cell has its own flags, colours, image and tool tip. The list draws the cells itself and tells its parent
// what the user does by registered messages and by WM_APP messages with a `ListCellNotifyData` record.

#include "lists/CxItemData.h"
#include "lists/ListCellMessages.h"
#include "lists/ListToolTip.h"
#include "platform/windows/CommonControls.h"

#include <memory>
#include <vector>

class PlComboList;

/// The in-place text editor of a cell list: it wants every key, so Enter and Escape reach it inside dialogs.
class VY_API CXEditCtrl : public CEdit {
public:
    UINT OnGetDlgCode() { return DLGC_WANTALLKEYS; }
    void OnChar(UINT character, UINT repeat, UINT flags) { CWnd::OnChar(character, repeat, flags); }
    DECLARE_MESSAGE_MAP()
};

/// The records of one row, one for each column the header had when the row was made.
struct CxItemRow {
    std::vector<CxItemData> cells;
};

class VY_API CCellListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CCellListCtrl)
public:
    CCellListCtrl();
    /// Destroys the editor and an open drop list.
    ~CCellListCtrl() override;

    /// Registered under "MyMessage" for the application; the list never sends it.
    static UINT m_nMyMessage;

    // Rows. A negative index answers -1.
    int InsertItem(int index, const wchar_t* text, COLORREF textColour, COLORREF backColour);
    int InsertItem(int index, const wchar_t* text);
    int InsertItem(const LVITEMW* item);
    /// An open edit ends first, committed.
    BOOL DeleteItem(int row);
    BOOL DeleteAllItems();
    ULONG_PTR GetItemData(int row) const;
    BOOL SetItemData(int row, ULONG_PTR data);
    int GetCurSel() const;
    /// Row -1 selects every row, after an open edit ended committed and the current cell was cleared.
    int SetCurSel(int row);

    // Cells.
    BOOL SetItemText(int row, int col, const wchar_t* text);
    /// A null text leaves the text; 0xFFFFFFFF stands for the system colour.
    BOOL SetItemText(int row, int col, const wchar_t* text, COLORREF textColour, COLORREF backColour);
    /// An invalid row or column widens the scope to all rows or all columns.
    void SetItemTextColor(int row, int col, COLORREF colour, bool redraw = true);
    void SetItemBkColor(int row, int col, COLORREF colour, bool redraw = true);
    COLORREF GetItemTextColor(int row, int col) const;
    COLORREF GetItemBkColor(int row, int col) const;
    BOOL SetBold(int row, int col, BOOL bold);
    BOOL GetBold(int row, int col) const;
    BOOL SetItemImage(int row, int col, int image);
    /// A parameter of the item goes to the row's user data.
    BOOL SetItem(const LVITEMW* item);
    BOOL SetItemToolTipText(int row, int col, const wchar_t* text);
    /// Column -1 sets every cell of the row.
    BOOL SetEnabled(int row, int col, BOOL enabled);
    BOOL GetEnabled(int row, int col) const;
    BOOL SetCheckbox(int row, int col, int state);
    int GetCheckbox(int row, int col) const;
    /// `strings` stays the caller's and must outlive the cell.
    BOOL SetComboBox(int row, int col, BOOL enable, CStringArray* strings, int listHeight, int initial);
    CString GetComboText(int row, int col) const;
    BOOL SetButton(int row, int col, int iconId);
    /// Row or column -1 for all. During the parent's handling of a double click, opens the edit on that cell.
    void EnableEditing(int row, int col, BOOL editable);
    void HideEdit(bool commit);

    // Columns and geometry.
    int GetColumns() const;
    void ClearHeaderCtrl();
    void SetGridLines(bool on);
    /// Column 0 ends where column 1 begins.
    BOOL GetSubItemRect(int row, int col, int code, CRect& rect) const;

    CImageList m_buttonImages;

    virtual BOOL OnToolTipText(UINT id, NMHDR* header, LRESULT* result);
    BOOL PreTranslateMessage(MSG* message) override;
    INT_PTR OnToolHitTest(CPoint point, TTTOOLINFOW* info) const;

protected:
    void PreSubclassWindow() override;
    /// Ends the edit, committed, and closes the drop list as Escape does, before rows or columns move.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void UpdateSubItem(int row, int col);
    CHeaderCtrl* GetHeaderCtrl() const;
    bool PtInRow(CPoint point, int& row) const;
    bool PtInCol(CPoint point, int row, int& col, CRect& rect) const;
    bool containComboList() const;
    void UnpressComboButton();
    LRESULT OnBeginTrack(NMHDR* header, LRESULT* result);

    // Drawing; each takes the cell, the context, its colours, its rectangle and the row's records.
    void DrawTextW(int row, int col, CDC& dc, COLORREF text, COLORREF back, CRect& rect, CxItemRow& records);
    void DrawCheckbox(int row, int col, CDC& dc, COLORREF text, COLORREF back, CRect& rect, CxItemRow& records);
    void DrawComboBox(int row, int col, CDC& dc, COLORREF text, COLORREF back, CRect& rect, CxItemRow& records);
    void DrawButton(int row, int col, CDC& dc, COLORREF text, COLORREF back, CRect& rect, CxItemRow& records);
    int DrawImage(int row, int col, CDC& dc, COLORREF text, COLORREF back, CRect& rect, CxItemRow& records);
    void GetDrawColors(int row, int col, COLORREF& text, COLORREF& back) const;

    // Message handlers.
    void OnClick(NMHDR* header, LRESULT* result);
    int OnCreate(CREATESTRUCTW* create);
    void OnCustomDraw(NMHDR* header, LRESULT* result);
    void OnDestroy();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnDblclk(NMHDR* header, LRESULT* result);
    void OnColumnclick(NMHDR* header, LRESULT* result);
    void OnItemchanged(NMHDR* header, LRESULT* result);
    void OnTimer(UINT_PTR id);
    LRESULT OnComboEscape(WPARAM, LPARAM);
    LRESULT OnComboReturn(WPARAM, LPARAM);
    LRESULT OnComboKeydown(WPARAM, LPARAM);
    LRESULT OnComboLButtonUp(WPARAM, LPARAM);
    BOOL OnToolNeedText(UINT id, NMHDR* header, LRESULT* result) { return OnToolTipText(id, header, result); }
    void OnMouseMove(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

    CXEditCtrl m_edit;
    BOOL m_comboActive = 0;
    int m_comboRow = 0, m_comboCol = 0;
    CRect m_comboButtonRect;
    CRect m_dropListRect;
    std::unique_ptr<PlComboList> m_dropList;
    CFont m_dropListFont;
    BOOL m_dropListFontMade = 0;
    CString m_textAtOpening;
    bool m_editActive = false;
    int m_currentRow = -1, m_currentCol = -1;
    int m_clickedRow = -1, m_clickedCol = -1;
    int m_doubleRow = -1, m_doubleCol = -1;
    bool m_doubleClicked = false;

private:
    int m_editRow = -1, m_editCol = -1;
    ListToolTip m_toolTip;

    CxItemRow* recordsOf(int row) const;
    CxItemData* cellOf(int row, int col) const;
    bool validCell(int row, int col) const;
    int makeRecords(int row, COLORREF textColour, COLORREF backColour, int image);
    void releaseRecords(int row);
    void openEdit(int row, int col, bool fromDoubleClick);
    void openDropList(CDC& dc, const CRect& comboRect, CxItemData& cell);
    void closeDropList();
    void endEditors();
    void takeDropListEntry(bool notify);
    void relayToolTip(const MSG& message);
};
