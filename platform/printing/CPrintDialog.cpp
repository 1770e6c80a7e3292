/*
 * Fills the structure for the system's print dialog, runs the dialog and frees the two global
 * memory blocks left in it.
 */
#include "platform/printing/CPrintDialog.h"

#include "platform/windows/CWnd.h"

CPrintDialog::CPrintDialog(bool setupOnly, DWORD flags, CWnd* parent) {
    m_pd.lStructSize = sizeof m_pd;
    m_pd.Flags = flags | PD_RETURNDC | (setupOnly ? PD_PRINTSETUP : 0);
    m_pd.hwndOwner = parent ? parent->GetSafeHwnd() : nullptr;
    m_pd.nCopies = 1;
}

CPrintDialog::~CPrintDialog() {
    if (m_pd.hDevMode)
        GlobalFree(m_pd.hDevMode);
    if (m_pd.hDevNames)
        GlobalFree(m_pd.hDevNames);
}

INT_PTR CPrintDialog::DoModal() {
    // Zero means a cancel or an error.
    return PrintDlgW(&m_pd) ? IDOK : IDCANCEL;
}
