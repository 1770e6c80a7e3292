#pragma once
// Application settings that the settings templates consult.

#include "host/Export.h"

namespace RizuriDA {

/// The application's global scale; 1 until the application sets another.
VY_HOST_API double getGlobalScale();
VY_HOST_API void setGlobalScale(double scale);

} // namespace RizuriDA

/// True asks templates to store their configured folders as the bare token, whatever the fields hold.
VY_HOST_API bool getForceTemplateDefaults();
VY_HOST_API void setForceTemplateDefaults(bool force);
