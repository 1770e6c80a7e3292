#pragma once

#include "host/services/HostFrame.h"
#include "platform/windows/CWnd.h"

/// The host's main window, which owns the library's questions and dialogs; without it they are not shown.
class HostFrameWindow {
public:
    HostFrameWindow() {
        m_window.CreateEx(0, L"STATIC", L"Host", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr);
        RizuriDA::setHostFrame(&m_window);
    }
    ~HostFrameWindow() { RizuriDA::setHostFrame(nullptr); }
    HostFrameWindow(const HostFrameWindow&) = delete;
    HostFrameWindow& operator=(const HostFrameWindow&) = delete;

private:
    CWnd m_window;
};
