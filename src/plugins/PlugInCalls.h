#pragma once
// Calls into a plug-in's own code. Whatever a plug-in throws ends at this boundary: the host's message line names
// the library and the entry point, and the caller leaves its records as they were before the call.

#include "platform/core/CString.h"

#include <utility>

namespace PlugInCalls {

void reportFailure(const CString& library, const char* entryPoint);
/// The file of the module whose code or data holds the address; "" when there is none.
CString libraryHolding(const void* address);

/// Runs the call. False when it threw; the exception has been reported and goes no further. The entry point is read
/// only then, so that a call through several exports can name the one it was in.
template <class Call>
bool contained(const CString& library, const char* const& entryPoint, Call&& call) {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (...) {
        reportFailure(library, entryPoint);
        return false;
    }
}

} // namespace PlugInCalls
