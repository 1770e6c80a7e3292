#pragma once
// A device context that collects a whole drawing pass in a memory bitmap and copies it onto its target in one
// step when it is destroyed, so that the grid does not flicker. A printing target is drawn on directly.

#include "base/Export.h"
#include "platform/gdi/CDC.h"

class VY_API CXMemDC : public CDC {
public:
    explicit CXMemDC(CDC* target);
    ~CXMemDC() override;

private:
    CBitmap m_bitmap;
    CBitmap* m_oldBitmap = nullptr;
    CDC* m_pDC;
    CRect m_rect;
    BOOL m_bMemDC;
};
