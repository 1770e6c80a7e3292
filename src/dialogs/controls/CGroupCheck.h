#pragma once

#include "base/Export.h"
#include "platform/windows/Controls.h"

/// A check box over the caption of a group box: checked, the group's controls are enabled (and, with the hide flag,
/// shown); cleared, they are disabled (and hidden).
class VY_API CGroupCheck : public CButton {
public:
    /// Takes the group box's place in its caption; the group box stays the parent's.
    void SetGroupBox(CButton* groupBox, int hide);
    void SetGroupBox(unsigned groupBoxId, int hide);
    void SetCheck(int state);
    /// Applies the check state to every control whose top-left corner lies in the group box.
    void CheckGroupBoxControls();
    BOOL OnClicked();

protected:
    DECLARE_MESSAGE_MAP()

    CButton* m_groupBox = nullptr;
    int m_hide = 0;

private:
    void placeOver(HWND groupBox, int hide);

    /// The group box's window. A box given by its id has only a passing wrapper, which the message loop deletes
    /// when it is idle, so every later use goes through the handle.
    HWND m_groupBoxWindow = nullptr;
};
