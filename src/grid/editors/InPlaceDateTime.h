#pragma once
// The date and time picker that edits a date-time cell; the picked time goes straight into the cell's time.

#include "platform/core/CTime.h"
#include "platform/windows/CDateTimeCtrl.h"
#include "platform/windows/Controls.h"

class CInPlaceDateTime : public CDateTimeCtrl {
    DECLARE_DYNAMIC(CInPlaceDateTime)
    DECLARE_MESSAGE_MAP()

public:
    CInPlaceDateTime(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column, COLORREF textColour,
                     COLORREF backColour, CTime* time, UINT firstCharacter);
    ~CInPlaceDateTime() override;

    void EndEdit();

protected:
    void PostNcDestroy() override;
    void OnKillFocus(CWnd* next);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKeyUp(UINT key, UINT repeat, UINT flags);
    UINT OnGetDlgCode();

private:
    CTime* m_pcTime;
    int m_nRow;
    int m_nCol;
    UINT m_nLastChar = 0;
    BOOL m_bExitOnArrows = FALSE;
    COLORREF m_crForeClr, m_crBackClr;
    bool m_reported = false;
};
