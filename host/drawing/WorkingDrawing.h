#pragma once

#include "host/HostState.h"
#include "host/Nalu.h"

namespace Halvorn::ZepPlatform {

/// A drawing.
class ZepModelRef {
public:
    /// Templates store their lengths divided by it.
    double scale = 1;
    /// How many drawing units make one millimetre or, in an imperial drawing, one inch.
    double unit = 1;
    RizuriDA::Nalu::DimensionSystem dimensionSystem = RizuriDA::Nalu::Metric;
    /// The objects, records and dictionaries, each kept by the service that deals in them.
    RizuriDA::StateStore content;
};

} // namespace Halvorn::ZepPlatform

namespace RizuriDA {

using Halvorn::ZepPlatform::ZepModelRef;

/// The host has one drawing open, and every `model` number names it.
VY_HOST_API ZepModelRef* VyWorkingDatabase(int model = 1);
/// Empties the working drawing and makes it metric, with scale and unit 1.
VY_HOST_API void newDrawing();

class VyCALDbDwgFiler {
public:
    static double getScale(const ZepModelRef* model) { return model ? model->scale : 1; }
};

VY_HOST_API Nalu::DimensionSystem getDimensionSystem();
/// `length` expressed in the working drawing's unit.
VY_HOST_API double getDimensionTol(double length);

} // namespace RizuriDA
