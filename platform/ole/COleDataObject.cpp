/*
 * Holds one IDataObject pointer together with a flag that tells whether a reference goes with it.
 * Clearing the pointer before anything is released makes a repeated Release harmless, and the
 * queries answer false or null while nothing is attached.
 */
#include "platform/ole/COleDataObject.h"

#include <cstring>

// Adds no reference: with autoRelease the object takes over the one that the caller holds.
void COleDataObject::Attach(IDataObject* data, bool autoRelease) {
    Release();
    m_lpDataObject = data;
    m_bAutoRelease = autoRelease;
}

IDataObject* COleDataObject::Detach() {
    return std::exchange(m_lpDataObject, nullptr);
}

void COleDataObject::Release() {
    if (IDataObject* data = std::exchange(m_lpDataObject, nullptr); data && m_bAutoRelease)
        data->Release();
}

bool COleDataObject::AttachClipboard() {
    IDataObject* data = nullptr;
    if (FAILED(OleGetClipboard(&data)) || !data)
        return false;
    // OleGetClipboard hands over a reference, so it has to be released later.
    Attach(data, true);
    return true;
}

bool COleDataObject::IsDataAvailable(CLIPFORMAT format) const {
    if (!m_lpDataObject)
        return false;
    FORMATETC wanted{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    // S_FALSE also counts as success, hence the comparison with S_OK.
    return m_lpDataObject->QueryGetData(&wanted) == S_OK;
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT format) const {
    if (!m_lpDataObject)
        return nullptr;
    FORMATETC wanted{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (FAILED(m_lpDataObject->GetData(&wanted, &medium)))
        return nullptr;
    HGLOBAL copy = nullptr;
    if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal) {
        const SIZE_T size = GlobalSize(medium.hGlobal);
        copy = GlobalAlloc(GMEM_MOVEABLE, size);
        const void* from = GlobalLock(medium.hGlobal);
        void* to = copy ? GlobalLock(copy) : nullptr;
        if (from && to)
            std::memcpy(to, from, size);
        if (to)
            GlobalUnlock(copy);
        if (from)
            GlobalUnlock(medium.hGlobal);
        if (!from || !to) {
            if (copy)
                GlobalFree(copy);
            copy = nullptr;
        }
    }
    // Frees the source's medium, or lets its owner do so; the caller's block must therefore be a
    // separate copy.
    ReleaseStgMedium(&medium);
    return copy;
}
