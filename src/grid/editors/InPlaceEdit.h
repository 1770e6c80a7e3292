#pragma once
// The editor that a cell opens over itself. It lives while it has the keyboard focus: losing it, it reports its
// text and the key that ended it to the grid, closes, and deletes its own object when its window goes.

#include "base/Export.h"
#include "platform/windows/Controls.h"

class VY_API CInPlaceEdit : public CEdit {
    DECLARE_DYNAMIC(CInPlaceEdit)
    DECLARE_MESSAGE_MAP()

public:
    CInPlaceEdit(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column, CString initialText,
                 UINT firstCharacter);
    ~CInPlaceEdit() override;

    /// Reports once and closes; a second call while the first runs does nothing.
    void EndEdit();
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void PostNcDestroy() override;
    int OnCreate(CREATESTRUCTW* create);
    void OnChar(UINT character, UINT repeat, UINT flags);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKillFocus(CWnd* next);
    UINT OnGetDlgCode();

private:
    void growToText();

    int m_nRow;
    int m_nColumn;
    CString m_sInitText;
    UINT m_nLastChar = 0;
    BOOL m_bExitOnArrows;
    CRect m_Rect;
};
