#pragma once
// The kernel's progress meter on the host's message line.

#include "host/Export.h"
#include "platform/core/CString.h"

/// Shows the meter with its title at `position` of `total`. The last two arguments are kept for the callers.
VY_HOST_API void progressMeterInit(const CString& title, int position, int total, int reserved, int step);
/// A negative value advances the meter by its amount; zero or more sets the position.
VY_HOST_API void progressMeterPos(int value);
VY_HOST_API void progressMeterReset();

/// What the meter shows, for those who watch it.
struct ProgressMeterState {
    bool shown = false;
    CString title;
    int position = 0;
    int total = 0;
    int starts = 0; ///< how often it was shown
};
VY_HOST_API const ProgressMeterState& progressMeterState();
