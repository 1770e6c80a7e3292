#include "host/documents/CWbDMFileDialog.h"

#include "host/documents/DocumentFileData.h"
#include "host/documents/DocumentStore.h"
#include "host/services/Wb_ConfigurationManager.h"

namespace {

DWORD flagsFor(int transferType) {
    const DWORD common = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    return transferType == CWbDMFileDialog::ReadTransfer ? common | OFN_FILEMUSTEXIST : common | OFN_OVERWRITEPROMPT;
}

} // namespace

CWbDMFileDialog::CWbDMFileDialog(int transferType, const CString& title, const CString& folder,
                                 const CString& defaultExtension, const CString& filter,
                                 const CString& configurationKey, bool startInStore, CWnd* parent)
    : CXFileDialog(transferType == ReadTransfer, defaultExtension, nullptr, flagsFor(transferType), filter, parent),
      m_transferType(transferType), m_folder(folder), m_configurationKey(configurationKey),
      m_startInStore(startInStore) {
    SetTitle(title);
}

CString CWbDMFileDialog::startFolder() const {
    if (m_startInStore && CWbDMSession::isDovraSession())
        return RizuriDA::documentStore().localFolder;
    if (!m_folder.IsEmpty() || m_configurationKey.IsEmpty())
        return m_folder;
    return _WbConfigurationManager->GetFirstInDirectoryList(m_configurationKey);
}

INT_PTR CWbDMFileDialog::DoModal(int openRights) {
    m_selectedFile.Empty();
    m_storePath.Empty();
    SetInitialFolder(startFolder());
    if (CXFileDialog::DoModal() != IDOK)
        return IDCANCEL;
    return handOut(openRights) ? IDOK : IDCANCEL;
}

bool CWbDMFileDialog::handOut(int openRights) {
    const CString chosen = GetPathName();
    CString storePath;
    CString localPath;
    if (!RizuriDA::documentStore().locate(chosen, storePath, localPath)) {
        m_selectedFile = chosen;
        return true;
    }
    // A reader must see the store's version, which may be newer than the copy here.
    const bool storeHasIt = GetFileAttributesW(storePath) != INVALID_FILE_ATTRIBUTES;
    if (openRights != WriteRights && storeHasIt ? !RizuriDA::replaceWithCopy(storePath, localPath)
                                                : !RizuriDA::makeFolderOf(localPath))
        return false;
    RizuriDA::DocumentStore& documents = RizuriDA::documentStore();
    documents.lastStorePath = storePath;
    documents.lastLocalPath = localPath;
    m_selectedFile = localPath;
    m_storePath = storePath;
    return true;
}
