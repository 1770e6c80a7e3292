#include "platform/gdi/CDC.h"

#include "platform/gdi/TemporaryObjects.h"
#include "platform/windows/CWnd.h"

namespace {

HWND handleOf(CWnd* window) {
    return window ? window->m_hWnd : nullptr;
}

} // namespace

CDC::~CDC() {
    DeleteDC();
}

bool CDC::Attach(HDC dc) {
    if (m_hDC || !dc)
        return false;
    m_hDC = dc;
    return true;
}

HDC CDC::Detach() {
    return std::exchange(m_hDC, nullptr);
}

bool CDC::CreateCompatibleDC(CDC* dc) {
    return Attach(::CreateCompatibleDC(dc ? dc->m_hDC : nullptr));
}

bool CDC::DeleteDC() {
    return m_hDC && ::DeleteDC(std::exchange(m_hDC, nullptr));
}

CDC* CDC::FromHandle(HDC dc) {
    if (!dc)
        return nullptr;
    static TemporaryMap<HDC, CDC> map([](CDC& wrapper) { wrapper.Detach(); });
    return map.wrapperOf(dc, [dc] {
        auto wrapper = std::make_unique<CDC>();
        wrapper->m_hDC = dc;
        return wrapper;
    });
}

int CDC::SaveDC() {
    return ::SaveDC(m_hDC);
}

bool CDC::RestoreDC(int saved) {
    return ::RestoreDC(m_hDC, saved);
}

CPen* CDC::SelectObject(CPen* pen) {
    return pen ? CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, pen->m_hObject))) : nullptr;
}

CBrush* CDC::SelectObject(CBrush* brush) {
    return brush ? CBrush::FromHandle(static_cast<HBRUSH>(::SelectObject(m_hDC, brush->m_hObject))) : nullptr;
}

CFont* CDC::SelectObject(CFont* font) {
    return font ? CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, font->m_hObject))) : nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    return bitmap ? CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, bitmap->m_hObject))) : nullptr;
}

CGdiObject* CDC::SelectObject(CGdiObject* object) {
    return object ? CGdiObject::FromHandle(::SelectObject(m_hDC, object->m_hObject)) : nullptr;
}

int CDC::SelectClipRgn(CRgn* region) {
    return ::SelectClipRgn(m_hDC, region ? HRGN(*region) : nullptr);
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
    return ::IntersectClipRect(m_hDC, left, top, right, bottom);
}

int CDC::IntersectClipRect(const RECT* rect) {
    return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom);
}

int CDC::GetClipBox(RECT* rect) const {
    return ::GetClipBox(m_hDC, rect);
}

COLORREF CDC::SetTextColor(COLORREF colour) {
    return ::SetTextColor(m_hDC, colour);
}

COLORREF CDC::GetTextColor() const {
    return ::GetTextColor(m_hDC);
}

COLORREF CDC::SetBkColor(COLORREF colour) {
    return ::SetBkColor(m_hDC, colour);
}

COLORREF CDC::GetBkColor() const {
    return ::GetBkColor(m_hDC);
}

int CDC::SetBkMode(int mode) {
    return ::SetBkMode(m_hDC, mode);
}

int CDC::SetROP2(int mode) {
    return ::SetROP2(m_hDC, mode);
}

int CDC::SetMapMode(int mode) {
    return ::SetMapMode(m_hDC, mode);
}

CPoint CDC::SetViewportOrg(int x, int y) {
    POINT previous{};
    ::SetViewportOrgEx(m_hDC, x, y, &previous);
    return previous;
}

CSize CDC::SetViewportExt(int cx, int cy) {
    SIZE previous{};
    ::SetViewportExtEx(m_hDC, cx, cy, &previous);
    return previous;
}

CPoint CDC::SetWindowOrg(int x, int y) {
    POINT previous{};
    ::SetWindowOrgEx(m_hDC, x, y, &previous);
    return previous;
}

CSize CDC::SetWindowExt(int cx, int cy) {
    SIZE previous{};
    ::SetWindowExtEx(m_hDC, cx, cy, &previous);
    return previous;
}

void CDC::DPtoLP(POINT* points, int count) const {
    ::DPtoLP(m_hDC, points, count);
}

void CDC::LPtoDP(POINT* points, int count) const {
    ::LPtoDP(m_hDC, points, count);
}

int CDC::GetDeviceCaps(int index) const {
    return ::GetDeviceCaps(m_hDC, index);
}

CPoint CDC::MoveTo(int x, int y) {
    POINT previous{};
    ::MoveToEx(m_hDC, x, y, &previous);
    return previous;
}

bool CDC::LineTo(int x, int y) {
    return ::LineTo(m_hDC, x, y);
}

bool CDC::Polygon(const POINT* points, int count) {
    return ::Polygon(m_hDC, points, count);
}

bool CDC::Rectangle(int left, int top, int right, int bottom) {
    return ::Rectangle(m_hDC, left, top, right, bottom);
}

bool CDC::Ellipse(int left, int top, int right, int bottom) {
    return ::Ellipse(m_hDC, left, top, right, bottom);
}

bool CDC::Arc(const RECT* rect, POINT start, POINT end) {
    return ::Arc(m_hDC, rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y);
}

bool CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

COLORREF CDC::GetPixel(int x, int y) const {
    return ::GetPixel(m_hDC, x, y);
}

void CDC::FillRect(const RECT* rect, CBrush* brush) {
    if (brush)
        ::FillRect(m_hDC, rect, *brush);
}

void CDC::FillSolidRect(const RECT* rect, COLORREF colour) {
    const COLORREF previous = ::SetBkColor(m_hDC, colour);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, previous);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) {
    const CRect rect(x, y, x + cx, y + cy);
    FillSolidRect(&rect, colour);
}

void CDC::FrameRect(const RECT* rect, CBrush* brush) {
    if (brush)
        ::FrameRect(m_hDC, rect, *brush);
}

void CDC::InvertRect(const RECT* rect) {
    ::InvertRect(m_hDC, rect);
}

void CDC::DrawFocusRect(const RECT* rect) {
    ::DrawFocusRect(m_hDC, rect);
}

bool CDC::DrawEdge(RECT* rect, UINT edge, UINT flags) {
    return ::DrawEdge(m_hDC, rect, edge, flags);
}

void CDC::Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight) {
    Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

bool CDC::DrawIcon(int x, int y, HICON icon) {
    return ::DrawIcon(m_hDC, x, y, icon);
}

bool CDC::DrawFrameControl(RECT* rect, UINT type, UINT state) {
    return ::DrawFrameControl(m_hDC, rect, type, state);
}

bool CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
    return ::PatBlt(m_hDC, x, y, width, height, rop);
}

bool CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, rop);
}

bool CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                     int sourceHeight, DWORD rop) {
    return ::StretchBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, sourceWidth,
                        sourceHeight, rop);
}

bool CDC::ExtTextOut(int x, int y, UINT options, const RECT* rect, const CString& text, const int* widths) {
    return ::ExtTextOutW(m_hDC, x, y, options, rect, text.GetString(), text.GetLength(), widths);
}

int CDC::DrawText(const CString& text, RECT* rect, UINT format) {
    return DrawText(text.GetString(), text.GetLength(), rect, format);
}

int CDC::DrawText(const wchar_t* text, int count, RECT* rect, UINT format) {
    return ::DrawTextW(m_hDC, text, count, rect, format);
}

CSize CDC::GetTextExtent(const CString& text) const {
    return GetTextExtent(text.GetString(), text.GetLength());
}

CSize CDC::GetTextExtent(const wchar_t* text, int count) const {
    SIZE size{};
    ::GetTextExtentPoint32W(m_hDC, text, count, &size);
    return size;
}

bool CDC::GetTextMetrics(TEXTMETRICW* metrics) const {
    return ::GetTextMetricsW(m_hDC, metrics);
}

CPaintDC::CPaintDC(CWnd* window) : m_hWnd(handleOf(window)) {
    release(BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC() {
    EndPaint(m_hWnd, &m_ps);
    Detach();
}

CClientDC::CClientDC(CWnd* window) : m_hWnd(handleOf(window)) {
    release(GetDC(m_hWnd));
}

CClientDC::~CClientDC() {
    ReleaseDC(m_hWnd, Detach());
}
