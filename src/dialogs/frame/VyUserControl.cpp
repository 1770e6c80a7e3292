#include "dialogs/frame/VyUserControl.h"

VyUserControl::VyUserControl(int commandId, const CString& toolTip, int index, int gap)
    : commandId(commandId), toolTip(toolTip), index(index), gap(gap) {}

VyUserControl::~VyUserControl() = default;

void VyUserControl::copyFrom(const RizuriDA::VyListElement* other) {
    const VyUserControl* control = cast_c(other);
    if (!control || control == this)
        return;
    commandId = control->commandId;
    toolTip = control->toolTip;
    onIcon = control->onIcon;
    offIcon = control->offIcon;
    on = control->on;
    hidden = control->hidden;
    index = control->index;
    gap = control->gap;
}

bool VyUserControl::isEqualTo(const RizuriDA::VyListElement* other) const {
    const VyUserControl* control = cast_c(other);
    return control && (control->commandId == commandId || control->index == index);
}
