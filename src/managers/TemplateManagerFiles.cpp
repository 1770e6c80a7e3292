// The Template Manager's import and export of template files.

#include "host/documents/CWbDMFileDialog.h"
#include "host/documents/DocumentFileData.h"
#include "host/services/Texts.h"
#include "managers/CTreeMenuTransfer.h"
#include "platform/files/Paths.h"
#include "templates/store/Vy_TreeMenuTransfer.h"

using namespace RizuriDA;

namespace {

// Brings template files into the pool and writes the whole pool, one folder or one template out to
// a file. Both directions ask for a path through chooseFile and derive the file type from its
// ending; a cancelled dialog or an unknown ending stops them before the transfer is called. An
// import ends with a rebuilt tree, while an export leaves the tree alone and settles the
// document's state in the store.
const wchar_t* const TemplateFolderKey = L"WB_TEMPLATEPATH";

/// The kind of a template file by its ending; 0 for any other.
int fileKindOf(const CString& path) {
    // Four characters include the dot: "doors.TPL" gives ".TPL", which matches in any case.
    const CString ending = path.Right(4);
    if (ending.CompareNoCase(L".tpl") == 0)
        return TemplateArchive;
    if (ending.CompareNoCase(L".dbf") == 0)
        return RecordTable;
    return 0;
}

} // namespace

CString CTreeMenuTransfer::chooseFile(bool import, const CString& proposedName, bool& inStore) {
    // Set at once, so that a cancelled dialog also leaves a defined value.
    inStore = false;
    CString extension;
    const CString filter = m_transfer->getFileTypeSelection(extension);
    CWbDMFileDialog dialog(import ? CWbDMFileDialog::ReadTransfer : CWbDMFileDialog::WriteTransfer,
                           resourceFileDllString(import ? TextId::ImportTemplatesTitle : TextId::ExportTemplatesTitle),
                           m_transfer->getTemplatePath(), extension, filter, TemplateFolderKey, false);
    if (!proposedName.IsEmpty())
        dialog.setDefaultFileName(proposedName);
    if (dialog.DoModal(CWbDMFileDialog::ReadRights) != IDOK) {
        showMessage(resourceFileDllString(import ? TextId::ImportCancelled : TextId::ExportCancelled));
        return {};
    }
    inStore = dialog.isDovraFile();
    return dialog.getSelectedFile();
}

void CTreeMenuTransfer::importInto(const CString& folderPath) {
    bool inStore = false;
    const CString file = chooseFile(true, CString(), inStore);
    // Zero covers both a cancelled dialog and an ending that is not supported.
    const int kind = file.IsEmpty() ? 0 : fileKindOf(file);
    if (kind == 0 || !fileExists(file))
        return;
    if (m_transfer->mergeWithAllFrom(file, static_cast<VyFileType>(kind), folderPath))
        showMessage(resourceFileDllString(TextId::TemplatesImported));
    // A merge that failed half-way may have read the pool anew all the same.
    updateStructure();
}

void CTreeMenuTransfer::OnImportIntoPool() {
    importInto(CString());
}

void CTreeMenuTransfer::OnImportUnderSelection() {
    Selection selected;
    if (!selection(selected) || selected.leaf || (!selected.root && !selected.node))
        return;
    // With the root selected the path is empty, the same call that OnImportIntoPool makes.
    importInto(selected.node ? selected.node->getPath(L'/') : CString());
}

void CTreeMenuTransfer::OnExport() {
    Selection selected;
    if (!selection(selected))
        return;
    // Names and paths are taken before the file dialog runs, from the records that the tree shows now.
    const CString proposed = selected.root   ? m_rootText
                             : selected.node ? selected.node->getName()
                                             : selected.leaf->getName();
    const CString path = selected.root   ? CString()
                         : selected.node ? selected.node->getPath(L'/')
                                         : selected.leaf->getPath(L'/');
    bool inStore = false;
    const CString file = chooseFile(false, proposed, inStore);
    const int kind = file.IsEmpty() ? 0 : fileKindOf(file);
    if (kind == 0)
        return;
    const auto type = static_cast<VyFileType>(kind);
    // By now the selection only chooses the operation; its pointers are tested but not followed,
    // and the path copied earlier names the item.
    const bool exported = selected.root   ? m_transfer->exportAll(file, type)
                          : selected.node ? m_transfer->exportNode(path, file, type)
                                          : m_transfer->exportEntry(path, file, type);
    if (exported)
        showMessage(resourceFileDllString(TextId::TemplatesExported));
    // A file in the store must be settled either way: a successful export is checked in, and a
    // failed one is released without a check-in.
    if (CWbDMSession::isDovraSession() && inStore) {
        if (exported)
            CWbDMSession::checkInLastDocument(true, nullptr);
        else
            CWbDMSession::freeLastDocument();
    }
}
