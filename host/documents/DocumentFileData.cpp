#include "host/documents/DocumentFileData.h"

#include "host/HostState.h"
#include "host/documents/DocumentStore.h"

#include <shlobj.h>

namespace RizuriDA {

void DocumentFileData::getFileNameSplitted(CString& folder, CString& name, bool withExtension) const {
    const int slash = m_fileName.ReverseFind(L'\\');
    folder = m_fileName.Left(std::max(slash, 0));
    name = m_fileName.Mid(slash + 1);
    if (const int dot = name.ReverseFind(L'.'); !withExtension && dot >= 0)
        name = name.Left(dot);
}

void DocumentFileData::changeFilePath(const CString& folder) {
    const CString name = m_fileName.Mid(m_fileName.ReverseFind(L'\\') + 1);
    m_fileName = folder.IsEmpty() ? name : folder + L"\\" + name;
}

} // namespace RizuriDA

namespace RizuriDA {

DocumentStore& documentStore() {
    return hostState().get<DocumentStore>();
}

namespace {

/// The rest of `path` after `folder` and its backslash; false when the path does not lie in that folder.
bool restAfter(const CString& path, const CString& folder, CString& rest) {
    const int length = folder.GetLength();
    if (folder.IsEmpty() || path.GetLength() <= length + 1 || path.Left(length).CompareNoCase(folder) != 0 ||
        path[length] != L'\\')
        return false;
    rest = path.Mid(length + 1);
    return true;
}

} // namespace

bool DocumentStore::locate(const CString& path, CString& storePath, CString& localPath) const {
    CString rest;
    if (!restAfter(path, localFolder, rest) && !restAfter(path, storeFolder, rest))
        return false;
    storePath = storeFolder + L"\\" + rest;
    localPath = localFolder + L"\\" + rest;
    return true;
}

bool makeFolderOf(const CString& path) {
    const int slash = path.ReverseFind(L'\\');
    if (slash <= 0)
        return true;
    const int made = SHCreateDirectoryExW(nullptr, path.Left(slash), nullptr);
    return made == ERROR_SUCCESS || made == ERROR_ALREADY_EXISTS || made == ERROR_FILE_EXISTS;
}

bool replaceWithCopy(const CString& from, const CString& to) {
    if (!makeFolderOf(to))
        return false;
    const CString temporary = to + L".~copy";
    if (!CopyFileW(from, temporary, FALSE))
        return false;
    if (MoveFileExW(temporary, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileW(temporary);
    return false;
}

} // namespace RizuriDA

using RizuriDA::documentStore;

bool CWbDMSession::isDovraSession() {
    return !documentStore().storeFolder.IsEmpty();
}

CString CWbDMSession::getLocalPath(const CString& storePath, const CString&, int) {
    if (!isDovraSession() || storePath.IsEmpty())
        return {};
    CString local = storePath;
    local.Replace(L'/', L'\\');
    local.TrimLeft(L"\\");
    return documentStore().localFolder + L"\\" + local;
}

int CWbDMSession::patchDovraLocalPath(CString& folder, int) {
    const RizuriDA::DocumentStore& documents = documentStore();
    const int length = documents.storeFolder.GetLength();
    if (!isDovraSession() || folder.Left(length).CompareNoCase(documents.storeFolder) != 0 ||
        (folder.GetLength() > length && folder[length] != L'\\'))
        return 1;
    folder = documents.localFolder + folder.Mid(length);
    return 0;
}

void CWbDMSession::open(const CString& storeFolder, const CString& localFolder) {
    documentStore() = {storeFolder, localFolder, {}, {}};
}

bool CWbDMSession::checkInLastDocument(bool release, CString* storePath) {
    RizuriDA::DocumentStore& documents = documentStore();
    if (documents.lastStorePath.IsEmpty())
        return false;
    if (storePath)
        *storePath = documents.lastStorePath;
    if (!RizuriDA::replaceWithCopy(documents.lastLocalPath, documents.lastStorePath))
        return false;
    if (release)
        freeLastDocument();
    return true;
}

void CWbDMSession::freeLastDocument() {
    RizuriDA::DocumentStore& documents = documentStore();
    documents.lastStorePath.Empty();
    documents.lastLocalPath.Empty();
}

CString CWbDMSession::getLastDocumentPath() {
    return documentStore().lastStorePath;
}
