#pragma once

#include "dialogs/CXDialog.h"
#include "plugins/VyPlugInInterface.h"

/// A dialog window of a plug-in's own that turns window timers into timer events of its interface.
class VY_API VyTimerTool : public CXDialog {
public:
    explicit VyTimerTool(UINT dialogId);
    VyTimerTool(VyPlugInInterface* plugIn, UINT dialogId);
    /// Stops timer 1; the owner stops any other timer it started.
    ~VyTimerTool() override;

    virtual void startTimer(UINT elapse, int id);
    virtual void stopTimer(int id);

    void OnTimer(UINT_PTR id);

protected:
    DECLARE_MESSAGE_MAP()

private:
    VyPlugInInterface* m_plugIn = nullptr;
};
