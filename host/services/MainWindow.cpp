#include "host/services/MainWindow.h"

#include "host/services/HostFrame.h"
#include "platform/windows/CWnd.h"

HWND zelPenvane_getMainHandle(int) {
    CWnd* const frame = RizuriDA::vyCAL_edGetHostFrame();
    return frame ? frame->m_hWnd : nullptr;
}
