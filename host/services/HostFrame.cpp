#include "host/services/HostFrame.h"

#include "host/HostState.h"
#include "host/services/Texts.h"
#include "platform/windows/AfxMessageBox.h"

namespace RizuriDA {

namespace {

// The program's message boxes carry the application's name.
[[maybe_unused]] const bool applicationNamed = (AfxSetAppName(resourceFileDllString(TextId::ApplicationName)), true);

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
