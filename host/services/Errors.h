#pragma once
// The host's error messages.

#include "host/Export.h"

namespace RizuriDA {

/// Shows the application's numbered text as an error, owned by the host's main window, and waits for the user.
VY_HOST_API void createError(int textId);

} // namespace RizuriDA
