/*
 * Turns the system's drag calls for a registered window into calls of overridable handlers. A
 * nested COM object receives them, converts the screen point to client coordinates and remembers
 * the dragged data between entering and leaving or dropping. The handlers' answers go back to the
 * system as the drop effect. The default handlers refuse everything, so a derived class overrides
 * those it needs.
 */
#include "platform/ole/COleDropTarget.h"

#include "platform/ole/COleDataObject.h"

// The COM object that the system calls during a drag over the window; it hands each call to the owning object.
class COleDropTarget::Target final : public IDropTarget {
public:
    explicit Target(COleDropTarget& owner) : m_owner(owner) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (iid == IID_IUnknown || iid == IID_IDropTarget) {
            *object = static_cast<IDropTarget*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The owner lives as long as the registration, which the system's references cannot outlast.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keyState, POINTL screen, DWORD* effect) override {
        // The reference belongs to the system, so it is not released here. The pointer is kept
        // because DragOver does not receive the data again.
        m_data.Attach(data, false);
        *effect = m_owner.OnDragEnter(window(), &m_data, keyState, client(screen));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keyState, POINTL screen, DWORD* effect) override {
        const CPoint point = client(screen);
        // Scrolling is asked about first.
        const DROPEFFECT scroll = m_owner.OnDragScroll(window(), keyState, point);
        *effect = (scroll & DROPEFFECT_SCROLL) ? scroll : m_owner.OnDragOver(window(), &m_data, keyState, point);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override {
        m_owner.OnDragLeave(window());
        // Only forgets the pointer, which must not be used once the drag has left the window.
        m_data.Release();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keyState, POINTL screen, DWORD* effect) override {
        m_data.Attach(data, false);
        const CPoint point = client(screen);
        const DROPEFFECT wanted = m_owner.OnDragOver(window(), &m_data, keyState, point);
        // On entry the effect holds what the source allows, and OnDropEx gets it as its list. If
        // OnDropEx answers -1, OnDrop decides: a wanted DROPEFFECT_COPY is reported only when
        // OnDrop returns true, otherwise DROPEFFECT_NONE.
        DROPEFFECT result = m_owner.OnDropEx(window(), &m_data, wanted, *effect, point);
        if (result == DROPEFFECT(-1))
            result = wanted != DROPEFFECT_NONE && m_owner.OnDrop(window(), &m_data, wanted, point) ? wanted
                                                                                                   : DROPEFFECT_NONE;
        // A drop that did not take the data must not let the source remove it.
        *effect = result;
        m_data.Release();
        return S_OK;
    }

private:
    CWnd* window() const { return CWnd::FromHandle(m_owner.m_hWnd); }
    CPoint client(POINTL screen) const {
        POINT point{screen.x, screen.y};
        ::ScreenToClient(m_owner.m_hWnd, &point);
        return point;
    }

    COleDropTarget& m_owner;
    COleDataObject m_data;
};

COleDropTarget::COleDropTarget() : m_target(new Target(*this)) {}

COleDropTarget::~COleDropTarget() {
    // The qualified name avoids virtual dispatch, as a derived part is already destroyed. Revoking
    // comes before the delete so that the system stops calling the target first.
    COleDropTarget::Revoke();
    delete m_target;
}

bool COleDropTarget::Register(CWnd* window) {
    if (m_hWnd || !window || !window->GetSafeHwnd())
        return false;
    // The thread must have called OleInitialize, or the registration fails.
    if (FAILED(RegisterDragDrop(window->GetSafeHwnd(), m_target)))
        return false;
    // Set only after success, since a handle here also marks the object as registered.
    m_hWnd = window->GetSafeHwnd();
    return true;
}

void COleDropTarget::Revoke() {
    // Clearing the handle first makes a second call do nothing. A window that is already destroyed
    // is not revoked.
    if (HWND window = std::exchange(m_hWnd, nullptr); window && ::IsWindow(window))
        RevokeDragDrop(window);
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) {
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) {
    return DROPEFFECT_NONE;
}

BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) {
    return FALSE;
}

DROPEFFECT COleDropTarget::OnDropEx(CWnd*, COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint) {
    return DROPEFFECT(-1);
}

void COleDropTarget::OnDragLeave(CWnd*) {}

DROPEFFECT COleDropTarget::OnDragScroll(CWnd*, DWORD, CPoint) {
    return DROPEFFECT_NONE;
}
