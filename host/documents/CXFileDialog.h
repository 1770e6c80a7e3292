#pragma once
// The application's file dialog.

#include "host/Export.h"
#include "platform/windows/CFileDialog.h"

class VY_HOST_API CXFileDialog : public CFileDialog {
public:
    using CFileDialog::CFileDialog;

    /// The name that the dialog proposes; one without a folder is proposed in the dialog's start folder.
    void setDefaultFileName(const CString& name) { SetFileName(name); }
};
