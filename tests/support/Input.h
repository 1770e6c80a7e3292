#pragma once
// Real mouse and keyboard input for window tests, and a pump that runs the library's message translation.

#include "platform/windows/CWnd.h"

#include <initializer_list>

/// Dispatches waiting messages (with translation by the windows' objects) for at least `milliseconds`.
void pumpFor(int milliseconds);
/// Moves the cursor onto the client point of the window and presses and releases the left button there.
void clickAt(HWND window, CPoint client, bool doubleClick = false);
/// Presses the left button there without releasing it.
void pressAt(HWND window, CPoint client);
void releaseButton();
/// Moves the cursor onto the client point of the window and presses and releases the right button there.
void rightClickAt(HWND window, CPoint client);
/// Moves the cursor onto the point, in the window's client coordinates but anywhere on the window (a scroll bar's
/// arrow, say), and presses and releases the left button there in one input.
void clickTogetherAt(HWND window, CPoint client);
/// Waits up to two seconds, from another thread, until the thread is in a loop of the system that the flags name
/// (`GUI_INMOVESIZE`, `GUI_POPUPMENUMODE`). False when it never was.
bool waitForGuiState(DWORD thread, DWORD flags);
/// Presses the left button at one screen point, moves to the other in a few steps and releases it there, all in one
/// input, as a user drags a window by its caption: the system's loop that moves the window takes the whole drag.
/// With a key, that key is pressed and released at the end of the moves, once a window that the system's loop moves
/// has followed them, and before the button is released.
void dragOnScreen(CPoint from, CPoint to, WORD keyBeforeRelease = 0);
/// Presses the left button at the first point and moves with it held through the others, in one input, all in the
/// window's client coordinates; a control that follows a press in a loop of its own (a tree view that may begin a
/// drag) sees the moves. The button stays down.
void dragThrough(HWND window, std::initializer_list<CPoint> client);
/// Moves the mouse onto the client point, the buttons as they are.
void moveMouseTo(HWND window, CPoint client);
/// Presses and releases a key on the window that has the focus.
void pressKey(WORD key);
/// Types the text on the window that has the focus.
void typeText(const wchar_t* text);

/// Puts the cursor in the screen's far corner when it ends, so that no later window of the prefix opens under it.
struct ParkedCursor {
    ~ParkedCursor() { SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1); }
};
