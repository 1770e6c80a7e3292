#pragma once
// What the window classes of the platform share among themselves. Not for other modules.

#include "platform/gdi/TemporaryObjects.h"
#include "platform/windows/CWnd.h"

#include <functional>

/// Runs `create` so that the first window it makes belongs to `object`, which sees all of its messages.
bool createWithObject(CWnd* object, const std::function<HWND()>& create);
/// Makes the object the owner of a window that exists already and routes its messages, as `SubclassWindow` does.
void takeWindow(CWnd& object, HWND window);
/// Hands one message to the object as the window procedure would.
LRESULT dispatchToObject(CWnd& object, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// The wrapper of a window that has no object of this class, kept until the message loop is idle.
template <class Wrapper>
Wrapper* temporaryWindow(HWND window) {
    static TemporaryMap<HWND, Wrapper> map([](Wrapper& wrapper) { wrapper.m_hWnd = nullptr; });
    return map.wrapperOf(window, [window] {
        auto wrapper = std::make_unique<Wrapper>();
        wrapper->m_hWnd = window;
        return wrapper;
    });
}

/// The window's own object when it is of this class, else a temporary wrapper; null for no window.
template <class Wrapper>
Wrapper* windowOfClass(HWND window) {
    if (!window)
        return nullptr;
    if (auto* const own = dynamic_cast<Wrapper*>(CWnd::FromHandlePermanent(window)))
        return own;
    return temporaryWindow<Wrapper>(window);
}

// The dialog procedure of dialogs that have an object: the object's window procedure does all the work.
INT_PTR CALLBACK objectDialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
