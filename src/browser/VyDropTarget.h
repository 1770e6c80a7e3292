#pragma once

#include "base/Export.h"
#include "host/list/VyListElement.h"
#include "platform/gdi/Geometry.h"

class CWnd;

/// Where a browser page lets a dragged tree item be dropped.
enum VyDropTargetKind : int { TreeTarget = 0, ButtonTarget = 1, AreaTarget = 2, OutsideTarget = 3 };

/// One registered drop target of a browser page. Two are the same target when kind, window and control agree; the
/// page's number for it and the rectangle do not count.
class VY_API VyDropTarget : public RizuriDA::VyListElement {
    VY_ELEMENT_CLASS(VyDropTarget)

    VyDropTarget() = default;
    /// A null window is the page itself; the rectangle, in screen coordinates, counts for an area only.
    VyDropTarget(int targetId, int kind, CWnd* window, int controlId, const CRect& rect);

    void copyFrom(const RizuriDA::VyListElement* other) override;
    bool isEqualTo(const RizuriDA::VyListElement* other) const override;

    int targetId = 0;
    int kind = TreeTarget;
    CWnd* window = nullptr; ///< Not owned.
    int controlId = 0;
    CRect rect;
};
