#include "dialogs/CXToolTip.h"

#include "host/services/Vy_Global.h"
#include "platform/core/ExtensionModule.h"

namespace {

constexpr int TextBufferSize = 260;
constexpr int MaximumTipWidth = 300;

} // namespace

int CXToolTip::add(CWnd* control, CString text) {
    if (!m_hWnd || !control || !control->m_hWnd)
        return 0;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = ::GetParent(control->m_hWnd);
    tool.uId = reinterpret_cast<UINT_PTR>(control->m_hWnd);
    tool.hinst = AfxGetInstanceHandle();
    wchar_t current[TextBufferSize] = L"";
    tool.lpszText = current;
    SendMessage(TTM_GETTEXTW, TextBufferSize, reinterpret_cast<LPARAM>(&tool));
    current[TextBufferSize - 1] = L'\0';
    tool.lpszText = const_cast<wchar_t*>(text.GetString());
    if (current[0] != L'\0')
        return static_cast<int>(SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool)));
    int delay = 0, displayTime = 0;
    _VyGlobal->getToolTipsValues(delay, displayTime);
    SetMaxTipWidth(MaximumTipWidth);
    SetDelayTime(TTDT_INITIAL, delay);
    SetDelayTime(TTDT_RESHOW, delay);
    SetDelayTime(TTDT_AUTOPOP, displayTime);
    return static_cast<int>(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)));
}

void CXToolTip::enable(bool on) {
    SendMessage(TTM_ACTIVATE, on);
}
