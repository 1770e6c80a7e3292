/*
 * Formats a cell's time as its text and edits that time with a date and time picker. SetTime picks
 * the format from the style, so InitStyle stores the style before it sets the time. The picker is
 * given a pointer to the cell's own time, so the cell must outlive an open picker.
 */
#include "grid/cells/GridCellDateTime.h"

#include "grid/GridCtrl.h"
#include "grid/editors/InPlaceDateTime.h"

#include <ctime>

IMPLEMENT_DYNCREATE(CGridCellDateTime, CGridCell)

CGridCellDateTime::CGridCellDateTime() : m_cTime(CTime::GetCurrentTime()) {}

CGridCellDateTime::CGridCellDateTime(DWORD style) : m_cTime(CTime(0)) {
    InitStyle(style);
}

CGridCellDateTime::~CGridCellDateTime() = default;

void CGridCellDateTime::InitStyle(DWORD style) {
    m_dwStyle = style;
    SetTime(CTime::GetCurrentTime());
    SetFormat(DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void CGridCellDateTime::SetTime(CTime time) {
    m_cTime = time;
    // The style is compared as a whole: with DTS_SHOWNONE added, for instance, neither format
    // matches and the text stays as it was.
    const wchar_t* format = m_dwStyle == DTS_TIMEFORMAT ? L"%X" : m_dwStyle == DTS_SHORTDATEFORMAT ? L"%x" : nullptr;
    if (!format)
        return;
    const std::time_t seconds = std::time_t(time.GetTime());
    const std::tm* local = std::localtime(&seconds);
    wchar_t text[128] = {};
    if (!local || std::wcsftime(text, 128, format, local) == 0)
        text[0] = 0;
    SetText(text);
}

CSize CGridCellDateTime::GetCellExtent(CDC* dc) {
    CSize size = CGridCell::GetCellExtent(dc);
    size.cx += GetSystemMetrics(SM_CXVSCROLL);
    size.cy = std::max<int>(size.cy, GetSystemMetrics(SM_CYHSCROLL));
    return size;
}

BOOL CGridCellDateTime::Edit(int row, int column, CRect rect, CPoint, UINT id, UINT firstCharacter) {
    if (m_bEditing)
        return TRUE;
    beginEditing(nullptr);
    return keepEditor(new CInPlaceDateTime(m_pGrid, rect, m_dwStyle | DTS_UPDOWN, id, row, column, GetTextClr(),
                                           GetBackClr(), &m_cTime, firstCharacter));
}

void CGridCellDateTime::EndEdit() {
    if (auto* editor = dynamicDowncast<CInPlaceDateTime>(m_pEditWnd))
        editor->EndEdit();
}
