#pragma once
// The combo box that edits a combo cell, and the edit part inside it.

#include "base/Export.h"
#include "platform/core/Collections.h"
#include "platform/windows/Controls.h"

class CComboEdit : public CEdit {
    DECLARE_DYNAMIC(CComboEdit)
    DECLARE_MESSAGE_MAP()

public:
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void OnKillFocus(CWnd* next);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKeyUp(UINT key, UINT repeat, UINT flags);
};

class CInPlaceList : public CComboBox {
    DECLARE_DYNAMIC(CInPlaceList)
    DECLARE_MESSAGE_MAP()

public:
    CInPlaceList(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column, COLORREF textColour,
                 COLORREF backColour, CStringArray& items, CString initialText, UINT firstCharacter);
    ~CInPlaceList() override;

    /// Reports once: the chosen text, or the initial one after Escape or when nothing is chosen.
    void EndEdit();
    CEdit* editPart() { return &m_edit; }

protected:
    void PostNcDestroy() override;
    void OnKillFocus(CWnd* next);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKeyUp(UINT key, UINT repeat, UINT flags);
    void OnDropdown();
    UINT OnGetDlgCode();
    HBRUSH CtlColor(CDC* dc, UINT type);

private:
    void setDroppedWidth();
    bool isListOnly() const { return (GetStyle() & 0x3) == CBS_DROPDOWNLIST; }

    CComboEdit m_edit;
    int m_nNumLines = 4;
    CString m_sInitText;
    int m_nRow;
    int m_nCol;
    UINT m_nLastChar = 0;
    BOOL m_bExitOnArrows = FALSE;
    COLORREF m_crForeClr, m_crBackClr;
    bool m_escaped = false;
    bool m_reported = false;
};
