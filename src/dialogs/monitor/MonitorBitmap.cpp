// The monitor's background bitmap: taking and letting go of it, and its two forms of painting.

#include "dialogs/monitor/BitmapFile.h"
#include "dialogs/monitor/VyMonitorControl.h"

namespace {

// Destination AND NOT source: where the mask is set, the image becomes black.
constexpr DWORD MaskOutRop = 0x220326;

} // namespace

// Deletes the bitmap only if it was loaded here from a file; one handed in as a pointer stays with
// its owner. Stretching returns to true, the state without a bitmap.
void VyMonitorControl::releaseBitmap() {
    if (!m_backgroundBitmap)
        return;
    if (m_ownsBitmap)
        delete m_backgroundBitmap;
    m_ownsBitmap = false;
    m_backgroundBitmap = nullptr;
    m_stretchBitmap = true;
}

void VyMonitorControl::setBackgroundBitmap(CBitmap* bitmap, bool stretch) {
    releaseBitmap();
    if (!bitmap)
        return;
    // The pointer is borrowed: m_ownsBitmap is not set, so the caller must keep the bitmap alive
    // as long as the monitor uses it.
    m_backgroundBitmap = bitmap;
    m_stretchBitmap = stretch;
}

void VyMonitorControl::setBackgroundBitmap(CString file, bool stretch) {
    releaseBitmap();
    if (file.IsEmpty())
        return;
    // The old bitmap is already gone, so a file that cannot be loaded leaves the monitor with
    // none.
    if (std::unique_ptr<CBitmap> bitmap = loadBitmapFile(file)) {
        m_backgroundBitmap = bitmap.release();
        m_ownsBitmap = true;
        m_stretchBitmap = stretch;
    }
}

void VyMonitorControl::drawBitmapNormal(CPaintDC& dc) {
    if (m_stretchBitmap) {
        BITMAP description{};
        m_backgroundBitmap->GetBitmap(&description);
        CDC source;
        source.CreateCompatibleDC(&dc);
        const SelectedObject picture(source, *m_backgroundBitmap);
        dc.StretchBlt(m_itemRect.left, m_itemRect.top, m_itemRect.Width(), m_itemRect.Height(), &source, 0, 0,
                      description.bmWidth, description.bmHeight, SRCCOPY);
        return;
    }
    // Tiled from the brush origin and framed by the current pen; the brush fills the circles too.
    m_backgroundBrush = new CBrush;
    m_backgroundBrush->CreatePatternBrush(m_backgroundBitmap);
    dc.SelectObject(m_backgroundBrush);
    dc.Rectangle(&m_itemRect);
}

void VyMonitorControl::drawBitmapTransparent(CPaintDC& dc) {
    // The picture is joined in memory with what the window shows, and only the result goes to the
    // screen. For a window pixel W: under the transparency colour the mask is 1 and the image 0,
    // so W AND 1 XOR 0 gives W; under a picture pixel P the mask is 0, and 0 XOR P gives P.
    BITMAP description{};
    m_backgroundBitmap->GetBitmap(&description);
    const int width = description.bmWidth;
    const int height = description.bmHeight;
    const CRect& target = m_itemRect;

    CDC source, mask, image, back;
    source.CreateCompatibleDC(&dc);
    mask.CreateCompatibleDC(&dc);
    image.CreateCompatibleDC(&dc);
    back.CreateCompatibleDC(&dc);
    CBitmap maskBitmap, imageBitmap, backBitmap;
    maskBitmap.CreateBitmap(width, height, 1, 1, nullptr);
    {
        const SelectedObject sourcePicture(source, *m_backgroundBitmap);
        // Compatible with the source once it holds the picture, so that they have its colours.
        imageBitmap.CreateCompatibleBitmap(&source, width, height);
        backBitmap.CreateCompatibleBitmap(&source, width, height);
        const SelectedObject maskPicture(mask, maskBitmap);
        const SelectedObject imagePicture(image, imageBitmap);
        const SelectedObject backPicture(back, backBitmap);

        // This colour must be set before the copy into the mask: going from colour to monochrome,
        // pixels equal to the source's background colour become 1 and the rest 0.
        source.SetBkColor(RGB(m_transparencyColour[0], m_transparencyColour[1], m_transparencyColour[2]));
        mask.BitBlt(0, 0, width, height, &source, 0, 0, SRCCOPY);
        image.BitBlt(0, 0, width, height, &source, 0, 0, SRCCOPY);
        image.BitBlt(0, 0, width, height, &mask, 0, 0, MaskOutRop);

        // When stretching, the window area is brought to the picture's size, so that it matches
        // mask and image pixel for pixel; the result is stretched back below.
        if (m_stretchBitmap)
            back.StretchBlt(0, 0, width, height, &dc, target.left, target.top, target.Width(), target.Height(),
                            SRCCOPY);
        else
            back.BitBlt(0, 0, width, height, &dc, target.left, target.top, SRCCOPY);
        back.BitBlt(0, 0, width, height, &mask, 0, 0, SRCAND);
        back.BitBlt(0, 0, width, height, &image, 0, 0, SRCINVERT);

        if (m_stretchBitmap)
            dc.StretchBlt(target.left, target.top, target.Width(), target.Height(), &back, 0, 0, width, height,
                          SRCCOPY);
        else
            dc.BitBlt(target.left, target.top, target.Width(), target.Height(), &back, 0, 0, SRCCOPY);
    }
}
