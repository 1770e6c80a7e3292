#include "dialogs/parameters/ParameterMessages.h"

#include "host/services/HostFrame.h"
#include "host/services/Texts.h"
#include "platform/windows/CWnd.h"

namespace {

// A box owned by the host's window while a modal editor runs would enable that window again when it closes, so
// the editor, being active, owns it then.
HWND boxOwner() {
    if (const HWND active = GetActiveWindow())
        return active;
    const CWnd* frame = RizuriDA::vyCAL_edGetHostFrame();
    return frame ? frame->GetSafeHwnd() : nullptr;
}

} // namespace

bool askYesNo(const CString& text, const CString& caption) {
    const HWND owner = boxOwner();
    return owner && MessageBoxW(owner, text, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void tellUser(const CString& text, const CString& caption, UINT type) {
    MessageBoxW(boxOwner(), text, caption, MB_OK | type);
}

CString parameterText(int id) {
    return RizuriDA::resourceFileDllString(id, L" ");
}
