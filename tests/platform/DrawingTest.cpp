// Device contexts and GDI objects, checked through the pixels they leave.

#include "platform/gdi/CDC.h"
#include "platform/windows/CWnd.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF White = RGB(255, 255, 255);

/// A memory context with a white bitmap of 40 x 30 pixels.
struct Canvas {
    CDC dc;
    CBitmap bitmap;
    Canvas() {
        // The bitmap is made to match the screen and not the new memory context, which starts out
        // with a monochrome bitmap and would yield another one without colours.
        CClientDC screen(nullptr);
        dc.CreateCompatibleDC(&screen);
        bitmap.CreateCompatibleBitmap(&screen, 40, 30);
        ::SelectObject(dc, bitmap);
        dc.FillSolidRect(0, 0, 40, 30, White);
    }
};

} // namespace

TEST(Drawing, ScopedSelectionPutsThePreviousObjectBack) {
    Canvas canvas;
    CPen pen(PS_SOLID, 1, Red);
    const HGDIOBJ before = GetCurrentObject(canvas.dc, OBJ_PEN);
    {
        // Selects the pen for the length of the block. The pen outlives the block, so it is no
        // longer selected when it is deleted.
        const SelectedObject selected(canvas.dc, pen);
        EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_PEN), pen.m_hObject);
        canvas.dc.MoveTo(0, 5);
        // LineTo leaves out its end point, so the line covers x from 0 to 39, the full width of
        // the canvas.
        canvas.dc.LineTo(40, 5);
    }
    EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_PEN), before);
    EXPECT_EQ(canvas.dc.GetPixel(10, 5), Red);
    EXPECT_EQ(canvas.dc.GetPixel(10, 6), White);

    // The class library's own way gives back a wrapper of the previous object.
    CBrush brush(Blue);
    CBrush* const previous = canvas.dc.SelectObject(&brush);
    ASSERT_NE(previous, nullptr);
    canvas.dc.SelectObject(previous);
    EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_BRUSH), previous->m_hObject);
    // Deletes the temporary wrapper behind previous, which must not be used from here on. The
    // brush handle itself has to survive, still selected in the context.
    AfxDeleteTemporaryObjects();
    EXPECT_EQ(GetObjectType(GetCurrentObject(canvas.dc, OBJ_BRUSH)), UINT(OBJ_BRUSH)) << "a wrapper owns nothing";
}

TEST(Drawing, RectanglesFramesAndMappings) {
    Canvas canvas;
    // The rectangle spans columns 2 to 11 and rows 2 to 9. The first colour draws the top and left
    // edges, the second the right and bottom ones, which also take the corners (11, 2) and (2, 9).
    // The inside is left alone.
    canvas.dc.Draw3dRect(CRect(2, 2, 12, 10), Red, Blue);
    EXPECT_EQ(canvas.dc.GetPixel(2, 2), Red);
    EXPECT_EQ(canvas.dc.GetPixel(10, 2), Red);
    EXPECT_EQ(canvas.dc.GetPixel(11, 2), Blue);
    EXPECT_EQ(canvas.dc.GetPixel(2, 9), Blue);
    EXPECT_EQ(canvas.dc.GetPixel(5, 5), White);

    CBrush brush(Blue);
    CRect inner(20, 20, 25, 25);
    canvas.dc.FillRect(&inner, &brush);
    EXPECT_EQ(canvas.dc.GetPixel(24, 24), Blue);
    EXPECT_EQ(canvas.dc.GetPixel(25, 25), White) << "right and bottom edges are outside";

    // The extents take effect only in a mapping mode that lets them be set, so the mode comes
    // first. A logical 50 then becomes 50 * 10 / 100 = 5 pixels.
    canvas.dc.SetMapMode(MM_ANISOTROPIC);
    canvas.dc.SetWindowExt(100, 100);
    canvas.dc.SetViewportExt(10, 10);
    CPoint point(50, 50);
    canvas.dc.LPtoDP(&point);
    EXPECT_EQ(point, CPoint(5, 5));
}

TEST(Drawing, RectangleArithmetic) {
    CRect rect(10, 20, 50, 80);
    EXPECT_EQ(rect.Width(), 40);
    EXPECT_EQ(rect.Height(), 60);
    EXPECT_EQ(rect.CenterPoint(), CPoint(30, 50));
    EXPECT_TRUE(rect.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(rect.PtInRect(CPoint(50, 20)));
    rect.OffsetRect(-10, -20);
    EXPECT_EQ(rect, CRect(0, 0, 40, 60));
    // Each side moves inwards, so the width shrinks by twice 5 and the height by twice 10.
    rect.DeflateRect(5, 10);
    EXPECT_EQ(rect, CRect(5, 10, 35, 50));
    // The larger left and top and the smaller right and bottom are kept: 30, 10, 35, 20.
    EXPECT_EQ(rect & CRect(30, 0, 100, 20), CRect(30, 10, 35, 20));
    EXPECT_TRUE((rect & CRect(100, 100, 110, 110)).IsRectEmpty());
    CRect reversed(10, 10, 0, 0);
    reversed.NormalizeRect();
    EXPECT_EQ(reversed, CRect(0, 0, 10, 10));
    EXPECT_EQ(CPoint(5, 5) - CPoint(2, 1), CSize(3, 4));
    // -3 is stored as the 16-bit value 0xFFFD; read without its sign it would become 65533.
    EXPECT_EQ(CPoint(static_cast<LPARAM>(MAKELPARAM(-3, 7))), CPoint(-3, 7)) << "signed mouse coordinates";
}

namespace {

class Painted : public CWnd {
public:
    int paints = 0;
    void OnPaint() {
        // Creating the paint context marks the window as painted. Without it Windows would keep
        // asking, and the second UpdateWindow would paint again.
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, Red);
        ++paints;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Painted, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

} // namespace

TEST(Drawing, PaintContextValidatesTheWindow) {
    Painted window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, L"Paint", WS_POPUP | WS_VISIBLE, CRect(0, 0, 60, 40), nullptr, 0));
    window.UpdateWindow();
    // Showing the window may already have painted it, so the test remembers the count instead of
    // expecting 1.
    const int paints = window.paints;
    EXPECT_GE(paints, 1);
    window.UpdateWindow();
    EXPECT_EQ(window.paints, paints) << "nothing left to paint";
    CClientDC dc(&window);
    EXPECT_EQ(dc.GetPixel(30, 20), Red);
}
