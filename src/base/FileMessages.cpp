/*
 * Words the failures of reading and writing files: two of them open a message box, the third
 * prints through the host's formatted output.
 */
#include "base/FileMessages.h"

#include "host/services/HostFrame.h"
#include "host/services/Texts.h"
#include "platform/windows/AfxMessageBox.h"

void showReadFailure(const CException& error, const CString& path) {
    const CString text = L"File could not be read ::\n" + error.GetErrorMessage() + L"\n" + path;
    AfxMessageBox(text, MB_OK);
}

void reportUnwrittenFile(const CString& path, const WriteRefusal& refusal) {
    // Without a refusal the resource text is itself the format and takes the path. A refusal's
    // finished text goes through "%s", so that a percent sign in it is printed and not read as a
    // format.
    if (refusal.isEmpty())
        RizuriDA::vyCAL_printf(RizuriDA::resourceFileDllString(TextId::CannotCreateFile), path);
    else
        RizuriDA::vyCAL_printf(L"%s", refusalMessage(path, refusal));
}

void showWriteRefusal(const CString& path) {
    const CString text = L"File could not be written ::\nThis file could not be read, so it is left as it is.\n" + path;
    AfxMessageBox(text, MB_OK);
}
