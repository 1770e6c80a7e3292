#pragma once
// The keyboard hook that gives modeless dialogs inside the host their dialog keys (Tab, arrows, Enter, Escape and
// mnemonics) although the host's own loop knows nothing of them. One state for the process, on the user-interface
// thread only.

#include "base/Export.h"
#include "platform/Win32.h"

namespace DialogKeyboard {

/// The master switch of the hook procedure; true at load.
VY_API bool& hookEnabled();
/// The dialog that was activated or shown last, and the hook it installed.
VY_API HWND& activeDialogWindow();
VY_API HHOOK& activeDialogHook();

/// A hook for the current thread; null when it could not be installed.
HHOOK install();
/// Removes the hook, if any, and forgets it as the active one.
void remove(HHOOK hook);
/// The window becomes the active dialog with its hook.
void activate(HWND window, HHOOK hook);
/// Clears the active dialog when it is this window.
void deactivate(HWND window);

/// A drag with the mouse captured. While it lasts and its window holds the capture, the hook hands Escape to that
/// window, so that the window can cancel the drag. While any window holds the capture, or the system's move, size or
/// menu loop runs, the hook offers no key to the active dialog: those keys go to the focus or to the loop as they
/// would without the hook. The latest drag is the one that counts.
class VY_API DragEscape {
public:
    explicit DragEscape(HWND window);
    ~DragEscape();
    DragEscape(const DragEscape&) = delete;
    DragEscape& operator=(const DragEscape&) = delete;

private:
    HWND m_window;
};

} // namespace DialogKeyboard
