/*
 * Records preview lines, circles and arcs in a list kept in the working drawing's content, so the
 * list belongs to the drawing and not to this code. The draw functions each build an element and
 * hand it to one shared function, which numbers it, fills in its texts and appends it. Lookups
 * read the same list.
 */
#include "host/geometry/DrawingElements.h"

#include "host/drawing/WorkingDrawing.h"

namespace RizuriDA {

namespace {

struct DrawnElements {
    std::vector<DrawnElement> elements;
    // Drawn elements are numbered in a range of their own, apart from the ids of the drawing's other objects.
    uint64_t nextHandle = uint64_t{1} << 48;
};

DrawnElements& drawn() {
    return VyWorkingDatabase()->content.get<DrawnElements>();
}

VyCAL::ErrorStatus add(VyCALDbObjectId& id, DrawnElement element, const wchar_t* level, const wchar_t* text) {
    // Refused before a number is taken, so `id` and the list stay unchanged.
    if (!level)
        return VyCAL::eInvalidInput;
    DrawnElements& all = drawn();
    // The first element gets 2^48, the next 2^48 + 1.
    element.id = VyCALDbObjectId(all.nextHandle++);
    element.level = level;
    element.text = text;
    all.elements.push_back(element);
    id = element.id;
    return VyCAL::eOk;
}

} // namespace

VyCAL::ErrorStatus drawLine(VyCALDbObjectId& id, const VyCALGePoint3d& start, const VyCALGePoint3d& end,
                            int coordinateSystem, const wchar_t* level, const wchar_t* text, int colour, int, double) {
    // The empty id, level and text are filled in by add.
    return add(id, {{}, DrawnElement::Line, start, end, {}, coordinateSystem, {}, {}, colour}, level, text);
}

VyCAL::ErrorStatus drawCircle(VyCALDbObjectId& id, const VyCALGePoint3d& centre, const VyCALGeVector3d& normal,
                              double radius, int coordinateSystem, const wchar_t* level, const wchar_t* text,
                              int colour, int, double) {
    const VyCALGeCircArc3d circle(centre, normal, radius);
    return add(id, {{}, DrawnElement::Circle, {}, {}, circle, coordinateSystem, {}, {}, colour}, level, text);
}

VyCAL::ErrorStatus drawArc(VyCALDbObjectId& id, const VyCALGeCircArc3d& arc, int coordinateSystem, const wchar_t* level,
                           const wchar_t* text, int colour, int) {
    return add(id, {{}, DrawnElement::Arc, {}, {}, arc, coordinateSystem, {}, {}, colour}, level, text);
}

const std::vector<DrawnElement>& drawnElements() {
    return drawn().elements;
}

// The pointer leads into the vector, so it must not be kept across another draw call, which may
// move the elements.
const DrawnElement* findDrawnElement(VyCALDbObjectId id) {
    for (const DrawnElement& element : drawn().elements)
        if (element.id == id)
            return &element;
    return nullptr;
}

} // namespace RizuriDA
