/*
 * Shows a numbered text in an error box, which has no owner window while there is no host frame.
 */
#include "host/services/Errors.h"

#include "host/services/HostFrame.h"
#include "host/services/Texts.h"
#include "platform/windows/CWnd.h"

namespace RizuriDA {

void createError(int textId) {
    CWnd* frame = vyCAL_edGetHostFrame();
    ::MessageBoxW(frame ? frame->GetSafeHwnd() : nullptr, resourceFileDllString(textId, L" "), nullptr,
                  MB_OK | MB_ICONERROR);
}

} // namespace RizuriDA
