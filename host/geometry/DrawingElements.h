#pragma once
// Lines, circles and arcs that the library adds to the working drawing, as previews for the user.

#include "host/Nalu.h"
#include "host/drawing/VyCALDbObjectId.h"
#include "host/geometry/VyCALGeCircArc3d.h"
#include "platform/core/CString.h"

#include <vector>

namespace RizuriDA {

struct DrawnElement {
    enum Kind { Line, Circle, Arc };

    VyCALDbObjectId id;
    Kind kind;
    VyCALGePoint3d start, end; ///< of a line
    VyCALGeCircArc3d arc;      ///< of a circle (full) or an arc
    int coordinateSystem;
    CString level, text;
    int colour;
};

// Each writes the new element's id and answers eOk; a null level is refused with eInvalidInput.
VY_HOST_API VyCAL::ErrorStatus drawLine(VyCALDbObjectId& id, const VyCALGePoint3d& start, const VyCALGePoint3d& end,
                                        int coordinateSystem, const wchar_t* level, const wchar_t* text, int colour,
                                        int lineType, double width);
VY_HOST_API VyCAL::ErrorStatus drawCircle(VyCALDbObjectId& id, const VyCALGePoint3d& centre,
                                          const VyCALGeVector3d& normal, double radius, int coordinateSystem,
                                          const wchar_t* level, const wchar_t* text, int colour, int lineType,
                                          double width);
VY_HOST_API VyCAL::ErrorStatus drawArc(VyCALDbObjectId& id, const VyCALGeCircArc3d& arc, int coordinateSystem,
                                       const wchar_t* level, const wchar_t* text, int colour, int lineType);

/// What has been drawn into the working drawing, in order.
VY_HOST_API const std::vector<DrawnElement>& drawnElements();
/// Null when the drawing holds no such element.
VY_HOST_API const DrawnElement* findDrawnElement(VyCALDbObjectId id);

} // namespace RizuriDA
