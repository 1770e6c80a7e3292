#include "host/services/HostFrame.h"

#include "host/HostState.h"

namespace RizuriDA {

namespace {

struct HostFrame {
    CWnd* window = nullptr;
    std::function<void(const CString&)> messageLine;
};

} // namespace

CWnd* vyCAL_edGetHostFrame() {
    return hostState().get<HostFrame>().window;
}

void setHostFrame(CWnd* frame) {
    hostState().get<HostFrame>().window = frame;
}

void setMessageLine(std::function<void(const CString&)> receiver) {
    hostState().get<HostFrame>().messageLine = std::move(receiver);
}

void printMessageLine(const CString& line) {
    if (const auto& receiver = hostState().get<HostFrame>().messageLine)
        receiver(line);
    else
        OutputDebugStringW(line + L'\n');
}

} // namespace RizuriDA
