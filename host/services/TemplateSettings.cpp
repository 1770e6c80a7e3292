#include "host/services/TemplateSettings.h"

#include "host/HostState.h"

namespace {

struct TemplateSettings {
    double globalScale = 1;
    bool forceDefaults = false;
};

TemplateSettings& settings() {
    return RizuriDA::hostState().get<TemplateSettings>();
}

} // namespace

namespace RizuriDA {

double getGlobalScale() {
    return settings().globalScale;
}

void setGlobalScale(double scale) {
    settings().globalScale = scale;
}

} // namespace RizuriDA

bool getForceTemplateDefaults() {
    return settings().forceDefaults;
}

void setForceTemplateDefaults(bool force) {
    settings().forceDefaults = force;
}
