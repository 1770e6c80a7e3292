/*
 * Opens a popup window and keeps the messages that its WindowProc selects, in order of arrival. A
 * test reads them back through received() and order(), or steps in through onMessage to change an
 * answer.
 */
#include "tests/support/RecordingParent.h"

#include <algorithm>

RecordingParent::RecordingParent(int width, int height) {
    // This is the client area; AdjustWindowRectEx grows it outwards by the border.
    CRect rect(40, 40, 40 + width, 40 + height);
    AdjustWindowRectEx(&rect, WS_POPUP | WS_BORDER, FALSE, 0);
    CreateEx(0, AfxRegisterWndClass(0, LoadCursorW(nullptr, IDC_ARROW), GetSysColorBrush(COLOR_BTNFACE)), L"Parent",
             WS_POPUP | WS_BORDER | WS_VISIBLE | WS_CLIPCHILDREN, rect, nullptr, 0);
}

std::vector<RecordedMessage> RecordingParent::received(UINT message) const {
    std::vector<RecordedMessage> found;
    std::copy_if(messages.begin(), messages.end(), std::back_inserter(found),
                 [message](const RecordedMessage& m) { return m.message == message; });
    return found;
}

std::vector<UINT> RecordingParent::order() const {
    std::vector<UINT> numbers;
    for (const RecordedMessage& m : messages)
        numbers.push_back(m.message);
    return numbers;
}

LRESULT RecordingParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool kept = message >= WM_APP || std::find(watched.begin(), watched.end(), message) != watched.end();
    if (!kept)
        return CWnd::WindowProc(message, wParam, lParam);
    const RecordedMessage recorded{message, wParam, lParam};
    // Kept before the usual processing, so that messages sent during that processing are listed
    // after the one that caused them. The callback gets the local copy, which stays valid when the
    // vector grows.
    messages.push_back(recorded);
    // Messages of the application have no answer of their own; the others first get the usual processing.
    LRESULT answer = message >= WM_APP ? 0 : CWnd::WindowProc(message, wParam, lParam);
    if (onMessage)
        onMessage(recorded, answer);
    return answer;
}
