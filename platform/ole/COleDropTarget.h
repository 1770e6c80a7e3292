#pragma once
// A window that accepts drops. The handlers receive points in the window's client coordinates.

#include "platform/windows/CWnd.h"

#include "platform/ole/Ole.h"

class COleDataObject;

class VY_PLATFORM_API COleDropTarget : public CCmdTarget {
public:
    COleDropTarget();
    ~COleDropTarget() override;

    /// False when the window has no handle or is registered already.
    bool Register(CWnd* window);
    virtual void Revoke();

    virtual DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point);
    virtual BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point);
    /// -1: not handled here, OnDrop decides.
    virtual DROPEFFECT OnDropEx(CWnd* window, COleDataObject* data, DROPEFFECT effect, DROPEFFECT list, CPoint point);
    virtual void OnDragLeave(CWnd* window);
    /// With DROPEFFECT_SCROLL in the answer the drag over is taken as a scroll and OnDragOver is not asked.
    virtual DROPEFFECT OnDragScroll(CWnd* window, DWORD keyState, CPoint point);

private:
    class Target;
    Target* m_target;
    HWND m_hWnd = nullptr;
};
