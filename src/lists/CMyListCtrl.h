#pragma once
// A report list whose cells are edited in place, in chosen columns or all, with a placeholder for empty cells, and
// sorted on a header click by a compare function of the owner. It tells its parent with the WM_APP messages of the
// cell list and their `ListCellNotifyData` record.

#include "lists/ListCellMessages.h"
#include "platform/windows/CommonControls.h"

class CMyListCtrl;
using CUIntArray = CArray<UINT>;

/// The in-place editor: it commits when it loses the focus.
class VY_API CEditWithFocusControl : public CEdit {
public:
    CEditWithFocusControl();
    ~CEditWithFocusControl() override;
    CMyListCtrl* m_owner = nullptr;

protected:
    void OnKillFocus(CWnd* next);
    DECLARE_MESSAGE_MAP()
};

class VY_API CMyListCtrl : public CListCtrl {
public:
    CMyListCtrl();
    /// Destroys the editor.
    ~CMyListCtrl() override;

    /// Registered under "MyMessage" for the application; the list never sends it.
    static UINT m_nMyMessage;

    /// A column below the header's count joins the editable columns; -1 adds none. Either way editing is enabled.
    void EnableEditing(int col);
    void SetEmptyStringValue(const CString& placeholder) { m_placeholder = placeholder; }
    void SetCompareFunctionForColumnClick(PFNLVCOMPARE compare) { m_compare = compare; }
    void SetCompareFunctionColumnSelector(void (*selector)(int column)) { m_columnSelector = selector; }
    void HideEdit(bool commit);
    int GetRowClicked() const { return m_clickedRow; }
    /// Row -1 selects every row, then ends an edit committed and clears the current cell.
    void SetCurSel(int row);
    void SetTopIndex(int row);

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void PreSubclassWindow() override;
    /// Ends an edit, committed, before rows or columns move.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnClick(NMHDR* header, LRESULT* result);
    void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnDblclk(NMHDR* header, LRESULT* result);
    void OnColumnclick(NMHDR* header, LRESULT* result);
    void OnItemchanged(NMHDR* header, LRESULT* result);
    void OnBeginTrack(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

    CEditWithFocusControl m_edit;
    bool m_editActive = false;
    bool m_editingEnabled = true;
    CString m_placeholder;
    int m_currentRow = -1, m_currentCol = -1;
    int m_clickedRow = -1, m_clickedCol = -1;
    CUIntArray m_editableColumns;
    PFNLVCOMPARE m_compare = nullptr;
    void (*m_columnSelector)(int column) = nullptr;

private:
    void openEdit();
};
