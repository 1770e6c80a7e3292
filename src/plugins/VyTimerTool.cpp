#include "plugins/VyTimerTool.h"

#include "plugins/PlugInCalls.h"

VyTimerTool::VyTimerTool(UINT dialogId) : CXDialog(static_cast<int>(dialogId), CString()) {}

VyTimerTool::VyTimerTool(VyPlugInInterface* plugIn, UINT dialogId)
    : CXDialog(static_cast<int>(dialogId), CString()), m_plugIn(plugIn) {}

VyTimerTool::~VyTimerTool() {
    if (GetSafeHwnd())
        KillTimer(1);
}

void VyTimerTool::startTimer(UINT elapse, int id) {
    if (GetSafeHwnd())
        SetTimer(static_cast<UINT_PTR>(id), elapse, nullptr);
}

void VyTimerTool::stopTimer(int id) {
    if (GetSafeHwnd())
        KillTimer(static_cast<UINT_PTR>(id));
}

void VyTimerTool::OnTimer(UINT_PTR id) {
    // The interface is the plug-in's own code: a throw from it ends here, named by the library that holds it.
    if (m_plugIn)
        PlugInCalls::contained(PlugInCalls::libraryHolding(*reinterpret_cast<void* const*>(m_plugIn)), "timerEvent",
                               [&] { m_plugIn->timerEvent(id); });
}

BEGIN_MESSAGE_MAP(VyTimerTool, CXDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()
