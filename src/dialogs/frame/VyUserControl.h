#pragma once

#include "base/Export.h"
#include "host/list/VyListElement.h"
#include "platform/windows/Controls.h"

/// One button that a frame adds to its strip beside the standard ones.
class VY_API VyUserControl : public RizuriDA::VyListElement {
    VY_ELEMENT_CLASS(VyUserControl)

    using Callback = void (*)();

    VyUserControl(int commandId, const CString& toolTip, int index, int gap);
    ~VyUserControl() override;

    /// Everything but the callback and the window.
    void copyFrom(const RizuriDA::VyListElement* other) override;
    /// The same command id or the same index.
    bool isEqualTo(const RizuriDA::VyListElement* other) const override;

    HICON currentIcon() const { return on ? onIcon : offIcon; }

    int commandId;
    CString toolTip;
    int index;
    int gap;
    Callback callback = nullptr;
    CButton button;
    HICON onIcon = nullptr;
    HICON offIcon = nullptr;
    bool hidden = false;
    bool on = true;
};

/// How `getUserControl` finds a button.
enum VySearchType : int { SearchByIndex = 1, SearchById = 2 };
