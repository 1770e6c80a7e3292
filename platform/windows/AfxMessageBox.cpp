/*
 * Shows message boxes under the name that the program has set or, while that is empty, one taken
 * from the path of its executable.
 */
#include "platform/windows/AfxMessageBox.h"

#include "platform/windows/CWnd.h"

namespace {

CString& appName() {
    static CString name;
    return name;
}

CString programTitle() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    CString title = path;
    title = title.Mid(title.ReverseFind(L'\\') + 1);
    // Only the last extension goes: demo.tool.exe becomes demo.tool.
    if (const int dot = title.ReverseFind(L'.'); dot > 0)
        title = title.Left(dot);
    return title;
}

} // namespace

int AfxMessageBox(const wchar_t* text, UINT type, UINT) {
    return MessageBoxW(modalOwnerFor(nullptr), text ? text : L"", AfxGetAppName(), type);
}

CString AfxGetAppName() {
    return appName().IsEmpty() ? programTitle() : appName();
}

void AfxSetAppName(const CString& name) {
    appName() = name;
}
