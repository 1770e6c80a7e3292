#pragma once
// The host's main window and its message line.

#include "host/Export.h"
#include "platform/core/CString.h"

#include <functional>

class CWnd;

namespace RizuriDA {

/// Null when the host runs without a window.
VY_HOST_API CWnd* vyCAL_edGetHostFrame();
VY_HOST_API void setHostFrame(CWnd* frame);

/// Without a receiver, lines go to the debugger.
VY_HOST_API void setMessageLine(std::function<void(const CString& line)> receiver);
VY_HOST_API void printMessageLine(const CString& line);

/// Formats as CString::Format does. Text from outside belongs in the arguments, never in the format.
template <class... Arguments>
void vyCAL_printf(const wchar_t* format, const Arguments&... arguments) {
    printMessageLine(CString::formatted(format, arguments...));
}

} // namespace RizuriDA
