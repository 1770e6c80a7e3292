#pragma once
// The receiving side of a data exchange: the clipboard's data, or what is dragged over a window.

#include "platform/core/CObject.h"

#include "platform/ole/Ole.h"

class VY_PLATFORM_API COleDataObject {
public:
    COleDataObject() = default;
    ~COleDataObject() { Release(); }
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;

    /// With `autoRelease` the object gives up its reference when it is released or destroyed.
    void Attach(IDataObject* data, bool autoRelease = true);
    IDataObject* Detach();
    void Release();
    /// The data that is on the clipboard now. False when it cannot be had.
    bool AttachClipboard();

    bool IsDataAvailable(CLIPFORMAT format) const;
    /// A copy of the data in global memory, which the caller frees; null when the format is not offered.
    HGLOBAL GetGlobalData(CLIPFORMAT format) const;

private:
    IDataObject* m_lpDataObject = nullptr;
    bool m_bAutoRelease = true;
};
