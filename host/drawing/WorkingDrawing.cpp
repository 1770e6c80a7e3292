/*
 * Keeps one static drawing and resets it in place, so pointers from VyWorkingDatabase stay valid
 * across newDrawing, though its content is emptied.
 */
#include "host/drawing/WorkingDrawing.h"

namespace RizuriDA {

namespace {

ZepModelRef workingDrawing;

} // namespace

ZepModelRef* VyWorkingDatabase(int) {
    return &workingDrawing;
}

void newDrawing() {
    workingDrawing.content.clear();
    workingDrawing = {};
}

Nalu::DimensionSystem getDimensionSystem() {
    return workingDrawing.dimensionSystem;
}

double getDimensionTol(double length) {
    return length * workingDrawing.unit;
}

} // namespace RizuriDA
