// Loading and saving the construction data with the user: the file dialog, the document store and the notes.

#include "dialogs/parameters/ParameterMessages.h"
#include "dialogs/parameters/VyEditParameters.h"
#include "host/documents/CWbDMFileDialog.h"
#include "host/documents/DocumentFileData.h"
#include "host/services/Texts.h"

namespace {

// Makes one pair of description and pattern, split by a bar, with two bars to end the list as the
// MFC file dialog expects.
CString fileFilter() {
    return parameterText(TextId::ConstructionDataFilter) + L" (*.xml)|*.xml||";
}

} // namespace

// The question and the file dialog come only when `ask` is set and no path is given. With a path,
// the file is loaded straight away.
bool VyEditParameters::loadParameters(const CString& path, bool ask) {
    const CString caption = parameterText(TextId::LoadDataCaption);
    CString file = path;
    bool chosen = false;
    if (ask && file.IsEmpty()) {
        const CString question =
            parameterText(TextId::LoadReplacesTables) + L"\r\n" + parameterText(TextId::LoadQuestion);
        if (!askYesNo(question, caption))
            return false;
        CWbDMFileDialog dialog(CWbDMFileDialog::ReadTransfer, caption, {}, L"xml", fileFilter());
        if (dialog.DoModal(CWbDMFileDialog::ReadRights) != IDOK)
            return false;
        file = dialog.getSelectedFile();
        chosen = true;
    }
    // Reached with an empty name when the caller gave no path and did not ask.
    if (file.IsEmpty())
        return false;
    const bool loaded = loadFromXML(file);
    // Success is told whenever `ask` is set, failure only for a file picked in the dialog. For a
    // path from the caller, failure shows in the return value alone.
    if (ask && loaded)
        tellUser(parameterText(TextId::DataLoaded), caption, 0);
    else if (ask && chosen)
        tellUser(parameterText(TextId::DataNotLoaded), caption, MB_ICONEXCLAMATION);
    return loaded;
}

bool VyEditParameters::saveParameters(const CString& path, bool ask) {
    const CString caption = parameterText(TextId::SaveDataCaption);
    CString file = path;
    bool chosen = false;
    bool storeDocument = false;
    if (ask && file.IsEmpty()) {
        CWbDMFileDialog dialog(CWbDMFileDialog::WriteTransfer, caption, {}, L"xml", fileFilter());
        dialog.SetFilterIndex(1);
        if (dialog.DoModal(CWbDMFileDialog::WriteRights) != IDOK)
            return false;
        file = dialog.getSelectedFile();
        // A name typed as data becomes data.xml, while data.txt keeps its extension.
        if (dialog.GetFileExt().IsEmpty())
            file += L".xml";
        // Read here because the dialog is gone after this block. A path given by the caller is
        // never checked in.
        storeDocument = !dialog.getSelectedFileDovraPath().IsEmpty();
        chosen = true;
    }
    if (file.IsEmpty())
        return false;
    bool saved = saveToXML(file);
    // The check-in follows only a successful local write. If either step fails, the session's last
    // document is freed.
    if (storeDocument && CWbDMSession::isDovraSession()) {
        // A document that did not reach the store is not saved, whatever its local copy holds.
        if (saved)
            saved = CWbDMSession::checkInLastDocument(true, nullptr);
        if (!saved)
            CWbDMSession::freeLastDocument();
    }
    if (ask && saved)
        tellUser(parameterText(TextId::DataSaved), caption, 0);
    else if (ask && chosen)
        tellUser(parameterText(TextId::DataNotSaved), caption, MB_ICONEXCLAMATION);
    return saved;
}
