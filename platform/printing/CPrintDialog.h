#pragma once
// The system's print dialog, and the printer device context it gives.

#include "platform/core/CObject.h"

#include <commdlg.h>

class CWnd;

class VY_PLATFORM_API CPrintDialog {
public:
    /// `setupOnly` asks for the printer setup variant of the dialog.
    explicit CPrintDialog(bool setupOnly,
                          DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                        PD_NOSELECTION,
                          CWnd* parent = nullptr);
    virtual ~CPrintDialog();
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    /// IDOK or IDCANCEL.
    virtual INT_PTR DoModal();
    /// The printer's device context that the dialog chose, or one set by the caller; null without a printer.
    /// The caller owns it.
    HDC GetPrinterDC() const { return m_pd.hDC; }

    PRINTDLGW m_pd{};
};
