/*
 * Gives a test a temporary folder of its own and a host that is reset before and after. The
 * constructor empties the folder, resets the host, starts collecting its message line and then
 * points the configuration variables at new subfolders. The destructor resets the host again and
 * deletes the tree.
 */
#include "tests/support/sandbox/Sandbox.h"

#include "host/HostState.h"
#include "host/services/HostFrame.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "platform/files/Paths.h"

namespace {

void removeTree(const CString& folder) {
    for (const CString& name : listFolder(folder, FolderEntries::Folders))
        removeTree(joinPath(folder, name));
    for (const CString& name : listFolder(folder, FolderEntries::Files)) {
        // DeleteFileW refuses a read-only file, and one file left over would keep RemoveDirectoryW
        // from removing the folder.
        SetFileAttributesW(joinPath(folder, name), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(joinPath(folder, name));
    }
    RemoveDirectoryW(folder);
}

} // namespace

Sandbox::Sandbox() {
    static int serial = 0;
    m_root = joinPath(temporaryFolder(), CString::formatted(L"Sandbox-%lu-%d", GetCurrentProcessId(), ++serial));
    // Process ids are used again, so an earlier run may have left a folder of this name.
    removeTree(m_root);
    CreateDirectoryW(m_root, nullptr);

    RizuriDA::resetHost();
    RizuriDA::setMessageLine([this](const CString& line) { messageLines.push_back(line); });
    for (const wchar_t* variable : {WB_TEMPLATEPATH, WB_FACTORYSETTINGSPATH, WB_TEMPLATESLASTUSED, WB_WNDCFG})
        configureFolder(variable);
}

Sandbox::~Sandbox() {
    RizuriDA::resetHost();
    removeTree(m_root);
}

CString Sandbox::path(const CString& name) const {
    return joinPath(m_root, name);
}

CString Sandbox::configureFolder(const wchar_t* variable) const {
    CString folder = path(variable);
    CreateDirectoryW(folder, nullptr);
    _WbConfigurationManager->SetString(variable, folder);
    return folder;
}
