#pragma once
// Device contexts: a general owner, the painting and client contexts of a window, and the scoped selection of
// a GDI object.

#include "platform/core/CString.h"
#include "platform/gdi/CGdiObject.h"

class CWnd;

class VY_PLATFORM_API CDC : public CObject {
public:
    CDC() = default;
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    /// Set on a context that prints, so that what draws on it can tell.
    bool m_bPrinting = false;
    bool IsPrinting() const noexcept { return m_bPrinting; }

    operator HDC() const noexcept { return m_hDC; }
    HDC GetSafeHdc() const noexcept { return m_hDC; }
    /// Takes ownership: the context is deleted with the object.
    bool Attach(HDC dc);
    HDC Detach();
    bool CreateCompatibleDC(CDC* dc);
    bool DeleteDC();
    /// A wrapper that does not own the context, kept until the message loop is idle.
    static CDC* FromHandle(HDC dc);

    int SaveDC();
    bool RestoreDC(int saved);
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectObject(CGdiObject* object);
    int SelectClipRgn(CRgn* region);
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(const RECT* rect);
    int GetClipBox(RECT* rect) const;

    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int SetROP2(int mode);

    int SetMapMode(int mode);
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT p) { return SetViewportOrg(p.x, p.y); }
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE s) { return SetViewportExt(s.cx, s.cy); }
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT p) { return SetWindowOrg(p.x, p.y); }
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE s) { return SetWindowExt(s.cx, s.cy); }
    void DPtoLP(POINT* points, int count = 1) const;
    void DPtoLP(RECT* rect) const { DPtoLP(reinterpret_cast<POINT*>(rect), 2); }
    void LPtoDP(POINT* points, int count = 1) const;
    void LPtoDP(RECT* rect) const { LPtoDP(reinterpret_cast<POINT*>(rect), 2); }
    int GetDeviceCaps(int index) const;

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    bool LineTo(int x, int y);
    bool LineTo(POINT p) { return LineTo(p.x, p.y); }
    bool Polygon(const POINT* points, int count);
    bool Rectangle(int left, int top, int right, int bottom);
    bool Rectangle(const RECT* rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
    bool Ellipse(int left, int top, int right, int bottom);
    bool Ellipse(const RECT* rect) { return Ellipse(rect->left, rect->top, rect->right, rect->bottom); }
    bool Arc(const RECT* rect, POINT start, POINT end);
    bool Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT p) const { return GetPixel(p.x, p.y); }

    void FillRect(const RECT* rect, CBrush* brush);
    void FillSolidRect(const RECT* rect, COLORREF colour);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
    void FrameRect(const RECT* rect, CBrush* brush);
    void InvertRect(const RECT* rect);
    void DrawFocusRect(const RECT* rect);
    bool DrawEdge(RECT* rect, UINT edge, UINT flags);
    /// A frame of one pixel: top and left in the first colour, bottom and right in the second.
    void Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    bool DrawIcon(int x, int y, HICON icon);
    bool DrawIcon(POINT p, HICON icon) { return DrawIcon(p.x, p.y, icon); }
    bool DrawFrameControl(RECT* rect, UINT type, UINT state);
    bool PatBlt(int x, int y, int width, int height, DWORD rop);
    bool BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop);
    bool StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                    int sourceHeight, DWORD rop);

    bool ExtTextOut(int x, int y, UINT options, const RECT* rect, const CString& text, const int* widths = nullptr);
    int DrawText(const CString& text, RECT* rect, UINT format);
    int DrawText(const wchar_t* text, int count, RECT* rect, UINT format);
    CSize GetTextExtent(const CString& text) const;
    CSize GetTextExtent(const wchar_t* text, int count) const;
    bool GetTextMetrics(TEXTMETRICW* metrics) const;

protected:
    /// For contexts that a window lends: they are given back, not deleted.
    void release(HDC dc) { m_hDC = dc; }
};

/// The context of WM_PAINT; it validates the window when it ends.
class VY_PLATFORM_API CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

private:
    HWND m_hWnd;
};

class VY_PLATFORM_API CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* window);
    ~CClientDC() override;

private:
    HWND m_hWnd;
};

/// Selects an object into a context until the end of the scope, then puts the previous one back.
/// A null object selects nothing.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object)
        : m_dc(dc), m_previous(dc && object ? ::SelectObject(dc, object) : nullptr) {}
    SelectedObject(const CDC& dc, const CGdiObject& object) : SelectedObject(dc.m_hDC, object.m_hObject) {}
    SelectedObject(const CDC& dc, HGDIOBJ object) : SelectedObject(dc.m_hDC, object) {}
    ~SelectedObject() {
        if (m_previous)
            ::SelectObject(m_dc, m_previous);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

/// Saves the whole state of a context until the end of the scope.
class SavedContext {
public:
    explicit SavedContext(HDC dc) : m_dc(dc), m_saved(dc ? ::SaveDC(dc) : 0) {}
    ~SavedContext() {
        if (m_saved)
            ::RestoreDC(m_dc, m_saved);
    }
    SavedContext(const SavedContext&) = delete;
    SavedContext& operator=(const SavedContext&) = delete;

private:
    HDC m_dc;
    int m_saved;
};
