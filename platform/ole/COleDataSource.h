#pragma once
// The offering side of a data exchange: blocks of global memory by format, put on the clipboard or dragged.

#include "platform/core/CObject.h"

#include "platform/ole/Ole.h"

class VY_PLATFORM_API COleDataSource {
public:
    COleDataSource();
    /// Gives up the object's hold; the clipboard keeps its own while the data is on it.
    ~COleDataSource();
    COleDataSource(const COleDataSource&) = delete;
    COleDataSource& operator=(const COleDataSource&) = delete;

    /// Takes ownership of `block`, which holds the data in `format`.
    void CacheGlobalData(CLIPFORMAT format, HGLOBAL block);
    /// Puts the data on the clipboard and deletes this object; the clipboard owns the data from now on.
    void SetClipboard();
    /// Runs the system's drag loop; answers the effect of the drop, or DROPEFFECT_NONE.
    DROPEFFECT DoDragDrop(DWORD allowedEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE);
    /// Renders data that this process put on the clipboard, so that it stays when the process ends.
    static void FlushClipboard();
    /// Whether the clipboard holds data that some object of this class put there.
    static bool ownsClipboard();

    IDataObject* dataObject() const { return m_dataObject; }

private:
    IDataObject* m_dataObject;
};
