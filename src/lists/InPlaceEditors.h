#pragma once
// The in-place editors that the column traits open over a cell. Each reports its end once to the list-grid's
// parent with LVN_ENDLABELEDITW, closes itself and deletes its own object when its window is gone.

#include "dialogs/controls/CIconComboBox.h"
#include "platform/windows/Controls.h"

/// What the three editors share: the cell and whether the end was reported.
struct InPlaceCell {
    InPlaceCell(int row, int col) : m_Row(row), m_Col(col) {}
    virtual ~InPlaceCell() = default;
    int m_Row;
    int m_Col;
    bool m_Completed = false;
    /// The cell's text when the edit began: a drop-down list without that entry reports it back unchanged.
    CString m_InitialText;

    /// Reports the editor's own text or entry, once.
    virtual void EndEdit(bool commit) = 0;
    /// Reports once: with `commit` the text (and with `param` the item data) goes to the parent.
    void endEdit(CWnd& editor, bool commit, const CString& text, bool withParam, LPARAM param);
};

class CInPlaceEditBox : public CEdit, public InPlaceCell {
public:
    CInPlaceEditBox(int row, int col) : InPlaceCell(row, col) {}
    void EndEdit(bool commit) override;

protected:
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKillFocus(CWnd* next);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    UINT OnGetDlgCode() { return DLGC_WANTALLKEYS; }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};

class CInPlaceComboList : public CComboBox, public InPlaceCell {
public:
    CInPlaceComboList(int row, int col) : InPlaceCell(row, col) {}
    void EndEdit(bool commit) override;
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void OnKillFocus(CWnd* next);
    void OnCloseUp() { EndEdit(true); }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};

class CInPlaceIconComboList : public CIconComboBox, public InPlaceCell {
public:
    CInPlaceIconComboList(int row, int col) : InPlaceCell(row, col) {}
    void EndEdit(bool commit) override;
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void OnKillFocus(CWnd* next);
    void OnCloseUp() { EndEdit(true); }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};
