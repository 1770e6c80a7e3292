#pragma once
// Fills and frames in one colour for the grid's drawing code. A brush that cannot be made leaves the area as it was.

#include "platform/gdi/CDC.h"

inline void fillRect(HDC dc, const RECT& rect, COLORREF colour) {
    const CBrush brush(colour);
    if (brush.m_hObject)
        ::FillRect(dc, &rect, brush);
}

inline void frameRect(HDC dc, const RECT& rect, COLORREF colour) {
    const CBrush brush(colour);
    if (brush.m_hObject)
        ::FrameRect(dc, &rect, brush);
}

/// Shows the wait cursor until the end of the scope.
class ScopedWaitCursor {
public:
    ScopedWaitCursor() : m_previous(::SetCursor(::LoadCursorW(nullptr, IDC_WAIT))) {}
    ~ScopedWaitCursor() { ::SetCursor(m_previous); }
    ScopedWaitCursor(const ScopedWaitCursor&) = delete;
    ScopedWaitCursor& operator=(const ScopedWaitCursor&) = delete;

private:
    HCURSOR m_previous;
};
