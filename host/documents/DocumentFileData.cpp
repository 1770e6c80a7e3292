#include "host/documents/DocumentFileData.h"

#include "host/HostState.h"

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

namespace {

struct DocumentStore {
    CString storeFolder;
    CString localFolder;
};

DocumentStore& store() {
    return RizuriDA::hostState().get<DocumentStore>();
}

} // namespace

bool CWbDMSession::isDovraSession() {
    return !store().storeFolder.IsEmpty();
}

CString CWbDMSession::getLocalPath(const CString& storePath, const CString&, int) {
    if (!isDovraSession() || storePath.IsEmpty())
        return {};
    CString local = storePath;
    local.Replace(L'/', L'\\');
    local.TrimLeft(L"\\");
    return store().localFolder + L"\\" + local;
}

int CWbDMSession::patchDovraLocalPath(CString& folder, int) {
    const DocumentStore& documents = store();
    const int length = documents.storeFolder.GetLength();
    if (!isDovraSession() || folder.Left(length).CompareNoCase(documents.storeFolder) != 0 ||
        (folder.GetLength() > length && folder[length] != L'\\'))
        return 1;
    folder = documents.localFolder + folder.Mid(length);
    return 0;
}

void CWbDMSession::open(const CString& storeFolder, const CString& localFolder) {
    store() = {storeFolder, localFolder};
}
