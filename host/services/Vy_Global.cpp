#include "host/services/Vy_Global.h"

namespace {

Vy_Global settings;

} // namespace

Vy_Global* const _VyGlobal = &settings;
