#pragma once
// The application's file dialog that knows the managed document store.

#include "host/documents/CXFileDialog.h"

/// Chooses a file to read (transfer type 1) or to write (0). A file chosen in the store, or in the folder of its
/// local copies, is a store document: the caller works on its local copy, which the dialog hands out to it, and
/// checks it in or frees it afterwards through `CWbDMSession`.
class VY_HOST_API CWbDMFileDialog : public CXFileDialog {
public:
    static constexpr int WriteTransfer = 0;
    static constexpr int ReadTransfer = 1;
    static constexpr int ReadRights = 1;
    static constexpr int WriteRights = 2;

    /// `filter` as for `CFileDialog`. Without a start folder the dialog starts in the first folder of the
    /// configuration variable `configurationKey`; with `startInStore` it starts in the folder of the store's local
    /// copies while the store is in use.
    CWbDMFileDialog(int transferType, const CString& title, const CString& folder, const CString& defaultExtension,
                    const CString& filter, const CString& configurationKey = {}, bool startInStore = false,
                    CWnd* parent = nullptr);

    INT_PTR DoModal() override { return DoModal(ReadRights); }
    /// IDOK when a file was chosen. With read rights a store document's local copy is first brought up to the
    /// store's version; when that fails the answer is IDCANCEL and nothing is handed out. With write rights the
    /// local copy is left for the caller to write.
    INT_PTR DoModal(int openRights);

    /// The chosen file; for a store document, its local copy.
    CString getSelectedFile() const { return m_selectedFile; }
    /// The chosen file's place in the store; empty for a file outside it.
    CString getSelectedFileDovraPath() const { return m_storePath; }
    bool isDovraFile() const { return !m_storePath.IsEmpty(); }

private:
    CString startFolder() const;
    bool handOut(int openRights);

    int m_transferType;
    CString m_folder;
    CString m_configurationKey;
    bool m_startInStore;
    CString m_selectedFile;
    CString m_storePath;
};
