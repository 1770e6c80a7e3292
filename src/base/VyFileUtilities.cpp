#include "base/VyFileUtilities.h"

#include <vector>

bool VyFileUtilities::existDirectory(const CString& path) {
    std::vector<wchar_t> current(GetCurrentDirectoryW(0, nullptr) + 1);
    GetCurrentDirectoryW(static_cast<DWORD>(current.size()), current.data());
    if (!SetCurrentDirectoryW(path))
        return false;
    SetCurrentDirectoryW(current.data());
    return true;
}

void breakPath(const CString& path, wchar_t separator, CString& left, CString& right) {
    if (path.IsEmpty())
        return;
    const int position = path.ReverseFind(separator);
    left = position < 0 ? CString() : path.Left(position);
    right = path.Mid(position + 1);
}
