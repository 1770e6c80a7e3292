/*
 * Offers blocks of global memory to other programs through a reference-counted COM object. Blocks
 * are cached by format first, then the object goes to the clipboard or into the drag loop, and
 * receivers ask it for copies. The data source holds one reference and OLE takes its own, so the
 * data can outlive the data source.
 */
#include "platform/ole/COleDataSource.h"

#include <cstring>

#include <shlobj.h>

#include <atomic>
#include <vector>

namespace {

// The COM object behind a data source: blocks of global memory by format, each handed out as a copy.
class CachedData final : public IDataObject {
public:
    ~CachedData() {
        for (const auto& [format, block] : m_blocks)
            GlobalFree(block);
    }

    void add(CLIPFORMAT format, HGLOBAL block) {
        // There is one block per format: a later block replaces the earlier one, which is freed
        // here because the object owns it.
        for (auto& [existing, held] : m_blocks)
            if (existing == format) {
                GlobalFree(std::exchange(held, block));
                return;
            }
        m_blocks.emplace_back(format, block);
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (iid == IID_IUnknown || iid == IID_IDataObject) {
            *object = static_cast<IDataObject*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local variable because the member is gone once the object has
        // deleted itself.
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
        // The same checks as for a query, so that the lookup below is known to find a block.
        const HRESULT found = QueryGetData(format);
        if (found != S_OK)
            return found;
        HGLOBAL block = find(format->cfFormat);
        const SIZE_T size = GlobalSize(block);
        HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, size);
        if (!copy)
            return E_OUTOFMEMORY;
        const void* from = GlobalLock(block);
        void* to = GlobalLock(copy);
        if (from && to)
            std::memcpy(to, from, size);
        GlobalUnlock(block);
        GlobalUnlock(copy);
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = copy;
        // With no releasing object named, the receiver owns the copy and frees it through
        // ReleaseStgMedium. The cached block stays for further requests.
        medium->pUnkForRelease = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
        if (!format)
            return E_INVALIDARG;
        // tymed is a set of flags, and a receiver may name several media; global memory only has
        // to be among them.
        if (!(format->tymed & TYMED_HGLOBAL))
            return DV_E_TYMED;
        if (format->dwAspect != DVASPECT_CONTENT)
            return DV_E_DVASPECT;
        return find(format->cfFormat) ? S_OK : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
        // The interface wants this pointer cleared even when the call does nothing else.
        out->ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override {
        // Only the formats for reading are listed, since SetData accepts nothing.
        if (direction != DATADIR_GET)
            return E_NOTIMPL;
        std::vector<FORMATETC> offered;
        for (const auto& [format, block] : m_blocks)
            offered.push_back(FORMATETC{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL});
        return SHCreateStdEnumFmtEtc(UINT(offered.size()), offered.data(), formats);
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    HGLOBAL find(CLIPFORMAT format) const {
        for (const auto& [existing, block] : m_blocks)
            if (existing == format)
                return block;
        // Null means that the format is not offered, and QueryGetData turns it into
        // DV_E_FORMATETC.
        return nullptr;
    }

    // Starts at one for the creator, which therefore calls Release without an AddRef before it.
    std::atomic<ULONG> m_references{1};
    std::vector<std::pair<CLIPFORMAT, HGLOBAL>> m_blocks;
};

// The drop source of the system's drag loop: a drop on releasing the left button, a cancel on Escape.
class ButtonDropSource final : public IDropSource {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (iid == IID_IUnknown || iid == IID_IDropSource) {
            *object = static_cast<IDropSource*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The object lives on the stack of COleDataSource::DoDragDrop, so references are not counted
    // and Release never deletes it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keyState) override {
        // Escape is tested first, so it cancels even if the button is released at the same moment.
        // Other keys do not matter: MK_LBUTTON with MK_CONTROL goes on dragging.
        if (escape)
            return DRAGDROP_S_CANCEL;
        return (keyState & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

// The data object that this process put on the clipboard last; the clipboard holds it while it is current.
IDataObject* lastOnClipboard = nullptr;

} // namespace

COleDataSource::COleDataSource() : m_dataObject(new CachedData) {}

COleDataSource::~COleDataSource() {
    // Not a delete: the clipboard or a receiver may still hold references.
    m_dataObject->Release();
}

void COleDataSource::CacheGlobalData(CLIPFORMAT format, HGLOBAL block) {
    // The cast holds because the constructor sets the pointer to a CachedData and nothing changes
    // it later.
    static_cast<CachedData*>(m_dataObject)->add(format, block);
}

void COleDataSource::SetClipboard() {
    if (SUCCEEDED(OleSetClipboard(m_dataObject)))
        lastOnClipboard = m_dataObject;
    // Happens on failure too, so the object must come from new and must not be used after this
    // call.
    delete this;
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD allowedEffects) {
    ButtonDropSource source;
    DWORD effect = DROPEFFECT_NONE;
    // Returns only when the drag has ended, which lets the source be a local variable. A cancel or
    // an error counts as no effect, whatever the effect variable holds.
    if (::DoDragDrop(m_dataObject, &source, allowedEffects, &effect) != DRAGDROP_S_DROP)
        return DROPEFFECT_NONE;
    return effect;
}

bool COleDataSource::ownsClipboard() {
    // An object that is no longer current gives S_FALSE, which is a success code, so only S_OK
    // will do.
    return lastOnClipboard && OleIsCurrentClipboard(lastOnClipboard) == S_OK;
}

void COleDataSource::FlushClipboard() {
    // Afterwards the data object is no longer the current one, and ownsClipboard answers false.
    OleFlushClipboard();
}
