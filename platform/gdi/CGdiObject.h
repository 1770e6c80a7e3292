#pragma once
// Owners of GDI objects. An object deletes its handle when it is destroyed, unless it was detached.

#include "platform/core/CObject.h"
#include "platform/gdi/Geometry.h"

class VY_PLATFORM_API CGdiObject : public CObject {
public:
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ m_hObject = nullptr;

    HGDIOBJ GetSafeHandle() const noexcept { return m_hObject; }
    operator HGDIOBJ() const noexcept { return m_hObject; }
    /// Takes ownership of the handle. False when the object holds one already.
    bool Attach(HGDIOBJ handle);
    /// Gives up ownership; the caller deletes the handle.
    HGDIOBJ Detach();
    bool DeleteObject();
    int GetObject(int size, void* buffer) const;
    UINT GetObjectType() const;

    /// A wrapper that does not own the handle and lives until the temporary objects are deleted.
    static CGdiObject* FromHandle(HGDIOBJ handle);
};

class VY_PLATFORM_API CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF colour);
    operator HPEN() const noexcept { return static_cast<HPEN>(m_hObject); }
    bool CreatePen(int style, int width, COLORREF colour);
    static CPen* FromHandle(HPEN handle);
};

class VY_PLATFORM_API CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour);
    operator HBRUSH() const noexcept { return static_cast<HBRUSH>(m_hObject); }
    bool CreateSolidBrush(COLORREF colour);
    bool CreatePatternBrush(class CBitmap* bitmap);
    static CBrush* FromHandle(HBRUSH handle);
};

class VY_PLATFORM_API CFont : public CGdiObject {
public:
    operator HFONT() const noexcept { return static_cast<HFONT>(m_hObject); }
    bool CreateFontIndirect(const LOGFONTW* font);
    bool CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, const wchar_t* face);
    int GetLogFont(LOGFONTW* font) const { return GetObject(sizeof *font, font); }
    static CFont* FromHandle(HFONT handle);
};

class VY_PLATFORM_API CBitmap : public CGdiObject {
public:
    operator HBITMAP() const noexcept { return static_cast<HBITMAP>(m_hObject); }
    /// From the current resource module or, failing that, the chain of extension libraries.
    bool LoadBitmap(UINT resourceId);
    bool LoadBitmap(const wchar_t* resourceName);
    bool CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    bool CreateCompatibleBitmap(class CDC* dc, int width, int height);
    int GetBitmap(BITMAP* bitmap) const { return GetObject(sizeof *bitmap, bitmap); }
    static CBitmap* FromHandle(HBITMAP handle);
};

class VY_PLATFORM_API CRgn : public CGdiObject {
public:
    operator HRGN() const noexcept { return static_cast<HRGN>(m_hObject); }
    bool CreateRectRgnIndirect(const RECT* rect);
    static CRgn* FromHandle(HRGN handle);
};

/// Deletes the wrappers that `FromHandle` made for handles nobody owned. The message loops call it when idle.
VY_PLATFORM_API void AfxDeleteTemporaryObjects();
