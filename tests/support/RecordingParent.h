#pragma once
// A visible top-level window that writes down the messages its children send it, for controls under test.

#include "platform/windows/CWnd.h"

#include <functional>
#include <vector>

struct RecordedMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class RecordingParent : public CWnd {
public:
    /// A popup of the given client size at (40, 40), shown at once.
    explicit RecordingParent(int width = 480, int height = 320);

    /// Which messages are kept: those of `WM_APP` and above, registered ones, WM_COMMAND and those added here.
    std::vector<UINT> watched{WM_COMMAND};
    std::vector<RecordedMessage> messages;
    /// Called for every kept message after its usual processing; may change the answer.
    std::function<void(const RecordedMessage&, LRESULT& answer)> onMessage;

    /// The kept messages of one number, in order.
    std::vector<RecordedMessage> received(UINT message) const;
    /// The kept message numbers in order.
    std::vector<UINT> order() const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
