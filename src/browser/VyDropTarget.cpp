/*
 * Holds the data of one drop target, and copies and compares it as a list element.
 */
#include "browser/VyDropTarget.h"

VyDropTarget::VyDropTarget(int targetId, int kind, CWnd* window, int controlId, const CRect& rect)
    : targetId(targetId), kind(kind), window(window), controlId(controlId), rect(rect) {}

// An element of another class changes nothing; the window pointer is shared.
void VyDropTarget::copyFrom(const RizuriDA::VyListElement* other) {
    if (const VyDropTarget* source = cast_c(other); source && source != this) {
        targetId = source->targetId;
        kind = source->kind;
        window = source->window;
        controlId = source->controlId;
        rect = source->rect;
    }
}

// Targets numbered 3 and 7 are equal when kind, window and control agree.
bool VyDropTarget::isEqualTo(const RizuriDA::VyListElement* other) const {
    const VyDropTarget* target = cast_c(other);
    return target && target->kind == kind && target->controlId == controlId && target->window == window;
}
