#pragma once
// The state of one print job: its range of pages, the page being printed and where it may be drawn.

#include "platform/gdi/Geometry.h"

struct VY_PLATFORM_API CPrintInfo {
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    void SetMaxPage(UINT page) { m_nMaxPage = page; }

    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
    UINT m_nCurPage = 1;
    bool m_bContinuePrinting = true;
    CRect m_rectDraw;
};
