/*
 * Shows the messages and questions of the stores and puts their texts together; a question either
 * belongs to the host's main window or stands without an owner.
 */
#include "templates/store/StoreMessages.h"

#include "host/services/HostFrame.h"
#include "host/services/Texts.h"
#include "platform/windows/AfxMessageBox.h"
#include "platform/windows/CWnd.h"

namespace {

HWND hostFrameWindow() {
    const CWnd* frame = RizuriDA::vyCAL_edGetHostFrame();
    return frame ? frame->GetSafeHwnd() : nullptr;
}

} // namespace

int askOverHostFrame(const CString& text, const CString& caption, UINT type) {
    const HWND owner = hostFrameWindow();
    // IDNO comes back even when `type` offers no such button, so it does not prove that the user
    // was asked.
    return owner ? MessageBoxW(owner, text, caption, type) : IDNO;
}

int askTaskModal(const CString& text, const CString& caption, UINT type) {
    return MessageBoxW(nullptr, text, caption, type | MB_TASKMODAL);
}

void reportFailure(const CString& text) {
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

CString formatText(int format, const CString& name) {
    return CString::formatted(RizuriDA::resourceFileDllString(format), name.GetString());
}

CString replaceQuestion(int format, const CString& name) {
    return formatText(format, name) + RizuriDA::resourceFileDllString(TextId::ReplaceQuestion);
}
