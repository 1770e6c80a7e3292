/*
 * Asks the host for the scale on every call, so nothing is cached here.
 */
#include "host/drawing/WorkingDrawing.h"
#include "templates/fields/SettingsTemplate.h"

#include <cmath>

double templateScale() {
    const double scale = RizuriDA::VyCALDbDwgFiler::getScale(RizuriDA::VyWorkingDatabase(1));
    return scale == 0 || !std::isfinite(scale) ? 1 : scale;
}
