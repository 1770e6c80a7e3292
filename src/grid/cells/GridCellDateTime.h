#pragma once
// A cell that holds a time and shows it as a date or a time, edited with the system's date and time picker.

#include "grid/cells/GridCell.h"
#include "platform/core/CTime.h"

class CGridCellDateTime : public CGridCell {
    DECLARE_DYNCREATE(CGridCellDateTime)

    /// The current time; the text and format are left alone.
    CGridCellDateTime();
    /// DTS_SHORTDATEFORMAT shows the date, DTS_TIMEFORMAT the time.
    explicit CGridCellDateTime(DWORD style);
    ~CGridCellDateTime() override;

    void InitStyle(DWORD style);
    void SetTime(CTime time);
    CTime GetTime() const { return m_cTime; }

    CWnd* GetEditWnd() const override { return m_pEditWnd; }
    CSize GetCellExtent(CDC* dc) override;
    BOOL Edit(int row, int column, CRect rect, CPoint point, UINT id, UINT firstCharacter) override;
    void EndEdit() override;

private:
    CTime m_cTime;
    DWORD m_dwStyle = 0;
};
