#pragma once
// The registration of a grid window as a target of drops; it hands each drop call to its grid.

#include "base/Export.h"
#include "platform/ole/COleDropTarget.h"

class CGridCtrl;

class VY_API CGridDropTarget : public COleDropTarget {
public:
    CGridDropTarget() = default;
    ~CGridDropTarget() override;

    /// FALSE when registered already, while another registration runs, or for a null or foreign window.
    BOOL Register(CGridCtrl* grid);
    void Revoke() override;

    DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point) override;
    void OnDragLeave(CWnd* window) override;
    DROPEFFECT OnDragScroll(CWnd* window, DWORD keyState, CPoint point) override;

private:
    bool isOurs(const CWnd* window) const;

    CGridCtrl* m_pGridCtrl = nullptr;
    BOOL m_bRegistered = FALSE;
};
