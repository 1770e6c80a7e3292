// Load and Save of the exchange map dialog, through the application's document-store file dialog.

#include "exchange/VyExchangeMap.h"
#include "exchange/dialogs/CExchangeMap.h"
#include "exchange/dialogs/ExchangeResources.h"
#include "host/documents/CWbDMFileDialog.h"
#include "host/documents/DocumentFileData.h"
#include "host/services/ConfigurationVariables.h"
#include "host/services/Texts.h"
#include "host/services/Wb_ConfigurationManager.h"

using RizuriDA::resourceFileDllString;

namespace {

CString exchangeMapFolder() {
    CString folder = _WbConfigurationManager->GetFirstInDirectoryList(WB_EXCHANGEMAPS, 0, true);
    return folder.MakeLower();
}

} // namespace

// Every way out before fileForm leaves the map and the dialog as they were: Cancel, or OK without
// a file.
void CExchangeMap::load() {
    CWbDMFileDialog dialog(CWbDMFileDialog::ReadTransfer, resourceFileDllString(TextId::ExchangeMapLoadTitle),
                           exchangeMapFolder(), L"exm", fileFilter(), WB_EXCHANGEMAPS, false);
    if (dialog.DoModal(CWbDMFileDialog::ReadRights) != IDOK)
        return;
    CString file = dialog.getSelectedFile();
    if (file.IsEmpty())
        return;
    // May add an ending to the file name, so it has to run before the path goes to the map.
    const int form = fileForm(file, dialog.GetFileExt(), dialog.GetFilterIndex());
    const bool loaded = m_map->load(file, form);
    // The map's tree may be another one now: nothing of the old one may stay current.
    m_currentCatalog.Empty();
    updateDialog();
    // A failed load leaves both fields blank, whatever updateDialog has put there.
    if (!loaded) {
        setText(IDC_MAP_FILE, {});
        setText(IDC_MAP_CONTENT, {});
    }
}

void CExchangeMap::save() {
    CWbDMFileDialog dialog(CWbDMFileDialog::WriteTransfer, resourceFileDllString(TextId::ExchangeMapSaveTitle),
                           exchangeMapFolder(), L"exm", fileFilter(), WB_EXCHANGEMAPS, false);
    // The filter also decides the form when the chosen name has no ending, so the first one
    // applies unless the user picks another.
    dialog.SetFilterIndex(1);
    if (dialog.DoModal(CWbDMFileDialog::WriteRights) != IDOK)
        return;
    CString file = dialog.getSelectedFile();
    if (file.IsEmpty())
        return;
    const int form = fileForm(file, dialog.GetFileExt(), dialog.GetFilterIndex());
    // The content text is taken from the dialog's field at this moment, so what the user typed
    // there goes into the file.
    const bool saved = m_map->save(file, getText(IDC_MAP_CONTENT), form);
    if (saved) {
        setText(IDC_MAP_FILE, _WbConfigurationManager->ReplaceDirWithVar(WB_EXCHANGEMAPS, file));
    } else {
        setText(IDC_MAP_CONTENT, {});
        setText(IDC_MAP_FILE, {});
    }
    // Comes last because it depends on the result: a document chosen from the store is checked in
    // after a successful save and released after a failed one. A file without a store path needs
    // neither.
    if (CWbDMSession::isDovraSession() && !dialog.getSelectedFileDovraPath().IsEmpty()) {
        if (saved)
            CWbDMSession::checkInLastDocument(true, nullptr);
        else
            CWbDMSession::freeLastDocument();
    }
}
