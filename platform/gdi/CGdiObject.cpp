#include "platform/gdi/CGdiObject.h"

#include "platform/core/ExtensionModule.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/TemporaryObjects.h"

#include <memory>
#include <unordered_map>

namespace {

template <class Wrapper, class Handle>
Wrapper* temporaryWrapper(Handle handle) {
    if (!handle)
        return nullptr;
    static TemporaryMap<Handle, Wrapper> map([](Wrapper& wrapper) { wrapper.Detach(); });
    return map.wrapperOf(handle, [handle] {
        auto wrapper = std::make_unique<Wrapper>();
        wrapper->m_hObject = handle;
        return wrapper;
    });
}

} // namespace

CGdiObject::~CGdiObject() {
    DeleteObject();
}

bool CGdiObject::Attach(HGDIOBJ handle) {
    if (m_hObject || !handle)
        return false;
    m_hObject = handle;
    return true;
}

HGDIOBJ CGdiObject::Detach() {
    return std::exchange(m_hObject, nullptr);
}

bool CGdiObject::DeleteObject() {
    if (!m_hObject)
        return false;
    return ::DeleteObject(std::exchange(m_hObject, nullptr)) != 0;
}

int CGdiObject::GetObject(int size, void* buffer) const {
    return m_hObject ? ::GetObjectW(m_hObject, size, buffer) : 0;
}

UINT CGdiObject::GetObjectType() const {
    return m_hObject ? ::GetObjectType(m_hObject) : 0;
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle) {
    return temporaryWrapper<CGdiObject>(handle);
}

CPen::CPen(int style, int width, COLORREF colour) {
    CreatePen(style, width, colour);
}

bool CPen::CreatePen(int style, int width, COLORREF colour) {
    return Attach(::CreatePen(style, width, colour));
}

CPen* CPen::FromHandle(HPEN handle) {
    return temporaryWrapper<CPen>(handle);
}

CBrush::CBrush(COLORREF colour) {
    CreateSolidBrush(colour);
}

bool CBrush::CreateSolidBrush(COLORREF colour) {
    return Attach(::CreateSolidBrush(colour));
}

bool CBrush::CreatePatternBrush(CBitmap* bitmap) {
    return bitmap && Attach(::CreatePatternBrush(*bitmap));
}

CBrush* CBrush::FromHandle(HBRUSH handle) {
    return temporaryWrapper<CBrush>(handle);
}

bool CFont::CreateFontIndirect(const LOGFONTW* font) {
    return font && Attach(::CreateFontIndirectW(font));
}

bool CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, const wchar_t* face) {
    return Attach(::CreateFontW(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                                outPrecision, clipPrecision, quality, pitchAndFamily, face));
}

CFont* CFont::FromHandle(HFONT handle) {
    return temporaryWrapper<CFont>(handle);
}

bool CBitmap::LoadBitmap(UINT resourceId) {
    return LoadBitmap(MAKEINTRESOURCEW(resourceId));
}

bool CBitmap::LoadBitmap(const wchar_t* resourceName) {
    return Attach(::LoadBitmapW(AfxFindResourceHandle(resourceName, RT_BITMAP), resourceName));
}

bool CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}

bool CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    return dc && Attach(::CreateCompatibleBitmap(dc->m_hDC, width, height));
}

CBitmap* CBitmap::FromHandle(HBITMAP handle) {
    return temporaryWrapper<CBitmap>(handle);
}

bool CRgn::CreateRectRgnIndirect(const RECT* rect) {
    return rect && Attach(::CreateRectRgnIndirect(rect));
}

CRgn* CRgn::FromHandle(HRGN handle) {
    return temporaryWrapper<CRgn>(handle);
}

namespace {

std::vector<std::function<void()>>& cleaners() {
    static std::vector<std::function<void()>> instance;
    return instance;
}

} // namespace

void addTemporaryCleaner(std::function<void()> cleaner) {
    cleaners().push_back(std::move(cleaner));
}

void AfxDeleteTemporaryObjects() {
    for (const auto& cleaner : cleaners())
        cleaner();
}
