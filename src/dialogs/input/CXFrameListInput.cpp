/*
 * Fills a list box with the strings collected by addSelection and hands back the one chosen. The
 * selection travels as text and not as an index, because the sorted list need not keep the order
 * in which entries were added. Cancel empties it.
 */
#include "dialogs/input/CXFrameListInput.h"

#include "resources/LibraryResources.h"

CXFrameListInput::CXFrameListInput(CString prompt, CString title)
    : CXFrameDialog(IDD_LIST_INPUT), m_title(std::move(title)), m_prompt(std::move(prompt)) {}

void CXFrameListInput::initDialog() {
    SetWindowText(m_title);
    setStaticText(IDC_LIST_PROMPT, m_prompt);
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_LIST_ENTRIES));
    if (!list)
        return;
    list->ResetContent();
    for (const CString& entry : m_entries) {
        if (!entry.IsEmpty())
            list->AddString(entry);
    }
}

void CXFrameListInput::getDialog() {
    m_selection = getListSelectionString(IDC_LIST_ENTRIES);
}

void CXFrameListInput::updateDialog() {
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_LIST_ENTRIES));
    if (!list)
        return;
    // The list box's own search ignores case; the entry must match exactly.
    for (int i = 0; i < list->GetCount(); ++i) {
        CString text;
        list->GetText(i, text);
        // Without a match the list keeps the selection it has.
        if (text == m_selection) {
            list->SetCurSel(i);
            return;
        }
    }
}

void CXFrameListInput::closeDialog(bool ok) {
    if (!ok)
        m_selection.Empty();
    modalExit(ok);
}

void CXFrameListInput::OnEntryDoubleClicked() {
    // The choice is taken first, since closeDialog reads no control and would keep an older
    // m_selection.
    getDialog();
    closeDialog(true);
}

BEGIN_MESSAGE_MAP(CXFrameListInput, CXFrameDialog)
    ON_LBN_DBLCLK(IDC_LIST_ENTRIES, &CXFrameListInput::OnEntryDoubleClicked)
END_MESSAGE_MAP()
