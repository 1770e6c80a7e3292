#include "base/FileMessages.h"

#include "platform/windows/AfxMessageBox.h"

void showReadFailure(const CException& error, const CString& path) {
    const CString text = L"File could not be read ::\n" + error.GetErrorMessage() + L"\n" + path;
    AfxMessageBox(text, MB_OK);
}
