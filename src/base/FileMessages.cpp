#include "base/FileMessages.h"

void showReadFailure(const CException& error, const CString& path) {
    const CString text = L"File could not be read ::\n" + error.GetErrorMessage() + L"\n" + path;
    MessageBoxW(nullptr, text, nullptr, MB_OK);
}
